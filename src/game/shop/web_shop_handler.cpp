#include "game/shop/web_shop_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/home/buy_ap_tips.h"
#include "game/shop/web_shop_messages.h"
#include "platform/clock.h"

WebShopHandler& WebShopHandler::getInstance() {
    static WebShopHandler instance;
    return instance;
}

void WebShopHandler::sendOpenBuyVig() {
    const int64_t now = platform::clock::monotonicMs();
    if (now - lastOpenBuyVigMs_ < OPEN_BUY_VIG_GAP_MS) return;
    lastOpenBuyVigMs_ = now;
    Ref<GBytesArray> out = takeBytesArray();
    writeEnergyOfferRequest(*out);
    sendMessage(CommandConfig::TYPE_VALUEADD, out);
}

void WebShopHandler::sendBuyVig() {
    Ref<GBytesArray> out = takeBytesArray();
    writeBuyEnergy(*out);
    sendMessage(CommandConfig::TYPE_VALUEADD, out);
}

void WebShopHandler::receiveMessage(GBytesArray& in) {
    switch (in.readShort()) {
        case CommandConfig::CMD_BUY_ENERGY_TOP: {
            EnergyOffer offer = readEnergyOffer(in);
            BuyAPTips::getInstance().initData(offer);
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        case CommandConfig::CMD_BUY_ENERGY:
            // The new energy and diamonds come with the player record's own messages.
            SendNetLoadingUI::getInstance().hide();
            break;
        default:
            break;
    }
}
