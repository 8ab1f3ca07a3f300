#pragma once
// Writers of every resource file kind. Each returns the file's bytes; the readers in framework/resources take them
// back.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "display/skeleton/skeleton_data.h"

namespace pack {

using Bytes = std::vector<uint8_t>;

struct FramePlace {
    std::string filename;
    int x = 0, y = 0, w = 0, h = 0;
};
struct SheetImage {
    int i = 1;  // the frame from which the image shows
    int x = 0, y = 0, w = 0, h = 0;
    int a = 0, b = 0;
};
struct Glyph {
    std::string n;
    int x = 0, y = 0, w = 0, h = 0;
};

Bytes zlibCompress(const Bytes& data);
Bytes lengthPrefixed(const std::string& text);  // throws std::length_error beyond 65,535 bytes
Bytes containerFile(const Bytes& header, const Bytes& payload);

Bytes pictureFile(const Bytes& picture);
// ".apj" keeps the frame list in a length-prefixed text (so at most 65,535 bytes of JSON); ".aupj" has no limit.
Bytes atlasFile(const std::vector<FramePlace>& frames, const Bytes& picture, bool large);
Bytes spriteSheetFile(int width, int height, const std::vector<SheetImage>& images, int offsetX, int offsetY,
                      std::optional<double> scale, const Bytes& picture);
Bytes skeletonFile(const std::map<std::string, int32_t>& config, const skeleton::SkeletonData& data);
Bytes glyphTableFile(const std::vector<Glyph>& glyphs, const Bytes& picture);
// Rows joined with CR LF (a final CR LF included), cells with TAB.
Bytes packedTextFile(const std::string& text);

// The object encoding of a glyph table: one list of records sharing one layout.
Bytes encodeGlyphList(const std::vector<Glyph>& glyphs);

}  // namespace pack
