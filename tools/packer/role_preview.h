#pragma once
// Draws a role in one frame of an animation, composing bones as the armature runtime does (parent, then translate,
// rotate, scale; keys offset the rest pose), so that the rig can be checked by eye and by its bounds.
#include <string>

#include "display/skeleton/skeleton_data.h"
#include "packer/file_writers.h"

namespace pack {

struct PoseBounds {
    double left = 0, top = 0, right = 0, bottom = 0;  // around the registration point, y down
};

// A PNG of width x height with the registration point at (width / 2, height - 20).
Bytes drawRolePose(const skeleton::SkeletonData& role, const std::string& animation, int frame, int width, int height);
// One cell of the contact sheet: wide and tall enough for every frame the sheet shows, below a band for the row's
// label; the registration point stands at (originX, originY) of the cell.
struct SheetCell {
    static constexpr int LABEL_H = 22;
    int width = 0, height = 0;
    double originX = 0, originY = 0;
};
SheetCell contactSheetCell(const skeleton::SkeletonData& role, int columns = 6);
// Every animation in a row of `columns` frames spread over its length, for looking at.
Bytes drawRoleContactSheet(const skeleton::SkeletonData& role, int columns = 6);
// The bounds of every part in that frame.
PoseBounds poseBounds(const skeleton::SkeletonData& role, const std::string& animation, int frame);

}  // namespace pack
