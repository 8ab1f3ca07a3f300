/*
 * Carries a recharge order to the server and its answer to the payment. The screen's choice is
 * first recorded in RechargeConfig, orderStrings gathers it with the settings, and a send method
 * writes it under its own command. receiveMessage stores the order id and opens the recharge
 * center, and later clears that id when the server closes an Apple purchase.
 */
#include "game/shop/platform_order_handler.h"

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/login/select_server_ui_view.h"
#include "game/shop/recharge_config.h"

PlatformOrderHandler& PlatformOrderHandler::getInstance() {
    static PlatformOrderHandler instance;
    return instance;
}

// The server reads these by position, so the order must not change. RechargeConfig has to be
// filled before the call, since the values are copied as they stand now.
OrderStrings PlatformOrderHandler::orderStrings(const std::string& getId) {
    return {AppConfig::SpreadChannel,
            RechargeConfig::RechargeProductPayChannel,
            AppConfig::PLATFORM_OS,
            SelectServerUIView::getInstance().getServerID(),
            AppConfig::BuyUserName,
            AppConfig::Aid,
            AppConfig::APP_DEVICE_VERSION,
            getId,
            RechargeConfig::RechargeProductName,
            RechargeConfig::RechargeProductCount,
            RechargeConfig::RechargeProductOriginalPrice,
            RechargeConfig::RechargeProductOrderPrice,
            RechargeConfig::RechargeDiamondCount,
            RechargeConfig::RechargeChannelMoneyType,
            AppConfig::APP_DEVICE_UDID};
}

// This decides how a reply is read: a channel missing here would leave its pay address unread, and
// one listed wrongly would make the reader expect a string that is not there.
bool PlatformOrderHandler::channelSendsPayUrl() {
    const std::string& channel = AppConfig::PlatformChannel;
    return channel == AppConfig::C_VOSTA || channel == AppConfig::C_NEARME_VIVO || channel == AppConfig::C_GIONEE;
}

void PlatformOrderHandler::SendOrderID(const OrderStrings& strings, const std::string& session) {
    // The fifteen strings go into a vector because one channel may need a sixteenth, the session,
    // at the end.
    std::vector<std::string> fields(strings.begin(), strings.end());
    // The messaging-app channel checks the session with the order.
    if (AppConfig::PlatformChannel == AppConfig::C_VOSTA && !session.empty()) fields.push_back(session);
    Ref<GBytesArray> out = takeBytesArray();
    writeOrderRequest(*out, CommandConfig::C_CHARGE, fields);
    sendMessage(CommandConfig::TYPE_CHARGE, out);
}

void PlatformOrderHandler::SendIOSOrderID(const OrderStrings& strings) {
    Ref<GBytesArray> out = takeBytesArray();
    writeOrderRequest(*out, CommandConfig::C_APPLE_GETORDER, {strings.begin(), strings.end()});
    // Set before sending, since the flag travels with the buffer.
    out->isShowFailNet = false;
    sendMessage(CommandConfig::TYPE_CHARGE, out);
}

void PlatformOrderHandler::sendAndroidOrderCheck(const std::string& level) {
    Ref<GBytesArray> out = takeBytesArray();
    writeOrderRequest(*out, CommandConfig::C_ANDROID_CHARGE, {level});
    sendMessage(CommandConfig::TYPE_CHARGE, out);
}

void PlatformOrderHandler::SendSuccessOrder(const std::vector<std::string>& strings) {
    Ref<GBytesArray> out = takeBytesArray();
    writeOrderRequest(*out, CommandConfig::C_APPLE_CHARGE, strings);
    out->isShowFailNet = false;
    sendMessage(CommandConfig::TYPE_CHARGE, out, false);
}

void PlatformOrderHandler::receiveMessage(GBytesArray& in) {
    // The command comes first and decides what follows. Replies to commands not named below are
    // dropped with the rest of their bytes unread.
    const int32_t command = in.readShort();
    if (command == CommandConfig::C_CHARGE || command == CommandConfig::C_APPLE_GETORDER) {
        const OrderReply reply = readOrderReply(in, channelSendsPayUrl());
        // The id is stored before the recharge center is entered, so that code reading
        // RechargeConfig there finds the current order.
        RechargeConfig::RechargeProductOrderId = reply.orderId;
        if (reply.payUrl) RechargeConfig::RechargeChannelPAYURL = *reply.payUrl;
        CoreManager::enterRechargeCenter(reply.orderId);
        // The iOS order keeps the overlay up while the store's screens are shown.
        if (command == CommandConfig::C_CHARGE) SendNetLoadingUI::getInstance().hide();
    } else if (command == CommandConfig::C_APPLE_CHARGE) {
        // The server names the order it closed, and that id is the one removed. Hiding the overlay
        // here ends the one left up by the iOS order.
        const std::string orderId = in.readUTF();
        RechargeConfig::RechargeProductOrderId.clear();
        CoreManager::removeOrder(orderId);
        SendNetLoadingUI::getInstance().hide();
    }
}
