/*
 * Builds the pop-up that shows one mail and lets its attachments be claimed. The flow runs in one
 * direction: setProperty() stores the mail, toInit() loads the close picture, and build() then
 * lays out the frame, the scrolling body and, if the mail has an appendix, the attachment panel
 * below it. Taps are connected in showOverHandler(), once the buttons exist. What a showing builds
 * sits in the MailTip1Showing base, so onDispose() can drop it in one assignment while the
 * singleton lives on.
 */
#include "game/mail/mail_tip1.h"

#include <cmath>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "game/chat/chat_parts.h"
#include "game/home/title_ui.h"
#include "game/mail/mail_handler.h"
#include "game/mail/mail_tip.h"

namespace {
// The panels start just under the title ribbon and end just above the lower rim: so high a board, centred, stays
// clear of the top bar's counters.
constexpr double PANEL_W = 340, TITLE_H = 38, BOTTOM_H = 10, INSET = 24, GAP = 5, HEADING_H = 30, CLAIM_W = 140,
                 CLAIM_H = 44, ICON_SIDE = 87 * 0.65;
// Leaves 64 free on both sides of the centred title: 340 - 128 = 212.
constexpr double TITLE_W = PANEL_W - 2 * 64;
// 38 + 463 + 10 = 511. TOTAL_H is what the body, the gap and the attachment panel share between
// them.
constexpr double PANEL_H = TITLE_H + MailTip1::TOTAL_H + BOTTOM_H;
constexpr int32_t GOLD_ICON = 114, DIAMOND_ICON = 124;
const std::string CLOSE = "ui/game/icons/icon458.png";

display::Container& inset(display::Container& board, double y, double h) {
    return *kit::well(board, INSET, y, PANEL_W - 2 * INSET, h);
}
}  // namespace

MailTip1& MailTip1::getInstance() {
    static Ref<MailTip1> instance = makeRef<MailTip1>();
    return *instance;
}

void MailTip1::toInit() {
    // The board's id puts it among the boards that only their own buttons close.
    id = MAIL_ID1;
    addMaskBG(3);
    // The singleton is opened again and again, so the group is emptied before the picture is added
    // anew.
    pictures_.clear();
    pictures_.addFrom(CLOSE, "");
    pictures_.start([this] {
        // The board may have been closed while the picture was loading; building then would put a
        // closed board on screen.
        if (isOpen()) build();
    });
}

void MailTip1::build() {
    // A long title is cut short of the close button.
    const std::string title = data ? chat_parts::fittedText("F61", data->name, TITLE_W)->text() : "";
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, title, true, pictures_.get(CLOSE)).closeBtn;
    // The body scrolls within a capped panel, so that the attachments and "领取" stay reachable.
    Ref<GTextField> body = kit::text("F10", data ? data->content : "", static_cast<int>(BODY_W));
    body->setTouchable(false);
    // The 19 covers the 8 margin above and below the text plus 3 spare, so a short text fits
    // without scrolling: a height of 100.2 gives a panel of 120 and, further down, a content
    // height of 117. With attachments a text 300 high is held to 240 and scrolls through 316.
    const double bodyH = std::min(std::ceil(body->height()) + 19, data && data->appendix ? BODY_MAX_H : TOTAL_H);
    inset(*this, TITLE_H, bodyH);
    bodyContent_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    body->setPosition(8, 8);
    bodyContent_->addChild(body);
    bodyScroll_ = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    bodyScroll_->isShowBar = false;
    display::Container* layer = sceneLayer(3);
    bodyScroll_->init(bodyContent_, PANEL_W - 2 * INSET, bodyH, layer ? layer->stage() : nullptr);
    bodyScroll_->updateScroll();
    bodyScroll_->setScrollContainerH(static_cast<int32_t>(std::ceil(body->height()) + 16));
    bodyScroll_->setPosition(INSET, TITLE_H);
    addChild(bodyScroll_);
    // buildAttachments() gets whatever height the body left over, so it can run only when bodyH is
    // settled.
    if (data && data->appendix) buildAttachments(TITLE_H + bodyH + GAP);
    // Half of 511 is not a whole number, so y is cut to a whole pixel: with a half height of 320,
    // 64.5 becomes 64.
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, static_cast<int>(AppConfig::AppHALFH - PANEL_H / 2));
    addToLayer(3);
    // Paired with coverClose(false) in onDispose(); both calls are needed to keep the mail list's
    // state in step with this board.
    MailTip::getInstance().coverClose(true);
    show();
}

