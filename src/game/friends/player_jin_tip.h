#pragma once
// The message board's blacklist: one row for each blocked player; a tap selects a row and shows the remove button.
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_sprite.h"
#include "game/friends/friend_messages.h"

class ScrollController;

// What one showing of the board builds; the close starts the next from a fresh record.
struct PlayerJinShowing {
    Ref<display::Node> closeBtn_;
    Ref<display::Container> removeBtn_;
    Ref<ScrollController> list_;
    Ref<GSprite> content_;
    std::vector<Ref<display::Container>> rows_;
};

class playerJinTip : public BasePopBoard, private PlayerJinShowing {
  public:
    static constexpr double PANEL_W = 480, PANEL_H = 440, ROW_H = 56;
    static playerJinTip& getInstance();
    // A new blacklist: the board opens on it, or, when open, draws its rows again for it.
    void receiveList(std::vector<BlackEntry>&& list);

    std::vector<BlackEntry> arr;
    std::string selectedId;

    // After a remove reply: every entry with the id goes, the rows are drawn again, while the board is built.
    void updataHandler(const std::string& id);
    void tapRow(size_t row);
    void tapRemove();

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    void updateData() override { arr.clear(); }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void buildRows();
};
