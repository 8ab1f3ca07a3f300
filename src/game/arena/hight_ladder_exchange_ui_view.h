#pragma once
// The merit exchange: the arena's goods bought with merit, two to a row, and the merit held. It shows the arena
// state record and opens the exchange quantity board for a tapped good.
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "game/arena/arena_records.h"

class ScrollController;

// What one showing of the screen builds and lists; the release starts the next from a fresh record.
struct HightLadderExchangeShowing {
    Ref<GSimpleButton> closeBtn_;
    Ref<GBitmap> panel_, helpBtn_, backBtn_;
    Ref<GTextField> meritLine_;
    Ref<display::Container> meritWell_;
    Ref<ScrollController> scroll_;
    std::vector<Ref<GBitmap>> cells_;
    std::vector<Ref<MeritGoods>> shownGoods_;
};

class HightLadderExchangeUIView : public BaseView, private HightLadderExchangeShowing {
  public:
    static constexpr double LIST_W = 720, LIST_H = 444, COLUMN = 352, ROW = 127;

    static HightLadderExchangeUIView& getInstance();

    // Set by the go-to jumps that lead here: the next ladder reply opens this screen instead of the arena.
    bool isGoToExchange = false;

    // The limit line of a good; none for a good without a daily limit.
    static std::string limitLine(const MeritGoods& goods);
    static double contentHeight(size_t goods) { return static_cast<double>((goods + 1) / 2) * ROW; }

    // Rewrites the merit held; nothing while the screen is not built.
    void updateIntegrateShow();

    // Taps.
    void tapGoods(size_t index);
    void tapHelp();
    void tapBack();
    void tapClose();

    const Ref<GBitmap>& panel() const { return panel_; }
    ScrollController* grid() const { return scroll_.get(); }

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void buildGrid();
    ArenaState& data();

    ScreenPictures pictures_, plain_;
    int answered_ = 0;
};
