/*
 * Builds and runs the mail list board. toInit shows the loading overlay and fetches the pictures,
 * build lays out the frame, scroll area and rows, and showOverHandler makes them tappable once the
 * opening ends. A list arriving later comes through updateMailContent, which sorts the records
 * again and redraws, or leaves the redraw to showOverHandler if the board is still opening. Rows
 * and shown_ share their index, so the two must be rebuilt together. Closing drops what the
 * showing built but keeps the store.
 */
#include "game/mail/mail_tip.h"

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scroll_controller.h"
#include "game/chat/chat_parts.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/mail/mail_handler.h"
#include "game/mail/mail_tip1.h"
#include "platform/utf8_text.h"

namespace {
constexpr double PANEL_W = 660, PANEL_H = 470, LIST_X = 30, LIST_Y = 64, LIST_W = 600, LIST_H = 320;
constexpr double ROW_W = 580, ROW_INNER_H = 84, VIEW_W = 90, VIEW_H = 40, CLAIM_W = 160, CLAIM_H = 46;
// The title may be 430 wide from x 40, ending at 470, and the pieces end by 460; the row's button
// starts at 480.
constexpr double TITLE_W = ROW_W - VIEW_W - 20 - 40, PIECES_END = ROW_W - VIEW_W - 30;
constexpr double LINE1_Y = 10, LINE2_Y = 46, TEXT_X = 40, ICON_SIDE = 28, PIECE_GAP = 6;
const std::string UNREAD_BG = "ui/game/icons/icon0_mailTip.png";
const std::string READ_BG = "ui/game/icons/icon1_mailTip.png";
const std::string ROW_BUTTON = "ui/game/icons/icon2_mailTip.png";
const std::string CLAIM_ALL = "ui/game/icons/icon3_mailTip.png";
const std::string BADGE = "ui/game/icons/icon4_mailTip.png";
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string GOLD = "ui/game/icons/icon233.png";
const std::string DIAMOND = "ui/game/icons/icon232.png";

Ref<GBitmap> picture(const Ref<GTexture>& texture, double w, double h, bool touchable = false) {
    Ref<GBitmap> image = GBitmap::getGBitmap(texture);
    image->setWidth(w);
    image->setHeight(h);
    image->setTouchable(touchable);
    return image;
}

}  // namespace

Ref<display::Container> mail_parts::faceButton(const Ref<GTexture>& face, const std::string& label, double w,
                                               double h) {
    auto button = makeRef<display::Container>();
    // The face takes touches and the label does not, so the label can't cut a hole in the button.
    button->addChild(picture(face, w, h, true));
    if (!label.empty()) {
        Ref<GTextField> text = kit::text("F8", label);
        text->setTouchable(false);
        text->setPosition((w - text->width()) / 2, (h - text->height()) / 2);
        button->addChild(text);
    }
    button->setTouchGroup(true);
    return button;
}

namespace {

Ref<GTextField> text(const std::string& format, const std::string& value) {
    Ref<GTextField> field = kit::text(format, value);
    field->setTouchable(false);
    return field;
}

// A small picture of the second line, with its count after it; returns the x after both. A piece that would run
// into the row's button is left out, and "…" says that more follow; returns a negative x then.
double addPiece(display::Container& row, const Ref<GTexture>& picture, const std::string& count, double x) {
    // Once a piece has been left out, the negative x passes through the remaining calls, so "…" is
    // drawn once and nothing follows it.
    if (x < 0) return x;
    Ref<GTextField> amount = text("F10", count);
    // With x at 400 and a count 35 wide, the end would be 400 + 28 + 2 + 35 = 465, past 460, so
    // "…" stands at 400 instead.
    if (x + ICON_SIDE + 2 + amount->width() > PIECES_END) {
        Ref<GTextField> more = text("F10", "…");
        more->setPosition(x, LINE2_Y + 2);
        row.addChild(more);
        return -1;
    }
    Ref<GBitmap> image = GBitmap::getGBitmap(picture);
    image->setWidth(ICON_SIDE);
    image->setHeight(ICON_SIDE);
    image->setPosition(x, LINE2_Y);
    image->setTouchable(false);
    row.addChild(image);
    amount->setPosition(x + ICON_SIDE + 2, LINE2_Y + 2);
    row.addChild(amount);
    return amount->x() + amount->width() + PIECE_GAP * 2;
}
}  // namespace

MailTip& MailTip::getInstance() {
    static Ref<MailTip> instance = makeRef<MailTip>();
    return *instance;
}

// Creates the store on first use. updateData destroys it, so a returned reference must not be kept
// beyond the call at hand.
MailStore& MailTip::store() {
    if (!data) data.emplace();
    return *data;
}

