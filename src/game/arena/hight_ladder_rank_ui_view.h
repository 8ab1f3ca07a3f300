#pragma once
// The arena's ranking: the ranked players of the last ladder state.
#include "framework/screens/base_view.h"

class HightLadderRankUIView : public BaseView {
  public:
    static HightLadderRankUIView& getInstance();
    void toInit() override;
};
