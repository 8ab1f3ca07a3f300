#pragma once
// The best rank reward board: once after a ladder fight that beat the best rank ever held, the ranks, the rise and
// the diamonds granted.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"

struct PVPExtrarewardData {
    bool isExtraTIP = false;
    int32_t maxRank = 0;
    int32_t newRank = 0;
    int32_t coin = 0;
};

class PVPExtrareward : public BasePopBoard {
  public:
    static PVPExtrareward& getInstance();
    static constexpr double PANEL_W = 367, PANEL_H = 323;

    // Written by the ladder fight result reader; survives the board.
    std::optional<PVPExtrarewardData> data;

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    void build();
    ScreenPictures atlas_, plain_;
    int answered_ = 0;
    Ref<GBitmap> glow_;
    Ref<GSimpleButton> okBtn_;
    std::vector<Ref<GBitmap>> maxDigits_, newDigits_;
};
