#pragma once
// Frame animations drawn frame by frame, each image trimmed to what it shows and packed into one sheet picture.
#include <optional>
#include <string>

#include "packer/file_writers.h"

namespace pack {

struct SheetSpec {
    std::string url;
    int images = 0;
    int boxWidth = 0, boxHeight = 0;  // the frame box
    int originX = 0, originY = 0;     // the registration point within the box
    std::optional<double> scale;      // written into the sheet: the clip's scale, which its setScale multiplies
    std::string style;                // "spinner", "burst", "flame", "streak", "glint" or a fight style
    std::string label;
};

bool isSheetStyle(const std::string& style);
Bytes buildSpriteSheet(const SheetSpec& entry);

// Places rectangles (with a pixel of gap) into the smallest power-of-two bin that holds them all; the places come
// back in input order. Throws when 4096 x 4096 is not enough.
struct PackedBin {
    int width = 0, height = 0;
    std::vector<std::pair<int, int>> places;
};
PackedBin packRectangles(const std::vector<std::pair<int, int>>& sizes, int gap = 2);

}  // namespace pack
