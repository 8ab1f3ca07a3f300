#pragma once
// What the fight rules ask of everything around them. The battle controller, the actors, the skill use and the
// effects answer it; a test answers it with a plain fixture, so the rules run with no screen.
#include "platform/lifetime.h"

#include <functional>
#include <vector>

class AttackRecord;
class BuffQueue;
class FighterState;
class SkillPojo;

using FighterList = std::vector<Ref<FighterState>>;

class FightWorld {
  public:
    virtual ~FightWorld() = default;

    // The fight: side kind, level-bonus rate, dice, tutorial, statistics, the running buffs.
    virtual bool isPVE() const = 0;
    virtual int fightPlayerRate() const = 0;
    // An integer from 0 to n - 1: a uniform real from [0, n) truncated toward zero (0 or below for n <= 0).
    virtual int getRandomValue(double n) = 0;
    virtual bool isGuding() const = 0;
    // A fighter that is hit stops but plays no hit reaction while this holds: the connection board or the tutorial.
    virtual bool holdsHitReactions() const { return isGuding(); }
    virtual std::vector<AttackRecord>& playRecordS() = 0;
    virtual std::vector<AttackRecord>& monsterRecordS() = 0;
    virtual BuffQueue& buffQueue() = 0;

    // Target queries of the battlefield.
    virtual FighterList getAreaTargets(int side, FighterState* target, int halfWidth, int halfHeight, int count,
                                       bool includeCaster, FighterState& caster, int effectKind, int skillTargetType,
                                       int conditionID, int conditionType) = 0;
    virtual FighterList getAreaTargetsNoTar(int side, int halfWidth, int halfHeight, int count, bool includeCaster,
                                            FighterState& caster, int x, int y, int effectKind, int skillTargetType,
                                            int conditionID, int conditionType) = 0;
    // Drops, in place, fighters that are not alive, invisible, or (when asked) outside the playfield.
    virtual void NoFight(FighterList& list, bool dropOffScreen) = 0;

    // The controller's lists.
    virtual Ref<FighterState> bornSummon(int summonNumber, int code, FighterState& source, FighterState& near,
                                         const SkillPojo& skill) = 0;
    virtual void removeSummon(FighterState& summon) = 0;
    virtual void addBetray(FighterState& fighter) = 0;
    virtual void removeBetray(FighterState& fighter) = 0;
    virtual void addInWaitForRemoveList(FighterState& fighter) = 0;
    virtual void removePauseMaskByRole(FighterState& fighter) = 0;
    // A one-shot fight timer counting fight steps; the rules bind the callback through a handle.
    virtual void addFightTimer(int ms, std::function<void()> callback) = 0;

    // The actor and its skill use.
    virtual int currentAction(const FighterState& fighter) const = 0;
    // Facing: L of Util 0, R of Util 1.
    virtual int direct(const FighterState& fighter) const = 0;
    virtual void setDie(FighterState& fighter) = 0;
    virtual void stopMoveTo(FighterState& fighter) = 0;
    virtual void startHitReaction(FighterState& fighter) = 0;
    // The hit reaction of a fighter that lost life; the fighter's side may play its own.
    virtual void playIsAttackAction(FighterState& fighter);
    virtual void breakActiveSkill(FighterState& fighter, bool penalty) = 0;
    virtual void startAttack(FighterState& fighter, SkillPojo& skill) = 0;
    virtual void clearOrders(FighterState& fighter) = 0;
    virtual void dealIsAttackCore(FighterState& fighter, const class Attack& attack) = 0;

    // What shows: life bars, clips, numbers, tints, the hero bar.
    virtual bool hasDisplay(const FighterState& fighter) const = 0;
    virtual void redrawLifeBar(FighterState& fighter) = 0;
    virtual void addEffect(FighterState& fighter, int clipID, int direction, bool follow) = 0;
    // Returns a token for stopLoopEffect; the token tells whether the clip still is the buff's own.
    virtual int playLoopEffect(FighterState& fighter, int clipID, int direction) = 0;
    virtual void stopLoopEffect(FighterState& fighter, int token) = 0;
    virtual void addMissLifeEffect(FighterState& fighter, int value, int style) = 0;
    virtual void addCritEffect(FighterState& fighter, int value, int style) = 0;
    virtual void shock() = 0;
    virtual void paintTint(FighterState& fighter, uint32_t colour) = 0;
    virtual void setDisplayAlpha(FighterState& fighter, double alpha) = 0;
    virtual void setDisplayVisible(FighterState& fighter, bool visible) = 0;
    virtual void stopAction(FighterState& fighter, bool stop) = 0;
    virtual void addThrowfly(FighterState& fighter, int distance) = 0;
    virtual void addMoveToEffect(FighterState& source, FighterState& target, int direction, int distance, int kind) = 0;
    virtual void setForbiddenSkillState(FighterState& hero, bool forbidden) = 0;
    virtual void playSummonEff(FighterState& summon, bool follow) = 0;
    // Shadow, life bars, defend mark, tint and scale tween of a fighter that is cleaned up.
    virtual void releaseDisplayParts(FighterState& fighter) = 0;
};
