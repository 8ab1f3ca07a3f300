#pragma once
// Module 24: an order id handed straight to the kit's payment.
#include <string>
#include <vector>

#include "framework/net/message_hanlder.h"

class PHalvoraOrderHandler : public MessageHanlder {
  public:
    static PHalvoraOrderHandler& getInstance();
    // Kept though no screen sends it: the protocol names it.
    void SendOrderID(const std::vector<std::string>& strings);
    void receiveMessage(GBytesArray& in) override;
};
