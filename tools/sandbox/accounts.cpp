#include "sandbox/accounts.h"

#include "sandbox/modules.h"

namespace sandbox {

namespace {
// Feature codes as the game numbers them, with the levels that open them for a new player. The normal stages are open
// from the start: they are the first thing a role plays. The first activity stages open with the world boss: the top
// bar's activity button, which leads to both, waits for the world boss.
const std::vector<std::pair<int32_t, int32_t>> UNLOCKS = {
    {1, 5},   {2, 3},   {3, 8},   {4, 10},  {5, 20},  {6, 6},   {7, 12},  {8, 2},   {9, 2},   {10, 15},
    {11, 25}, {12, 18}, {13, 1},  {14, 12}, {15, 20}, {16, 22}, {17, 28}, {18, 4},  {19, 14}, {20, 9},
    {21, 11}, {22, 13}, {23, 3},  {24, 11}, {25, 17}, {26, 19}, {27, 21}, {28, 24}, {29, 7},  {30, 23},
    {31, 6},  {32, 26}, {33, 27}, {34, 2},  {35, 18}, {36, 29}, {37, 30}};

// A new role's boards name the features that the tutorial's later sections lead into, each at its level: arena 11,
// sacrifice 12, friends 13, hard stages 14, exploration 17. The road's codes come first, so a board of a level that
// opens several names the road's.
std::vector<std::pair<int32_t, int32_t>> roadUnlocks() {
    const std::vector<std::pair<int32_t, int32_t>> road = {{4, 11}, {16, 12}, {31, 13}, {14, 14}, {10, 17}};
    std::vector<std::pair<int32_t, int32_t>> list = road;
    for (const auto& entry : UNLOCKS) {
        bool moved = false;
        for (const auto& r : road) moved = moved || r.first == entry.first;
        if (!moved) list.push_back(entry);
    }
    return list;
}

std::vector<ChapterState> chapters(bool hard, int cleared) {
    // Three chapters of the sample table; normal stages are x001..x004, hard ones x101..x102.
    std::vector<ChapterState> list;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        ChapterState c{.id = chapter, .open = chapter == 1 || chapter <= cleared, .chest = 0, .stages = {}};
        const int count = hard ? 2 : 4;
        for (int i = 1; i <= count; ++i) {
            const int32_t id = chapter * 1000 + (hard ? 100 : 0) + i;
            const bool beaten = chapter < cleared || (chapter == cleared && i < count);
            // The stage after the last one beaten is open: the one to play next.
            const bool next = chapter == cleared && (i == 1 || i == count);
            c.stages.push_back({.id = id,
                                .open = c.open && (beaten || next || chapter < cleared),
                                .used = beaten ? 1 : 0,
                                .clears = beaten ? 3 : 0,
                                .stars = beaten ? (chapter == 2 ? 3 : 3 - (i % 2)) : 0});
        }
        // A chest is earned by three stars on every stage; the second chapter's is, and waits.
        if (chestEarned(c)) c.chest = 1;
        list.push_back(c);
    }
    return list;
}
}  // namespace

int32_t PlayerState::refreshEnergy(int64_t now) {
    // The clock of the next point starts with the first look at an account below the maximum.
    if (life < maxLife && nextPointAt == 0) nextPointAt = now + ENERGY_SECONDS;
    while (life < maxLife && now >= nextPointAt) {
        ++life;
        nextPointAt += ENERGY_SECONDS;
    }
    return life < maxLife ? static_cast<int32_t>(nextPointAt - now) : 0;
}

void PlayerState::setLife(int32_t value, int64_t now) {
    if (life >= maxLife && value < maxLife) nextPointAt = now + ENERGY_SECONDS;
    life = value;
}

PlayerState newPlayer(const std::string& roleName) {
    PlayerState p;
    p.playerID = "20001";
    p.name = roleName;
    p.unlocks = roadUnlocks();
    p.normal = chapters(false, 1);
    p.hard = chapters(true, 0);
    p.giftCodes = {"LASTLANE2024"};
    // One front-row hero in the second place; the first recruitment fills the first.
    p.heroes = {{.code = 2,
                 .isInTeam = 1,
                 .level = 1,
                 .quality = 3,
                 .resID = 102,
                 .iconID = 102,
                 .stars = 1,
                 .skills = {201, 202},
                 .gear = {},
                 .skillLevels = {1, 1},
                 .name = "铁卫"}};
    // Nothing fought yet: the first stage alone is open.
    for (StageState& stage : p.normal.front().stages) {
        stage.open = stage.id == p.normal.front().stages.front().id;
        stage.used = stage.clears = stage.stars = 0;
    }
    p.maxExp = std::to_string(PlayerState::ROAD_EXP);
    p.tutorialRoad = true;
    return p;
}

