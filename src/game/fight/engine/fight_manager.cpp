#include "game/fight/engine/fight_manager.h"

#include "framework/screens/scene.h"
#include "framework/widgets/util.h"

#include "game/fight/effects/effect_area_show.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/effects/miss_life_effect.h"
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/monster_role.h"
#include "game/fight/engine/move_sign.h"
#include "game/fight/engine/player_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/engine/timer_back.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int kOnceASecond = 1000;
constexpr int kWalkInMs = 2000;
constexpr int kWaveSkillsMs = 2000;
constexpr int kRegroupMs = 1500;
constexpr int kRecastMs = 2000;
constexpr int kSendMs = 1000;
constexpr int kNextWaveMs = 2000;
constexpr int kRegroupSpeed = 100;

bool contains(const RoleList& list, const IntelligentRole* role) {
    return std::any_of(list.begin(), list.end(), [&](const Ref<IntelligentRole>& r) { return r.get() == role; });
}
void eraseRole(RoleList& list, const IntelligentRole* role) {
    std::erase_if(list, [&](const Ref<IntelligentRole>& r) { return r.get() == role; });
}

// Each record of a fighter on the list takes the life the fighter has left.
void noteLifeLeft(const RoleList& list, std::vector<AttackRecord>& records) {
    for (const Ref<IntelligentRole>& r : list) {
        if (r->isSummon() || !r->state->intellPojo) continue;
        for (AttackRecord& rec : records)
            if (rec.code == r->intellPojo().code) rec.SurplusOutput = r->intellPojo().curLife();
    }
}

// The life the side has lost over all its fighters.
int32_t lifeTaken(const RoleList& list) {
    int64_t max = 0;
    int64_t cur = 0;
    for (const Ref<IntelligentRole>& r : list) {
        if (!r->state->intellPojo) continue;
        max += r->intellPojo().maxLife();
        cur += r->intellPojo().curLife();
    }
    return toInt32(static_cast<double>(max - cur));
}
}  // namespace

FightManager& FightManager::getInstance() {
    static Ref<FightManager> instance = makeRef<FightManager>();
    return *instance;
}

bool FightManager::isPVP() const {
    return host && host->isDuplicate == FightConfig::PVP;
}

int FightManager::getRandomValue(double n) {
    return toInt32(random.unit() * n);
}

IntelligentRole* FightManager::roleOf(const FighterState& fighter) const {
    return static_cast<IntelligentRole*>(fighter.owner.get());
}

void FightManager::fightTimer(int ms, void (FightManager::*fn)()) {
    uint32_t use = fightUse_;
    TimerBack::startPooled(ms, [this, use, fn] {
        if (use == fightUse_) (this->*fn)();
    });
}

void FightManager::addFightTimer(int ms, std::function<void()> callback) {
    uint32_t use = fightUse_;
    TimerBack::startPooled(ms, [this, use, callback = std::move(callback)] {
        if (use == fightUse_) callback();
    });
}

Ref<IntelligentRole> FightManager::makeRole(const Ref<IntelligentPojo>& pojo, bool playerRole, int id) {
    Ref<IntelligentRole> role;
    if (playerRole)
        role = takeRecord<PlayerRole>();
    else
        role = takeRecord<MonsterRole>();
    role->setPojo(*this, pojo, playerRole, id);
    return role;
}

// A won middle wave: the next one comes on.
void FightManager::setCounts() {
    host->curFCounts += 1;
    getNextCountsMonsterPojos();
    startOnesF();
}

void FightManager::getNextCountsMonsterPojos(int wave) {
    monsterPojos.clear();
    int n = wave == -1 ? (host ? host->curFCounts : 1) : wave;
    FightCountsManager::getInstance().getCountMonsterPojos(n, monsterPojos);
}

void FightManager::setOwnerHandReleaseSkillState(bool handMode) {
    for (const Ref<IntelligentRole>& hero : owners) hero->isAutoReleaseSkill = !handMode;
}

