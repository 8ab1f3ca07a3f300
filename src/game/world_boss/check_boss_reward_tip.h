#pragma once
// What the world boss pays out: the damage rewards in two server texts, the last hit's items and the items of each
// ranking band. It only shows; a tap on an item opens the item's detail.
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/base_pop_board.h"
#include "game/world_boss/world_boss_messages.h"

class ScrollController;

class CheckBossRewardTip : public DataBoard<BossRewardRecord> {
  public:
    static constexpr int BOSSREWARD_ID = 40000040;
    static constexpr double PANEL_W = 600, PANEL_H = 520, LIST_W = 560, LIST_H = 420;
    static constexpr double ITEM_PITCH = 100, BAND_PITCH = 200;
    static inline const std::string TITLE = "活动奖励";

    static CheckBossRewardTip& getInstance();

    // Keeps the record and opens the board unless it is open already.
    void setData(BossRewardRecord record);

    // Where the content ends: 200 below the last band's label, or just under the ranking heading without bands.
    static double contentHeight(size_t bands);
    void tapItem(size_t index);

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    double heading(display::Container& parent, const std::string& label, double y);
    void itemRow(display::Container& parent, const std::vector<BossRewardItem>& items, double y);

    PictureGroup pictures_;
    Ref<GBitmap> closeBtn_;
    Ref<ScrollController> scroll_;
    std::vector<int32_t> codes_;
    std::vector<Ref<GBitmap>> itemIcons_;
};
