#pragma once
// BehaviorRole: a figure that walks. It keeps a life state, a target actor, a target point with an arrival
// distance, the fighter's intent, chant state and move direction, the chant timer, and fades out after death.
#include "game/fight/engine/life_states.h"
#include "game/fight/engine/role.h"

class BehaviorPojo;
class TimerBack;

class BehaviorRole : public Role, public LifeStates {
  public:
    static constexpr double MOVE_RATE = 0.1;
    static constexpr int ATTACK_NEAR = 1;
    static constexpr int ATTACK_FAR = 2;
    // either coordinate at this value: no target point
    static constexpr double NO_POINT = 10000;
    static constexpr int DIE_WAIT_MS = 2000;

    // The same record as pojo, seen as a walking record.
    BehaviorPojo* behavPojo = nullptr;
    int isDied = IS_NO;
    Handle<BehaviorRole> targetRole;
    double targetX = NO_POINT;
    double targetY = NO_POINT;
    int disOffset = 0;
    bool isArrived = true;
    double remainDis = 0;
    double stepX = 0;
    double stepY = 0;
    bool isFollow = true;
    bool isToM = false;
    int intent = 0;
    int chantState = 0;
    int moveVector = -1;
    int dieCounts = 0;
    Ref<TimerBack> chantTimer;

    BehaviorRole();
    ~BehaviorRole() override;

    // A walking actor for a screen: move speed 20, alive at once.
    static Ref<BehaviorRole> getDupRole(const std::string& path, double x, double y,
                                        std::function<void()> endOfBuff = nullptr, bool unused = false,
                                        bool shadow = true);

    void init() override;
    void setAction(int newAction, bool loop = false, bool force = false) override;
    void update() override;
    void playOverDied() override;

    // The target actor; a fighter keeps it in its logical side.
    virtual void setTargetRole(BehaviorRole* role);
    virtual BehaviorRole* getTargetRole() const { return targetRole.get(); }
    virtual bool setTargetPos(double x, double y, int arrival = 0);
    void setDisOffset(int arrival) { disOffset = arrival; }
    bool hasTargetPoint() const { return targetX != NO_POINT && targetY != NO_POINT; }
    void stopMoveTo();
    void setDirectByTarget();
    void setFollow(bool follow) { isFollow = follow; }
    void setIntent(int value) { intent = value; }
    int getIntent() const { return intent; }
    void setChant(int value) { chantState = value; }
    int getChant() const { return chantState; }
    // The life state; a fighter keeps it in its logical side.
    virtual int lifeState() const { return isDied; }
    virtual void setLifeState(int value) { isDied = value; }
    void setMoveVector(int value) { moveVector = value; }
    int getMoveVector() const { return moveVector; }
    virtual void backIntent() {}
    virtual void isDoDied();
    void setIsAttack() { setIsAtt(); }

  protected:
    void onDispose() override;
    Ref<RolePojo> makePojo() override;
    // What arrival does: stand, run the intent's step, take the move marker away.
    void arrive();

  private:
    void walk();
    void fade();
};