// Fills the space from top down to the end of TOTAL_H. With the body at its cap, top is 38 + 240 +
// 5 = 283 and the panel is 501 - 283 = 218 high. It reads data without a check, so the caller must
// have made sure that there is a mail.
void MailTip1::buildAttachments(double top) {
    const double height = TITLE_H + TOTAL_H - top;
    display::Container& panel = inset(*this, top, height);
    Ref<GTextField> heading = kit::text("F10", "附件");
    heading->setTouchable(false);
    heading->setPosition((panel.width() - heading->width()) / 2, 4);
    panel.addChild(heading);
    listContent_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    std::vector<std::pair<int32_t, std::string>> entries;
    // Gold and diamonds come first and are left out when zero; the items follow in the mail's own
    // order.
    if (data->gold != 0) entries.emplace_back(GOLD_ICON, "x" + std::to_string(data->gold));
    if (data->vcoin != 0) entries.emplace_back(DIAMOND_ICON, "x" + std::to_string(data->vcoin));
    for (const MailItem& item : data->item)
        entries.emplace_back(item.icon, item.name + " x" + std::to_string(item.num));
    for (size_t i = 0; i < entries.size(); ++i) {
        Ref<GBitmap> icon = GBitmap::getGBitmap(TitleUI::getIconGTexture(entries[i].first));
        icon->setWidth(ICON_SIDE);
        icon->setHeight(ICON_SIDE);
        icon->setPosition(10, i * ENTRY_PITCH + 2);
        icon->setTouchable(false);
        listContent_->addChild(icon);
        Ref<GTextField> label = kit::text("F10", entries[i].second);
        label->setTouchable(false);
        label->setPosition(20 + ICON_SIDE, i * ENTRY_PITCH + (ICON_SIDE - label->height()) / 2);
        listContent_->addChild(label);
    }
    listScroll_ = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    listScroll_->isShowBar = false;
    display::Container* layer = sceneLayer(3);
    // The 94 is 34 above the list for the heading and 60 below it for the button (44) with 8 on
    // either side. A panel of 218 leaves a list of 124, from 317 to 441, and the button starts at
    // 449.
    const double listH = std::max(0.0, height - 94);
    listScroll_->init(listContent_, panel.width(), listH, layer ? layer->stage() : nullptr);
    listScroll_->updateScroll();
    // One pitch more than the entries take, so the last one can be scrolled well clear of the
    // lower edge: three entries give 4 * 63 = 252.
    listScroll_->setScrollContainerH(static_cast<int32_t>((entries.size() + 1) * ENTRY_PITCH));
    listScroll_->setPosition(INSET, top + HEADING_H + 4);
    addChild(listScroll_);
    // The built-in label stands in when the language table has no text for the key.
    const std::string label = kit::lanText("STR1153").empty() ? "领取" : kit::lanText("STR1153");
    claimBtn_ = kit::button(label, "F8", CLAIM_W, CLAIM_H);
    claimBtn_->setPosition((PANEL_W - CLAIM_W) / 2, top + height - CLAIM_H - 8);
    addChild(claimBtn_);
}

// Sends the id from the board's own copy of the mail and closes at once, without waiting for the
// reply.
void MailTip1::claim() {
    if (!data) return;
    MailHandler::getInstance().sendGetMail(data->id);
    hide();
}

void MailTip1::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    // claimBtn_ is null for a mail without attachments, while closeBtn_ is set by every build().
    if (claimBtn_) kit::onTap(*claimBtn_, [this] { claim(); });
    initLoadOver();
}

void MailTip1::update() {
    BasePopBoard::update();
    // Both stay null until the pictures are in and build() has run, and the list stays null for a
    // mail without attachments.
    if (bodyScroll_) bodyScroll_->update();
    if (listScroll_) listScroll_->update();
}

void MailTip1::onDispose() {
    MailTip::getInstance().coverClose(false);
    pictures_.dispose();
    // The cast assigns only the base part, which releases all the references of this showing; data
    // and pictures_ are separate members and are not touched by it.
    static_cast<MailTip1Showing&>(*this) = {};
    removeChildren();
    BasePopBoard::onDispose();
}
