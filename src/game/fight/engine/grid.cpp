/*
 * Lays out the battlefield as two mirrored halves of nine cells and tells which cell or side a
 * point falls in and how far it is from a lane edge. initGridPos takes the sizes from the app's
 * width and then rebuilds the shared Grid's cells, so later queries follow the new size.
 * getPosByGridNum reads fixed formation tables, which do not scale with that width.
 */
#include "game/fight/engine/grid.h"

#include "framework/config/app_config.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"

#include <cstdlib>

const FormationRow FightConfig::POS_NUM_R[4] = {
    {880, 315, 672, 315}, {842, 460, 688, 460}, {1030, 315, 823, 315}, {1004, 460, 845, 460}};
const FormationRow FightConfig::POS_NUM_L[4] = {
    {154, 315, 298, 315}, {128, 460, 282, 460}, {-10, 315, 107, 315}, {-34, 460, 85, 460}};
const FormationRow FightConfig::POS_NUM_L_M[6] = {{0, 315, 420, 315},    {-26, 460, 414, 460},  {-104, 315, 298, 315},
                                                  {-130, 460, 282, 460}, {-208, 315, 167, 315}, {-234, 460, 151, 460}};

Grid& Grid::getInstance() {
    static Grid instance;
    return instance;
}

void Grid::init() {
    RGrid.clear();
    LGrid.clear();
    for (int n = 0; n < 9; ++n) {
        const int top = CENTERY + (n / 3) * GH;
        RGrid.push_back({.x = CENTERX + (n % 3) * GW, .y = top, .width = GW, .height = GH});
        // Column 0 touches the centre line on both sides: with CENTERX 482 and GW 128, cell 0
        // starts at 482 on the right and at 354 on the left.
        LGrid.push_back({.x = CENTERX - (n % 3 + 1) * GW, .y = top, .width = GW, .height = GH});
    }
}

int Grid::getGridNumByPos(int x, int y) const {
    for (size_t n = 0; n < RGrid.size() && n < LGrid.size(); ++n) {
        if (RGrid[n].contains(x, y) || LGrid[n].contains(x, y)) return static_cast<int>(n);
    }
    return -1;
}

int Grid::getGridGroupByPos(int x, int) {
    return x > CENTERX ? FightConfig::GROUP_OWN : FightConfig::GROUP_OTHER;
}

int Grid::getGridDis(int x, int y, bool bottom) const {
    const int n = getGridNumByPos(x, y);
    if (n < 0) return -10000;
    // Cells of equal number share their y on both sides. In lane 1, y 340 is 9 from the top edge
    // (331) and 92 from the bottom (432).
    const GridRect& cell = x > CENTERX ? RGrid[static_cast<size_t>(n)] : LGrid[static_cast<size_t>(n)];
    return bottom ? std::abs(y - (cell.y + GH)) : std::abs(y - cell.y);
}

void FightConfig::initGridPos() {
    Grid::CENTERX = AppConfig::AppHALFW;
    const int w = AppConfig::AppW + 2 * std::abs(AppConfig::App_LEFT);
    // Rounds down to six equal columns: a width of 1000 gives 996 / 6 = 166. CENTERX and GW must
    // be set before init, which reads both.
    Grid::GW = (w - w % 6) / 6;
    Grid::BOUND = {.x = Grid::CENTERX - 3 * Grid::GW, .y = Grid::CENTERY, .width = w - w % 6, .height = Grid::GH * 3};
    Grid::BOUND_OFFSETX = Grid::BOUND.x + 60;
    Grid::getInstance().init();
    FightManager::OWNER_LINEX = Grid::CENTERX + Grid::GW * 3;
    FightManager::OWNER_LINEX_INNER = FightManager::OWNER_LINEX - (Grid::GW >> 1);
    FightManager::OWNER_LINEX_INNER_L = Grid::BOUND.x + Grid::GW;
}

std::optional<FormationRow> FightConfig::getPosByGridNum(int gridSlot, int side) {
    if (side == GROUP_OWN) {
        if (gridSlot >= 0 && gridSlot < 4) return POS_NUM_R[gridSlot];
    } else if (side == GROUP_OTHER) {
        const bool pvp = FightManager::getInstance().isPVP();
        if (pvp && gridSlot >= 0 && gridSlot < 4) return POS_NUM_L[gridSlot];
        if (!pvp && gridSlot >= 0 && gridSlot < 6) return POS_NUM_L_M[gridSlot];
    }
    return std::nullopt;
}
