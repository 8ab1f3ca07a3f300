/*
 * Drops waves of falling clips on a box around the target and applies the skill's effects with
 * each wave. initBlizzard() fixes the positions, box, interval and wave count; loadComHandler()
 * then builds one clip per column and sets state to 1. update() releases waves until counts is
 * used up. Each wave starts two timer paths: a chain of playOneE() calls for the picture and one
 * delayed DealBuffEffectByList() for the effects.
 */
#include "game/fight/effects/blizzard_effect.h"

#include <algorithm>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/effects/perform_rules.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"

namespace {
constexpr int LANES_TOP = 230;
constexpr int LANES_BOTTOM = 230 + 3 * 101;
constexpr int EFFECT_DELAY_MS = 100;
constexpr int CHAIN_SPREAD_MS = 200;
}  // namespace

void BlizzardEffect::initBlizzard(FighterState* caster, int effectId, Attack* attack) {
    fromTarget = handleOf(caster);
    // update() stands still while a pause mask shows, so the caster's own is taken off first.
    if (caster && FighterView::isMaskShow()) FighterView::removePauseMaskByRole(*caster);
    callbackAttack = PerformRules::copyAttack(attack);
    toTarget = callbackAttack->tarRole;
    FighterState* target = toTarget.get();
    SkillPojo* skill = callbackAttack->attackSkill.get();
    // A skill without effects has no box to fall on.
    if (!caster || !caster->intellPojo || !target || !target->intellPojo || !skill || skill->effects.empty())
        return arrived();
    PerformRules::sortEffects(*skill);
    EffectPojo* areaEffect = FighterView::getFightEffPojo(*skill);
    if (!areaEffect) areaEffect = skill->effects.front().get();
    const int halfW = areaEffect->skillAttackArea;
    const int halfH = areaEffect->skillAttackArea1;
    toPosx = static_cast<int>(FighterView::x(*target));
    toPosy = static_cast<int>(FighterView::y(*target));
    tw_Posx = static_cast<int>(FighterView::x(*target) + FighterView::width(*target) / 2.0);
    th_Posy = static_cast<int>(FighterView::y(*target) + FighterView::height(*target) / 2.0);
    hw_Posx = static_cast<int>(FighterView::x(*caster) + FighterView::width(*caster) / 2.0);
    hh_Posy = static_cast<int>(FighterView::y(*caster) + FighterView::height(*caster) / 2.0);
    const int right = AppConfig::App_RIGHT;
    // The box is twice the half sizes, centred on the target, then limited to the screen and to
    // the lanes, 230 to 533. With y 500 and half height 100, py is 400 and ph 200; the bottom
    // would be 600, so ph becomes 133. The upper limit on px also keeps pw from being cut below 0.
    px = toPosx - halfW;
    py = toPosy - halfH;
    pw = 2 * halfW;
    ph = 2 * halfH;
    px = std::max(px, 20);
    py = std::max(py, 20);
    px = std::min(px, right - 20);
    py = std::clamp(py, LANES_TOP, LANES_BOTTOM);
    if (px + pw > right - 20) pw = right - 20 - px;
    if (py + ph > LANES_BOTTOM) ph = std::max(0, LANES_BOTTOM - py);
    columns = std::min(static_cast<int>(std::ceil(pw / double(SAMPLE_DIS))), MAX_COLUMNS);
    intelvalTime = skill->lastReleaseEveryTime;
    counts = skill->lastReleaseCounts;
    // Must come last: for id -1 it goes straight to loadComHandler(), which reads intelvalTime.
    init(caster, effectId);
}

void BlizzardEffect::init(FighterState* caster, int effectId) {
    id = effectId;
    fromTarget = handleOf(caster);
    if (id == -1) {
        loadComHandler(nullptr);
        return;
    }
    loadSheet();
}

// Without a sheet, by id -1 or a load without text, no clips are made, but the waves still run and
// deal their effects.
void BlizzardEffect::loadComHandler(const Ref<LoadFile>& file) {
    if (id != -1 && file && file->text()) {
        const std::string url = *file->text();
        points.assign(MAX_COLUMNS, display::Point{});
        for (int i = 0; i < columns; ++i) {
            Ref<GFrameClip> c = CorePool::getInstance().getGFrameClip<GFrameClip>();
            c->init(url);
            c->stop();
            c->setMouseEnable(false);
            if (direct == Util::L) Util::mirror(c.get(), true);
            c->setVisible(false);
            addToLayer(2, c);
            clips.push_back(c);
        }
    }
    // A full interval, so the first update() that runs releases a wave without waiting.
    timeIndex = intelvalTime;
    state = 1;
    if (file) file->dispose();
}

