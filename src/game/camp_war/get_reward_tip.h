#pragma once
// The camp join board: the camp joined with its slogan, the join reward (gold, diamonds and up to three item
// pictures) and the city war announced as a new feature; its button opens the war map. It shows the reward only.
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "game/camp_war/country_messages.h"

class GetRewardTip : public BasePopBoard {
  public:
    static GetRewardTip& getInstance();
    static constexpr double PANEL_W = 330, PANEL_H = 507, ITEM_GAP = 85, ITEM_SIDE = 80, ITEM_SCALE = 0.75;
    static constexpr int CODE_GO = 0;

    std::optional<JoinReward> data;
    // The reward picture ids, filled by the join reply; emptied when the board goes.
    std::vector<int32_t> items;
    void initData(const JoinReward& record);

    static std::string campName(int32_t country);
    static std::string slogan(int32_t country);

    void go();
    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;

  protected:
    void onDispose() override;

  private:
    void build();
    ScreenPictures pictures_;
    Ref<display::Container> goBtn_;
};
