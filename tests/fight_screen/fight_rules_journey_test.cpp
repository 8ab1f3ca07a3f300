// The fight's rules as a player meets them on the fight screen: orders by hand and the skill mask, three waves on
// auto with badges, regroups and drops, and the ends of a fight by time-out and by wipe. Each fight is a stage set-up
// that the sandbox pushes, so that its waves, limits and zombies are the test's own.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "fight_screen/field_mask_check.h"
#include "framework/net/command_config.h"
#include "framework/widgets/g_simple_button.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

// The longest wait, in frames (9600), for steps that come only as the fight goes on, such as the
// next wave or the result. Steps with a nearer end pass a smaller limit of their own.
constexpr int FIGHT_FRAMES = 40 * 240;
constexpr int32_t STAGE = 1001;
constexpr int32_t BADGE = 9201;
constexpr int32_t TICKET = 10020014, SWORD = 20010001;

// Each test names just the fields it changes and takes the rest from these defaults. Designated
// initializers must follow the order of declaration, so moving a field breaks the calls that name
// it.
struct StageSetUp {
    int waves = 1;
    int perWave = 3;
    int32_t zombieLife = 380;
    int32_t zombieAttack = 40;
    int32_t timeLimit = 90;
    // The side that loses or wins when the time runs out: with 0 the heroes win, which the
    // time-out test sets.
    int32_t limitT = 1;
    bool badge = false;
    bool drops = false;
};

class FightRules : public VeteranJourney {
  protected:
    FightView& view = FightView::getInstance();
    FightManager& fight = FightManager::getInstance();

    // The veteran's line-up against the set-up's zombies, with no dialogues; the sandbox takes its result.
    void fightStage(const StageSetUp& s) {
        // The account comes first, since the line-up written below is the veteran's own.
        enterAsVeteran();
        sandbox::FieldWriter w;
        // Two dialogue blocks, each an NPC id, a short and a line count. A count of 0 means no
        // lines follow, so no dialogue holds up the fight.
        for (int talk = 0; talk < 2; ++talk) w.i32(0).i16(0).i8(0);
        // The header goes in the order the reader takes it: waves, stage, map, time limit, the
        // side the limit favours, and the level-gap factor. A field out of place would shift all
        // that follows.
        w.i32(s.waves).i32(STAGE).i16(1).i32(s.timeLimit).i32(s.limitT).i32(0);
        if (s.badge) {
            // One badge, written as a skill: its id, level 1, then one effect with its id and
            // level. The effect's id comes from the badge's, here 9201 * 10 + 1 = 92011.
            w.i8(1).i32(BADGE).i32(1).i8(1).i32(BADGE * 10 + 1).i32(1);
        } else {
            w.i8(0);
        }
        sandbox::writeLineUpFighters(w, server(), server().account("veteran").player);
        for (int wave = 0; wave < s.waves; ++wave) {
            w.i8(s.perWave);
            for (int place = 0; place < s.perWave; ++place) {
                sandbox::Fighter z;
                // The middle place gets the other zombie kind, so the default wave of three reads
                // 201, 202, 201. The skill chosen below follows the same code.
                z.code = place == 1 ? 202 : 201;
                z.name = "丧尸";
                z.level = 4;
                z.place = place;
                z.resID = z.code;
                z.monster = true;
                z.attack = s.zombieAttack;
                z.defence = 10;
                z.life = s.zombieLife;
                z.speed = 45;
                z.skills.push_back({z.code == 202 ? 9102 : 9101, 1});
                sandbox::writeFighter(w, z);
            }
        }
        if (s.drops) {
            // Two kinds of drop, each an item id and a count: two tickets and one sword.
            w.i8(2).i32(TICKET).i32(2).i32(SWORD).i32(1);
        } else {
            w.i8(0);
        }
        // The fight is pushed and not asked for by the player, so the stage under way is set by
        // hand. It is the stage id that the result must name again.
        server().account("veteran").player.fightStage = STAGE;
        server().pushToAll(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_FIGHT, w);
        // Loading ends before the fight begins, so there are two waits. When this returns, the
        // first wave has started and a test may give orders.
        until([&] { return view.initLoadFinished; }, "the fight screen", 1200);
        until([&] { return fight.fightState == FightConfig::F_START_ONE; }, "the first wave", FIGHT_FRAMES);
    }
    // The figure of a fighter: a little above its feet, in design coordinates.
    void tapFighter(const IntelligentRole& role) {
        const IntelligentPojo& p = *role.state->intellPojo;
        tapAt(p.posx, p.posy - 40);
    }
    // Lanes are 101 points high and start at y 230: y 330 gives 0, y 331 gives 1 and y 432 gives
    // 2. The cast cuts towards zero, so a fighter a little above 230 still counts as lane 0.
    static int laneOf(const IntelligentRole& role) {
        return static_cast<int>((role.state->intellPojo->posy - 230) / 101);
    }
    // The result the sandbox received: result code and stars after the stage id, then the record count.
    struct Sent {
        int result, stars, records;
    };
    // Waits for the result request and then reads its fields in the order they were written. The
    // stage id is checked with EXPECT, because ASSERT cannot be used in a function that returns a
    // value.
    Sent award() {
        const sandbox::Request& r =
            untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, FIGHT_FRAMES);
        sandbox::FieldReader in(r.fields);
        EXPECT_EQ(in.i32(), STAGE);
        Sent s{};
        s.result = in.i8();
        s.stars = in.i8();
        s.records = in.i32();
        return s;
    }
};

