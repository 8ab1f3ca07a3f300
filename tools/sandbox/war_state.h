#pragma once
// What the camp war module keeps: each account's camp, city, points, streak, cooldown and records, each city's owner,
// its players and its good.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

struct WarPlayer {
    std::string id;
    int32_t icon = 0;
    std::string name;
    int32_t level = 1;  // its power is its level's team's, which its fight fields
    int32_t streak = 0;
    bool ownCamp = false;  // the row look: a player of the own camp or an enemy
};

struct WarRecordRow {
    std::string id, name;
    int32_t icon = 0;
    bool won = false;
    int32_t streak = 0;
    std::string time, text;
};

struct WarGood {
    int32_t code = 0;
    int32_t icon = 0;
    std::string name;
    int32_t price = 0;
    int32_t currency = 6;
    int32_t limit = 5;
};

struct WarMember {
    int32_t city = -1;     // -1 until the member enters a city
    int32_t goingTo = -1;  // the city asked for, until the move is confirmed
    int32_t points = 10, maxPoints = 10;
    int64_t regainFrom = 0;  // sandbox clock, seconds: when the point coming back began; 0 while full
    int32_t streak = 0;
    int64_t cooldownEnds = 0;
    int32_t bought = 0;
    std::string fighting;
    std::vector<WarRecordRow> records;
    bool newRecords = false;  // a record the member has not looked at: the records dot
};

struct WarState {
    // 0 until the account joins; the veteran stands in the first camp.
    std::map<std::string, int32_t> camps = {{"veteran", 1}};
    std::map<std::string, WarMember> members;
    // One city for each of the map's twelve slots.
    std::map<int32_t, int32_t> owners = {{1, 1}, {2, 1}, {3, 0}, {4, 0},  {5, 2},  {6, 2},
                                         {7, 0}, {8, 0}, {9, 0}, {10, 0}, {11, 0}, {12, 2}};
    // The camp war opens at level 30, so everyone in a city is past it.
    std::map<int32_t, std::vector<WarPlayer>> players = {
        {3,
         {{.id = "w31", .icon = 103, .name = "雾中客", .level = 33, .streak = 2, .ownCamp = false},
          {.id = "w32", .icon = 104, .name = "铁拳", .level = 36, .streak = 0, .ownCamp = true}}},
        {4,
         {{.id = "w41", .icon = 101, .name = "守城者", .level = 42, .streak = 5, .ownCamp = false},
          {.id = "w42", .icon = 102, .name = "流浪兵", .level = 31, .streak = 1, .ownCamp = false},
          {.id = "w43", .icon = 105, .name = "老炮", .level = 39, .streak = 0, .ownCamp = true}}}};
    // Every city sells the same good in this sample.
    WarGood good{.code = 10030001, .icon = 213, .name = "体力药水", .price = 20, .currency = 6, .limit = 5};
    int32_t cooldownSeconds = 300;
    int32_t regainSeconds = 1200;  // one challenge point comes back in this time, as the map's countdown shows
    int32_t clearPrice = 10;
};

}  // namespace sandbox
