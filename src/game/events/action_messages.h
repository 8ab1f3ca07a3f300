#pragma once
// The action module's messages that the login road needs: the VIP page and the VIP update.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/items/inventory_records.h"

struct VipLevelEntry {
    int32_t getId = 0;
    int32_t lev = 0;
    std::string description;  // privilege lines separated by "$"
    std::vector<RewardEntry> arr;
    bool lingQu = false;
    bool ling = false;  // claimed
};

struct VipPage {
    int32_t getChargeVcoin = 0;
    int32_t vipLevel = 0;
    int32_t getVip_money = 0;
    int32_t nextLevel = 0;
    std::vector<VipLevelEntry> vip;
};

struct VipUpdate {
    int32_t vipLevel = 0;
    int32_t vipNum = 0;
    int32_t vipCounts = 0;
    int32_t wipeOutMaxNum = 0;
};

VipPage readVipPage(GBytesArray& in);
VipUpdate readVipUpdate(GBytesArray& in);
void writeActionRequest(GBytesArray& out, int32_t command);
