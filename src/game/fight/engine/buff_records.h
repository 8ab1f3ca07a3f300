#pragma once
// The small records that the buff engine, the show queues and the summons pass around.
#include "platform/lifetime.h"

#include <string>

// The decoded form of a conditional target value; -1 in every field when the value has no known form.
class BuffConditionPojo : public BaseObject {
  public:
    bool active = true;
    int buffID = -1;
    int pType = -1;
    int attackTargetType = -1;

  protected:
    void onDispose() override {
        active = true;
        buffID = -1;
        pType = -1;
        attackTargetType = -1;
    }
};

// One attribute modifier that a summoner hands to the summons of one skill.
class SummonVul {
  public:
    bool type = false;   // true: add buffType itself; false: add the summoner's attribute times buffType
    int id = -1;         // row id of the summoning skill
    int skillType = -1;  // attribute code
    double buffType = -1;

    bool operator==(const SummonVul&) const = default;
    void dispose() { *this = SummonVul{}; }
};

// One hit visual waiting to be shown on a fighter.
class BuffEffQueuePojo : public BaseObject {
  public:
    bool active = true;
    int isInQueue = 0;  // 0 at once, 1 through the hit-visual queue, -1 not at all
    int isEffInQueue = -1;
    int effDir = -1;

  protected:
    void onDispose() override {
        active = true;
        isInQueue = 0;
        isEffInQueue = -1;
        effDir = -1;
    }
};

// One floating text waiting in a fighter's text queue.
class BuffTipPojo : public BaseObject {
  public:
    bool active = true;
    int effectType = -1;
    std::string tip;

  protected:
    void onDispose() override {
        active = true;
        effectType = -1;
        tip.clear();
    }
};
