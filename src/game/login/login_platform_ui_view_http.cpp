// The HTTP login of the login screen: the form, the two addresses taken in turn, and the reply.
#include <nlohmann/json.hpp>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/http_manager.h"
#include "framework/net/platform_core.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/codecs.h"
#include "platform/json.h"
#include "platform/numbers.h"

namespace {

// Gives a simple value as text: 7 becomes "7", 1.5 becomes "1.5", true becomes "true". Null,
// arrays and objects give an empty text, so a field of the wrong shape does not throw.
std::string textOf(const nlohmann::json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_number_integer()) return std::to_string(value.get<int64_t>());
    if (value.is_number()) return value.dump();
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    return "";
}

std::optional<std::string> optionalText(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || it->is_null()) return std::nullopt;
    return textOf(*it);
}

std::string text(const nlohmann::json& object, const char* key) {
    return optionalText(object, key).value_or("");
}

// Whole numbers pass as they are, and text goes through parseInt64, so 8080 and "8080" read alike.
// A missing key gives 0.
int64_t number(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end()) return 0;
    if (it->is_number_integer()) return it->get<int64_t>();
    // A real number out of range would be undefined as a cast; the one conversion gives 0 or wraps instead.
    if (it->is_number()) return toInt32(it->get<double>());
    return parseInt64(textOf(*it));
}

// A port outside 1 to 65535 is none, rather than a wrapped number that happens to look valid.
int portOf(int64_t value) {
    // For example 65616 gives 0, where a cut to 16 bits would give 80.
    return value > 0 && value <= 65535 ? static_cast<int>(value) : 0;
}

}  // namespace

// Reads leniently: a missing field keeps its default or an empty text, and what is rejected is
// text that nests too deep or is no JSON object. A code of 1 or "1" marks the reply refused; a
// missing code does not.
std::optional<LoginReply> readLoginReply(const std::string& json) {
    if (platform::jsonNestsTooDeep(json)) return std::nullopt;
    nlohmann::json reply = nlohmann::json::parse(json, nullptr, false);
    if (!reply.is_object()) return std::nullopt;
    LoginReply out;
    // The code may come as a number or as text.
    out.refused = reply.contains("code") && number(reply, "code") == 1;
    if (auto list = reply.find("list"); list != reply.end() && list->is_array()) {
        for (const nlohmann::json& entry : *list) {
            if (!entry.is_object()) continue;
            out.list.push_back(LoginReplyServer{.id = text(entry, "id"),
                                                .ip = text(entry, "ip"),
                                                .port = portOf(number(entry, "port")),
                                                .name = text(entry, "name"),
                                                .client = text(entry, "client"),
                                                .openState = static_cast<int>(number(entry, "openState"))});
        }
    }
    out.sign = optionalText(reply, "sign");
    out.platfrom = optionalText(reply, "platfrom");
    out.result = optionalText(reply, "result");
    out.aid = text(reply, "aid");
    out.userName = text(reply, "userName");
    out.buyUserName = text(reply, "buyUserName");
    // A boolean is read directly because number() would hand its text "true" to parseInt64.
    // Otherwise non-zero counts as true, so 1 and "1" do and 0 does not.
    auto needSend = reply.find("needSend");
    out.needSend =
        needSend != reply.end() && (needSend->is_boolean() ? needSend->get<bool>() : number(reply, "needSend") != 0);
    out.resAddress = text(reply, "resAddress");
    out.message = optionalText(reply, "message");
    return out;
}

// Expects {"token":{"access_token":"abc"}} inside the Base64 text and gives abc; a wrong shape at
// any level gives no value rather than an exception.
std::optional<std::string> readAccessToken(const std::string& message) {
    std::optional<platform::Bytes> bytes = platform::base64Decode(message);
    if (!bytes || platform::jsonNestsTooDeep({reinterpret_cast<const char*>(bytes->data()), bytes->size()}))
        return std::nullopt;
    nlohmann::json inner = nlohmann::json::parse(bytes->begin(), bytes->end(), nullptr, false);
    if (!inner.is_object()) return std::nullopt;
    auto token = inner.find("token");
    if (token == inner.end() || !token->is_object()) return std::nullopt;
    auto access = token->find("access_token");
    if (access == token->end() || !access->is_string()) return std::nullopt;
    return access->get<std::string>();
}

// Eight fields go to every channel, and some channels add one of their own. The values come from
// AppConfig, so storeKitValues or an earlier login must have filled them.
std::vector<std::pair<std::string, std::string>> LoginPlatformUIView::loginForm() {
    std::vector<std::pair<std::string, std::string>> form = {
        {"login_channel", AppConfig::PlatformChannel}, {"appchannel", AppConfig::SpreadChannel},
        {"platform", AppConfig::PLATFORM_OS},          {"username", AppConfig::SdkUid},
        {"udid", AppConfig::APP_DEVICE_UDID},          {"sessionid", AppConfig::SESSION},
        {"sdk_version", AppConfig::APP_SDKVERSION},    {"clientVersion", AppConfig::AppVersion},
    };
    const std::string& channel = AppConfig::PlatformChannel;
    if (channel == AppConfig::C_XUNLEI) form.emplace_back("userid", AppConfig::SdkUid);
    if (channel == AppConfig::C_LEDOU) form.emplace_back("channel_gameid", AppConfig::CHANNELGAMEID);
    if (channel == AppConfig::C_HALVORA) form.emplace_back("deviceid", AppConfig::APP_DEVICE_ID);
    if (channel == AppConfig::C_64RUK) form.emplace_back("cpid", AppConfig::CPID);
    return form;
}

