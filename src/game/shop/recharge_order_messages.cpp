/*
 * Writes a request as its command followed by the strings, without a count, and reads order
 * replies.
 */
#include "game/shop/recharge_order_messages.h"

void writeOrderRequest(GBytesArray& out, int32_t command, const std::vector<std::string>& strings) {
    out.writeShort(command);
    for (const std::string& s : strings) out.writeUTF(s);
}

OrderReply readOrderReply(GBytesArray& in, bool withPayUrl) {
    OrderReply reply{.orderId = in.readUTF(), .payUrl = std::nullopt};
    // The reply does not tell whether an address follows, so the caller must know.
    if (withPayUrl) reply.payUrl = in.readUTF();
    return reply;
}
