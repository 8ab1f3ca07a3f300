// The purchase check over HTTP: the order and store serials posted to the platform layer's check address.
#include <nlohmann/json.hpp>

#include "framework/net/http_manager.h"
#include "framework/net/platform_core.h"
#include "game/shop/platform_order_handler.h"

void PlatformOrderHandler::SendSuccessOrderByHttp(const std::string& sn, const std::string& appleSn) {
    HttpManager& http = HttpManager::getInstance();
    // No waiting overlay for this check.
    http.isHide = true;
    http.sendMessage(
        {{"cmdType", "putOrder"}, {"sn", sn}, {"appleSn", appleSn}}, PlatformCore::getInstance().getServerIAPUrl(),
        [](const nlohmann::json& reply) {
            const auto code = reply.find("code");
            if (code != reply.end() && code->is_number_integer() && code->get<int64_t>() == 0) {
                PlatformCore::getInstance().sendCheckVerify();
            }
        },
        [] {});
}
