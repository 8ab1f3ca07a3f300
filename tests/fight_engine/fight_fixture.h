/*
 * Lets the fight rules run in a test with no game around them: the test sets the inputs, runs the
 * rules, then reads back counters and lists. TestWorld overrides the FightWorld calls, answering
 * queries from its public fields and turning display and order calls into log entries. fighter()
 * and bornSummon() fill the one fighter list that the area queries walk. Time stands still until
 * the test moves it, on two separate clocks: advance() drives the timers and steps() the buff
 * queue. The free functions at the end build effects, skills and buffs to feed in.
 */
#pragma once
// A battlefield without a screen: it answers the rules' questions from plain lists and notes what they asked for.
#include "game/fight/engine/attack.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/skill_pojo.h"

#include <algorithm>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

class TestWorld : public FightWorld {
  public:
    bool pve = true;
    int rate = 1;
    // Rolls handed out in order; once they run out every roll is `defaultRoll`.
    std::deque<int> rolls;
    // Tests that set no rolls therefore get 0 for every random question, which keeps them
    // repeatable.
    int defaultRoll = 0;
    std::vector<double> rollRanges;
    bool guding = false;
    std::vector<AttackRecord> players;
    std::vector<AttackRecord> monsters;
    BuffQueue queue;

    FighterList fighters;
    std::vector<FighterState*> offScreen;
    std::map<int, std::vector<Ref<IntelligentPojo>>> summonTemplates;  // by code, index = summon number
    std::vector<FighterState*> betrays;
    std::vector<FighterState*> waitingForRemoval;
    std::vector<std::pair<int, std::function<void()>>> timers;

    std::map<const FighterState*, int> actions;
    int dieCalls = 0;
    int hitReactions = 0;
    int moveStops = 0;
    std::vector<bool> breaks;  // penalty flag of each break
    int orderClears = 0;
    int attacksStarted = 0;
    int lifeBarRedraws = 0;
    std::vector<std::pair<int, int>> clips;  // clip id, direction
    int loopsStarted = 0;
    std::vector<int> loopsStopped;
    std::vector<std::pair<int, int>> missEffects;  // value, style
    std::vector<std::pair<int, int>> critEffects;
    int shocks = 0;
    std::vector<uint32_t> tints;
    std::vector<double> alphas;
    std::vector<bool> visibles;
    std::vector<bool> actionStops;
    std::vector<int> throws;
    std::vector<std::pair<int, int>> knockBacks;  // distance, kind
    std::vector<bool> heroBar;
    int summonClips = 0;
    int displayReleases = 0;

    // side and hero are independent: side becomes the group that area queries compare, while hero
    // picks the statistics list. The fighter keeps this world's address, so the world must stay in
    // place for as long as its fighters are used.
    Ref<FighterState> fighter(int side, bool hero, int life = 1000) {
        Ref<FighterState> f = makeRef<FighterState>();
        f->world = this;
        f->isPlayerRole = hero;
        f->isDied = FighterState::IS_LIFE;
        f->intellPojo = makeRef<IntelligentPojo>();
        // false marks a record as in use; a disposed record carries true.
        f->intellPojo->active = false;
        f->intellPojo->groupType = side;
        // The size is read before the push, so the first fighter gets 100 and the next 101.
        // Summons take places in the same list, so a fighter made after one summon skips a number.
        f->intellPojo->code = static_cast<int>(fighters.size()) + 100;
        f->intellPojo->level = 1;
        // The maximum must come first, because setCurLife cuts its value down to the current
        // maximum.
        f->intellPojo->setMaxLife(life);
        f->intellPojo->setCurLife(life);
        fighters.push_back(f);
        if (hero)
            players.push_back(AttackRecord{.code = f->intellPojo->code});
        else
            monsters.push_back(AttackRecord{.code = f->intellPojo->code});
        return f;
    }

    // Finds the statistics by role and code, and throws when there are none, as for a summon whose
    // code no fighter() call used. The reference points into a vector: adding another fighter of
    // the same role may move the elements and leave it dangling.
    AttackRecord& recordOf(const FighterState& f) {
        auto& list = f.isPlayerRole ? players : monsters;
        for (AttackRecord& r : list)
            if (r.code == f.intellPojo->code) return r;
        throw std::runtime_error("no record");
    }

    // Runs every due timer once `ms` of fight time has passed.
    void advance(int ms) {
        for (auto& t : timers) t.first -= ms;
        // Due callbacks are moved out of the list before any of them runs, because a callback may
        // call addFightTimer and change the list. A timer added that way waits for the next
        // advance(), even with 0 ms. With timers at 100 and 300, advance(300) runs both without
        // sorting them by deadline.
        std::vector<std::function<void()>> due;
        std::erase_if(timers, [&](auto& t) {
            if (t.first > 0) return false;
            due.push_back(t.second);
            return true;
        });
        for (auto& fn : due) fn();
    }

