#include "game/shop/web_shop_messages.h"

#include "framework/net/command_config.h"

EnergyOffer readEnergyOffer(GBytesArray& in) {
    return {.diamon = in.readInt(), .ap = in.readInt(), .buyCount = in.readInt(), .maxCount = in.readInt()};
}

void writeEnergyOfferRequest(GBytesArray& out) {
    out.writeShort(CommandConfig::CMD_BUY_ENERGY_TOP);
}

void writeBuyEnergy(GBytesArray& out) {
    out.writeShort(CommandConfig::CMD_BUY_ENERGY);
}