// The address is read at each send, which lets loginServerError switch it first and then call this
// again. The reply is dumped to text so that readLoginReply applies its depth check and reads it
// whole before the account changes.
void LoginPlatformUIView::sendHttpLogin() {
    HttpManager::getInstance().sendMessage(
        loginForm(), PlatformCore::getInstance().getServerUrl(),
        [this](const nlohmann::json& reply) {
            std::optional<LoginReply> read = readLoginReply(reply.dump());
            if (!read) {
                refuse();
                return;
            }
            loginServerBackState(*read);
        },
        [this] { loginServerError(); });
}

void LoginPlatformUIView::loginServerError() {
    PlatformCore::getInstance().setOtherServerUrl();
    sendHttpLogin();
}

// Brings the button back for another try; loginBtn_ is null when the screen closed while the
// request was under way.
void LoginPlatformUIView::refuse() {
    SystemPrompt::getInstance().addOneMessage(REFUSED_TEXT);
    if (loginBtn_) loginBtn_->setVisible(true);
}

// Checks the whole reply before the first write, so a refused one leaves the old server list and
// account fields untouched. An accepted one fills the server list, then AppConfig, then starts the
// version check.
void LoginPlatformUIView::loginServerBackState(const LoginReply& reply) {
    // A reply that names no reachable server cannot lead anywhere: refuse it as the service would.
    bool anyServer = false;
    // One entry with id, address and port is enough; the others are kept in the list even when
    // they lack one of these.
    for (const LoginReplyServer& server : reply.list)
        anyServer = anyServer || (!server.id.empty() && !server.ip.empty() && server.port > 0);
    const std::string& channel = AppConfig::PlatformChannel;
    const bool tokenChannel =
        channel == AppConfig::C_360 || channel == AppConfig::C_VOSTA || channel == AppConfig::C_COOLPAD;
    std::optional<std::string> token;
    if (tokenChannel) token = readAccessToken(reply.message.value_or(""));
    if (reply.refused || !anyServer || (tokenChannel && !token)) {
        refuse();
        return;
    }

    SelectServerUIView& select = SelectServerUIView::getInstance();
    std::vector<ServerEntry>& servers = select.data.servers;
    // The list follows the reply's length, so no entry of an earlier reply stays behind.
    servers.resize(reply.list.size());
    for (size_t i = 0; i < reply.list.size(); ++i) {
        const LoginReplyServer& from = reply.list[i];
        ServerEntry& entry = servers[i];
        entry.id = from.id;
        entry.ip = from.ip;
        entry.port = from.port;
        entry.client = from.client;
        entry.openState = from.openState;
        const auto& states = GameConfig::SERVER_STATE_NAMES;
        // A state outside the table adds no word: with three names, 2 gets the last one, while 3
        // or -1 leaves the name bare.
        const bool known = from.openState >= 0 && from.openState < static_cast<int>(states.size());
        entry.name = from.name + (known ? std::string(states[static_cast<size_t>(from.openState)]) : "");
    }
    // A choice made on a longer list may point past the end: index 4 with 3 servers goes back to
    // 0.
    if (select.curSelectIndex >= static_cast<int>(servers.size())) select.curSelectIndex = 0;
    select.data.sign = reply.sign;
    select.data.platformId = reply.platfrom;
    select.data.aid = reply.result;

    AppConfig::UserID = reply.userName;
    AppConfig::UserName = reply.userName;
    AppConfig::Aid = reply.aid;
    AppConfig::UserPlatformID = reply.aid;
    AppConfig::BuyUserName = reply.buyUserName;
    AppConfig::NeedSend = reply.needSend;
    AppConfig::ResLoadPatchUrl = reply.resAddress;

    const bool uinChannel = tokenChannel || channel == AppConfig::C_LENOVO;
    if (uinChannel) {
        // Keeps what stands before the @: "77@x" gives "77". Without an @, find returns npos and
        // the whole name is kept.
        AppConfig::SdkUid = reply.buyUserName.substr(0, reply.buyUserName.find('@'));
        PlatformCore::getInstance().setPropStr("UIN", AppConfig::SdkUid);
    }
    if (tokenChannel) {
        // A token channel without a token has already returned, so the value is there. SESSION now
        // holds the access token, and loginForm sends it as sessionid when a later login reuses
        // the session.
        AppConfig::SESSION = *token;
        PlatformCore::getInstance().setPropStr("SESSION", AppConfig::SESSION);
    }
    // Comes last, so that the steps it starts find the new list, account and patch address in
    // place.
    if (checkClientVersion) checkClientVersion([] { CoreManager::checkUpdateClientBack(); });
}