PlayerState veteranPlayer() {
    PlayerState p;
    p.playerID = "10001";
    p.level = 35;
    p.vip = 3;
    p.name = "老兵";
    p.imageID = 2;
    p.gold = 1280;
    p.money = 56800;
    p.bossMoney = 320;
    p.purilMoney = 150;
    p.cityMoney = 80;
    // One won stage of the third chapter short of the next level (a level needs ten times its number).
    p.exp = "300";
    p.maxExp = "350";
    p.life = 59;
    p.unlocks = UNLOCKS;  // every open level is at or below 35
    p.dots = true;
    p.doubleNormalDrops = true;
    p.purchasesToday = 1;
    p.giftCodes = {"LASTLANE2024", "VETERAN888"};
    p.heroes = {
        {.code = 1,
         .isInTeam = 0,
         .level = 32,
         .exp = 4600,
         .quality = 3,
         .resID = 101,
         .iconID = 101,
         .stars = 3,
         .skills = {101, 102},
         .gear = {20010001, 20020001},
         .name = "律政佳人"},
        {.code = 2,
         .isInTeam = 1,
         .level = 30,
         .exp = 1200,
         .quality = 3,
         .resID = 102,
         .iconID = 102,
         .stars = 2,
         .skills = {201, 202},
         .gear = {20010005},
         .name = "铁卫"},
        {.code = 3,
         .isInTeam = 2,
         .level = 28,
         .exp = 3000,
         .quality = 2,
         .resID = 103,
         .iconID = 103,
         .stars = 2,
         .skills = {301, 302},
         .gear = {20010003},
         .name = "小恶魔"},
        {.code = 4,
         .isInTeam = 3,
         .level = 29,
         .exp = 800,
         .quality = 3,
         .resID = 104,
         .iconID = 104,
         .stars = 1,
         .skills = {401, 402},
         .gear = {20010004},
         .name = "火莲"},
        {.code = 5,
         .isInTeam = -1,
         .level = 12,
         .exp = 0,
         .quality = 4,
         .resID = 105,
         .iconID = 105,
         .stars = 1,
         .skills = {501, 502},
         .gear = {},
         .name = "老鹰"},
    };
    p.items = {{11030001, 2}, {10010005, 1},  {10020001, 12}, {10020002, 3}, {10030001, 5},
               {10020004, 8}, {10050001, 40}, {20010002, 1},  {20020002, 1}, {20030002, 1}};
    p.normal = chapters(false, 3);
    p.hard = chapters(true, 2);
    // The first hard stage has spent its three attempts for today.
    p.hard[0].stages[0].used = 3;
    p.items.push_back({10020014, 12});
    // A badge for the halo slots and a crystal for the first spar slot.
    p.items.push_back({28000001, 1});
    p.items.push_back({29000001, 1});
    p.mails = {
        {.id = "m1",
         .title = "欢迎回来",
         .viewed = true,
         .appendix = false,
         .time = "",
         .body = "指挥官，营地一切安好。",
         .gold = 0,
         .vcoin = 0,
         .items = {}},
        // Last evening's arena reward for the 50th place, as the arena mails it, not yet claimed.
        {.id = "m2",
         .title = "每日排名奖励",
         .viewed = false,
         .appendix = true,
         .time = "",
         .body = "根据每天晚上9点的排名，你的竞技场排名为第50名，获得战功120，奖励如下。",
         .gold = 30000,
         .vcoin = 100,
         .items = {{.icon = 211, .name = "经验药水", .quality = 2, .code = 10020001, .num = 2}}},
        {.id = "m3",
         .title = "维护公告",
         .viewed = false,
         .appendix = false,
         .time = "",
         .body = "今晚零点停服维护一小时，维护期间无法登录，敬请谅解。",
         .gold = 0,
         .vcoin = 0,
         .items = {}},
    };
    return p;
}

}  // namespace sandbox
