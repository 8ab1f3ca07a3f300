#pragma once
// The arena state record, the data of the arena screen: the ladder, the player's block, the merit goods, the last
// reset texts and the trial's state. Its lists keep their entries from one reply to the next.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/arena/arena_messages.h"
#include "platform/lifetime.h"

struct ArenaState {
    int32_t init = 1;  // 2 once a ladder state has arrived
    std::vector<Ref<LadderEntry>> teams, attacks, toFights;
    // Absent until the first ladder state.
    std::optional<LadderSelf> selfInfo;
    std::vector<Ref<MeritGoods>> rewards;
    int32_t initRewards = 0;
    std::string tip1, tip2;
    // The trial.
    bool completeGroup = false;
    std::optional<TrialState> trial;
    std::vector<Ref<TrialOpponent>> otherPlayerInfo;
};

// Overwrites the n-th entry when it exists, makes it otherwise, and cuts the list to the new count.
template <class T>
void reuseEntries(std::vector<Ref<T>>& list, std::vector<T> fresh) {
    list.resize(fresh.size());
    for (size_t i = 0; i < fresh.size(); ++i) {
        if (!list[i]) list[i] = makeRef<T>();
        *list[i] = std::move(fresh[i]);
    }
}
