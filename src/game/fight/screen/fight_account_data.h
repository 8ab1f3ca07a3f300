#pragma once
// What the result screen shows, as the fight result answers fill it. It outlives fights: each answer rewrites only
// the fields of its own layout.
#include <cstdint>
#include <string>
#include <vector>

struct FightTeamExp {
    int32_t urlID = 0;
    int32_t quality = 0;
    int32_t obtainExp = 0;
    int32_t code = 0;  // only a win carries it
    int32_t oldLevel = 0;
    int32_t curLevel = 0;
};

struct FightDrop {
    int32_t id = 0;
    std::string name;
    int32_t urlID = 0;
    int32_t quality = 0;
    int32_t counts = 0;
};

struct FightAccountData {
    bool isSuccess = false;
    int32_t completeStar = -1;
    std::vector<FightTeamExp> team;
    std::vector<FightDrop> drops;
    int32_t dropMoney = 0;
    int32_t dropExp = 0;
    int32_t attackBossValue = 0;
};
