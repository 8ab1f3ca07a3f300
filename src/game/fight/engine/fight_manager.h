#pragma once
// The battle controller: it turns the set-up's records into fighters, walks them in, runs the waves in steps of
// 25 ms, regroups the heroes between waves, decides and sends the result, and resets itself for the next fight.
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_host.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/timer_back.h"
#include "platform/clock.h"
#include "platform/lifetime.h"

#include <vector>

class Effect;
class EffectPojo;
class GBitmap;
namespace display {
class Container;
}
class IntelligentPojo;
class IntelligentRole;
class TimerBack;

using RoleList = std::vector<Ref<IntelligentRole>>;

// The counters and sums of one fight, at the values its end leaves; the end resets them by one assignment.
struct FightCounters {
    int fightResult = -1;  // FightConfig::F_RESULT_OVER
    int allFTime = 0;
    int limitT = 0;
    int needReadyCount = 0;
    int sortIndex = 0;
    int checkRIndex = 0;
    int checkAddInIndex = 0;
    int allFTimeIndex = 0;
    int toDelayIndex = 0;
    bool isFightBack = false;
    bool pvpStep = false;
    int everyMaxLifeValue = 0;
    int everyTakeLifeValue = 0;
    int attackLifeValue = 0;
};

class FightManager : public BaseObject, public FightWorld, public FightCounters {
  public:
    static constexpr int RECOVERY_LIFE = 20;
    // The playfield's right edge and the clamps inside it; set by the grid's set-up.
    static inline int OWNER_LINEX = 940;
    static inline int OWNER_LINEX_INNER = 920;
    static inline int OWNER_LINEX_INNER_L = 10;
    static constexpr int COLLIDE_DIS = 60;

    static FightManager& getInstance();

    FightHost* host = nullptr;
    platform::Random random;

    RoleList owners;
    RoleList monsters;
    RoleList allRoles;
    RoleList showListRoles;
    RoleList betrays;
    RoleList waitRemoveListMonsters;
    std::vector<Ref<IntelligentPojo>> playerPojos;
    std::vector<Ref<IntelligentPojo>> monsterPojos;
    std::vector<Ref<SkillPojo>> BadgeList;
    std::vector<Ref<SkillPojo>> M_BadgeList;
    std::vector<Ref<IntelligentPojo>> summonPojos;
    std::vector<AttackRecord> playRecordS_;
    std::vector<AttackRecord> monsterRecordS_;

    int fightState = 0;
    int copyAllFTime = 0;
    bool isReleaseSkill = false;
    double recordTime = 0;
    double recordTimest = 0;

    // Called by the fight screen.
    void init();
    void update();
    void setOwnerHandReleaseSkillState(bool handMode);
    void startOnesF();
    void setCounts();
    void getNextCountsMonsterPojos(int wave = -1);

    // Called by the fighters and the controller itself.
    void checkEnabledStartF();
    void setSelectByRole(IntelligentRole& hero);
    void addInFighting(const Ref<IntelligentRole>& role);
    void removeInFighting(IntelligentRole& role);
    void addInWaitForRemoveList(IntelligentRole& role);
    void BadgeSKill(std::vector<Ref<SkillPojo>>& badges, const RoleList& side);
    void triggerLeadRoleRingSKill(int skillType, IntelligentRole& caster, const RoleList& enemies,
                                  std::vector<Ref<SkillPojo>>& skills);
    bool isPVP() const;

    // Results.
    void checkFightResult();
    void sendToServerFail(bool force = false);
    void sendToServerSuccess(bool force = false);
    void sendToServerSuccessAll(bool force = false);
    void checkBackTimeFight();
    void sendServerFResult();
    void sendServerTeamFightResult();
    void sendServerTeamFightResultTo();
    void resetFightResultOnBreakLine();
    int checkLev() const;

    // Waves.
    void ownerToBackTeamPos();
    void endOneFight(bool disposeMonsters = false);
    void DelayOverFight();

    // Life sums.
    void dealEveryMaxLife();
    void dealEveryLife();
    int getAttackAllLife() const { return attackLifeValue; }
    int getOwnerAllLifeValue() const;
    FightLifeReport& getOwnerAndMonstersLife();

