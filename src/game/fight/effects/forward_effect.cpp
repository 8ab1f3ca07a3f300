/*
 * Runs a dash that eases the caster towards a fixed x while delayed copies ease after it from the
 * starting point. Setup copies the attack, fixes the goal and makes the first copy, and timers add
 * the rest. Each update moves the caster, looks for a collision and then moves the copies. The
 * fighters met are kept in one list, which the collision query skips and the finish uses as the
 * enemy targets of the later effects. Applied effects and the callback can dispose this object,
 * which is why a handle to itself is tested along the way.
 */
#include "game/fight/effects/forward_effect.h"

#include <cmath>

#include "framework/config/game_config.h"
#include "framework/screens/scene.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/effects/perform_rules.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"

void ForwardEffect::initForward(FighterState* caster, Attack* attack) {
    fromTarget = handleOf(caster);
    callbackAttack = PerformRules::copyAttack(attack);
    // Done before the checks below, so a dash that ends at once still lets go of the caster's
    // mask.
    if (caster && FighterView::isMaskShow()) FighterView::removePauseMaskByRole(*caster);
    SkillPojo* skill = callbackAttack->attackSkill.get();
    if (!caster || !caster->intellPojo || !skill || skill->effects.empty()) {
        end();
        return;
    }
    isPiercing = skill->isPiercing;
    // The sort has to come before front() is read: the first effect gives the dash length here and
    // is the one applied on contact in update, while dashEnd starts from the second.
    PerformRules::sortEffects(*skill);
    const int length = skill->effects.front()->skillAttackArea1;
    fromPosx = FighterView::x(*caster);
    fromPosy = FighterView::y(*caster);
    // From x 300 with a length of 200 the goal is 500 facing right and 100 facing left, then
    // clamped to the battlefield's bounds.
    toPosx = static_cast<int>(FighterView::inScreenPosx(direct == Util::R ? fromPosx + length : fromPosx - length));
    state = 1;
    bornCopy();
}

void ForwardEffect::bornCopy() {
    FighterState* caster = fromTarget.get();
    // The timer can fire after the dash has ended or the caster has gone, so both are checked
    // again for each copy.
    if (state != 1 || counts >= COPIES || !FighterView::exists(caster)) return;
    Ref<Role> copy = FighterView::copyOf(*caster);
    if (copy) {
        if (display::Container* holder = FighterView::holder(*caster)) holder->addChild(copy);
        copy->setDirect(direct);
        // With counts running from 0 to 3 the copies get alpha 0.8, 0.6, 0.4 and 0.2.
        copy->setAlpha((COPIES - counts) / 5.0);
    }
    // Pushed even when null: duplicateList and copyX must keep the same length, since update walks
    // both with one index and ends the dash by the last x.
    duplicateList.push_back(copy);
    copyX.push_back(fromPosx);
    ++counts;
    if (counts < COPIES)
        TimerBack::startPooled(
            100, guarded(Handle<Effect>(this), [](Effect& e) { static_cast<ForwardEffect&>(e).bornCopy(); }));
}

