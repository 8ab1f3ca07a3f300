#pragma once
// Another player's card over the chat screen, from a tap on an avatar: the player's level, VIP level, fighting power
// and best arena rank, with "添加好友" and "发起私聊". It hides the chat input while it stands.
#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/chat/chat_messages.h"

class ChatFriendTip : public DataBoard<PlayerCard> {
  public:
    static constexpr double PANEL_W = 420, PANEL_H = 462.0 * 541 / 462;
    static inline const std::string ATLAS = "ui/game/icons/friendTip_p.apj";

    static ChatFriendTip& getInstance();

    void tapAddFriend();
    void tapPrivateChat();

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();

    ScreenPictures pictures_;
    Ref<GBitmap> closeBtn_;
    Ref<display::Container> addBtn_, chatBtn_;
};
