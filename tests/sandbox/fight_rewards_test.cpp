// What a won fight gives: the stage's list announces it, the answer names it, and the books hold it afterwards.
#include <gtest/gtest.h>

#include <algorithm>

#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldReader;
using sandbox::FieldWriter;

int32_t countOf(const sandbox::PlayerState& p, int32_t code) {
    for (const sandbox::ItemState& i : p.items)
        if (i.code == code) return i.counts;
    return 0;
}

// The answer's win layout, read as the client reads it.
struct WinAnswer {
    int32_t level = 0, gold = 0;
    std::string exp, maxExp;
    struct Hero {
        int32_t obtainExp, code, oldLevel, curLevel;
    };
    std::vector<Hero> heroes;
    std::vector<std::pair<int32_t, int32_t>> drops;
    std::vector<std::string> dropNames;
    int32_t dropMoney = 0, dropExp = 0;
};

WinAnswer readWin(const std::vector<uint8_t>& bytes) {
    FieldReader in(bytes);
    WinAnswer a;
    EXPECT_TRUE(in.flag());
    in.i8();
    in.text();
    a.level = in.i16();
    in.i32();
    in.text();
    in.i16();
    in.i8();
    in.i32();
    a.gold = in.i32();
    for (int i = 0; i < 4; ++i) in.i32();
    a.exp = in.text();
    a.maxExp = in.text();
    for (int i = 0; i < 3; ++i) in.i32();
    const int32_t heroes = in.i8();
    for (int32_t i = 0; i < heroes; ++i) {
        in.i16();
        in.i8();
        WinAnswer::Hero h{};
        h.obtainExp = in.i32();
        h.code = in.i32();
        h.oldLevel = in.i16();
        h.curLevel = in.i16();
        a.heroes.push_back(h);
    }
    const int32_t drops = in.i8();
    for (int32_t i = 0; i < drops; ++i) {
        const int32_t code = in.i32();
        a.dropNames.push_back(in.text());
        in.i16();
        in.i8();
        a.drops.push_back({code, in.i32()});
    }
    a.dropMoney = in.i32();
    a.dropExp = in.i32();
    in.end();
    return a;
}

class FightRewards : public SandboxFrames {
  protected:
    sandbox::PlayerState& player() { return server.account("veteran").player; }
    void fight(int stage) {
        out.clear();
        request(session, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(stage));
        out.clear();
        request(session, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_FIGHT_AWARD,
                FieldWriter().i32(stage).i8(2).i8(3).i32(0).i32(0).i32(30000));
    }
    const SandboxFrame* lastOf(int module, int command) const {
        for (auto it = out.rbegin(); it != out.rend(); ++it)
            if (it->module == module && it->command == command) return &*it;
        return nullptr;
    }
};

TEST_F(FightRewards, AWonStageGivesWhatTheAnswerNamesAndTheTableSays) {
    ASSERT_TRUE(server.tables.loaded()) << "the sandbox reads the package's tables";
    struct Case {
        int stage;
        int32_t tableGold;  // the stage table's money column
        size_t drops;
    };
    // A normal stage, a chapter's boss stage with its gear, and a hard stage.
    for (const Case& c : {Case{3003, 360, 2}, Case{3004, 380, 3}, Case{2101, 650, 3}}) {
        sandbox::PlayerState& p = player();
        for (auto& chapter : p.hard)
            for (auto& s : chapter.stages) s.used = 0;
        for (auto& chapter : p.normal)
            for (auto& s : chapter.stages) s.open = true;
        p.life = 60;
        const sandbox::PlayerState before = p;
        fight(c.stage);
        const SandboxFrame* answer = lastOf(sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_FIGHT_AWARD);
        ASSERT_NE(answer, nullptr) << c.stage;
        const WinAnswer a = readWin(answer->fields);
        EXPECT_EQ(a.dropMoney, c.tableGold) << c.stage;
        ASSERT_EQ(a.drops.size(), c.drops) << c.stage;
        // The veteran's double-drop event doubles a normal stage's drops.
        EXPECT_EQ(a.drops, sandbox::stageRewards(server, p, c.stage).drops) << c.stage;
        for (const std::string& name : a.dropNames) EXPECT_FALSE(name.empty()) << "names from the item table";
        // The stage's own update announces the drops that a win gives outside the event.
        FieldReader update(lastOf(3, sandbox::wire::UPDATE_NPC_CANSEE)->fields);
        update.i32();
        update.i8();
        EXPECT_EQ(update.i32(), c.stage);
        update.flag();
        for (int i = 0; i < 4; ++i) update.i32();
        update.i8();
        std::vector<std::pair<int32_t, int32_t>> listed(static_cast<size_t>(update.i32()));
        for (auto& [code, count] : listed) {
            code = update.i32();
            count = update.i32();
        }
        EXPECT_EQ(listed, sandbox::stageRewards(server, c.stage).drops) << c.stage;
        // The books: each drop is in the bag, the gold is added (and a level's gift when one came).
        for (auto [code, count] : a.drops) {
            const int32_t levelGift = code == 10020001 && p.level > before.level ? 2 : 0;
            EXPECT_EQ(countOf(p, code), countOf(before, code) + count + levelGift) << c.stage << " item " << code;
        }
        const int32_t levelGold = p.level > before.level ? 3000 : 0;
        EXPECT_EQ(p.money, before.money + a.dropMoney + levelGold) << c.stage;
        EXPECT_EQ(a.gold, p.money) << "the answer's base block shows the books";
        EXPECT_EQ(a.level, p.level);
        EXPECT_EQ(a.exp, p.exp);
        EXPECT_EQ(a.maxExp, p.maxExp);
        // Each hero entry names the level the books now hold.
        for (const WinAnswer::Hero& h : a.heroes) {
            auto kept = std::find_if(p.heroes.begin(), p.heroes.end(), [&](auto& x) { return x.code == h.code; });
            ASSERT_NE(kept, p.heroes.end());
            EXPECT_EQ(h.curLevel, kept->level) << c.stage << " hero " << h.code;
            EXPECT_EQ(h.obtainExp, sandbox::stageRewards(server, c.stage).heroExp);
        }
    }
}

