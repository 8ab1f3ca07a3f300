#pragma once
// The loading indicator: a dark touch-blocking mask with the shared loading animation, shown while a screen loads.
// It counts no callers: one loadingComplete() hides it however many show() calls came before.
#include "platform/lifetime.h"

class GFrameClip;
namespace display {
class Node;
}

class LoadingUI : public BaseObject {
  public:
    static constexpr int HIDDEN = 0;
    static constexpr int BUILDING = 1;
    static constexpr int SHOWN = 2;

    static LoadingUI& getInstance();

    // The shared animation, built by the preload; the indicator only shows and hides it.
    static inline Ref<GFrameClip> loadingClip;

    void show();
    void loadingComplete() { dispose(); }
    void update();
    int state() const { return state_; }

  protected:
    void onDispose() override;

  private:
    int state_ = HIDDEN;
    Ref<display::Node> mask_;
};
