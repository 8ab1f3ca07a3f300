#pragma once
// Module 23: the order of a recharge package. The server's order id goes to the platform kit's payment, and the
// kit's report of the payment goes back to the server unread. The client credits nothing itself.
#include <string>

#include "framework/net/message_hanlder.h"
#include "game/shop/recharge_order_messages.h"

class PlatformOrderHandler : public MessageHanlder {
  public:
    static PlatformOrderHandler& getInstance();

    // The fifteen order strings from RechargeConfig and the settings, for the package id.
    static OrderStrings orderStrings(const std::string& getId);
    // Whether an order reply carries a pay address after the order id on the current channel.
    static bool channelSendsPayUrl();

    void SendOrderID(const OrderStrings& strings, const std::string& session = "");
    void SendIOSOrderID(const OrderStrings& strings);
    void sendAndroidOrderCheck(const std::string& level);
    // Kept though nothing calls it: the protocol names it.
    void SendSuccessOrder(const std::vector<std::string>& strings);
    // The purchase check over HTTP; kept though nothing calls it: the payment road names it.
    void SendSuccessOrderByHttp(const std::string& sn, const std::string& appleSn);

    void receiveMessage(GBytesArray& in) override;
};
