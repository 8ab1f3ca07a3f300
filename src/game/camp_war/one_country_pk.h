#pragma once
// The city screen: the players of the city to challenge, the player's streak, points and cooldown.
#include "framework/screens/base_view.h"
#include "game/camp_war/country_messages.h"

class OneCountryPK : public DataView<CityInfo> {
  public:
    static OneCountryPK& getInstance();
    // The records button's dot; kept for the build while the screen is not built.
    void setRed(bool on);
    void setTimeState(bool show);
    void toInit() override;
};
