#pragma once
// One city of the war map: its row of the war_city table and the camp that holds it now. Pooled.
#include <cstdint>
#include <string>

#include "platform/lifetime.h"

struct CountryData;

struct CountryPojo : BaseObject {
    bool active = true;
    int32_t city_id = 0;
    std::string city_name;
    int32_t city_position = 0, city_camp = 0;
    std::string city_dis;
    int32_t camp1_skill = 0, camp2_skill = 0, camp1_item = 0, camp2_item = 0;
    int32_t near_city1 = 0, near_city2 = 0, near_city3 = 0, near_city4 = 0;
    int32_t cur_country = 0;

    // Copies the table row's columns; a city the table lacks keeps empty fields.
    void fill(const CountryData* row);

  protected:
    void onDispose() override;
};