    // Summons.
    void addSummonPojo(const Ref<IntelligentPojo>& pojo);
    IntelligentPojo* findSummonPojo(int code) const;
    std::vector<Ref<IntelligentPojo>>& getSummonPojos() { return summonPojos; }
    Ref<IntelligentRole> bornSummonRole(int summonID, int code, IntelligentRole* summoner, IntelligentRole* target,
                                        const SkillPojo& skill);
    static int getID();

    // Connection loss during a fight.
    void closeSocketTip();
    void reSignIn();
    void tryToReconnect();
    void ableReconnect();

    // Tutorial hooks.
    bool fightOK() const;
    bool chickBoss() const;
    bool getRolePos(int code, double& x, double& y) const;
    // A player's move order to the point for the first hero with the code; false when no hero has it.
    bool gotoRole(double x, double y, int code);

    // The playfield and the searches.
    static bool isInScreen(double x, double y);
    static int getInScreenPosx(double x);
    static bool isInSameLine(const IntelligentPojo& a, const IntelligentPojo& b);
    FighterState* findAttackTarOther(const FighterState& seeker, int range, bool sameLine, bool forwardOnly = false,
                                     bool spare = true, int priorityType = 0, int priorityTarget = 0);
    FighterState* findAttackTarOwner(const FighterState& seeker, int range, bool sameLine, bool forwardOnly = false,
                                     bool allowSelf = true, bool spare = true, int priorityType = 0,
                                     int priorityTarget = 0);
    FighterState* findVisibleTarOther(const FighterState& seeker, bool forwardOnly = false, int priorityType = 0,
                                      int priorityTarget = 0);
    FighterState* checkHasEnemyPVEAllLine(int side, const FighterState& seeker);
    EffectPojo* getFightEffPojo(SkillPojo& skill);
    FighterState* getCollideRoleByRect(int side, int x, int y, int w, int h, int laneY, const FighterList& skip);
    FighterState* getCollideRoleByLine(int side, int x, int y, int reach, int laneY, const FighterList& skip);

    // The pause mask, the drawing order and the overlap nudge.
    bool isTempMask = false;
    std::vector<Handle<IntelligentRole>> noPauseQueues;
    Handle<IntelligentRole> tempIntelligentRole;
    Ref<GBitmap> tempMask;
    // The caster's cast visual; the effect manager runs it, and the step under the mask once more.
    Handle<Effect> tempEffect;
    GridPoint gp;
    void addPauseMask(IntelligentRole& caster);
    // Lifts the mask for its caster (by code), or with none given.
    void removePauseMaskByRole(FighterState* fighter);
    bool isMaskShow() const { return isTempMask; }
    bool hasPauseQueue() const { return !noPauseQueues.empty(); }
    bool isTempInt(int code) const;
    void setTempEffect(const Ref<Effect>& effect);
    void showTempMask(display::Container& layer, int index);
    void hideTempMask();
    void sortAllRoles();
    void checkAddIn();
    GridPoint& getRandomPos(const IntelligentRole& fighter);

    IntelligentRole* roleOf(const FighterState& fighter) const;

