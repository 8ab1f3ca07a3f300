/*
 * Turns a string into a row or block of glyph images and keeps them placed, tinted and scaled.
 * Each character is looked up in the shared table, cut once from the shared glyph texture, cached,
 * and wrapped in an image that joins the parent container if there is one. The single-line field
 * adds up widths along x; the line field collects glyphs into lines first and positions them only
 * when all breaks are settled. The font must be installed through setConfig() before text is set,
 * or the images have no texture.
 */
#include "framework/widgets/g_bitmap_text_field.h"

#include <algorithm>
#include <cmath>

#include "display/text_markup.h"
#include "platform/utf8_text.h"

GBitmapTextField::~GBitmapTextField() = default;

// A null font leaves the installed one in place. Characters already in subTextures keep their old
// cut until restoreDispose() empties the cache.
void GBitmapTextField::setConfig(const Ref<GBitmapTextfieldConfig>& loaded) {
    if (!loaded) return;
    texture = loaded->mainTexture;
    config = loaded->config;
}

// A linear search; rect is written only on a match, so callers must test for -1 before using it.
int32_t GBitmapTextField::getRectByChar(display::Rect& rect, const std::string& character,
                                        const std::vector<GlyphRecord>& table) {
    for (size_t i = 0; i < table.size(); ++i) {
        const GlyphRecord& glyph = table[i];
        if (glyph.n != character) continue;
        rect = {glyph.x, glyph.y, glyph.w, glyph.h};
        return static_cast<int32_t>(i);
    }
    return -1;
}

Ref<GTexture> GBitmapTextField::generateSubTexture(const std::string& character, const Ref<GTexture>& glyphs,
                                                   std::map<std::string, Ref<GTexture>>& cache,
                                                   const std::vector<GlyphRecord>& table) {
    auto cutAndCache = [&](const std::string& key) -> Ref<GTexture> {
        if (auto it = cache.find(key); it != cache.end()) return it->second;
        display::Rect rect;
        if (!glyphs || !glyphs->texture || getRectByChar(rect, key, table) < 0) return nullptr;
        Ref<GTexture> sub = GTexture::fromGTextrueByGTexture(glyphs, rect);
        cache[key] = sub;
        return sub;
    };
    if (Ref<GTexture> found = cutAndCache(character)) return found;
    // A missing character is never cached under its own key: each use searches the table again.
    return cutAndCache(MISS_CHAR);
}

bool GBitmapTextField::getValideChar(const std::string& character) {
    display::Rect rect;
    return getRectByChar(rect, character, config) >= 0;
}

void GBitmapTextField::restoreDispose() {
    for (auto& [character, sub] : subTextures) sub->dispose();
    subTextures.clear();
}

// Splits by code point, not by byte: "aé" with a precomposed é gives "a" and a two-byte string,
// each usable as a table key.
std::vector<std::string> GBitmapTextField::charactersOf(const std::string& text) {
    std::vector<std::string> out;
    for (char32_t c : toCodepoints(text)) out.push_back(fromCodepoints({c}));
    return out;
}

void GBitmapTextField::setText(const std::string& value) {
    if (value == text_) return;
    text_ = value;
    // The virtual overload runs here, so a line field wraps the new text instead of laying it in
    // one row.
    setText();
}

void GBitmapTextField::clearGlyphs() {
    for (const Ref<GBitmap>& glyph : textComp_) glyph->dispose();
    textComp_.clear();
}

// A character with no texture still gets an image, so textComp_ keeps one entry for each character
// passed in. Without a live parent the image waits in textComp_ until setParent() adds it.
Ref<GBitmap> GBitmapTextField::makeGlyph(const std::string& character) {
    Ref<GBitmap> glyph = makeRef<GBitmap>(generateSubTexture(character, texture, subTextures, config));
    glyph->setScale(sizeScale_);
    glyph->setColor(color_);
    glyph->setAlpha(alpha_);
    glyph->setVisible(visible_);
    if (Ref<display::Container> into = parent_.lock()) into->addChild(glyph);
    textComp_.push_back(glyph);
    return glyph;
}

