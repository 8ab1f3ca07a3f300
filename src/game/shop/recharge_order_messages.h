#pragma once
// The order modules' messages: requests of strings, and the order replies.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"

// The fifteen strings of an order request, in wire order.
using OrderStrings = std::array<std::string, 15>;

void writeOrderRequest(GBytesArray& out, int32_t command, const std::vector<std::string>& strings);

struct OrderReply {
    std::string orderId;
    std::optional<std::string> payUrl;  // only on the channels that send one
};
OrderReply readOrderReply(GBytesArray& in, bool withPayUrl);
