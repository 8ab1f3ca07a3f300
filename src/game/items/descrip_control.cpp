#include "game/items/descrip_control.h"

#include "display/text_markup.h"
#include "framework/config/format_config.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/util.h"
#include "game/items/item_parts.h"
#include "platform/utf8_text.h"

namespace {

struct RunLine {
    size_t start;  // its first glyph
    bool wrapped;  // begun by a wrap, not by a line break
};

char32_t codepointOf(const DescripControl::Glyph& g) {
    return toCodepoints(g.character).front();
}

// The last line of a wrapped paragraph takes a word from the line above rather than hold one character alone.
void joinWidows(std::vector<DescripControl::Glyph>& glyphs, std::vector<RunLine>& lines, double startX,
                double rightLimit) {
    lines.push_back({glyphs.size(), false});
    for (size_t i = 1; i + 1 < lines.size(); ++i) {
        if (!lines[i].wrapped || lines[i + 1].wrapped) continue;
        const size_t from = lines[i - 1].start, at = lines[i].start, end = lines[i + 1].start;
        std::u32string last;
        for (size_t j = at; j < end; ++j) last += codepointOf(glyphs[j]);
        const size_t k = display::widowBreakIndex(
            at - from, [&](size_t j) { return codepointOf(glyphs[from + j]); }, last);
        if (k >= at - from || end == at) continue;
        // The joined line may cross the limit with its last character only, as every line may.
        double pen = startX;
        for (size_t j = from + k; j + 1 < end; ++j) pen += glyphs[j].advance;
        if (pen > rightLimit) continue;
        const double y = glyphs[at].y;
        pen = startX;
        for (size_t j = from + k; j < end; ++j) {
            glyphs[j].x = pen;
            glyphs[j].y = y;
            pen += glyphs[j].advance;
        }
        lines[i].start = from + k;
    }
    lines.pop_back();
}

}  // namespace

std::vector<DescripControl::Glyph> DescripControl::layout(
    std::string_view text, double startX, double startY, double lineHeight, double rightLimit,
    const std::function<double(const std::string&, double, double)>& place) {
    std::vector<Glyph> glyphs;
    double x = startX, y = startY;
    size_t highlightFrom = 0;
    size_t lineStart = 0;  // the first glyph of the pen's line
    bool crossed = false;  // the pen passed the limit: the next glyph starts a line
    std::vector<RunLine> lines{{0, false}};
    auto newLine = [&](bool wrapped) {
        x = startX;
        y += lineHeight;
        lineStart = glyphs.size();
        crossed = false;
        lines.push_back({lineStart, wrapped});
    };
    for (char32_t codepoint : toCodepoints(text)) {
        const std::string character = fromCodepoints({codepoint});
        if (character == "{") {
            highlightFrom = glyphs.size();
        } else if (character == "}") {
            // The start stays: a second "}" highlights again from the same place.
            for (size_t i = highlightFrom; i < glyphs.size(); ++i) glyphs[i].highlighted = true;
        } else if (character == "\n" || character == "$") {  // "$" is the tables' line break
            newLine(false);
        } else {
            if (crossed) {
                // The line ends where the shared rule lets it, so that "140%" or a closing "。" is not cut off.
                const size_t count = glyphs.size() - lineStart;
                const size_t k = display::lineBreakIndex(count, [&](size_t j) {
                    return j < count ? toCodepoints(glyphs[lineStart + j].character).front() : codepoint;
                });
                const size_t carriedFrom = lineStart + k;
                newLine(true);
                lines.back().start = carriedFrom;
                for (size_t i = carriedFrom; i < glyphs.size(); ++i) {
                    glyphs[i].x = x;
                    glyphs[i].y = y;
                    x += glyphs[i].advance;
                }
                lineStart = carriedFrom;
            }
            glyphs.push_back({.character = character, .x = x, .y = y, .highlighted = character == "+"});
            glyphs.back().advance = place(character, x, y);
            x += glyphs.back().advance;
        }
        if (x > rightLimit) crossed = true;
    }
    joinWidows(glyphs, lines, startX, rightLimit);
    return glyphs;
}

void DescripControl::init(std::string_view text, double startX, double startY, double lineHeight, double rightLimit,
                          double, const TextFormat* plain, const TextFormat* highlight) {
    FormatTable& formats = FormatConfig::table();
    if (!plain) plain = formats.get("F206");
    if (!highlight) highlight = formats.get("F207");
    Ref<display::Container> self = std::static_pointer_cast<display::Container>(shared_from_this());
    const size_t first = skillS_T.size();
    std::vector<Glyph> glyphs =
        layout(text, startX, startY, lineHeight, rightLimit, [&](const std::string& character, double x, double y) {
            Ref<GBitmapTextField> field = Util::getGBitmapTextField(x, y, plain, self);
            field->setText(character);
            skillS_T.push_back(field);
            return field->width();
        });
    for (size_t i = 0; i < glyphs.size(); ++i) {
        // A run carried to the next line moves after it was placed.
        skillS_T[first + i]->setX(glyphs[i].x);
        skillS_T[first + i]->setY(glyphs[i].y);
        if (glyphs[i].highlighted && highlight) skillS_T[first + i]->setTextFormat(*highlight);
    }
}

void DescripControl::onDispose() {
    for (const Ref<GBitmapTextField>& field : skillS_T) field->dispose();
    skillS_T.clear();
    GSprite::onDispose();
}
