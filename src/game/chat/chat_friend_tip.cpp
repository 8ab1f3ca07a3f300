#include "game/chat/chat_friend_tip.h"

#include "framework/config/app_config.h"
#include "game/chat/chat_parts.h"
#include "game/chat/chat_view.h"
#include "game/friends/friend_handler.h"
#include "game/home/home_view.h"

namespace {
const std::string BACKGROUND = "ui/game/icons/icon630_friendTip.png";
const std::string CLOSE = "ui/game/icons/icon458_friendTip.png";
const std::string FACE = "ui/game/icons/icon32_friendTip.png";
constexpr double BUTTON_Y_FROM_BOTTOM = 96;
}  // namespace

ChatFriendTip& ChatFriendTip::getInstance() {
    static Ref<ChatFriendTip> instance = makeRef<ChatFriendTip>();
    return *instance;
}

void ChatFriendTip::toInit() {
    addMaskBG(3);
    pictures_.load({BACKGROUND, CLOSE, FACE}, ATLAS, [this] {
        if (initState == INITED) build();
    });
}

void ChatFriendTip::build() {
    const PlayerCard card = data.value_or(PlayerCard{});
    Ref<GBitmap> back = pictures_.image(BACKGROUND, true);
    back->setHeight(back->height() * 541 / 462);
    addChild(back);
    const double w = back->width(), h = back->height();
    chat_parts::cardLines(*this, chat_parts::cardOf(card), w);
    closeBtn_ = pictures_.image(CLOSE, true);
    shop_parts::place(*this, closeBtn_, w - closeBtn_->width() - 8, 8);
    const Ref<GTexture> face = pictures_.get(FACE);
    const double faceW = face && face->texture ? face->texture->width() : 150;
    const double gap = (w - 2 * faceW) / 3;
    addBtn_ = chat_parts::labelledButton(*this, face, "添加好友", "F135", gap, h - BUTTON_Y_FROM_BOTTOM);
    chatBtn_ = chat_parts::labelledButton(*this, face, "发起私聊", "F135", 2 * gap + faceW, h - BUTTON_Y_FROM_BOTTOM);
    setPosition(AppConfig::AppHALFW - w / 2, AppConfig::AppHALFH - h / 2);
    addToLayer(3);
    ChatView::getInstance().setTalkContentShow(false);
    show();
}

void ChatFriendTip::showOverHandler() {
    shop_parts::onTap(*closeBtn_, [this] { hide(); });
    shop_parts::onTap(*addBtn_, [this] { tapAddFriend(); });
    shop_parts::onTap(*chatBtn_, [this] { tapPrivateChat(); });
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void ChatFriendTip::tapAddFriend() {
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
    closeBtn_ = addBtn_ = chatBtn_ = nullptr;
    removeChildren();
    data.reset();
    ChatView::getInstance().setTalkContentShow(true);
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
