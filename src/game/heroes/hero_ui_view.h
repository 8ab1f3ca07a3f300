#pragma once
// The hero screen: the hero record it shows is set before it opens.
#include "framework/screens/base_view.h"
#include "game/items/inventory_records.h"
#include "platform/log.h"

class HeroUIView {
  public:
    static HeroUIView& getInstance() {
        static HeroUIView instance;
        return instance;
    }
    Ref<HeroRecord> data;
    // Makes the hero screen current, with the view to go back to.
    void open(BaseView*) { notBuiltYet("game/heroes"); }
};
