/*
 * Lays out styled text, draws it into a texture of its own and edits it at a caret. Setters change
 * the text, the styles or the box and call relayout, which rebuilds the lines and sizes and marks
 * the texture stale. render then calls raster only when the layout, the scale or the graphics
 * context has changed, and otherwise draws the kept texture as one quad. Keyboard input comes from
 * the stage through typeText, editingText and pressKey, and committed edits go through setText.
 * Caret and lengths count characters, not bytes.
 */
#include "display/text_field.h"

#include <algorithm>
#include <cmath>

#include "display/render_batch.h"
#include "display/stage.h"
#include "display/text_markup.h"
#include "platform/font.h"
#include "platform/utf8_text.h"
#include "platform/window.h"

namespace display {
namespace {

constexpr double GUTTER = 2;                       // around the text, as native text fields have
constexpr int MAX_RASTER = 4096;                   // pixels of the drawn texture on each side
constexpr double SCALE_STEP = 1.1892071150027210;  // 2^(1/4): a scale tween rasterises a few times, not every frame

// Faces come in whole sizes: 12.4 gives 12, and anything below 1 is held at 1.
int faceSize(double size) {
    return std::max(1, static_cast<int>(std::lround(size)));
}

double quantiseScale(double s) {
    s = std::clamp(s, 0.25, 8.0);
    // Rounds up to a power of the step, so the texture is usually shrunk a little rather than
    // enlarged: 1.5 lies between 1.414 and 1.682 and gives 1.682. The 1e-9 keeps a scale that is
    // already a step from being lifted to the next by rounding error. The clamp above keeps zero
    // out of the logarithm.
    return std::pow(SCALE_STEP, std::ceil(std::log(s) / std::log(SCALE_STEP) - 1e-9));
}

// Straight alpha "over": the glyph's coverage tints the colour.
void blendPixel(uint32_t& dst, uint32_t rgb, uint8_t coverage) {
    // Zero coverage must leave here: over a transparent pixel oa would be 0, and mix divides by
    // it. Coverage 128 over a transparent pixel gives the pure glyph colour with alpha 128.
    if (coverage == 0) return;
    double sa = coverage / 255.0, da = platform::alpha(dst) / 255.0;
    double oa = sa + da * (1 - sa);
    auto mix = [&](double s, double d) { return static_cast<uint8_t>(std::lround((s * sa + d * da * (1 - sa)) / oa)); };
    uint8_t r = mix((rgb >> 16) & 0xFF, platform::red(dst)), g = mix((rgb >> 8) & 0xFF, platform::green(dst)),
            b = mix(rgb & 0xFF, platform::blue(dst));
    dst = platform::rgba(r, g, b, static_cast<uint8_t>(std::lround(oa * 255)));
}

}  // namespace

// The first four fields are filled by position in relayout, so their order matters. x is measured
// from the line's start, and advance already contains the spacing.
struct TextField::Glyph {
    char32_t c;
    double size;
    uint32_t color;
    bool bold;
    double x = 0;
    double advance = 0;
    double spacing = 0;  // letter spacing after the glyph, in layout pixels
};

// y is the top of the line below the first line's top; GUTTER is added by whoever draws or
// measures. height and ascent are those of the tallest face on the line.
struct TextField::Line {
    std::vector<Glyph> glyphs;
    double width = 0, height = 0, ascent = 0, y = 0;
    bool wrapped = false;  // begun by a wrap, not by a line break
};

TextField::TextField(double width, double height, const std::string& text, const std::string& font, double size,
                     uint32_t color, bool bold)
    : boxW_(width), boxH_(height), text_(sanitizeUtf8(text)) {
    base_ = {font, size, color, bold, 0.0, TextAlign::Left};
    // The caret starts behind the last character.
    caret_ = charCount(text_);
    relayout();
}

// Defined here because Line is complete only in this file, and destroying the stored lines needs
// the full type.
TextField::~TextField() = default;

void TextField::setFieldSize(double w, double h) {
    boxW_ = w;
    boxH_ = h;
    relayout();
}

void TextField::setText(const std::string& text) {
    std::string clean = sanitizeUtf8(text);
    // Equal text still goes on while markup is active, because the call must also drop the
    // markup's styles.
    if (clean == text_ && html_.empty()) return;
    text_ = std::move(clean);
    html_.clear();
    // Puts the caret at the end. typeText and pressKey therefore set their own caret position
    // after calling this.
    caret_ = charCount(text_);
    relayout();
}

void TextField::setHtmlText(const std::string& html) {
    std::string clean = sanitizeUtf8(html);
    if (clean == html_) return;
    html_ = std::move(clean);
    text_.clear();
    // text_ keeps the plain characters of the markup, so length and editing work on what is shown
    // rather than on the tags.
    for (const StyledSpan& s : parseMarkup(html_)) text_ += s.text;
    relayout();
}

int TextField::length() const {
    return static_cast<int>(charCount(text_));
}

void TextField::setBaseFormat(const TextFormat& f) {
    // Only the values present in f are taken over; the others keep what they had.
    if (f.font) base_.font = f.font;
    if (f.size) base_.size = f.size;
    if (f.color) base_.color = f.color;
    if (f.bold) base_.bold = f.bold;
    if (f.leading) base_.leading = f.leading;
    if (f.align) base_.align = f.align;
    relayout();
}

void TextField::setRuns(std::vector<TextRun> runs) {
    // Runs outlive a change of text. They are kept as given and clamped to the current length in
    // each relayout.
    runs_ = std::move(runs);
    relayout();
}

void TextField::setWordWrap(bool on) {
    wrap_ = on;
    relayout();
}

void TextField::setAutoSize(AutoSize mode) {
    autoSize_ = mode;
    relayout();
}

double TextField::textWidth() const {
    return textW_;
}
double TextField::textHeight() const {
    return textH_;
}
int TextField::numLines() const {
    return static_cast<int>(lines_.size());
}

// Works in stages: style the characters, break them into lines, mend short last lines, stack the
// lines, then fit the box. It measures with faces at layout size and draws nothing; the texture
// follows at the next render.
void TextField::relayout() {
    // The styled characters: from the markup, or the plain text under the base style and the runs.
    std::vector<Glyph> chars;
    const double baseSize = base_.size.value_or(12);
    const uint32_t baseColor = base_.color.value_or(0);
    const bool baseBold = base_.bold.value_or(false);
    if (!html_.empty()) {
        // Each span's own style wins and the base format fills the gaps. Runs and the composition
        // belong to the plain text branch alone.
        for (const StyledSpan& s : parseMarkup(html_)) {
            for (char32_t c : toCodepoints(s.text)) {
                chars.push_back({c, s.size.value_or(baseSize), s.color.value_or(baseColor), s.bold.value_or(baseBold)});
            }
        }
    } else {
        for (char32_t c : toCodepoints(text_)) chars.push_back({c, baseSize, baseColor, baseBold});
        const int n = static_cast<int>(chars.size());
        // The text may have become shorter since the caret was set, and the insert below needs a
        // position inside chars.
        caret_ = std::min(caret_, chars.size());
        for (const TextRun& run : runs_) {
            int b = run.begin, e = run.end;
            // Both ends negative mean the whole text. Runs apply in order, so where two overlap
            // the later one wins for the values it sets.
            if (b < 0 && e < 0) b = 0, e = n;
            b = std::clamp(b, 0, n);
            e = std::clamp(e, 0, n);
            for (int i = b; i < e; ++i) {
                Glyph& g = chars[static_cast<size_t>(i)];
                if (run.format.size) g.size = *run.format.size;
                if (run.format.color) g.color = *run.format.color;
                if (run.format.bold) g.bold = *run.format.bold;
                if (run.format.letterSpacing) g.spacing = *run.format.letterSpacing;
            }
        }
        // An IME composition shows at the caret until it is committed; runs do not reach it.
        std::vector<Glyph> composed;
        for (char32_t c : toCodepoints(composing_)) composed.push_back({c, baseSize, baseColor, baseBold});
        chars.insert(chars.begin() + static_cast<std::ptrdiff_t>(caret_), composed.begin(), composed.end());
    }

    // Lines: "\n", "\r" and "\r\n" break; with wrapping, so does a character that would pass the width, at the
    // last place where the shared rule lets a line end.
    const double wrapWidth = wrap_ && autoSize_ != AutoSize::Horizontal ? std::max(0.0, boxW_ - 2 * GUTTER) : -1;
    // Recomputes advance and x from the line's present width, so a glyph carried over from another
    // line gets its right place here.
    auto append = [](Line& line, Glyph g) {
        const platform::FontFace& face = platform::fontFace(faceSize(g.size), g.bold);
        g.advance = face.advance(g.c) + g.spacing;
        g.x = line.width;
        line.width += g.advance;
        line.height = std::max(line.height, double(face.lineHeight()));
        line.ascent = std::max(line.ascent, double(face.ascent()));
        line.glyphs.push_back(g);
    };
    auto clear = [](Line& line) {  // a line's glyphs go, its start stays
        line.glyphs.clear();
        line.width = line.height = line.ascent = 0;
    };
    lines_.clear();
    // There is always at least one line, which lets the loop use lines_.back() freely.
    lines_.emplace_back();
    for (size_t i = 0; i < chars.size(); ++i) {
        Glyph g = chars[i];
        if (g.c == U'\r' || g.c == U'\n') {
            // Skips the second half of "\r\n", which would otherwise open an extra blank line.
            if (g.c == U'\r' && i + 1 < chars.size() && chars[i + 1].c == U'\n') ++i;
            lines_.emplace_back();
            continue;
        }
        g.advance = platform::fontFace(faceSize(g.size), g.bold).advance(g.c) + g.spacing;
        // With 96 to fill, a line of 90 and a glyph of 8 make 98, so the line breaks. The test for
        // an empty line lets a glyph wider than the box stand alone instead of wrapping without
        // end.
        if (Line& line = lines_.back(); wrapWidth >= 0 && !line.glyphs.empty() && line.width + g.advance > wrapWidth) {
            const size_t n = line.glyphs.size();
            // Index n stands for the glyph still waiting, so the rule can also judge a break just
            // before it.
            const size_t k = lineBreakIndex(n, [&](size_t j) { return j < n ? line.glyphs[j].c : g.c; });
            // Both parts are copied out first: clear empties the line, and adding a line below may
            // move the storage, after which the reference line must not be used.
            std::vector<Glyph> kept(line.glyphs.begin(), line.glyphs.begin() + static_cast<std::ptrdiff_t>(k));
            std::vector<Glyph> carried(line.glyphs.begin() + static_cast<std::ptrdiff_t>(k), line.glyphs.end());
            clear(line);
            for (const Glyph& c : kept) append(line, c);
            lines_.emplace_back().wrapped = true;
            for (const Glyph& c : carried) append(lines_.back(), c);
        }
        append(lines_.back(), g);
    }
    // The last line of each wrapped paragraph takes a word from the line above rather than stand as one character.
    for (size_t i = 1; i < lines_.size(); ++i) {
        Line& last = lines_[i];
        // Lets through only a line that began with a wrap and is not followed by another wrapped
        // one.
        if (!last.wrapped || (i + 1 < lines_.size() && lines_[i + 1].wrapped)) continue;
        Line& above = lines_[i - 1];
        std::u32string lastChars;
        for (const Glyph& c : last.glyphs) lastChars += c.c;
        const size_t n = above.glyphs.size();
        const size_t k = widowBreakIndex(
            n, [&](size_t j) { return above.glyphs[j].c; }, lastChars);
        // Nothing to take from the line above.
        if (k >= n) continue;
        double moved = 0;
        for (size_t j = k; j < n; ++j) moved += above.glyphs[j].advance;
        // The repair must not cause a new overflow. With 96 to fill, a last line of 12 can take a
        // word of 40, as 52 fits; a last line of 60 could not.
        if (last.width + moved > wrapWidth) continue;
        std::vector<Glyph> joined(above.glyphs.begin() + static_cast<std::ptrdiff_t>(k), above.glyphs.end());
        joined.insert(joined.end(), last.glyphs.begin(), last.glyphs.end());
        std::vector<Glyph> kept(above.glyphs.begin(), above.glyphs.begin() + static_cast<std::ptrdiff_t>(k));
        // Both lines are rebuilt through append, since widths, heights and glyph positions change
        // on each of them.
        clear(above);
        for (const Glyph& c : kept) append(above, c);
        clear(last);
        for (const Glyph& c : joined) append(last, c);
    }
    const platform::FontFace& baseFace = platform::fontFace(faceSize(baseSize), baseBold);
    const double leading = base_.leading.value_or(0);
    double y = 0, widest = 0;
    for (size_t i = 0; i < lines_.size(); ++i) {
        Line& line = lines_[i];
        // A blank line has no glyph to give it a height, so it takes that of the base face.
        if (line.glyphs.empty()) line.height = baseFace.lineHeight(), line.ascent = baseFace.ascent();
        // Leading goes between lines only. Three lines of height 14 with leading 2 start at 0, 16
        // and 32 and end at 46.
        if (i > 0) y += leading;
        line.y = y;
        y += line.height;
        widest = std::max(widest, line.width);
    }
    bool empty = chars.empty();
    textW_ = widest;
    // Without characters the text height is 0, although one blank line exists for the caret.
    textH_ = empty ? 0 : y;
    if (autoSize_ == AutoSize::Horizontal || autoSize_ == AutoSize::Both) {
        // When both sides fit themselves but wrapping is on, the width stays as set. Shrinking it
        // to the text would make the next layout wrap to a narrower box.
        boxW_ = (wrapWidth >= 0 ? boxW_ : textW_ + 2 * GUTTER);
    }
    if (autoSize_ == AutoSize::Vertical || autoSize_ == AutoSize::Both) {
        // An empty field keeps the height of one base line, so it does not collapse.
        boxH_ = (empty ? baseFace.lineHeight() : textH_) + 2 * GUTTER;
    }
    rasterDirty_ = true;
}

// Gives the lines as laid out: wraps split the text, break characters are left out, and a running
// composition is included.
std::vector<std::string> TextField::lineTexts() const {
    std::vector<std::string> out;
    for (const Line& line : lines_) {
        std::vector<char32_t> chars;
        for (const Glyph& g : line.glyphs) chars.push_back(g.c);
        out.push_back(fromCodepoints(chars));
    }
    return out;
}

double TextField::lineLeft(const Line& line) const {
    const TextAlign align = base_.align.value_or(TextAlign::Left);
    // In a box 104 wide the inner width is 100. A line of 40 starts at 2 when left-aligned, 32
    // when centred and 62 when right-aligned. A line wider than that starts at the left gutter in
    // each case.
    const double inner = boxW_ - 2 * GUTTER;
    double x = GUTTER;
    if (align == TextAlign::Center) x += std::max(0.0, (inner - line.width) / 2);
    if (align == TextAlign::Right) x += std::max(0.0, inner - line.width);
    return x;
}

Rect TextField::caretBounds() const {
    // The caret stands after the composition, if any; each line break counts as one character.
    size_t left = caret_ + charCount(composing_);
    for (const Line& line : lines_) {
        if (left <= line.glyphs.size() || &line == &lines_.back()) {
            // Past the end of the last line the caret is held at its end. Behind the last glyph of
            // a line it stands one pixel clear of it.
            const size_t at = std::min(left, line.glyphs.size());
            const double x = at < line.glyphs.size() ? line.glyphs[at].x : line.width + 1;
            return {lineLeft(line) + x, GUTTER + line.y, 1, line.height};
        }
        left -= line.glyphs.size() + 1;
    }
    return {GUTTER, GUTTER, 1, 0};
}

Rect TextField::inkBounds() const {
    Rect ink;
    bool any = false;
    for (const Line& line : lines_) {
        if (line.glyphs.empty()) continue;
        const double x = lineLeft(line);
        const Rect r{x, GUTTER + line.y, line.width, line.height};
        // The first rectangle is taken as it is; uniting it with the empty start value could pull
        // in the origin. The rectangles come from advances and line heights, not from the glyphs'
        // pixels.
        ink = any ? ink.united(r) : r;
        any = true;
    }
    return ink;
}

std::vector<TextField::ColourRun> TextField::colourRuns() const {
    std::vector<ColourRun> runs;
    for (const Line& line : lines_) {
        const double left = lineLeft(line);
        std::vector<char32_t> chars;
        for (size_t i = 0; i < line.glyphs.size(); ++i) {
            const Glyph& g = line.glyphs[i];
            chars.push_back(g.c);
            // A run goes on while the next glyph on the line has the same colour, so a run never
            // crosses a line.
            if (i + 1 < line.glyphs.size() && line.glyphs[i + 1].color == g.color) continue;
            // chars holds the glyphs of the open run, so its size leads back to the first. For
            // colours red, red, blue the run closing at i = 1 starts at 1 + 1 - 2 = 0.
            const double from = line.glyphs[i + 1 - chars.size()].x;
            runs.push_back(
                {{left + from, GUTTER + line.y, g.x + g.advance - from, line.height}, g.color, fromCodepoints(chars)});
            chars.clear();
        }
    }
    return runs;
}

Rect TextField::localBounds() const {
    return {0, 0, boxW_, boxH_};
}

Node* TextField::hitTest(Point local, HitMode mode) {
    // Visibility and touchability count for touches only. A hit is judged by the box, so blank
    // space in the field counts too.
    if (mode == HitMode::Touch && (!visible() || !touchable())) return nullptr;
    return localBounds().contains(local) ? this : nullptr;
}

void TextField::raster(double scale) {
    // An empty box still gives a bitmap of one pixel, and a huge one stops at MAX_RASTER.
    int w = std::clamp(static_cast<int>(std::ceil(boxW_ * scale)), 1, MAX_RASTER);
    int h = std::clamp(static_cast<int>(std::ceil(boxH_ * scale)), 1, MAX_RASTER);
    platform::Bitmap bitmap(w, h, 0);
    const TextAlign align = base_.align.value_or(TextAlign::Left);
    for (const Line& line : lines_) {
        // Measured again with the faces of the device size, so that glyphs sit on whole device pixels.
        double lineWidth = 0, ascent = 0;
        for (const Glyph& g : line.glyphs) {
            const platform::FontFace& face = platform::fontFace(faceSize(g.size * scale), g.bold);
            lineWidth += face.advance(g.c) + g.spacing * scale;
            ascent = std::max(ascent, double(face.ascent()));
        }
        if (line.glyphs.empty()) continue;
        // Faces of the device size round their advances their own way, so a line can come out wider than it was
        // laid out and lose its end at the box: its advances then close up a little, never past its laid-out width.
        const double room = line.width * scale;
        // A line laid out 100 wide has room for 150 at scale 1.5. If the device faces need 153,
        // each advance is multiplied by 150 / 153 = 0.98; the glyph images themselves are not
        // scaled.
        const double squeeze = lineWidth > room && lineWidth > 0 ? room / lineWidth : 1.0;
        lineWidth *= squeeze;
        double inner = (boxW_ - 2 * GUTTER) * scale;
        double pen = GUTTER * scale;
        if (align == TextAlign::Center) pen += std::max(0.0, (inner - lineWidth) / 2);
        if (align == TextAlign::Right) pen += std::max(0.0, inner - lineWidth);
        // The ascent is the largest on the line, so glyphs of different sizes share one baseline.
        double baseline = std::round((GUTTER + line.y) * scale + ascent);
        pen = std::round(pen);
        for (const Glyph& g : line.glyphs) {
            const platform::FontFace& face = platform::fontFace(faceSize(g.size * scale), g.bold);
            const platform::GlyphImage& img = face.glyph(g.c);
            // A squeezed pen can hold a fraction. It is cut for placing only and kept in pen, so
            // the error does not add up along the line.
            int gx = static_cast<int>(pen) + img.offsetX;
            int gy = static_cast<int>(baseline) - face.ascent() + img.offsetY;
            for (int yy = 0; yy < img.bitmap.height; ++yy) {
                int ty = gy + yy;
                // Glyph rows and columns that fall outside the bitmap are skipped, here and in the
                // inner loop.
                if (ty < 0 || ty >= h) continue;
                for (int xx = 0; xx < img.bitmap.width; ++xx) {
                    int tx = gx + xx;
                    if (tx < 0 || tx >= w) continue;
                    blendPixel(bitmap.at(tx, ty), g.color, platform::alpha(img.bitmap.at(xx, yy)));
                }
            }
            pen += (face.advance(g.c) + g.spacing * scale) * squeeze;
        }
    }
    // A texture of the same size is filled again in place. Otherwise the old one is freed first,
    // as the field owns it.
    if (drawn_ && !drawn_->isSub() && drawn_->width() == w && drawn_->height() == h && !drawn_->freed()) {
        drawn_->upload(bitmap);
    } else {
        if (drawn_) drawn_->free();
        drawn_ = Texture::fromBitmap(bitmap, true);
    }
    // render compares these values with the current ones to see whether the texture is still good.
    drawnGeneration_ = Texture::contextGeneration();
    drawnScale_ = scale;
    rasterDirty_ = false;
    ++rasterCount_;
}

void TextField::render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) {
    double a = parentAlpha * alpha();
    if (!visible() || a <= 0 || boxW_ <= 0 || boxH_ <= 0) return;
    Matrix m = transformationMatrix().then(parentToWindow);
    // lines_ holds at least one line, so an empty field shows as one line without glyphs. It skips
    // the text, but still reaches the caret below.
    bool hasText = !lines_.empty() && (lines_.size() > 1 || !lines_[0].glyphs.empty());
    if (hasText) {
        // The longer of the two transformed axes decides, so a field stretched to 2 by 1 is drawn
        // at 2 and stays sharp along its wider side.
        double scale = quantiseScale(std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d)));
        // After a lost context the field simply draws itself again.
        if (rasterDirty_ || scale != drawnScale_ || !drawn_ || !drawn_->drawable() ||
            drawnGeneration_ != Texture::contextGeneration()) {
            raster(scale);
        }
        if (drawn_ && drawn_->drawable()) {
            // The texture may be larger than the box by rounding: map the box to its share of the texture.
            double su = std::min(1.0, boxW_ * drawnScale_ / drawn_->width());
            // A box 20.5 high at scale 1 is drawn in 21 rows, so only 20.5 / 21 of the texture's
            // height is mapped.
            double sv = std::min(1.0, boxH_ * drawnScale_ / drawn_->height());
            Point p[4] = {m.apply({0, 0}), m.apply({boxW_, 0}), m.apply({0, boxH_}), m.apply({boxW_, boxH_})};
            if (m.b == 0 && m.c == 0) {  // unturned: start on a whole pixel, so the glyphs stay sharp
                double dx = std::round(p[0].x) - p[0].x, dy = std::round(p[0].y) - p[0].y;
                for (Point& q : p) q.x += dx, q.y += dy;
            }
            auto alpha8 = static_cast<uint8_t>(std::lround(a * 255));
            // The glyph colours are already in the texture, so the vertices carry nothing but the
            // alpha.
            uint32_t white = platform::rgba(255, 255, 255, alpha8);
            platform::Vertex v[4] = {{float(p[0].x), float(p[0].y), white, 0, 0},
                                     {float(p[1].x), float(p[1].y), white, float(su), 0},
                                     {float(p[2].x), float(p[2].y), white, 0, float(sv)},
                                     {float(p[3].x), float(p[3].y), white, float(su), float(sv)}};
            batch.addQuad(drawn_->gpuTexture(), v, blend());
        }
    }
    // Added after the text, so the caret lies above it. Texture 0 is used, as the caret is plain
    // colour.
    if (focused()) {
        const Rect caret = caretBounds();
        const double cx = caret.x, cy = caret.y;
        Point p[4] = {m.apply({cx, cy}), m.apply({cx + 1, cy}), m.apply({cx, cy + caret.height}),
                      m.apply({cx + 1, cy + caret.height})};
        uint32_t rgb = base_.color.value_or(0);
        uint32_t c = platform::rgba((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF,
                                    static_cast<uint8_t>(std::lround(a * 255)));
        platform::Vertex v[4] = {{float(p[0].x), float(p[0].y), c, 0, 0},
                                 {float(p[1].x), float(p[1].y), c, 1, 0},
                                 {float(p[2].x), float(p[2].y), c, 0, 1},
                                 {float(p[3].x), float(p[3].y), c, 1, 1}};
        batch.addQuad(0, v, platform::Blend::Normal);
    }
}

