#pragma once
// The logical side of a fighter: its record, life state, statuses, buffs, summons and show queues, and the rules
// of hit intake, buffs and statuses over them. The display actor owns one and answers for it through FightWorld.
#include "framework/tween/figure_tints.h"
#include "game/fight/engine/buff_records.h"
#include "game/fight/engine/figure_actions.h"
#include "game/fight/engine/life_states.h"
#include "platform/lifetime.h"

#include <deque>
#include <string>
#include <vector>

class Attack;
class BuffEffect;
class EffectPojo;
class FighterState;
class FightWorld;
class IntelligentPojo;
class SkillPojo;

// What one use of a fighter's state holds, at a free state's values; the release resets it by one assignment.
struct FighterStateUse {
    FightWorld* world = nullptr;
    // The actor that owns this state, so that the world's answers can find its figure.
    Handle<BaseObject> owner;
    Ref<IntelligentPojo> intellPojo;
    // PlayerRole (every own-side fighter) or MonsterRole (every other-side fighter)
    bool isPlayerRole = false;
    int isDied = 0;  // IS_NO
    Handle<FighterState> targetRole;
    Ref<SkillPojo> curSkill;
    bool isTriggerActiveSkill = false;

    bool isOnlyFront = false;
    bool isForbidActiveSkill = false;
    bool isVertigo = false;
    int isImmune = -1;
    bool isHideSelf = false;
    bool isHide = false;
    bool isThrowfly = false;
    bool isNoDie = false;
    bool isNoLostLife = false;
    bool isMaxByLine = true;
    bool isMaxByLineOther = true;
    int colorController = 0;  // NO_EFFECT
    Handle<FighterState> summonParent;
    int summonMax = 0;
    bool isSummon = false;
    bool isFreeze = false;
    std::vector<Handle<FighterState>> attackListS;
    std::vector<Ref<FighterState>> summonList;
    std::vector<std::vector<SummonVul>> summonVul_A;

    std::vector<Ref<BuffEffect>> buffEffect;
    std::vector<Ref<BuffEffect>> buffRingEffect;
};

class FighterState : public BaseObject,
                     public FighterStateUse,
                     public FigureActions,
                     public LifeStates,
                     public FigureTints {
  public:
    std::deque<int> topShowQueue;
    std::deque<Ref<BuffTipPojo>> topEffectShowQueue;
    std::deque<Ref<BuffEffQueuePojo>> inEffectQueue;

    bool isAlive() const { return isDied == IS_LIFE; }
    int groupType() const;
    // A floating text joins the text queue; the queue's owner disposes an entry once it is shown.
    void addTip(const std::string& text, int style);
    // The three paced display queues: a life change, a floating text, a hit visual.
    void addInTopQueue(int value) { topShowQueue.push_back(value); }
    void addInTopEffQueue(const Ref<BuffTipPojo>& tip) { topEffectShowQueue.push_back(tip); }
    void addInEffQueue(const Ref<BuffEffQueuePojo>& clip) { inEffectQueue.push_back(clip); }

    // Hit intake.
    void setIstoAtta(Attack& attack, int hitIndex = 0);
    void isAttackLostLife(FighterState* source, int value, bool isDodge, bool isCrit, const BuffEffQueuePojo& hitClip,
                          int kind = -1, int skillType = -1, bool playHit = true);
    void lostLifeValue(int value, bool isDodge = false, bool isCrit = false, int clipId = -1, int skillType = -1,
                       bool playHit = false, FighterState* healer = nullptr);
    void checkDied();
    void setIsNoDie(bool flag) { isNoDie = flag; }
    bool getIsNoDie() const { return isNoDie; }
    // The hit reaction, through the world, where a hero's own reaction replaces the base one.
    void playIsAttackAction();
    void baseHitReaction();
    void setIsAttackEffect();
    // A monster of a fight against monsters with no target turns on its attacker.
    void dealMonsterBackAttack(FighterState& source);
    void makeRedBurnBack();
    void dealIsAttackSkill();
    Ref<SkillPojo> getRateDeActiveSkill(bool onAttack);

    // Buffs.
    void DealBuffEffect(Attack& attack);
    // True when the effect may be added: a timed effect is refused while a buff of its group or buff id runs.
    bool checkAddGroup(const EffectPojo& effect) const;
    // True when effects of the type are refused for this fighter.
    bool getLostBuffByID(int type) const;
    static void lostTip(FighterState& fighter, const EffectPojo& effect);
    // The immunity words a hit of the effect shows over the fighter, or none.
    static const char* lostTipWords(const FighterState& fighter, const EffectPojo& effect);
    bool CheckCharMark(int id) const;
    bool hasBuffByID(int id) const;
    void addBuffEffect(const Ref<BuffEffect>& buff);
    void removeBuffEffect(const BuffEffect& buff);
    void removeBuffEffectByID(int id);
    void addInRingSkillList(const Ref<BuffEffect>& buff);
    void removeRingSkill();
    // Ends every buff, the last first.
    void disposeBuffList() { endBuffsFromLast(); }
    static Ref<BuffConditionPojo> getConditionTarData(int value);
    static int sortEffect(const EffectPojo& a, const EffectPojo& b);

    // Statuses.
    void setIsVertigo(bool flag);
    bool getIsVertigo() const { return isVertigo; }
    void setIsForbidActiveSkill(bool flag);
    bool getIsForbidActiveSkill() const { return isForbidActiveSkill; }
    bool getIsFobiddenSkillState() const { return isVertigo || isForbidActiveSkill; }
    void setIsImmune(int value) { isImmune = value; }
    int getIsImmune() const { return isImmune; }
    void setIsHideSelf(bool flag);
    bool getIsHideSelf() const { return isHideSelf; }
    void removeHideBuff();
    void setIsHide(bool flag);
    bool getIsHide() const { return isHide; }
    void setIsNoLostLife(bool flag) { isNoLostLife = flag; }
    bool getIsNoLostLife() const { return isNoLostLife; }
    void setFreezeAction(bool flag);
    bool getIsFreeze() const { return isFreeze; }
    void setIsMaxByLine(bool flag) { isMaxByLine = flag; }
    bool getIsMaxByLine() const { return isMaxByLine; }
    void setIsMaxByLineOther(bool flag) { isMaxByLineOther = flag; }
    bool getIsMaxByLineOther() const { return isMaxByLineOther; }
    void setPoisonEffect(bool flag);
    void setBurnEffect(bool flag);
    void isThrowFly(bool flag, int distance);
    void setIsBetray(bool flag);

    // Summons.
    void setSummonVal(const SummonVul& entry);
    void copySummonVal(std::vector<SummonVul>& group, const SummonVul& entry);
    int findSummonVal(int id) const;
    void setSummonPro(FighterState& source, int id);
    void addSummon(bool add, const Ref<FighterState>& summon);
    void playSummonEff(bool follow = true);
    void setSummonDie();
    void setSummonMax(int n) { summonMax = n; }
    FighterState* getLastSummonRole() const { return summonList.empty() ? nullptr : summonList.back().get(); }

    // Clean-up at death (and, with released, at the release).
    void removeSelfEffect(bool released = false);
    // The release of the logical side: buffs end, the record goes, the statuses return to their start values.
    void releaseState();

  protected:
    void onDispose() override;

  private:
    void dropShowQueues();
    void setTint(int state);
    void removeTint();
    void endBuffsFromLast();
};
