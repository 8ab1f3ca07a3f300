#pragma once
#include <string>
#include <vector>

#include "platform/log.h"

// The tutorial: guide sections that the server starts, and the flag that keeps boards open while one runs.
class Guide {
  public:
    static constexpr int STEP_NO_FIGHT = 999999;

    static constexpr int G100001 = 100001;
    // Level-up hints: each frames the level-up board's bottom button without blocking taps.
    static constexpr int G100000 = 100000, G100002 = 100002, G100003 = 100003, G100004 = 100004, G100005 = 100005,
                         G100006 = 100006, G100007 = 100007;
    static Guide& getInstance();
    // The current step; dealGuide starts it.
    int guideID = 0;
    void dealGuide() { notBuiltYet("game/tutorial"); }
    // Starts a step that a board asks for: sets isGuding and guideID, then deals it; the step's end clears isGuding.
    // Until the tutorial exists nothing may set isGuding, or every board would stop closing on an outside tap.
    void startStep(int step);
    void hideFrame() { notBuiltYet("game/tutorial"); }
    // Sends the weak-hint flags to the server.
    void sendFuWuQi() { notBuiltYet("game/tutorial"); }

    bool isGuding = false;
    // A running step that holds the fight paused over a reactivation of the application.
    bool isGuidePause = false;

    // The weak-hint flags, one "0" or "1" a hint.
    std::vector<bool> JiZaiRuoYin;

    void start(int step, int section);
    // Takes the weak-hint flags of the post-login state; an empty text is "10".
    void JiZaiHandler(const std::string& flags);
    void end();
    void dispose();
    // Closes the introductory fight and opens role creation.
    void retGuide();
    // With true, runs the current step again.
    void clearAll(bool again);
};
