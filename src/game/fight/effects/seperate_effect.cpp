/*
 * Flies copies of the caster to their targets, lets them strike and fades them out. initSeperate
 * finds the targets and builds two copies for each; update moves them until all clones are near,
 * then moveOver starts the strike and hands out the later effects. strikeOver starts the closing
 * timer, which calls arrived. The lists of copies, positions and goals run in parallel, one slot
 * per target, so an index means the same target in each.
 */
#include "game/fight/effects/seperate_effect.h"

#include <cmath>

#include "framework/sound/sound_manager.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/effects/perform_rules.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"

namespace {
constexpr int STRIKE_SOUND = 210;

bool near(const display::Point& a, const display::Point& b) {
    // Tested on each axis alone: an offset of 150 by 150 counts as near, although the straight
    // distance is about 212.
    return std::fabs(a.x - b.x) <= SeperateEffect::area && std::fabs(a.y - b.y) <= SeperateEffect::area;
}
}  // namespace

void SeperateEffect::initSeperate(FighterState* caster, Attack* attack) {
    fromTarget = handleOf(caster);
    if (caster && FighterView::isMaskShow()) FighterView::removePauseMaskByRole(*caster);
    // The run works on its own copy, so it does not depend on what becomes of the caller's attack.
    // Each early exit below goes through arrived, so a cast that cannot start still ends.
    callbackAttack = PerformRules::copyAttack(attack);
    toTarget = callbackAttack->tarRole;
    SkillPojo* skill = callbackAttack->attackSkill.get();
    FighterState* target = toTarget.get();
    if (!skill || !caster || !caster->intellPojo) return arrived();
    // Must come before moveOver, which picks the effects by their index.
    PerformRules::sortEffects(*skill);
    if (target && target->intellPojo) {
        tw_Posx = static_cast<int>(FighterView::x(*target) + FighterView::width(*target) / 2.0);
        th_Posy = static_cast<int>(FighterView::y(*target) + FighterView::height(*target) / 2.0);
    }
    hw_Posx = static_cast<int>(FighterView::x(*caster) + FighterView::width(*caster) / 2.0);
    hh_Posy = static_cast<int>(FighterView::y(*caster) + FighterView::height(*caster) / 2.0);
    state = 1;
    // The target search reads callbackAttack and the centres, so those are set first.
    if (EffectPojo* damage = FighterView::getFightEffPojo(*skill)) AttackListOK(*damage);
    counts = static_cast<int>(attackLists.size());
    if (counts == 0) return arrived();
    const display::Point start{FighterView::x(*caster), FighterView::y(*caster)};
    for (const Ref<FighterState>& t : attackLists) {
        const int facing = Util::getDirect(static_cast<int32_t>(start.x), static_cast<int32_t>(FighterView::x(*t)));
        // Kind 0 is the faint afterimage, kind 1 the clone that strikes. Both push a slot even
        // when the copy is null, which keeps the lists aligned.
        for (int kind = 0; kind < 2; ++kind) {
            Ref<Role> copy = FighterView::copyOf(*caster);
            if (copy) {
                if (display::Container* holder = FighterView::holder(*caster)) holder->addChild(copy);
                copy->setDirect(facing);
                copy->setAlpha(kind == 0 ? 0.4 : 0.8);
            }
            (kind == 0 ? duplicate_dList : duplicateList).push_back(copy);
            (kind == 0 ? shadowPos_ : clonePos_).push_back(start);
        }
        // The goals are fixed at launch; a target that walks on is not followed.
        toPosxs.push_back({FighterView::x(*t), FighterView::y(*t)});
    }
    // Only the first copy reports the end of its strike, so one figure times the whole group.
    if (const Ref<Role>& first = duplicateList.front())
        first->setGenerateActionBack(
            guarded(Handle<Effect>(this), [](Effect& e) { static_cast<SeperateEffect&>(e).strikeOver(); }));
    attackLists.clear();
    SoundManager::getInstance().playEffectSound(STRIKE_SOUND);
    state = 2;
}

void SeperateEffect::AttackListOK(const EffectPojo& effect) {
    attackLists.clear();
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack ? callbackAttack->attackSkill.get() : nullptr;
    if (!caster || !skill) return;
    const TargetAim aim = PerformRules::decode(effect.attackTargetType);
    const int other = FightConfig::getOtherGroup(caster->groupType());
    if (aim.kind == BuffEffect::B_SELF) {
        attackLists = PerformRules::self(*caster, aim);
    } else if (aim.kind == BuffEffect::B_ENEMY) {
        // The skill picks the centre: the caster for TARGET_NO_TAR and TARGET_MY_TAR, the target
        // for TARGET_TAR_OHTER. Other values leave the list empty.
        const int t = skill->attackTargetType;
        if (t == SkillPojo::TARGET_NO_TAR || t == SkillPojo::TARGET_MY_TAR)
            attackLists = PerformRules::area(other, *caster, effect, *skill, aim, false, hw_Posx, hh_Posy);
        else if (t == SkillPojo::TARGET_TAR_OHTER)
            attackLists = PerformRules::area(other, *caster, effect, *skill, aim, false, tw_Posx, th_Posy);
    } else if (aim.kind == BuffEffect::B_OWNER_NO_SELF || aim.kind == BuffEffect::B_OWNER) {
        // The caster's own side is searched about its present position, not the centre saved at
        // the start.
        attackLists =
            PerformRules::area(caster->groupType(), *caster, effect, *skill, aim, aim.kind == BuffEffect::B_OWNER,
                               static_cast<int>(FighterView::x(*caster)), static_cast<int>(FighterView::y(*caster)));
    }
    if (caster->world) caster->world->NoFight(attackLists, true);
}