bool TextField::focused() const {
    Stage* s = currentStage();
    return s && s->focus() == this;
}

void TextField::typeText(const std::string& typed) {
    if (!input_) return;
    bool wasComposing = !composing_.empty();
    composing_.clear();  // committed or refused, the composition ends
    std::string added = sanitizeUtf8(typed);
    const size_t length = charCount(text_);
    if (maxChars_ > 0) {
        // With a limit of 10 and 8 characters present, 2 of a longer input are taken. The
        // comparison comes first because the unsigned difference would wrap when the text is
        // already over the limit. A limit of 0 means none.
        const size_t room = static_cast<size_t>(maxChars_) > length ? static_cast<size_t>(maxChars_) - length : 0;
        added = charSubstr(added, 0, room);
    }
    // Kept aside because setText moves the caret.
    const size_t at = caret_;
    const std::string proposed = charSubstr(text_, 0, at) + added + charSubstr(text_, at);
    if (proposed == text_ || (veto_ && !veto_(proposed))) {
        // The text stays as it was, but the lines still show the composition that was just
        // cleared, so they must be rebuilt.
        if (wasComposing) relayout();
        return;
    }
    setText(proposed);
    caret_ = at + charCount(added);
    // Called last, so the listener finds the new text and caret in place.
    if (onChange_) onChange_();
}

