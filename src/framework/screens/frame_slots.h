#pragma once
// The steps of the frame, of activation and of exit that belong to parts built above the screens. app/wiring.cpp
// fills them; an empty slot is skipped.
#include <functional>

struct FrameSlots {
    // Paused and unpaused frames.
    std::function<void()> updateBoards;     // the pop-up board stack, bottom up
    std::function<void()> updateGuide;      // the tutorial
    std::function<void()> restoreProgress;  // paused frames only: the progress of a running texture restore
    // Unpaused frames, after the current view, in this order.
    std::function<void()> updateEffects;     // the fight effects
    std::function<void()> updateTitleBar;    // the top bar
    std::function<void()> updateLoading;     // the loading indicator
    std::function<void()> updateMarquee;     // the scrolling announcement
    std::function<void()> updateOnlineTime;  // the online-reward countdown
    std::function<void()> beginRestore;      // starts a texture restore that a lost context is waiting for
    std::function<void()> updateSendQueue;   // last: the reconnect button and at most one queued message

    // Activation and deactivation of the fight screen, and the tutorial records that exit sends.
    std::function<void()> activeFight;
    std::function<void()> deactiveFight;
    std::function<void()> queueGuideRecords;
};
