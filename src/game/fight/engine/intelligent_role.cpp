#include "game/fight/engine/intelligent_role.h"

#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"

#include <cmath>

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}
}  // namespace

void IntelligentRole::setPojo(FightWorld& world, const Ref<IntelligentPojo>& pojo, bool playerRole, int roleID) {
    world_ = &world;
    state = makeRef<FighterState>();
    state->world = &world;
    state->owner = Handle<BaseObject>(this);
    state->intellPojo = pojo;
    state->isPlayerRole = playerRole;
    state->isDied = FighterState::IS_LIFE;
    pojo->groupType = playerRole ? FightConfig::GROUP_OWN : FightConfig::GROUP_OTHER;
    id = roleID;
    chantTimer_ = makeRef<TimerBack>();
}

IntelligentPojo& IntelligentRole::pojo() const {
    return *state->intellPojo;
}
bool IntelligentRole::isSummon() const {
    return state && state->isSummon;
}
int IntelligentRole::side() const {
    return state && state->intellPojo ? state->groupType() : 0;
}

void IntelligentRole::init() {
    GridPoint p;
    if (Grid::getEntryPos(side(), pojo().posNum >= 0 ? pojo().posNum : pojo().posGridNum, p)) setPos(p.x, p.y);
}

void IntelligentRole::setPos(double x, double y) {
    pojo().posx = x;
    pojo().posy = y;
}

void IntelligentRole::setLifeBar(bool) {
    // The life bar caps the life it shows.
    if (pojo().curLife() > pojo().maxLife()) pojo().setCurLife(pojo().maxLife());
}

bool IntelligentRole::setTargetPos(double x, double y) {
    if (action == FighterState::ISATTACK) return false;
    moveX = x;
    moveY = y;
    isMoving = true;
    action = FighterState::RUN;
    return true;
}

void IntelligentRole::stopMoveTo() {
    isMoving = false;
    if (action == FighterState::RUN) action = FighterState::STAND;
}

double IntelligentRole::distanceTo(const FighterState& other) const {
    return std::hypot(pojo().posx - other.intellPojo->posx, pojo().posy - other.intellPojo->posy);
}

void IntelligentRole::moveStep() {
    if (!isMoving) return;
    double step = pojo().moveSpeed() * FightConfig::STEP_MS / 1000.0;
    double dx = moveX - pojo().posx;
    double dy = moveY - pojo().posy;
    double d = std::hypot(dx, dy);
    if (d <= step) {
        setPos(moveX, moveY);
        stopMoveTo();
        if (intent == INTENT200) {
            intent = INTENT0;
            fm().checkEnabledStartF();
        } else if (intent == INTENT203) {
            intent = INTENT0;
        }
        return;
    }
    direct = dx < 0 ? 0 : 1;
    setPos(pojo().posx + dx / d * step, pojo().posy + dy / d * step);
}

void IntelligentRole::updateSkillCD() {
    if (!state || !state->intellPojo) return;
    for (const Ref<SkillPojo>& s : pojo().skillList) s->update();
    if (const Ref<SkillPojo>& g = pojo().curGeneralSkill;
        g && std::find(pojo().skillList.begin(), pojo().skillList.end(), g) == pojo().skillList.end())
        g->update();
    if (const Ref<SkillPojo>& a = pojo().curIsKillSkill;
        a && std::find(pojo().skillList.begin(), pojo().skillList.end(), a) == pojo().skillList.end())
        a->update();
}

void IntelligentRole::update() {
    if (!state || !state->intellPojo || state->isDied != FighterState::IS_LIFE) return;
    // The hit reaction lasts one step.
    if (action == FighterState::ISATTACK) action = FighterState::STAND;
    if (state->getIsVertigo() || state->getIsFreeze()) return;
    moveStep();
    if (intent >= INTENT10) return;
    if (fm().fightResult == FightConfig::F_RESULT_FAIL || fm().fightResult == FightConfig::F_RESULT_SUCCSESS_ALL)
        return;
    if (fm().isPVP() && !fm().pvpStep) return;
    if (fm().fightState < FightConfig::F_START_ONE) return;
    think();
}

