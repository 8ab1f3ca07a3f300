#pragma once
// The one numbering of combat attributes, 0 to 34, and how a single attribute value is written on screen.
#include <cstdint>
#include <optional>
#include <string>

class ValueNameConfig {
  public:
    static constexpr int32_t ATT_NONE = 0;
    static constexpr int32_t ATT_PHYSICS_ATTACK_BASE = 1;
    static constexpr int32_t ATT_PHYSICS_ATTACK_A = 2;
    static constexpr int32_t ATT_PHYSICS_ATTACK_ADD = 3;
    static constexpr int32_t ATT_PHYSICS_DEF_BASE = 4;
    static constexpr int32_t ATT_PHYSICS_DEF_A = 5;
    static constexpr int32_t ATT_PHYSICS_DEF_ADD = 6;
    static constexpr int32_t ATT_STR = 7;
    static constexpr int32_t ATT_PHYSICS_HURT_ADD = 8;
    static constexpr int32_t ATT_PHYSICS_HURT_DEL = 9;
    static constexpr int32_t ATT_MAGIC_ATTACK_BASE = 10;
    static constexpr int32_t ATT_MAGIC_ATTACK_A = 11;
    static constexpr int32_t ATT_MAGIC_ATTACK_ADD = 12;
    static constexpr int32_t ATT_MAGIC_DEF_BASE = 13;
    static constexpr int32_t ATT_MAGIC_DEF_A = 14;
    static constexpr int32_t ATT_MAGIC_DEF_ADD = 15;
    static constexpr int32_t ATT_INT = 16;
    static constexpr int32_t ATT_MAGIC_HURT_ADD = 17;
    static constexpr int32_t ATT_MAGIC_HURT_DEL = 18;
    static constexpr int32_t ATT_SKILL_ATTACK = 19;
    static constexpr int32_t ATT_SKILL_DEF = 20;
    static constexpr int32_t ATT_STA = 21;
    static constexpr int32_t ATT_CRITICAL = 22;
    static constexpr int32_t ATT_DUCK = 23;
    static constexpr int32_t ATT_ATTACK_SPEED = 24;
    static constexpr int32_t ATT_MOVE_SPEED = 25;
    static constexpr int32_t ATT_CHANGE_HP_MAX = 26;
    static constexpr int32_t ATT_HP_RELIVE = 27;
    static constexpr int32_t ATT_CRITICAL_Multiple = 28;
    static constexpr int32_t ATT_HP_Multiple = 29;
    static constexpr int32_t ATT_HP_ADD = 30;
    static constexpr int32_t ATT_PHYSICS_HP = 31;
    static constexpr int32_t ATT_MAGIC_HP = 32;
    static constexpr int32_t ATT_PHYSICS_REBOUND = 33;
    static constexpr int32_t ATT_MAGIC_REBOUND = 34;
    static constexpr int32_t ATT_COUNT = 35;

    // The display name of a code, or nullopt outside 0 to 34.
    static std::optional<std::string> getTypeName(int32_t code);
    // Codes 2, 5, 11, 14 and 29 hold ten-thousandths and are listed as percentages.
    static bool isRateCode(int32_t code);

    // One attribute line: the name, then the part after it (" +" and the value, or the value / 100 and "%" for a
    // rate code unless plain). A code without a name writes no name.
    struct Line {
        std::string name;
        std::string rest;
        std::string text() const { return name + rest; }
    };
    static Line attributeLine(int32_t code, int32_t value, bool plain = false);
    // value / 100 in its shortest decimal form: 250 gives "2.5", 1000 "10", 7 "0.07".
    static std::string hundredths(int32_t value);
};
