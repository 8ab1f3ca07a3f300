#pragma once
// A fighter on the battlefield: a walking figure with its logical state, what it decides each step, and how it
// starts, chants, releases and breaks its attacks and skills. Without a fight screen it runs with no figure.
#include "game/fight/engine/behavior_role.h"
#include "game/fight/engine/grid.h"

#include <vector>

class Attack;
class AttackRecord;
class ColorController;
class FighterState;
class GBitmap;
class FightWorld;
class IntelligentPojo;
class SkillPojo;
class TimerBack;

// What one use of a fighter holds, at a free fighter's values; the release resets it by one assignment.
struct IntelligentRoleUse {
    bool isAutoReleaseSkill = true;
    bool isSelected = false;
    bool isInFight = false;
    int activeSkillCode = -1;
    bool isDefined = false;
    // Got the regroup's extra speed, which the end of the regroup takes back.
    bool regroupSped = false;

  protected:
    FightWorld* world_ = nullptr;
    std::vector<Handle<FighterState>> airCutTargets_;
    bool releaseTimerRunning_ = false;
};

class IntelligentRole : public BehaviorRole, public IntelligentRoleUse {
  public:
    // intents: below INTENT10 the fighter decides for itself
    static constexpr int INTENT0 = 0;
    static constexpr int INTENT1 = 1;
    static constexpr int INTENT2 = 2;
    static constexpr int INTENT3 = 3;
    static constexpr int INTENT10 = 10;
    static constexpr int INTENT11 = 11;
    static constexpr int INTENT200 = 200;
    static constexpr int INTENT201 = 201;
    static constexpr int INTENT202 = 202;
    static constexpr int INTENT203 = 203;
    static constexpr int BAR_W = 80;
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

    Ref<FighterState> state;
    // The last hand order; written and cleared, read by nothing.
    int handOperationIntent = 0;
    Handle<IntelligentRole> handOperationTarget;
    GridPoint handOperationPos{.x = -1, .y = -1};
    int skillMaskIndex = 0;

    void setPojo(FightWorld& world, const Ref<IntelligentPojo>& pojo, bool playerRole, int roleID);
    // Places the fighter at the entry point of its slot and loads its figure, or with no screen stands it at once.
    // The side classes set the side's start values first.
    void init() override;
    void initLoadOver(const Ref<LoadFile>& file) override;
    void update() override;
    void updateSkillCD();

    // What the side classes change (PlayerRole, MonsterRole); the defaults do nothing.
    virtual void noTarIntent() {}
    virtual void checkIsSkillState() {}
    virtual void setActiveSkillState() {}
    virtual void setSelActiveSkillState() {}
    // The hit reaction: from standing or running, stops the walk and plays it unless the tutorial runs.
    virtual void playIsAttackAction();
    virtual void dealAttackCore(const Attack& /*attack*/, std::vector<AttackRecord>& /*records*/) {}
    virtual void dealIsAttackCore(const Attack& /*attack*/) {}
    virtual void dealLostLifeValueCore(int /*value*/, int /*kind*/) {}
    virtual void dealDieCore() {}

    IntelligentPojo& intellPojo() const;
    bool isSummon() const;
    int side() const;
    int lifeState() const override;
    void setLifeState(int value) override;
    // False while the fighter plays its hit reaction.
    bool setTargetPos(double x, double y, int arrival = 0) override;
    void backIntent() override;
    BehaviorRole* getTargetRole() const override;
    void setTargetRole(BehaviorRole* role) override;
    void playOverGAttack() override;
    void playOverIsAttack() override;
    // The chant's end does nothing: the chant timer drives the release.
    void playOverChant() override {}

