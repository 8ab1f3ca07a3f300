#include "sandbox/arena_state.h"

namespace sandbox {

ArenaState::ArenaState() {
    const char* names[] = {"铁拳", "夜枭", "灰狼", "赤焰", "孤鹰", "寒霜", "雷鸣", "疾风"};
    for (int i = 0; i < 8; ++i) {
        bots.push_back({.id = "bot" + std::to_string(i + 1),
                        .icon = 101 + i,
                        .name = names[i],
                        .level = 40 - i * 2,
                        // Around the player's 50th place, which no bot shares.
                        .rank = 44 + i + (44 + i >= 50 ? 1 : 0)});
    }
    goods = {
        {.id = 1,
         .icon = 213,
         .name = "体力药水",
         .price = 50,
         .descrip = "恢复60点体力",
         .limit = 5,
         .code = 10030001},
        {.id = 2, .icon = 211, .name = "经验药水", .price = 80, .descrip = "英雄经验", .limit = -1, .code = 10020001}};
}

}  // namespace sandbox
