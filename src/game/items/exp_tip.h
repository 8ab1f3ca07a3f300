#pragma once
// The experience potion board: every owned hero with its level and experience; a tap feeds one potion, a press held
// on a hero feeds one after another at the pace of the server's replies.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "game/items/inventory_records.h"
#include "game/items/item_parts.h"
#include "platform/timers.h"

class ScrollController;
class GProgressBar;

class ExpTip : public BasePopBoard {
  public:
    static ExpTip& getInstance();
    static constexpr double BOARD_W = 760, BOARD_H = 520, ROW_W = 350, ROW_H = 110;
    static constexpr int64_t HOLD_MS = 1000;
    static constexpr double FLOAT_STEP = 2, FLOAT_ABOVE = 15;

    Ref<ItemRecord> obj;
    std::vector<Ref<HeroRecord>> heroes;
    int32_t bmpID = -1;
    bool isTouchDown = false;
    bool isRun = false;
    bool isActive = false;

    // Line-up heroes first (partners among them first), then partners, then the rest; by level inside each.
    static std::vector<Ref<HeroRecord>> ordered(const std::vector<Ref<HeroRecord>>& pets);
    // "..." after the first five characters of a name longer than six.
    static std::string shortName(const std::string& name);

    void initData(const Ref<ItemRecord>& potion);
    // The reply to one potion, as the hero module hands it over.
    void expAnswer(bool stop, const std::string& exp, const std::string& maxExp, int32_t level, int32_t added);
    void updataPets(const std::string& exp, const std::string& maxExp, int32_t level, int32_t added, bool stop);
    void touchDown();

    // A press on a row and the end of that touch anywhere.
    void press(size_t row);
    void release();

    void toInit() override;
    void showOverHandler() override;
    void update() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    struct Row {
        Ref<GSprite> root;
        Ref<GProgressBar> bar;
        Ref<GBitmap> trough;
        Ref<GTextField> level, gain;
        double gainY = 0;
    };
    void build();
    void sendOne();
    void stopHold();
    bool listMoving() const;
    item_parts::Pictures pictures_;
    std::vector<Row> rows_;
    Ref<GSprite> grid_;
    Ref<ScrollController> list_;
    Ref<display::Node> closeBtn_;
    platform::TimerId holdTimer_ = 0;
    uint64_t rootListener_ = 0;
};
