#pragma once
// A fighter on the battlefield: its logical state, where it stands and walks, what it decides each step, and how
// it starts, chants, releases and breaks its attacks and skills. No figure: the fight screen draws from it.
#include "platform/lifetime.h"

#include <vector>

class FighterState;
class FightWorld;
class IntelligentPojo;
class SkillPojo;
class TimerBack;

class IntelligentRole : public BaseObject {
  public:
    // intents: below INTENT10 the fighter decides for itself
    static constexpr int INTENT0 = 0;
    static constexpr int INTENT10 = 10;
    static constexpr int INTENT200 = 200;
    static constexpr int INTENT203 = 203;
    // reasons an active-skill check fails, each with its message
    static constexpr int FORBIDDEN = 1;
    static constexpr int NO_ACTIVESKILL = 2;
    static constexpr int NO_COUNTS = 3;
    static constexpr int CD_LIMIT = 4;
    static constexpr int COMMON_CD_LIMIT = 5;
    static constexpr int NO_INSCREEN = 6;
    static constexpr int NO_TARGET = 7;
    static constexpr int ACTIVESKILL_RELEASING = 8;
    static constexpr int ISVETIGO = 9;
    static const char* messageOf(int code);
    // How long a fall plays before the fighter is cleaned up.
    static constexpr int DIE_MS = 500;
    // The near active skill's release ends this long after its hit.
    static constexpr int NEAR_RELEASE_MS = 200;
    static constexpr int BREAK_PENALTY_CD = 4000;

    bool active = true;
    Ref<FighterState> state;
    int id = 0;
    // facing: L of Util 0, R of Util 1
    int direct = 0;
    bool isAutoReleaseSkill = true;
    bool isSelected = false;
    bool isInFight = false;
    bool mouseEnable = true;
    int intent = INTENT0;
    int action = 0;
    int chantState = 0;
    int activeSkillCode = -1;
    int stopDis = 0;
    bool isMoving = false;
    // Got the regroup's extra speed, which the end of the regroup takes back.
    bool regroupSped = false;
    double moveX = 0;
    double moveY = 0;

    void setPojo(FightWorld& world, const Ref<IntelligentPojo>& pojo, bool playerRole, int roleID);
    // Places the fighter at the entry point of its slot.
    void init();
    void update();
    void updateSkillCD();

    IntelligentPojo& pojo() const;
    bool isSummon() const;
    int side() const;
    // False while the fighter plays its hit reaction.
    bool setTargetPos(double x, double y);
    void stopMoveTo();
    void setPos(double x, double y);
    void setLifeBar(bool show);

    // Skill use.
    void attackGTarget();
    bool checkActiveSkill();
    // The hero icon tap in hand mode; the message of a failed check goes to the fight screen.
    bool clickCheckActiveSkill();
    void attackActiveTarget();
    void startAttack(SkillPojo& skill);
    void chantOverHandler();
    void breakActiveSkill(bool penalty, bool keepChant = false);
    void breakChant();
    void overActiveSkill();
    void overLastActiveSkill();
    void timeOverLastActiveSkill();
    bool getIsTriggerActiveSkill() const;
    int getIsTriggerActiveSkillType() const;
    std::vector<Handle<FighterState>> checkRectMost(SkillPojo& skill);

    void setDie();

  protected:
    void onDispose() override;

  private:
    FightWorld* world_ = nullptr;
    Ref<TimerBack> chantTimer_;
    std::vector<Handle<FighterState>> airCutTargets_;
    bool releaseTimerRunning_ = false;

    void think();
    FighterState* findTarget() const;
    void moveStep();
    double distanceTo(const FighterState& other) const;
    bool goAhead() const;
    void landAttack(SkillPojo& skill);
    void releaseNotValid();
};
