#pragma once
// The centred preview of a hero the player does not own yet: its attributes and skills.
#include <string>

#include "framework/screens/base_pop_board.h"
#include "game/data/data_rows.h"
#include "game/items/item_parts.h"

class DescripControl;

class RewardTip : public DataBoard<PetData> {
  public:
    static RewardTip& getInstance();
    static constexpr double BOARD_W = 400, BOARD_H = 540;

    // The four attribute lines: label and value. The shop's hero record gives its life as `hp` too.
    static std::vector<std::pair<std::string, std::string>> attributeLines(const PetData& hero);

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    item_parts::Pictures pictures_;
    Ref<display::Node> closeBtn_;
    std::vector<Ref<DescripControl>> runs_;
    int skillPanels_ = 0;
};
