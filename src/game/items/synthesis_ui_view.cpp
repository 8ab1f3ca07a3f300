#include "game/items/synthesis_ui_view.h"

#include "platform/log.h"

SynthesisUIView& SynthesisUIView::getInstance() {
    static Ref<SynthesisUIView> instance = makeRef<SynthesisUIView>();
    return *instance;
}

void SynthesisUIView::toInit() {
    notBuiltYet("game/items/combination screen");
}
