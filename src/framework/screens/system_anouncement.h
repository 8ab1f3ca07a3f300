#pragma once
// The scrolling announcement: server lines scroll from right to left through a narrow window near the top of the
// screen, one after the other.
#include <deque>
#include <string>

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "platform/lifetime.h"

class LoadFile;

class SystemAnouncement : public BaseObject {
  public:
    static constexpr int WINDOW_X = 442, WINDOW_Y = 56;
    static constexpr int WINDOW_W = 354, WINDOW_H = 36;
    static constexpr int BG_X = 432, BG_Y = 56;
    static constexpr int BG_W = 374, BG_H = 36;
    static constexpr int STEP = 2;
    static constexpr int LAYER = 6;
    static inline const std::string BG_URL = "ui/game/icons/icon404.png";

    int lineState = 0;  // 0 no line scrolling, 1 a line is scrolling
    int runState = 0;   // 0 off, 1 starting, 2 running
    std::string currentText;

    static SystemAnouncement& getInstance();

    void addOneMessage(const std::string& text);
    // One scrolling step; the frame loop calls it on unpaused frames.
    void update();

    const Ref<GSprite>& window() const { return window_; }
    const Ref<GTextField>& textField() const { return text_; }
    const Ref<GBitmap>& background() const { return bg_; }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void nextLine();
    void backgroundLoaded(const Ref<LoadFile>& request);

    std::deque<std::string> queue_;
    Ref<GSprite> window_;  // from the pool
    Ref<GTextField> text_;
    Ref<GBitmap> bg_;
};
