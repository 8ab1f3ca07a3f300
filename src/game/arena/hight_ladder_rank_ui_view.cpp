#include "game/arena/hight_ladder_rank_ui_view.h"

#include "platform/log.h"

HightLadderRankUIView& HightLadderRankUIView::getInstance() {
    static Ref<HightLadderRankUIView> instance = makeRef<HightLadderRankUIView>();
    return *instance;
}

void HightLadderRankUIView::toInit() {
    notBuiltYet("game/arena");
}
