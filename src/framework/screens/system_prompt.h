#pragma once
// Toast prompts: a one-line text on a strip that shows below the centre of the screen, rises and fades out by itself.
// SystemPrompt queues them; each shown toast is a pooled SystemElement that runs its own timer and gives itself back.
#include <deque>
#include <string>

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "platform/timers.h"

// The text and scale of a waiting toast; pooled.
class SystemStringElement : public BaseObject {
  public:
    bool active = true;
    std::string mesg;
    double size = 1;

  protected:
    void onDispose() override;
};

// One toast on the screen; pooled.
class SystemElement : public GSprite {
  public:
    static constexpr int TICK_MS = 40;
    static constexpr int RISE = 2;
    static constexpr int FADE_AFTER = 30;
    static constexpr int END_AFTER = 40;
    static constexpr double FADE_STEP = 0.2;
    static constexpr int LIFT = 300;  // above the bottom of the design area
    static constexpr int MIN_TEXT_W = 50;
    static constexpr int PAD_W = 40;
    static constexpr int LAYER = 5;

    int tickCount = 0;

    // Builds the toast and starts it. Not plain: the characters from index 2 on are set in the reward format.
    void addOneMessage(const std::string& text, double scale, bool plain = true);

    const Ref<GTextField>& textField() const { return text_; }
    // The strip, stretched to the text; none while the shared library is not loaded.
    const Ref<GBitmap>& background() const { return bg_; }

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void tick();
    Ref<GTextField> text_;
    Ref<GBitmap> bg_;
    int bgWidth_ = 0;
    platform::TimerId timer_ = 0;
};

class SystemPrompt : public BaseObject {
  public:
    static constexpr int QUEUE_MS = 1500;

    static SystemPrompt& getInstance();

    // Queued toasts start one every 1500 ms; an unqueued one replaces every waiting and current unqueued toast.
    void addOneMessage(const std::string& text, double size = 1, bool queued = true);
    // The next queued toast, or the end of the queue run.
    void show();
    // Another screen or board has come up: the toasts that were rising over what was there end. Those started in
    // this same step (their first tick still to come) were raised for the newcomer and go on.
    static void endScreenToasts();

  protected:
    // Ends the queue run, releases the waiting toasts and removes the current unqueued toast; rising ones go on.
    void onDispose() override;

  private:
    friend struct TestAccess;
    void stopQueue();
    Ref<SystemElement> startToast(const std::string& text, double size);

    std::deque<Ref<SystemStringElement>> queue_;
    bool queueRun_ = false;
    platform::TimerId queueTimer_ = 0;
    Handle<SystemElement> current_;
};
