#pragma once
// The reward board of an exploration: what one region has gathered so far, the time until the next hourly reward,
// the rules and the collect button. A side panel in the hero picker's place; one board serves every region.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/move_board.h"
#include "framework/widgets/g_simple_button.h"
#include "game/explore/explore_messages.h"

class ScrollController;

class ExploreRewardTips : public MoveBoard {
  public:
    static constexpr double X = 470, Y = 100, W = 317, H = 520, SLIDE = 327;
    static constexpr int COLUMNS = 3;
    static constexpr double ROW_H = 91, LINE_SPACE = 33;
    static inline const std::string COLLECT = "收取";
    static inline const std::string UNTIL_REWARD = " 后获得一次奖励";
    static inline const std::array<std::string, 5> RULES = {"开始探索后不可更换英雄", "探索英雄仍可参与其他玩法系统",
                                                            "探索英雄战斗力越高奖励越好", "探索每1小时可收取一次奖励",
                                                            "最多持续24小时"};

    static ExploreRewardTips& getInstance();

    int32_t layerID = -1;  // the region id the board shows
    int64_t cdValue = 0;   // the next reward's countdown, ms
    int timeMark = 0;      // 1 while the latest record carried a countdown
    std::optional<JungleRewardRecord> data;
    // One per region, by region id minus 1; set when a countdown ends or a record has none. Nothing shows them.
    bool isRedTip = false, isRedTip1 = false, isRedTip2 = false;

    // The handler's answer to a reward record: the countdown, then the board opened or redrawn.
    void receiveReward(const JungleRewardRecord& record);
    // Opens the board with the record, unless it is already open.
    void initData(const JungleRewardRecord& record);
    void setSimpleContent(const JungleRewardRecord& record);
    void startUpdateCD(bool force);
    void close() { hide(); }

    void tapCollect();

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // The logout's reset: the record and the countdown, whose end must not ask in the next account's name.
    void updateData() override;

  protected:
    void onDispose() override;

  private:
    void build();
    void disposeGrid();
    void setRedTip(int32_t jungleID);

    PictureGroup pictures_;
    Ref<GBitmap> back_, rulesBack_;
    Ref<GSprite> content_;
    Ref<ScrollController> list_;
    Ref<GSimpleButton> collectBtn_;
    Ref<GTextField> line_;
    std::vector<Ref<display::Node>> cells_;
    std::vector<Ref<GTextField>> counts_;  // null for a currency
    BuildScope gridScope_;  // the reward grid, drawn again by each record; the rest is in the board's scope
    double contentH_ = 0;
};
