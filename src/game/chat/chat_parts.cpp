/*
 * Draws the pieces that the chat and friends boards have in common and fits other players' texts
 * into the room they have. The text helpers measure the laid-out field after every cut, so they
 * depend on the real font and not on an estimate. cardLines puts the avatar, the fitted name and
 * the label pairs together into the upper half of a card board.
 */
#include "game/chat/chat_parts.h"

#include <vector>

#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/tools.h"
#include "framework/widgets/util.h"
#include "game/home/title_ui.h"
#include "platform/utf8_text.h"

namespace chat_parts {

namespace {
constexpr int DIGIT_CELL = 13;
}

Ref<GBitmap> avatarWithLevel(display::Container& parent, int32_t imageId, int32_t level, double x, double y) {
    Ref<GBitmap> face = GBitmap::getGBitmap(TitleUI::getIconGTexture(imageId));
    face->setTouchable(false);
    kit::place(parent, face, x, y);
    const double bottom = y + face->height();
    // The digits are placed relative to the badge, so without a badge texture the level is not
    // drawn at all; the avatar is still returned.
    if (Ref<GTexture> badge = Frames::getInstance().getIconLV()) {
        Ref<GBitmap> mark = GBitmap::getGBitmap(badge);
        mark->setTouchable(false);
        // The badge's foot meets the avatar's foot: an avatar 80 high at y 60 and a badge 20 high
        // put the badge at y 120.
        kit::place(parent, mark, x, bottom - mark->height());
        if (Ref<GTexture> digits = Frames::getInstance().getIconLVNum()) {
            auto number = makeRef<display::Container>();
            std::vector<Ref<GBitmap>> glyphs;
            Util::getImgNumbers(digits, DIGIT_CELL, std::to_string(level), number, glyphs);
            number->setTouchable(false);
            kit::place(parent, number, mark->x() + mark->width() + 2, mark->y());
        }
    }
    return face;
}

Ref<GTextField> fittedText(std::string_view format, const std::string& text, double maxWidth) {
    Ref<GTextField> field = kit::text(format, text);
    size_t keep = charCount(text);
    // The width is tested before the first cut, so a text that fits gets no ellipsis. If nothing
    // fits, the loop ends at zero characters and leaves "…" alone.
    while (keep > 0 && field->width() > maxWidth) {
        --keep;
        field->setText(charSubstr(text, 0, keep) + "…");
    }
    return field;
}

// The field must already have its format, leading and wrapping width, since the measured height
// follows from them.
void cutToHeight(GTextField& field, const std::string& text, double height) {
    // The laid-out lines, not the box (which GTextField's textHeight gives); the box has a gutter of 2 about them.
    const display::TextField& laid = field;
    size_t keep = charCount(text);
    // The 4 is the gutter above and below: a height of 50 leaves 46 for the lines.
    while (keep > 0 && laid.textHeight() + 4 > height) {
        --keep;
        field.setText(charSubstr(text, 0, keep) + "…");
    }
}

Ref<GTexture> chatBubble(int w, int h) {
    const Ref<platform::Bitmap> source = Frames::getInstance().getChatImg();
    // Without the shared picture there is no bubble texture, and the caller gets null.
    if (!source) return nullptr;
    // The vertical stretch range is the middle third: a source 60 high gives an edge of 20 and the
    // range 20 to 40.
    const int edge = source->height / 3;
    platform::Bitmap stretched =
        Tools::getInstance().getCurBitmapData_XY(*source, w, h, edge, source->height - edge, 34, 40);
    return GTexture::fromGTextrueByBitmapData(stretched);
}

void labelAndValue(display::Container& parent, const std::string& label, std::string_view labelFormat,
                   const std::string& value, std::string_view valueFormat, double x, double y) {
    // place returns the x just after what it placed, so the value follows its label whatever the
    // label's width.
    const double after = kit::place(parent, kit::text(labelFormat, label), x, y);
    kit::place(parent, kit::text(valueFormat, value), after, y);
}

void cardLines(display::Container& board, const CardLines& card, double w) {
    constexpr double BLOCK_X = 50, BLOCK_Y = 60, NAME_X = 160, LINE_GAP = 44;
    avatarWithLevel(board, card.imageId, card.level, BLOCK_X, BLOCK_Y);
    // On a board 420 wide the name has 420 - 160 - 60 = 200 points before it is shortened.
    kit::place(board, fittedText("F118", card.name, w - NAME_X - 60), NAME_X, BLOCK_Y + 6);
    kit::place(board, kit::text("F129", "VIP " + std::to_string(card.vipLevel)), NAME_X, BLOCK_Y + 44);
    const double lines = BLOCK_Y + 120;
    labelAndValue(board, "战力 ", "F131", std::to_string(card.fightingPower), "F118", BLOCK_X, lines);
    labelAndValue(board, "竞技场最高排名：", "F131", std::to_string(card.pvpscoremax), "F118", BLOCK_X,
                  lines + LINE_GAP);
}

}  // namespace chat_parts