FighterState* IntelligentRole::findTarget() const {
    FighterState* best = nullptr;
    double bestD = 0;
    int mySide = side();
    for (const Ref<IntelligentRole>& r : fm().allRoles) {
        FighterState& f = *r->state;
        if (!f.intellPojo || !f.isAlive() || f.isHideSelf || f.groupType() == mySide) continue;
        // The own lane first, then the nearest.
        double d = distanceTo(f) + (Grid::checkIsSameLine(f.intellPojo->posy, pojo().posy) ? 0 : 10000);
        if (!best || d < bestD) {
            best = &f;
            bestD = d;
        }
    }
    return best;
}

void IntelligentRole::think() {
    if (isAutoReleaseSkill && !(side() == FightConfig::GROUP_OWN && fm().isFightBack) &&
        chantState != SkillPojo::CHANT_ING && !state->isTriggerActiveSkill)
        checkActiveSkill();
    if (chantState == SkillPojo::CHANT_ING || state->isTriggerActiveSkill) return;
    FighterState* target = state->targetRole.get();
    if (!target || !target->isAlive() || !target->intellPojo || target->groupType() == side()) {
        target = findTarget();
        state->targetRole = target ? handleOf(target) : Handle<FighterState>();
    }
    if (!target) {
        if (!state->isPlayerRole && !isMoving && pojo().posx < Grid::OWNER_LINEX)
            setTargetPos(Grid::OWNER_LINEX, pojo().posy);
        return;
    }
    int reach = std::max(pojo().attackDis, 1);
    if (distanceTo(*target) <= reach && Grid::checkIsSameLine(target->intellPojo->posy, pojo().posy)) {
        stopMoveTo();
        direct = target->intellPojo->posx < pojo().posx ? 0 : 1;
        const Ref<SkillPojo>& g = pojo().curGeneralSkill;
        // A fighter without a general attack stays, and makes none.
        if (g && pojo().attackDis > 0 && g->curSkillCD == 0) attackGTarget();
        return;
    }
    double gap = reach * 0.8;
    double tx = target->intellPojo->posx + (target->intellPojo->posx < pojo().posx ? gap : -gap);
    setTargetPos(tx, target->intellPojo->posy);
}

void IntelligentRole::attackGTarget() {
    stopMoveTo();
    if (!state->targetRole) return;
    state->curSkill = pojo().curGeneralSkill;
    if (Ref<SkillPojo> passive = state->getRateDeActiveSkill(true)) state->curSkill = passive;
    if (state->curSkill) startAttack(*state->curSkill);
}

bool IntelligentRole::goAhead() const {
    if (!fm().isPVP() && fm().host && fm().host->handMode) return true;
    return !fm().isReleaseSkill;
}

bool IntelligentRole::checkActiveSkill() {
    if (state->getIsForbidActiveSkill()) {
        activeSkillCode = FORBIDDEN;
        return false;
    }
    SkillPojo* skill = pojo().curIsKillSkill.get();
    if (!skill) {
        activeSkillCode = NO_ACTIVESKILL;
        return false;
    }
    if (skill->releaseCounts() <= 0) {
        activeSkillCode = NO_COUNTS;
        return false;
    }
    if (skill->curSkillCD > 0) {
        activeSkillCode = CD_LIMIT;
        return false;
    }
    FighterState* candidate = nullptr;
    FighterState* cur = state->targetRole.get();
    int tt = skill->attackTargetType;
    if (cur && cur->isAlive() && cur->intellPojo && skill->priority_type == 0) {
        if (tt == SkillPojo::TARGET_SELF && cur == state.get()) candidate = cur;
        if (tt == SkillPojo::TARGET_TAR_OHTER && cur->groupType() != side()) candidate = cur;
        if (tt == SkillPojo::TARGET_TAR_OWNER && cur->groupType() == side() && cur != state.get()) candidate = cur;
        if (tt == SkillPojo::TARGET_NO_TAR || tt == SkillPojo::TARGET_MY_TAR) candidate = cur;
    }
    if (!candidate) {
        if (tt == SkillPojo::TARGET_SELF) candidate = state.get();
        if (tt == SkillPojo::TARGET_TAR_OHTER) {
            FighterState* t = findTarget();
            if (t && distanceTo(*t) <= skill->skillAttackDis) candidate = t;
        }
        if (tt == SkillPojo::TARGET_TAR_OWNER) {
            for (const Ref<IntelligentRole>& r : fm().allRoles)
                if (r.get() != this && r->state->isAlive() && r->side() == side() &&
                    distanceTo(*r->state) <= skill->skillAttackDis) {
                    candidate = r->state.get();
                    break;
                }
        }
    }
    if (!candidate) {
        activeSkillCode = NO_TARGET;
        return false;
    }
    if (state->isTriggerActiveSkill && !isSummon()) {
        activeSkillCode = ACTIVESKILL_RELEASING;
        return false;
    }
    if (cur && skill->specialType == SkillPojo::SKILL_PERFORM_AIR_CUT && checkRectMost(*skill).empty()) return true;
    if (cur && cur->intellPojo && distanceTo(*cur) > skill->skillAttackDis) return true;
    stopDis = skill->skillAttackDis;
    if (tt == SkillPojo::TARGET_TAR_OHTER || !cur) state->targetRole = handleOf(candidate);
    if (candidate->intellPojo) direct = candidate->intellPojo->posx < pojo().posx ? 0 : 1;
    attackActiveTarget();
    return true;
}

