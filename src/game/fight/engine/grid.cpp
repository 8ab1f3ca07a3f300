#include "game/fight/engine/grid.h"

#include "game/fight/engine/fight_config.h"

namespace {
constexpr int kOwnSlots = 4;
constexpr int kOtherSlots = 6;
// Lane middles.
double laneY(int lane) {
    return Grid::LANE_TOP + Grid::LANE_HEIGHT * lane + Grid::LANE_HEIGHT / 2;
}
}  // namespace

bool Grid::getPosByGridNum(int side, int slot, GridPoint& out) {
    if (side == FightConfig::GROUP_OWN) {
        if (slot < 0 || slot >= kOwnSlots) return false;
        // Two columns on the right, the front one nearer the middle.
        out = {.x = 640.0 + (slot / 3) * 90.0, .y = laneY(slot % 3)};
        return true;
    }
    if (slot < 0 || slot >= kOtherSlots) return false;
    out = {.x = 320.0 - (slot / 3) * 90.0, .y = laneY(slot % 3)};
    return true;
}

bool Grid::getEntryPos(int side, int slot, GridPoint& out) {
    if (!getPosByGridNum(side, slot, out)) return false;
    out.x = side == FightConfig::GROUP_OWN ? 1020.0 + (slot / 3) * 60.0 : -60.0 - (slot / 3) * 60.0;
    return true;
}
