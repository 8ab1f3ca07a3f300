#pragma once
// The one fill of every description of a skill, badge, gear or item: the first X, Y and Z of a skill's text take the
// figures of a level, and "$", the tables' line break, becomes "\n".
#include <cstdint>
#include <string>
#include <string_view>

struct SkillData;

namespace description_text {

// Table values are hundredths; each part drops its fraction before the sum.
std::string fillFigures(std::string text, double xInitial, double xGrow, double yInitial, double yGrow, double zInitial,
                        double zGrow, int32_t level);
// A skill row's description at a level (items and badges carry their skill at level 1).
std::string skill(const SkillData& row, int32_t level);
// A plain description: its line breaks only.
std::string lineBreaks(std::string_view text);

}  // namespace description_text