TEST_F(FightRules, ByHandAHeroIsSentToTheGroundAndAtAnEnemyThenItsSkillHoldsTheFieldUnderTheMask) {
    // Tough zombies with weak blows keep both sides standing while the orders are tried, and the
    // long limit keeps the time from ending the fight.
    fightStage({.zombieLife = 60000, .zombieAttack = 5, .timeLimit = 300});
    until([&] { return fight.monsters.size() == 3; }, "three zombies", 400);
    waitMs(2500);  // the zombies come on
    ASSERT_TRUE(view.getPveHandFightState());
    IntelligentRole& hero = *fight.owners[0];

    // The selection has to come before the tap on the ground, as the order goes to the selected
    // hero.
    tapFighter(hero);
    EXPECT_EQ(view.curSelectIndex, 0);
    const double groundX = 820, groundY = MoveSignHandler::GROUND_BOTTOM - 30;
    tapAt(groundX, groundY);
    // The battlefield's layer stands a few points off the design area's origin.
    EXPECT_NEAR(hero.handOperationPos.x, groundX, 5);
    EXPECT_NEAR(hero.handOperationPos.y, groundY, 5);
    frames(4);
    shot("fight_hand_move");

    IntelligentRole* other = nullptr;
    // There is no break, so the last zombie outside the hero's lane is taken. If all share that
    // lane it stays null, and the assertion stops the test before it is used.
    for (const auto& m : fight.monsters)
        if (laneOf(*m) != laneOf(hero)) other = m.get();
    ASSERT_NE(other, nullptr) << "an enemy in another lane";
    tapFighter(*other);
    EXPECT_EQ(hero.handOperationTarget.get(), other);
    waitMs(1500);

    // One icon tap selects the mage and releases its chanted skill: the mask holds everyone but the caster.
    IntelligentRole& mage = *fight.owners[3];
    // Icons stand 128 points apart from x 288, so index 3 is at 672. The same index picks the mage
    // among the owners.
    const double mageIcon = 288 + 128 * 3;
    // Taken before the tap, since the dimming is judged against the field without the mask.
    const platform::Bitmap before = stage().shot();
    tapAt(mageIcon, 568);
    EXPECT_EQ(view.curSelectIndex, 3);
    until([&] { return fight.isMaskShow(); }, "the skill's mask", 20);
    // Read once the mask is up: until then the zombie may still walk, and the comparison three
    // frames later would fail.
    const double zombieX = other->state->intellPojo->posx;
    frames(3);
    EXPECT_EQ(other->state->intellPojo->posx, zombieX) << "the others stand still under the mask";
    field_mask::expectLaidUnderTheLit(fight);
    EXPECT_EQ(mage.skillMaskIndex, 1);
    field_mask::expectDimmed(before, stage().shot());
    shot("fight_skill_mask");
    // Both the mask and the caster's release must be over, so that the second tap meets the
    // cooldown and not the skill still running.
    until([&] { return !fight.isMaskShow() && !mage.getIsTriggerActiveSkill(); }, "the release ends", 400);
    waitMs(1200);
    tapAt(mageIcon, 568);
    EXPECT_TRUE(shows("技能冷却中"));
    shot("fight_skill_cooling");
}

