#pragma once
// The general HTTP request: a form sent by POST, a JSON reply handed to a success callback, a failure callback for
// transport errors. One pair of callbacks: a new request takes over from one still running.
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

class HttpManager {
  public:
    using Form = std::vector<std::pair<std::string, std::string>>;
    using Success = std::function<void(const nlohmann::json& reply)>;
    using Failure = std::function<void()>;

    static HttpManager& getInstance();

    // While true, requests neither show nor hide the waiting overlay; the overlay's hide clears it.
    bool isHide = false;

    void sendMessage(const Form& form, const std::string& url, Success success, Failure failure);

    // Success callback of the latest request; kept after use.
    Success comBackHandler;
    // Failure callback of the latest request; cleared before it runs, so one request reports at most one failure.
    Failure errorHandler;

  private:
    void onReply(long status, const std::string& body, const std::string& error);
    uint64_t running_ = 0;
};
