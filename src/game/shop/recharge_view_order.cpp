// The recharge screen's purchase: register the product with the kit, record the order in progress and ask the game
// server for an order id.
#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/net/core_manager.h"
#include "framework/screens/system_prompt.h"
#include "game/shop/platform_order_handler.h"
#include "game/shop/recharge_config.h"
#include "game/shop/recharge_view.h"

namespace {
// Handed unchanged to both registration calls, so whichever branch runs registers with the same
// ratio.
constexpr int RATIO = 10;
}

void RechargeView::sendOrderId(int32_t packageId) {
    // The search runs at the moment of the tap, over whatever list data holds then.
    auto found = std::find_if(data.AllData.begin(), data.AllData.end(),
                              [packageId](const RechargePackage& p) { return p.getId == packageId; });
    // A card whose package left the list orders nothing.
    if (found == data.AllData.end()) return;
    // The package is copied, so the rest of the method no longer depends on the list's storage.
    const RechargePackage p = *found;
    // An owned package ends here with a message, before anything is registered or any
    // RechargeConfig field changes.
    if (owned(p, data)) {
        SystemPrompt::getInstance().addOneMessage("已拥有", 1, false);
        return;
    }
    const bool ios = AppConfig::PLATFORM_OS == AppConfig::IOS;
    // One iOS order at a time, until the server closes it.
    if (ios && !RechargeConfig::RechargeProductOrderId.empty()) return;
    const std::string name = cardTitle(p);
    const std::string& channel = AppConfig::PlatformChannel;
    std::string productId;
    // The branch picks the id under which this platform or channel knows the package. The same id
    // has to be registered, recorded and passed to getPayChannel, so a new channel needs its own
    // branch here.
    if (ios) {
        productId = p.iosPid;
        CoreManager::regProduct(productId, name, p.price, RATIO);
    } else if (channel == AppConfig::C_LENOVO) {
        productId = std::to_string(p.pId);
        CoreManager::regProduct(productId, name, p.price, RATIO);
    } else if (channel == AppConfig::C_VOSTA) {
        productId = p.vostaGoodsName;
        CoreManager::regProductMaps(productId, name, p.price, RATIO, std::string(AppConfig::C_VOSTA), p.vostaGoodsName);
    } else {
        productId = std::to_string(p.getId);
        CoreManager::regProduct(productId, name, p.price, RATIO);
    }
    // On the C_LENOVO channel a package with getId 7 and pId 31 records product id "31" and get id
    // "7". The order strings below are made from the second, which does not vary by channel.
    RechargeConfig::RechargeProductId = productId;
    RechargeConfig::RechargeProductGetId = std::to_string(p.getId);
    RechargeConfig::RechargeProductName = name;
    RechargeConfig::RechargeProductCount = std::to_string(1);
    RechargeConfig::RechargeDiamondCount = std::to_string(p.gold);
    RechargeConfig::RechargeProductPayChannel = CoreManager::getPayChannel(productId);
    RechargeConfig::RechargeProductOriginalPrice = std::to_string(p.price);
    RechargeConfig::RechargeProductOrderPrice = std::to_string(p.price);
    PlatformOrderHandler& orders = PlatformOrderHandler::getInstance();
    const OrderStrings strings = PlatformOrderHandler::orderStrings(RechargeConfig::RechargeProductGetId);
    if (ios) {
        orders.SendIOSOrderID(strings);
    } else {
        orders.SendOrderID(strings, AppConfig::SESSION);
    }
}
