#pragma once
// The camp war module.
#include <cstdint>

#include "platform/log.h"

class CountryFightHandler {
  public:
    static CountryFightHandler& getInstance() {
        static CountryFightHandler instance;
        return instance;
    }
    // Chooses a camp (or enters the chosen one); the reply opens the camp-war map.
    void sendSelCountry(int32_t) { notBuiltYet("game/camp_war"); }
};

// The camp-selection board.
class CountrySel {
  public:
    static CountrySel& getInstance() {
        static CountrySel instance;
        return instance;
    }
    void init() { notBuiltYet("game/camp_war"); }
};
