#pragma once
// The daily first recharge tab of the promotions panel: row 0 rewards a recharge on the day, row 1 adds a reward for
// owners of the lifetime card. Each row offers its claim button when the page says so, else a recharge button; row 1
// offers the card's buy button instead while the player has no card.
#include <vector>

#include "framework/screens/build_scope.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/promotion_parts.h"
#include "game/shop/web_shop_messages.h"

class GBitmapSimpleButton;
class SplendidActivitiesTip;
class TaskAwardElement;

class EverydayRecharge {
  public:
    static inline const std::string ATLAS = "ui/game/icons/everydayRecharge_p";
    static constexpr double ROW_PITCH = 104, REWARD_PITCH = 90;

    static EverydayRecharge& getInstance();

    // Written by the value-added module's reader before init.
    DailyRecharge data;

    // Draws the tab into the panel from data; a page for a tab that is no longer shown is not drawn.
    void init(SplendidActivitiesTip& container);
    // Hides the claim button of row 0 or 1.
    void updateBtn(int row);
    void dispose();

    friend struct TestAccess;

  private:
    struct Row {
        Ref<GBitmapSimpleButton> claim, recharge;
        std::vector<Ref<TaskAwardElement>> rewards;
    };
    void build();
    void buildRow(int row, const std::vector<RewardEntry>& items);
    void setButtons();
    void clear();
    static bool shown(const Ref<GBitmapSimpleButton>& button);

    SplendidActivitiesTip* container_ = nullptr;
    ScreenPictures pictures_;
    BuildScope pieces_;
    Row rows_[2];
    Ref<GBitmapSimpleButton> buy_;
    bool built_ = false;
};
