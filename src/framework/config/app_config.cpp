/*
 * Fills the static settings record at start-up and answers queries on it afterwards. applySettings
 * sets the endpoints, then setUpDevice works out the system id and the real screen size, and
 * setUpScreen turns that size into the scale, margins and edges of the 960 x 640 design area. The
 * language getters pick a table by AppLanguageCode at call time, while the network state comes
 * through a slot that has to be filled first.
 */
#include "framework/config/app_config.h"

#include <algorithm>
#include <vector>

#include "framework/config/format_config.h"
#include "framework/config/g_config.h"
#include "framework/config/string_config.h"
#include "framework/resources/load_manager.h"
#include "framework/widgets/util.h"
#include "platform/error.h"
#include "platform/numbers.h"
#include "platform/settings.h"

namespace {

// The views point into text, so they are valid only as long as the caller's characters are.
std::vector<std::string_view> words(std::string_view text) {
    std::vector<std::string_view> out;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && text[i] == ' ') ++i;
        size_t start = i;
        while (i < text.size() && text[i] != ' ') ++i;
        // Trailing spaces leave i equal to start, so no empty word is pushed.
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Major version of a dotted system version ("8.1.2" is 8).
int majorVersion(std::string_view version) {
    // Without a dot, find returns npos and substr takes the whole text, so "8" reads like "8.0".
    return static_cast<int>(parseInt64(version.substr(0, version.find('.'))));
}

}  // namespace

std::string AppConfig::initialAccount() {
    const std::string* text = StringConfig::table().get("STR1117");
    return text ? *text : std::string();
}

// These run during static initialization, so StringConfig::table() has to be usable that early; a
// missing key leaves the field empty.
std::string AppConfig::UserID = initialAccount();
std::string AppConfig::UserName = initialAccount();
std::string AppConfig::UserPlatformID = initialAccount();

const std::array<const StringTable*, 2>& AppConfig::AppLanString() {
    // The order has to match CH = 0 and EN = 1, because the getters index by those codes.
    static const std::array<const StringTable*, 2> tables = {&StringConfig::table(), &StringConfigEN::table()};
    return tables;
}

const std::array<FormatTable*, 2>& AppConfig::AppLanFromat() {
    static const std::array<FormatTable*, 2> tables = {&FormatConfig::table(), &FormatConfigEN::table()};
    return tables;
}

// Nothing changes the index, so the Chinese tables answer; an index outside the pair reads as Chinese.
const StringTable& AppConfig::getAppLanString() {
    return *AppLanString()[AppLanguageCode == EN ? EN : CH];
}

FormatTable& AppConfig::getAppLanFormat() {
    return *AppLanFromat()[AppLanguageCode == EN ? EN : CH];
}

std::string_view AppConfig::getAppLanRes() {
    return AppLanResource[AppLanguageCode == EN ? EN : CH];
}

int AppConfig::getAppNetworkState() {
    if (!slots.netState) {
        reportError("AppConfig: the network state is not wired");
        AppNetworkState = NO_CONNECT;
        return AppNetworkState;
    }
    AppNetworkState = slots.netState();
    return AppNetworkState;
}

std::string_view AppConfig::getAppNetStateName() {
    int state = getAppNetworkState();
    // The slot's number is stored unchecked, so the range is tested here: 7 reads as "no" although
    // AppNetworkState holds 7.
    if (state < 0 || state >= static_cast<int>(NET_STATES.size())) return NET_STATES[NO_CONNECT];
    return NET_STATES[static_cast<size_t>(state)];
}

bool AppConfig::checkFirstInstall() {
    LoadManager& loader = LoadManager::getInstance();
    // Any text in the file marks the installation as known; an empty result counts as a first run.
    if (!loader.readText(std::string(INSTALL_FILE)).empty()) return false;
    std::string now = Util::getDateByFormatScecond();
    loader.writeText(now, std::string(INSTALL_FILE));
    AppInstallTime = now;
    AppActiveTime = now;
    return true;
}

void AppConfig::setUpDevice(std::string_view systemName, int reportedW, int reportedH, bool debug) {
    std::vector<std::string_view> parts = words(systemName);
    std::string_view first = parts.empty() ? std::string_view() : parts[0];
    if (first == "iPhone") {
        PLATFORM_OS = IOS;
    } else if (first == "Windows") {
        PLATFORM_OS = WIN;
    } else {
        PLATFORM_OS = ANDROID;
    }

    if (debug) {
        AppREALW = 960;
        AppREALH = 640;
    } else if (PLATFORM_OS == IOS) {
        if (parts.size() >= 3) APP_SYSTEM_VERSION = parts[2];
        // Older systems report the portrait size.
        bool landscape = parts.size() >= 3 && majorVersion(parts[2]) > 7;
        // "iPhone OS 8.1.2" keeps the reported order, while version 7 or a name of fewer than
        // three words swaps the sides.
        AppREALW = landscape ? reportedW : reportedH;
        AppREALH = landscape ? reportedH : reportedW;
    } else {
        AppREALW = reportedW;
        AppREALH = reportedH;
    }
    setUpScreen();
}

void AppConfig::setUpScreen() {
    AppW = 960;
    AppH = 640;
    AppHALFW = AppW >> 1;
    AppHALFH = AppH >> 1;
    AppMAXH = 640;
    AppMAXW = 1136;
    if (AppREALH > 0) {
        double ratio = static_cast<double>(AppREALW) / AppREALH;
        // Only screens wider than 1136:640 (exactly 1.775) widen the maximum area.
        if (ratio > 1.775) AppMAXW = toInt32(1136 * (ratio / 1.775));
    }
    AppScaleRateW = static_cast<double>(AppREALW) / AppW;
    AppScaleRateH = static_cast<double>(AppREALH) / AppH;
    AppScaleRate = std::min(AppScaleRateW, AppScaleRateH);
    // On 1136 x 640 the smaller scale is 1, so AppPosX = 568 - 480 = 88, App_LEFT = -88 and
    // App_RIGHT = 1048, all but the first in design units.
    AppPosX = (AppREALW >> 1) - (toInt32(AppW * AppScaleRate) >> 1);
    AppPosY = (AppREALH >> 1) - (toInt32(AppH * AppScaleRate) >> 1);
    AppOFFSETX = (AppW >> 1) - (AppMAXW >> 1);
    App_LEFT = 0;
    App_TOP = 0;
    App_TOP_2 = 0;
    // A zero screen size gives scale 0; the division is skipped and App_RIGHT keeps its previous
    // value.
    if (AppScaleRate > 0) {
        if (AppPosX != 0) App_LEFT = toInt32(-AppPosX / AppScaleRate);
        if (AppPosY != 0) {
            App_TOP = toInt32(-AppPosY / AppScaleRate);
            App_TOP_2 = 2 * std::abs(App_TOP);
        }
        App_RIGHT = toInt32((AppREALW - AppPosX) / AppScaleRate);
    }
}

void AppConfig::applySettings(const platform::Settings& settings, bool debug) {
    GConfig::apply(settings);
    setUpDevice(settings.os, settings.width, settings.height, debug);
}

// The unsigned step keeps the low 32 bits: 1999 gives 1, and second 2147483648 wraps to
// -2147483648.
int32_t LogConfig::stamp(int64_t millis) {
    return static_cast<int32_t>(static_cast<uint32_t>(millis / 1000));
}