void FightManager::init() {
    getNextCountsMonsterPojos();
    if (host && host->duplicateModel == FightConfig::WORLD_BOSS && !isPVP()) dealEveryMaxLife();
    if (host) host->setFightMouseEnabled(false);
    fightState = FightConfig::F_INIT;
    std::vector<Ref<IntelligentPojo>> heroes;
    heroes.swap(playerPojos);
    for (size_t i = 0; i < heroes.size(); ++i) {
        Ref<IntelligentRole> hero = makeRole(heroes[i], true, static_cast<int>(i));
        owners.push_back(hero);
        setOwnerHandReleaseSkillState(host && host->handMode);
        if (host && static_cast<int>(i) == host->curSelectIndex) hero->isSelected = true;
        hero->direct = 0;
        hero->init();
        addInFighting(hero);
        playRecordS_.push_back(AttackRecord{.code = heroes[i]->code});
        allRoles.push_back(hero);
    }
    if (isPVP()) {
        std::vector<Ref<IntelligentPojo>> team;
        team.swap(monsterPojos);
        for (size_t i = 0; i < team.size(); ++i) {
            Ref<IntelligentRole> enemy = makeRole(team[i], false, static_cast<int>(i));
            monsters.push_back(enemy);
            enemy->direct = 1;
            enemy->init();
            addInFighting(enemy);
            monsterRecordS_.push_back(AttackRecord{.code = team[i]->code});
            allRoles.push_back(enemy);
        }
    }
    fightTimer(kWalkInMs, &FightManager::walkIn);
}

void FightManager::walkIn() {
    fightState = FightConfig::F_STEPPING;
    needReadyCount = static_cast<int>(owners.size());
    auto send = [](const RoleList& list) {
        for (const Ref<IntelligentRole>& role : list) {
            role->intent = IntelligentRole::INTENT200;
            if (auto row = FightConfig::getPosByGridNum(role->intellPojo().posGridNum, role->side()))
                role->setTargetPos(row->standX, row->standY);
        }
    };
    send(owners);
    if (isPVP()) {
        needReadyCount = static_cast<int>(owners.size() + monsters.size());
        send(monsters);
    }
    // A line-up with nobody to walk in starts at once.
    if (needReadyCount <= 0) {
        needReadyCount = 1;
        checkEnabledStartF();
    }
}

void FightManager::checkEnabledStartF() {
    if (fightState != FightConfig::F_STEPPING) return;
    if (--needReadyCount > 0) return;
    pvpStep = true;
    fightState = FightConfig::F_STEPED;
    startFight();
}

void FightManager::startFight() {
    fightState = FightConfig::F_START;
    if (host) host->setFightMouseEnabled(true);
    if (host && !host->talkData1.empty()) host->showTalk(host->talkData1, [] {});
    startOnesF();
}

void FightManager::startOnesF() {
    if (host && host->curFCounts == host->allFCounts && !host->talkData2.empty())
        host->showTalk(host->talkData2, [] {});
    fightResult = FightConfig::F_RESULT_NO;
    waveReportUnanswered_ = resendWaveReport_ = false;
    if (host) host->setNumCounts();
    // The wave's files are loaded with the fight screen; a screen that closed meanwhile starts no wave.
    if (host && !host->inited) return;
    if (fightState == FightConfig::F_START) fightState = FightConfig::F_LOAD_MONS_OVER;
    if (fightState == FightConfig::F_LOAD_MONS_OVER || fightState == FightConfig::F_END_ONE) {
        fightState = FightConfig::F_START_ONE;
        fightTimer(kWaveSkillsMs, &FightManager::startWaveSkills);
    }
}

void FightManager::startWaveSkills() {
    BadgeSKill(BadgeList, owners);
    RoleList heroes = owners;
    for (const Ref<IntelligentRole>& hero : heroes)
        triggerLeadRoleRingSKill(SkillPojo::SKILL_RING, *hero, monsters, hero->intellPojo().curDeactiveSkill);
    BadgeSKill(M_BadgeList, monsters);
    RoleList enemies = monsters;
    for (const Ref<IntelligentRole>& enemy : enemies)
        triggerLeadRoleRingSKill(SkillPojo::SKILL_RING, *enemy, owners, enemy->intellPojo().curDeactiveSkill);
}