    // Only the buff queue moves here; timers keep their remaining time.
    void steps(int n) {
        for (int i = 0; i < n; ++i) queue.updateQueues();
    }

    bool isPVE() const override { return pve; }
    int fightPlayerRate() const override { return rate; }
    int getRandomValue(double n) override {
        // The range is noted for each roll, default ones included, so a test can check what was
        // asked. The answer is not fitted to it: a queued 50 comes back as 50 even when n is 10.
        rollRanges.push_back(n);
        if (rolls.empty()) return defaultRoll;
        int r = rolls.front();
        rolls.pop_front();
        return r;
    }
    bool isGuding() const override { return guding; }
    std::vector<AttackRecord>& playRecordS() override { return players; }
    std::vector<AttackRecord>& monsterRecordS() override { return monsters; }
    BuffQueue& buffQueue() override { return queue; }

    FighterList getAreaTargets(int side, FighterState* target, int w, int h, int count, bool includeCaster,
                               FighterState& caster, int, int, int conditionID, int conditionType) override {
        // A single-target request returns the given target as it is, with no check of side, caster
        // or condition. Other requests ignore width, height and count and return the whole
        // matching side, dead fighters included; NoFight is what filters those out.
        // shared_from_this needs a target that is already owned by a Ref.
        if (w == 0 && h == 0 && count == 1 && target)
            return {std::static_pointer_cast<FighterState>(target->shared_from_this())};
        FighterList out;
        for (const auto& f : fighters)
            if (f->groupType() == side && (includeCaster || f.get() != &caster) &&
                meets(*f, conditionID, conditionType))
                out.push_back(f);
        return out;
    }
    FighterList getAreaTargetsNoTar(int side, int, int, int, bool includeCaster, FighterState& caster, int x, int y,
                                    int, int, int conditionID, int conditionType) override {
        // Distance plays no part in the choice, so the centre is kept for tests to check. Only the
        // latest call's centre survives.
        lastAreaCentre = {x, y};
        FighterList out;
        for (const auto& f : fighters)
            if (f->groupType() == side && (includeCaster || f.get() != &caster) &&
                meets(*f, conditionID, conditionType))
                out.push_back(f);
        return out;
    }
    // Only the B_ONEFFECT kind filters at all; for it, either the mark or a buff with that id is
    // enough. Other kinds let everyone through, whatever the id.
    static bool meets(const FighterState& f, int id, int kind) {
        return kind != BuffEffect::B_ONEFFECT || f.CheckCharMark(id) || f.hasBuffByID(id);
    }
    std::pair<int, int> lastAreaCentre{-1, -1};
    void NoFight(FighterList& list, bool dropOffScreen) override {
        std::erase_if(list, [&](const Ref<FighterState>& f) {
            // A null entry stays in the list, and it has to be tested first because the next line
            // reads through the pointer.
            if (!f) return false;
            if (!f->isAlive() || f->isHideSelf) return true;
            return dropOffScreen && std::find(offScreen.begin(), offScreen.end(), f.get()) != offScreen.end();
        });
    }

    Ref<FighterState> bornSummon(int number, int code, FighterState& source, FighterState& near,
                                 const SkillPojo& skill) override {
        auto it = summonTemplates.find(code);
        // An unknown code or a number outside the template list yields null before anything has
        // changed, so a failed summon leaves no trace in the fighter list or on the source.
        if (it == summonTemplates.end() || number < 0 || number >= static_cast<int>(it->second.size())) return nullptr;
        Ref<FighterState> s = makeRef<FighterState>();
        s->world = this;
        s->isDied = FighterState::IS_LIFE;
        s->isPlayerRole = source.isPlayerRole;
        // The summon gets its own copy, so damage and modifiers never reach the template and the
        // same entry can be summoned again.
        s->intellPojo = it->second[static_cast<size_t>(number)]->getDuplicate();
        s->intellPojo->resetCurSkill();
        // Written after the copy so that the source's side wins over whatever group the template
        // held.
        s->intellPojo->groupType = source.groupType();
        s->isSummon = true;
        s->summonParent = handleOf(&source);
        if (near.isAlive()) s->targetRole = handleOf(&near);
        fighters.push_back(s);
        // The properties are worked out from the source only now, when the summon already has its
        // record, side and parent.
        s->setSummonPro(source, skill.id);
        source.addSummon(true, s);
        s->playSummonEff();
        return s;
    }
    void removeSummon(FighterState& summon) override {
        // The parent lets go of the summon and the handle is cleared before the death call, so the
        // death runs on a summon that is already detached. The alive check keeps a summon that is
        // already dead from dying twice.
        if (FighterState* parent = summon.summonParent.get())
            parent->addSummon(false, std::static_pointer_cast<FighterState>(summon.shared_from_this()));
        summon.summonParent.reset();
        if (summon.isAlive()) summon.setSummonDie();
    }
    void addBetray(FighterState& f) override {
        // A fighter is listed once however often it is added, so a single removeBetray is enough.
        // waitingForRemoval below has no such check and shows repeated requests.
        if (std::find(betrays.begin(), betrays.end(), &f) == betrays.end()) betrays.push_back(&f);
    }
    void removeBetray(FighterState& f) override { std::erase(betrays, &f); }
    void addInWaitForRemoveList(FighterState& f) override { waitingForRemoval.push_back(&f); }
    void removePauseMaskByRole(FighterState&) override {}
    void addFightTimer(int ms, std::function<void()> callback) override { timers.emplace_back(ms, callback); }

