#pragma once
// The merit exchange: the arena's goods bought with merit.
#include "framework/screens/base_view.h"

class HightLadderExchangeUIView : public BaseView {
  public:
    static HightLadderExchangeUIView& getInstance();
    // Set by the go-to jumps that lead here: the next ladder reply opens this screen instead of the arena.
    bool isGoToExchange = false;
    // Redraws the merit held.
    void updateIntegrateShow();
    void toInit() override;
};
