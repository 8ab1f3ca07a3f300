#pragma once
// What the arena module keeps: a ladder of bots with teams and of the accounts that joined it, and per account the
// rank, attempts, cooldown, merit, goods bought and fight records.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace sandbox {

struct LadderBot {
    std::string id;
    int32_t icon = 0;
    std::string name;
    int32_t level = 1;
    int32_t power = 0;  // the camp war's fighters; the ladder shows its bots' team power
    int32_t rank = 0;
};

struct ArenaGoods {
    int32_t id = 0;
    int32_t icon = 0;
    std::string name;
    int32_t price = 0;
    std::string descrip;
    int32_t limit = -1;
    int32_t code = 0;
};

struct ArenaRecord {
    std::string otherId, otherName;
    int32_t icon = 0;
    bool won = false;
    int32_t rankState = 0, change = 0;
    std::string time;
};

struct ArenaPlayer {
    int32_t rank = 50;
    int32_t best = 50;
    int32_t attemptsLeft = 5;
    int64_t cooldownEnds = 0;  // sandbox clock, seconds
    int32_t merit = 300;
    int32_t resets = 0;
    std::map<int32_t, int32_t> bought;
    std::vector<ArenaRecord> records;
    bool newRecords = false;     // a record the player has not looked at: the records dot
    std::string fighting;        // the id of the bot or player of the challenge under way
    bool trialFighting = false;  // a trial fight under way, whose one result pays
};

// A band of the daily rank reward: the ranks it pays, its gold coins, diamonds and experience potions.
struct ArenaBand {
    int32_t first = 0, last = 0, gold = 0, diamonds = 0, potions = 0;
};

struct ArenaState {
    ArenaState();
    std::vector<LadderBot> bots;
    std::vector<ArenaGoods> goods;
    std::map<std::string, ArenaPlayer> players;
    int32_t maxAttempts = 5;
    int32_t clearCost = 20;
    int32_t resetCost = 50;
    int32_t cooldownSeconds = 600;
    // The daily rank reward: the top rank alone, then two ranges; a rank past every band earns nothing. It is paid by
    // mail at the reward time (local hhmm), by the ranks as they stand then.
    std::vector<ArenaBand> bands{{1, 1, 100000, 300, 5}, {2, 10, 60000, 200, 2}, {11, 50, 30000, 100, 2}};
    int32_t rewardAt = 2100;
    int32_t settledDay = 0;  // the local date whose reward time was last paid
};

// The arena fight's time limit and who wins when it runs out (0 the challenger, 1 the defender); tests change them.
inline int32_t arenaTimeLimit = 90;
inline int32_t arenaLimitT = 1;

}  // namespace sandbox
