// The sandbox's side of a stage fight: the checks before a set-up, the one result it takes on trust, the pushes
// that come before a win's answer, and a fight that outlives its connection.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldReader;
using sandbox::FieldWriter;

class StageFight : public SandboxFrames {
  protected:
    // Looked up on each call, so a test reads the account's present state and can change it in
    // place.
    sandbox::PlayerState& player() { return server.account("veteran").player; }
    void request(sandbox::Session& s, int command, const FieldWriter& fields) {
        SandboxFrames::request(s, sandbox::wire::PLAYER, command, fields);
    }
    void enter(int stage) { request(session, sandbox::wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(stage)); }
    // Reports the end of a fight. In these tests code 1 is answered as a loss, 2 and 3 as wins,
    // and 3 leaves the stage with three stars.
    void result(sandbox::Session& s, int stage, int code) {
        request(s, sandbox::wire::MAP_NPC_FIGHT_AWARD,
                FieldWriter().i32(stage).i8(code).i8(3).i32(0).i32(100).i32(30000));
    }
    // Searches from the back, so the newest player-module reply with this command wins. The
    // reference points into out, so it must not be used after out is cleared or has grown.
    const SandboxFrame& last(int command) const {
        for (auto it = out.rbegin(); it != out.rend(); ++it) {
            if (it->module == 3 && it->command == command) return *it;
        }
        throw std::runtime_error("no such reply");
    }
    // The chapter counts from 1 and the index from 0, while a stage id counts both from 1 and adds
    // 100 for the hard list. So (false, 3, 3) is stage 3004 and (true, 2, 1) is stage 2102.
    sandbox::StageState& stage(bool hard, int chapter, int index) {
        return (hard ? player().hard : player().normal)[static_cast<size_t>(chapter - 1)]
            .stages[static_cast<size_t>(index)];
    }
};

TEST_F(StageFight, ASetUpIsRefusedForALockedStageSpentAttemptsOrTooLittleEnergy) {
    struct Case {
        const char* what;
        int stage;
        int energy;
        std::string body;
    };
    // The locked and spent cases have plenty of energy, so that cannot be what refuses them. The
    // dialog's text tells which check spoke.
    const Case cases[] = {
        {"locked", 3101, 59, "关卡尚未开启"},
        {"spent", 1101, 59, "今日挑战次数已用完"},
        {"tired", 3001, 5, "体力不足"},
    };
    for (const Case& c : cases) {
        out.clear();
        player().life = c.energy;
        enter(c.stage);
        // A dialog and the wait panel's removal, and no set-up.
        ASSERT_EQ(commands(), (std::vector<std::pair<int, int>>{{6, 2}, {6, 1}})) << c.what;
        FieldReader dialog(out[0].fields);
        dialog.i8();
        EXPECT_EQ(dialog.text(), c.body) << c.what;
        EXPECT_EQ(player().fightStage, 0) << c.what;
    }
}

