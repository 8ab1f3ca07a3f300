/*
 * Sends a list of strings as one order request and hands the order id from the reply to the
 * recharge center.
 */
#include "game/shop/p_halvora_order_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/shop/recharge_order_messages.h"

PHalvoraOrderHandler& PHalvoraOrderHandler::getInstance() {
    static PHalvoraOrderHandler instance;
    return instance;
}

void PHalvoraOrderHandler::SendOrderID(const std::vector<std::string>& strings) {
    Ref<GBytesArray> out = takeBytesArray();
    writeOrderRequest(*out, CommandConfig::CHAL_CHARGE, strings);
    sendMessage(CommandConfig::TYPE_HCHARGE, out);
}

void PHalvoraOrderHandler::receiveMessage(GBytesArray& in) {
    // Reading the command also moves the buffer on to the order id, so this check must come before
    // readUTF.
    if (in.readShort() != CommandConfig::CHAL_CHARGE) return;
    CoreManager::enterRechargeCenter(in.readUTF());
    SendNetLoadingUI::getInstance().hide();
}
