// The hero bar icon: cooldown cover and seconds, the ready effect, the silenced and dead marks, the life bar, and the
// grey of a regroup; and the fight timer's digits.
#include <gtest/gtest.h>

#include "display/texture.h"
#include "fight_effects/effect_fixture.h"
#include "framework/pool/core_pool.h"
#include "framework/widgets/g_texture.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_player_element.h"
#include "game/fight/screen/fight_view.h"
#include "support/test_access.h"

namespace {

// Builds one icon on a blank sheet, taken from the pool and disposed after each test. A test sets
// the skill first, then builds the icon, and sees changes only after update has run.
struct HeroIcon : ::testing::Test {
    Ref<GTexture> hud = GTexture::create(display::Texture::blank(512, 2048));
    Ref<IntelligentPojo> hero = makeRef<IntelligentPojo>();
    Ref<FightPlayerElement> icon = CorePool::getInstance().getInstanceFromPool<FightPlayerElement>();

    void SetUp() override {
        effecttest::holdSheet(FightView::READY_EFFECT_ID);
        // This flag is shared by the whole fight and greys the icon, so one left set by another
        // test would stop the ready effect here.
        FightManager::getInstance().isFightBack = false;
        hero->setMaxLife(1000);
        hero->setCurLife(1000);
    }
    void TearDown() override { icon->dispose(); }
    // The hero holds on to the skill, so the returned reference stays good and a test can change
    // the cooldown later.
    SkillPojo& withSkill(int cd, int maxCD) {
        auto skill = makeRef<SkillPojo>();
        skill->curSkillCD = cd;
        skill->maxSkillCD = maxCD;
        hero->curIsKillSkill = skill;
        return *skill;
    }
    void build(bool pve = true) {
        icon->setProperty(hero, hud, FightView::PLAYER_ICON_REGION[0], {},
                          "effect/mag" + std::to_string(FightView::READY_EFFECT_ID) + ".cconfig", pve);
    }
};

TEST_F(HeroIcon, TheCoverShrinksWithTheCooldownAndTheSecondsAreWhole) {
    SkillPojo& skill = withSkill(2500, 10000);
    build();
    icon->update();
    // A quarter of the cooldown is left, so a quarter of the full height of 85 is covered. The
    // 2500 ms are shown as 2, rounded down.
    EXPECT_DOUBLE_EQ(TestAccess::coverHeight(*icon), 21.25);
    EXPECT_EQ(TestAccess::shownSeconds(*icon), 2);
    EXPECT_FALSE(icon->getEffShow());
    skill.curSkillCD = 0;
    icon->update();
    EXPECT_TRUE(icon->getEffShow()) << "ready: the effect starts";
}

TEST_F(HeroIcon, ASkillWithoutACooldownIsReady) {
    withSkill(0, 0);
    build();
    icon->update();
    // With a full cooldown of 0 there is no share to work out, and the height must come to a plain
    // 0.
    EXPECT_EQ(TestAccess::coverHeight(*icon), 0);
    EXPECT_TRUE(icon->getEffShow());
}

TEST_F(HeroIcon, ASilencedReadyHeroShowsNoEffectUntilTheMarkGoes) {
    withSkill(0, 8000);
    build();
    icon->setNoSkill(true);
    icon->update();
    EXPECT_TRUE(TestAccess::silencedShown(*icon));
    EXPECT_FALSE(icon->getEffShow());
    icon->setNoSkill(false);
    icon->update();
    EXPECT_TRUE(icon->getEffShow());
}

TEST_F(HeroIcon, ThePvpIconShowsNoSilenceAndTheDeadHeroNoEffect) {
    withSkill(0, 8000);
    build(false);
    icon->setNoSkill(true);
    EXPECT_FALSE(TestAccess::silencedShown(*icon));
    icon->update();
    EXPECT_FALSE(icon->getEffShow()) << "PVP icons show no skill state";
    icon->setIsDied();
    EXPECT_TRUE(icon->getIsDiedShow());
}

TEST_F(HeroIcon, TheLifeBarFollowsTheRecordWithinItsBounds) {
    struct Case {
        int life, max;
        // The full bar is 73 wide and its width is cut to whole points: 500 of 1000 gives 36.5 and
        // so 36, and 1 of 3 gives 24.33 and so 24.
        double width;
    } cases[] = {{1000, 1000, 73}, {500, 1000, 36}, {0, 1000, 0}, {1, 3, 24}};
    build();
    for (const Case& c : cases) {
        hero->setMaxLife(c.max);
        hero->setCurLife(c.life);
        icon->update();
        EXPECT_DOUBLE_EQ(TestAccess::lifeBarWidth(*icon), c.width) << c.life << "/" << c.max;
    }
}

TEST_F(HeroIcon, ARegroupGreysTheIconAndItsEndGivesTheColoursBack) {
    withSkill(0, 8000);
    build();
    icon->update();
    // The effect has to be running first, or its absence under the grey would prove nothing.
    ASSERT_TRUE(icon->getEffShow());
    FightManager::getInstance().isFightBack = true;
    icon->update();
    EXPECT_TRUE(TestAccess::isGrey(*icon));
    EXPECT_FALSE(icon->getEffShow()) << "the effect stops while grey";
    FightManager::getInstance().isFightBack = false;
    icon->update();
    EXPECT_FALSE(TestAccess::isGrey(*icon));
    EXPECT_TRUE(icon->getEffShow());
}

TEST(FightTimer, ShowsMinutesAndSecondsAndDropsHours) {
    EXPECT_EQ(FightView::timerText(35), "00:35");
    // 3725 seconds are one hour, two minutes and five seconds. Only the last two parts are shown.
    EXPECT_EQ(FightView::timerText(3600 + 125), "02:05");
    EXPECT_EQ(FightView::timerText(0), "00:00");
}

}  // namespace
