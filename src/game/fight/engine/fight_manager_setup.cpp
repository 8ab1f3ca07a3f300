// The set-up of a fight: the line-ups take the field, walk in, and each wave opens with its badges and auras.
#include "game/fight/engine/attack.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "platform/numbers.h"

#include <algorithm>

namespace {
// Takes a fight from its line-ups to an open wave. init creates the fighters and, after a delay,
// walkIn sends them to their grid places and counts how many must arrive. checkEnabledStartF
// counts the arrivals down and starts the fight with the last one. startOnesF opens a wave, the
// first as well as later ones, and a timer then applies badges and ring auras. fightState guards
// the steps, so a call that comes in the wrong state does nothing.
constexpr int WALK_IN_MS = 2000;
constexpr int WAVE_SKILLS_MS = 2000;
}  // namespace

void FightManager::setOwnerHandReleaseSkillState(bool handMode) {
    // Manual and automatic release are opposites, so hand mode clears the flag. It covers the
    // fighters in owners at the time of the call; one added later keeps its own setting until the
    // next call.
    for (const Ref<IntelligentRole>& hero : owners) hero->isAutoReleaseSkill = !handMode;
}

void FightManager::init() {
    // The wave's monsters are fetched first because dealEveryMaxLife sums them while all are still
    // waiting to be born.
    getNextCountsMonsterPojos();
    if (host && host->duplicateModel == FightConfig::WORLD_BOSS && !isPVP()) dealEveryMaxLife();
    if (host) host->setFightMouseEnabled(false);
    fightState = FightConfig::F_INIT;
    std::vector<Ref<IntelligentPojo>> heroes;
    // Swapping empties playerPojos, so the line-up is used up here and a hero cannot be created
    // from it twice.
    heroes.swap(playerPojos);
    for (size_t i = 0; i < heroes.size(); ++i) {
        Ref<IntelligentRole> hero = makeRole(heroes[i], true, static_cast<int>(i));
        owners.push_back(hero);
        // Called once for each hero added, because it only reaches the heroes already in owners.
        setOwnerHandReleaseSkillState(host && host->handMode);
        if (host && static_cast<int>(i) == host->curSelectIndex) hero->isSelected = true;
        hero->direct = 0;
        hero->init();
        addInFighting(hero);
        // The record starts with nothing but the code, which is the key noteLifeLeft uses to find
        // it at the end of the fight.
        playRecordS_.push_back(AttackRecord{.code = heroes[i]->code});
        allRoles.push_back(hero);
    }
    // In PvP the whole enemy team takes the field at once. In other fights the monsters stay in
    // monsterPojos and updateTimers brings them in as their delays run out.
    if (isPVP()) {
        std::vector<Ref<IntelligentPojo>> team;
        // The waiting list must end up empty: updateTimers would otherwise bring the same enemies
        // in again, and checkFightResult would never see the side as beaten.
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
    fightTimer(WALK_IN_MS, &FightManager::walkIn);
}

void FightManager::walkIn() {
    fightState = FightConfig::F_STEPPING;
    // The number of arrivals the start waits for. In PvP both sides walk in, so 5 heroes against 4
    // enemies make it 9.
    needReadyCount = static_cast<int>(owners.size());
    auto send = [](const RoleList& list) {
        for (const Ref<IntelligentRole>& role : list) {
            role->intent = IntelligentRole::INTENT200;
            // A fighter whose grid number has no row gets the intent but no new target position.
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
        // Set to 1 so that the decrement in checkEnabledStartF reaches 0 and the fight starts by
        // the normal path.
        needReadyCount = 1;
        checkEnabledStartF();
    }
}

void FightManager::checkEnabledStartF() {
    // Calls that come after the walk-in is over are ignored, so the fight cannot be started twice.
    if (fightState != FightConfig::F_STEPPING) return;
    // With three fighters walking in, the first two calls return here and the third starts the
    // fight.
    if (--needReadyCount > 0) return;
    pvpStep = true;
    fightState = FightConfig::F_STEPED;
    startFight();
}

void FightManager::startFight() {
    fightState = FightConfig::F_START;
    if (host) host->setFightMouseEnabled(true);
    // The callback is empty and the wave opens right after, so the start of the fight does not
    // wait for the talk to end. In a fight with a single wave the second talk follows at once from
    // startOnesF.
    if (host && !host->talkData1.empty()) host->showTalk(host->talkData1, [] {});
    startOnesF();
}

void FightManager::startOnesF() {
    if (host && host->curFCounts == host->allFCounts && !host->talkData2.empty())
        host->showTalk(host->talkData2, [] {});
    // Without this reset the last wave's result would still stand, and neither the periodic check
    // nor the time limit could decide the new wave.
    fightResult = FightConfig::F_RESULT_NO;
    // Both flags concern the report of the wave before. Left set, they would make a later
    // reconnect send that report again.
    waveReportUnanswered_ = resendWaveReport_ = false;
    if (host) host->setNumCounts();
    // The wave's files are loaded with the fight screen; a screen that closed meanwhile starts no wave.
    if (host && !host->inited) return;
    // The first wave comes from F_START and passes through F_LOAD_MONS_OVER; later waves come from
    // F_END_ONE. A call while a wave is already open matches neither, so the wave skills are not
    // scheduled a second time.
    if (fightState == FightConfig::F_START) fightState = FightConfig::F_LOAD_MONS_OVER;
    if (fightState == FightConfig::F_LOAD_MONS_OVER || fightState == FightConfig::F_END_ONE) {
        // From this state on, update runs births, cooldowns, result checks and the countdown. The
        // wave skills follow after the delay and reach the fighters on the field at that moment.
        fightState = FightConfig::F_START_ONE;
        fightTimer(WAVE_SKILLS_MS, &FightManager::startWaveSkills);
    }
}

void FightManager::startWaveSkills() {
    BadgeSKill(BadgeList, owners);
    // Copied because an aura's effect may bring a summon into the same list, which would break a
    // walk over the original.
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
        // The sort reorders the badge's own effects, and being stable it keeps effects of equal
        // rank in their given order.
        std::stable_sort(
            badge->effects.begin(), badge->effects.end(),
            [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return FighterState::sortEffect(*a, *b) < 0; });
        for (const Ref<EffectPojo>& effect : badge->effects) {
            // Taken afresh for each effect, so the walk is steady while a fighter added by an
            // earlier effect still gets the later ones.
            RoleList now = side;
            for (const Ref<IntelligentRole>& role : now) {
                FighterState& f = *role->state;
                if (!f.intellPojo || !f.checkAddGroup(*effect)) continue;
                // A fighter holding a lost buff for this effect type is shown the tip and does not
                // get the effect.
                if (f.getLostBuffByID(effect->type)) {
                    FighterState::lostTip(f, *effect);
                    continue;
                }
                Ref<BuffEffect> buff = takeRecord<BuffEffect>();
                buff->skill = Handle<SkillPojo>(badge);
                // The fighter is both source and target, so a badge works as if each one had cast
                // it on itself.
                buff->init(f, f, *effect);
            }
        }
    }
}

void FightManager::triggerLeadRoleRingSKill(int skillType, IntelligentRole& caster, const RoleList& enemies,
                                            std::vector<Ref<SkillPojo>>& skills) {
    // Walks a copy, since applying an effect may change the caster's own skill list.
    std::vector<Ref<SkillPojo>> list = skills;
    for (const Ref<SkillPojo>& skill : list) {
        if (!skill || skill->type != skillType || !caster.state->intellPojo) continue;
        std::stable_sort(
            skill->effects.begin(), skill->effects.end(),
            [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return FighterState::sortEffect(*a, *b) < 0; });
        for (const Ref<EffectPojo>& effect : skill->effects) {
            FighterState& self = *caster.state;
            // The first enemy on the list serves as the reference for placing areas. It is null
            // when the other side has nobody on the field yet.
            FighterState* enemy = enemies.empty() ? nullptr : enemies.front()->state.get();
            Ref<Attack> attack = CorePool::getInstance().getAttackFromPool<Attack>();
            attack->createAttack(&self, enemy, skill);
            int targetType = effect->attackTargetType;
            int condID = -1;
            int condType = -1;
            // Types above B_TCT stand for a condition rather than a target. The lookup gives the
            // real target type with the buff and condition to test, and these are copied out
            // before the record is disposed of.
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
                // Without a condition condType is -1 and the caster always qualifies. Under
                // B_ONEFFECT it must carry the mark or the buff.
                if (condType != BuffEffect::B_ONEFFECT || self.CheckCharMark(condID) || self.hasBuffByID(condID))
                    targets.push_back(caster.state);
            } else if (targetType == BuffEffect::B_ENEMY) {
                if (enemy) {
                    int st = skill->attackTargetType;
                    const FighterState* at = nullptr;
                    // The skill's own target type decides where the area is centred: on the caster
                    // or on the reference enemy. For other types there is no centre and the effect
                    // finds no targets.
                    if (st == SkillPojo::TARGET_NO_TAR || st == SkillPojo::TARGET_MY_TAR) at = &self;
                    if (st == SkillPojo::TARGET_TAR_OHTER) at = enemy;
                    // The opposing side is taken as 1 minus the caster's group. The centre lies
                    // half the height off posy, so posy 300 with height 80 gives 260.
                    if (at && at->intellPojo)
                        targets =
                            getAreaTargetsNoTar(1 - self.groupType(), effect->skillAttackArea, effect->skillAttackArea1,
                                                effect->attackTargetCounts, false, self, toInt32(at->intellPojo->posx),
                                                toInt32(at->intellPojo->posy - at->intellPojo->height * 0.5),
                                                BuffEffect::B_ENEMY, st, condID, condType);
                }
            } else if (targetType == BuffEffect::B_OWNER_NO_SELF || targetType == BuffEffect::B_OWNER) {
                // With no enemy present the area is measured from the caster. Only B_OWNER lets
                // the caster be among the targets.
                targets = getAreaTargets(self.groupType(), enemy ? enemy : &self, effect->skillAttackArea,
                                         effect->skillAttackArea1, effect->attackTargetCounts,
                                         targetType == BuffEffect::B_OWNER, self, targetType, skill->attackTargetType,
                                         condID, condType);
            }
            (void)me;
            for (const Ref<FighterState>& t : targets) {
                // The same gate as for badges: the group rule first, then the lost buff, which
                // shows a tip instead of applying the effect.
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