// Lights the bar but stores nothing; callers set mailState themselves first.
void MailTip::dealMailState(int32_t state) {
    TitleUI::getInstance().setMailTipState(state);
}

// Attachments take precedence over the body. A body of 20 characters is shown whole; one of 21
// becomes its first 20 and "...".
std::string MailTip::previewOf(const MailRecord& mail) {
    if (mail.appendix) return "附件：";
    if (charCount(mail.content) <= PREVIEW_CHARS) return mail.content;
    return charSubstr(mail.content, 0, PREVIEW_CHARS) + "...";
}

// Two passes over the store keep the received order within each group: read A, unread B, read C,
// unread D gives B, D, A, C. The Refs are shared with the store, not copies of the mails.
void MailTip::sortShown() {
    shown_.clear();
    if (!data) return;
    for (bool viewed : {false, true}) {
        for (const Ref<MailRecord>& mail : data->arr) {
            if (mail->state == viewed) shown_.push_back(mail);
        }
    }
}

void MailTip::toInit() {
    // The board's id puts it among the boards that only their own buttons close.
    id = MAIL_ID;
    addMaskBG(3);
    // Matched by loadingComplete at the end of build, or in onDispose if the board closes while
    // the pictures still load.
    LoadingUI::getInstance().show();
    sortShown();
    pictures_.clear();
    for (const std::string& piece : {UNREAD_BG, READ_BG, ROW_BUTTON, CLAIM_ALL, BADGE}) pictures_.addFrom(piece, ATLAS);
    for (const std::string& single : {CLOSE, GOLD, DIAMOND}) pictures_.addFrom(single, "");
    // A board closed before its files arrive builds nothing.
    pictures_.start([this] {
        if (isOpen()) build();
    });
}

void MailTip::build() {
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "邮件", true, pictures_.get(CLOSE)).closeBtn;
    kit::listWell(*this, LIST_X, LIST_Y, LIST_W, LIST_H);
    content_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    scroll_ = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    scroll_->isShowBar = false;
    display::Container* layer = sceneLayer(3);
    scroll_->init(content_, LIST_W, LIST_H, layer ? layer->stage() : nullptr);
    scroll_->updateScroll();
    scroll_->setPosition(LIST_X, LIST_Y);
    addChild(scroll_);
    // On opening, "一键领取" stands only over a list that holds a mail.
    if (!shown_.empty()) buildRows();
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    LoadingUI::getInstance().loadingComplete();
    // The rows built above have no taps yet, as initLoadFinished is still false; showOverHandler
    // adds them.
    show();
}

Ref<display::Container> MailTip::makeRow(const MailRecord& mail, size_t index) {
    auto row = makeRef<display::Container>();
    row->addChild(picture(pictures_.get(mail.state ? READ_BG : UNREAD_BG), ROW_W, ROW_INNER_H, true));
    // Each row is centred in its 92-high slot: the third, index 2, stands at x 10 and y 2 * 92 + 4
    // = 188.
    row->setPosition((LIST_W - ROW_W) / 2, index * ROW_H + (ROW_H - ROW_INNER_H) / 2);
    row->setTouchable(true);
    row->setTouchGroup(true);
    if (!mail.state) {
        Ref<GBitmap> badge = picture(pictures_.get(BADGE), 30, 22);
        badge->setPosition(4, 4);
        row->addChild(badge);
    }
    // The time and the title come from the server and stay plain text; a long title stops short of "查看".
    Ref<GTextField> title = chat_parts::fittedText("F10", "[" + mail.time + "]" + mail.name, TITLE_W);
    title->setPosition(TEXT_X, LINE1_Y);
    row->addChild(title);
    Ref<GTextField> second = text("F10", previewOf(mail));
    second->setPosition(TEXT_X, LINE2_Y + 2);
    row->addChild(second);
    if (mail.appendix) {
        double x = second->x() + second->width() + PIECE_GAP;
        // Each call returns where the next piece starts. Zero gold or diamonds take no place,
        // while items are listed whatever their number.
        if (mail.gold != 0) x = addPiece(*row, pictures_.get(GOLD), "x" + std::to_string(mail.gold), x);
        if (mail.vcoin != 0) x = addPiece(*row, pictures_.get(DIAMOND), "x" + std::to_string(mail.vcoin), x);
        for (const MailItem& item : mail.item) {
            x = addPiece(*row, TitleUI::getIconGTexture(item.icon), "x" + std::to_string(item.num), x);
        }
    }
    // The button carries no handler of its own: addTaps binds the whole row, so a tap here opens
    // the mail like one beside it.
    auto view = mail_parts::faceButton(pictures_.get(ROW_BUTTON),
                                       kit::lanText("STR7").empty() ? "查看" : kit::lanText("STR7"), VIEW_W, VIEW_H);
    view->setPosition(ROW_W - VIEW_W - 10, (ROW_INNER_H - VIEW_H) / 2);
    row->addChild(view);
    return row;
}