void FightManager::BadgeSKill(std::vector<Ref<SkillPojo>>& badges, const RoleList& side) {
    for (const Ref<SkillPojo>& badge : badges) {
        if (!badge || badge->type != SkillPojo::SKILL_BADGE) continue;
        std::stable_sort(
            badge->effects.begin(), badge->effects.end(),
            [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return FighterState::sortEffect(*a, *b) < 0; });
        for (const Ref<EffectPojo>& effect : badge->effects) {
            RoleList now = side;
            for (const Ref<IntelligentRole>& role : now) {
                FighterState& f = *role->state;
                if (!f.intellPojo || !f.checkAddGroup(*effect)) continue;
                if (f.getLostBuffByID(effect->type)) {
                    FighterState::lostTip(f, *effect);
                    continue;
                }
                Ref<BuffEffect> buff = takeRecord<BuffEffect>();
                buff->skill = Handle<SkillPojo>(badge);
                buff->init(f, f, *effect);
            }
        }
    }
}

void FightManager::triggerLeadRoleRingSKill(int skillType, IntelligentRole& caster, const RoleList& enemies,
                                            std::vector<Ref<SkillPojo>>& skills) {
    std::vector<Ref<SkillPojo>> list = skills;
    for (const Ref<SkillPojo>& skill : list) {
        if (!skill || skill->type != skillType || !caster.state->intellPojo) continue;
        std::stable_sort(
            skill->effects.begin(), skill->effects.end(),
            [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return FighterState::sortEffect(*a, *b) < 0; });
        for (const Ref<EffectPojo>& effect : skill->effects) {
            FighterState& self = *caster.state;
            FighterState* enemy = enemies.empty() ? nullptr : enemies.front()->state.get();
            Ref<Attack> attack = CorePool::getInstance().getAttackFromPool<Attack>();
            attack->createAttack(&self, enemy, skill);
            int targetType = effect->attackTargetType;
            int condID = -1;
            int condType = -1;
            if (targetType > BuffEffect::B_TCT) {
                Ref<BuffConditionPojo> c = FighterState::getConditionTarData(targetType);
                targetType = c->attackTargetType;
                condID = c->buffID;
                condType = c->pType;
                c->dispose();
            }
            FighterList targets;
            const IntelligentPojo& me = *self.intellPojo;
            if (targetType == BuffEffect::B_SELF) {
                if (condType != BuffEffect::B_ONEFFECT || self.CheckCharMark(condID) || self.hasBuffByID(condID))
                    targets.push_back(caster.state);
            } else if (targetType == BuffEffect::B_ENEMY) {
                if (enemy) {
                    int st = skill->attackTargetType;
                    const FighterState* at = nullptr;
                    if (st == SkillPojo::TARGET_NO_TAR || st == SkillPojo::TARGET_MY_TAR) at = &self;
                    if (st == SkillPojo::TARGET_TAR_OHTER) at = enemy;
                    if (at && at->intellPojo)
                        targets =
                            getAreaTargetsNoTar(1 - self.groupType(), effect->skillAttackArea, effect->skillAttackArea1,
                                                effect->attackTargetCounts, false, self, toInt32(at->intellPojo->posx),
                                                toInt32(at->intellPojo->posy - at->intellPojo->height * 0.5),
                                                BuffEffect::B_ENEMY, st, condID, condType);
                }
            } else if (targetType == BuffEffect::B_OWNER_NO_SELF || targetType == BuffEffect::B_OWNER) {
                targets = getAreaTargets(self.groupType(), enemy ? enemy : &self, effect->skillAttackArea,
                                         effect->skillAttackArea1, effect->attackTargetCounts,
                                         targetType == BuffEffect::B_OWNER, self, targetType, skill->attackTargetType,
                                         condID, condType);
            }
            (void)me;
            for (const Ref<FighterState>& t : targets) {
                if (!t->intellPojo || !t->checkAddGroup(*effect)) continue;
                if (t->getLostBuffByID(effect->type)) {
                    FighterState::lostTip(*t, *effect);
                    continue;
                }
                Ref<BuffEffect> buff = takeRecord<BuffEffect>();
                buff->skill = Handle<SkillPojo>(skill);
                buff->init(self, *t, *effect);
            }
            // An aura's record carries nothing past its choice of targets.
            attack->dispose();
        }
    }
}

