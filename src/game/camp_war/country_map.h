#pragma once
// The war map: the cities of the two camps, the player's points and the ways into a city.
#include <vector>

#include "framework/screens/base_view.h"
#include "game/camp_war/country_messages.h"

struct CountryPojo;

class CountryMap : public DataView<WarMap> {
  public:
    static CountryMap& getInstance();
    // The city records of the last map, in the order received.
    std::vector<Ref<CountryPojo>> cities;
    void clearData();
    void pushcountryPojo(const Ref<CountryPojo>& city);
    // Camp money, from the top-bar refresh.
    void updateM(int32_t cityMoney);
    void toInit() override;
};