TEST_F(FightRewards, TheExperienceNamedIsAddedAndAHeroNearItsLevelRisesOnce) {
    sandbox::PlayerState& p = player();
    p.exp = "0";
    p.maxExp = "350";
    sandbox::HeroState& first = p.heroes[0];
    ASSERT_EQ(first.level, 32);
    first.exp = sandbox::heroExpNeeded(32) - 10;
    fight(3003);
    const WinAnswer a = readWin(lastOf(3, sandbox::wire::MAP_NPC_FIGHT_AWARD)->fields);
    EXPECT_EQ(a.dropExp, sandbox::stageRewards(server, 3003).playerExp);
    EXPECT_EQ(p.exp, std::to_string(a.dropExp)) << "the experience the result names";
    EXPECT_EQ(p.level, 35);
    EXPECT_EQ(first.level, 33);
    EXPECT_EQ(first.exp, a.heroes.front().obtainExp - 10);
    EXPECT_EQ(a.heroes.front().oldLevel, 32);
    EXPECT_EQ(a.heroes.front().curLevel, 33);
    // The hero's record as the pack pushed it carries the new level and experience.
    const SandboxFrame* pushed = nullptr;
    for (const SandboxFrame& f : out) {
        if (f.module != 4 || f.command != 4) continue;
        FieldReader in(f.fields);
        in.i8();
        if (in.i32() == first.code) pushed = &f;
    }
    ASSERT_NE(pushed, nullptr);
    FieldReader in(pushed->fields);
    in.i8();
    in.i32();
    in.i32();
    in.i32();
    in.i8();
    EXPECT_EQ(in.i16(), 33);
    EXPECT_EQ(in.text(), std::to_string(first.exp));
    EXPECT_EQ(in.text(), std::to_string(sandbox::heroExpNeeded(33)));

    // A hero at the player's level stops there, and the result names only what it took: the bar that moves from
    // the experience before the fight to the record's then shows what happened.
    first.level = p.level;
    first.exp = 0;
    p.life = 60;
    fight(3003);
    EXPECT_EQ(first.level, p.level);
    EXPECT_LT(first.exp, sandbox::heroExpNeeded(first.level));
    struct Case {
        int32_t expBefore, named;
    };
    const int32_t full = sandbox::heroExpNeeded(first.level) - 1;
    for (const Case& c : {Case{full - 20, 20}, Case{full, 0}}) {
        first.exp = c.expBefore;
        p.life = 60;
        fight(3003);
        const WinAnswer capped = readWin(lastOf(3, sandbox::wire::MAP_NPC_FIGHT_AWARD)->fields);
        EXPECT_EQ(first.exp, full);
        EXPECT_EQ(capped.heroes.front().code, first.code);
        EXPECT_EQ(capped.heroes.front().obtainExp, c.named) << "from " << c.expBefore;
        EXPECT_EQ(capped.heroes[1].obtainExp, sandbox::stageRewards(server, 3003).heroExp) << "a hero below the cap";
    }
}

