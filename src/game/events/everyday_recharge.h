#pragma once
// The daily-recharge tab of the promotions board: its record and the claim buttons' state.
#include "game/shop/web_shop_messages.h"

class SplendidActivitiesTip;

class EverydayRecharge {
  public:
    static EverydayRecharge& getInstance();
    DailyRecharge data;
    // Draws the tab into the promotions board from data.
    void init(SplendidActivitiesTip& board);
    // Hides the claim button of row 0 or 1.
    void updateBtn(int row);
};
