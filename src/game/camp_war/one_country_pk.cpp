#include "game/camp_war/one_country_pk.h"

#include "platform/log.h"

OneCountryPK& OneCountryPK::getInstance() {
    static Ref<OneCountryPK> instance = makeRef<OneCountryPK>();
    return *instance;
}

void OneCountryPK::setRed(bool) {
    notBuiltYet("game/camp_war");
}

void OneCountryPK::setTimeState(bool) {
    notBuiltYet("game/camp_war");
}

void OneCountryPK::toInit() {
    notBuiltYet("game/camp_war");
}
