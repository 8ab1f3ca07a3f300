/*
 * Maps attribute codes to display names and formats their values. attributeLine combines the name
 * lookup, the rate test and the division by 100.
 */
#include "game/heroes/value_name_config.h"

#include <array>
#include <string_view>

#include <fmt/format.h>

namespace {
// Indexed by code, so the order must follow the ATT_ constants. Names repeat (26, 29 and 30 share
// one), so a name cannot be turned back into a code.
constexpr std::array<std::string_view, ValueNameConfig::ATT_COUNT> NAMES = {
    "无",       "物理攻击", "物理攻击", "物理攻击", "物理防御", "物理防御", "物理防御", "力量",     "物理穿透",
    "物伤减免", "魔法攻击", "魔法攻击", "魔法攻击", "魔法防御", "魔法防御", "魔法防御", "智力",     "魔法穿透",
    "魔伤减免", "真实攻击", "真实防御", "体质",     "暴击",     "闪避",     "攻速",     "移动速度", "生命",
    "残血血量", "暴击倍数", "生命",     "生命",     "物理吸血", "魔法吸血", "物理反弹", "魔法反弹"};
}  // namespace

std::optional<std::string> ValueNameConfig::getTypeName(int32_t code) {
    if (code < 0 || code >= ATT_COUNT) return std::nullopt;
    return std::string(NAMES[static_cast<size_t>(code)]);
}

bool ValueNameConfig::isRateCode(int32_t code) {
    return code == ATT_PHYSICS_ATTACK_A || code == ATT_PHYSICS_DEF_A || code == ATT_MAGIC_ATTACK_A ||
           code == ATT_MAGIC_DEF_A || code == ATT_HP_Multiple;
}

std::string ValueNameConfig::hundredths(int32_t value) {
    // fmt writes the shortest text that reads back as the same double.
    return fmt::format("{}", static_cast<double>(value) / 100);
}

// Code 2 with value 250 gives " +2.5%" after the name, and " +250" when plain; code 7 gives "
// +250" either way.
ValueNameConfig::Line ValueNameConfig::attributeLine(int32_t code, int32_t value, bool plain) {
    Line line{.name = getTypeName(code).value_or(""), .rest = " +"};
    line.rest += !plain && isRateCode(code) ? hundredths(value) + "%" : std::to_string(value);
    return line;
}
