// The end of a wave or a fight decided, and the result each kind of fight sends, with its life sums.
#include "framework/widgets/util.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace {
// Decides how a wave or fight has ended and sends the matching report. The periodic check or an
// expired limit sets fightResult, and once it is set the deciding methods return early, so the
// first decision stands. A timer then calls sendServerFResult, which closes the records when the
// result is final and picks the report's route by the kind of fight. A won middle wave regroups
// the heroes and takes a longer timer to the same method. Team fights build their own report, and
// a lost connection can reopen the decision.
constexpr int SEND_MS = 1000;
constexpr int NEXT_WAVE_MS = 2000;

// Each record of a fighter on the list takes the life the fighter has left.
void noteLifeLeft(const RoleList& list, std::vector<AttackRecord>& records) {
    // Records are matched by code alone, so fighters sharing a code write to the same records and
    // the last one on the list stands. Summons are passed over, which keeps a summon's life out of
    // a hero's record.
    for (const Ref<IntelligentRole>& r : list) {
        if (r->isSummon() || !r->state->intellPojo) continue;
        for (AttackRecord& rec : records)
            if (rec.code == r->intellPojo().code) rec.SurplusOutput = r->intellPojo().curLife();
    }
}

// The life the side has lost over all its fighters.
int32_t lifeTaken(const RoleList& list) {
    // Summed in 64 bits because several large lives can pass the 32-bit range before the
    // subtraction. Fighters at 400 of 1000 and 0 of 500 give 1500 - 400 = 1100 lost. Unlike
    // noteLifeLeft, this counts summons on the list too.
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

void FightManager::checkFightResult() {
    if (fightResult != FightConfig::F_RESULT_NO) return;
    // A charmed hero does not hold the field: if the only heroes still standing are charmed, the
    // fight is lost.
    bool heroes = std::any_of(owners.begin(), owners.end(), [](const Ref<IntelligentRole>& r) {
        return r->state->intellPojo && !r->intellPojo().isBetray && r->state->isDied == FighterState::IS_LIFE;
    });
    // Monsters still waiting in monsterPojos keep the wave open even when the field is empty. A
    // monster in the IS_NO state counts as well, which a hero in that state does not.
    bool others = !monsterPojos.empty() || std::any_of(monsters.begin(), monsters.end(), [](const auto& r) {
        return r->state->intellPojo && !r->intellPojo().isBetray &&
               (r->state->isDied == FighterState::IS_LIFE || r->state->isDied == FighterState::IS_NO);
    });
    // The heroes are tested first, so when both sides have fallen by the same check the result is
    // a loss.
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
    // On the last wave, or without a host to count waves, the result goes out through the result
    // timer like a loss does.
    if (!host || host->curFCounts == host->allFCounts) {
        startResultTimer();
        queue_.removeAllEffect();
        return;
    }
    // A won middle wave regroups and ends before its result is handled. resultPending_ is not set
    // on this path, because that flag belongs to the result timer only.
    ownerToBackTeamPos();
    endOneFight();
    fightTimer(NEXT_WAVE_MS, &FightManager::sendServerFResult);
}

void FightManager::sendToServerSuccessAll(bool) {
    if (fightResult != FightConfig::F_RESULT_NO) return;
    // This result ends the whole fight whatever wave is running: sendServerFResult takes it as
    // final without comparing the wave counters.
    fightResult = FightConfig::F_RESULT_SUCCSESS_ALL;
    queue_.removeAllEffect();
    startResultTimer();
}

void FightManager::startResultTimer() {
    resultPending_ = true;
    // The value is captured so that a callback left over from an earlier use of the manager finds
    // a different fightUse_ and sends nothing for the new fight.
    uint32_t use = fightUse_;
    resultTimer_->start(SEND_MS, [this, use] {
        if (use == fightUse_) sendServerFResult();
    });
}

void FightManager::checkBackTimeFight() {
    // limitT names the side that wins by holding out until the time is up. Any other value leaves
    // the fight undecided and running.
    if (limitT == FightConfig::GROUP_OWN)
        sendToServerSuccessAll(true);
    else if (limitT == FightConfig::GROUP_OTHER)
        sendToServerFail(true);
}

int FightManager::checkLev() const {
    // Three stars with nobody fallen, two with one fallen, one with two or more. Fallen summons
    // cost nothing.
    int fallen = 0;
    for (const Ref<IntelligentRole>& r : owners)
        if (!r->isSummon() && r->state->isDied > FighterState::IS_LIFE) ++fallen;
    return fallen == 0 ? 3 : fallen == 1 ? 2 : 1;
}

void FightManager::sendServerFResult() {
    // These conditions are tested when the timer fires, not when the result was decided, since the
    // player may have left the fight view in between.
    if (!host || !host->enterFightFlag || !host->isCurrentView() || fightResult == FightConfig::F_RESULT_OVER) return;
    bool last = host->curFCounts == host->allFCounts;
    // A plain success is final only on the last wave: on wave 2 of 3 it is not, on wave 3 of 3 it
    // is. A loss ends the fight on any wave.
    bool final = fightResult == FightConfig::F_RESULT_FAIL || fightResult == FightConfig::F_RESULT_SUCCSESS_ALL ||
                 (fightResult == FightConfig::F_RESULT_SUCCSESS && last);
    FightResultReport report;
    report.result = fightResult;
    // Must come before the records are put into the report, because closeRecords writes the
    // remaining lives into playRecordS_.
    if (final) closeRecords(report);
    report.playRecordS = playRecordS_;
    int kind = host->duplicateModel;
    if (!isPVP()) {
        // Team fights report every wave with the lives of both sides, so the report filled so far
        // is dropped and another is built.
        if (kind == FightConfig::TEAM) return sendServerTeamFightResult();
        bool known = kind == FightConfig::GENERAY || kind == FightConfig::CONSTRUCTION || kind == FightConfig::JUNGLE ||
                     kind == FightConfig::WORLD_BOSS || kind == FightConfig::PURIFICATION ||
                     kind == FightConfig::EXERCISE;
        if (!known) return;
        // In these kinds a won middle wave sends no report; setCounts is called instead.
        if (!final) return setCounts();
        switch (kind) {
            case FightConfig::JUNGLE:
                report.route = FightResultRoute::Explore;
                break;
            case FightConfig::WORLD_BOSS:
                // The life totals are brought up to date here, before the damage figure is asked
                // for.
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
        // The same kind takes the Award route outside PvP; here it goes to the arena and carries
        // the enemy team's records as well.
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
    // Only a PvP fight fills monsterRecordS_ and reports the enemy's losses; otherwise enemyDamage
    // is left as the report was created.
    if (isPVP()) {
        noteLifeLeft(monsters, monsterRecordS_);
        report.enemyDamage = lifeTaken(monsters);
    }
    recordTime = Util::getMiliSeconde() - recordTimest;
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
    // Only a won middle wave waits for an answer. If the connection closes before it comes,
    // tryToReconnect turns this flag into resendWaveReport_.
    waveReportUnanswered_ = report.won && host->curFCounts != host->allFCounts;
    host->sendFightResult(report);
}

void FightManager::sendServerTeamFightResultTo() {
    // Overwrites whatever result stood before and reports at once, without the guard or the delay
    // of sendToServerFail.
    fightResult = FightConfig::F_RESULT_FAIL;
    sendServerTeamFightResult();
}

void FightManager::resetFightResultOnBreakLine() {
    // A won middle wave has regrouped already: deciding it again would regroup twice.
    bool middleWaveWon = fightResult == FightConfig::F_RESULT_SUCCSESS && host &&
                         host->curFCounts != host->allFCounts && fightState == FightConfig::F_END_ONE;
    if (middleWaveWon) {
        // Cleared before sending, so the report is repeated once for each loss of connection that
        // left it unanswered.
        if (resendWaveReport_) {
            resendWaveReport_ = false;
            sendServerTeamFightResult();
        }
        return;
    }
    // Reopens the decision, so the next periodic check in update can decide from the fighters as
    // they stand now.
    fightResult = FightConfig::F_RESULT_NO;
    // The countdown does not run again once it has reached 0: a time-out is decided again at once, or the fight
    // would go on past its limit.
    if (fightState == FightConfig::F_START_ONE && copyAllFTime > 0 && allFTime <= 0) checkBackTimeFight();
}

void FightManager::dealEveryMaxLife() {
    // Counts only monsters still waiting, so it has to run before any are born. init calls it
    // right after the wave's list is fetched.
    int64_t sum = 0;
    for (const Ref<IntelligentPojo>& p : monsterPojos) sum += p->maxLife();
    everyMaxLifeValue = toInt32(static_cast<double>(sum));
}

void FightManager::dealEveryLife() {
    // Monsters move from the waiting list to the field as they are born, so both lists are summed
    // to cover the whole wave.
    int64_t sum = 0;
    for (const Ref<IntelligentPojo>& p : monsterPojos) sum += p->curLife();
    for (const Ref<IntelligentRole>& r : monsters)
        if (r->state->intellPojo) sum += r->intellPojo().curLife();
    everyTakeLifeValue = toInt32(static_cast<double>(sum));
    // With 10000 life at the start and 7500 left, 2500 was taken. If the field now holds more life
    // than the start total, the result stops at 0.
    attackLifeValue = std::max(everyMaxLifeValue - everyTakeLifeValue, 0);
}

int FightManager::getOwnerAllLifeValue() const {
    // Heroes' lives from the server can add up past 32 bits; the total goes out in a 32-bit field, so it stops there.
    int64_t sum = 0;
    for (const Ref<IntelligentRole>& r : owners)
        if (r->state->isAlive() && r->state->intellPojo) sum += r->intellPojo().curLife();
    return static_cast<int>(std::clamp<int64_t>(sum, 0, std::numeric_limits<int32_t>::max()));
}

FightLifeReport& FightManager::getOwnerAndMonstersLife() {
    // The report is a member that is reused, so the returned reference shows new values after the
    // next call. Entries follow the order of monsters, and one without a pojo is sent as code 0
    // with life 0.
    lifeReport_.monsters.resize(monsters.size());
    for (size_t i = 0; i < monsters.size(); ++i) {
        const IntelligentPojo* p = monsters[i]->state->intellPojo.get();
        lifeReport_.monsters[i] = {.code = p ? p->code : 0, .life = p ? p->curLife() : 0};
    }
    lifeReport_.ownerLife = getOwnerAllLifeValue();
    return lifeReport_;
}