void FightManager::update() {
    TimerBack::updateTimers();
    if (hasPauseQueue()) {
        updateNoPauseQueue();
        return;
    }
    if (fightState < FightConfig::F_INIT || fightState == FightConfig::F_END) return;
    sortIndex += FightConfig::STEP_MS;
    if (sortIndex > kOnceASecond) {
        sortIndex = 0;
        sortAllRoles();
    }
    if (fightState >= FightConfig::F_START_ONE) updateTimers();
    // By index: fighters born in the pass are updated in it.
    for (size_t i = 0; i < allRoles.size(); ++i) {
        Ref<IntelligentRole> role = allRoles[i];
        role->update();
        std::vector<Ref<FighterState>> summons = role->state->summonList;
        for (const Ref<FighterState>& s : summons)
            if (IntelligentRole* r = roleOf(*s)) r->update();
    }
    queue_.updateQueues();
    if (fightState >= FightConfig::F_START_ONE) {
        checkRIndex += FightConfig::STEP_MS;
        if (checkRIndex > kOnceASecond) {
            checkRIndex = 0;
            if (fightResult == FightConfig::F_RESULT_NO) checkFightResult();
        }
        checkAddInIndex += FightConfig::STEP_MS;
        if (checkAddInIndex > kOnceASecond) {
            checkAddInIndex = 0;
            checkAddIn();
            if (host && host->socketState() == 2) closeSocketTip();
        }
    }
    if (fightState == FightConfig::F_START_ONE && allFTime > 0) {
        allFTimeIndex += FightConfig::STEP_MS;
        if (allFTimeIndex > kOnceASecond) {
            allFTimeIndex = 0;
            if (--allFTime <= 0) checkBackTimeFight();
        }
    }
    if (host) host->setFBackTime(allFTime);
    FightCountsManager::getInstance().update();
}

void FightManager::updateTimers() {
    toDelayIndex += FightConfig::STEP_MS;
    if (toDelayIndex > kOnceASecond) {
        std::vector<Ref<IntelligentPojo>> waiting;
        waiting.swap(monsterPojos);
        for (const Ref<IntelligentPojo>& pojo : waiting) {
            if (--pojo->toFightDelayTime <= 0)
                bornMonster(pojo);
            else
                monsterPojos.push_back(pojo);
        }
        toDelayIndex = 0;
    }
    RoleList m = monsters;
    for (const Ref<IntelligentRole>& r : m) r->updateSkillCD();
    RoleList o = owners;
    for (const Ref<IntelligentRole>& r : o) r->updateSkillCD();
}

void FightManager::bornMonster(const Ref<IntelligentPojo>& pojo) {
    Ref<IntelligentRole> monster = makeRole(pojo, false, static_cast<int>(monsters.size()));
    monster->direct = 1;
    monster->setMouseEnable(false);
    monsters.push_back(monster);
    addInFighting(monster);
    allRoles.push_back(monster);
    monster->init();
    monster->setTargetPos(OWNER_LINEX, pojo->posy);
}

void FightManager::addInFighting(const Ref<IntelligentRole>& role) {
    if (!contains(showListRoles, role.get())) showListRoles.push_back(role);
    if (host && host->figures) {
        if (display::Container* fighters = Scene::getInstance().layer[1].get()) fighters->addChild(role);
    }
    role->isInFight = true;
}

void FightManager::removeInFighting(IntelligentRole& role) {
    role.isInFight = false;
    // The list may hold the last Ref; the parent's is dropped after it.
    Ref<IntelligentRole> keep = selfRef(&role);
    eraseRole(showListRoles, &role);
    if (role.parent()) role.removeFromParent();
}

void FightManager::addInWaitForRemoveList(IntelligentRole& role) {
    if (!contains(waitRemoveListMonsters, &role)) waitRemoveListMonsters.push_back(selfRef(&role));
}

void FightManager::addInWaitForRemoveList(FighterState& fighter) {
    if (IntelligentRole* role = roleOf(fighter)) addInWaitForRemoveList(*role);
}

void FightManager::setSelectByRole(IntelligentRole& hero) {
    for (size_t i = 0; i < owners.size(); ++i)
        if (owners[i].get() == &hero && host) host->setSelectRole(static_cast<int>(i));
}

