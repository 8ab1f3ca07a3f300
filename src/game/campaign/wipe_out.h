#pragma once
// The sweep board of a stage.
class WipeOut {
  public:
    static WipeOut& getInstance();
    // Closes the board with its tween.
    void hide();
};