void BlizzardEffect::update() {
    if (active || state != 1 || FighterView::isMaskShow()) return;
    FighterState* caster = fromTarget.get();
    // A broken or dead caster gets no further waves; clips still queued are started before the
    // effect ends.
    if (!caster || !caster->isTriggerActiveSkill || caster->isDied != FighterState::IS_LIFE) counts = 0;
    const int frameMs = static_cast<int>(AppConfig::curMillTime * Scene::passTimeScale);
    if (counts > 0) {
        if (timeIndex >= intelvalTime) {
            timeIndex = 0;
            Handle<Effect> self(this);
            releaseOneEffect();
            if (!self.get()) return;
        }
        timeIndex += frameMs;
    } else if (releaseQueue.empty()) {
        // The closing wait counts only once the queue is empty, so the last wave gets its time
        // too: with interval 500 and 3 waves, releases come near 0, 500 and 1000, and the end not
        // before about 1500.
        timeIndex += frameMs;
        if (timeIndex >= intelvalTime) return arrived();
    }
    for (const Ref<GFrameClip>& c : clips) {
        if (c->getCurFrame() >= c->maxf) c->setVisible(false);
        c->update();
    }
}

void BlizzardEffect::releaseOneEffect() {
    getCountsAndPos();
    // The effects land 100 ms after the wave starts, and only if the caster still lives by then.
    // The guard drops the call when this effect has been released.
    TimerBack::startPooled(
        EFFECT_DELAY_MS, guarded(Handle<Effect>(this), [](Effect& e) {
            auto& b = static_cast<BlizzardEffect&>(e);
            FighterState* caster = b.fromTarget.get();
            if (b.callbackAttack->attackSkill.get() && caster && caster->isDied == FighterState::IS_LIFE)
                b.DealBuffEffectByList();
        }));
    --counts;
}

// Gives each clip a random point in its own column, SAMPLE_DIS wide, so a wave spreads across the
// box; the shuffle then makes the columns start in random order. Clips not yet played from the
// wave before lose their place in the queue.
void BlizzardEffect::getCountsAndPos() {
    releaseQueue.clear();
    if (id == -1) return;
    for (size_t i = 0; i < clips.size(); ++i) {
        display::Point& p = points[i];
        Util::getRandPointInRect(px + SAMPLE_DIS * static_cast<int>(i), py, SAMPLE_DIS, ph, p);
        clips[i]->setPosition(p.x, p.y);
        clips[i]->setVisible(false);
        releaseQueue.push_back(clips[i]);
    }
    Util::randVect(releaseQueue);
    playSound();
    playOneE();
}

// Each call plays one clip and books the next call after a random wait; the chain ends when the
// queue is empty.
void BlizzardEffect::playOneE() {
    if (releaseQueue.empty()) return;
    Ref<GFrameClip> c = releaseQueue.front();
    releaseQueue.erase(releaseQueue.begin());
    c->playFromFrame(1);
    c->setVisible(true);
    TimerBack::startPooled(Util::getRandomValue(CHAIN_SPREAD_MS), guarded(Handle<Effect>(this), [](Effect& e) {
                               static_cast<BlizzardEffect&>(e).playOneE();
                           }));
}

void BlizzardEffect::DealBuffEffectByList() {
    FighterState* caster = fromTarget.get();
    SkillPojo* skill = callbackAttack ? callbackAttack->attackSkill.get() : nullptr;
    if (!caster || !skill) return;
    PerformRules::sortEffects(*skill);
    Handle<Effect> self(this);
    std::vector<Ref<EffectPojo>> effects = skill->effects;
    const int other = FightConfig::getOtherGroup(caster->groupType());
    for (const Ref<EffectPojo>& e : effects) {
        if (!self.get()) return;
        const TargetAim aim = PerformRules::decode(e->attackTargetType);
        FighterList list;
        if (aim.kind == BuffEffect::B_SELF) {
            list = PerformRules::self(*caster, aim);
        } else if (aim.kind == BuffEffect::B_ENEMY) {
            // The skill's own target type picks the centre, the caster's middle or the target's;
            // another value leaves the list empty. The positions date from initBlizzard(), so
            // later waves do not follow a moving target.
            const int t = skill->attackTargetType;
            if (t == SkillPojo::TARGET_NO_TAR || t == SkillPojo::TARGET_MY_TAR)
                list = PerformRules::area(other, *caster, *e, *skill, aim, false, hw_Posx, hh_Posy);
            else if (t == SkillPojo::TARGET_TAR_OHTER)
                list = PerformRules::area(other, *caster, *e, *skill, aim, false, tw_Posx, th_Posy);
        } else if (aim.kind == BuffEffect::B_OWNER_NO_SELF || aim.kind == BuffEffect::B_OWNER) {
            list = PerformRules::area(caster->groupType(), *caster, *e, *skill, aim, aim.kind == BuffEffect::B_OWNER,
                                      toPosx, toPosy);
        }
        if (caster->world) caster->world->NoFight(list, true);
        for (const Ref<FighterState>& t : list) {
            if (!self.get()) return;
            PerformRules::apply(*caster, *t, *e, *callbackAttack);
        }
    }
}

void BlizzardEffect::arrived() {
    finish();
}

void BlizzardEffect::onDispose() {
    for (const Ref<GFrameClip>& c : clips) c->dispose();
    if (callbackAttack) callbackAttack->dispose();
    static_cast<BlizzardEffectUse&>(*this) = {};
    Effect::onDispose();
}
