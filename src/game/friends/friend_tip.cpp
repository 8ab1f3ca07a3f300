/*
 * Shows one player on a card whose buttons depend on the kind of row it was opened from. initData
 * stores the player and starts the opening, toInit loads the pictures, build lays out the card and
 * showOverHandler connects the buttons. A button closes the card first and then sends a request,
 * opens the chat or asks for confirmation. Opening also changes state outside the card, the search
 * text and the home view's isMoving, and onDispose sets both again.
 */
#include "game/friends/friend_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_handler.h"
#include "game/chat/chat_parts.h"
#include "game/chat/chat_view.h"
#include "game/friends/friend_handler.h"
#include "game/friends/friend_ui_view.h"
#include "game/home/home_view.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon458_friendTip.png";
const std::string VITALITY = "ui/game/icons/icon474_friendTip.png";
constexpr double PANEL_W = 420, PANEL_H = 541, BUTTONS_Y = 300, BUTTON_PITCH = 70, BUTTON_W = 160, BUTTON_H = 52;
constexpr double ICON_X = 10;
}  // namespace

FriendTip& FriendTip::getInstance() {
    static Ref<FriendTip> instance = makeRef<FriendTip>();
    return *instance;
}

void FriendTip::initData(const PlayerEntry& entry, int kind) {
    // A card that is already open or opening ignores the call and keeps its player. The data is
    // stored before init because build reads it.
    if (initState != NO_INIT) return;
    data = entry;
    type = kind;
    init();
}

void FriendTip::toInit() {
    addMaskBG(3);
    pictures_.load({CLOSE, VITALITY}, ATLAS, [this] {
        // The pictures may arrive after the card was closed, and then nothing is built.
        if (isOpen()) build();
    });
}

void FriendTip::addButton(const std::string& label, double x, double y, bool vitality) {
    Ref<display::Container> button = kit::button(label, "F135", BUTTON_W, BUTTON_H);
    kit::place(*this, button, x, y);
    if (vitality) {
        Ref<GBitmap> icon = pictures_.image(VITALITY);
        kit::place(*button, icon, ICON_X, (BUTTON_H - icon->height()) / 2);
    }
    // The label is kept as the key by which showOverHandler finds the action, so the two spellings
    // must match exactly.
    buttons_.emplace_back(label, button);
}

void FriendTip::build() {
    chat_parts::cardLines(*this, chat_parts::cardOf(data), PANEL_W);
    // Equal gaps at both edges and between the columns: (420 - 320) / 3 is about 33.3, which puts
    // the columns at about 33.3 and 226.7.
    const double gap = (PANEL_W - 2 * BUTTON_W) / 3;
    const double left = gap, right = 2 * gap + BUTTON_W;
    switch (type) {
        case TYPE_INVITE:
            addButton("聊天", left, BUTTONS_Y);
            break;
        case TYPE_FRIEND:
            addButton("赠送", left, BUTTONS_Y, true);
            addButton("删除好友", left, BUTTONS_Y + BUTTON_PITCH);
            addButton("聊天", right, BUTTONS_Y);
            break;
        // Search rows come here, as does a kind without a case of its own.
        default:
            addButton("添加好友", left, BUTTONS_Y);
            addButton("聊天", right, BUTTONS_Y);
            break;
    }
    if (type == TYPE_SEARCH) {
        FriendUIView::getInstance().showSearchText(false);
        // Remembered so that onDispose shows the search text again only if this card hid it.
        hidSearch_ = true;
    }
    // The card keeps its height; what it holds, one row of buttons or two, stands in its middle rather than leave
    // its lower part bare.
    closeBtn_ = kit::centredFrame(*this, PANEL_W, PANEL_H, "", true, pictures_.get(CLOSE)).closeBtn;
    // Half of 541 is 270.5, so the cast drops the half pixel: a half screen height of 320 gives
    // 49, not 49.5.
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, static_cast<int>(AppConfig::AppHALFH - PANEL_H / 2));
    addToLayer(3);
    show();
}

void FriendTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    for (const auto& [label, node] : buttons_) {
        if (label == "聊天") kit::onTap(*node, [this] { tapChat(); });
        if (label == "赠送") kit::onTap(*node, [this] { tapGive(); });
        if (label == "删除好友") kit::onTap(*node, [this] { tapDelete(); });
        if (label == "添加好友") kit::onTap(*node, [this] { tapAdd(); });
    }
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void FriendTip::tapChat() {
    hide();
    ChatView::getInstance().openPrivateChatType(data.id, data.name);
    ChatHandler::getInstance().sendFreeCount();
}

void FriendTip::tapGive() {
    hide();
    FriendHandler::getInstance().sendEnergyToFriend(data.id);
}

void FriendTip::tapDelete() {
    hide();
    delFriendTip();
}

void FriendTip::tapAdd() {
    hide();
    FriendHandler::getInstance().sendInviteFriend(data.id);
}

void FriendTip::delFriendTip() {
    // The id is copied into the handler because this one card may show another player before the
    // question is answered.
    const std::string friendID = data.id;
    Util::showCommonPopBoard0({.text = DELETE_TEXT,
                               .leftLabel = kit::lanText("STR12"),
                               .rightLabel = kit::lanText("STR41"),
                               .rightHandler = [friendID] { FriendHandler::getInstance().SendDel(friendID); }});
}

void FriendTip::onDispose() {
    pictures_.dispose();
    closeBtn_ = nullptr;
    buttons_.clear();
    removeChildren();
    if (hidSearch_) FriendUIView::getInstance().showSearchText(true);
    hidSearch_ = false;
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
