#pragma once
// The promotions panel "精彩活动": up to four tabs down its left side (the daily first recharge, the fund, the double
// activity and the cumulative recharge), a red ball on each tab with a reward waiting, and the content of the chosen
// tab, which its own tab part draws into the panel. Which tabs it offers follows the flags of the latest login and
// pushes, read again at each opening.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "display/geometry.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/promotion_parts.h"

class GSimpleButton;

// What one showing of the board builds beside its scope; the close starts the next from a fresh record.
struct SplendidShowing {
    struct Tab {
        Ref<GSimpleButton> button;
        Ref<GBitmap> icon;
    };
    std::vector<Tab> tabs_;
    Ref<GBitmap> closeBtn_, contentBG_;
    int answers_ = 0;
    std::vector<Ref<GTexture>> texName;
    int32_t curTabIndex = 0;
    int32_t lastTabIndex = -1;
};

class SplendidActivitiesTip : public BasePopBoard, private SplendidShowing {
  public:
    // The kinds of the open-flag push.
    static constexpr int32_t NORMAL_DUNGEON = 1;
    static constexpr int32_t DARD_DUNGEON = 2;
    static constexpr int32_t CHARGE = 6;

    static constexpr double W = 760, H = 496;
    static inline const std::string ATLAS = "ui/game/icons/SplendidActivities_p";
    static inline const std::string DAILY = "每日首充";
    static inline const std::string FUND = "全民基金";
    static inline const std::string DOUBLE = "双倍活动";
    static inline const std::string CUMULATIVE = "累计充值";
    // The content area right of the tabs; the fund tab's starts lower, under its inner tab strip.
    static constexpr display::Rect CONTENT{232, 72, 506, 404};
    static constexpr display::Rect FUND_CONTENT{232, 118, 506, 358};

    static SplendidActivitiesTip& getInstance();

    bool ER_isRed = false;
    bool AF_isRed = false;  // either fund dot
    bool CR_isRed = false;
    std::string showDouble;  // "" when no double activity runs
    bool showRecharge = false;
    std::vector<std::string> btnName = allLabels();
    using SplendidShowing::curTabIndex;
    using SplendidShowing::lastTabIndex;
    using SplendidShowing::texName;

    static std::vector<std::string> allLabels() { return {DAILY, FUND, DOUBLE, CUMULATIVE}; }

    // Sets or removes the dots of the tabs from the flags; nothing before the tabs are built.
    void showRed();
    // True while the panel is built and shows the tab of this label: a page for any other tab, or one that comes
    // after the panel closed, is not drawn.
    bool showsTab(std::string_view label) const;
    // The recharge road of the tabs' recharge buttons: the panel closes first, so nothing happens while it may not.
    static void toRecharge();

    // A tap on tab i, also on the tab shown: its content is built anew.
    void tabTap(int32_t index);

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // Its id is one of those an outside tap leaves open.
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    void build();
    void dropTabs();
    void select(int32_t index);
    void showTab(int32_t index);
    void disposeTab(int32_t index);
    void placeContentBackground(bool fund);

    ScreenPictures pictures_, files_;
    bool built_ = false;
};
