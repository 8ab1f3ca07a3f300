#pragma once
// The eight display layers and the one frame handler that drives the whole application.
#include <array>
#include <cstdint>

#include "display/container.h"
#include "framework/screens/frame_slots.h"

namespace display {
class Stage;
}

class Scene {
  public:
    static constexpr int LAYER_COUNTS = 8;
    static constexpr double F_RATE_40_S = 0.03;
    static constexpr double F_RATE_60_S = 0.05;
    static constexpr double F_RATE_40 = 1;
    static constexpr double F_RATE_60 = 1.5;

    static Scene& getInstance();

    static inline int passTime = 25;
    static inline double passTimeScale = 1;
    // True outside fights: the skeleton clock follows real time.
    static inline bool forcePart40S = true;

    FrameSlots slots;
    display::Stage* displayStage = nullptr;
    std::array<Ref<display::Container>, LAYER_COUNTS> layer{};

    // Begins handling frames; the entry calls enterFrameHandler() once per frame of the runtime from then on.
    void init(display::Stage* stage);
    void enterFrameHandler();

    void resetTimeScale(int rate);
    double getSpeed() const { return passTimeSecond == F_RATE_60_S ? F_RATE_60 : F_RATE_40; }
    double skeletonStep() const { return passTimeSecond; }

    void pauseGame() { isPause = true; }
    void unPauseGame() { isPause = false; }
    bool getPauseGame() const { return isPause; }

    void activeGame();
    void deactiveGame();
    void exitApp();

  private:
    Scene();
    double passTimeSecond = F_RATE_60_S;
    int64_t _time = 0;          // the clock at the previous frame
    int64_t skeletonTime_ = 0;  // the clock at the skeletons' previous advance
    bool isPause = false;
    bool started_ = false;
};
