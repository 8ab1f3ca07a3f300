/*
 * Flies a clip horizontally from its caster and applies an attack to the fighters it touches.
 * initFar fixes direction and speed before the base init requests the sheet, and play turns the
 * clip and sets state to 1, before which update does nothing. Each update then moves the clip,
 * looks for one fighter through hitTest and passes it to hit. The flight ends through finish, so
 * the callback runs on a hit, at the edge or when the caster is lost.
 */
#include "game/fight/effects/far_effect.h"

#include <cmath>

#include "framework/config/app_config.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/skill_pojo.h"

void FarEffect::initFar(FighterState* caster, int effectId, FighterState* target, bool piercing, int flySpeed,
                        std::function<void()>) {
    toTarget = handleOf(target);
    isPiercing = piercing;
    // The caster's ground y at launch, passed to the collision test; the clip itself flies at
    // mid-body height by default.
    if (caster && caster->intellPojo) tarY = static_cast<int>(FighterView::y(*caster));
    if (caster && caster->intellPojo && target && target->intellPojo) {
        direct = Util::getDirect(static_cast<int32_t>(FighterView::x(*caster)),
                                 static_cast<int32_t>(FighterView::x(*target)));
        if (direct == Util::R) {
            toPosx = AppConfig::App_RIGHT;
            speed = flySpeed;
        } else {
            toPosx = static_cast<int>(FighterView::battlefieldLeft());
            // The sign carries the direction, as update simply adds speed to x.
            speed = -flySpeed;
        }
    }
    // Comes last because the sheet's arrival leads to play, which needs toTarget and toPosx.
    Effect::init(caster, effectId);
}

void FarEffect::play() {
    playSound();
    FighterState* caster = fromTarget.get();
    if (!caster || !toTarget.get() || !clip) {
        endFlight();
        return;
    }
    // atan2 gives 0 for a flight to the right and pi for one to the left, so the clip is turned to
    // 90 or 270 degrees.
    const double degrees = std::round(Util::getRadiansByDegrees(std::atan2(0.0, toPosx - fromPosx)));
    clip->setRotation(degrees + 90);
    clip->play();
    state = 1;
}

void FarEffect::update() {
    if (active || state != 1 || FighterView::isMaskShow()) return;
    FighterState* caster = fromTarget.get();
    if (!caster || caster->isDied != FighterState::IS_LIFE) {
        endFlight();
        return;
    }
    // Checked before the move, so a shot may overstep the edge by one step and still hit there;
    // the next update ends it.
    if (clip->x() > AppConfig::App_RIGHT || clip->x() < FighterView::battlefieldLeft()) {
        endFlight();
        return;
    }
    Handle<Effect> self(this);
    clip->setX(clip->x() + speed * Scene::passTimeScale);
    hitTest();
    // The hit may have ended the flight and released the clip.
    if (self.get() && clip) clip->update();
}

void FarEffect::hitTest() {
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack ? callbackAttack->attackSkill.get() : nullptr;
    if (!caster || !skill) return;
    const int t = skill->attackTargetType;
    int side = -1;
    if (t == SkillPojo::TARGET_TAR_OHTER || t == SkillPojo::TARGET_NO_TAR || t == SkillPojo::TARGET_MY_TAR)
        side = FightConfig::getOtherGroup(caster->groupType());
    else if (t == SkillPojo::TARGET_SELF || t == SkillPojo::TARGET_TAR_OWNER)
        side = caster->groupType();
    // A target type outside both groups strikes nobody.
    if (side < 0) return;
    // A shot for the own side leaves through its caster's body: it is not the caster's to take.
    std::vector<Handle<FighterState>> skip = attackedList;
    if (side == caster->groupType()) skip.emplace_back(handleOf(caster));
    // The 110 by 60 box is centred on the clip: at (500, 300) it covers x 445 to 555 and y 270 to
    // 330. Fighters already struck are skipped, so a piercing shot hits each of them once.
    if (FighterState* f = FighterView::collideByRect(side, clip->x() - 55, clip->y() - 30, 110, 60, tarY, skip))
        hit(*f);
}

void FarEffect::hit(FighterState& fighter) {
    for (const Handle<FighterState>& h : attackedList)
        if (h.get() == &fighter) return;
    attackedList.emplace_back(handleOf(&fighter));
    callbackAttack->tarRole = handleOf(&fighter);
    Handle<Effect> self(this);
    // The count is this fighter's place in the order of hits: 1 for the first, 3 for the third.
    fighter.setIstoAtta(*callbackAttack, static_cast<int>(attackedList.size()));
    // A hit can end the fight, and with it this flight.
    if (self.get() && !isPiercing) endFlight();
}

void FarEffect::endFlight() {
    finish();
}

void FarEffect::onDispose() {
    toTarget.reset();
    toPosx = 0;
    speed = 20;
    if (callbackAttack) {
        callbackAttack->dispose();
        callbackAttack.reset();
    }
    state = 0;
    isPiercing = false;
    tarY = 0;
    attackedList.clear();
    // Runs last, as it marks the object free for reuse.
    Effect::onDispose();
}