const char* IntelligentRole::messageOf(int code) {
    switch (code) {
        case FORBIDDEN:
            return "禁魔状态中";
        case NO_COUNTS:
            return "次数不足";
        case CD_LIMIT:
            return "技能冷却中";
        case COMMON_CD_LIMIT:
            return "公共CD冷却中";
        case NO_INSCREEN:
            return "尚未进场";
        case NO_TARGET:
            return "够不着目标，再等等吧！";
        case ACTIVESKILL_RELEASING:
            return "技能释放中";
        case ISVETIGO:
            return "无法使用技能状态";
        default:
            return "技能失败";
    }
}

bool IntelligentRole::clickCheckActiveSkill() {
    auto say = [&](int code) {
        if (fm().host) fm().host->showMessage(messageOf(code));
    };
    if (state->getIsVertigo()) {
        activeSkillCode = ISVETIGO;
        say(activeSkillCode);
        return false;
    }
    if (state->isTriggerActiveSkill) {
        activeSkillCode = ACTIVESKILL_RELEASING;
        say(activeSkillCode);
        return false;
    }
    if (checkActiveSkill()) return true;
    say(activeSkillCode);
    return false;
}

void IntelligentRole::attackActiveTarget() {
    if (!goAhead() || !pojo().curIsKillSkill) return;
    state->curSkill = pojo().curIsKillSkill;
    intent = INTENT0;
    stopMoveTo();
    startAttack(*state->curSkill);
}

std::vector<Handle<FighterState>> IntelligentRole::checkRectMost(SkillPojo& skill) {
    const EffectPojo* effect = nullptr;
    for (const Ref<EffectPojo>& e : skill.effects)
        if ((e->type == 10 || e->type == 20 || e->type == 25) && e->attackTargetType == BuffEffect::B_ENEMY) {
            effect = e.get();
            break;
        }
    std::vector<Handle<FighterState>> out;
    if (!effect) return out;
    FighterState* cur = state->targetRole.get();
    FighterList list;
    bool none = effect->skillAttackArea == 0 && effect->skillAttackArea1 == 0;
    int tt = skill.attackTargetType;
    const FighterState* at = nullptr;
    if (tt == SkillPojo::TARGET_NO_TAR || tt == SkillPojo::TARGET_MY_TAR) at = none ? nullptr : state.get();
    if (tt == SkillPojo::TARGET_TAR_OHTER) at = none ? nullptr : cur;
    if (none && cur &&
        (tt == SkillPojo::TARGET_NO_TAR || tt == SkillPojo::TARGET_MY_TAR || tt == SkillPojo::TARGET_TAR_OHTER))
        list.push_back(selfRef(cur));
    else if (at && at->intellPojo)
        list = world_->getAreaTargetsNoTar(
            1 - side(), effect->skillAttackArea, effect->skillAttackArea1, effect->attackTargetCounts, false, *state,
            static_cast<int>(at->intellPojo->posx),
            static_cast<int>(at->intellPojo->posy - at->intellPojo->height / 2.0), BuffEffect::B_ENEMY, tt, -1, -1);
    world_->NoFight(list, true);
    for (const Ref<FighterState>& f : list) out.emplace_back(f);
    return out;
}

