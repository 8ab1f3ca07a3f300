#pragma once
// The sacrifice screen: a target hero obtained for three assist heroes with enough stars and consumed items.
#include "framework/screens/base_view.h"

class SacrificeUIView : public BaseView {
  public:
    static SacrificeUIView& getInstance();
    void toInit() override;
};