TEST_F(StageFight, AWinPushesTheStagesAndTheLevelUpBeforeItsAnswerAndIsTakenOnce) {
    // Closes stage 3004 first, so that its opening below can only come from the win on 3003.
    stage(false, 3, 3).open = false;
    enter(3003);
    ASSERT_EQ(commands(), (std::vector<std::pair<int, int>>{{3, 6}}));
    // Read after the set-up, yet the final check still subtracts 6 from it: the energy is taken
    // with the result, not on entering.
    const int energy = player().life;
    // Adds up all entries of the code, since the pack may hold the potion in more than one.
    const auto potions = [this] {
        int32_t n = 0;
        for (const sandbox::ItemState& i : player().items) n += i.code == 10020001 ? i.counts : 0;
        return n;
    };
    const int32_t potionsBefore = potions();
    out.clear();
    result(session, 3003, 2);
    // The player module's pushes come before its answer; the pack's pushes of the drops and heroes between them.
    std::vector<std::pair<int, int>> own;
    // Keeps only the player module's frames, so the order can be checked whatever number of pack
    // pushes lies between them.
    for (auto c : commands())
        if (c.first == 3) own.push_back(c);
    ASSERT_EQ(own, (std::vector<std::pair<int, int>>{{3, 10}, {3, 15}, {3, 5}}));
    EXPECT_EQ(commands().back(), (std::pair<int, int>{3, 5}));
    FieldReader updates(out[0].fields);
    ASSERT_EQ(updates.i32(), 2);
    EXPECT_EQ(updates.i8(), 0);
    EXPECT_EQ(updates.i32(), 3003);
    EXPECT_TRUE(updates.flag());
    EXPECT_EQ(updates.i32(), 999) << "normal stages are unlimited";
    EXPECT_EQ(updates.i32(), 2) << "attempts used";
    // Skips the clears and the first-clear mark; the stars follow as one byte.
    for (int skip = 0; skip < 2; ++skip) updates.i32();
    updates.i8();
    // Five numbers are the list's count and two code and count pairs, 1 + 2 * 2. A different
    // number of listed items for stage 3003 would put every later read out of step.
    for (int skip = 0; skip < 5; ++skip) updates.i32();
    EXPECT_EQ(updates.i8(), 0);
    EXPECT_EQ(updates.i32(), 3004);
    EXPECT_TRUE(updates.flag()) << "the next stage opens";
    FieldReader level(last(sandbox::wire::UPDATE_LIFEXP_LEVELUP).fields);
    EXPECT_EQ(level.i32(), 35);
    EXPECT_EQ(level.i32(), 36);
    for (int skip = 0; skip < 2; ++skip) level.i32();
    level.i8();
    for (int skip = 0; skip < 2; ++skip) level.i32();
    level.i8();
    // The board shows one icon per entry and no count: its entries are the potions the pack took in, one each.
    const int32_t entries = level.i32();
    for (int32_t i = 0; i < entries; ++i) {
        EXPECT_EQ(level.i32(), 10020001);
        level.text();
        level.i16();
        level.i8();
        EXPECT_EQ(level.i32(), 1) << "an icon is one potion";
    }
    level.end();
    // The stage can drop the same potion that the level gives, so its share is worked out apart
    // and added to the board's entries.
    int32_t dropped = 0;
    for (auto [code, count] : sandbox::stageRewards(server, player(), 3003).drops)
        dropped += code == 10020001 ? count : 0;
    EXPECT_EQ(potions() - potionsBefore, entries + dropped) << "the level's potions and the stage's drop";
    EXPECT_GT(entries, 0);
    EXPECT_TRUE(FieldReader(out.back().fields).flag()) << "answered as a win";
    EXPECT_EQ(player().life, energy - 6 + 10) << "the stage's energy, then the level's gift";
    EXPECT_TRUE(stage(false, 3, 3).open);

    // The same result again: no fight is under way, so it is a loss that changes nothing.
    out.clear();
    result(session, 3003, 2);
    ASSERT_EQ(commands(), (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_FALSE(FieldReader(out[0].fields).flag());
    // Still the 2 that the first win's push reported, so the repeated result used no attempt.
    EXPECT_EQ(stage(false, 3, 2).used, 2);
}

TEST_F(StageFight, AChaptersLastStageReadiesItsChestAndOpensTheNextChapter) {
    player().exp = "0";
    // These are the two stages of hard chapter 2. A result counts only for a fight under way, so
    // each one needs its own set-up.
    for (int id : {2101, 2102}) {
        enter(id);
        result(session, id, 3);
    }
    const SandboxFrame& chest = last(sandbox::wire::UPDATE_WORLDMAP_STAR);
    FieldReader in(chest.fields);
    EXPECT_EQ(in.i8(), 1) << "the hard list";
    EXPECT_EQ(in.i32(), 2);
    EXPECT_EQ(in.i8(), 1) << "a chest to claim";
    // The message goes on to the chapter that opens, here 3, with its open flag.
    EXPECT_EQ(in.i32(), 3);
    EXPECT_TRUE(in.flag());
    in.end();
    EXPECT_TRUE(player().hard[2].open);
    EXPECT_TRUE(stage(true, 3, 0).open);
    EXPECT_EQ(stage(true, 2, 1).stars, 3);
}

TEST_F(StageFight, ANormalChaptersFirstClearOpensItsHardChapterAndItsFirstStage) {
    player().exp = "0";
    // If hard chapter 3 were open already, the checks after the win would prove nothing.
    ASSERT_FALSE(player().hard[2].open);
    enter(3004);
    result(session, 3004, 3);
    EXPECT_TRUE(player().hard[2].open);
    EXPECT_TRUE(stage(true, 3, 0).open);
    EXPECT_FALSE(stage(true, 3, 1).open);
    // The stage pushes name the hard chapter's first stage beside the stage won.
    FieldReader changed(last(sandbox::wire::UPDATE_NPC_CANSEE).fields);
    const int32_t updates = changed.i32();
    EXPECT_EQ(updates, 2);
    bool hardStage = false;
    // Looks for 3101 at any place in the list. Each entry must be read to its end, even when it is
    // not the one sought, because the next starts right behind it.
    for (int32_t i = 0; i < updates; ++i) {
        const int kind = changed.i8();
        const int32_t id = changed.i32();
        const bool open = changed.flag();
        hardStage = hardStage || (kind == 1 && id == 3101 && open);
        for (int k = 0; k < 4; ++k) changed.i32();  // attempts a day, used, clears, first-clear mark
        changed.i8();                               // stars
        // The count is read once, and then each round takes one pair off the reader.
        for (int32_t n = changed.i32(); n > 0; --n) {
            changed.i32();
            changed.i32();
        }
    }
    EXPECT_TRUE(hardStage);
    // The closed hard chapter opens by the chapters' message of the hard list.
    FieldReader chapter(last(sandbox::wire::UPDATE_WORLDMAP_STAR).fields);
    EXPECT_EQ(chapter.i8(), 1);
    EXPECT_EQ(chapter.i32(), 2);
    // The chest's state, which this test leaves open.
    chapter.i8();
    EXPECT_EQ(chapter.i32(), 3);
    EXPECT_TRUE(chapter.flag());
    // A second clear opens nothing more.
    out.clear();
    player().exp = "0";
    // The first result ended the fight, so the second clear needs a new set-up.
    enter(3004);
    result(session, 3004, 3);
    FieldReader again(last(sandbox::wire::UPDATE_NPC_CANSEE).fields);
    // Only 3004 itself is left in the push; the first clear also listed 3101, which made 2.
    EXPECT_EQ(again.i32(), 1);
}

TEST_F(StageFight, TheFightUnderWayOutlivesItsConnection) {
    enter(3001);
    // The fight is kept in the account's player state, not in the session, so a result sent over
    // the new session still finds it.
    sandbox::Session again = connect();
    out.clear();
    result(again, 3001, 3);
    EXPECT_TRUE(FieldReader(last(sandbox::wire::MAP_NPC_FIGHT_AWARD).fields).flag());
    // Zero means no fight is under way, so the result has closed it and cannot be taken again.
    EXPECT_EQ(player().fightStage, 0);
}

TEST_F(StageFight, ALostResultChangesNoStage) {
    enter(3001);
    out.clear();
    result(session, 3001, 1);
    // The answer comes alone: a win would have sent the stage push {3, 10} ahead of it.
    ASSERT_EQ(commands(), (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_FALSE(FieldReader(out[0].fields).flag());
    EXPECT_EQ(stage(false, 3, 0).used, 1);
}

// The stage dialogues' speakers each have a portrait of their own, and none is 3001, the intro fight's zombie lord.
TEST_F(StageFight, TheStorySpeakersHaveTheirOwnPortraitsAndNotTheZombieLords) {
    constexpr int32_t ZOMBIE_LORD = 3001;
    enter(1001);
    FieldReader in(last(sandbox::wire::MAP_NPC_ENTER_FIGHT).fields);
    std::map<std::string, std::set<int32_t>> portraits;
    // The set-up carries two talks, each with two numbers, a line count and its lines.
    for (int talk = 0; talk < 2; ++talk) {
        in.i32();
        in.i16();
        const int32_t lines = in.i8();
        for (int i = 0; i < lines; ++i) {
            in.text();
            // The portrait stands before the speaker's name in the frame, so it has to be read in
            // a statement of its own. Read inside the insert call, it would come after the name
            // used as the key.
            const int32_t portrait = in.i16();
            // A set drops repeats, so a speaker who keeps one portrait through all lines ends with
            // a single id.
            portraits[in.text()].insert(portrait);
        }
    }
    // Stops here on a wrong count, since with an empty map the loop below would pass without
    // checking anything.
    ASSERT_EQ(portraits.size(), 2u) << "the captain and the doctor";
    std::set<int32_t> all;
    for (const auto& [speaker, ids] : portraits) {
        EXPECT_EQ(ids.size(), 1u) << speaker;
        EXPECT_FALSE(ids.contains(ZOMBIE_LORD)) << speaker;
        all.insert(ids.begin(), ids.end());
    }
    // Two speakers sharing a portrait would merge into one id and make this 1.
    EXPECT_EQ(all.size(), 2u) << "one portrait each";
}

}  // namespace
