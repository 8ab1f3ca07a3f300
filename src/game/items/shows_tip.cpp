#include "game/items/shows_tip.h"

#include "platform/log.h"

ShowsTip& ShowsTip::getInstance() {
    static ShowsTip instance;
    return instance;
}

void ShowsTip::show(const std::vector<ReceivedReward>& entries) {
    // The list is never shortened here: entries are written from position 0.
    if (AllData.size() < entries.size()) AllData.resize(entries.size());
    std::copy(entries.begin(), entries.end(), AllData.begin());
    notBuiltYet("game/items/received rewards list");
}

void ShowsTip::hide() {
    notBuiltYet("game/items/received rewards list");
}
