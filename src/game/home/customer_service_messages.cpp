/*
 * Reads the service page reply and writes the three customer-service requests.
 */
#include "game/home/customer_service_messages.h"

#include "framework/net/command_config.h"

ServiceToken readServiceToken(GBytesArray& in) {
    // Braced initialisers are evaluated left to right, so address is read before second; plain
    // function arguments would not guarantee that order.
    return {.address = in.readUTF(), .second = in.readUTF()};
}

void writeServiceTokenRequest(GBytesArray& out) {
    out.writeShort(CommandConfig::C_GET_TOKEN);
}

void writeSendCode(GBytesArray& out, const std::string& phone) {
    out.writeShort(CommandConfig::C_SEND_MESSSAGE);
    out.writeUTF(phone);
}

void writeCheckCode(GBytesArray& out, const std::string& phone, const std::string& code) {
    out.writeShort(CommandConfig::C_CHECK_MESSAGE);
    out.writeUTF(phone);
    out.writeUTF(code);
}
