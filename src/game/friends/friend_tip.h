#pragma once
// The friend card: one player of the friends screen with the actions that fit the row it came from. The card closes
// before each action; the replies change the friends screen or open the chat screen, never the card.
#include <cstdint>
#include <optional>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/friends/friend_messages.h"

class FriendTip : public BasePopBoard {
  public:
    static constexpr int TYPE_INVITE = 0;
    static constexpr int TYPE_FRIEND = 1;
    static constexpr int TYPE_SEARCH = 2;
    static inline const std::string ATLAS = "ui/game/icons/friendTip_p.apj";
    static inline const std::string DELETE_TEXT = "是否删除该好友？同时会在对方好友列表中消失";

    static FriendTip& getInstance();

    // A copy of the entry, kept after the card closes so that a later confirmation still names the player shown.
    PlayerEntry data;
    int type = TYPE_INVITE;

    void initData(const PlayerEntry& entry, int kind);
    void delFriendTip();

    void tapChat();
    void tapGive();
    void tapDelete();
    void tapAdd();

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void addButton(const std::string& label, double x, double y, bool vitality = false);

    ScreenPictures pictures_;
    Ref<GBitmap> closeBtn_;
    std::vector<std::pair<std::string, Ref<display::Container>>> buttons_;
    bool hidSearch_ = false;
};