TEST_F(FightRewards, ANewRoleOpensEveryFeatureByPlayingTheSampleStages) {
    sandbox::PlayerState& p = player();
    p = sandbox::newPlayer("新人");
    // The feature levels that the issue of a stalled road named: world boss, tower, camp war.
    const int32_t lastFeature = std::max_element(p.unlocks.begin(), p.unlocks.end(), [](auto& a, auto& b) {
                                    return a.second < b.second;
                                })->second;
    int fights = 0, energySpent = 0;
    int64_t clock = 1'800'000'000;
    server.setClock(clock);
    while (p.level < lastFeature && fights < 400) {
        // The best stage open: the last one of the normal list, or a hard one with attempts left.
        int32_t best = 0;
        for (auto* list : {&p.normal, &p.hard})
            for (auto& c : *list)
                for (auto& s : c.stages)
                    if (c.open && s.open && (s.id % 1000 < 100 || s.used < 3) &&
                        sandbox::stageRewards(server, s.id).playerExp >
                            (best ? sandbox::stageRewards(server, best).playerExp : 0))
                        best = s.id;
        ASSERT_NE(best, 0);
        if (p.life < 12) {
            // Waiting for energy, as a player would.
            clock += 12 * sandbox::PlayerState::ENERGY_SECONDS;
            server.setClock(clock);
            p.refreshEnergy(clock);
        }
        const int32_t level = p.level;
        const int32_t life = p.life;
        fight(best);
        ++fights;
        energySpent += life - p.life + (p.level > level ? 10 : 0);
        ASSERT_GE(p.level, level);
        // The first road's sections come one level at a time.
        ASSERT_LE(p.level, level + 1);
        // A day's attempts come back with the day.
        if (fights % 30 == 0)
            for (auto& c : p.hard)
                for (auto& s : c.stages) s.used = 0;
    }
    EXPECT_GE(p.level, lastFeature) << "after " << fights << " fights";
    EXPECT_LE(fights, 120) << "a road a player would walk";
    EXPECT_GT(countOf(p, 10020014), 0) << "the wins bring sweep tickets";
}

TEST_F(FightRewards, AnActivitysRewardsFollowItsDifficultyHeldToTheThreeItOffers) {
    const sandbox::FightRewards one = sandbox::activityRewards(server, 9001, 1);
    EXPECT_EQ(one.gold, 500) << "the activity stage's money column";
    EXPECT_EQ(sandbox::activityRewards(server, 9001, 2).playerExp, 2 * one.playerExp);
    // A client's word past the range neither overflows nor pays more than the hardest.
    EXPECT_EQ(sandbox::activityRewards(server, 9001, 2147483647).playerExp, 3 * one.playerExp);
    EXPECT_EQ(sandbox::activityRewards(server, 9001, -5).heroExp, one.heroExp);
}

}  // namespace

namespace {

// The activity's challenge board names the stage table's energy ("消耗"): a win charges it, a loss does not, and a
// player without it is refused before the fight.
TEST_F(FightRewards, AnActivityWinChargesTheEnergyItsBoardNamesAndTooLittleIsRefused) {
    sandbox::PlayerState& p = player();
    sandbox::EventsState& e = sandbox::eventsState("veteran");
    const sandbox::StageRow* row = server.tables.stage(e.activityStage);
    ASSERT_NE(row, nullptr);
    ASSERT_GT(row->energy, 0);
    const auto fightActivity = [&](int result) {
        out.clear();
        request(session, sandbox::wire::ACTION, sandbox::wire::CMD_ACTION_FIGHT, FieldWriter().i32(1).i32(1));
        const bool started = lastOf(sandbox::wire::ACTION, sandbox::wire::CMD_ACTION_FIGHT) != nullptr;
        request(session, sandbox::wire::ACTION, sandbox::wire::CMD_ACTION_FIGHT_AWARD,
                FieldWriter().i32(1).i32(1).i8(result).i8(3).i32(0).i32(0).i32(0));
        return started;
    };
    struct Case {
        const char* what;
        int32_t life;
        int result;
        bool starts;
        int32_t lifeAfter;
    };
    for (const Case& c : {Case{"a win", 60, 2, true, 60 - row->energy}, Case{"a loss", 60, 0, true, 60},
                          Case{"too little energy", row->energy - 1, 2, false, row->energy - 1}}) {
        p.life = c.life;
        p.exp = "0";
        p.maxExp = "1000000";  // no level-up, whose gift would blur the charge
        e.activities[0].left = 3;
        EXPECT_EQ(fightActivity(c.result), c.starts) << c.what;
        EXPECT_EQ(p.life, c.lifeAfter) << c.what;
        if (!c.starts) {
            const SandboxFrame* dialog = lastOf(6, 2);
            ASSERT_NE(dialog, nullptr) << c.what;
            FieldReader in(dialog->fields);
            in.i8();
            EXPECT_EQ(in.text(), "体力不足");
            EXPECT_EQ(e.activities[0].left, 3) << "no attempt used";
        }
    }
}

}  // namespace
