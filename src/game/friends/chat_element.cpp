/*
 * Builds one row of the message board from a bubble, an optional icon, a header and a message,
 * with the bubble as the only child that takes taps. initChatElement leaves the row hidden and the
 * first update shows it. onDispose drops the children and clears the shown mark, so that a reused
 * row goes through the same steps again.
 */
#include "game/friends/chat_element.h"

#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_parts.h"
#include "game/home/title_ui.h"

namespace {
constexpr double TEXT_X = 20, ICON_SHIFT = 70, HEADER_Y = 10, MESSAGE_Y = 44, MESSAGE_H = 52;
constexpr int MESSAGE_WRAP = 640;

std::string escaped(const std::string& text) {
    std::string out;
    // One pass over the bytes, so the '&' of an inserted entity is not escaped again: "A<B&C"
    // becomes "A&lt;B&amp;C". Bytes of multi-byte UTF-8 characters never equal these five and pass
    // unchanged.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&#39;";
                break;
            default:
                out += c;
        }
    }
    return out;
}
}  // namespace

std::string ChatElement::headerHtml(const std::string& name, int32_t vipLevel) {
    const std::string n = escaped(name);
    // Level 0 or below gives the plain one-colour header; level 3 adds "（V3）" between the name and
    // the colon.
    if (vipLevel <= 0) return "<font color='#00fcff'>" + n + "：</font>";
    return "<font color='#81c417'>" + n + "</font><font color='#e0271b'>（V" + std::to_string(vipLevel) +
           "）</font><font color='#81c417'>：</font>";
}

void ChatElement::initChatElement(const std::string& name, int32_t vipLevel, const std::string& text, int32_t iconId,
                                  int32_t, int kind) {
    bubble_ = GBitmap::getGBitmap(chat_parts::chatBubble(static_cast<int>(BUBBLE_W), static_cast<int>(BUBBLE_H)));
    // The note formats are light: the bubble is tinted dark under them.
    bubble_->setColor(0x3C5166);
    bubble_->setTouchable(true);
    addChild(bubble_);
    double x = TEXT_X;
    if (iconId > 0) {
        icon_ = GBitmap::getGBitmap(TitleUI::getIconGTexture(iconId));
        icon_->setScale(0.5);
        icon_->setTouchable(false);
        icon_->setPosition(10, (BUBBLE_H - icon_->height()) / 2);
        addChild(icon_);
        // The header and the message both start at x, which an icon moves from 20 to 90.
        x += ICON_SHIFT;
    }
    header_ = kit::text("F661", headerHtml(name, vipLevel), 0, true);
    // A long name is cut at the bubble's edge.
    header_->setAutoSize(display::AutoSize::None);
    // The width left of the bubble less a margin of 20: 640 without an icon, 570 with one.
    header_->setFieldSize(BUBBLE_W - x - 20, header_->fieldHeight());
    header_->setTouchable(false);
    header_->setPosition(x, HEADER_Y);
    addChild(header_);
    // A long note is cut at the bubble's height, never drawn over the next row.
    message_ = kit::text(kind == 1 ? "F669" : "F662", text, MESSAGE_WRAP);
    message_->setAutoSize(display::AutoSize::None);
    message_->setFieldSize(MESSAGE_WRAP, MESSAGE_H);
    message_->setTouchable(false);
    message_->setPosition(x, MESSAGE_Y);
    addChild(message_);
    setVisible(false);
    shownOnce_ = false;
}

void ChatElement::update() {
    // Only the first update changes visibility, so a row hidden later by its owner stays hidden.
    if (shownOnce_) return;
    shownOnce_ = true;
    setVisible(true);
}

void ChatElement::onDispose() {
    removeChildren();
    bubble_ = icon_ = nullptr;
    header_ = message_ = nullptr;
    shownOnce_ = false;
    GSprite::onDispose();
}