// Appends to rows_ and content_, so old rows must be cleared first, and build must have created
// content_ and scroll_.
void MailTip::buildRows() {
    for (size_t i = 0; i < shown_.size(); ++i) {
        Ref<display::Container> row = makeRow(*shown_[i], i);
        content_->addChild(row);
        rows_.push_back(row);
    }
    // Five mails give a height of 460 against the 320 visible.
    scroll_->setScrollContainerH(static_cast<int32_t>(shown_.size() * ROW_H));
    claimAllBtn_ = mail_parts::faceButton(pictures_.get(CLAIM_ALL), "一键领取", CLAIM_W, CLAIM_H);
    claimAllBtn_->setPosition((PANEL_W - CLAIM_W) / 2, LIST_Y + LIST_H + 16);
    addChild(claimAllBtn_);
    // Rows built during the opening get their taps from showOverHandler instead, so no row is
    // bound twice.
    if (initLoadFinished) addTaps();
}

void MailTip::addTaps() {
    for (size_t i = 0; i < rows_.size(); ++i) {
        onListTap(*rows_[i], [this, i] {
            // The tap that ends a scroll must not open the row under the finger.
            if (!scroll_->isMoving()) openRow(i);
        });
    }
    if (claimAllBtn_) kit::onTap(*claimAllBtn_, [this] { claimAll(); });
}

void MailTip::clearRows() {
    for (const Ref<display::Container>& row : rows_) row->removeFromParent();
    rows_.clear();
    if (claimAllBtn_) claimAllBtn_->removeFromParent();
    claimAllBtn_ = nullptr;
}

void MailTip::updateMailContent() {
    sortShown();
    // While the board opens, the redraw waits for the end of the opening.
    if (!initLoadFinished) {
        // The pictures may still be loading, with content_ and scroll_ null, so drawing here would
        // fail. shown_ is already the new list, which build will use if it has yet to run.
        redrawPending_ = true;
        return;
    }
    clearRows();
    // Unlike build, this also runs for an empty list, giving no rows and a scroll height of 0.
    buildRows();
    bool unread = false;
    for (const Ref<MailRecord>& mail : shown_) unread = unread || !mail->state;
    // The state is worked out from the list itself and replaces the one last pushed: one unread
    // mail is enough for ISNEW, and an empty list gives ISNONE.
    store().mailState = unread ? ISNEW : ISNONE;
    dealMailState(store().mailState);
}

// The viewed request goes out first, then the detail receives its mail before init opens it. The
// record's state is not changed here, so the row keeps its look until a redraw.
void MailTip::openRow(size_t index) {
    if (index >= shown_.size()) return;
    const MailRecord& mail = *shown_[index];
    MailHandler::getInstance().sendViewed(mail.id);
    MailTip1::getInstance().setProperty(mail);
    MailTip1::getInstance().init();
}

// Sends the request and leaves the rows alone; they change when a new list arrives.
void MailTip::claimAll() {
    MailHandler::getInstance().sendGetAllMail();
}

void MailTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    // Must come before the redraw, because updateMailContent puts itself off again while
    // initLoadFinished is false.
    initLoadOver();
    // A list that came during the opening is drawn now, so that the rows match the records they open.
    if (redrawPending_) {
        redrawPending_ = false;
        // This path binds the taps through buildRows, so addTaps is called just in the other
        // branch.
        updateMailContent();
    } else {
        addTaps();
    }
    HomeView::getInstance().isMoving = false;
}

void MailTip::update() {
    BasePopBoard::update();
    // scroll_ is null until build has run and again after the close.
    if (scroll_) scroll_->update();
}

void MailTip::coverClose(bool covered) {
    if (closeBtn_) closeBtn_->setVisible(!covered);
}

void MailTip::onDispose() {
    // build has not run in this case, so the overlay from toInit is still up and is taken down
    // here.
    if (pictures_.loading()) LoadingUI::getInstance().loadingComplete();
    pictures_.dispose();
    LoadManager::getInstance().disposeByUrl(ATLAS);
    // Needs rows_ and claimAllBtn_, so it comes before the record holding them is reset.
    clearRows();
    // Assigns just the MailTipShowing base, clearing the Refs, the shown list and the pending
    // redraw; data lies outside it and survives the close.
    static_cast<MailTipShowing&>(*this) = {};
    removeChildren();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
