#pragma once
// Module 20: bytes to values for the three rankings and the all-server achievements.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"

struct RankEntry {
    std::string id;
    std::string name;
    std::string extrname;  // the power list only
    int32_t Value = 0;
};

// One ranking with the player's own line; rank -1 means outside the ranked places.
struct RankList {
    std::vector<RankEntry> entries;
    int32_t len = 0;
    int32_t rank = -1;
    int32_t maxrank = 0;
    int32_t Value = 0;
    std::string name;  // the power list only
};

struct AllServerAim {
    int32_t id = 0;
    int32_t imageId = 0;
    std::string name;
    std::string content;
    bool isFinish = false;
    bool isAllServerGetted = false;
    std::string sAimname;
    int32_t award1id = 0;
    int32_t award2id = 0;
    bool isAward2Getted = false;
    bool isMeAward1Finish = false;

    enum class State { Unfinished, ToCollect, ToWorship, Done };
    State state() const;
};

// Command 1 (withPower) or 2 to 4, into the list kept from the last reply: entries reused, the list cut to the count.
void readRankList(GBytesArray& in, RankList& list, bool withPower);
// Command 6, in wire order.
std::vector<AllServerAim> readServerAim(GBytesArray& in);
// Something to collect or worship first, then the unfinished, then the done; each group keeps its order.
std::vector<AllServerAim> arrangement(const std::vector<AllServerAim>& list);
