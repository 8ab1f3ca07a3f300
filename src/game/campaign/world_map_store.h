#pragma once
// The campaign's only store: the normal and hard chapter lists with the state of every stage, held by the world map
// singleton. Records are shared, never copied: later reads reuse the same objects, so every holder sees a change.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/data/data_rows.h"
#include "platform/lifetime.h"

struct StageReward {
    int32_t itemCode = 0;
    int32_t itemCounts = 0;
    // From the item table; left as they were when it lacks the code.
    std::optional<std::string> itemName;
    std::optional<int32_t> itemImageID;
    std::optional<int32_t> itemQulity;
};

// The stage table row's columns, then the wire fields.
struct StagePoint : MapPointData {
    bool isCanFight = false;
    int32_t curCount = 0;
    int32_t allCount = 0;
    int32_t firstFight = 0;
    int32_t obtainExp = 0;
    int32_t exp = 0;
    int32_t starLevel = 0;
    std::vector<StageReward> rewards;
    // An activity stage's board record only: the activity and its point.
    int32_t id = 0;
    int32_t pointID = 0;
};

// The world map table row's columns, then the wire fields.
struct ChapterRecord : WorldmapData {
    bool isOpen = false;
    int32_t rewardState = 0;  // 0 not earned, 1 ready to claim, 2 claimed
    std::vector<Ref<StagePoint>> point;
};

struct WorldMapStore {
    std::optional<int32_t> initState;  // 2 once the lists have been read
    std::vector<Ref<ChapterRecord>> n_worldMap;
    std::vector<Ref<ChapterRecord>> h_worldMap;
    int32_t normalSize = 0;
    int32_t hardSize = 0;

    bool filled() const { return initState == 2; }
};