void ForwardEffect::update() {
    if (active || state != 1) return;
    FighterState* caster = fromTarget.get();
    if (!FighterView::exists(caster)) {
        end();
        return;
    }
    const double pts = Scene::passTimeScale;
    double x = FighterView::x(*caster);
    // Each update covers a share of what is left, so the dash slows down: with 200 to go, speed
    // 0.1 and a time scale of 1, it moves 20, then 18.
    FighterView::setPos(*caster, x + (toPosx - x) * speed * pts, FighterView::y(*caster));

    SkillPojo* skill = callbackAttack->attackSkill.get();
    const int side = skill && skill->attackTargetType == SkillPojo::TARGET_TAR_OHTER
                         ? FightConfig::getOtherGroup(caster->groupType())
                         : caster->groupType();
    // The lane is the y at which the dash began, and fighters already met are passed as the skip
    // list.
    FighterState* found = FighterView::collideByLine(side, FighterView::x(*caster), FighterView::y(*caster),
                                                     FighterView::width(*caster) / 2.0, fromPosy, attackedList);
    // A dead, hidden or off-screen fighter is dropped without being noted, so a later update can
    // still find it.
    if (found && (!FighterView::alive(found) || found->isHideSelf ||
                  !FighterView::isInScreen(FighterView::x(*found), FighterView::y(*found))))
        found = nullptr;
    if (found) {
        isCollect = false;
        bool known = false;
        for (const Handle<FighterState>& h : attackedList) known = known || h.get() == found;
        if (!known) {
            attackedList.emplace_back(handleOf(found));
            isCollect = true;
            if (isPiercing && skill) {
                // Taken before the effect is applied, because that can dispose this object and
                // leave its members unusable for the rest of the update.
                Handle<Effect> self(this);
                PerformRules::apply(*caster, *found, *skill->effects.front(), *callbackAttack);
                if (!self.get()) return;
            }
        }
    }
    if (isCollect && !attackedList.empty()) {
        // The last entry is the newest contact. The return after dashEnd matters, as disposal has
        // emptied the copy lists used below.
        FighterState* last = attackedList.back().get();
        if (last && last->intellPojo && GameConfig::isFarCarrer(last->intellPojo->career)) {
            dashEnd();
            return;
        }
    }
    for (size_t i = 0; i < copyX.size(); ++i) {
        copyX[i] += (toPosx - copyX[i]) * speed * pts;
        if (const Ref<Role>& copy = duplicateList[i]) {
            copy->update();
            copy->setPos(copyX[i], fromPosy);
        }
    }
    // The newest copy decides the end, not the caster, so the trail can catch up. Easing only
    // approaches the goal, hence the tolerance of 8; a very short dash can end before all four
    // copies are made.
    if (!copyX.empty() && std::fabs(copyX.back() - toPosx) <= 8) dashEnd();
}

void ForwardEffect::dashEnd() {
    Handle<Effect> self(this);
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack->attackSkill.get();
    if (caster && skill) {
        // A copy: a buff may change the skill's list while it is walked.
        std::vector<Ref<EffectPojo>> effects = skill->effects;
        for (size_t i = 1; i < effects.size() && self.get(); ++i) {
            const EffectPojo& e = *effects[i];
            const TargetAim aim = PerformRules::decode(e.attackTargetType);
            FighterList list;
            if (aim.kind == BuffEffect::B_SELF) {
                list = PerformRules::self(*caster, aim);
            } else if (aim.kind == BuffEffect::B_ENEMY) {
                // Enemies are those met on the way, not those near the goal; one released since is
                // skipped. Allies are instead searched around toPosx, even if the dash stopped
                // short of it.
                for (const Handle<FighterState>& h : attackedList)
                    if (Ref<FighterState> f = h.lock(); f && PerformRules::meets(*f, aim)) list.push_back(f);
            } else if (aim.kind == BuffEffect::B_OWNER_NO_SELF || aim.kind == BuffEffect::B_OWNER) {
                list = PerformRules::area(caster->groupType(), *caster, e, *skill, aim, aim.kind == BuffEffect::B_OWNER,
                                          toPosx, static_cast<int>(FighterView::y(*caster)));
            }
            if (caster->world) caster->world->NoFight(list, false);
            for (const Ref<FighterState>& t : list) PerformRules::apply(*caster, *t, e, *callbackAttack, false);
        }
    }
    if (!self.get()) return;
    if (callbackFunc) {
        // Moved to a local and cleared before the call, so it cannot run twice and stays alive
        // even if it disposes this effect.
        std::function<void()> fn = callbackFunc;
        callbackFunc = nullptr;
        fn();
    }
    if (!self.get()) return;
    if (FighterState* c = fromTarget.get()) c->targetRole.reset();
    dispose();
}

void ForwardEffect::end() {
    finish();
}

// The attack is this effect's own copy and is disposed with it. Speed and the other fields return
// to their declared defaults for the next use.
void ForwardEffect::onDispose() {
    for (const Ref<Role>& copy : duplicateList)
        if (copy) copy->dispose();
    duplicateList.clear();
    copyX.clear();
    attackedList.clear();
    if (callbackAttack) {
        callbackAttack->dispose();
        callbackAttack.reset();
    }
    state = 0;
    toPosx = 0;
    speed = 0.1;
    counts = 0;
    isPiercing = isCollect = false;
    Effect::onDispose();
}
