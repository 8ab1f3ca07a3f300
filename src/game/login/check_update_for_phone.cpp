/*
 * Fetches a version file chosen by system and AppVERSIONL, compares its version with the client's
 * and either lets the login go on or stops it with an update board. checkUpdate stores the handler
 * and the address, fetch asks for the file, and onFile decides: a newer version shows the board
 * and leaves the handler uncalled, an equal or older one calls it. A failed or unreadable file
 * leads to the retry board, which calls fetch again with the stored address. updateOpenURL relies
 * on the link that onFile left in downloadUrl.
 */
#include "game/login/check_update_for_phone.h"

#include "framework/config/app_config.h"
#include "framework/config/g_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/platform_event.h"
#include "framework/screens/engine.h"
#include "game/login/check_update_for_resource.h"
#include "platform/http_client.h"
#include "platform/native/native_services.h"
#include "platform/numbers.h"
#include "platform/xml.h"

namespace {
platform::HttpRequest getRequest(std::string url) {
    platform::HttpRequest request;
    request.url = std::move(url);
    return request;
}

// Part n (0-based) of a dotted version as a whole number; missing or non-numeric is 0.
int64_t versionPart(std::string_view version, int n) {
    // For "1.12.3" and n = 1 the loop leaves start at 2, the next dot is at 4, and the part is 12.
    size_t start = 0;
    for (int i = 0; i < n; ++i) {
        size_t dot = version.find('.', start);
        if (dot == std::string_view::npos) return 0;
        start = dot + 1;
    }
    size_t end = version.find('.', start);
    return parseInt64(version.substr(start, end == std::string_view::npos ? version.npos : end - start));
}
}  // namespace

CheckUpdateForPhone& CheckUpdateForPhone::getInstance() {
    static CheckUpdateForPhone instance;
    return instance;
}

bool CheckUpdateForPhone::isNewer(std::string_view fileVersion, std::string_view clientVersion) {
    // Parts compare as numbers, not as text: 1.10.0 is newer than 1.9.5 because 10 > 9, while 1.2
    // and 1.2.0 are equal, so neither is newer.
    for (int part = 0; part < 3; ++part) {
        const int64_t theirs = versionPart(fileVersion, part);
        const int64_t ours = versionPart(clientVersion, part);
        if (theirs != ours) return theirs > ours;
    }
    return false;
}

bool CheckUpdateForPhone::isIOS(std::string_view systemDescription) {
    // Without a space find gives npos and substr keeps the whole text, so a bare "iPhone" matches
    // too.
    return systemDescription.substr(0, systemDescription.find(' ')) == "iPhone";
}

void CheckUpdateForPhone::checkUpdate(std::function<void()> handler) {
    completeHandler = std::move(handler);
    const bool light = AppConfig::AppVERSIONL == 0;
    V_URL_IOS = GConfig::ClientVerUrl + (light ? "IOSAppVersionL.xml" : "IOSAppVersion.xml");
    V_URL_ANDROID = GConfig::ClientVerUrl + (light ? "AndroidAppVersionL.xml" : "AndroidAppVersion.xml");
    updateUrl = isIOS(Engine::getInstance().runtime().osString) ? V_URL_IOS : V_URL_ANDROID;
    fetch();
}

void CheckUpdateForPhone::fetch() {
    // Each fetch takes a new number, so an answer to an earlier one no longer matches attempt_ and
    // is dropped.
    const unsigned attempt = ++attempt_;
    platform::httpSend(getRequest(updateUrl), [this, attempt](const platform::HttpResponse& reply) {
        if (attempt == attempt_) onFile(reply.body, reply.ok());
    });
}

void CheckUpdateForPhone::onFile(const std::string& body, bool ok) {
    std::optional<platform::XmlElement> root = ok ? platform::parseXml(body) : std::nullopt;
    if (!root || root->children.empty()) return askRetry();
    newVersion = root->children.front().text;
    // Cleared first, so that a link from an earlier file cannot outlive a file that has none for
    // this channel.
    downloadUrl.clear();
    for (const platform::XmlElement& child : root->children) {
        if (child.name == "url" && child.attributeOr("chanel", "") == AppConfig::PlatformChannel) {
            downloadUrl = child.text;
            break;
        }
    }
    if (isNewer(newVersion, AppConfig::AppVersion)) {
        CoreManager::popNativeBoard("游戏有重要的文件更新，建议在WIFI环境下下载更新包",
                                    std::string(PlatformEvent::NP_UPDATE), "更新");
        return;
    }
    if (completeHandler) completeHandler();
}

void CheckUpdateForPhone::askRetry() {
    // Without the file the login cannot go on: the player chooses to try again or to leave.
    CoreManager::popRetryBoard([this] { fetch(); });
}

void CheckUpdateForPhone::updateOpenURL() {
    // With no link for this channel the downloaded resources stay: the player would lose them for nothing.
    if (downloadUrl.empty()) return;
    CheckUpdateForResource::getInstance().deleteTheAllFiles();
    platform::native::openURL(downloadUrl);
}
