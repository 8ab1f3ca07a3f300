#pragma once
// The fight's shared vocabulary: sides, kinds, states, results and the effect types.
// The effect types share names with the attribute codes of IntelligentPojo but not their numbers from 10 on,
// so a name is always taken with its class.

#include <optional>

// A formation row: where a slot enters, and where it stands.
struct FormationRow {
    double entryX = 0;
    double entryY = 0;
    double standX = 0;
    double standY = 0;
};

class FightConfig {
  public:
    // sides
    static constexpr int GROUP_OWN = 0;
    static constexpr int GROUP_OTHER = 1;
    // fighter kind, compared with groupType
    static constexpr int PLAYER_TYPE = 0;
    static constexpr int MONSTER_TYPE = 1;
    // side kind of a fight
    static constexpr int PVE = 0;
    static constexpr int PVP = 1;
    // fight kind
    static constexpr int GENERAY = 0;
    static constexpr int CONSTRUCTION = 1;
    static constexpr int WORLD_BOSS = 2;
    static constexpr int PURIFICATION = 3;
    static constexpr int TRAIN = 4;
    static constexpr int TEAM = 5;
    static constexpr int JUNGLE = 6;
    static constexpr int EXERCISE = 7;
    static constexpr int COUNTRYFIGHT = 8;
    // fight result
    static constexpr int F_RESULT_NO = 0;
    static constexpr int F_RESULT_FAIL = 1;
    static constexpr int F_RESULT_SUCCSESS = 2;
    static constexpr int F_RESULT_SUCCSESS_ALL = 3;
    static constexpr int F_RESULT_OVER = -1;
    static constexpr int T_CURLIFE = 10;
    static constexpr int T_MAXLIFE = 10;
    // attack kind
    static constexpr int NEAR_ATTACK = 0;
    static constexpr int FAR_ATTACK = 1;
    // fight state
    static constexpr int F_NO = 0;
    static constexpr int F_INIT = 1;
    static constexpr int F_STEPPING = 2;
    static constexpr int F_STEPED = 3;
    static constexpr int F_START = 4;
    static constexpr int F_LOAD_MONS_OVER = 5;
    static constexpr int F_START_ONE = 6;
    static constexpr int F_END_ONE = 7;
    static constexpr int F_END = 8;
    // one fight step of fight time, whatever the frame's real duration
    static constexpr int STEP_MS = 25;

