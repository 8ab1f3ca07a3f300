#pragma once
// The received-rewards list: a centred board with one row per reward of a pack-module command 13, and an OK button.
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/items/item_parts.h"
#include "game/items/pack_messages.h"

class ScrollController;
class GSimpleButton;

class ShowsTip : public BasePopBoard {
  public:
    static ShowsTip& getInstance();

    // The entries of the list; emptied whenever the board is disposed.
    struct Rewards {
        std::vector<ReceivedReward> AllData;
    };
    Rewards DataInfo;
    bool isActive = false;

    // Adds a message's entries after those already held and opens the board when it is closed. A message that
    // comes while the pictures load or while the list is shown joins the list.
    void show(const std::vector<ReceivedReward>& entries);
    using BasePopBoard::show;
    // The rows' texts: the first line and the second (empty for every type but 1).
    static std::pair<std::string, std::string> rowTexts(const ReceivedReward& entry);

    bool guideOK() const { return initLoadFinished; }
    bool guideOkBtn();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void buildRows();  // the scrolling rows of every entry held, in place of those drawn
    item_parts::Pictures pictures_;
    Ref<ScrollController> list_;
    Ref<GSimpleButton> okBtn_;
};
