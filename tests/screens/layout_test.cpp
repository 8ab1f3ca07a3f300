/*
 * Feeds sample systems and screen sizes to AppConfig::setUpDevice and compares the scale, margins
 * and edges it works out. The results are static fields, so layOut runs the step anew for each
 * sample and the checks read them before the next run overwrites them.
 */
#include "framework/config/app_config.h"

#include <gtest/gtest.h>

namespace {

struct ScreenFacts {
    std::string osString;
    int horizontal, vertical;
    bool isDebug = false;
};

// The start-up's layout step, as Engine runs it.
const AppConfig& layOut(const ScreenFacts& f) {
    // Set back before each run, since a run may leave the version alone; "5.0" in a result
    // therefore means untouched.
    AppConfig::APP_SYSTEM_VERSION = "5.0";
    AppConfig::setUpDevice(f.osString, f.horizontal, f.vertical, f.isDebug);
    static AppConfig fields;  // static members: any object reads them
    return fields;
}

// The table fills these by position, so the order of the fields must match its columns.
struct Expected {
    ScreenFacts facts;
    double scale;
    int realW, realH, posX, posY, left, right, top, top2, maxW, offsetX;
};

// For 800 x 480 the scale is the smaller of 800 / 960 and 480 / 640, so 0.75. The design area is
// then 720 pixels wide, which leaves 40 on each side. In design units that is 53, hence the edges
// -53 and 1013. The offset -88 is (960 - 1136) / 2.
TEST(Layout, WorkedTable) {
    const Expected table[] = {
        {{"Linux 6.1", 960, 640}, 1, 960, 640, 0, 0, 0, 960, 0, 0, 1136, -88},
        {{"Linux 6.1", 1136, 640}, 1, 1136, 640, 88, 0, -88, 1048, 0, 0, 1136, -88},
        {{"Linux 6.1", 800, 480}, 0.75, 800, 480, 40, 0, -53, 1013, 0, 0, 1136, -88},
        {{"Linux 6.1", 2048, 1536}, 2048 / 960.0, 2048, 1536, 0, 86, 0, 960, -40, 80, 1136, -88},
        // A debug build shows the design area at scale 1 in the top-left 960 x 640 pixels of any screen.
        {{"Linux 6.1", 2048, 1536, true}, 1, 960, 640, 0, 0, 0, 960, 0, 0, 1136, -88},
        // Aspect 2: the backgrounds widen to 1136 x (2 / 1.775) = 1280.
        {{"Linux 6.1", 1280, 640}, 1, 1280, 640, 160, 0, -160, 1120, 0, 0, 1280, -160},
        // iOS 7 reports portrait, iOS 8 landscape; two words or fewer count as portrait.
        {{"iPhone OS 7.1", 640, 960}, 1, 960, 640, 0, 0, 0, 960, 0, 0, 1136, -88},
        {{"iPhone OS 8.0", 960, 640}, 1, 960, 640, 0, 0, 0, 960, 0, 0, 1136, -88},
        {{"iPhone OS", 640, 960}, 1, 960, 640, 0, 0, 0, 960, 0, 0, 1136, -88},
    };
    for (const Expected& e : table) {
        SCOPED_TRACE(e.facts.osString + " " + std::to_string(e.facts.horizontal) + "x" +
                     std::to_string(e.facts.vertical) + (e.facts.isDebug ? " debug" : ""));
        const AppConfig& l = layOut(e.facts);
        EXPECT_DOUBLE_EQ(l.AppScaleRate, e.scale);
        EXPECT_EQ(l.AppREALW, e.realW);
        EXPECT_EQ(l.AppREALH, e.realH);
        EXPECT_EQ(l.AppPosX, e.posX);
        EXPECT_EQ(l.AppPosY, e.posY);
        EXPECT_EQ(l.App_LEFT, e.left);
        EXPECT_EQ(l.App_RIGHT, e.right);
        EXPECT_EQ(l.App_TOP, e.top);
        EXPECT_EQ(l.App_TOP_2, e.top2);
        EXPECT_EQ(l.AppMAXW, e.maxW);
        EXPECT_EQ(l.AppOFFSETX, e.offsetX);
        EXPECT_EQ(l.AppW, 960);
        EXPECT_EQ(l.AppHALFH, 320);
    }
}

TEST(Layout, SystemNamesAndVersion) {
    EXPECT_EQ(layOut({"iPhone OS 8.0", 960, 640}).PLATFORM_OS, "ios");
    EXPECT_EQ(layOut({"Windows 10", 960, 640}).PLATFORM_OS, "wp");
    EXPECT_EQ(layOut({"Linux 6.1", 960, 640}).PLATFORM_OS, "ad");
    EXPECT_EQ(layOut({"", 960, 640}).PLATFORM_OS, "ad");
    // The version is the third word of an iOS name. A debug build and a Linux name with three
    // words both leave it as it was.
    EXPECT_EQ(layOut({"iPhone OS 8.1.2", 960, 640}).APP_SYSTEM_VERSION, "8.1.2");
    EXPECT_EQ(layOut({"iPhone OS 8.1.2", 960, 640, true}).APP_SYSTEM_VERSION, "5.0");
    EXPECT_EQ(layOut({"Linux 6.1 x", 960, 640}).APP_SYSTEM_VERSION, "5.0");
}

}  // namespace
