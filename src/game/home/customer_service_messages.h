#pragma once
// The customer-service module: the service page's address and the phone binding's code request and check. Each
// writer writes the command number, then the fields in wire order.
#include <string>

#include "framework/net/g_bytes_array.h"

// Reply to C_GET_TOKEN and C_GET_IOS_TOKEN: the page address and a second text that nothing reads.
struct ServiceToken {
    std::string address;
    std::string second;
};
ServiceToken readServiceToken(GBytesArray& in);

void writeServiceTokenRequest(GBytesArray& out);
void writeSendCode(GBytesArray& out, const std::string& phone);
void writeCheckCode(GBytesArray& out, const std::string& phone, const std::string& code);
