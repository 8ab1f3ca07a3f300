#pragma once
// Glyphs of the one embedded Chinese font, rasterised on the CPU. Every font name maps to it.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/bitmap.h"

namespace platform {

struct GlyphImage {
    Bitmap bitmap;    // white on transparent; tinted when drawn
    int offsetX = 0;  // from the pen position to the bitmap's left
    int offsetY = 0;  // from the line's top to the bitmap's top
    int advance = 0;
};

class FontFace {
  public:
    virtual ~FontFace() = default;
    virtual int pixelSize() const = 0;
    virtual int ascent() const = 0;
    virtual int lineHeight() const = 0;
    virtual int advance(char32_t codepoint) const = 0;
    virtual int kerning(char32_t left, char32_t right) const = 0;
    // Cached for the life of the face.
    virtual const GlyphImage& glyph(char32_t codepoint) const = 0;
};

// Faces are cached by (size, bold). The font file is found in the package or the system's font folders.
const FontFace& fontFace(int pixelSize, bool bold = false);
// The package's font folder, searched before the system's; set before the first face is asked for.
void setFontFolder(const std::string& folder);
// Whether the font file was found; without it every face has no glyphs.
bool fontAvailable();

}  // namespace platform