    // Hand orders: attack a fighter (refused while stunned), walk to a spot (obeyed even stunned).
    void setDragTargetAttack(IntelligentRole* target);
    void setDragTargetDefine(double x, double y);
    // A scripted walk that does not follow the target.
    void setMoveToPos(int newIntent, double x, double y);
    void breakDefine() { isDefined = false; }
    void removeHandIntent();
    // The squared distance to the record, truncated, within range; with the flag also in the same lane.
    bool checkIsAttackIn(const IntelligentPojo& other, int range, bool sameLine) const;
    // The same test on the current target; false without one.
    bool checkTarIsAttackIn(int range, bool sameLine) const;
    // Careers 1 and 8 fight from afar.
    bool isFar() const;
    // Clamps the life and redraws the bar; it shows for 3000 ms after a change that leaves it below full.
    void setLifeBar(bool force);
    void showSelectRing();
    void hideSelectRing();
    void scaleMax();
    void scaleMin();
    void scaleOri();
    // The shadow, life bar and ring; they live on the ground and bar layers, not on the fighter.
    void buildDisplayParts();
    void releaseFighterDisplay();
    // The figure is built: tints, opacity and the stop reach it.
    bool hasFigure() const { return initLoadO && getClipRole() != nullptr; }
    // Colours every image of the figure; white takes the tint off.
    void paintTint(uint32_t colour);
    Ref<ColorController> tint;
    Ref<GBitmap> fightShadow;
    Ref<GBitmap> lifeBarBG;
    Ref<GBitmap> lifeBar2;
    Ref<GBitmap> lifeBar;
    Ref<GBitmap> selectRing;
    int lifeNum = 0;
    int topShowTimeIndex = 0;
    int topEffectShowTimeIndex = 0;
    int inEffectTimeIndex = 0;

    // The decision loop and the side's walk when no enemy is in the lane.
    void intellLogic();
    void faceTo(const FighterState& other);
    static bool checkIsG_Far(const SkillPojo& skill);

    // Skill use.
    void attackGTarget();
    bool checkActiveSkill();
    // The hero icon tap in hand mode; the message of a failed check goes to the fight screen.
    bool clickCheckActiveSkill();
    // Shows the message of activeSkillCode.
    void attackActiveNullTarget();
    void attackActiveTarget();
    void startAttack(SkillPojo& skill);
    void chantOverHandler();
    void breakActiveSkill(bool penalty, bool keepChant = false);
    void breakChant();
    void overActiveSkill();
    void overLastActiveSkill();
    // The performances' end calls: each ends the release.
    void backPerformSkill();
    void backChargeSkill();
    void backSpareSkill();
    void backBlizzardSkill();
    void backAirCutSkill();
    void timeOverLastActiveSkill();
    bool getIsTriggerActiveSkill() const;
    int getIsTriggerActiveSkillType() const;
    std::vector<Handle<FighterState>> checkRectMost(SkillPojo& skill);
    const std::vector<Handle<FighterState>>& airCutTargets() const { return airCutTargets_; }

    void setDie() override;
    void showDropItem();
    void playOverDied() override;
    void isDoDied() override;

  protected:
    void onDispose() override;

  private:
    FighterState* pickGeneralTarget(FighterState* seen);
    void tauntCheck();
    void updateDisplayParts();
    void placeDisplayParts();
    void hideRingOnly();
    double ringAngle = 0;
    double zoomFrom = 1;
    double zoomTo = 1;
    int zoomMs = 0;
    int zoomLength = 0;
    void updateQueues();
    bool goAhead() const;
    void landAttack(SkillPojo& skill);
    // What the release shows and who carries its hit, by the skill's performance (intelligent_role_release.cpp).
    void releasePerformance(SkillPojo& skill, class Attack& attack);
    // The area warning of an enemy air-cut and the pop of the figure; false when the chant is refused.
    bool startChantCues(SkillPojo& skill);
    bool releaseActionPlays() const;
    void breakAirCut();
    // Removes the area warning when this fighter is the one it shows.
    void dropAreaWarning();
    // The running air-cut, good until its end call or a break.
    Handle<class Effect> demoAirCut;
    void releaseNotValid();
};