// ---- results

void FightManager::checkFightResult() {
    if (fightResult != FightConfig::F_RESULT_NO) return;
    bool heroes = std::any_of(owners.begin(), owners.end(), [](const Ref<IntelligentRole>& r) {
        return r->state->intellPojo && !r->intellPojo().isBetray && r->state->isDied == FighterState::IS_LIFE;
    });
    bool others = !monsterPojos.empty() || std::any_of(monsters.begin(), monsters.end(), [](const auto& r) {
        return r->state->intellPojo && !r->intellPojo().isBetray &&
               (r->state->isDied == FighterState::IS_LIFE || r->state->isDied == FighterState::IS_NO);
    });
    if (!heroes)
        sendToServerFail();
    else if (!others)
        sendToServerSuccess();
}

void FightManager::sendToServerFail(bool) {
    // A decided result blocks every later decision, the time-out's included.
    if (fightResult != FightConfig::F_RESULT_NO) return;
    fightResult = FightConfig::F_RESULT_FAIL;
    queue_.removeAllEffect();
    startResultTimer();
}

void FightManager::sendToServerSuccess(bool) {
    if (fightResult != FightConfig::F_RESULT_NO) return;
    fightResult = FightConfig::F_RESULT_SUCCSESS;
    if (!host || host->curFCounts == host->allFCounts) {
        startResultTimer();
        queue_.removeAllEffect();
        return;
    }
    ownerToBackTeamPos();
    endOneFight();
    fightTimer(kNextWaveMs, &FightManager::sendServerFResult);
}

void FightManager::sendToServerSuccessAll(bool) {
    if (fightResult != FightConfig::F_RESULT_NO) return;
    fightResult = FightConfig::F_RESULT_SUCCSESS_ALL;
    queue_.removeAllEffect();
    startResultTimer();
}

void FightManager::startResultTimer() {
    resultPending_ = true;
    uint32_t use = fightUse_;
    resultTimer_->start(kSendMs, [this, use] {
        if (use == fightUse_) sendServerFResult();
    });
}

void FightManager::checkBackTimeFight() {
    if (limitT == FightConfig::GROUP_OWN)
        sendToServerSuccessAll(true);
    else if (limitT == FightConfig::GROUP_OTHER)
        sendToServerFail(true);
}

int FightManager::checkLev() const {
    int fallen = 0;
    for (const Ref<IntelligentRole>& r : owners)
        if (!r->isSummon() && r->state->isDied > FighterState::IS_LIFE) ++fallen;
    return fallen == 0 ? 3 : fallen == 1 ? 2 : 1;
}

void FightManager::sendServerFResult() {
    if (!host || !host->enterFightFlag || !host->isCurrentView() || fightResult == FightConfig::F_RESULT_OVER) return;
    bool last = host->curFCounts == host->allFCounts;
    bool final = fightResult == FightConfig::F_RESULT_FAIL || fightResult == FightConfig::F_RESULT_SUCCSESS_ALL ||
                 (fightResult == FightConfig::F_RESULT_SUCCSESS && last);
    FightResultReport report;
    report.result = fightResult;
    if (final) closeRecords(report);
    report.playRecordS = playRecordS_;
    int kind = host->duplicateModel;
    if (!isPVP()) {
        if (kind == FightConfig::TEAM) return sendServerTeamFightResult();
        bool known = kind == FightConfig::GENERAY || kind == FightConfig::CONSTRUCTION || kind == FightConfig::JUNGLE ||
                     kind == FightConfig::WORLD_BOSS || kind == FightConfig::PURIFICATION ||
                     kind == FightConfig::EXERCISE;
        if (!known) return;
        if (!final) return setCounts();
        switch (kind) {
            case FightConfig::JUNGLE:
                report.route = FightResultRoute::Explore;
                break;
            case FightConfig::WORLD_BOSS:
                dealEveryLife();
                report.attackAllLife = getAttackAllLife();
                report.route = FightResultRoute::WorldBoss;
                break;
            case FightConfig::PURIFICATION:
                report.route = FightResultRoute::Purification;
                break;
            case FightConfig::EXERCISE:
                report.route = FightResultRoute::Exercise;
                report.stars = checkLev();
                break;
            default:
                report.route = FightResultRoute::Award;
                report.stars = checkLev();
        }
        host->sendFightResult(report);
        return;
    }
    if (!final) return;
    switch (kind) {
        case FightConfig::GENERAY:
            report.route = FightResultRoute::Arena;
            report.monsterRecordS = monsterRecordS_;
            break;
        case FightConfig::TRAIN:
            report.route = FightResultRoute::Training;
            report.ownerLife = getOwnerAllLifeValue();
            break;
        case FightConfig::COUNTRYFIGHT:
            report.route = FightResultRoute::Country;
            break;
        default:
            return;
    }
    host->sendFightResult(report);
}