// Each glyph starts where the widths before it end: at x 100, glyphs 10 and 12 wide stand at 100
// and 110, and a third at 122.
void GBitmapTextField::setText() {
    clearGlyphs();
    double run = 0;
    for (const std::string& character : charactersOf(text_)) {
        Ref<GBitmap> glyph = makeGlyph(character);
        glyph->setPosition(x_ + run, y_);
        run += glyph->width();
    }
}

void GBitmapTextField::setX(double value) {
    x_ = value;
    double run = 0;
    for (const Ref<GBitmap>& glyph : textComp_) {
        glyph->setX(x_ + run);
        run += glyph->width();
    }
}

void GBitmapTextField::setY(double value) {
    y_ = value;
    for (const Ref<GBitmap>& glyph : textComp_) glyph->setY(y_);
}

void GBitmapTextField::setAlpha(double value) {
    alpha_ = value;
    for (const Ref<GBitmap>& glyph : textComp_) glyph->setAlpha(value);
}

void GBitmapTextField::setVisible(bool value) {
    visible_ = value;
    for (const Ref<GBitmap>& glyph : textComp_) glyph->setVisible(value);
}

// Size 62 gives scale 62 / 31 = 2. Existing glyphs keep their scale until they are made again or
// setTextFormat() reaches them.
void GBitmapTextField::setSize(int32_t value) {
    size_ = value;
    sizeScale_ = double(value) / TARGET_SIZE;
}

// Null only forgets the parent: the present glyph images stay in the container they are in.
void GBitmapTextField::setParent(const Ref<display::Container>& container) {
    parent_ = container;
    if (!container) return;
    for (const Ref<GBitmap>& glyph : textComp_) container->addChild(glyph);
}

double GBitmapTextField::width() const {
    double sum = 0;
    for (const Ref<GBitmap>& glyph : textComp_) sum += glyph->width();
    return sum;
}

double GBitmapTextField::height() const {
    return textComp_.empty() ? 0 : textComp_.front()->height();
}

// Negative bounds mean the start and the end of the text; end is clamped to the glyph count. With
// five glyphs, begin 1 and end 3 change glyphs 1 and 2. The format's colour is not stored in
// color_, so glyphs made by a later text change take color_ again.
void GBitmapTextField::setTextFormat(const TextFormat& format, int32_t begin, int32_t end) {
    setSize(format.size);
    const int32_t count = static_cast<int32_t>(textComp_.size());
    const int32_t from = begin < 0 ? 0 : begin;
    const int32_t to = end < 0 ? count : std::min(end, count);
    for (int32_t i = from; i < to; ++i) {
        textComp_[size_t(i)]->setColor(format.color);
        textComp_[size_t(i)]->setScale(sizeScale_);
    }
}

void GBitmapTextField::onDispose() {
    type = SIMPLE_LINE;
    parent_.reset();
    clearGlyphs();
    text_.clear();
    x_ = 0;
    y_ = 0;
    setSize(TARGET_SIZE);
    color_ = 0;
    visible_ = true;
    alpha_ = 1;
    active = true;
}

// Two lines of glyphs 32 high with a gap of 2 give 2 * (32 + 2) = 68. The line count comes from
// the last layout.
double GBitmapLineTextField::height() const {
    // The gap is added unscaled.
    return textComp_.empty() ? 0 : lines * (textComp_.front()->height() + lineGap_);
}

