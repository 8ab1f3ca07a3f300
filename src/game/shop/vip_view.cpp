#include "game/shop/vip_view.h"

#include "platform/log.h"

VipView& VipView::getInstance() {
    static VipView instance;
    return instance;
}

void VipView::setUpInfo() {
    notBuiltYet("game/shop/vip screen");
}

void VipView::open() {
    notBuiltYet("game/shop/vip screen");
}