void SeperateEffect::update() {
    if (active || state < 2) return;
    FighterState* caster = fromTarget.get();
    // Checked in each state from flying on, so losing the caster or its active skill also cuts the
    // strike and the fade short.
    if (!caster || !caster->isTriggerActiveSkill) return arrived();
    if (state == 2) {
        bool all = true;
        for (size_t i = 0; i < clonePos_.size(); ++i) {
            display::Point& p = clonePos_[i];
            // A fifth of the remaining way each frame: from 1000 away it leaves 800, then 640, and
            // falls under 150 on the ninth frame. The goal is only approached, hence the test with
            // near.
            p.x += (toPosxs[i].x - p.x) * speed;
            p.y += (toPosxs[i].y - p.y) * speed;
            if (const Ref<Role>& clone = duplicateList[i]) {
                clone->update();
                clone->setPos(p.x, p.y);
            }
            all = all && near(p, toPosxs[i]);
        }
        if (all) {
            // moveOver can release this effect and empty its lists, so the handle is asked before
            // going on.
            Handle<Effect> self(this);
            moveOver();
            if (!self.get()) return;
        }
    } else {
        for (const Ref<Role>& clone : duplicateList)
            if (clone) {
                clone->update();
                if (state == 4) clone->setAlpha(clone->alpha() - 0.1);
            }
    }
    // The afterimages move apart from the state: at 0.12 a frame they lag behind and may still be
    // flying while the clones strike.
    if (!shadowsShown_) return;
    bool all = true;
    for (size_t i = 0; i < shadowPos_.size(); ++i) {
        display::Point& p = shadowPos_[i];
        p.x += (toPosxs[i].x - p.x) * speed_dup;
        p.y += (toPosxs[i].y - p.y) * speed_dup;
        if (const Ref<Role>& shadow = duplicate_dList[i]) {
            shadow->update();
            shadow->setPos(p.x, p.y);
        }
        all = all && near(p, toPosxs[i]);
    }
    if (all) {
        // They leave the screen but stay in the list, where onDispose finds them to dispose.
        shadowsShown_ = false;
        for (const Ref<Role>& shadow : duplicate_dList)
            if (shadow) shadow->removeFromParent();
    }
}

void SeperateEffect::moveOver() {
    // Set before the strike starts, since strikeOver accepts a report in state 3 only.
    state = 3;
    bool strikes = false;
    for (const Ref<Role>& clone : duplicateList)
        if (clone) clone->setGAttack1();
    // The list has a first slot here: flying begins only with at least one target.
    if (const Ref<Role>& first = duplicateList.front()) strikes = FighterView::hasAction(*first, Role::G_ATTACK1);
    Handle<Effect> self(this);
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack->attackSkill.get();
    if (caster && skill) {
        // A copy of the list, so the loop holds its effects even if applying one changes the skill
        // or releases this run. Index 0 is left out; a skill with a single effect applies nothing
        // here.
        std::vector<Ref<EffectPojo>> effects = skill->effects;
        for (size_t i = 1; i < effects.size() && self.get(); ++i) {
            AttackListOK(*effects[i]);
            // Taken out of the member, which a release during apply would clear under the loop.
            FighterList list = std::move(attackLists);
            attackLists.clear();
            for (const Ref<FighterState>& t : list) {
                // Asked before each fighter, because a release also drops callbackAttack, which
                // apply needs.
                if (!self.get()) return;
                PerformRules::apply(*caster, *t, *effects[i], *callbackAttack);
            }
        }
    }
    // A figure without the strike action never reports its end: the strike is over at once.
    if (self.get() && !strikes) strikeOver();
}

void SeperateEffect::strikeOver() {
    // Lets the first report through and ignores later ones, so a single timer is started.
    if (state != 3) return;
    state = 4;
    TimerBack::startPooled(1000,
                           guarded(Handle<Effect>(this), [](Effect& e) { static_cast<SeperateEffect&>(e).arrived(); }));
}

void SeperateEffect::arrived() {
    finish();
}

void SeperateEffect::onDispose() {
    // The copies and the attack are disposed before the assignment below drops the references to
    // them.
    for (const Ref<Role>& copy : duplicateList)
        if (copy) copy->dispose();
    for (const Ref<Role>& copy : duplicate_dList)
        if (copy) copy->dispose();
    if (callbackAttack) callbackAttack->dispose();
    static_cast<SeperateEffectUse&>(*this) = {};
    Effect::onDispose();
}
