#pragma once
// The line-up screen.
#include "framework/screens/base_view.h"
#include "platform/log.h"

class TeamUIView {
  public:
    static TeamUIView& getInstance() {
        static TeamUIView instance;
        return instance;
    }
    // Makes the line-up screen current, with the view to go back to.
    void open(BaseView*) { notBuiltYet("game/heroes"); }
};
