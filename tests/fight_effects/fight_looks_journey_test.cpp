// What the fighters' statuses look like on the real fight screen: the red flash of a hit and the redrawn life bar,
// the red tint of a tapped zombie, the poison tint, invisibility, hiding, the frozen pose and a summon that dies.
// The statuses come through the real buff engine onto fighters of a pushed stage; the looks are read off the
// figures' own nodes.
#include <gtest/gtest.h>

#include "display/image.h"
#include "fight_effects/zombie_stage.h"
#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bone_clip.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/screen/fight_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/veteran_journey.h"

namespace {

constexpr int32_t STAGE = 1001;
// 2400 steps, a minute of the fight at 25 ms a step (300 ms are twelve steps).
constexpr int FIGHT_FRAMES = 40 * 60;
// 240 steps: far longer than the few frames the checks take, so a status ends only when a test
// waits for it.
constexpr int LONG_MS = 6000;

// Each test enters with the veteran's line-up, has the sandbox server push a stage of three
// zombies and waits until every fighter has its figure. Statuses then arrive by real hits, by taps
// or through give(), and the tests read colour, transparency, visibility and animation from the
// figures themselves, so a status that changes only the fighter's state is not enough to pass.
class FightLooks : public VeteranJourney {
  protected:
    FightManager& fight = FightManager::getInstance();
    // The skill named as the source of every status that give() starts.
    Ref<SkillPojo> from = makeRef<SkillPojo>();

    // The veteran's line-up against three tough zombies, one in each lane, that hardly hurt.
    void fightZombies() {
        enterAsVeteran();
        std::vector<zombie_stage::Zombie> zombies;
        // Codes 231 to 233 with roles 201, 202 and 201. The huge life and the weak attack keep
        // both sides alive through waits of up to a minute.
        for (int32_t lane = 0; lane < 3; ++lane)
            zombies.push_back({.code = 231 + lane,
                               .name = "腐尸",
                               .level = 5,
                               .resID = 201 + lane % 2,
                               .attack = 5,
                               .life = 900000,
                               .speed = 40,
                               .skills = {{9101, 1}}});
        const sandbox::FieldWriter w =
            zombie_stage::setup(server(), server().account("veteran").player, STAGE, zombies);
        // The server's record has to name the stage before the push takes the client into the
        // fight.
        server().account("veteran").player.fightStage = STAGE;
        server().pushToAll(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_FIGHT, w);
        until([] { return FightView::getInstance().initLoadFinished; }, "the fight screen", 1200);
        until([&] { return fight.monsters.size() == 3; }, "the zombies", 40 * 20);
        // The looks are read from the figures' nodes, so a fighter whose figure is still loading
        // would fail for the wrong reason.
        until(
            [&] {
                for (const Ref<IntelligentRole>& r : fight.allRoles)
                    if (!r->hasFigure()) return false;
                return true;
            },
            "the figures");
        from->active = false;
        from->type = SkillPojo::SKILL_ISKILL;
    }

    // Every image of the figure carries the colour.
    static bool painted(const IntelligentRole& role, uint32_t colour) {
        const display::Container* figure = role.getClipRole();
        if (!figure || figure->numChildren() == 0) return false;
        for (int i = 0; i < figure->numChildren(); ++i) {
            const auto* image = dynamic_cast<const display::Image*>(figure->childAt(i));
            if (image && image->color() != colour) return false;
        }
        return true;
    }
    // Also false when there is no clip or animation. The negative checks therefore rely on
    // fightZombies() having waited for the figures.
    static bool playing(const IntelligentRole& role) {
        return role.clip && role.clip->getAnimation() && role.clip->getAnimation()->isPlaying();
    }

