#pragma once
// The VIP screen singleton: the VIP page it shows, and the mark of a route that wants it opened.
#include <cstdint>

#include "game/events/action_messages.h"

class VipView {
  public:
    static VipView& getInstance();
    VipPage data;
    // -1 at rest; a route that wants the screen opened sets 1 before asking for the page.
    int32_t vipMark = -1;
    // Redraws the VIP header while the screen is built.
    void setUpInfo();
    // Makes the VIP screen current, with the current view as its previous view.
    void open();
};
