/*
 * Checks the static configuration that the client sets up at its start: screen metrics, device
 * system, network state, the stamp of the first install and the server addresses. The tests feed
 * it through setUpDevice, applySettings, a network slot, a file store in memory and a manual
 * clock, then read the static fields back. These fields belong to the whole process, so a value
 * set in one test stays until something sets it again.
 */
#include "framework/config/app_config.h"

#include <gtest/gtest.h>

#include <map>

#include "framework/config/g_config.h"
#include "framework/config/string_config.h"
#include "framework/resources/load_manager.h"
#include "platform/clock.h"
#include "platform/settings.h"

namespace {

// Reads the fields as they stand at program start, so it must run before anything in the same
// process changes them.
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
}

TEST(AppConfig, ScreenMetrics) {
    // The expected values follow from the 960 x 640 design size. The scale is the smaller of w /
    // 960 and h / 640, and the rest of the screen is split into two margins. For 1024 x 768 the
    // scale is 1.0667, the design takes 682.67 of the height, and half of the remaining 85.33 is
    // rounded up to a posY of 43.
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
        // The edges are in design units, with fractions dropped. For 2436 x 1125 the margin of 375
        // over a scale of 1.7578125 gives 213, so the left edge is -213, and (2436 - 375) /
        // 1.7578125 gives a right edge of 1172.
        EXPECT_EQ(AppConfig::App_LEFT, c.left);
        EXPECT_EQ(AppConfig::App_TOP, c.top);
        EXPECT_EQ(AppConfig::App_TOP_2, c.top2);
        EXPECT_EQ(AppConfig::App_RIGHT, c.right);
        // The width in design units, but never under 1136: 2436 / 1.7578125 gives 1385, while 1024
        // x 768 stays at 1136. The offset centres it over the 960 of the design, as in (960 -
        // 1385) / 2 = -212.
        EXPECT_EQ(AppConfig::AppMAXW, c.maxW);
        EXPECT_EQ(AppConfig::AppOFFSETX, c.offsetX);
        // The design size itself stays the same on every screen.
        EXPECT_EQ(AppConfig::AppW, 960);
        EXPECT_EQ(AppConfig::AppHALFH, 320);
    }
}

TEST(AppConfig, DeviceSystemAndRealSize) {
    // A debug build takes 960 x 640 whatever the device reports. Otherwise only the old iOS sizes
    // are swapped, and an iOS name without a version counts as old.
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
        // An iOS case may overwrite the version, so it is put back before each case.
        AppConfig::APP_SYSTEM_VERSION = "5.0";
        AppConfig::setUpDevice(c.system, c.reportedW, c.reportedH, c.debug);
        SCOPED_TRACE(c.system);
        EXPECT_EQ(AppConfig::PLATFORM_OS, c.os);
        EXPECT_EQ(AppConfig::AppREALW, c.realW);
        EXPECT_EQ(AppConfig::AppREALH, c.realH);
    }
    // The version is taken from the end of the system's name, here 9.3.
    AppConfig::setUpDevice("iPhone OS 9.3", 1334, 750, false);
    EXPECT_EQ(AppConfig::APP_SYSTEM_VERSION, "9.3");
    AppConfig::APP_SYSTEM_VERSION = "5.0";
    AppConfig::setUpDevice("iPhone OS 9.3", 1334, 750, true);
    EXPECT_EQ(AppConfig::APP_SYSTEM_VERSION, "5.0") << "a debug build keeps the default";
}

TEST(AppConfig, NetworkStateIsAskedAtEveryCall) {
    int state = 2;
    // The slot captures the variable by reference, so the state can change between calls without
    // any notice to AppConfig.
    AppConfig::slots.netState = [&state] { return state; };
    EXPECT_EQ(AppConfig::getAppNetStateName(), "2.5g");
    // The field keeps the latest answer, so it is up to date only after one of the two getters has
    // been called.
    EXPECT_EQ(AppConfig::AppNetworkState, 2);
    state = 4;
    EXPECT_EQ(AppConfig::getAppNetworkState(), 4);
    EXPECT_EQ(AppConfig::getAppNetStateName(), "4g");
    state = 0;
    EXPECT_EQ(AppConfig::getAppNetStateName(), "no");
}

