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
    // The veteran's place, with two defences it has not looked at yet.
    ArenaPlayer& veteran = players["veteran"];
    veteran.records = {{.otherId = bots[1].id,
                        .otherName = bots[1].name,
                        .icon = bots[1].icon,
                        .won = true,
                        .rankState = 0,
                        .change = 0,
                        .time = "09:12"},
                       {.otherId = bots[3].id,
                        .otherName = bots[3].name,
                        .icon = bots[3].icon,
                        .won = true,
                        .rankState = 0,
                        .change = 0,
                        .time = "08:40"}};
    veteran.newRecords = true;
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
