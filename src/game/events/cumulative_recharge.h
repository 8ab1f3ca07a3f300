#pragma once
// The cumulative recharge tab of the promotions panel: one row for each recharge total in yuan, with its rewards and
// a claim button, a recharge button or the claimed stamp. Every page rebuilds the tab from the start.
#include <vector>

#include "framework/screens/build_scope.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/action_messages.h"
#include "game/events/promotion_parts.h"

class GBitmapSimpleButton;
class ScrollController;
class SplendidActivitiesTip;
class TaskAwardElement;

class CumulativeRecharge {
  public:
    static inline const std::string ATLAS = "ui/game/icons/CumulativeRecharge_p";
    static constexpr double ROW_PITCH = 96, REWARD_PITCH = 80;
    static constexpr int DIGIT_W = 30;

    static CumulativeRecharge& getInstance();

    // The page, written by the action handler before init; it stays until the next page.
    ChargeGiftList obj;

    // Builds the tab anew from obj; a page for a tab that is no longer shown is not drawn.
    void init(SplendidActivitiesTip& container);
    void setContainer();
    void update();
    void rightDispose();
    void dispose();

    friend struct TestAccess;

  private:
    struct Row {
        Ref<GBitmapSimpleButton> claim, recharge;
        Ref<GBitmap> stamp;
        std::string amount;
        std::vector<Ref<GBitmap>> digits;
        std::vector<Ref<TaskAwardElement>> rewards;
    };
    void build();
    void drawRow(const ChargeGift& gift, size_t index);
    static bool shown(const Ref<GBitmapSimpleButton>& button);

    SplendidActivitiesTip* container_ = nullptr;
    ScreenPictures pictures_;
    BuildScope tabPieces_, rowPieces_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
    std::vector<Ref<GSprite>> layers_;
    std::vector<Row> rows_;
    int32_t listHeight_ = 0;
    bool built_ = false;
};