    // FightWorld
    bool isPVE() const override { return !isPVP(); }
    int fightPlayerRate() const override { return host ? host->fightPlayerRate : 1; }
    int getRandomValue(double n) override;
    bool isGuding() const override { return guding_; }
    bool holdsHitReactions() const override { return guding_ || (host && host->tutorialRunning()); }
    std::vector<AttackRecord>& playRecordS() override { return playRecordS_; }
    std::vector<AttackRecord>& monsterRecordS() override { return monsterRecordS_; }
    BuffQueue& buffQueue() override { return queue_; }
    FighterList getAreaTargets(int side, FighterState* target, int halfWidth, int halfHeight, int count,
                               bool includeCaster, FighterState& caster, int effectKind, int skillTargetType,
                               int conditionID, int conditionType) override;
    FighterList getAreaTargetsNoTar(int side, int halfWidth, int halfHeight, int count, bool includeCaster,
                                    FighterState& caster, int x, int y, int effectKind, int skillTargetType,
                                    int conditionID, int conditionType) override;
    void NoFight(FighterList& list, bool dropOffScreen) override;
    Ref<FighterState> bornSummon(int summonNumber, int code, FighterState& source, FighterState& near,
                                 const SkillPojo& skill) override;
    void removeSummon(FighterState& summon) override;
    void addBetray(FighterState& fighter) override;
    void removeBetray(FighterState& fighter) override;
    void addInWaitForRemoveList(FighterState& fighter) override;
    void removePauseMaskByRole(FighterState& fighter) override {
        if (isMaskShow()) removePauseMaskByRole(&fighter);
    }
    void addFightTimer(int ms, std::function<void()> callback) override;
    int currentAction(const FighterState& fighter) const override;
    int direct(const FighterState& fighter) const override;
    void setDie(FighterState& fighter) override;
    void stopMoveTo(FighterState& fighter) override;
    void startHitReaction(FighterState& fighter) override;
    void breakActiveSkill(FighterState& fighter, bool penalty) override;
    void startAttack(FighterState& fighter, SkillPojo& skill) override;
    void clearOrders(FighterState& fighter) override;
    void playIsAttackAction(FighterState& fighter) override;
    void dealIsAttackCore(FighterState& fighter, const Attack& attack) override;
    bool hasDisplay(const FighterState& fighter) const override;
    void redrawLifeBar(FighterState& fighter) override;
    void addEffect(FighterState& fighter, int clipID, int direction, bool follow) override;
    int playLoopEffect(FighterState& fighter, int clipID, int direction) override;
    void stopLoopEffect(FighterState& fighter, int token) override;
    void addMissLifeEffect(FighterState& fighter, int value, int style) override;
    void addCritEffect(FighterState& fighter, int value, int style) override;
    void shock() override;
    // A floating text of an effect kind over a fighter.
    void addTextEffect(FighterState& fighter, int kind, const std::string& text);
    void paintTint(FighterState& fighter, uint32_t colour) override;
    void setDisplayAlpha(FighterState& fighter, double alpha) override;
    void setDisplayVisible(FighterState& fighter, bool visible) override;
    void stopAction(FighterState& fighter, bool stop) override;
    void addThrowfly(FighterState& fighter, int distance) override;
    void addMoveToEffect(FighterState& source, FighterState& target, int direction, int distance, int kind) override;
    void setForbiddenSkillState(FighterState& hero, bool forbidden) override;
    void playSummonEff(FighterState& summon, bool follow) override;
    void releaseDisplayParts(FighterState& fighter) override;

  protected:
    void onDispose() override;

  private:
    FighterList tempTars;
    // The figures of a fight's end: the life each record's fighter has left, what each side lost, the duration.
    void closeRecords(FightResultReport& report);
    void maskSkillSort();
    void updateNoPauseQueue();
    FighterState* isAttackAndLine(const FighterState& seeker, const RoleList& list, int range, bool sameLine,
                                  bool forwardOnly, bool allowSelf, int side, int priorityType, int priorityTarget);
    FighterList getAreaTargetsc(int side, int a, int b, int count, bool includeCaster, FighterState& caster, int rx,
                                int ry, int effectKind, int skillTargetType, int conditionID, int conditionType);
    template <class Hit>
    FighterState* collide(int side, int laneY, const FighterList& skip, Hit hit);
    BuffQueue queue_;
    FightLifeReport lifeReport_;
    bool guding_ = false;
    // A final result waits for its sending; a reconnect drops it so that it goes out once, after the login.
    bool resultPending_ = false;
    // A team fight's report of a won middle wave waits for the next wave; one sent before a reconnect is sent again
    // after the login, as it may have been lost with the old connection.
    bool waveReportUnanswered_ = false;
    bool resendWaveReport_ = false;
    Ref<TimerBack> resultTimer_ = makeRef<TimerBack>();
    void startResultTimer();
    uint32_t fightUse_ = 1;

    void bornMonster(const Ref<IntelligentPojo>& pojo);
    // A PlayerRole for the own side, a MonsterRole for the other.
    Ref<IntelligentRole> makeRole(const Ref<IntelligentPojo>& pojo, bool playerRole, int id);
    void updateTimers();
    void startFight();
    void walkIn();
    void startWaveSkills();
    void healRegroup(IntelligentRole& role);
    void fightTimer(int ms, void (FightManager::*fn)());
    void heal(IntelligentRole& role);
};