void FightManager::closeRecords(FightResultReport& report) {
    resultPending_ = false;
    noteLifeLeft(owners, playRecordS_);
    report.ownDamage = lifeTaken(owners);
    if (isPVP()) {
        noteLifeLeft(monsters, monsterRecordS_);
        report.enemyDamage = lifeTaken(monsters);
    }
    recordTime = static_cast<double>(platform::clock::wallMs()) - recordTimest;
    report.duration = toInt32(recordTime);
}

void FightManager::sendServerTeamFightResult() {
    if (!host) return;
    FightResultReport report;
    report.route = FightResultRoute::TeamWave;
    report.result = fightResult;
    report.lifeReport = getOwnerAndMonstersLife();
    report.won = fightResult == FightConfig::F_RESULT_SUCCSESS;
    resultPending_ = false;
    waveReportUnanswered_ = report.won && host->curFCounts != host->allFCounts;
    host->sendFightResult(report);
}

void FightManager::sendServerTeamFightResultTo() {
    fightResult = FightConfig::F_RESULT_FAIL;
    sendServerTeamFightResult();
}

void FightManager::resetFightResultOnBreakLine() {
    // A won middle wave has regrouped already: deciding it again would regroup twice.
    bool middleWaveWon = fightResult == FightConfig::F_RESULT_SUCCSESS && host &&
                         host->curFCounts != host->allFCounts && fightState == FightConfig::F_END_ONE;
    if (middleWaveWon) {
        if (resendWaveReport_) {
            resendWaveReport_ = false;
            sendServerTeamFightResult();
        }
        return;
    }
    fightResult = FightConfig::F_RESULT_NO;
    // The countdown does not run again once it has reached 0: a time-out is decided again at once, or the fight
    // would go on past its limit.
    if (fightState == FightConfig::F_START_ONE && copyAllFTime > 0 && allFTime <= 0) checkBackTimeFight();
}

// ---- waves

void FightManager::ownerToBackTeamPos() {
    isFightBack = true;
    isReleaseSkill = false;
    RoleList heroes = owners;
    for (const Ref<IntelligentRole>& hero : heroes) {
        FighterState& f = *hero->state;
        f.removeRingSkill();
        if (hero->isSummon() || !f.isAlive() || f.getIsVertigo()) continue;
        std::optional<FormationRow> row =
            FightConfig::getPosByGridNum(hero->intellPojo().posNum, FightConfig::GROUP_OWN);
        if (!row) continue;
        const GridPoint p{.x = row->standX, .y = row->standY};
        if (!hero->setTargetPos(p.x, p.y)) continue;
        hero->intellPojo().setMoveSpeed(hero->intellPojo().moveSpeed() + kRegroupSpeed);
        hero->regroupSped = true;
        hero->intent = IntelligentRole::INTENT203;
        hero->breakDefine();
        std::vector<Ref<FighterState>> summons = f.summonList;
        for (const Ref<FighterState>& s : summons) {
            IntelligentRole* sr = roleOf(*s);
            if (!sr || !s->isAlive() || !sr->setTargetPos(p.x, p.y)) continue;
            sr->intellPojo().setMoveSpeed(sr->intellPojo().moveSpeed() + kRegroupSpeed);
            sr->regroupSped = true;
            heal(*sr);
        }
    }
    fightTimer(kRegroupMs, &FightManager::DelayOverFight);
}

