/*
 * Sends the customer-service and phone-binding requests and acts on their replies. Each request
 * passes through send, which has a writer fill a byte array and posts it over HTTP. receiveMessage
 * picks the action by the command number and hides the loading display for each command it knows.
 */
#include "game/home/customer_service_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/home/customer_service_messages.h"
#include "game/home/home_view.h"

CustomerServiceHandler& CustomerServiceHandler::getInstance() {
    static CustomerServiceHandler instance;
    return instance;
}

namespace {
// The writer runs to its end before the array is sent, so lambdas may capture the caller's strings
// by reference.
template <class Write>
void send(Write write) {
    Ref<GBytesArray> out = takeBytesArray();
    write(*out);
    MessageHanlder::sendMessage(CommandConfig::TYPE_HTTP, out);
}
}  // namespace

void CustomerServiceHandler::SendServiceTokenHttp() {
    send([](GBytesArray& out) { writeServiceTokenRequest(out); });
}

void CustomerServiceHandler::getMesIdentifyCodeHttp(const std::string& phone) {
    send([&](GBytesArray& out) { writeSendCode(out, phone); });
}

void CustomerServiceHandler::sendCheckIdentifyCodeHttp(const std::string& phone, const std::string& code) {
    send([&](GBytesArray& out) { writeCheckCode(out, phone, code); });
}

void CustomerServiceHandler::receiveMessage(GBytesArray& in) {
    // Reading the command moves the stream on, so readServiceToken starts at the first field.
    switch (in.readShort()) {
        case CommandConfig::C_GET_TOKEN:
        case CommandConfig::C_GET_IOS_TOKEN: {
            // The address is a token for the device services, opened in their inner web view and nowhere else.
            ServiceToken token = readServiceToken(in);
            CoreManager::openInnerWeb(token.address);
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        case CommandConfig::C_SEND_MESSSAGE:
            SendNetLoadingUI::getInstance().hide();
            break;
        case CommandConfig::C_CHECK_MESSAGE:
            HomeView::getInstance().hideBindBtn();
            SendNetLoadingUI::getInstance().hide();
            break;
        // An unknown command is ignored, and the loading display is left as it is.
        default:
            break;
    }
}
