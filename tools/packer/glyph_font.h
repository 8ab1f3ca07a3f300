#pragma once
// The bitmap font: white glyphs with a dark outline (tints multiply them) in rows of one height, at the size that
// bitmap-font texts draw at scale 1.
#include <string>
#include <vector>

#include "packer/file_writers.h"

namespace pack {

constexpr int GLYPH_SIZE = 31;    // the font size drawn at scale 1
constexpr int GLYPH_HEIGHT = 32;  // every glyph's height

struct GlyphFont {
    std::vector<Glyph> glyphs;
    Bytes picture;  // PNG
    int width = 0, height = 0;
    size_t dropped = 0;  // characters asked for that found no room
};

// The characters in order of need: ASCII, Chinese punctuation, the given extra characters, then GB2312 level 1;
// each once. Characters that the font cannot draw are left out.
std::vector<char32_t> glyphCharacters(const std::vector<char32_t>& extra);
// Draws as many of the characters as fit into width x height, in order.
GlyphFont buildGlyphFont(const std::vector<char32_t>& characters, int width, int height);
// Every character of the UTF-8 text that a bitmap font should carry (letters, CJK, punctuation; no emoji).
void collectCharacters(const std::string& text, std::vector<char32_t>& into);

}  // namespace pack
