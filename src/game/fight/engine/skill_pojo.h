#pragma once
// One skill of one fighter at its level, and one effect of a skill.
#include "platform/lifetime.h"

#include <string>
#include <vector>

// The fields of an effect with their initial values; a reset record holds exactly these.
struct EffectPojoFields {
    bool active = true;
    int orderId = 0;
    int id = 0;
    int buffID = 0;
    int level = 0;
    std::string name;
    std::string desp;
    int attackTargetType = 0;
    int type = 0;
    double parame0 = 0;
    double grow0 = 0;
    double parame1 = 0;
    double grow1 = 0;
    int lastTime = 0;
    int skillAttackArea = 0;
    int skillAttackArea1 = 0;
    int attackTargetCounts = 0;
    int attackRate = 0;
    int orderIndex = 0;
    int withAttackRate = 0;
    int effectType = -1;
    int addID = 0;
    int attackParam = 0;
    int resID = -1;
    int isEffectID = -1;
    int endEffectID = 0;
    std::string isEffectDesp;
    std::string endEffectDesp;
    int isEffInQueue = 0;
    int intelvalTrigger = 0;
    int isAttackEffID = -1;
};

class EffectPojo : public BaseObject, public EffectPojoFields {
  public:
    // A new record outside the pool, in use, with every field copied: a buff's own copy.
    Ref<EffectPojo> getDuplicate() const;
    // Table values arrive x 10000.
    void resetParame();
    // Grows both values to the skill level, then scales them (the fill of the set-up readers).
    void growToLevel(int curLevel);

  protected:
    void onDispose() override;
};

struct SkillPojoFields {
    bool active = true;
    int id = 0;
    int skillID = 0;
    std::string skillName;
    int quality = -1;
    int curLevel = 0;
    int imageID = -1;
    std::string res_url;
    int attackEffID = -1;
    int attackProcessEffID = -1;
    int attackAction = -1;
    int type = -1;
    int curSkillCD = 0;
    int maxSkillCD = -1;
    int fixedSkillCD = -1;
    int toCDDelayTime = 0;
    int releaseCountsMax = 0;
    int chantTime = 0;
    bool releaseAbled = false;
    int skillProperty = -1;
    int skillAttackDis = 0;
    int attackTargetType = -1;
    int triggerType = 0;
    int skillRate = 0;
    int skillAttackArea = 0;
    int attackTargetCounts = 0;
    bool isPiercing = false;
    int specialType = 0;
    bool actionLoop = false;
    int lastReleaseCounts = 0;
    int lastReleaseEveryTime = 0;
    bool isCanBreak = true;
    int priority_type = 0;
    int priority_target = 0;
    int eggSpeed = 20;
    int skillShock = 0;

  protected:
    int releaseCounts_ = 0;
};

class SkillPojo : public BaseObject, public SkillPojoFields {
  public:
    // skill kind
    static constexpr int SKILL_ISKILL = 0;
    static constexpr int SKILL_DEACTIVE = 1;
    static constexpr int SKILL_RING = 2;
    static constexpr int SKILL_GENERAL = 3;
    static constexpr int SKILL_BADGE = 4;
    static constexpr int SKILL_PRO_PHY = 0;
    static constexpr int SKILL_PRO_MAG = 1;
    static constexpr int SKILL_PRO_BOTH = 2;
    // target kind
    static constexpr int TARGET_SELF = 0;
    static constexpr int TARGET_TAR_OHTER = 1;
    static constexpr int TARGET_TAR_OWNER = 2;
    static constexpr int TARGET_NO_TAR = 3;
    static constexpr int TARGET_MY_TAR = 4;
    // trigger kind
    static constexpr int TRIGGER0 = 0;
    static constexpr int TRIGGER1 = 1;
    static constexpr int TRIGGER2 = 2;
    static constexpr int TRIGGER3 = 3;
    static constexpr int TRIGGER4 = 4;
    // chant state of a fighter
    static constexpr int CHANT_NO = 0;
    static constexpr int CHANT_ING = 1;
    static constexpr int CHANT_OVER = 2;
    // performance
    static constexpr int SKILL_PERFORM_G = 0;
    static constexpr int SKILL_PERFORM_CHARGE = 1;
    static constexpr int SKILL_PERFORM_SPARE = 2;
    static constexpr int SKILL_PERFORM_BLIZZARD = 3;
    static constexpr int SKILL_PERFORM_AIR_CUT = 4;
    // target priority
    static constexpr int PRIORITY_TYPE_NO = 0;
    static constexpr int PRIORITY_TYPE_CARRER = 1;
    static constexpr int PRIORITY_TYPE_LIFE = 2;
    static constexpr int LIFE_LOW = 1;
    static constexpr int LIFE_HIGH = 2;

    std::vector<Ref<EffectPojo>> effects;

    // Cool-down in ms from attack speed; a sum of 0 gives 0.
    static double setMSpeed(int speed, int bonus);

    int releaseCounts() const { return releaseCounts_; }
    void setReleaseCounts(int value) { releaseCounts_ = value < 0 ? 0 : value; }

    void update();
    void backCD(int ms = -1);
    void setCurCD(int ms);
    void setCDTime(int speed, int bonus, bool on);
    void backCounts() { setReleaseCounts(releaseCountsMax); }
    void find_ID_Parame(int effectType, double value, double rate);
    EffectPojo* getEffectByOrder(int order) const;
    Ref<SkillPojo> getDuplicate() const;

  protected:
    void onDispose() override;

  private:
    void clampCD();
};
