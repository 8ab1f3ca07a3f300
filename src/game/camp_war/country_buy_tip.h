#pragma once
// The city board: a city's goods and the way there.
#include <optional>

#include "framework/screens/base_pop_board.h"
#include "game/camp_war/country_messages.h"

class countryBuyTip : public BasePopBoard {
  public:
    static countryBuyTip& getInstance();
    std::optional<CityShop> data;
    void initData(const CityShop& record);
    void toInit() override;
};