void IntelligentRole::startAttack(SkillPojo& skill) {
    chantState = SkillPojo::CHANT_ING;
    Ref<SkillPojo> keep = selfRef(&skill);
    state->curSkill = keep;
    if (skill.type != SkillPojo::SKILL_ISKILL) {
        int a = skill.attackAction;
        if (a == FighterState::G_ATTACK3) action = FighterState::G_ATTACK1 + world_->getRandomValue(3);
        if (a == FighterState::G_ATTACK1 || a == FighterState::G_ATTACK2)
            action = FighterState::G_ATTACK1 + world_->getRandomValue(2);
        chantTimer_->start(skill.chantTime, guarded(handleOf(this), [](IntelligentRole& r) { r.chantOverHandler(); }));
        return;
    }
    if (!goAhead()) return;
    if (skill.specialType == SkillPojo::SKILL_PERFORM_AIR_CUT) {
        airCutTargets_ = checkRectMost(skill);
        if (airCutTargets_.empty()) {
            if (!isSummon()) fm().isReleaseSkill = false;
            state->isTriggerActiveSkill = false;
            state->curSkill.reset();
            state->targetRole.reset();
            // Left in the chant, nothing would end it and the general attacks would stop for good.
            chantState = SkillPojo::CHANT_NO;
            return;
        }
        for (const Handle<FighterState>& h : airCutTargets_)
            if (FighterState* f = h.get()) {
                world_->stopMoveTo(*f);
                world_->breakActiveSkill(*f, true);
                world_->clearOrders(*f);
            }
    }
    if (!isSummon()) fm().isReleaseSkill = true;
    state->isTriggerActiveSkill = true;
    action = FighterState::CHANT;
    chantTimer_->start(skill.chantTime, guarded(handleOf(this), [](IntelligentRole& r) { r.chantOverHandler(); }));
}

void IntelligentRole::chantOverHandler() {
    Ref<SkillPojo> skill = state->curSkill;
    if (!skill) return;
    chantState = SkillPojo::CHANT_OVER;
    if (!state->isAlive()) return;
    bool active = skill->type == SkillPojo::SKILL_ISKILL;
    if (active) action = skill->attackAction;
    FighterState* target = state->targetRole.get();
    bool valid = true;
    if (skill->specialType == SkillPojo::SKILL_PERFORM_AIR_CUT)
        valid = !airCutTargets_.empty();
    else if (skill->attackTargetType == SkillPojo::TARGET_TAR_OHTER)
        valid = target && target->isAlive();
    else if (!target || skill->attackTargetType == SkillPojo::TARGET_SELF)
        state->targetRole = handleOf(state.get());
    if (!valid) return releaseNotValid();
    bool general = skill == pojo().curGeneralSkill;
    if (!general) skill->setReleaseCounts(skill->releaseCounts() - 1);
    skill->backCD();
    if (!general && pojo().curGeneralSkill) pojo().curGeneralSkill->backCD();
    if (state->isPlayerRole && !isSummon()) {
        for (AttackRecord& r : fm().playRecordS())
            if (r.code == pojo().code) (active ? r.IsKillSkillNum : r.GeneralSkillNum) += 1;
    } else if (fm().isPVP() && !isSummon()) {
        for (AttackRecord& r : fm().monsterRecordS())
            if (r.code == pojo().code) (active ? r.IsKillSkillNum : r.GeneralSkillNum) += 1;
    }
    if (state->isHideSelf && !active) state->removeHideBuff();
    landAttack(*skill);
}

