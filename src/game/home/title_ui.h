#pragma once
// The top bar and the player record it holds.
class TitleUI {
  public:
    static TitleUI& getInstance();

    // The player record becomes an empty one.
    void updateData();
    // Releases the bar's display; the player record stays.
    void dispose();
};
