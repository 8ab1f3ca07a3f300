#pragma once
// The hero picker of an exploration: a side panel left of the regions that lists the owned heroes not already out,
// strongest first, lets the player tick one to four and starts the exploration of its region.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/screens/move_board.h"
#include "framework/widgets/g_select_button.h"
#include "framework/widgets/g_simple_button.h"
#include "game/items/inventory_records.h"

class ScrollController;

class ExplorePetTip : public MoveBoard {
  public:
    static constexpr int MAX_HEROES = 4;
    static constexpr double X = 470, Y = 100, W = 317, H = 520, SLIDE = 327, ROW_H = 110;
    static inline const std::string START = "开始打野";
    static inline const std::string TOO_MANY = "最多派遣4个英雄";
    static inline const std::string CHOOSE = "请选择英雄";
    static inline const std::string ASK_TITLE = "探索";
    static inline const std::string ASK_TEXT = "人数不足4人，是否开始探索？";
    static inline const std::string POWER = "战力 ";

    // The list record: the eligible heroes in display order.
    struct List {
        std::vector<Ref<HeroRecord>> pets;
    };

    static ExplorePetTip& getInstance();

    int exploreID = -1;  // the region position the picker works for
    bool isGuideIng = false;
    List data1;
    std::vector<Ref<GSelectButton>> functionBtn;

    void toInit() override;
    // The owned heroes that may go: not empty records, and none whose icon is already out on a region.
    const std::vector<Ref<HeroRecord>>& heroData();
    // The rows again from a fresh list, every toggle off; before the pictures are there the build draws them.
    void setInfo();
    void close() { hide(); }
    // Loads the pictures again and rebuilds the rows; no control asks for it.
    void loadCur();
    bool guideFinOK() const { return initLoadFinished; }
    bool guideGoHero();

    void tapStart();
    // A toggle's change, by row.
    void tapToggle(size_t row);

    friend struct TestAccess;

    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    // The list still moves after a drag; taps wait for it.
    bool scrolling() const;
    void build();
    void buildRow(display::Container& content, const HeroRecord& hero, double y);
    void disposeRows();
    void startExplore();

    PictureGroup pictures_;
    Ref<GSprite> content_;
    Ref<ScrollController> list_;
    Ref<GSimpleButton> startBtn_;
    Ref<GBitmap> back_;
    std::vector<Ref<BaseObject>> rowScope_;
    std::vector<int32_t> rowCodes_;  // the hero of each row, as drawn
};
