#pragma once
// What the ladder pays: the current rank's daily reward, the best rank, the rules of the two rewards and the daily
// rewards by rank band. It only informs.
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "game/arena/arena_messages.h"

class ScrollController;

// What one showing of the board builds; the close starts the next from a fresh record.
struct CheckPvpRewardShowing {
    Ref<GBitmap> closeBtn_;
    Ref<GSimpleButton> okBtn_;
    Ref<ScrollController> scroll_;
    std::vector<std::vector<Ref<GBitmap>>> digits_;
};

class CheckPvpRewardTip : public BasePopBoard, private CheckPvpRewardShowing {
  public:
    static CheckPvpRewardTip& getInstance();
    static constexpr double PANEL_W = 793, PANEL_H = 524, LIST_W = 755, LIST_H = 398, BAND_PITCH = 74;

    std::optional<RewardRules> data;

    // The band's label: the first rank, and "-" and the last when they differ.
    static std::string bandLabel(const RankBand& band);
    static double contentHeight(size_t bands) { return 330 + BAND_PITCH * static_cast<double>(bands); }

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    double rewardRow(display::Container& parent, double y, int32_t gold, int32_t dim,
                     const std::vector<RankReward>& items);

    ScreenPictures atlas_, worldmap_, plain_;
    int answered_ = 0;
};
