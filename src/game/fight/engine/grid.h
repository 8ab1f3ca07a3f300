#pragma once
// The battlefield's frame: three lanes of 101 units from y 230 down, six columns split at CENTERX, nine cells a
// side; and the formation tables, where each slot enters and where it stands.
#include <vector>

struct GridPoint {
    double x = 0;
    double y = 0;
};

struct GridRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    bool contains(int px, int py) const { return x <= px && px < x + width && y <= py && py < y + height; }
};

class Grid {
  public:
    static Grid& getInstance();

    static constexpr int CENTERY = 230;
    static constexpr int GH = 101;
    static inline int CENTERX = 482;
    static inline int GW = 128;
    static inline GridRect BOUND{};
    static inline int BOUND_OFFSETX = 0;

    std::vector<GridRect> RGrid;
    std::vector<GridRect> LGrid;

    // Truncated toward zero, with y truncated first: 130 to 330 is lane 0.
    static int laneOf(double y) { return (static_cast<int>(y) - CENTERY) / GH; }
    static bool checkIsSameLine(double y1, double y2) { return laneOf(y1) == laneOf(y2); }

    Grid() { init(); }
    void init();
    int getGridNumByPos(int x, int y) const;
    static int getGridGroupByPos(int x, int y);
    // Vertical distance from y to the top (or bottom) edge of the lane of the cell holding the point; -10000 when
    // no cell holds it.
    int getGridDis(int x, int y, bool bottom) const;
    void dispose() {}
};