    // effect types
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
    static constexpr int ATT_PHYSICS_SKILL_A = 10;
    static constexpr int ATT_MAGIC_ATTACK_BASE = 11;
    static constexpr int ATT_MAGIC_ATTACK_A = 12;
    static constexpr int ATT_MAGIC_ATTACK_ADD = 13;
    static constexpr int ATT_MAGIC_DEF_BASE = 14;
    static constexpr int ATT_MAGIC_DEF_A = 15;
    static constexpr int ATT_MAGIC_DEF_ADD = 16;
    static constexpr int ATT_INT = 17;
    static constexpr int ATT_MAGIC_HURT_ADD = 18;
    static constexpr int ATT_MAGIC_HURT_DEL = 19;
    static constexpr int ATT_MAGIC_SKILL_A = 20;
    static constexpr int ATT_HP_CUR = 21;
    static constexpr int ATT_SKILL_ATTACK = 22;
    static constexpr int ATT_SKILL_DEF = 23;
    static constexpr int ATT_STA = 24;
    static constexpr int ATT_SKILL_HURT = 25;
    static constexpr int ATT_SKILL_HEALTH_A = 26;
    static constexpr int ATT_CRITICAL = 27;
    static constexpr int ATT_DUCK = 28;
    static constexpr int ATT_ATTACK_SPEED = 29;
    static constexpr int ATT_MOVE_SPEED = 30;
    static constexpr int ATT_MAX_PER = 31;
    static constexpr int ATT_CUR_PER = 32;
    static constexpr int ATT_PHYSICS_HURT_REBOUND = 33;
    static constexpr int ATT_MAGIC_HURT_REBOUND = 34;
    static constexpr int ATT_CHANGE_HP_MAX = 35;
    static constexpr int ATT_THE_CHARGE = 36;
    static constexpr int ATT_BEAT_BACK = 37;
    static constexpr int ATT_HP_CHANGE_HURT = 38;
    static constexpr int ATT_CD = 39;
    static constexpr int ATT_CLEAR_BUFF = 40;
    static constexpr int ATT_VERTIGO = 41;
    static constexpr int ATT_EAT_BLOOD = 42;
    static constexpr int ATT_IMMUNE = 43;
    static constexpr int ATT_SHIELD = 44;
    static constexpr int ATT_HAVE = 45;
    static constexpr int ATT_BAN_SKILL = 46;
    static constexpr int ATT_SKILL_USE = 47;
    static constexpr int ATT_SKILL_EFFECT_VALUE = 48;
    static constexpr int ATT_SKILL_HIT_PER = 49;
    static constexpr int ATT_INVISIBLE = 50;
    static constexpr int ATT_TAUNT = 51;
    static constexpr int ATT_POSION_EFFECT = 53;
    static constexpr int ATT_ICE_EFFECT = 54;
    static constexpr int ATT_MAG_EAT_BLOOD = 55;
    static constexpr int ATT_PHYSICS_SKILL = 56;
    static constexpr int ATT_MAGIC_SKILL = 57;
    static constexpr int ATT_POSION_PARAM = 58;
    static constexpr int ATT_SEPERATE_PARAM = 59;
    static constexpr int ATT_TAUNT_FIGHT_LINE = 60;
    static constexpr int ATT_HIDE = 61;
    static constexpr int ATT_LOSTBUFF = 62;
    static constexpr int ATT_THROW_EFFECT = 63;
    static constexpr int ATT_MAXLIFE_SHIELD = 64;
    static constexpr int ATT_NO_DIED = 65;
    static constexpr int ATT_NO_LOSTLIFE = 66;
    static constexpr int ATT_SUMMON = 67;
    static constexpr int ATT_SUMMON_PROPERTY = 68;
    static constexpr int ATT_DEAC_SKILL_EFFECT_VALUE = 69;
    static constexpr int ATT_DEAC_SKILL_HIT_PER = 70;
    static constexpr int ATT_ISKILL_EFFECT_VALUE = 71;
    static constexpr int ATT_ISKILL_HIT_PER = 72;
    static constexpr int ATT_CLEAR_TAR = 73;
    static constexpr int ATT_ADD_SUMMON_PROPERTY = 74;
    static constexpr int EFFECT_TYPE_COUNT = 75;  // 0 to 74; 52 is no type

    // each formation slot stands on the grid slot of the same number
    static constexpr int TEAM_TO_GRID[6] = {0, 1, 2, 3, 4, 5};

    static int getOtherGroup(int side) { return side == GROUP_OWN ? GROUP_OTHER : GROUP_OWN; }
    // -1 for a slot outside the table: the slot comes off the wire
    static int getGridPosByTeamPos(int slot) { return slot >= 0 && slot < 6 ? TEAM_TO_GRID[slot] : -1; }
    static int getCorrespondingGridNum(int a, int b) { return b / 3 * 3 + a % 3; }
    static int getCorrespondingGridNumByLine(int a, int b) { return b * 3 + a % 3; }

    // The formation tables and the battlefield set-up live with the grid (grid.cpp).
    static const FormationRow POS_NUM_R[4];
    static const FormationRow POS_NUM_L[4];
    static const FormationRow POS_NUM_L_M[6];
    // Computes the screen-dependent grid and the playfield lines; once per run, before the first fight.
    static void initGridPos();
    // The row of a grid slot: own side, the other side in PVE or in PVP; none for another side or slot.
    static std::optional<FormationRow> getPosByGridNum(int gridSlot, int side);
};