    int currentAction(const FighterState& f) const override {
        // A fighter stands until something is noted for it. Nothing in this class sets an action
        // back to STAND, so after a hit reaction the test must change the map itself if it needs
        // that.
        auto it = actions.find(&f);
        return it == actions.end() ? FighterState::STAND : it->second;
    }
    int direct(const FighterState& f) const override { return f.groupType() == FightConfig::GROUP_OWN ? 0 : 1; }
    // Only the call and the action are noted; life and isDied stay as the rules left them.
    void setDie(FighterState& f) override {
        ++dieCalls;
        actions[&f] = FighterState::DIE;
    }
    void stopMoveTo(FighterState&) override { ++moveStops; }
    void startHitReaction(FighterState& f) override {
        ++hitReactions;
        actions[&f] = FighterState::ISATTACK;
    }
    void breakActiveSkill(FighterState&, bool penalty) override { breaks.push_back(penalty); }
    void startAttack(FighterState&, SkillPojo&) override { ++attacksStarted; }
    void clearOrders(FighterState&) override { ++orderClears; }
    void dealIsAttackCore(FighterState&, const Attack&) override {}

    bool display = true;
    bool hasDisplay(const FighterState&) const override { return display; }
    void redrawLifeBar(FighterState&) override { ++lifeBarRedraws; }
    void addEffect(FighterState&, int clipID, int direction, bool) override { clips.emplace_back(clipID, direction); }
    // Tokens count up from 1, so no loop gets 0 and each entry in loopsStopped can be matched to
    // the start that returned it.
    int playLoopEffect(FighterState&, int, int) override { return ++loopsStarted; }
    void stopLoopEffect(FighterState&, int token) override { loopsStopped.push_back(token); }
    void addMissLifeEffect(FighterState&, int value, int style) override { missEffects.emplace_back(value, style); }
    void addCritEffect(FighterState&, int value, int style) override { critEffects.emplace_back(value, style); }
    void shock() override { ++shocks; }
    void paintTint(FighterState&, uint32_t colour) override { tints.push_back(colour); }
    void setDisplayAlpha(FighterState&, double alpha) override { alphas.push_back(alpha); }
    void setDisplayVisible(FighterState&, bool visible) override { visibles.push_back(visible); }
    void stopAction(FighterState&, bool stop) override { actionStops.push_back(stop); }
    void addThrowfly(FighterState&, int distance) override { throws.push_back(distance); }
    void addMoveToEffect(FighterState&, FighterState&, int, int distance, int kind) override {
        knockBacks.emplace_back(distance, kind);
    }
    void setForbiddenSkillState(FighterState&, bool forbidden) override { heroBar.push_back(forbidden); }
    void playSummonEff(FighterState&, bool) override { ++summonClips; }
    void releaseDisplayParts(FighterState&) override { ++displayReleases; }
};

// An effect record as the set-up readers leave it (values already scaled).
inline Ref<EffectPojo> effect(int type, double parame0 = 0, int lastTime = 0, double parame1 = 0) {
    Ref<EffectPojo> e = makeRef<EffectPojo>();
    e->active = false;
    e->type = type;
    e->parame0 = parame0;
    e->parame1 = parame1;
    e->lastTime = lastTime;
    e->attackRate = 1000;
    return e;
}

inline Ref<SkillPojo> skill(int kind, std::vector<Ref<EffectPojo>> effects = {}) {
    Ref<SkillPojo> s = makeRef<SkillPojo>();
    s->active = false;
    s->type = kind;
    // The list is moved in but the effects are shared, so a change made through the caller's own
    // Ref shows up in the skill.
    s->effects = std::move(effects);
    return s;
}

// Starts one buff of the effect from source on target, as the effect application does.
inline Ref<BuffEffect> startBuff(FighterState& source, FighterState& target, const EffectPojo& e,
                                 const Ref<SkillPojo>& from) {
    Ref<BuffEffect> buff = makeRef<BuffEffect>();
    buff->active = false;
    // Set before init so that the buff already knows its skill while it starts.
    buff->skill = from;
    buff->init(source, target, e);
    return buff;
}
