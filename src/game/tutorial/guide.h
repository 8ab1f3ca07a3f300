#pragma once
#include <string>
#include <vector>

// The tutorial: guide sections that the server starts, and the flag that keeps boards open while one runs.
class Guide {
  public:
    static constexpr int STEP_NO_FIGHT = 999999;

    static Guide& getInstance();

    bool isGuding = false;

    // The weak-hint flags, one "0" or "1" a hint.
    std::vector<bool> hintFlags;

    void start(int step, int section);
    // Takes the weak-hint flags of the post-login state; an empty text is "10".
    void JiZaiHandler(const std::string& flags);
    void end();
    void dispose();
};