void IntelligentRole::landAttack(SkillPojo& skill) {
    Ref<Attack> attack = CorePool::getInstance().getAttackFromPool<Attack>();
    attack->createAttack(state.get(), state->targetRole.get(), selfRef(&skill), airCutTargets_);
    std::vector<Handle<FighterState>> hits;
    if (skill.specialType == SkillPojo::SKILL_PERFORM_AIR_CUT) {
        hits = airCutTargets_;
        if (!hits.empty()) state->targetRole = hits.front();
    } else {
        hits.push_back(state->targetRole ? state->targetRole : handleOf(state.get()));
    }
    // The performances carry the hit to its targets; here each lands in the step of the release.
    for (const Handle<FighterState>& h : hits)
        if (Ref<FighterState> f = h.lock(); f && f->intellPojo) f->setIstoAtta(*attack);
    attack->dispose();
    airCutTargets_.clear();
    if (skill.type == SkillPojo::SKILL_ISKILL)
        world_->addFightTimer(NEAR_RELEASE_MS,
                              guarded(handleOf(this), [](IntelligentRole& r) { r.overLastActiveSkill(); }));
    else if (action != FighterState::DIE)
        action = FighterState::STAND;
}

void IntelligentRole::releaseNotValid() {
    state->isTriggerActiveSkill = false;
    if (!isSummon() && state->curSkill && state->curSkill->type == SkillPojo::SKILL_ISKILL) fm().isReleaseSkill = false;
    state->targetRole.reset();
    airCutTargets_.clear();
    overActiveSkill();
}

void IntelligentRole::breakActiveSkill(bool penalty, bool keepChant) {
    SkillPojo* skill = state ? state->curSkill.get() : nullptr;
    if (skill && skill->specialType != SkillPojo::SKILL_PERFORM_G &&
        skill->specialType != SkillPojo::SKILL_PERFORM_SPARE) {
        chantState = SkillPojo::CHANT_NO;
        chantTimer_->stop();
        if (skill->specialType == SkillPojo::SKILL_PERFORM_BLIZZARD) stopMoveTo();
        overLastActiveSkill();
    }
    if (!keepChant) breakChant();
    if (penalty && state && state->isAlive()) {
        if (skill && skill == pojo().curIsKillSkill.get()) skill->backCD(BREAK_PENALTY_CD);
        action = FighterState::ISATTACK;
    }
}

void IntelligentRole::breakChant() {
    chantState = SkillPojo::CHANT_NO;
    if (chantTimer_) chantTimer_->stop();
    overActiveSkill();
}

void IntelligentRole::overActiveSkill() {
    if (state && state->isTriggerActiveSkill) overLastActiveSkill();
}

void IntelligentRole::overLastActiveSkill() {
    if (!state || !state->isTriggerActiveSkill) return;
    state->isTriggerActiveSkill = false;
    if (releaseTimerRunning_ || isSummon()) return;
    releaseTimerRunning_ = true;
    // One second of clock time: the screen's real-time timers; headless, the fight's own steps stand in.
    auto done = guarded(handleOf(this), [](IntelligentRole& r) { r.timeOverLastActiveSkill(); });
    if (fm().host)
        fm().host->startRealTimer(1000, done);
    else
        world_->addFightTimer(1000, done);
}

void IntelligentRole::timeOverLastActiveSkill() {
    releaseTimerRunning_ = false;
    fm().isReleaseSkill = false;
}

bool IntelligentRole::getIsTriggerActiveSkill() const {
    return state && state->isTriggerActiveSkill;
}

int IntelligentRole::getIsTriggerActiveSkillType() const {
    return state && state->curSkill ? state->curSkill->specialType : -1;
}

void IntelligentRole::setDie() {
    if (state->isDied >= FighterState::IS_DIEING) return;
    state->isDied = FighterState::IS_DIEING;
    action = FighterState::DIE;
    breakChant();
    stopMoveTo();
    world_->addFightTimer(DIE_MS, guarded(handleOf(this), [](IntelligentRole& r) {
                              r.state->isDied = FighterState::IS_DIED;
                              r.state->removeSelfEffect();
                          }));
}

void IntelligentRole::onDispose() {
    if (chantTimer_) chantTimer_->stop();
    if (state) {
        // A second dispose of a released fighter only resets.
        state->dispose();
        state.reset();
    }
    world_ = nullptr;
    id = 0;
    direct = 0;
    isAutoReleaseSkill = true;
    isSelected = isInFight = isMoving = regroupSped = releaseTimerRunning_ = false;
    mouseEnable = true;
    intent = INTENT0;
    action = chantState = stopDis = 0;
    activeSkillCode = -1;
    moveX = moveY = 0;
    airCutTargets_.clear();
    active = true;
    BaseObject::onDispose();
}
