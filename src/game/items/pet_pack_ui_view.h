#pragma once
// The hero pack screen singleton: the sacrifice dot flag, and the rebuild that hero pushes ask for.
#include "platform/log.h"

class BaseView;

class PetPackUIView {
  public:
    // Makes the hero pack current, with the view to go back to.
    void open(BaseView*) { notBuiltYet("game/items"); }
    static PetPackUIView& getInstance();
    bool isHave = false;
    // The open screen rebuilds at once.
    void reload();
};
