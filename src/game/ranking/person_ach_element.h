#pragma once
// One personal achievement on the achievement screen: a finished one is claimed, an unfinished one shows its
// progress and may lead to its feature. Pooled; given back when the page is disposed.
#include <cstdint>

#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "game/tasks/task_messages.h"

class ScrollController;

class PersonAchElement : public GSprite {
  public:
    static constexpr double ROW_W = 602, ROW_H = 104, AWARD_SIDE = 29, AWARD_GAP = 15;

    void setData(const Achievement& entry, ScrollController* scroll);
    // Loads the row's pictures and builds it when they are there.
    void init();

    // The touches, as the background and the two buttons deliver them.
    void touchBackground(display::TouchPhase phase);
    void tapClaim();
    void tapGo();

    const Achievement& entry() const { return entry_; }
    bool built() const { return built_; }
    display::Node* background() const { return back_.get(); }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    bool moving() const;
    void pressed(bool on);

    Achievement entry_;
    ScrollController* scroll_ = nullptr;
    ScreenPictures pictures_;
    Ref<GBitmap> back_, claimBtn_, goBtn_;
    int awardPictures_ = 0, awardCounts_ = 0;
    bool built_ = false;
};
