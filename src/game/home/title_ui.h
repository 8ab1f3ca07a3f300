#pragma once
// The top bar and the player record it holds.
class TitleUI {
  public:
    static TitleUI& getInstance();

    // The player record becomes an empty one.
    void updateData();
    // Releases the bar's display; the player record stays.
    void dispose();
    // Whether the bar has finished its first load.
    bool isInited() const { return false; }
    // Rebuilds the bar after a lost graphics context and reopens the current view.
    void restore();
};

// The settings board.
class OptionsTips {
  public:
    static OptionsTips& getInstance();
    bool initLoadFinished = false;
    void dispose();
};