    // A timed effect of the type, from the fighter onto itself, through the buff engine.
    Ref<BuffEffect> give(IntelligentRole& role, int type, int ms = LONG_MS) {
        Ref<EffectPojo> e = makeRef<EffectPojo>();
        e->active = false;
        e->type = type;
        e->lastTime = ms;
        e->attackRate = 1000;
        Ref<BuffEffect> buff = makeRef<BuffEffect>();
        buff->active = false;
        buff->skill = from;
        buff->init(*role.state, *role.state, *e);
        EXPECT_TRUE(buff->isHit);
        return buff;
    }
    IntelligentRole& zombie(size_t i) { return *fight.monsters.at(i); }
};

TEST_F(FightLooks, AHitFlashesTheFigureRedFor300MsAndShowsItsLifeBar) {
    fightZombies();
    IntelligentRole* hit = nullptr;
    // The condition is asked frame by frame, so the flash is caught while it is still fresh and
    // the colour can be checked before any further frame.
    until(
        [&] {
            for (const Ref<IntelligentRole>& m : fight.monsters)
                if (m->state->colorController == FighterState::BURN_EFFECT) hit = m.get();
            return hit != nullptr;
        },
        "a zombie hit", FIGHT_FRAMES);
    EXPECT_TRUE(painted(*hit, FighterState::BURN_VALUE)) << "the flash is not on the figure";
    ASSERT_TRUE(hit->lifeBar);
    // The bar's new state is looked at one frame after the hit.
    frames(1);
    EXPECT_TRUE(hit->lifeBar->visible()) << "the life bar of a hit fighter shows";
    EXPECT_LT(hit->lifeBar->width(), IntelligentRole::BAR_W) << "the bar was not redrawn for the lost life";
    shot("fight_look_red_flash");
    // Twelve steps of flash plus two to spare.
    until([&] { return hit->state->colorController == FighterState::NO_EFFECT; }, "the flash's end", 14);
    EXPECT_TRUE(painted(*hit, FighterState::NO_VALUE));
    // The next flash from its first frame: 300 ms are twelve fight steps.
    until([&] { return hit->state->colorController == FighterState::BURN_EFFECT; }, "the next hit", FIGHT_FRAMES);
    int lit = 0;
    // The limit of 40 keeps a flash that never ends from hanging the test; the upper bound below
    // then reports it.
    while (hit->state->colorController == FighterState::BURN_EFFECT && lit < 40) {
        frames(1);
        ++lit;
    }
    // Twelve steps, with one either way for where in a frame the flash began and ended.
    EXPECT_GE(lit, 11) << "the flash ended early";
    EXPECT_LE(lit, 13) << "the flash outlasted 300 ms";
}

TEST_F(FightLooks, ATappedZombieIsTintedRedForHalfASecond) {
    fightZombies();
    // Manual mode: a tap on a hero's figure selects it, a tap on a zombie's orders the attack and tints it.
    IntelligentRole& hero = *fight.owners.front();
    until([&] { return fight.fightState >= FightConfig::F_START_ONE && !fight.isMaskShow(); }, "the fight under way",
          FIGHT_FRAMES);
    // The position is at the fighter's feet; 30 pixels higher the tap lands on the body.
    tapAt(hero.state->intellPojo->posx, hero.state->intellPojo->posy - 30);
    ASSERT_EQ(FightView::getInstance().getCurSelectRole(), &hero);
    IntelligentRole& target = zombie(1);
    // A flash of a hit just before would hold the tint back: wait for a figure with no tint.
    until([&] { return target.state->colorController == FighterState::NO_EFFECT && !fight.isMaskShow(); },
          "the zombie untinted");
    tapAt(target.state->intellPojo->posx, target.state->intellPojo->posy - 30);
    EXPECT_EQ(target.state->colorController, FighterState::BURN_EFFECT);
    EXPECT_TRUE(painted(target, FighterState::BURN_VALUE)) << "the tapped zombie is not red";
    shot("fight_look_tapped");
    // 500 ms of fight time are twenty steps.
    frames(18);
    EXPECT_EQ(target.state->colorController, FighterState::BURN_EFFECT) << "the tint ended before 500 ms";
    until([&] { return target.state->colorController == FighterState::NO_EFFECT; }, "the tint's end", 4);
    EXPECT_TRUE(painted(target, FighterState::NO_VALUE));
}

TEST_F(FightLooks, StatusesReachTheFiguresAndLeaveWithTheirBuffs) {
    fightZombies();
    until(
        [&] {
            // Every zombie has to be at least 150 pixels inside the left edge, so that the picture
            // shows all the statuses.
            for (const Ref<IntelligentRole>& m : fight.monsters)
                if (m->state->intellPojo->posx < AppConfig::App_LEFT + 150) return false;
            return fight.fightState >= FightConfig::F_START_ONE;
        },
        "the zombies on the field", FIGHT_FRAMES);
    // One status to a fighter, so that no look covers another.
    IntelligentRole& poisoned = zombie(0);
    IntelligentRole& invisible = zombie(1);
    IntelligentRole& frozen = zombie(2);
    IntelligentRole& hidden = *fight.owners.back();
    // A flash may be on a figure; poison replaces it.
    give(poisoned, FightConfig::ATT_POSION_EFFECT);
    give(invisible, FightConfig::ATT_INVISIBLE);
    give(frozen, FightConfig::ATT_ICE_EFFECT);
    give(hidden, FightConfig::ATT_HIDE);
    // No frame has run since the buffs were given: a status has to reach the figure at once and
    // not with the next redraw.
    EXPECT_TRUE(painted(poisoned, FighterState::POISON_VALUE)) << "poison is not green on the figure";
    EXPECT_DOUBLE_EQ(invisible.alpha(), 0.2);
    EXPECT_FALSE(hidden.visible());
    ASSERT_TRUE(hidden.fightShadow && hidden.lifeBar);
    EXPECT_FALSE(hidden.fightShadow->visible()) << "the hidden fighter's shadow still shows";
    // A fighter that has lost life normally shows its bar. Halving the life and redrawing gives
    // the bar every reason to appear, so if it stays away, the hiding is the cause.
    hidden.state->intellPojo->setCurLife(hidden.state->intellPojo->maxLife() / 2);
    fight.redrawLifeBar(*hidden.state);
    frames(1);
    EXPECT_FALSE(hidden.lifeBar->visible()) << "the hidden fighter's life bar shows";
    EXPECT_FALSE(playing(frozen)) << "the frozen figure still moves";
    const std::string pose = frozen.clip->getAnimation()->current();
    // Compared for exact equality after ten frames; a single step of the animation would already
    // change it.
    const double at = frozen.clip->getAnimation()->time();
    frames(10);
    EXPECT_EQ(frozen.clip->getAnimation()->time(), at) << "the frozen figure moved";
    EXPECT_FALSE(playing(frozen)) << "a hit set the frozen figure going again (" << pose << ")";
    shot("fight_look_statuses");

    // Watching one fighter is enough: all four buffs were given the same length with no frame in
    // between. 6000 ms are 240 steps, and the wait allows 320.
    until([&] { return poisoned.state->buffEffect.empty(); }, "the buffs' end", 40 * 8);
    EXPECT_TRUE(painted(poisoned, FighterState::NO_VALUE));
    EXPECT_DOUBLE_EQ(invisible.alpha(), 1);
    EXPECT_TRUE(hidden.visible());
    EXPECT_TRUE(hidden.fightShadow->visible());
    EXPECT_TRUE(playing(frozen));
}

TEST_F(FightLooks, ASummonThatDiesIsHiddenAtOnce) {
    fightZombies();
    IntelligentRole& summon = zombie(0);
    // An ordinary zombie is turned into a summon by its flag, which has to be set before the dying
    // starts.
    summon.state->isSummon = true;
    summon.state->setSummonDie();
    // Read with no frame in between, which is what "at once" means here.
    EXPECT_FALSE(summon.visible()) << "the dying summon still shows";
    ASSERT_TRUE(summon.fightShadow);
    EXPECT_FALSE(summon.fightShadow->visible()) << "the dying summon's shadow still shows";
    EXPECT_EQ(summon.action, Role::DIE);
    shot("fight_look_summon_gone");
}

TEST_F(FightLooks, IceHoldsAFigureThroughThePauseMaskAndAThawUnderItWaitsForTheMask) {
    fightZombies();
    until([&] { return fight.fightState >= FightConfig::F_START_ONE && !fight.isMaskShow(); }, "the fight under way",
          FIGHT_FRAMES);
    // Three cases side by side: one figure frozen throughout, one that thaws under the mask, and
    // one that only the mask holds. Ice and mask hold a figure independently, and it may move only
    // when neither does.
    IntelligentRole& iced = zombie(0);
    IntelligentRole& thawing = zombie(1);
    IntelligentRole& free = zombie(2);
    give(iced, FightConfig::ATT_ICE_EFFECT);
    Ref<BuffEffect> ice = give(thawing, FightConfig::ATT_ICE_EFFECT);
    ASSERT_FALSE(playing(iced));
    IntelligentRole& caster = *fight.owners.front();
    // The mask is put up with this fighter as its caster, the one it leaves free, so the caster is
    // named before the call.
    fight.tempIntelligentRole = Handle<IntelligentRole>(&caster);
    fight.addPauseMask(caster);
    ASSERT_TRUE(fight.isMaskShow());
    EXPECT_FALSE(playing(free)) << "the mask does not hold the others";
    // The thaw comes while the mask still holds everyone but the caster.
    ice->dispose();
    // The state is free of ice while the figure still stands: from here on the mask alone holds
    // it.
    EXPECT_FALSE(thawing.state->isFreeze);
    EXPECT_FALSE(playing(thawing)) << "a thaw under the mask set the figure going";
    // Taken away by the same caster that put it up.
    fight.removePauseMaskByRole(caster.state.get());
    ASSERT_FALSE(fight.isMaskShow());
    EXPECT_FALSE(playing(iced)) << "the mask's end set a frozen figure going";
    const double at = iced.clip->getAnimation()->time();
    frames(10);
    EXPECT_EQ(iced.clip->getAnimation()->time(), at) << "the frozen figure moved after the mask";
    // The end of the mask has to start the thawed figure, because the thaw itself could not.
    EXPECT_TRUE(playing(thawing));
    EXPECT_TRUE(playing(free));
}

}  // namespace
