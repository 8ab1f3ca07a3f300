// The four skill performances as a player meets them: a campaign stage of the veteran, whose line-up's active
// skills are the charge, the clones, the blizzard and the air cut, each released by a tap on its hero icon on the
// real fight screen, with a shot in the middle of each.
#include <gtest/gtest.h>

#include <map>

#include "fight_screen/field_mask_check.h"
#include "framework/screens/scene.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/talk_ui2.h"
#include "game/fight/effects/air_cut_effect.h"
#include "game/fight/effects/blizzard_effect.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/forward_effect.h"
#include "game/fight/effects/seperate_effect.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "sandbox/sandbox.h"
#include "support/veteran_journey.h"

namespace {

// Hero icons stand in line-up order along the bottom of the fight screen.
constexpr double ICON_X = 288, ICON_PITCH = 128, ICON_Y = 568;
constexpr int FIGHT_FRAMES = 40 * 120;

class Performances : public VeteranJourney {
  protected:
    // The veteran's line-up learns the performances: slot 0 the air cut (the gunner's skeleton marks its hits),
    // 1 the charge, 2 the clones, 3 the blizzard. Then a stage from the world map.
    void enterStage() {
        const std::map<int32_t, int32_t> bySlot = {{0, 9304}, {1, 9301}, {2, 9302}, {3, 9303}};
        for (sandbox::HeroState& h : server().account("veteran").player.heroes)
            if (auto it = bySlot.find(h.isInTeam); it != bySlot.end()) h.skills = {it->second};
        enterAsVeteran();
        openFirstStageFight();
        readOpeningDialogue(FIGHT_FRAMES);
    }

    template <class T>
    static T* live() {
        for (const Ref<Effect>& e : EffectManager::getInstance().effects)
            if (auto* p = dynamic_cast<T*>(e.get()); p && !p->active) return p;
        return nullptr;
    }

    // Taps the hero's icon until its skill is out: a hero still out of reach only says so.
    template <class T>
    T* release(int slot, const std::string& what) {
        for (int i = 0; i < 80 && !live<T>(); ++i) {
            tapAt(ICON_X + ICON_PITCH * slot, ICON_Y);
            frames(8);
        }
        T* effect = live<T>();
        if (!effect) stop("never released: " + what);
        return effect;
    }
    FighterState* heroAt(int slot) {
        for (const Ref<IntelligentRole>& r : FightManager::getInstance().owners)
            if (r->state && r->state->intellPojo && r->state->intellPojo->posNum == slot) return r->state.get();
        return nullptr;
    }
    void untilGone(const std::function<bool()>& gone, const std::string& what) { until(gone, what, FIGHT_FRAMES); }
};

TEST_F(Performances, EachActiveSkillPlaysItsPerformanceOnTheFightScreen) {
    enterStage();
    const platform::Bitmap unmasked = stage().shot();

    AirCutEffect* cut = release<AirCutEffect>(0, "the air cut");
    ASSERT_GT(cut->attackValueList.size(), 0u);
    until([&] { return live<AirCutEffect>() && live<AirCutEffect>()->timeNum1 >= 2; }, "the throwing hit", 200);
    frames(6);
    shot("performance_air_cut");
    AirCutEffect* flying = live<AirCutEffect>();
    ASSERT_TRUE(flying) << "the last hit still finds the targets in the air";
    FightManager& fm = FightManager::getInstance();
    Ref<FighterState> thrown = flying->attackValueList.front();
    const double ground = flying->oldPosList.front().y;
    EXPECT_LT(fm.roleOf(*thrown)->y(), ground - 50) << "thrown up by the middle hit";
    EXPECT_TRUE(fm.isMaskShow()) << "the field is held under the cut";
    // The cut's targets stay lit with their caster, drawn above the dark layer, even one the cut has killed.
    field_mask::expectLaidUnderTheLit(fm);
    display::Container* fighters = Scene::getInstance().layer[1].get();
    for (const Ref<FighterState>& target : flying->attackValueList) {
        if (IntelligentRole* role = fm.roleOf(*target); role && role->parent() == fighters) {
            EXPECT_GT(fighters->childIndex(role), fighters->childIndex(fm.tempMask.get()));
        }
    }
    field_mask::expectDimmed(unmasked, stage().shot());
    untilGone([&] { return !live<AirCutEffect>(); }, "the air cut's end");
    EXPECT_FALSE(fm.isMaskShow());
    if (IntelligentRole* role = fm.roleOf(*thrown)) {
        EXPECT_EQ(role->y(), ground) << "landed";
    }

    ForwardEffect* charge = release<ForwardEffect>(1, "the charge");
    FighterState* charger = heroAt(1);
    ASSERT_TRUE(charger);
    const double from = charger->intellPojo->posx;
    frames(5);
    EXPECT_FALSE(fm.tempMask) << "the charge lifts the mask as it starts";
    shot("performance_charge");
    if (live<ForwardEffect>()) {
        EXPECT_GE(charge->duplicateList.size(), 2u) << "copies trail the dash";
    }
    untilGone([&] { return !live<ForwardEffect>(); }, "the charge's end");
    EXPECT_LT(charger->intellPojo->posx, from) << "dashed towards the zombies";

    SeperateEffect* clones = release<SeperateEffect>(2, "the clones");
    EXPECT_EQ(clones->duplicateList.size(), static_cast<size_t>(clones->counts)) << "one clone for each target";
    frames(2);
    EXPECT_FALSE(fm.tempMask) << "the clones lift the mask as they start";
    shot("performance_clones");
    untilGone([&] { return !live<SeperateEffect>(); }, "the clones' end");

    release<BlizzardEffect>(3, "the blizzard");
    frames(12);
    EXPECT_FALSE(fm.tempMask) << "the blizzard lifts the mask as it starts";
    shot("performance_blizzard");
    untilGone([&] { return !live<BlizzardEffect>(); }, "the blizzard's end");
}

}  // namespace
