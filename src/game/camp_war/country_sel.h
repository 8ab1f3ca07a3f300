#pragma once
// The camp choice of a player without a camp: the two camps side by side, one pre-selected, and the join button.
#include <array>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_select_button.h"
#include "framework/widgets/g_simple_button.h"

class CountrySel : public BasePopBoard {
  public:
    static CountrySel& getInstance();
    static constexpr double PANEL_W = 760, PANEL_H = 497, CAMP_GAP = 350;

    // The toggle that starts selected for a draw from 0 to 99: the first camp above 50.
    static int preselected(int32_t draw) { return draw > 50 ? 0 : 1; }
    // The camp the join sends: the first selected toggle's index plus 1.
    int chosenCamp() const;

    void choose(int index);
    void join();

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    ScreenPictures pictures_;
    std::array<Ref<GSelectButton>, 2> toggles_;
    Ref<GSimpleButton> joinBtn_;
};
