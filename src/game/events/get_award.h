#pragma once
// The home screen's online-reward icon: the award picture with a countdown plate under it, or, once the countdown
// has run out, the claim picture with its highlight. TIMES is the seconds left; the frame loop counts it down on
// every screen, so a second lasts 61 counted frames whatever the frame rate.
#include <cstdint>

#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_sprite.h"

class GBitmap;
struct PlayerRecord;
class GTextField;

class GetAward : public GSprite {
  public:
    static inline int32_t TIMES = 0;
    static inline int32_t allFTimeIndex = 0;
    static constexpr int32_t MS_PER_SECOND_SUM = 1500;

    // One tick of the countdown, on every unpaused frame.
    static void updateTimes();
    // Takes the player record's newly received countdown, once: only when the last one has run out, and a countdown
    // received while one runs is dropped.
    static void loadTimes(PlayerRecord& record);
    // Logout: nothing of the old account's countdown remains.
    static void resetTimes();

    void init();
    void update();

    bool claimable() const;
    const Ref<GTextField>& countdown() const { return timeText_; }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    void showState();

    ScreenPictures pictures_;
    Ref<GBitmap> award_, highlight_, plate_, claim_;
    Ref<GTextField> timeText_;
};
