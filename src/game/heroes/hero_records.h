#pragma once
// The records that the player-base module fills and the line-up screen and the sources list show. Each lives for the
// whole run; a reply writes only the fields it carries.
#include <cstdint>
#include <string>
#include <vector>

struct HaloSlot {
    int32_t pos = 0;
    int32_t openLevel = 0;
    bool isHave = false;
    int32_t code = 0;  // -1 after an unload
    int32_t imageID = 0;
    int32_t type = 0;
};

// TeamUIView's badgeData: the three halo slots as the last view reply gave them.
struct HaloRecord {
    int32_t len = 0;
    std::vector<HaloSlot> AllData;
};

struct DropSource {
    int32_t drop_type = 0;  // a feature code; 13, 14 and 15 are stage drops
    int32_t drop_id = 0;
};

// DropTip's obj: where a hero or an evolution material comes from.
struct DropRecord {
    std::vector<DropSource> AllData;
    int32_t type = 0;  // 1 for a hero
    int32_t imageID = 0;
    std::string name;
    int32_t heroEvolve = 0;
    int32_t cardEvolve = 0;
    int32_t cardNum = 0;
    int32_t cardNeed = 0;
};

// HeroStarUPTip's heroData: the hero before the raise and what the raise changed.
struct StarUpRecord {
    int32_t imageID = 0;
    int32_t starUP = 0;
    struct Growth {
        int32_t type = 0;
        int32_t oldVale = 0;
        int32_t newVale = 0;
    };
    std::vector<Growth> data;
};
