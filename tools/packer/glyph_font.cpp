/*
 * Chooses the characters of the bitmap font and draws them into one picture with a table of their
 * places. Texts pass through collectCharacters, whose result glyphCharacters puts between its
 * fixed sets, without repeats; buildGlyphFont then fills rows from the left until the height runs
 * out. What comes late in the list is lost first, so the order of the list is the order of
 * priority.
 */
#include "packer/glyph_font.h"

#include <iconv.h>
#include <pango/pangocairo.h>

#include <cmath>
#include <set>
#include <stdexcept>

#include "packer/canvas.h"
#include "platform/utf8_text.h"

namespace pack {
namespace {

constexpr const char* FONT = "WenQuanYi Micro Hei";
constexpr int GAP = 2;  // between glyphs, so that scaled glyphs do not pick up their neighbours

const char* CHINESE_PUNCTUATION = "，。、；：？！“”‘’（）《》【】…—～·「」『』〈〉￥％＋－＝／";

// The caller owns the layout and must release it with g_object_unref.
PangoLayout* layoutFor(cairo_t* cr, const std::string& text, double size) {
    return fontLayout(cr, FONT, text, size, false);
}

std::vector<char32_t> gb2312LevelOne() {
    std::vector<char32_t> out;
    iconv_t convert = iconv_open("UTF-8", "GB2312");
    if (convert == iconv_t(-1)) throw std::runtime_error("this system's iconv cannot read GB2312");
    for (int row = 0xB0; row <= 0xD7; ++row)
        for (int cell = 0xA1; cell <= 0xFE; ++cell) {
            char in[2] = {char(row), char(cell)};
            char utf8[8];
            char* inPtr = in;
            char* outPtr = utf8;
            size_t inLeft = 2, outLeft = sizeof utf8;
            // Pairs to which GB2312 assigns no character, such as D7 FA, fail to convert and are
            // passed over.
            if (iconv(convert, &inPtr, &inLeft, &outPtr, &outLeft) == size_t(-1)) continue;
            auto points = toCodepoints(std::string(utf8, size_t(outPtr - utf8)));
            if (points.size() == 1) out.push_back(points[0]);
        }
    iconv_close(convert);
    return out;
}

bool wanted(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return true;
    // The gap from 0x2190 to 0x245F leaves out arrows and the symbols after them: the arrow 0x2192
    // is refused, the circled digit 0x2460 is kept.
    if (c >= 0xA0 && c <= 0x24FF) return c < 0x2190 || (c >= 0x2460 && c <= 0x24FF);  // Latin, general punctuation
    if (c >= 0x3000 && c <= 0x303F) return true;                                      // CJK punctuation
    if (c >= 0x3400 && c <= 0x9FFF) return true;                                      // CJK
    if (c >= 0xFF00 && c <= 0xFFEF) return true;                                      // full-width forms
    return false;
}

}  // namespace

void collectCharacters(const std::string& text, std::vector<char32_t>& into) {
    for (char32_t c : toCodepoints(sanitizeUtf8(text)))
        if (wanted(c)) into.push_back(c);
}

std::vector<char32_t> glyphCharacters(const std::vector<char32_t>& extra) {
    std::vector<char32_t> order;
    for (char32_t c = 0x20; c < 0x7F; ++c) order.push_back(c);
    for (char32_t c : toCodepoints(CHINESE_PUNCTUATION)) order.push_back(c);
    order.insert(order.end(), extra.begin(), extra.end());
    for (char32_t c : gb2312LevelOne()) order.push_back(c);

    Canvas scratch(8, 8);
    std::set<char32_t> seen;
    std::vector<char32_t> out;
    for (char32_t c : order) {
        // The first place at which a character turns up counts, so one from the extra texts that
        // GB2312 also has keeps its earlier, better place.
        if (!wanted(c) || !seen.insert(c).second) continue;
        PangoLayout* layout = layoutFor(scratch.cr(), fromCodepoints({c}), GLYPH_SIZE);
        const bool drawable = pango_layout_get_unknown_glyphs_count(layout) == 0;
        g_object_unref(layout);
        if (drawable) out.push_back(c);
    }
    return out;
}

GlyphFont buildGlyphFont(const std::vector<char32_t>& characters, int width, int height) {
    Canvas scratch(8, 8);
    // The largest size at which a line of the font fits the glyph height.
    double size = GLYPH_SIZE;
    // At 12 the search ends even if the line is still too high; the min in top below then keeps
    // the glyph from starting above its row.
    for (;; size -= 0.5) {
        PangoLayout* layout = layoutFor(scratch.cr(), "国gjy", size);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        g_object_unref(layout);
        if (logical.height <= GLYPH_HEIGHT || size <= 12) break;
    }

    GlyphFont font;
    font.width = width;
    Canvas sheet(width, height);
    cairo_t* cr = sheet.cr();
    int x = 0, y = 0;
    for (size_t k = 0; k < characters.size(); ++k) {
        const std::string text = fromCodepoints({characters[k]});
        PangoLayout* layout = layoutFor(cr, text, size);
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        const int w = std::max(1, logical.width) + 2;  // the outline reaches one pixel out
        if (x + w > width) x = 0, y += GLYPH_HEIGHT + GAP;
        // Rows start 34 pixels apart and need 32, so a height of 100 takes three, at 0, 34 and 68.
        // The first glyph without a row ends the drawing; it and those after it count as dropped.
        if (y + GLYPH_HEIGHT > height) {
            g_object_unref(layout);
            font.dropped = characters.size() - k;
            break;
        }
        const double top = y + (GLYPH_HEIGHT - std::min(GLYPH_HEIGHT, logical.height)) / 2.0;
        cairo_move_to(cr, x + 1 - logical.x, top);
        pango_cairo_layout_path(cr, layout);
        cairo_set_source_rgba(cr, 0.05, 0.04, 0.03, 0.9);
        // A line of 2 centred on the contour reaches one pixel outside it; the white glyph drawn
        // next covers the inner half.
        cairo_set_line_width(cr, 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        // cairo_stroke clears the path and with it the current point, so the position is set
        // again.
        cairo_move_to(cr, x + 1 - logical.x, top);
        cairo_set_source_rgb(cr, 1, 1, 1);
        pango_cairo_show_layout(cr, layout);
        g_object_unref(layout);
        font.glyphs.push_back({text, x, y, w, GLYPH_HEIGHT});
        x += w + GAP;
        // Stays 0 if no glyph fits; the picture is then one pixel high.
        font.height = y + GLYPH_HEIGHT;
    }
    // Crop the picture to the rows in use.
    Canvas used(width, std::max(1, font.height));
    used.paste(sheet, 0, 0);
    font.picture = used.png();
    font.height = used.height();
    return font;
}

}  // namespace pack
