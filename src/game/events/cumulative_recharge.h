#pragma once
// The cumulative recharge tab of the promotions panel: its gift list.
#include "game/events/action_messages.h"

class SplendidActivitiesTip;

class CumulativeRecharge {
  public:
    static CumulativeRecharge& getInstance();
    ChargeGiftList obj;
    // Draws the tab anew inside the panel from obj.
    void init(SplendidActivitiesTip& panel);
};
