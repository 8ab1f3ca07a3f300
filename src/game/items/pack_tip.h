#pragma once
// The side panel beside a list: one piece of equipment, one prop or one hero, with up to two buttons whose effect
// follows the label the opener gave them and the screen that is current.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "framework/screens/move_board.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"
#include "platform/timers.h"

class DescripControl;
class GBitmapSimpleButton;

class PackTip : public MoveBoard {
  public:
    static constexpr int TYPE1 = 1, TYPE2 = 2, TYPE3 = 3;
    static constexpr double PANEL_W = 320, PANEL_H = 500, SLIDE = 327;
    static constexpr int64_t HOLD_MS = 500;
    static inline const std::string SELL = "出售", USE = "使用", DETAIL = "详情", REPLACE = "替换", UNLOAD = "卸下";

    static PackTip& getInstance();

    // The record shown: an item stack (or an item record made from a table row) or a hero.
    struct Record {
        Ref<ItemRecord> item;
        Ref<HeroRecord> hero;
    };
    Record data;
    int type = TYPE1;
    std::string functionTxt = SELL;
    std::string functionTxt1 = USE;
    bool isSell = false;
    bool isTouchDown = false;
    Ref<GBitmapSimpleButton> functionBtn, functionBtn1;

    static std::string getCareerLogoIndex(int32_t career);

    void initData(Record record, int kind);
    void setData(Record record, int kind);
    void close();

    // The texts of the open panel, for what the player reads.
    std::string subLine() const;

    // The taps, as the buttons do them when a touch ends.
    void tapFirst();
    void tapSecond();
    void pressCount(bool add);
    void releaseCount();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void build();
    void showRecord();
    void clearContent();
    void buildHero(const HeroRecord& hero);
    void buildItem(ItemRecord& item);
    void placeButtons();
    void stepCount(bool add);
    void setCountText();
    void countTap(bool add);
    bool atBound(bool add) const { return add ? count_ >= countMax_ : count_ <= 1; }

    item_parts::Pictures pictures_;
    Ref<display::Container> frame_;    // background and inner panel
    Ref<display::Container> content_;  // what one record shows
    Ref<GBitmap> innerPanel_;
    Ref<GTextField> name_, sub_, title_, descrip_, power_, countText_;
    Ref<display::Node> minusBtn_, plusBtn_, iconNode_;
    std::vector<Ref<DescripControl>> runs_;
    bool loaded_ = false;
    int32_t count_ = 1, countMax_ = 1;
    bool lastAdd_ = true;
    platform::TimerId holdTimer_ = 0;
};
