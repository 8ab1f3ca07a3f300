/*
 * Sets up whole fights without a screen: Host stands in for the game around FightManager and
 * records results, messages and boards, while the builders make fighters, skills and effects as
 * plain records. Battle ties them together: SetUp() hands the host to the shared manager,
 * setUpPve() fills both sides, the test calls fm.init(), and run() steps until a result reaches
 * host.sent. The manager and the wave list are singletons, so fm.dispose() has to separate one
 * fight from the next.
 */
#pragma once
// Fights of plain records for the controller's tests: a host that keeps what it was asked, fighters from a seed.
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "platform/clock.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Requests to the host are stored, not carried out. Counters and lists grow over the test, while
// the callbacks for socket, clock timer and board buttons hold just the latest one given.
struct Host : FightHost {
    std::vector<FightResultReport> sent;
    std::vector<std::string> messages;
    std::vector<std::string> boards;
    std::vector<std::function<void()>> buttons;  // left, right of the last board
    int socket = 1;
    bool paused = false;
    bool guding = false;
    int logins = 0;
    int loginViews = 0;
    int removeAllTops = 0;
    std::function<void()> onConnect;
    std::function<void()> realTimer;
    std::vector<std::function<void()>> releaseTimers;
    bool shake = true;
    int dropsQueued = 0;
    void sendFightResult(const FightResultReport& r) override { sent.push_back(r); }
    void showMessage(const std::string& t) override { messages.push_back(t); }
    int socketState() const override { return socket; }
    void setSocketState(int s) override { socket = s; }
    void pauseScene(bool p) override { paused = p; }
    void setGuding(bool g) override { guding = g; }
    void removeAllTop() override { ++removeAllTops; }
    void showBoard(const std::string& text, const std::string&, std::function<void()> left, const std::string&,
                   std::function<void()> right) override {
        boards.push_back(text);
        // Only the newest board's buttons are kept, although the texts of earlier boards stay in
        // boards.
        buttons = {left, right};
    }
    void openSocket(std::function<void()> fn) override { onConnect = fn; }
    void cancelConnectListener() override { onConnect = nullptr; }
    void sendLogin() override { ++logins; }
    void showLoginView() override { ++loginViews; }
    void dropQueuedResult() override { ++dropsQueued; }
    bool shakeOn() const override { return shake; }
    void startRealTimer(int, std::function<void()> fn) override { realTimer = fn; }
    void cancelRealTimer() override { realTimer = nullptr; }
    void startReleaseTimer(int, std::function<void()> fn) override { releaseTimers.push_back(std::move(fn)); }
    void cancelReleaseTimers() override { releaseTimers.clear(); }
    // Clock timers fire when the test says so.
    void fireRealTimer() {
        // The function is moved out before it runs, so a callback that starts the timer again can
        // store its successor without destroying the function being executed.
        if (auto fn = std::move(realTimer)) fn();
    }
    void fireReleaseTimers() {
        std::vector<std::function<void()>> due;
        // Swapping first keeps the loop valid when a callback starts another release timer: the
        // new one waits for the next call. A cancel during the loop empties releaseTimers but does
        // not stop those already due.
        due.swap(releaseTimers);
        for (const auto& fn : due) fn();
    }
};

// One enemy, with a rate of 1000, which a hit roll from 0 to 999 cannot miss. The record is made
// outside the pool, and active = false marks it as in use, since active means free for pooled
// objects.
inline Ref<EffectPojo> damage() {
    Ref<EffectPojo> e = makeRef<EffectPojo>();
    e->active = false;
    e->type = FightConfig::ATT_PHYSICS_SKILL_A;
    e->attackTargetType = BuffEffect::B_ENEMY;
    e->attackRate = 1000;
    e->attackTargetCounts = 1;
    return e;
}

