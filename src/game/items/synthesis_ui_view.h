#pragma once
// The equipment combination screen: five pieces of one combination level become one new piece, chosen by the server.
#include "framework/screens/base_view.h"

class SynthesisUIView : public BaseView {
  public:
    static SynthesisUIView& getInstance();
    void toInit() override;
};
