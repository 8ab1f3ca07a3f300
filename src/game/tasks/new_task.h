#pragma once
// The seven-day training board: one day and one of three task types at a time, a claim for each finished task, a go
// button for the rest, and two countdowns. The lists, the counters and the days with something to claim live on the
// singleton (the post-login state, the day reply and command 17 give them) and outlast the board.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/tasks/task_messages.h"

class ScrollController;
class GSprite;

// What one showing of the board builds and selects; the close starts the next from a fresh record.
struct NewTaskShowing {
    static constexpr int DAYS = 7, TYPES = 3;
    Ref<GBitmap> closeBtn_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
    std::array<Ref<GTextField>, 2> countdowns_;
    std::array<Ref<GSprite>, DAYS> dayTabs_;
    std::array<Ref<GSprite>, TYPES> typeTabs_;
    std::array<Ref<GBitmap>, DAYS> dayDots_;
    std::array<Ref<GBitmap>, TYPES> typeDots_;
    int day_ = 0;
    int type_ = 0;
    size_t rows_ = 0;
};

class NewTask : public BasePopBoard, private NewTaskShowing {
  public:
    using NewTaskShowing::DAYS;
    using NewTaskShowing::TYPES;
    static constexpr int COUNT_STEP_MS = 1500, FRAME_MS = 25;
    // Centred, the board stays clear of the top bar above it: the day column starts beside the deadline line.
    static constexpr double PANEL_W = 840, PANEL_H = 484, LIST_W = 640, LIST_H = 312, ROW_PITCH = 112;

    static NewTask& getInstance();

    std::vector<Achievement> typeArr0;
    std::vector<Achievement> typeArr1;
    std::vector<Achievement> typeArr2;
    int32_t timer1 = 0;
    int32_t timer2 = 0;
    std::vector<int32_t> redArr;

    // A day's list: each task to the list of its type (1 to 3; others are dropped), then the board opens or redraws.
    void setDay(const SevenDayList& day);
    // Every task with the id is claimed.
    void markClaimed(int32_t taskID);
    void setRedDays(std::vector<int32_t> days);

    void init() override;
    void setRight();
    void setRedBit();
    void selRed();
    void update() override;

    // The taps.
    void selectDay(int index);
    void selectType(int index);
    void claim(int32_t taskID);
    void go(int32_t taskID);

    const std::vector<Achievement>& typeList(int index) const;
    static bool hasClaimable(const std::vector<Achievement>& list);
    std::string countdownText(int which) const;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void drawTabs();
    void drawAward(display::Container& row, const TaskAward& award, double x, double y);
    const Achievement* find(int32_t taskID) const;

    ScreenPictures pictures_;
    std::array<int, 2> sums_{};
};
