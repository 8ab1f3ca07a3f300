/*
 * Fits the 960 x 640 design area into the screen with one scale, centres it and expresses the
 * screen's edges in design points. The platform, read from the system string, decides which
 * reported side is the width. With isDebug the reported resolution is ignored and 960 x 640 stays,
 * at scale 1.
 */
#include "framework/screens/screen_layout.h"

#include <cmath>
#include <sstream>
#include <vector>

#include "platform/numbers.h"

namespace {
std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}
int towardZero(double v) {
    return toInt32(v);
}
}  // namespace

std::string platformOsOf(const std::string& osString) {
    std::vector<std::string> w = words(osString);
    std::string first = w.empty() ? "" : w[0];
    if (first == "iPhone") return OS_IOS;
    if (first == "Windows") return OS_WIN;
    return OS_ANDROID;
}

ScreenLayout computeScreenLayout(const ScreenFacts& facts) {
    ScreenLayout l;
    l.PLATFORM_OS = platformOsOf(facts.osString);
    if (!facts.isDebug) {
        if (l.PLATFORM_OS == OS_IOS) {
            // Older systems report the resolution in portrait.
            std::vector<std::string> w = words(facts.osString);
            bool landscape = false;
            if (w.size() > 2) {
                l.APP_SYSTEM_VERSION = w[2];
                // "iPhone OS 8.0" has the third word 8.0, so major is 8 and the sides are taken as
                // reported. Without a third word the sides are swapped.
                std::string major = w[2].substr(0, w[2].find('.'));
                landscape = parseDouble(major) > 7;
            }
            l.AppREALW = landscape ? facts.horizontal : facts.vertical;
            l.AppREALH = landscape ? facts.vertical : facts.horizontal;
        } else {
            l.AppREALW = facts.horizontal;
            l.AppREALH = facts.vertical;
        }
    }
    l.AppScaleRateW = l.AppREALW / 960.0;
    l.AppScaleRateH = l.AppREALH / 640.0;
    // The smaller rate keeps the whole area visible. For 2340 x 1080 it is 1.6875, which gives
    // AppPosX 1170 - 810 = 360, App_LEFT -213 and App_RIGHT 1173.
    l.AppScaleRate = std::min(l.AppScaleRateW, l.AppScaleRateH);
    l.AppPosX = (l.AppREALW >> 1) - (towardZero(960 * l.AppScaleRate) >> 1);
    l.AppPosY = (l.AppREALH >> 1) - (towardZero(640 * l.AppScaleRate) >> 1);
    l.AppOFFSETX = 480 - (l.AppMAXW >> 1);
    l.App_LEFT = towardZero(-l.AppPosX / l.AppScaleRate);
    l.App_TOP = towardZero(-l.AppPosY / l.AppScaleRate);
    l.App_TOP_2 = std::abs(2 * l.App_TOP);
    l.App_RIGHT = towardZero((l.AppREALW - l.AppPosX) / l.AppScaleRate);
    double aspect = static_cast<double>(l.AppREALW) / l.AppREALH;
    if (aspect > 1.775) {
        // The width limit grows with the aspect: 2340 x 1080 gives AppMAXW 1386 and AppOFFSETX 480
        // - 693 = -213.
        l.AppMAXW = towardZero(1136 * (aspect / 1.775));
        l.AppOFFSETX = 480 - (l.AppMAXW >> 1);
    }
    return l;
}
