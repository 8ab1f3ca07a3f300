// The effect manager's slots and the plain clip: placing, ending, following, looping, mirroring, the fight's end.
#include <gtest/gtest.h>

#include "effect_fixture.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "support/test_access.h"

namespace {
using effecttest::EffectScene;
using effecttest::holdSheet;

// Fixture that stages one hero at (600, 350) facing left and one monster at (300, 350), with
// sheets 11 and 12 held so that their clips can play. The tests start effects through the shared
// manager, step them with frame(), and read the outcome from callback counters, the clips' own
// nodes and the manager's slot list.
class Clips : public EffectScene {
  protected:
    void SetUp() override {
        EffectScene::SetUp();
        holdSheet(11);
        holdSheet(12);
        fight(1, 1);
        stand(hero(0), 600, 350, Util::L);
        stand(monster(0), 300, 350);
    }
    // The facing is read from the fighter at the moment of the call, so a stand() that should
    // mirror the clip has to come first. No attack is passed, since a near clip plays at the
    // fighter itself.
    Ref<Effect> near(FighterState& f, std::function<void()> callback = nullptr, bool follow = false) {
        return effects.addEffect(FightConfig::NEAR_ATTACK, 11, &f, fm.direct(f), std::move(callback), nullptr, false,
                                 follow);
    }
    // A sheet of four frames: the counter wraps, and the pass ends, at the eighth step.
    static constexpr int PASS = 8;
};

TEST_F(Clips, AnEndedEffectLeavesItsSlotForTheNextAndTheListNeverShrinks) {
    Ref<Effect> a = near(hero(0));
    Ref<Effect> b = near(monster(0));
    Ref<Effect> c = near(hero(0));
    ASSERT_EQ(effects.effects.size(), 3u);
    // Ending the middle effect nulls slot 1 and leaves the list three long, so the next effect
    // lands at index 1 instead of being appended as a fourth.
    b->dispose();
    EXPECT_EQ(effects.effects[1], nullptr);
    Ref<Effect> d = near(monster(0));
    EXPECT_EQ(effects.effects[1], d);
    EXPECT_EQ(effects.effects.size(), 3u);
    EXPECT_EQ(TestAccess::liveCount(effects), 3);
}

TEST_F(Clips, AClipPlaysOnceAtTheFighterThenCallsBackAndEnds) {
    int calls = 0;
    Ref<Effect> e = near(hero(0), [&] { ++calls; });
    ASSERT_TRUE(e && e->clip);
    EXPECT_EQ(e->clip->x(), 600);
    EXPECT_EQ(e->clip->y(), 350 - 40) << "the middle of a fighter 80 high";
    EXPECT_EQ(e->clip->parent(), Scene::getInstance().layer[2].get());
    EXPECT_LT(e->clip->scaleX(), 0) << "mirrored: the hero faces left";
    // Seven of the eight steps: the callback must still be silent here and come exactly on the
    // next one.
    frame(PASS - 1);
    EXPECT_EQ(calls, 0);
    frame();
    EXPECT_EQ(calls, 1);
    // The flag reads true once an effect has ended and false while it runs.
    EXPECT_TRUE(e->active);
    EXPECT_EQ(TestAccess::liveCount(effects), 0);
}

TEST_F(Clips, AFollowingClipKeepsToItsFighterAndEndsSilentlyWhenItStartsDying) {
    int calls = 0;
    Ref<Effect> follows = near(
        monster(0), [&] { ++calls; }, true);
    Ref<Effect> stays = near(monster(0), [&] { ++calls; });
    // The monster is moved and turned at once, which separates what a following clip copies each
    // frame (the position) from what it fixed at its start (the facing).
    stand(monster(0), 320, 340, Util::L);
    frame();
    EXPECT_EQ(follows->clip->x(), 320);
    EXPECT_EQ(follows->clip->y(), 340 - 40);
    EXPECT_GT(follows->clip->scaleX(), 0) << "the facing of its start stays";
    EXPECT_EQ(stays->clip->x(), 300);
    fm.roleOf(monster(0))->setDie();
    monster(0).isDied = FighterState::IS_DIEING;
    frame();
    EXPECT_TRUE(follows->active);
    EXPECT_FALSE(stays->active);
    // The staying clip has already made two steps, so eight more surely carry it over its end; a
    // clip that does not loop adds one call however long the wait is.
    frame(PASS);
    EXPECT_EQ(calls, 1) << "only the clip that played on called back";
}

TEST_F(Clips, ALoopCallsBackAtEveryPassAndEndsOnlyWhenDisposedThroughTheManager) {
    int calls = 0;
    Ref<Effect> loop = effects.playLoopEffect(
        12, &hero(0), [&] { ++calls; }, Util::R, 2, true);
    ASSERT_TRUE(loop);
    EXPECT_EQ(loop->clip->y(), 350 - 80) << "at the top of the fighter";
    frame(3 * PASS);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(loop->active);
    effects.disposeOneEffect(loop.get());
    EXPECT_TRUE(loop->active);
    // The Ref in the test keeps the object alive, so this second call reaches an effect that has
    // already ended and must change nothing.
    effects.disposeOneEffect(loop.get());
    EXPECT_EQ(TestAccess::liveCount(effects), 0);
}

TEST_F(Clips, EffectsThatEndInTheirStartTakeNoSlot) {
    effects.addTextEffect(&hero(0), 0, "");
    Ref<Attack> attack = makeRef<Attack>();
    attack->hostRole = Handle<FighterState>(fm.owners[0]->state);
    EXPECT_EQ(effects.addEffect(FightConfig::FAR_ATTACK, 11, &hero(0), Util::R, nullptr, attack.get()), nullptr)
        << "no target";
    EXPECT_EQ(effects.addEffect(7, 11, &hero(0), Util::R), nullptr) << "neither near nor far";
    EXPECT_EQ(TestAccess::liveCount(effects), 0);
    // An ended effect leaves a null slot behind, so a live count of 0 would not be enough; an
    // empty list proves that no slot was ever taken.
    EXPECT_TRUE(effects.effects.empty());
}

TEST_F(Clips, TheFightsEndDisposesEveryEffectWithoutItsCallback) {
    int calls = 0;
    near(hero(0), [&] { ++calls; });
    effects.playLoopEffect(
        12, &monster(0), [&] { ++calls; }, Util::R, 2);
    effects.addMissLifeEffect(&hero(0), -5, 1);
    fm.dispose();
    EXPECT_EQ(calls, 0);
    // Unlike a single ending, which leaves a null slot, the fight's end empties the list itself.
    EXPECT_TRUE(effects.effects.empty());
    EXPECT_EQ(Scene::getInstance().layer[2]->numChildren(), 0);
    EXPECT_EQ(Scene::getInstance().layer[3]->numChildren(), 0);
}

TEST_F(Clips, ACallbackMayEndTheWholeFightInsideThePass) {
    // This effect comes first in the list, so its callback clears the list while the manager is
    // still stepping it, with the monster's effect yet to come.
    near(hero(0), [&] { fm.dispose(); });
    near(monster(0));
    frame(PASS);
    EXPECT_TRUE(effects.effects.empty());
}

}  // namespace
