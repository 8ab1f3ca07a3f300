#include "game/items/descrip_control.h"

#include "display/text_markup.h"
#include "framework/config/format_config.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/util.h"
#include "game/items/item_parts.h"
#include "platform/utf8_text.h"

std::vector<DescripControl::Glyph> DescripControl::layout(
    std::string_view text, double startX, double startY, double lineHeight, double rightLimit,
    const std::function<double(const std::string&, double, double)>& place) {
    std::vector<Glyph> glyphs;
    double x = startX, y = startY;
    size_t highlightFrom = 0;
    size_t lineStart = 0;  // the first glyph of the pen's line
    bool crossed = false;  // the pen passed the limit: the next glyph starts a line
    auto newLine = [&] {
        x = startX;
        y += lineHeight;
        lineStart = glyphs.size();
        crossed = false;
    };
    for (char32_t codepoint : toCodepoints(text)) {
        const std::string character = fromCodepoints({codepoint});
        if (character == "{") {
            highlightFrom = glyphs.size();
        } else if (character == "}") {
            // The start stays: a second "}" highlights again from the same place.
            for (size_t i = highlightFrom; i < glyphs.size(); ++i) glyphs[i].highlighted = true;
        } else if (character == "\n" || character == "$") {  // "$" is the tables' line break
            newLine();
        } else {
            if (crossed) {
                // The line ends where the shared rule lets it, so that "140%" or a closing "。" is not cut off.
                const size_t count = glyphs.size() - lineStart;
                const size_t k = display::lineBreakIndex(count, [&](size_t j) {
                    return j < count ? toCodepoints(glyphs[lineStart + j].character).front() : codepoint;
                });
                const size_t carriedFrom = lineStart + k;
                newLine();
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