void FightManager::endOneFight(bool disposeMonsters) {
    fightState = FightConfig::F_END_ONE;
    RoleList shown = showListRoles;
    for (const Ref<IntelligentRole>& r : shown)
        if (!r->state->isPlayerRole) removeInFighting(*r);
    if (disposeMonsters)
        for (const Ref<IntelligentPojo>& p : monsterPojos) p->dispose();
    monsterPojos.clear();
    RoleList gone;
    gone.swap(monsters);
    std::erase_if(allRoles, [](const Ref<IntelligentRole>& r) { return !r->state->isPlayerRole; });
    betrays.clear();
    // Those that fell are released with the fight; those that leave alive are kept with them.
    for (const Ref<IntelligentRole>& r : gone) addInWaitForRemoveList(*r);
}

void FightManager::heal(IntelligentRole& role) {
    if (!role.state->intellPojo) return;
    int amount = toInt32(role.intellPojo().maxLife() * RECOVERY_LIFE / 100.0);
    addMissLifeEffect(*role.state, amount, MissLifeEffect::OWNER_MISS_LIFE);
    role.intellPojo().addCurLife(amount);
    role.setLifeBar(true);
}

void FightManager::DelayOverFight() {
    allFTime = copyAllFTime;
    RoleList heroes = owners;
    for (const Ref<IntelligentRole>& hero : heroes) {
        FighterState& f = *hero->state;
        // The regroup's speed goes back from exactly those that got it, whether or not they move again.
        auto back = [](IntelligentRole& r) {
            if (!r.regroupSped || !r.state->intellPojo) return;
            r.regroupSped = false;
            r.intellPojo().setMoveSpeed(r.intellPojo().moveSpeed() - kRegroupSpeed);
        };
        back(*hero);
        if (hero->isSummon() || !f.isAlive() || f.getIsVertigo()) continue;
        std::optional<FormationRow> row =
            FightConfig::getPosByGridNum(hero->intellPojo().posNum, FightConfig::GROUP_OWN);
        if (!row) continue;
        const GridPoint p{.x = row->standX, .y = row->standY};
        if (!hero->setTargetPos(p.x, p.y)) continue;
        heal(*hero);
        hero->setDirect(Util::L);
        std::vector<Ref<FighterState>> summons = f.summonList;
        for (const Ref<FighterState>& s : summons) {
            IntelligentRole* sr = roleOf(*s);
            if (!sr) continue;
            back(*sr);
            if (!s->isAlive() || !sr->setTargetPos(p.x, p.y)) continue;
            heal(*sr);
            sr->setDirect(Util::L);
        }
    }
    for (const Ref<IntelligentRole>& r : owners)
        if (r->regroupSped && r->state->intellPojo) {
            r->regroupSped = false;
            r->intellPojo().setMoveSpeed(r->intellPojo().moveSpeed() - kRegroupSpeed);
        }
    addFightTimer(kRecastMs, [this] {
        RoleList o = owners;
        for (const Ref<IntelligentRole>& r : o)
            if (r->state->intellPojo)
                triggerLeadRoleRingSKill(SkillPojo::SKILL_RING, *r, monsters, r->intellPojo().curDeactiveSkill);
        RoleList m = monsters;
        for (const Ref<IntelligentRole>& r : m)
            if (r->state->intellPojo)
                triggerLeadRoleRingSKill(SkillPojo::SKILL_RING, *r, owners, r->intellPojo().curDeactiveSkill);
        isFightBack = false;
    });
}

// ---- life sums

void FightManager::dealEveryMaxLife() {
    int64_t sum = 0;
    for (const Ref<IntelligentPojo>& p : monsterPojos) sum += p->maxLife();
    everyMaxLifeValue = toInt32(static_cast<double>(sum));
}

void FightManager::dealEveryLife() {
    int64_t sum = 0;
    for (const Ref<IntelligentPojo>& p : monsterPojos) sum += p->curLife();
    for (const Ref<IntelligentRole>& r : monsters)
        if (r->state->intellPojo) sum += r->intellPojo().curLife();
    everyTakeLifeValue = toInt32(static_cast<double>(sum));
    attackLifeValue = std::max(everyMaxLifeValue - everyTakeLifeValue, 0);
}

