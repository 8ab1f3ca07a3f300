#include "game/player/player_store.h"

#include "game/campaign/world_map_store.h"
#include "game/home/player_record.h"
#include "game/items/inventory_records.h"

namespace {

struct Stores {
    PlayerRecord record;
    Inventory pack;
    WorldMapStore chapters;
};

// Made on the first reader's call, so it outlives the screens that hold references into it.
Stores& stores() {
    static Stores all;
    return all;
}

}  // namespace

PlayerRecord& PlayerStore::record() {
    return stores().record;
}

Inventory& PlayerStore::pack() {
    return stores().pack;
}

WorldMapStore& PlayerStore::chapters() {
    return stores().chapters;
}
