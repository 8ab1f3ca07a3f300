#pragma once
// The tutorial: guide sections that the server starts, and the flag that keeps boards open while one runs.
class Guide {
  public:
    static constexpr int STEP_NO_FIGHT = 999999;

    static Guide& getInstance();

    bool isGuding = false;

    void start(int step, int section);
    void end();
    void dispose();
    // Closes the introductory fight and opens role creation.
    void retGuide();
    // With true, runs the current step again.
    void clearAll(bool again);
};
