#pragma once
// The fund tab of the promotions panel, with two inner tabs: "全民基金", bought once for diamonds and paying diamonds
// at the listed player levels, and "全民福利", rewards that open as the server's buyer count grows. Both banners show
// that count. The pages and the red flags outlive the tab; what it draws goes with it.
#include <cstdint>
#include <optional>
#include <vector>

#include "framework/screens/build_scope.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/action_messages.h"
#include "game/events/promotion_parts.h"

class GBitmapSimpleButton;
class GTabButton;
class ScrollController;
class SplendidActivitiesTip;
class TaskAwardElement;

class AllFund {
  public:
    static inline const std::string ATLAS = "ui/game/icons/AllFund_p";
    static inline const std::string TASK_ATLAS = "ui/game/icons/task_p";
    static constexpr double ROW_PITCH = 96, WELFARE_PITCH = 80;
    static constexpr int DIGIT_W = 37;

    static AllFund& getInstance();

    bool isRed1 = false;  // the fund has a reward waiting
    bool isRed2 = false;  // the welfare has a reward waiting
    // The last fund and welfare pages received; each reply replaces its page whole.
    std::optional<FundPage> typeObj0;
    std::optional<FundPage> typeObj1;
    int32_t curTabIndex = 0;
    int32_t lastTabIndex = -1;
    int32_t demoNum = 0;  // the buyer count of the page last drawn

    void init(SplendidActivitiesTip& container);
    // Asks for the page of the selected inner tab.
    void setSend();
    // Draws the page of the selected inner tab, when it has come.
    void setContainer();
    // After a purchase: the buy button goes and the buyer count shows one higher.
    void updateBuy();
    // Shows the two inner tabs' red balls from the flags.
    void setRed();
    void update();
    // Removes the page drawn.
    void rightDispose();
    void dispose();

    friend struct TestAccess;

  private:
    struct Row {
        Ref<GBitmapSimpleButton> claim;
        Ref<GBitmap> stamp;
        std::vector<Ref<TaskAwardElement>> rewards;
    };
    void build();
    void placeBalls();
    void drawCount(int32_t count);
    void drawBanner(const FundPage& page);
    void drawRow(const FundReward& reward, size_t index);
    void switchInner(int32_t index);
    void buyTap();
    void claimTap(int32_t id);
    void clear();

    SplendidActivitiesTip* container_ = nullptr;
    ScreenPictures pictures_, taskPictures_, files_;
    BuildScope tabPieces_, pagePieces_;
    Ref<GTabButton> strip_;
    Ref<GBitmap> balls_[2];
    Ref<GBitmap> banner_;
    Ref<display::Container> count_;
    std::vector<Ref<GBitmap>> digits_;
    std::string countShown_;
    Ref<GBitmapSimpleButton> buy_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
    std::vector<Ref<GSprite>> layers_;
    std::vector<Row> rows_;
    int32_t listHeight_ = 0;
    int answers_ = 0;
    bool built_ = false;
};
