#pragma once
// A story dialogue as the server sends it: who speaks, and the pages in order.
#include <cstdint>
#include <string>
#include <vector>

struct TalkEntry {
    std::string desp;
    int32_t imageID = 0;
    std::string npcName;
    int32_t quality = 1;
};

struct TalkRecord {
    int32_t NPC_ID = 0;
    int32_t NPC_url = 0;
    std::vector<TalkEntry> talk;
};
