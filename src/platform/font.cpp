// The one Chinese font through SDL2_ttf. Glyphs are rendered white and cached per face.
#include "platform/font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <unordered_map>

#include "platform/error.h"

namespace platform {
namespace {

// The same name is looked for in the package folder and quoted in the error report.
constexpr const char* FONT_FILE = "wqy-microhei.ttc";
constexpr const char* SYSTEM_FONT = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// Function-local static, so the folder can be set before anything else here has run.
std::string& fontFolder() {
    static std::string folder;
    return folder;
}

// The package's own copy wins over the system's. An empty result means that neither exists.
std::string findFontFile() {
    namespace fs = std::filesystem;
    // With an error_code, is_regular_file answers false for an unreachable path instead of
    // throwing.
    std::error_code ec;
    if (!fontFolder().empty()) {
        fs::path own = fs::path(fontFolder()) / FONT_FILE;
        if (fs::is_regular_file(own, ec)) return own.string();
    }
    if (fs::is_regular_file(SYSTEM_FONT, ec)) return SYSTEM_FONT;
    return "";
}

// The search runs once and its result is kept, a failure included: the error is reported a single
// time, and a later change of folder has no effect.
const std::string& fontFile() {
    static std::string path = [] {
        std::string found = findFontFile();
        if (found.empty()) reportError(std::string("font file not found: ") + FONT_FILE);
        return found;
    }();
    return path;
}

// SDL_ttf is started on first use and stopped at exit, after the faces are closed.
struct TtfLibrary {
    // TTF_Init returns 0 on success. TTF_Quit must only balance a start that worked.
    bool ready = TTF_Init() == 0;
    ~TtfLibrary() {
        if (ready) TTF_Quit();
    }
};

TtfLibrary& ttfLibrary() {
    static TtfLibrary library;
    return library;
}

bool ttfReady() {
    return ttfLibrary().ready;
}

class TtfFace : public FontFace {
  public:
    // When the library or the file is unavailable, font_ stays null and the metrics stay 0; the
    // other methods then give zero advances and empty bitmaps.
    TtfFace(int size, bool bold) : size_(size) {
        if (ttfReady() && !fontFile().empty()) font_ = TTF_OpenFont(fontFile().c_str(), size);
        if (font_) {
            // Style and hinting come before any measuring, because both can change the metrics
            // that are cached afterwards.
            if (bold) TTF_SetFontStyle(font_, TTF_STYLE_BOLD);
            TTF_SetFontHinting(font_, TTF_HINTING_LIGHT);
            ascent_ = TTF_FontAscent(font_);
            height_ = TTF_FontHeight(font_);
        }
    }
    ~TtfFace() override {
        if (font_) TTF_CloseFont(font_);
    }

    int pixelSize() const override { return size_; }
    int ascent() const override { return ascent_; }
    int lineHeight() const override { return height_; }
    // Measured once per character; a failed measurement is cached as 0 too.
    int advance(char32_t c) const override {
        if (!font_) return 0;
        auto it = advances_.find(c);
        if (it != advances_.end()) return it->second;
        int minx = 0, maxx = 0, miny = 0, maxy = 0, adv = 0;
        if (TTF_GlyphMetrics32(font_, glyphFor(c), &minx, &maxx, &miny, &maxy, &adv) != 0) adv = 0;
        advances_[c] = adv;
        return adv;
    }
    int kerning(char32_t left, char32_t right) const override {
        return font_ ? TTF_GetFontKerningSizeGlyphs32(font_, glyphFor(left), glyphFor(right)) : 0;
    }
    // The reference outlives later insertions: unordered_map does not move its elements on a
    // rehash, and nothing here erases them.
    const GlyphImage& glyph(char32_t c) const override {
        auto it = glyphs_.find(c);
        if (it != glyphs_.end()) return it->second;
        return glyphs_[c] = render(c);
    }

  private:
    GlyphImage render(char32_t c) const {
        GlyphImage out;
        out.advance = advance(c);
        // Blanks keep their advance but get no bitmap.
        if (!font_ || c == U' ' || c == U'\t' || c == U'\n' || c == U'\r') return out;
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font_, glyphFor(c), SDL_Color{255, 255, 255, 255});
        if (!rendered) return out;
        // RGBA32 is four bytes a pixel in R, G, B, A order on either endianness, which the row
        // copy below relies on.
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(rendered);
        if (!rgba) return out;
        // The surface holds the glyph at its pen position on a line of the face's height.
        out.bitmap = Bitmap(rgba->w, rgba->h);
        SDL_LockSurface(rgba);
        // Copied row by row, since a surface row may be padded: 5 pixels take 20 bytes, but with a
        // pitch of 24 row 2 starts at byte 48.
        for (int y = 0; y < rgba->h; ++y) {
            std::memcpy(&out.bitmap.at(0, y), static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                        size_t(rgba->w) * 4);
        }
        SDL_UnlockSurface(rgba);
        SDL_FreeSurface(rgba);
        return out;
    }

    // A character the font lacks shows as the font's own placeholder; a bad codepoint as "?".
    static Uint32 glyphFor(char32_t c) { return c > 0x10FFFF ? U'?' : static_cast<Uint32>(c); }

    int size_;
    TTF_Font* font_ = nullptr;
    int ascent_ = 0, height_ = 0;
    // Mutable because the const lookups fill them on demand.
    mutable std::unordered_map<char32_t, int> advances_;
    mutable std::unordered_map<char32_t, GlyphImage> glyphs_;
};

}  // namespace

const FontFace& fontFace(int pixelSize, bool bold) {
    ttfLibrary();  // made before the faces, so destroyed after them
    static std::map<std::pair<int, bool>, std::unique_ptr<TtfFace>> faces;
    // Clamped before the lookup, so sizes 0 and -3 share the face of size 1, and 9000 gets that of
    // 512.
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto& face = faces[{pixelSize, bold}];
    if (!face) face = std::make_unique<TtfFace>(pixelSize, bold);
    return *face;
}

void setFontFolder(const std::string& folder) {
    fontFolder() = folder;
}

// This also triggers the one search, so the folder must be set before asking.
bool fontAvailable() {
    return !fontFile().empty();
}

}  // namespace platform
