#pragma once
// The battlefield's lanes and formation points: three lanes of 101 units from y 230 downward.
struct GridPoint {
    double x = 0;
    double y = 0;
};

class Grid {
  public:
    static constexpr int LANE_TOP = 230;
    static constexpr int LANE_HEIGHT = 101;
    // x of the heroes' line; born monsters walk toward it.
    static constexpr int OWNER_LINEX = 760;

    static int laneOf(double y) { return static_cast<int>((y - LANE_TOP) / LANE_HEIGHT); }
    static bool checkIsSameLine(double y1, double y2) { return laneOf(y1) == laneOf(y2); }
    // Stand point of a formation slot for a side (heroes 0 to 3, other side 0 to 5); false for a slot with no row.
    static bool getPosByGridNum(int side, int slot, GridPoint& out);
    // Entry point of a slot: off the side's own edge, on the slot's lane.
    static bool getEntryPos(int side, int slot, GridPoint& out);
};
