#include "game/arena/hight_ladder_exchange_ui_view.h"

#include "platform/log.h"

HightLadderExchangeUIView& HightLadderExchangeUIView::getInstance() {
    static Ref<HightLadderExchangeUIView> instance = makeRef<HightLadderExchangeUIView>();
    return *instance;
}

void HightLadderExchangeUIView::updateIntegrateShow() {
    notBuiltYet("game/arena");
}

void HightLadderExchangeUIView::toInit() {
    notBuiltYet("game/arena");
}
