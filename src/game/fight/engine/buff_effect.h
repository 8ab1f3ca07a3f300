#pragma once
// One effect of a skill acting on one fighter for its duration, and the queue that steps every running buff.
#include "platform/lifetime.h"

#include <climits>
#include <limits>
#include <vector>

class EffectPojo;
class FighterState;
class FightWorld;
class SkillPojo;

// What one run of a buff holds, at a free buff's values; the release resets it by one assignment.
struct BuffEffectUse {
    int initState = 0;
    Handle<FighterState> hostRole;
    Handle<FighterState> target;
    // The creator sets the skill before init. Its kind and row id are copied at init: the skill's owner may be
    // released while the buff runs on.
    Handle<SkillPojo> skill;
    int skillType = -1;
    int skillRowID = 0;
    Ref<EffectPojo> effPojo;
    int lastTime = 0;
    bool isHit = false;
    int loopEffect = -1;
    Handle<FighterState> tempRole;
    Handle<SkillPojo> tempSkill;
    Handle<EffectPojo> tempEffect;
    double tempAddValue = std::numeric_limits<double>::max();
    int takeValue = 0;
    int takeType = -1;
    int curCopyValue = INT_MAX;
    int intervalIndex = 0;
    int s_id = 0;

  protected:
    FightWorld* world_ = nullptr;
    // The apply step ran at the start, so the end reverts it.
    bool applied_ = false;
};

class BuffEffect : public BaseObject, public BuffEffectUse {
  public:
    // target codes
    static constexpr int B_SELF = 0;
    static constexpr int B_ENEMY = 1;
    static constexpr int B_OWNER_NO_SELF = 2;
    static constexpr int B_OWNER = 3;
    static constexpr int B_TCT = 110;
    static constexpr int B_ONEFFECT = 10000;

    bool active = true;

    void init(FighterState& source, FighterState& target, const EffectPojo& effect, bool flag = false);
    void update();
    bool hasTempAddValue() const { return tempAddValue != std::numeric_limits<double>::max(); }

  protected:
    void onDispose() override;

  private:
    void makeTarget(bool start);
};

// The running buffs of the whole fight in the order they started.
class BuffQueue {
  public:
    void addQueue(const Ref<BuffEffect>& buff);
    void remove(const BuffEffect& buff);
    // One fight step for every buff; buffs that end leave without another missing its step, and buffs started
    // during the pass get their first step in it.
    void updateQueues();
    // Ends every buff, revert included, from the last to the first.
    void removeAllEffect();
    void disposeQueues() { removeAllEffect(); }
    size_t size() const;

  private:
    std::vector<Ref<BuffEffect>> buffQueues;
    bool walking_ = false;
};
