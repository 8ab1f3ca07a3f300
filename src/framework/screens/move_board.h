#pragma once
// A side panel: slides in sideways while fading in, and never closes by an outside tap.
#include "framework/screens/base_pop_board.h"

class MoveController;

class MoveBoard : public BasePopBoard {
  public:
    static constexpr int L = 0;
    static constexpr int R = 1;
    static constexpr int SLIDE_MS = 200;
    static constexpr double FADE_FROM = 0.2;

    int direction = L;
    int distance = 0;
    Ref<MoveController> moveController;  // made new for each slide, disposed at its end

    // Fades in where it stands: direction L, distance 0.
    void show(bool tween = true) override { show(tween, L, 0); }
    virtual void show(bool tween, int dir, int dist);
    void hide(int code = -1) override;
    void update() override;

  protected:
    void onDispose() override;
    void onOverHandler() override;

  private:
    void slide(double toX, double fromAlpha, double toAlpha);
    void dropMove();
};
