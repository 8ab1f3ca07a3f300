// Two zombies that chant an air cut, on the real fight screen: the first shows the red box of the ground it will
// strike while it chants, and the second, trying while that box is up, is refused and tries again 4000 ms later.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "fight_effects/zombie_stage.h"
#include "framework/net/command_config.h"
#include "framework/widgets/g_bitmap.h"
#include "game/fight/effects/effect_area_show.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/screen/fight_view.h"
#include "platform/bitmap.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/veteran_journey.h"

namespace {

constexpr int32_t STAGE = 1001;
constexpr int32_t CHANTED_CUT = 9408;
constexpr int REFUSAL_CD = 4000;

class ChantArea : public VeteranJourney {
  protected:
    FightManager& fight = FightManager::getInstance();
    EffectAreaShow& area = EffectAreaShow::getInstance();

    // The veteran's line-up against two zombies of the chanted cut, one in each of the upper lanes.
    void fightTwoChanters() {
        enterAsVeteran();
        std::vector<zombie_stage::Zombie> zombies;
        for (int32_t lane = 0; lane < 2; ++lane)
            zombies.push_back({.code = 221 + lane,
                               .name = "刀尸",
                               .level = 8,
                               .resID = 202,
                               .attack = 20,
                               .life = 60000,
                               .speed = 45,
                               .skills = {{9101, 1}, {CHANTED_CUT, 1}}});
        const sandbox::FieldWriter w =
            zombie_stage::setup(server(), server().account("veteran").player, STAGE, zombies);
        server().account("veteran").player.fightStage = STAGE;
        server().pushToAll(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_FIGHT, w);
        until([] { return FightView::getInstance().initLoadFinished; }, "the fight screen", 1200);
        until([&] { return fight.monsters.size() == 2; }, "the zombies", 40 * 20);
    }
    static int red(const platform::Bitmap& b, const display::Rect& r) {
        return platform::red(b.at(static_cast<int>(r.x + r.width / 2), static_cast<int>(r.y + r.height / 2)));
    }
};

TEST_F(ChantArea, TheFirstChanterShowsItsRedBoxAndASecondIsRefusedWhileItIsUp) {
    fightTwoChanters();
    // By hand the heroes hold their own skills, so no hero's mask stops the zombies' checks.
    ASSERT_TRUE(FightView::getInstance().getPveHandFightState());
    const platform::Bitmap before = stage().shot();

    until([&] { return area.isShow; }, "a chanter's red box", 40 * 30);
    FighterState* first = area.hostTar.get();
    ASSERT_TRUE(first);
    FighterState* second = nullptr;
    for (const Ref<IntelligentRole>& m : fight.monsters)
        if (m->state.get() != first) second = m->state.get();
    ASSERT_TRUE(second);
    EXPECT_EQ(area.type, 1) << "a box in front of the caster";
    ASSERT_TRUE(area.areaImage && area.areaImage->parent());
    frames(10);
    const display::Rect box = area.areaImage->boundsIn(nullptr);
    const platform::Bitmap chanting = stage().shot();
    EXPECT_GT(red(chanting, box), red(before, box) + 20) << "the ground under the box turns red";
    shot("chant_red_box");

    // While the box stands, the other zombie's try is refused: no box of its own, and a 4000 ms cool-down.
    bool refused = false;
    until(
        [&] {
            if (!area.isShow) return true;
            EXPECT_EQ(area.hostTar.get(), first) << "a second box while the first is up";
            SkillPojo* cut = second->intellPojo->curIsKillSkill.get();
            if (cut && cut->curSkillCD > REFUSAL_CD - 100 && cut->curSkillCD <= REFUSAL_CD &&
                !second->isTriggerActiveSkill)
                refused = true;
            return false;
        },
        "the first chant's end", 40 * 10);
    EXPECT_TRUE(refused) << "the second chanter was not refused while the box was up";
    EXPECT_FALSE(area.areaImage) << "the box goes with the release";

    // Its cool-down over, the refused zombie chants in turn and shows its own box.
    until([&] { return area.isShow && area.hostTar.get() == second; }, "the second chanter's box", 40 * 12);
    shot("chant_second_box");
}

}  // namespace
