/*
 * Copies a city's table columns into a pooled object and empties them again on release, so the
 * next user starts with a blank city.
 */
#include "game/camp_war/country_pojo.h"

#include "game/data/data_rows.h"

// cur_country has no column in the row, so a fill leaves it as it was.
void CountryPojo::fill(const CountryData* row) {
    if (!row) return;
    city_id = row->city_id;
    city_name = row->city_name;
    city_position = row->city_position;
    city_camp = row->city_camp;
    city_dis = row->city_dis;
    camp1_skill = row->camp1_skill;
    camp2_skill = row->camp2_skill;
    camp1_item = row->camp1_item;
    camp2_item = row->camp2_item;
    near_city1 = row->near_city1;
    near_city2 = row->near_city2;
    near_city3 = row->near_city3;
    near_city4 = row->near_city4;
}

void CountryPojo::onDispose() {
    city_id = city_position = city_camp = 0;
    camp1_skill = camp2_skill = camp1_item = camp2_item = 0;
    near_city1 = near_city2 = near_city3 = near_city4 = 0;
    cur_country = 0;
    city_name.clear();
    city_dis.clear();
    BaseObject::onDispose();
    active = true;
}
