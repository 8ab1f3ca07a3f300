#pragma once
// Module 25: the game server hands out the customer-service page and sends and checks the phone binding's code; the
// client talks to no such service itself.
#include <string>

#include "framework/net/message_hanlder.h"

class CustomerServiceHandler : public MessageHanlder {
  public:
    static CustomerServiceHandler& getInstance();

    void SendServiceTokenHttp();
    void getMesIdentifyCodeHttp(const std::string& phone);
    void sendCheckIdentifyCodeHttp(const std::string& phone, const std::string& code);

    void receiveMessage(GBytesArray& in) override;
};
