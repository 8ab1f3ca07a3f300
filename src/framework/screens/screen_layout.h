#pragma once
// How the 960 x 640 design area stands on the real screen: computed once at start-up, read as constants after.
#include <string>

struct ScreenFacts {
    std::string osString;  // the runtime's operating-system string, e.g. "iPhone OS 8.0" or "Linux 6.1"
    int horizontal = 960;  // the runtime's screen resolution in pixels
    int vertical = 640;
    bool isDebug = false;
};

struct ScreenLayout {
    std::string PLATFORM_OS;
    std::string APP_SYSTEM_VERSION = "5.0";
    int AppREALW = 960, AppREALH = 640;
    int AppW = 960, AppH = 640;
    int AppMAXW = 1136, AppMAXH = 640;
    int AppHALFW = 480, AppHALFH = 320;
    double AppScaleRateW = 1, AppScaleRateH = 1, AppScaleRate = 1;
    int AppPosX = 0, AppPosY = 0;
    int AppOFFSETX = 0;
    int App_LEFT = 0, App_RIGHT = 0, App_TOP = 0, App_TOP_2 = 0;
};

constexpr const char* OS_IOS = "ios";
constexpr const char* OS_WIN = "wp";
constexpr const char* OS_ANDROID = "ad";

// "iPhone" gives "ios", "Windows" "wp", anything else "ad" (by the string's first blank-separated word).
std::string platformOsOf(const std::string& osString);
ScreenLayout computeScreenLayout(const ScreenFacts& facts);
