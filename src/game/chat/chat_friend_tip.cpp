/*
 * Shows another player's card above the chat screen and offers two actions on that player. toInit
 * loads the close picture, build lays the panel out from the card in data, and showOverHandler
 * binds the taps. Each action copies what it needs from data, closes the board, and then hands
 * over to the friend handler or the chat view. The chat input is hidden by build and shown again
 * by onDispose.
 */
#include "game/chat/chat_friend_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "game/chat/chat_parts.h"
#include "game/chat/chat_view.h"
#include "game/friends/friend_handler.h"
#include "game/home/home_view.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon458_friendTip.png";
constexpr double BUTTON_Y_FROM_BOTTOM = 96, BUTTON_W = 160, BUTTON_H = 52;
}  // namespace

ChatFriendTip& ChatFriendTip::getInstance() {
    static Ref<ChatFriendTip> instance = makeRef<ChatFriendTip>();
    return *instance;
}

void ChatFriendTip::toInit() {
    addMaskBG(3);
    pictures_.load({CLOSE}, ATLAS, [this] {
        // The pictures may arrive after the board was closed, and then nothing is built.
        if (isOpen()) build();
    });
}

void ChatFriendTip::build() {
    const PlayerCard card = data.value_or(PlayerCard{});
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, "", true, pictures_.get(CLOSE)).closeBtn;
    chat_parts::cardLines(*this, chat_parts::cardOf(card), PANEL_W);
    // The gap is the same left of, between and right of the buttons: (420 - 2 * 160) / 3 is about
    // 33, so they start near x 33 and 227.
    const double gap = (PANEL_W - 2 * BUTTON_W) / 3, y = PANEL_H - BUTTON_Y_FROM_BOTTOM;
    addBtn_ = kit::button("添加好友", "F135", BUTTON_W, BUTTON_H);
    kit::place(*this, addBtn_, gap, y);
    chatBtn_ = kit::button("发起私聊", "F135", BUTTON_W, BUTTON_H);
    kit::place(*this, chatBtn_, 2 * gap + BUTTON_W, y);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    ChatView::getInstance().setTalkContentShow(false);
    show();
}

void ChatFriendTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*addBtn_, [this] { tapAddFriend(); });
    kit::onTap(*chatBtn_, [this] { tapPrivateChat(); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void ChatFriendTip::tapAddFriend() {
    // Read before hide(), because onDispose resets data and the id would then be empty.
    const std::string friendID = data ? data->id : "";
    hide();
    FriendHandler::getInstance().sendInviteFriend(friendID);
}

void ChatFriendTip::tapPrivateChat() {
    const PlayerCard card = data.value_or(PlayerCard{});
    hide();
    ChatView::getInstance().openPrivateChat(card);
}

void ChatFriendTip::onDispose() {
    pictures_.dispose();
    closeBtn_ = nullptr;
    addBtn_ = chatBtn_ = nullptr;
    removeChildren();
    data.reset();
    ChatView::getInstance().setTalkContentShow(true);
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