TEST_F(FightRules, ThreeWavesOnAutoRegroupDropToTheChestAndSendOneWin) {
    fightStage({.waves = 3, .zombieLife = 300, .zombieAttack = 15, .badge = true, .drops = true});
    EXPECT_EQ(fight.BadgeList.size(), 1u) << "the set-up's badge";
    // The button depends on the present mode, and the assertion after the tap demands auto,
    // because no orders are given by hand from here on.
    tapNode(FightView::getInstance().getPveHandFightState() ? *FightView::getInstance().handFightBtn
                                                            : *FightView::getInstance().autoFightBtn,
            "the auto switch");
    ASSERT_FALSE(view.getPveHandFightState());
    until([&] { return fight.isFightBack; }, "the regroup after the first wave", FIGHT_FRAMES);
    shot("fight_regroup");
    // Sums the present and the full life of the heroes still alive. The fallen are left out of
    // both sums, so a dead hero alone does not make the line-up look hurt.
    auto lives = [&] {
        int64_t life = 0, max = 0;
        for (const auto& hero : fight.owners)
            if (hero->state->isAlive()) {
                life += hero->intellPojo().curLife();
                max += hero->intellPojo().maxLife();
            }
        return std::pair{life, max};
    };
    const auto [hurt, full] = lives();
    until([&] { return view.curFCounts == 2; }, "the second wave", FIGHT_FRAMES);
    // Healing shows only if someone was hurt. With full life at the regroup the sum could not
    // grow, and the check would fail for no reason.
    if (hurt < full) {
        EXPECT_GT(lives().first, hurt) << "the regroup heals the heroes that stand";
    }
    until([&] { return view.curFCounts == 3; }, "the third wave", FIGHT_FRAMES);
    shot("fight_third_wave");
    int chest = 0;
    until(
        [&] {
            // The chest's count is sampled at every check and its highest value kept, so a count
            // that is reset before the result goes out is still seen.
            chest = std::max(chest, view.chestNum);
            return sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD) > 0;
        },
        "the result", FIGHT_FRAMES);
    EXPECT_GT(chest, 0) << "the drops flew to the chest";
    const Sent won = award();
    EXPECT_EQ(won.result, FightConfig::F_RESULT_SUCCSESS);
    EXPECT_GE(won.stars, 1);
    EXPECT_EQ(won.records, 4) << "one record per hero";
    FightAccountView& account = FightAccountView::getInstance();
    until([&] { return account.initLoadFinished; }, "the result screen");
    EXPECT_TRUE(TestAccess::wonLayout(account));
    until([&] { return TestAccess::dropsRevealed(account); }, "the drops", 200);
    waitMs(1500);
    // Counted again after a pause on the result screen, so that a second sending of the same win
    // would show.
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD), 1);
    shot("fight_three_waves_won");
}

TEST_F(FightRules, TheTimeRunningOutWinsWhenTheLimitSideIsTheHeroes) {
    // Four seconds are far too few to wear down this much life, and an attack of 1 leaves the
    // heroes standing, so only the time limit can end the fight.
    fightStage({.zombieLife = 2000000, .zombieAttack = 1, .timeLimit = 4, .limitT = 0});
    const Sent timedOut = award();
    EXPECT_EQ(timedOut.result, FightConfig::F_RESULT_SUCCSESS_ALL);
    EXPECT_EQ(timedOut.stars, 3);
}

TEST_F(FightRules, AWipedLineUpLosesWithOneStar) {
    // The blows are far beyond the heroes' life while the limit is long, so the wipe comes before
    // the time-out. Fallen heroes still have their records in the result, hence four.
    fightStage({.zombieLife = 2000000, .zombieAttack = 100000, .timeLimit = 300});
    const Sent lost = award();
    EXPECT_EQ(lost.result, FightConfig::F_RESULT_FAIL);
    EXPECT_EQ(lost.stars, 1);
    EXPECT_EQ(lost.records, 4);
    until([] { return FightAccountView::getInstance().initLoadFinished; }, "the result screen");
    EXPECT_FALSE(TestAccess::wonLayout(FightAccountView::getInstance()));
}

}  // namespace