// Works in three passes: fill the lines, mend short last lines, then set positions. With
// wholeEstimates it creates the glyphs; otherwise it reuses those in textComp_ in order, so
// clearGlyphs() must come before a call with true.
void GBitmapLineTextField::layout(bool wholeEstimates) {
    const double s = sizeScale_;
    using Glyphs = std::vector<std::pair<char32_t, Ref<GBitmap>>>;
    struct Line {
        Glyphs glyphs;
        bool wrapped = false;  // begun by a wrap, not by a line break
    };
    auto widthOf = [](Glyphs::const_iterator from, Glyphs::const_iterator to) {
        double w = 0;
        for (auto g = from; g != to; ++g) w += g->second->width();
        return w;
    };
    // The glyphs of each line, so that a run that may not be cut moves down whole.
    std::vector<Line> laid(1);
    double p = 0;
    size_t next = 0;
    for (const std::string& character : charactersOf(text_)) {
        // A line break makes no glyph, so next does not advance and stays in step with textComp_.
        if (character == "\n") {
            laid.emplace_back();
            p = 0;
            continue;
        }
        // ASCII letters and digits count half the nominal width, 31 >> 1 = 15; everything else,
        // spaces and punctuation included, counts 31. At scale 1.5 a digit is estimated at 22.5,
        // cut to 22 when the text is set.
        const bool narrow = character.size() == 1 && SPEC_CHAR.find(character[0]) != std::string::npos;
        double estimate = (narrow ? (TARGET_SIZE_WIDTH >> 1) : TARGET_SIZE_WIDTH) * s;
        if (wholeEstimates) estimate = std::trunc(estimate);
        const char32_t c = toCodepoints(character).front();
        // The test uses the estimate, while p grows by real widths. With p at 90 and a wrap width
        // of 100, a digit estimated at 15 wraps even if its glyph is only 8 wide.
        if (p + estimate > wrapWidth_) {
            Glyphs& line = laid.back().glyphs;
            const size_t count = line.size();
            const size_t k =
                count == 0 ? 0
                           : display::lineBreakIndex(count, [&](size_t j) { return j < count ? line[j].first : c; });
            // Glyphs from k on move to the new line, and k equal to count moves none. They are
            // taken out before push_back, which may reallocate laid and invalidate the reference
            // line.
            Glyphs carried(line.begin() + static_cast<std::ptrdiff_t>(k), line.end());
            line.resize(k);
            p = widthOf(carried.begin(), carried.end());
            laid.push_back({std::move(carried), true});
        }
        if (!wholeEstimates && next >= textComp_.size()) break;
        Ref<GBitmap> glyph = wholeEstimates ? makeGlyph(character) : textComp_[next++];
        p += glyph->width();
        laid.back().glyphs.emplace_back(c, glyph);
    }
    // The last line of a wrapped paragraph takes a word from the line above rather than hold one character alone.
    for (size_t i = 1; i < laid.size(); ++i) {
        // Only a line begun by a wrap and not followed by another wrapped line ends a wrapped
        // paragraph; the rest are skipped.
        if (!laid[i].wrapped || (i + 1 < laid.size() && laid[i + 1].wrapped)) continue;
        Glyphs& above = laid[i - 1].glyphs;
        Glyphs& last = laid[i].glyphs;
        std::u32string lastChars;
        for (const auto& [character, _] : last) lastChars += character;
        const size_t n = above.size();
        const size_t k = display::widowBreakIndex(
            n, [&](size_t j) { return above[j].first; }, lastChars);
        const auto moved = above.begin() + static_cast<std::ptrdiff_t>(std::min(k, n));
        // Nothing moves when no break is offered or when the joined line would exceed the wrap
        // width.
        if (k >= n || widthOf(moved, above.end()) + widthOf(last.begin(), last.end()) > wrapWidth_) continue;
        last.insert(last.begin(), moved, above.end());
        above.erase(moved, above.end());
    }
    for (size_t n = 0; n < laid.size(); ++n) {
        p = 0;
        for (const auto& [_, glyph] : laid[n].glyphs) {
            // Lines are spaced by nominal height, not glyph height: at scale 1 with a gap of 2 and
            // y 10, they start at 10, 44 and 78.
            glyph->setPosition(p + x_, static_cast<double>(n) * (TARGET_SIZE_HEIGHT + lineGap_) * s + y_);
            p += glyph->width();
        }
    }
    lines = static_cast<int32_t>(laid.size());
}

void GBitmapLineTextField::setText() {
    clearGlyphs();
    if (text_.empty()) return;
    layout(true);
}

// Runs the whole layout again with uncut estimates, so a break can fall elsewhere than when the
// text was set.
void GBitmapLineTextField::setX(double value) {
    x_ = value;
    if (!textComp_.empty()) layout(false);
}

void GBitmapLineTextField::setY(double value) {
    y_ = value;
    if (!textComp_.empty()) layout(false);
}

void GBitmapLineTextField::onDispose() {
    lines = 1;
    wrapWidth_ = 0;
    GBitmapTextField::onDispose();
}
