#pragma once
// Draws the device services' open native boards on the stage's overlay, above everything, with no packaged picture:
// the first board can come before any file has loaded. A tap on a button answers the board.
#include <vector>

#include "display/container.h"

class NativeBoardLayer {
  public:
    static NativeBoardLayer& getInstance();

    // Listens to the device services' boards; safe to call more than once.
    void install();
    void redraw();

  private:
    bool installed_ = false;
    Ref<display::Container> root_;
};