void TextField::editingText(const std::string& composing) {
    if (!input_) return;
    // The composition stays outside text_: it meets neither the character limit nor the veto and
    // reports no change. An empty string removes it from view.
    composing_ = sanitizeUtf8(composing);
    relayout();
}

void TextField::pressKey(int key) {
    if (!input_) return;
    const size_t length = charCount(text_), at = caret_;
    switch (key) {
        case platform::Key::Left:
            // Moving the caret needs no new layout, as render asks for its bounds on each frame.
            caret_ = at > 0 ? at - 1 : 0;
            return;
        case platform::Key::Right:
            caret_ = std::min(length, at + 1);
            return;
        case platform::Key::Return:
            // Ends the editing by giving up the focus; no line break is inserted.
            if (Stage* s = currentStage(); s && s->focus() == this) s->setFocus(nullptr);
            return;
        case platform::Key::Backspace:
        case platform::Key::Delete: {
            const bool back = key == platform::Key::Backspace;
            if (back ? at == 0 : at >= length) return;
            // In "abc" with the caret at 2, Backspace removes index 1 and leaves "ac" with the
            // caret at 1; Delete removes index 2 and leaves "ab" with the caret still at 2.
            const size_t gone = back ? at - 1 : at;
            const std::string proposed = charSubstr(text_, 0, gone) + charSubstr(text_, gone + 1);
            if (veto_ && !veto_(proposed)) return;
            setText(proposed);
            caret_ = gone;
            if (onChange_) onChange_();
            return;
        }
        default:
            return;
    }
}

void TextField::onDispose() {
    Node::onDispose();
    // The stage must not go on sending keys to a disposed field, and clearing the focus also stops
    // the platform's text input.
    if (Stage* s = currentStage(); s && s->focus() == this) s->setFocus(nullptr);
    if (drawn_) drawn_->free();
    drawn_ = nullptr;
    // No scale from quantiseScale is 0, so a field rendered again after this draws a new texture.
    drawnScale_ = 0;
    rasterDirty_ = true;
}

}  // namespace display
