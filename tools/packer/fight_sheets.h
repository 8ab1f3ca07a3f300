#pragma once
// The animated sheets of the fight effects: hits, projectiles (drawn pointing up, as the flight turns them) and the
// loops of buffs. Each style has a look of its own, so that a player can tell the effects apart.
#include <cairo.h>

#include <string>

namespace pack {

bool isFightSheetStyle(const std::string& style);
// One frame at phase 0 (first) to just below 1 (last), about the registration point (cx, cy) of a w x h box.
void drawFightFrame(cairo_t* cr, const std::string& style, double phase, double w, double h, double cx, double cy);

}  // namespace pack
