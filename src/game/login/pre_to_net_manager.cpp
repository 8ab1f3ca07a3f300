/*
 * Sends form-encoded POST requests to one service address and turns the JSON replies into changes
 * on screen. The bulletin request and the feedback both raise the waiting overlay before sending,
 * and a reply that passes its checks lowers it as the last step. A reply that fails a check
 * returns early and leaves the overlay as it is. The feedback's fields are read from the title and
 * feedback singletons at the moment of sending, so they must be filled in before the call.
 */
#include "game/login/pre_to_net_manager.h"

#include <nlohmann/json.hpp>

#include "framework/config/app_config.h"
#include "framework/config/g_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/system_prompt.h"
#include "game/home/fankui_view.h"
#include "game/home/title_ui.h"
#include "game/login/announcement_tip.h"
#include "platform/http_client.h"
#include "platform/json.h"
#include "platform/log.h"
#include "platform/numbers.h"

PreToNetManager& PreToNetManager::getInstance() {
    static PreToNetManager instance;
    return instance;
}

void PreToNetManager::requestAnnouncement() {
    SendNetLoadingUI::getInstance().show();
    platform::HttpRequest request;
    request.url = GConfig::AnnouncementUrl;
    request.method = "POST";
    request.body = platform::formEncode({{"cmdType", "view"}, {"channel", AppConfig::PLATFORM_OS}});
    request.contentType = "application/x-www-form-urlencoded";
    // The callback keeps a bare this, which holds because the manager is a function-local static
    // that lives until the program exits.
    platform::httpSend(std::move(request), [this](const platform::HttpResponse& response) {
        // No failure listener: a failed request leaves the overlay to its own time limit.
        if (response.ok()) onAnnouncement(response.body);
    });
}

void PreToNetManager::requestFeedBack() {
    const TitleUI& title = TitleUI::getInstance();
    const FankuiView& view = FankuiView::getInstance();
    // A category that was not chosen goes out as an empty string, so the form has the same five
    // fields each time.
    sendFeedBackMessage({{"cmdType", "feedback"},
                         {"playerName", title.getMyPlayerName()},
                         {"playerID", title.getMyPlayerID()},
                         {"messageType", view.mesType.value_or("")},
                         {"messageInfo", view.message}},
                        GConfig::AnnouncementUrl);
}

void PreToNetManager::sendFeedBackMessage(const std::vector<std::pair<std::string, std::string>>& form,
                                          const std::string& address) {
    SendNetLoadingUI::getInstance().show();
    platform::HttpRequest request;
    request.url = address;
    request.method = "POST";
    request.body = platform::formEncode(form);
    request.contentType = "application/x-www-form-urlencoded";
    platform::httpSend(std::move(request), [this](const platform::HttpResponse& response) {
        // No failure listener, as for the bulletin.
        if (response.ok()) onFeedBack(response.body);
    });
}

void PreToNetManager::onFeedBack(const std::string& body) {
    // The nesting is checked on the raw text, before a tree is built from it.
    if (platform::jsonNestsTooDeep(body)) return;
    // With exceptions switched off, malformed text yields a discarded value, which fails the type
    // check below like any other wrong reply.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    // Only the number 0 accepts; anything else counts as no answer.
    if (!reply.is_number() || reply != 0) return;
    SystemPrompt::getInstance().addOneMessage(FEEDBACK_DONE);
    SendNetLoadingUI::getInstance().hide();
}

void PreToNetManager::onAnnouncement(const std::string& body) {
    if (platform::jsonNestsTooDeep(body)) return;
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (!reply.is_object()) return;
    auto cmd = reply.find("cmdType");
    if (cmd == reply.end() || !cmd->is_string() || *cmd != "view") return;
    // Reads a field that may come as a number or as text. A missing field, a boolean, null or a
    // nested value gives 0, so a reply without "maintain" opens no board.
    auto number = [&](const char* key) -> int64_t {
        auto it = reply.find(key);
        if (it == reply.end()) return 0;
        if (it->is_number_integer()) return it->get<int64_t>();
        // A real number out of range, or text past 64 bits, must not be an undefined conversion.
        if (it->is_number()) return toInt32(it->get<double>());
        if (it->is_string()) return parseInt64(it->get<std::string>());
        return 0;
    };
    if (number("maintain") == 1) {
        AnnouncementTip& board = AnnouncementTip::getInstance();
        // An answer while the board is open changes nothing on screen.
        if (board.initState == BasePopBoard::NO_INIT) {
            // Text and button flag are set before init(), so that the board has them when it
            // starts to open.
            auto text = reply.find("bullent");
            board.tipStr = text != reply.end() && text->is_string() ? text->get<std::string>() : "";
            // Any value but 0 takes the button away, also one too big for an int.
            board.isShowBtn = number("jump") == 0 ? 0 : 1;
            board.init();
        }
    }
    // Reached for any well-formed "view" reply, whether or not a board was opened.
    SendNetLoadingUI::getInstance().hide();
}
