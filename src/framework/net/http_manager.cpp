#include "framework/net/http_manager.h"

#include <nlohmann/json.hpp>

#include "framework/net/send_net_loading_ui.h"
#include "platform/http_client.h"
#include "platform/json.h"

HttpManager& HttpManager::getInstance() {
    static HttpManager instance;
    return instance;
}

void HttpManager::sendMessage(const Form& form, const std::string& url, Success success, Failure failure) {
    comBackHandler = std::move(success);
    errorHandler = std::move(failure);
    // One loader: a new load replaces the one under way.
    if (running_) platform::httpCancel(running_);
    if (!isHide) SendNetLoadingUI::getInstance().show();
    platform::HttpRequest request;
    request.url = url;
    request.method = "POST";
    request.body = platform::formEncode(form);
    request.contentType = "application/x-www-form-urlencoded";
    running_ = platform::httpSend(std::move(request), [this](const platform::HttpResponse& response) {
        running_ = 0;
        onReply(response.status, response.body, response.error);
    });
}

void HttpManager::onReply(long status, const std::string& body, const std::string& error) {
    if (!error.empty()) {
        Failure failure = std::move(errorHandler);
        errorHandler = nullptr;
        if (failure) failure();
        return;
    }
    // A body that is not JSON (or nests deeper than a reply can) reaches no callback; the overlay ends by its own time
    // limit.
    if (platform::jsonNestsTooDeep(body)) return;
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded()) return;
    if (comBackHandler) {
        Success success = comBackHandler;  // the callback may start the next request
        success(reply);
    }
    if (!isHide) SendNetLoadingUI::getInstance().hide();
}
