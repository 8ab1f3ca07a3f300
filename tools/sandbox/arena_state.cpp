#include "sandbox/arena_state.h"

#include <algorithm>
#include <iterator>

namespace sandbox {

ArenaState::ArenaState() {
    // The ladder's other players: one at every rank from the top to the sixtieth but the veteran's 50th, so that a
    // climb always finds someone above. The first eight stand around the veteran, as the sample began.
    const char* around[] = {"铁拳", "夜枭", "灰狼", "赤焰", "孤鹰", "寒霜", "雷鸣", "疾风"};
    const char* others[] = {"破晓",     "苍穹", "北辰", "无双", "血刃", "狂澜", "墨影", "青锋", "战神阿杰",
                            "白夜",     "烈阳", "星河", "冷月", "斩月", "天行", "暴君", "流光", "霸王龙",
                            "暗夜猎手", "风暴", "沧海", "凌云", "独狼", "火凤", "玄武", "猎鹰", "黑曜",
                            "逐风",     "银狐", "铁壁", "长弓", "怒涛", "山岚", "星火", "幽灵", "钢牙",
                            "野火",     "残阳", "落雪", "飞刀", "大锤", "老鬼", "阿木", "小七", "胖虎",
                            "二狗",     "石头", "阿光", "豆豆", "橙子", "小鱼"};
    constexpr int32_t VETERAN_RANK = 50, LAST_RANK = 60, FIRST_AROUND = 44;
    std::vector<int32_t> ranks;
    for (int32_t r = FIRST_AROUND; ranks.size() < std::size(around); ++r)
        if (r != VETERAN_RANK) ranks.push_back(r);
    for (int32_t r = 1; r <= LAST_RANK; ++r)
        if (r != VETERAN_RANK && std::ranges::find(ranks, r) == ranks.end()) ranks.push_back(r);
    for (size_t i = 0; i < ranks.size(); ++i) {
        const int32_t rank = ranks[i];
        bots.push_back({.id = "bot" + std::to_string(i + 1),
                        .icon = 101 + static_cast<int32_t>(i % 8),
                        .name = i < std::size(around) ? around[i] : others[i - std::size(around)],
                        // Higher on the ladder, further on in the game.
                        .level = 80 - rank,
                        .rank = rank});
    }
    // The veteran's place, with two defences it has not looked at yet; their times are given when they are first shown.
    ArenaPlayer& veteran = players["veteran"];
    veteran.records = {{.otherId = bots[1].id,
                        .otherName = bots[1].name,
                        .icon = bots[1].icon,
                        .won = true,
                        .rankState = 0,
                        .change = 0,
                        .time = ""},
                       {.otherId = bots[3].id,
                        .otherName = bots[3].name,
                        .icon = bots[3].icon,
                        .won = true,
                        .rankState = 0,
                        .change = 0,
                        .time = ""}};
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
