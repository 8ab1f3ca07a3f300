#pragma once
// The fighter record: identity, side, formation slot, the combat attributes, life and shield, ranges, skills, drops.
#include "game/fight/engine/skill_pojo.h"
#include "platform/lifetime.h"

#include <string>
#include <vector>

class DropItem;
class SummonVul;

struct BaseDisPlayPojoFields {
    bool active = true;
    int index = -1;
    int gameID = 0;
    int code = 0;
    std::string name;
    int width = 0;
    int height = 0;
    double posx = -1;
    double posy = -1;
    int resID = -1;
    std::string res_url;
    double scaleRate = 1;
};

class BaseDisPlayPojo : public BaseObject, public BaseDisPlayPojoFields {
  protected:
    void onDispose() override;
};

class RolePojo : public BaseDisPlayPojo {};

class BehaviorPojo : public RolePojo {
  public:
    int copyMoveSpeed = 50;

    int moveSpeed() const { return moveSpeed_; }
    // A speed below 1 falls back to copyMoveSpeed.
    void setMoveSpeed(int value) { moveSpeed_ = value < 1 ? copyMoveSpeed : value; }

  protected:
    void onDispose() override;

  private:
    // A reset record holds what dispose stores through the accessor: the fallback speed.
    int moveSpeed_ = 50;
};

struct IntelligentPojoFields {
    // attribute block, codes 1 to 34 (25 to 27 live behind accessors)
    int phyAttack = 0;
    double phyAttackMu = 0;
    int phyAttackAdd = 0;
    int phyDefine = 0;
    double phyDefineMu = 0;
    int phyDefineAdd = 0;
    int strength = 0;
    double phyAttackAddPer = 0;
    double phyAttackLost = 0;
    int magicAttack = 0;
    double magicAttackMu = 0;
    int magicAttackAdd = 0;
    int magicDefine = 0;
    double magicDefineMu = 0;
    int magicDefineAdd = 0;
    int intelligence = 0;
    double magicAttackAddPer = 0;
    double magicAttackLost = 0;
    int uniqueAttack = 0;
    int uniqueDefine = 0;
    int physical = 0;
    int Crit = 0;
    int dodge = 0;
    int MSpeed = 0;
    int critMul = 0;
    int LifeMul = 0;
    int addHP = 0;
    int PhysicsHP = 0;
    int MagicHP = 0;
    int Physics_R = 0;
    int Magic_R = 0;

    int summonID = 0;
    int groupType = -1;
    int career = -1;
    int level = -1;
    int posNum = -1;
    int posGridNum = -1;
    int urlIconID = -1;
    int badgeID = -1;
    int quality = -1;
    int relHP = 0;
    double phySkillMu = 0;
    double magicSkillMu = 0;
    double cureRate = 0;
    double cureRate2 = 0;
    int attackDis = 0;
    int hateDis = 0;
    int visibileDis = 0;
    int toFightDelayTime = 0;
    bool isBetray = false;
    bool isLeader = false;
    int isBoss = 0;
    Ref<SkillPojo> curIsKillSkill;
    Ref<SkillPojo> curGeneralSkill;
    std::vector<std::string> CharacteristicMarkS;
    std::vector<Ref<SkillPojo>> skillList;
    std::vector<Ref<SkillPojo>> curDeactiveSkill;
    // drop items of the wave store; disposed with dispostDrop
    std::vector<Ref<DropItem>> dropItems;

  protected:
    int curLife_ = 0;
    int maxLife_ = 1;
    int extraLife_ = 0;
};

class IntelligentPojo : public BehaviorPojo, public IntelligentPojoFields {
  public:
    static constexpr int ATT_NONE = 0;
    static constexpr int ATT_PHYSICS_ATTACK_BASE = 1;
    static constexpr int ATT_PHYSICS_ATTACK_A = 2;
    static constexpr int ATT_PHYSICS_ATTACK_ADD = 3;
    static constexpr int ATT_PHYSICS_DEF_BASE = 4;
    static constexpr int ATT_PHYSICS_DEF_A = 5;
    static constexpr int ATT_PHYSICS_DEF_ADD = 6;
    static constexpr int ATT_STR = 7;
    static constexpr int ATT_PHYSICS_HURT_ADD = 8;
    static constexpr int ATT_PHYSICS_HURT_DEL = 9;
    static constexpr int ATT_MAGIC_ATTACK_BASE = 10;
    static constexpr int ATT_MAGIC_ATTACK_A = 11;
    static constexpr int ATT_MAGIC_ATTACK_ADD = 12;
    static constexpr int ATT_MAGIC_DEF_BASE = 13;
    static constexpr int ATT_MAGIC_DEF_A = 14;
    static constexpr int ATT_MAGIC_DEF_ADD = 15;
    static constexpr int ATT_INT = 16;
    static constexpr int ATT_MAGIC_HURT_ADD = 17;
    static constexpr int ATT_MAGIC_HURT_DEL = 18;
    static constexpr int ATT_SKILL_ATTACK = 19;
    static constexpr int ATT_SKILL_DEF = 20;
    static constexpr int ATT_STA = 21;
    static constexpr int ATT_CRITICAL = 22;
    static constexpr int ATT_DUCK = 23;
    static constexpr int ATT_ATTACK_SPEED = 24;
    static constexpr int ATT_MOVE_SPEED = 25;
    static constexpr int ATT_CHANGE_HP_MAX = 26;
    static constexpr int ATT_HP_RELIVE = 27;
    static constexpr int ATT_CRITICAL_Multiple = 28;
    static constexpr int ATT_HP_Multiple = 29;
    static constexpr int ATT_HP_ADD = 30;
    static constexpr int ATT_PHYSICS_HP = 31;
    static constexpr int ATT_MAGIC_HP = 32;
    static constexpr int ATT_PHYSICS_REBOUND = 33;
    static constexpr int ATT_MAGIC_REBOUND = 34;

    int curLife() const { return curLife_; }
    int maxLife() const { return maxLife_; }
    int extraLife() const { return extraLife_; }
    // Held between 0 and maxLife.
    void setCurLife(int value);
    // At least 1; lowers a larger curLife to it.
    void setMaxLife(int value);
    // At least 0.
    void setExtraLife(int value) { extraLife_ = value < 0 ? 0 : value; }

    // Attribute code 1 to 34 as a real, 0 for any other code.
    double attribute(int attributeCode) const;
    // Stores a value for code 1 to 34 in the field's own type, through the accessors; other codes change nothing.
    void setAttribute(int attributeCode, double value);

    void resetParame();
    // A signed change; a loss is taken from the shield first.
    void addCurLife(int delta);
    void addPerMaxLife(double ratio);
    void setCurSkill();
    void resetCurSkill();
    SkillPojo* getSkillByID(int skillID) const;
    void find_SkillID_Parame(int kind, int effectType, double value, double rate);
    // Nothing in the game calls it.
    void setCurIsKillSkill(int ms);
    Ref<IntelligentPojo> getDuplicate() const;
    void makeProperty(const IntelligentPojo& summoner, const SummonVul& modifier);
    void dispostDrop();

  protected:
    void onDispose() override;
};
