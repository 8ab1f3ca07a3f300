#include "game/items/sacrifice_ui_view.h"

#include "platform/log.h"

SacrificeUIView& SacrificeUIView::getInstance() {
    static Ref<SacrificeUIView> instance = makeRef<SacrificeUIView>();
    return *instance;
}

void SacrificeUIView::toInit() {
    notBuiltYet("game/items/sacrifice screen");
}