// Private storage in memory.
class MemoryFiles : public ResourceFiles {
  public:
    // Keeps a reference to the test's own map. The test can thus empty the storage directly, and
    // the map must outlive this object.
    explicit MemoryFiles(std::map<std::string, std::vector<uint8_t>>& files) : stored(files) {}
    // The package holds nothing, so a text that is read back can only have come from the storage.
    std::optional<std::vector<uint8_t>> readPackage(const std::string&) override { return std::nullopt; }
    bool storageExists(const std::string& path) override { return stored.contains(path); }
    std::optional<std::vector<uint8_t>> readStorage(const std::string& path) override {
        auto it = stored.find(path);
        if (it == stored.end()) return std::nullopt;
        return it->second;
    }
    bool writeStorage(const std::string& path, const std::vector<uint8_t>& bytes) override {
        stored[path] = bytes;
        return true;
    }
    std::string storageLocation() override { return "memory/"; }
    std::string packageLocation() override { return "memory/"; }

    std::map<std::string, std::vector<uint8_t>>& stored;
};

TEST(AppConfig, FirstInstallIsStampedOnce) {
    std::map<std::string, std::vector<uint8_t>> stored;
    LoadManager::getInstance().setFiles(std::make_unique<MemoryFiles>(stored));
    // The clock counts milliseconds and the stamp whole seconds: 1700000000123 becomes 1700000000.
    platform::clock::setManual(1700000000123);

    LoadManager::getInstance().writeText("", "txt/cookiesinstall.cok");  // an empty text counts as absent
    EXPECT_TRUE(AppConfig::checkFirstInstall());
    EXPECT_EQ(LoadManager::getInstance().readText("txt/cookiesinstall.cok"), "1700000000");
    EXPECT_EQ(AppConfig::AppInstallTime, "1700000000");
    EXPECT_EQ(AppConfig::AppActiveTime, "1700000000");

    // A minute later the install is already stamped, so neither the file nor the active time may
    // move on.
    platform::clock::advance(60000);
    EXPECT_FALSE(AppConfig::checkFirstInstall());
    EXPECT_EQ(LoadManager::getInstance().readText("txt/cookiesinstall.cok"), "1700000000");
    EXPECT_EQ(AppConfig::AppActiveTime, "1700000000");

    stored.clear();
    EXPECT_TRUE(AppConfig::checkFirstInstall()) << "a missing file counts as a first install";
    // The clock still stands 60000 ms after the start, so the new stamp is 60 seconds higher.
    EXPECT_EQ(AppConfig::AppActiveTime, "1700000060");
    // Takes the file store out of the shared LoadManager before the map it refers to goes out of
    // scope. The manual clock is ended as well, or it would stay stopped for later tests.
    LoadManager::getInstance().setFiles(nullptr);
    platform::clock::useSystem();
}

TEST(AppConfig, SettingsGiveTheEndpointsAndTheDevice) {
    platform::Settings settings;
    // The login and update servers get different hosts and ports, so an address built from the
    // wrong pair would show.
    settings.loginHost = "login.example";
    settings.loginPort = 8080;
    settings.updateHost = "127.0.0.1";
    settings.updatePort = 41000;
    settings.os = "iPhone OS 9.3";
    settings.width = 1136;
    settings.height = 640;
    AppConfig::applySettings(settings, false);
    EXPECT_EQ(GConfig::LOGIN_SERVER_URL[0],
              "http://login.example:8080/K7dorsek/servlet/GameServerlet?cmdType=userLogin");
    EXPECT_EQ(GConfig::LOGIN_SERVER_URL[1], GConfig::LOGIN_SERVER_URL[0]);
    EXPECT_EQ(GConfig::ProtoUrl, "http://login.example:8080/K7dorsek/announce.html");
    EXPECT_EQ(GConfig::AnnouncementUrl, "http://login.example:8080/K7bullent/bullent");
    EXPECT_EQ(GConfig::ClientVerUrl, "http://127.0.0.1:41000/halvoraclient/");
    EXPECT_EQ(GConfig::VALUE, "0");
    EXPECT_EQ(AppConfig::PLATFORM_OS, "ios");
    // The same call also sets up the device: 1136 x 640 leaves (1136 - 960) / 2 = 88 at each side.
    EXPECT_EQ(AppConfig::AppPosX, 88);

    settings.updatePort = 80;
    AppConfig::applySettings(settings, true);
    EXPECT_EQ(GConfig::ClientVerUrl, "http://127.0.0.1/halvoraclient/") << "HTTP's default port is not written";
    EXPECT_EQ(AppConfig::AppREALW, 960) << "a debug build keeps the design size";
}

TEST(LogConfig, StampsAreWholeSeconds) {
    // The milliseconds are cut off, not rounded: 999 of them still give the earlier second.
    EXPECT_EQ(LogConfig::stamp(1700000000999), 1700000000);
    EXPECT_EQ(LogConfig::stamp(999), 0);
    EXPECT_EQ(LogConfig::ArriveGameTime, 0);
    EXPECT_FALSE(LogConfig::UpdateResult);
}

}  // namespace
