#pragma once
// The daily task board: finished tasks first, a claim for each finished one and a go button for those that name a
// feature. It never asks for its list: the reply to the task request hands it over.
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/tasks/task_messages.h"

class ScrollController;
class GSprite;

// What one showing of the board builds; the close starts the next from a fresh record.
struct TaskTipsShowing {
    Ref<GBitmap> closeBtn_;
    Ref<ScrollController> scroll_;
    Ref<GSprite> content_;
    size_t rows_ = 0;
};

class TaskTips : public BasePopBoard, private TaskTipsShowing {
  public:
    // Centred, the board stays clear of the top bar above it; its list starts just under the title ribbon.
    static constexpr double PANEL_W = 720, PANEL_H = 480, LIST_W = 680, LIST_H = 404, ROW_PITCH = 122;
    static constexpr double REWARD_PITCH = 110;

    static TaskTips& getInstance();

    std::vector<DailyTask> data;

    // Finished tasks first, then the rest, each group in the order received.
    static std::vector<DailyTask> shownOrder(const std::vector<DailyTask>& tasks);
    static bool hasGoButton(const DailyTask& task) { return !task.isFinish && task.goToID != -1 && task.type != 14; }

    // Opens the board, or redraws its rows when it is built; a list that comes while it loads is drawn at the build.
    void setData(std::vector<DailyTask> list);

    // The taps, by task id.
    void claim(int32_t taskID);
    void go(int32_t taskID);
    void tapRow(int32_t taskID);

    void toInit() override;
    void showOverHandler() override;
    void update() override;
    // Its id is one of those an outside tap leaves open.
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void drawRows();
    void drawReward(GSprite& icons, GSprite& texts, const DailyReward& reward, double x, double y);
    const DailyTask* find(int32_t taskID) const;
    bool moving() const;

    ScreenPictures pictures_;
    bool disposing_ = false;
};
