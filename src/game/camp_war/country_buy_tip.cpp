#include "game/camp_war/country_buy_tip.h"

#include "platform/log.h"

countryBuyTip& countryBuyTip::getInstance() {
    static Ref<countryBuyTip> instance = makeRef<countryBuyTip>();
    return *instance;
}

void countryBuyTip::initData(const CityShop& record) {
    if (initState != NO_INIT) return;
    data = record;
    init();
}

void countryBuyTip::toInit() {
    notBuiltYet("game/camp_war");
}
