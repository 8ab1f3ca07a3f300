/*
 * Builds a popup with a title, a text input and one send button, and passes the typed text to
 * FriendHandler. The caller sets the draft and button text through setProperty before opening,
 * because build reads both once for the title and the label. Opening loads the button picture,
 * then build creates the parts that showOverHandler wires to taps. HomeView's isMoving is false
 * while the board is shown and returns to true on disposal.
 */
#include "game/friends/player_info_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "game/chat/chat_parts.h"
#include "game/friends/friend_handler.h"
#include "game/friends/player_info_ui_view.h"
#include "game/home/home_view.h"
#include "game/shop/shop_parts.h"

namespace {
const std::string SEND = "ui/game/icons/icon27.png";
constexpr double FIELD_W = 440, FIELD_H = 120;
}  // namespace

playerInfoTip& playerInfoTip::getInstance() {
    // The one instance outlives each closing, and onDispose leaves record and buttonText as they
    // were until the next setProperty.
    static Ref<playerInfoTip> instance = makeRef<playerInfoTip>();
    return *instance;
}

void playerInfoTip::setProperty(const NoteDraft& draft, const std::string& text) {
    record = draft;
    buttonText = text;
}

void playerInfoTip::toInit() {
    addMaskBG(3);
    // The board may be closed before the picture arrives; the isOpen check keeps a late load from
    // building it again.
    pictures_.load({SEND}, "", [this] {
        if (isOpen()) build();
    });
}

void playerInfoTip::build() {
    // A long owner's name is cut, so that the title stays clear of the close button.
    const std::string owner = chat_parts::fittedText("F61", record.name, PANEL_W - 200)->text();
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "给" + owner + "留言").closeBtn;
    frame_ = kit::plainBox(FIELD_W, FIELD_H, 0xFFFFFF, 0x9C8F6E);
    // Centred across the panel: (520 - 440) / 2 = 40. It spans y 70 to 190, clear of the button at
    // 300 - 64 = 236.
    frame_->setPosition((PANEL_W - FIELD_W) / 2, 70);
    frame_->setTouchable(true);
    field_ = kit::inputField(10, 8, FIELD_W - 20, FIELD_H - 16, *frame_);
    field_->setInput(true);
    field_->setWordWrap(true);
    field_->setMaxChars(MAX_CHARS);
    field_->setText(kit::lanText("STR50"));
    addChild(frame_);
    // The picture holds two faces, normal and pressed; the button shows the first.
    sendBtn_ = shop_parts::leftFace(pictures_.get(SEND), true);
    kit::place(*this, sendBtn_, (PANEL_W - sendBtn_->width()) / 2, PANEL_H - 64);
    Ref<GTextField> label = kit::text("F8", buttonText);
    kit::place(*this, label, sendBtn_->x() + (sendBtn_->width() - label->width()) / 2,
               sendBtn_->y() + (sendBtn_->height() - label->height()) / 2);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void playerInfoTip::tapField() {
    // The hint is ordinary text in the field, so it is recognised by comparison; anything else
    // already typed survives a tap.
    if (field_ && field_->text() == kit::lanText("STR50")) field_->setText("");
}

void playerInfoTip::tapSend() {
    // The reply mode, "回复", sends nothing.
    if (buttonText == kit::lanText("STR53") || buttonText != kit::lanText("STR31")) return;
    const std::string text = field_ ? field_->text() : "";
    // The recipient's id is read from the board view at the moment of sending; record.name only
    // feeds the title.
    FriendHandler::getInstance().SendPlayerInfoLiu(playerInfoUIView::getInstance().QiTaID, text);
    hide();
}

void playerInfoTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*sendBtn_, [this] { tapSend(); });
    kit::onTap(*frame_, [this] { tapField(); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void playerInfoTip::onDispose() {
    pictures_.dispose();
    closeBtn_ = frame_ = nullptr;
    sendBtn_ = nullptr;
    field_ = nullptr;
    removeChildren();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