inline Ref<SkillPojo> skill(int kind, int cd, int dis) {
    Ref<SkillPojo> s = makeRef<SkillPojo>();
    s->active = false;
    s->type = kind;
    s->maxSkillCD = cd;
    s->releaseCountsMax = 3;
    s->backCounts();
    s->skillAttackDis = dis;
    s->attackTargetType = SkillPojo::TARGET_TAR_OHTER;
    s->chantTime = 300;
    s->effects.push_back(damage());
    return s;
}

// Draws reach, speed and cooldown from the dice in that order, so adding or moving a draw changes
// every fight built from a seed. A draw of 0.5 gives a reach of 110, a speed of 110 and a cooldown
// of 1100.
inline Ref<IntelligentPojo> fighter(int code, int slot, int life, int attack, platform::Random& dice,
                                    bool activeSkill) {
    Ref<IntelligentPojo> p = makeRef<IntelligentPojo>();
    p->active = false;
    p->code = code;
    p->posNum = slot;
    p->posGridNum = slot;
    p->level = 1;
    p->setMaxLife(life);
    p->setCurLife(life);
    p->phyAttack = attack;
    p->attackDis = 60 + static_cast<int>(dice.unit() * 100);
    p->setMoveSpeed(80 + static_cast<int>(dice.unit() * 60));
    // The general skill gets the fighter's own reach, so attackDis has to be drawn before this.
    p->curGeneralSkill = skill(SkillPojo::SKILL_GENERAL, 800 + static_cast<int>(dice.unit() * 600), p->attackDis);
    if (activeSkill) p->curIsKillSkill = skill(SkillPojo::SKILL_ISKILL, 5000, 400);
    return p;
}

class Battle : public ::testing::Test {
  protected:
    Host host;
    FightManager& fm = FightManager::getInstance();

    // The manual clock keeps real time out of the fights; they advance by calls to update() alone.
    void SetUp() override {
        platform::clock::setManual(1000000);
        fm.host = &host;
    }
    void TearDown() override { fm.dispose(); }

    // A PVE fight of heroes against waves of monsters; all taken from one seed.
    void setUpPve(uint64_t seed, int heroes, std::vector<int> waves, int heroLife = 3000, int monsterLife = 800) {
        // The same seed feeds two generators: dice builds the fighters here, fm.random serves the
        // fight itself. For heroes the draw for the active skill comes before the three draws
        // inside fighter(), because arguments are evaluated first. The lists are only appended to,
        // so a second fight in one test needs fm.dispose() before it.
        platform::Random dice(seed);
        fm.random.seed(seed);
        for (int i = 0; i < heroes; ++i)
            fm.playerPojos.push_back(fighter(100 + i, i, heroLife, 120, dice, dice.unit() < 0.7));
        int total = 0;
        for (int count : waves) {
            for (int i = 0; i < count; ++i)
                FightCountsManager::getInstance().addPojo(fighter(500 + total + i, i, monsterLife, 80, dice, false));
            total += count;
            // Waves are marked by their running end index: {2, 3, 2} gives 2, 5 and 7. Slots start
            // again at 0 in each wave, while codes count on from 500 to 506.
            FightCountsManager::getInstance().setEveryIndex(total);
        }
        host.allFCounts = static_cast<int>(waves.size());
        host.curFCounts = 1;
    }

    // Steps until the first wave runs with every monster born.
    void untilWaveRuns(size_t monsters) {
        // The budget is 800 steps, 20 seconds of fight at 25 ms a step. The function returns void
        // because the ASSERT macros leave through a plain return.
        for (int i = 0; i < 40 * 20 && (fm.fightState != FightConfig::F_START_ONE || fm.monsters.size() < monsters);
             ++i)
            fm.update();
        ASSERT_EQ(fm.fightState, FightConfig::F_START_ONE);
        ASSERT_EQ(fm.monsters.size(), monsters);
    }

    // Steps until a result goes out or the step budget runs out; answers the steps taken.
    int run(int maxSteps) {
        int n = 0;
        // A result left from an earlier fight ends the loop before its first step, so tests with
        // several rounds clear host.sent in between.
        while (host.sent.empty() && n < maxSteps) {
            fm.update();
            ++n;
        }
        return n;
    }
};
