// The client version check against the sandbox's version files.
#include "game/login/check_update_for_phone.h"

#include "login/update_rig.h"

namespace {

// Compares version strings directly, with no rig and no server, and then checks how a system
// string is recognised as iOS.
TEST(VersionCompare, PartsAreWholeNumbersAndTheFirstThatDiffersDecides) {
    struct Case {
        const char* file;
        const char* client;
        bool newer;
    };
    for (const Case& c : {Case{"1.2.10", "1.2.9", true}, Case{"1.3", "1.3.0", false}, Case{"1.2.3", "1.10.0", false},
                          Case{"2.0.0", "2.0.0", false}, Case{"1.0.0.9", "1.0.0", false}, Case{"1.0.1", "1.0.x", true},
                          Case{"", "0.0.0", false}}) {
        EXPECT_EQ(CheckUpdateForPhone::isNewer(c.file, c.client), c.newer) << c.file << " vs " << c.client;
    }
    EXPECT_TRUE(CheckUpdateForPhone::isIOS("iPhone OS 8.0"));
    // Without the space the name is not recognised, so the match is on the exact spelling.
    EXPECT_FALSE(CheckUpdateForPhone::isIOS("iPhoneOS"));
    EXPECT_FALSE(CheckUpdateForPhone::isIOS("Linux"));
}

// Drives the singleton check against files that the sandbox serves over HTTP. `done` counts runs
// of the handler passed to checkUpdate, which is how a test tells "login goes on" from "login is
// held".
class Version : public logintest::UpdateRig {
  protected:
    CheckUpdateForPhone& check = CheckUpdateForPhone::getInstance();
    int done = 0;
    void serve(const std::string& version, std::map<std::string, std::string> links) {
        withHttp([&](sandbox::HttpState& http) {
            http.clientVersion = version;
            http.downloadLinks = std::move(links);
        });
    }
};

TEST_F(Version, ANewerClientStopsTheLoginAndItsButtonOpensTheChannelsLink) {
    AppConfig::AppVersion = "1.2.9";
    serve("1.2.10", {{"oppo", "http://dl/oppo.apk"}, {"halvora", "http://dl/halvora.apk"}});
    // A stored resource stands in for earlier patches, so the end of the test can show that
    // following the link removes it.
    store("res/ui/a.png", "patched");
    check.checkUpdate([this] { ++done; });
    ASSERT_TRUE(pumpUntil([&] { return board() != nullptr; }));
    EXPECT_EQ(board()->text, "游戏有重要的文件更新，建议在WIFI环境下下载更新包");
    EXPECT_EQ(board()->buttons, std::vector<std::string>{"更新"});
    EXPECT_EQ(board()->eventCode, "np_update");
    EXPECT_EQ(check.newVersion, "1.2.10");
    EXPECT_EQ(check.downloadUrl, "http://dl/halvora.apk");
    EXPECT_NE(check.updateUrl.find("AndroidAppVersion.xml"), std::string::npos);
    // The handler could still arrive late, so the test keeps pumping before it concludes that the
    // board held the login back.
    pumpFor(100);
    EXPECT_EQ(done, 0);

    // The board's answer reaches the check only through this slot, so it must be wired before the
    // press.
    PlatformCore::getInstance().slots.updateOpenURL = [this] { check.updateOpenURL(); };
    platform::native::pressBoard(board()->id, 0);
    ASSERT_TRUE(pumpUntil([] { return !platform::native::device().openedUrls.empty(); }));
    EXPECT_EQ(platform::native::device().openedUrls, std::vector<std::string>{"http://dl/halvora.apk"});
    EXPECT_FALSE(storedExists("res/ui/a.png"));
}

TEST_F(Version, WithoutALinkForTheChannelTheButtonKeepsTheResources) {
    AppConfig::AppVersion = "1.0.0";
    serve("1.1.0", {{"oppo", "http://dl/oppo.apk"}});
    store("res/ui/a.png", "patched");
    check.checkUpdate([this] { ++done; });
    ASSERT_TRUE(pumpUntil([&] { return board() != nullptr; }));
    // Only "oppo" has a link here, so the lookup for this client's channel leaves the address
    // empty. The handler then opens nothing and also leaves the stored files alone.
    EXPECT_EQ(check.downloadUrl, "");
    check.updateOpenURL();
    EXPECT_TRUE(storedExists("res/ui/a.png"));
    EXPECT_TRUE(platform::native::device().openedUrls.empty());
}

TEST_F(Version, AnEqualOrOlderVersionRunsTheHandlerWithNoBoard) {
    AppConfig::AppVersion = "1.3.0";
    // "1.3" equals 1.3.0. "1.2.99" is older because 2 < 3 decides at the second part, whatever the
    // 99 says.
    for (const char* version : {"1.3", "1.2.99"}) {
        done = 0;
        serve(version, {});
        check.checkUpdate([this] { ++done; });
        ASSERT_TRUE(pumpUntil([&] { return done == 1; })) << version;
        EXPECT_EQ(board(), nullptr);
    }
}

TEST_F(Version, AnUnreachableFileOffersToTryAgain) {
    AppConfig::AppVersion = "1.0.0";
    serve("1.0.0", {});
    GConfig::ClientVerUrl = "http://127.0.0.1:1/halvoraclient/";
    check.checkUpdate([this] { ++done; });
    ASSERT_TRUE(pumpUntil([&] { return board() != nullptr; }));
    EXPECT_EQ(board()->eventCode, "np_retry");
    // Both addresses move to the live sandbox before the press, so the second attempt finds the
    // file. It serves 1.0.0, equal to the client, and the handler therefore runs.
    check.updateUrl = check.V_URL_ANDROID =
        "http://127.0.0.1:" + std::to_string(server.updatePort()) + "/halvoraclient/AndroidAppVersion.xml";
    platform::native::pressBoard(board()->id, 1);
    ASSERT_TRUE(pumpUntil([&] { return done == 1; }));
}

}  // namespace
