#pragma once
// The difficulty picker of one activity: its name, the attempts left today and one button per difficulty, three to
// a row; a locked difficulty is grey under a lock and still asks. A tap outside does not close it.
#include <cstdint>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "game/events/action_messages.h"

class GTextField;

// What one showing of the board builds; the close starts the next from a fresh record.
struct CheckpointShowing {
    int answers_ = 0;
    Ref<GBitmap> closeBtn_;
    std::vector<Ref<display::Container>> buttons_;
    std::vector<Ref<GBitmap>> locks_;  // null for an open difficulty
};

class CheckpointTip : public BasePopBoard, private CheckpointShowing {
  public:
    static constexpr double W = 620, BUTTON_PITCH_X = 190, BUTTON_PITCH_Y = 100;
    static constexpr size_t PER_ROW = 3;

    static CheckpointTip& getInstance();

    // The difficulties as the last reply left them.
    DifficultyList obj;

    // Opens the picker from obj; an open picker stays as it is.
    void setData();
    void tapDifficulty(size_t index);
    static std::string attemptsLine(const DifficultyList& list);

    friend struct TestAccess;

    void toInit() override;
    void showOverHandler() override;
    void updateData() override { obj = DifficultyList{}; }
    // Its id is one of those an outside tap leaves open.
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    void build();

    ScreenPictures singles_, pieces_;
};
