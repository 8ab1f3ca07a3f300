#pragma once
// Draws the device services' open native boards on the stage's overlay, above everything, in the board kit's art.
// The first board can come before the shared library has loaded: the layer then loads it itself and hands it back
// to the loader once its boards are gone, so that the start road's preload reads the files as a patch left them.
// A tap on a button answers the board.
#include <cstdint>
#include <vector>

#include "display/container.h"

class LoadFilesGroup;
class LoadFile;

namespace platform::native {
struct Board;
}

class NativeBoardLayer {
  public:
    static NativeBoardLayer& getInstance();

    // Listens to the device services' boards; safe to call more than once.
    void install();
    void redraw();

    // A device board; the kit's own pages (the user centre, a web page) stand in for full views and hide the boards
    // under them.
    static constexpr double PANEL_W = 560, PANEL_H = 280;
    static constexpr double PAGE_W = 640, PAGE_H = 460;
    static constexpr double BUTTON_W = 180, BUTTON_H = 56;
    // The body's box on a board h high, from TEXT_Y to a little above its buttons: the body's lines stand in its
    // middle.
    static constexpr double TEXT_Y = 44, BUTTON_BOTTOM = 32, BODY_GAP = 18;
    static constexpr double bodyHeight(double h) { return h - TEXT_Y - BUTTON_H - BUTTON_BOTTOM - BODY_GAP; }

  private:
    bool libraryShown() const;
    void loadLibrary();
    void libraryLoaded(const Ref<LoadFile>& result);
    void releaseLibrary();
    void drawBoard(const platform::native::Board& board);

    bool installed_ = false;
    bool ownsLibrary_ = false;
    uint64_t ownInstall_ = 0;  // the library's install that the layer made
    Ref<LoadFilesGroup> library_;
    Ref<display::Container> root_;
};
