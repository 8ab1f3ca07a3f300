#include "game/camp_war/country_map.h"

#include "game/camp_war/country_pojo.h"
#include "platform/log.h"

CountryMap& CountryMap::getInstance() {
    static Ref<CountryMap> instance = makeRef<CountryMap>();
    return *instance;
}

void CountryMap::clearData() {
    for (const Ref<CountryPojo>& city : cities) city->dispose();
    cities.clear();
}

void CountryMap::pushcountryPojo(const Ref<CountryPojo>& city) {
    cities.push_back(city);
}

void CountryMap::updateM(int32_t) {
    notBuiltYet("game/camp_war");
}

void CountryMap::toInit() {
    notBuiltYet("game/camp_war");
}
