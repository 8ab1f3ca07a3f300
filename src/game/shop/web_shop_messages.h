#pragma once
// The shop module's energy purchase: the offer and the purchase. Each writer writes the command, then the fields.
#include <cstdint>

#include "framework/net/g_bytes_array.h"

// Reply to CMD_BUY_ENERGY_TOP, in wire order.
struct EnergyOffer {
    int32_t diamon = 0;    // diamonds one purchase costs
    int32_t ap = 0;        // energy one purchase gives
    int32_t buyCount = 0;  // purchases made today
    int32_t maxCount = 0;  // purchases allowed a day
};
EnergyOffer readEnergyOffer(GBytesArray& in);

void writeEnergyOfferRequest(GBytesArray& out);
void writeBuyEnergy(GBytesArray& out);