int FightManager::getOwnerAllLifeValue() const {
    int sum = 0;
    for (const Ref<IntelligentRole>& r : owners)
        if (r->state->isAlive() && r->state->intellPojo) sum += r->intellPojo().curLife();
    return sum;
}

FightLifeReport& FightManager::getOwnerAndMonstersLife() {
    lifeReport_.monsters.resize(monsters.size());
    for (size_t i = 0; i < monsters.size(); ++i) {
        const IntelligentPojo* p = monsters[i]->state->intellPojo.get();
        lifeReport_.monsters[i] = {.code = p ? p->code : 0, .life = p ? p->curLife() : 0};
    }
    lifeReport_.ownerLife = getOwnerAllLifeValue();
    return lifeReport_;
}

// ---- tutorial hooks

bool FightManager::fightOK() const {
    return fightState == FightConfig::F_START_ONE;
}

bool FightManager::chickBoss() const {
    return !monsters.empty() && monsters.front()->state->isAlive() && monsters.front()->getIsTriggerActiveSkill();
}

bool FightManager::getRolePos(int code, double& x, double& y) const {
    for (const Ref<IntelligentRole>& r : owners) {
        if (!r->state->intellPojo || r->intellPojo().code != code) continue;
        x = r->intellPojo().posx - r->intellPojo().width * 0.5;
        y = r->intellPojo().posy - r->intellPojo().height * 0.5;
        return true;
    }
    return false;
}

bool FightManager::gotoRole(double x, double y, int code) {
    for (const Ref<IntelligentRole>& r : owners) {
        if (!r->state->intellPojo || r->intellPojo().code != code) continue;
        r->setDragTargetDefine(x, y);
        return true;
    }
    return false;
}

// ---- end of the fight

void FightManager::onDispose() {
    removePauseMaskByRole(nullptr);
    Grid::getInstance().dispose();
    for (const Ref<IntelligentPojo>& p : FightCountsManager::getInstance().getPojos()) p->dispostDrop();
    queue_.disposeQueues();
    RoleList shown = showListRoles;
    for (const Ref<IntelligentRole>& r : shown)
        if (!r->state->isPlayerRole) removeInFighting(*r);
    isReleaseSkill = false;
    RoleList leaving = monsters;
    endOneFight(true);
    for (const Ref<IntelligentRole>& r : leaving) r->dispose();
    for (const Ref<IntelligentPojo>& p : playerPojos) p->dispose();
    playerPojos.clear();
    RoleList removed;
    removed.swap(waitRemoveListMonsters);
    showListRoles.clear();
    RoleList heroes;
    heroes.swap(owners);
    // A fighter may be in both lists; a second dispose of a released fighter only resets it.
    for (const Ref<IntelligentRole>& r : removed) r->dispose();
    for (const Ref<IntelligentRole>& r : heroes) r->dispose();
    EffectAreaShow::getInstance().dispose();
    EffectManager::getInstance().dispose();
    // A move marker still shown would outlive the fight screen on the ground layer.
    MoveSign::getInstance().dispose();
    allRoles.clear();
    summonPojos.clear();
    toDelayIndex = needReadyCount = sortIndex = checkRIndex = allFTime = allFTimeIndex = limitT = checkAddInIndex = 0;
    fightResult = FightConfig::F_RESULT_OVER;
    pvpStep = isFightBack = false;
    everyMaxLifeValue = everyTakeLifeValue = attackLifeValue = 0;
    for (const Ref<SkillPojo>& b : BadgeList) b->dispose();
    for (const Ref<SkillPojo>& b : M_BadgeList) b->dispose();
    BadgeList.clear();
    M_BadgeList.clear();
    fightState = FightConfig::F_END;
    FightCountsManager::getInstance().dispose();
    playRecordS_.clear();
    monsterRecordS_.clear();
    // Timers of this fight must not fire in the next one.
    ++fightUse_;
    TimerBack::stopAll();
    resultTimer_->stop();
    resultPending_ = waveReportUnanswered_ = resendWaveReport_ = false;
    if (host) {
        host->cancelRealTimer();
        host->cancelReleaseTimers();
        host->cancelConnectListener();
    }
    guding_ = false;
    BaseObject::onDispose();
}
