#include "game/items/pet_pack_ui_view.h"

#include "platform/log.h"

PetPackUIView& PetPackUIView::getInstance() {
    static PetPackUIView instance;
    return instance;
}

void PetPackUIView::reload() {
    notBuiltYet("game/items/hero pack screen");
}
