#include "game/friends/friend_tip.h"

#include "framework/config/app_config.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_handler.h"
#include "game/chat/chat_parts.h"
#include "game/chat/chat_view.h"
#include "game/friends/friend_handler.h"
#include "game/friends/friend_ui_view.h"
#include "game/home/home_view.h"

namespace {
const std::string BACKGROUND = "ui/game/icons/icon630_friendTip.png";
const std::string CLOSE = "ui/game/icons/icon458_friendTip.png";
const std::string FACE = "ui/game/icons/icon32_friendTip.png";
const std::string VITALITY = "ui/game/icons/icon474_friendTip.png";
constexpr double BUTTONS_Y = 300, BUTTON_PITCH = 70;
}  // namespace

FriendTip& FriendTip::getInstance() {
    static Ref<FriendTip> instance = makeRef<FriendTip>();
    return *instance;
}

void FriendTip::initData(const PlayerEntry& entry, int kind) {
    if (initState != NO_INIT) return;
    data = entry;
    type = kind;
    init();
}

void FriendTip::toInit() {
    addMaskBG(3);
    pictures_.load({BACKGROUND, CLOSE, FACE, VITALITY}, ATLAS, [this] {
        if (initState == INITED) build();
    });
}

void FriendTip::addButton(const std::string& label, double x, double y, bool vitality) {
    Ref<GBitmap> button = chat_parts::labelledButton(*this, pictures_.get(FACE), label, "F135", x, y);
    if (vitality) {
        Ref<GBitmap> icon = pictures_.image(VITALITY);
        shop_parts::place(*this, icon, x + 10, y + (button->height() - icon->height()) / 2);
    }
    buttons_.emplace_back(label, button);
}

void FriendTip::build() {
    Ref<GBitmap> back = pictures_.image(BACKGROUND, true);
    back->setHeight(back->height() * 541 / 462);
    addChild(back);
    const double w = back->width(), h = back->height();
    chat_parts::cardLines(*this, chat_parts::cardOf(data), w);
    closeBtn_ = pictures_.image(CLOSE, true);
    shop_parts::place(*this, closeBtn_, w - closeBtn_->width() - 8, 8);
    const Ref<GTexture> face = pictures_.get(FACE);
    const double faceW = face && face->texture ? face->texture->width() : 150;
    const double gap = (w - 2 * faceW) / 3;
    const double left = gap, right = 2 * gap + faceW;
    switch (type) {
        case TYPE_INVITE:
            addButton("聊天", left, BUTTONS_Y);
            break;
        case TYPE_FRIEND:
            addButton("赠送", left, BUTTONS_Y, true);
            addButton("删除好友", left, BUTTONS_Y + BUTTON_PITCH);
            addButton("聊天", right, BUTTONS_Y);
            break;
        default:
            addButton("添加好友", left, BUTTONS_Y);
            addButton("聊天", right, BUTTONS_Y);
            break;
    }
    (void)h;
    if (type == TYPE_SEARCH) {
        FriendUIView::getInstance().showSearchText(false);
        hidSearch_ = true;
    }
    setPosition(AppConfig::AppHALFW - w / 2, AppConfig::AppHALFH - h / 2);
    addToLayer(3);
    show();
}

display::Node* FriendTip::button(const std::string& label) const {
    for (const auto& [text, node] : buttons_) {
        if (text == label) return node.get();
    }
    return nullptr;
}

void FriendTip::showOverHandler() {
    shop_parts::onTap(*closeBtn_, [this] { hide(); });
    for (const auto& [label, node] : buttons_) {
        if (label == "聊天") shop_parts::onTap(*node, [this] { tapChat(); });
        if (label == "赠送") shop_parts::onTap(*node, [this] { tapGive(); });
        if (label == "删除好友") shop_parts::onTap(*node, [this] { tapDelete(); });
        if (label == "添加好友") shop_parts::onTap(*node, [this] { tapAdd(); });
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
    const std::string friendID = data.id;
    Util::showCommonPopBoard0({.text = DELETE_TEXT,
                               .leftLabel = shop_parts::lanText("STR12"),
                               .rightLabel = shop_parts::lanText("STR41"),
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
