#pragma once
// The player message board: the notes left on a player's board, with writing, deleting and blocking a writer, and
// the board's blacklist. The friend module's reply opens it; nothing in the game asks for it.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/friends/chat_element.h"
#include "game/friends/friend_messages.h"

class ScrollController;

// What one showing of the screen builds; the release starts the next from a fresh record.
struct PlayerInfoShowing {
    Ref<GSimpleButton> closeBtn_, writeBtn_, blackBtn_;
    Ref<ScrollController> list_;
    Ref<GSprite> content_;
    Ref<display::Container> group_;
    Ref<GTextField> title_;
    Ref<GSimpleButton> deleteBtn_, blockBtn_;
    std::vector<Ref<ChatElement>> rows_;
};

class playerInfoUIView : public BaseView, private PlayerInfoShowing {
  public:
    static playerInfoUIView& getInstance();

    NoteBoard data;
    // -1 unset, 0 the player's own board, else another player's.
    int type = -1;
    std::string QiTaID;
    int32_t chatIndex = -1;
    std::string chatId;
    std::string chatId1, chatName;

    // After a write or delete reply: the rows again from the record, while the board is built.
    void updataInfoData();
    // A new board record: the board opens on it, or, when it is already current, is drawn again for it.
    void receiveBoard(NoteBoard&& board);
    void updateData() override { data = NoteBoard{}; }

    void tapClose();
    void tapWrite();
    void tapBlacklist();
    void tapNote(size_t row);
    void tapDelete();
    void tapBlock();

    void initView(BaseView* previous) override;
    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void takeOwner();
    void drawTitle();
    void buildRows();
    void clearRows();
    void hideGroup();
};
