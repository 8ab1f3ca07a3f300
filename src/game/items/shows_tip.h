#pragma once
// The received-rewards list.
#include <vector>

#include "game/items/pack_messages.h"

class ShowsTip {
  public:
    static ShowsTip& getInstance();
    // The entries of the list while it is open; empty while it is closed.
    std::vector<ReceivedReward> AllData;
    // Writes the entries from position 0 and opens the list when it is closed.
    void show(const std::vector<ReceivedReward>& entries);
    // Closes the list with its tween.
    void hide();
};
