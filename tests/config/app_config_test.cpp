#include "framework/config/app_config.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/config/g_config.h"
#include "framework/config/string_config.h"

namespace {

TEST(AppConfig, StartsWithThePromptAsAccountAndTheDefaultChannels) {
    EXPECT_EQ(AppConfig::UserID, "请输入账号");
    EXPECT_EQ(AppConfig::UserName, "请输入账号");
    EXPECT_EQ(AppConfig::UserPlatformID, "请输入账号");
    EXPECT_EQ(AppConfig::PlatformChannel, "no");
    EXPECT_EQ(AppConfig::SpreadChannel, "91_assistant");
    EXPECT_EQ(AppConfig::AppLanguageCode, AppConfig::CH);
    EXPECT_EQ(AppConfig::getAppLanRes(), "ui");
    EXPECT_EQ(AppConfig::curMillTime, 25);
    EXPECT_EQ(AppConfig::AppCURVERSION, 0x01000101);
    EXPECT_TRUE(AppConfig::cipherKey.empty()) << "the cipher key comes from the settings only";
}

TEST(AppConfig, ScreenMetrics) {
    struct Case {
        int w, h;
        double scale;
        int posX, posY, left, top, top2, right, maxW, offsetX;
    } cases[] = {
        {960, 640, 1, 0, 0, 0, 0, 0, 960, 1136, -88},
        {1136, 640, 1, 88, 0, -88, 0, 0, 1048, 1136, -88},
        {1024, 768, 1024.0 / 960, 0, 43, 0, -40, 80, 960, 1136, -88},
        {2436, 1125, 1.7578125, 375, 0, -213, 0, 0, 1172, 1385, -212},
        {1920, 1080, 1.6875, 150, 0, -88, 0, 0, 1048, 1137, -88},
        {2048, 1536, 2048.0 / 960, 0, 86, 0, -40, 80, 960, 1136, -88},
    };
    for (const Case& c : cases) {
        AppConfig::setUpDevice("Android 12", c.w, c.h, false);
        SCOPED_TRACE(testing::Message() << c.w << " x " << c.h);
        EXPECT_EQ(AppConfig::AppREALW, c.w);
        EXPECT_EQ(AppConfig::AppREALH, c.h);
        EXPECT_DOUBLE_EQ(AppConfig::AppScaleRate, c.scale);
        EXPECT_EQ(AppConfig::AppPosX, c.posX);
        EXPECT_EQ(AppConfig::AppPosY, c.posY);
        EXPECT_EQ(AppConfig::App_LEFT, c.left);
        EXPECT_EQ(AppConfig::App_TOP, c.top);
        EXPECT_EQ(AppConfig::App_TOP_2, c.top2);
        EXPECT_EQ(AppConfig::App_RIGHT, c.right);
        EXPECT_EQ(AppConfig::AppMAXW, c.maxW);
        EXPECT_EQ(AppConfig::AppOFFSETX, c.offsetX);
        EXPECT_EQ(AppConfig::AppW, 960);
        EXPECT_EQ(AppConfig::AppHALFH, 320);
    }
}

TEST(AppConfig, DeviceSystemAndRealSize) {
    struct Case {
        const char* system;
        int reportedW, reportedH;
        bool debug;
        const char* os;
        int realW, realH;
    } cases[] = {
        {"iPhone OS 9.3", 1334, 750, false, "ios", 1334, 750},
        {"iPhone OS 7.1", 640, 1136, false, "ios", 1136, 640},  // older systems report the portrait size
        {"iPhone OS", 640, 1136, false, "ios", 1136, 640},
        {"Windows 10", 1280, 720, false, "wp", 1280, 720},
        {"Linux 6.1", 1280, 720, false, "ad", 1280, 720},
        {"Linux 6.1", 1280, 720, true, "ad", 960, 640},
        {"iPhone OS 9.3", 1334, 750, true, "ios", 960, 640},
    };
    for (const Case& c : cases) {
        AppConfig::APP_SYSTEM_VERSION = "5.0";
        AppConfig::setUpDevice(c.system, c.reportedW, c.reportedH, c.debug);
        SCOPED_TRACE(c.system);
        EXPECT_EQ(AppConfig::PLATFORM_OS, c.os);
        EXPECT_EQ(AppConfig::AppREALW, c.realW);
        EXPECT_EQ(AppConfig::AppREALH, c.realH);
    }
    AppConfig::setUpDevice("iPhone OS 9.3", 1334, 750, false);
    EXPECT_EQ(AppConfig::APP_SYSTEM_VERSION, "9.3");
    AppConfig::APP_SYSTEM_VERSION = "5.0";
    AppConfig::setUpDevice("iPhone OS 9.3", 1334, 750, true);
    EXPECT_EQ(AppConfig::APP_SYSTEM_VERSION, "5.0") << "a debug build keeps the default";
}

TEST(AppConfig, NetworkStateIsAskedAtEveryCall) {
    int state = 2;
    AppConfig::hooks.netState = [&state] { return state; };
    EXPECT_EQ(AppConfig::getAppNetStateName(), "2.5g");
    EXPECT_EQ(AppConfig::AppNetworkState, 2);
    state = 4;
    EXPECT_EQ(AppConfig::getAppNetworkState(), 4);
    EXPECT_EQ(AppConfig::getAppNetStateName(), "4g");
    state = 0;
    EXPECT_EQ(AppConfig::getAppNetStateName(), "no");
}

TEST(AppConfig, FirstInstallIsStampedOnce) {
    std::map<std::string, std::string> files;
    int64_t now = 1700000000123;
    AppConfig::hooks.readText = [&files](const std::string& path) { return files[path]; };
    AppConfig::hooks.writeText = [&files](const std::string& text, const std::string& path) { files[path] = text; };
    AppConfig::hooks.nowMillis = [&now] { return now; };

    files["txt/cookiesinstall.cok"] = "";  // an empty file counts as absent
    EXPECT_TRUE(AppConfig::checkFirstInstall());
    EXPECT_EQ(files["txt/cookiesinstall.cok"], "1700000000");
    EXPECT_EQ(AppConfig::AppInstallTime, "1700000000");
    EXPECT_EQ(AppConfig::AppActiveTime, "1700000000");

    now += 60000;
    EXPECT_FALSE(AppConfig::checkFirstInstall());
    EXPECT_EQ(files["txt/cookiesinstall.cok"], "1700000000");
    EXPECT_EQ(AppConfig::AppActiveTime, "1700000000");
}

TEST(AppConfig, EndpointsTakeTheirHostsFromTheSettings) {
    ConfigSettings settings;
    settings.loginHost = "login.example";
    settings.bulletinHost = "127.0.0.1:41000";
    settings.versionHost = "cdn.example";
    settings.cipherKey = "00112233445566778899aabbccddeeff";
    AppConfig::applySettings(settings);
    EXPECT_EQ(GConfig::LOGIN_SERVER_URL[0],
              "http://login.example:8080/K7dorsek/servlet/GameServerlet?cmdType=userLogin");
    EXPECT_EQ(GConfig::LOGIN_SERVER_URL[1], GConfig::LOGIN_SERVER_URL[0]);
    EXPECT_EQ(GConfig::ProtoUrl, "http://login.example:8080/K7dorsek/announce.html");
    EXPECT_EQ(GConfig::AnnouncementUrl, "http://127.0.0.1:41000/K7bullent/bullent") << "a host's own port is kept";
    EXPECT_EQ(GConfig::ClientVerUrl, "http://cdn.example/halvoraclient/");
    EXPECT_EQ(GConfig::VALUE, "0");
    EXPECT_EQ(AppConfig::cipherKey, settings.cipherKey);
}

TEST(LogConfig, StampsAreWholeSeconds) {
    EXPECT_EQ(LogConfig::stamp(1700000000999), 1700000000);
    EXPECT_EQ(LogConfig::stamp(999), 0);
    EXPECT_EQ(LogConfig::ArriveGameTime, 0);
    EXPECT_FALSE(LogConfig::UpdateResult);
}

}  // namespace
