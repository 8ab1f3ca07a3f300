#pragma once
#include <string>
#include <vector>

#include "platform/log.h"

// The tutorial: guide sections that the server starts, and the flag that keeps boards open while one runs.
class Guide {
  public:
    static constexpr int STEP_NO_FIGHT = 999999;

    static constexpr int G100001 = 100001;
    static Guide& getInstance();
    // The current step; dealGuide starts it.
    int guideID = 0;
    void dealGuide() { notBuiltYet("game/tutorial"); }
    void hideFrame() { notBuiltYet("game/tutorial"); }
    // Sends the weak-hint flags to the server.
    void sendFuWuQi() { notBuiltYet("game/tutorial"); }

    bool isGuding = false;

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
