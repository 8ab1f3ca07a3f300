#pragma once
// The one purchase in progress, as the order road records it. Each new order overwrites it; a restart clears it.
#include <string>

struct RechargeConfig {
    static inline std::string RechargeProductId;
    // Set by an order reply, cleared by the server's close of an iOS purchase; iOS refuses new purchases meanwhile.
    static inline std::string RechargeProductOrderId;
    static inline std::string RechargeProductGetId;
    static inline std::string RechargeProductName;
    static inline std::string RechargeProductCount;
    static inline std::string RechargeDiamondCount;
    static inline std::string RechargeProductPayChannel;
    static inline std::string RechargeProductOriginalPrice;
    static inline std::string RechargeProductOrderPrice;
    static inline std::string RechargeChannelMoneyType = "CNY";
    static inline std::string RechargeChannelPAYURL;
    static inline std::string RechargeProductDesc;
};
