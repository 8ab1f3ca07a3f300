// The platform services: the stand-ins, their wrappers, the platform layer's events and the facade.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/config/g_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/platform_core.h"
#include "framework/net/platform_event.h"
#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/native/native_services.h"

namespace native = platform::native;

namespace {

class PlatformServices : public ::testing::Test {
  protected:
    void SetUp() override {
        native::resetAll();
        PlatformCore::getInstance().slots = {};
        // Starts off the publisher's channel, so a test that needs that channel has to set it or
        // get it from the kit's start.
        AppConfig::PlatformChannel = "no";
        PlatformCore::getInstance().init();
    }
    // One later frame: the events that the services posted arrive.
    void nextFrame() { pumpCompletions(100); }
    int calls(const std::vector<native::Call>& list, const std::string& name) {
        int n = 0;
        // Adds the comparison's result, so each call with that name counts as 1.
        for (const auto& call : list) n += call.function == name;
        return n;
    }
    const native::Board& onlyBoard() {
        EXPECT_EQ(native::device().boards.size(), 1u);
        return native::device().boards.back();
    }
    // The kit answers on a later frame; only "00" and "01" start the road, and only the first ready answer of a run.
    void expectReadyRoad(const std::string& readyLevel, bool noDelay) {
        // Collects the argument of each kitReady call, so an empty list means that the road was
        // not started and a second entry would mean it started twice.
        std::vector<bool> ready;
        PlatformCore::getInstance().slots.kitReady = [&](bool delay) { ready.push_back(delay); };
        struct Case {
            std::string level;
            std::vector<bool> expected;
            bool logsFailure;
        };
        // The other of the two ready levels, used to show that it too is ignored once the road has
        // started.
        const std::string other = readyLevel == "00" ? "01" : "00";
        // The order matters because the cases share one run. "0" does nothing and "1" only logs a
        // failure. The ready level then starts the road, and after that neither the other level
        // nor the same one starts it again.
        for (const Case& c : {Case{"0", {}, false}, Case{"1", {}, true}, Case{readyLevel, {noDelay}, false},
                              Case{other, {}, false}, Case{readyLevel, {}, false}}) {
            SCOPED_TRACE(c.level);
            // Cleared for each case, so that what is found afterwards belongs to this answer
            // alone.
            ready.clear();
            native::kit().log.clear();
            native::kit().initLevel = c.level;
            CoreManager::checkNetwork();
            // Checked before the frame is pumped: callers may rely on checkNetwork returning
            // before the answer arrives.
            EXPECT_TRUE(ready.empty()) << "never inside the call";
            nextFrame();
            EXPECT_EQ(ready, c.expected);
            const bool logged =
                !native::kit().log.empty() &&
                native::kit().log.back() == std::pair<std::string, std::string>{"halvora", "initsdkfail"};
            EXPECT_EQ(logged, c.logsFailure);
        }
        // SetUp put "no" here, so the value shows that the start took over the kit's channel.
        EXPECT_EQ(AppConfig::PlatformChannel, "halvora");
        EXPECT_TRUE(native::kit().floatView);
    }
};

TEST_F(PlatformServices, WithoutANetworkOnlyTheRetryBoardShowsUntilATapFindsOne) {
    native::device().networkState = 0;
    CoreManager::checkNetwork();
    // A copy, not a reference, because pressing removes the board from the device's list while its
    // id is still needed.
    const native::Board board = onlyBoard();
    EXPECT_EQ(board.text, "现在没有网络,连上网络之后重连");
    EXPECT_EQ(board.buttons, std::vector<std::string>{"重连"});
    EXPECT_EQ(board.eventCode, "np_reconnect");

    ASSERT_TRUE(native::pressBoard(board.id, 0));
    // The board leaves at the press itself, but the answer comes on the next frame. Only then is
    // the network looked at again.
    EXPECT_TRUE(native::device().boards.empty());
    nextFrame();
    ASSERT_EQ(native::device().boards.size(), 1u) << "still offline: the board comes back";
    EXPECT_EQ(calls(native::kit().calls, "initSDK"), 0);

    // Any state the code takes as online would do; what counts is that it differs from the 0 of
    // the offline device.
    native::device().networkState = 3;
    native::pressBoard(native::device().boards.back().id, 0);
    nextFrame();
    EXPECT_TRUE(native::device().boards.empty());
    // Exactly one start of the kit, although the network was checked three times: twice offline
    // and once with success.
    EXPECT_EQ(calls(native::kit().calls, "initSDK"), 1);
    EXPECT_TRUE(native::push().started);
    ASSERT_EQ(native::push().alarms.size(), 3u);
    // Each alarm is found by its id and must ring on the full hour that the id ends in.
    for (auto [id, hour] : {std::pair{"ENERGYSEND_12", 12}, {"ENERGYSEND_18", 18}, {"ENERGYSEND_21", 21}}) {
        const native::Alarm& alarm = native::push().alarms.at(id);
        EXPECT_EQ(alarm.hour, hour);
        EXPECT_EQ(alarm.minute, 0);
        EXPECT_EQ(alarm.title, "吃大餐补体力");
        EXPECT_EQ(alarm.text, "登陆完成任务，领取120点体力");
    }
}

// Level "00" must reach kitReady with false.
TEST_F(PlatformServices, TheKitAnswersOnALaterFrameAndTheDelayedReadyStartsTheRoadOnce) {
    expectReadyRoad("00", false);
}

// Level "01" must reach kitReady with true, the one difference between the two ready levels.
TEST_F(PlatformServices, TheKitAnswersOnALaterFrameAndTheUndelayedReadyStartsTheRoadOnce) {
    expectReadyRoad("01", true);
}

TEST_F(PlatformServices, BoardAnswersGoWhereTheirCodeSays) {
    int updates = 0, patches = 0;
    PlatformCore::getInstance().slots.updateOpenURL = [&] { ++updates; };
    PlatformCore::getInstance().slots.checkNetAndGotoUpdateView = [&] { ++patches; };
    // Hands the event straight to the platform layer, without a board, so codes and levels can be
    // combined freely.
    auto answer = [&](const std::string& code, const std::string& level) {
        PlatformCore::getInstance().onDeviceStatus({code, level});
    };
    // "np_updateRes" acts only with level "R". Another level or an empty one does nothing, and "R"
    // does not help an unknown code. "np_update" further down needs no level at all.
    answer("np_updateRes", "X");
    answer("np_updateRes", "");
    answer("somethingElse", "R");
    EXPECT_EQ(patches + updates, 0);
    answer("np_updateRes", "R");
    answer("np_update", "");
    EXPECT_EQ(patches, 1);
    EXPECT_EQ(updates, 1);

    int retries = 0;
    CoreManager::popRetryBoard([&] { ++retries; });
    const native::Board board = onlyBoard();
    EXPECT_EQ(board.buttons, (std::vector<std::string>{"退出", "重试"}));
    // The second button, "重试", runs the callback given to popRetryBoard, once and on the next
    // frame.
    native::pressBoard(board.id, 1);
    nextFrame();
    EXPECT_EQ(retries, 1);
}

TEST_F(PlatformServices, PopNativeBoardPicksOneOrTwoButtons) {
    CoreManager::popNativeBoard("a", "np_update", "更新");
    EXPECT_EQ(native::device().boards.back().buttons.size(), 1u);
    EXPECT_EQ(native::device().boards.back().eventCode, "np_update");
    // A handler for the second button is enough to produce it, even with an empty label. The last
    // board shows the reverse: a label without a handler also gives two buttons.
    CoreManager::popNativeBoard("b", "code", "左", {}, "", [] {});
    EXPECT_EQ(native::device().boards.back().buttons, (std::vector<std::string>{"左", ""}));
    CoreManager::popNativeBoard("c", "np_updateRes", "退出", {}, "确认");
    EXPECT_EQ(native::device().boards.back().buttons, (std::vector<std::string>{"退出", "确认"}));
}

TEST_F(PlatformServices, DeactivationSchedulesReplacesOrCancelsTheEnergyAlarm) {
    int32_t seconds = 0;
    // Captured by reference, so each assignment below changes what the next deactivation reads.
    PlatformCore::getInstance().slots.secondsLifeFull = [&] { return seconds; };
    auto& alarms = native::push().alarms;
    seconds = 300;
    CoreManager::deactiveGame();
    ASSERT_TRUE(alarms.count("ENERGYFULL"));
    EXPECT_EQ(alarms.at("ENERGYFULL").delaySeconds, 300);
    EXPECT_EQ(alarms.at("ENERGYFULL").title, "体力满了");
    EXPECT_EQ(alarms.at("ENERGYFULL").text, "你的体力已满，去消耗一下了");
    // The alarm is stored under the same id, so 90 takes the place of 300 and no second alarm is
    // added.
    seconds = 90;
    CoreManager::deactiveGame();
    EXPECT_EQ(alarms.at("ENERGYFULL").delaySeconds, 90);
    // A negative value means that the time is not known, which differs from 0, where the energy is
    // full and a pending alarm has to go.
    seconds = -1;
    CoreManager::deactiveGame();
    EXPECT_EQ(alarms.at("ENERGYFULL").delaySeconds, 90) << "unknown: neither set nor cancelled";
    seconds = 0;
    CoreManager::deactiveGame();
    EXPECT_FALSE(alarms.count("ENERGYFULL"));
}

TEST_F(PlatformServices, ThePublishersChannelUploadsOnlyTheEntriesThatHaveAValue) {
    PlatformSlots& s = PlatformCore::getInstance().slots;
    s.myPlayerID = [] { return std::string("10086"); };
    s.myPlayerName = [] { return std::string("阿青"); };
    s.myPlayerLevel = [] { return 1; };
    // A VIP level of 0 counts as having no value, so the upload expected below has no VIP entry.
    // The player level of 1 is sent.
    s.myVipLevel = [] { return 0; };
    s.myCapAbility = [] { return int64_t{1520}; };
    s.serverID = [] { return std::string("2"); };
    s.serverName = [] { return std::string("二区(新)"); };

    CoreManager::setAndUpLoadHalvoraUserInfo();
    EXPECT_TRUE(native::kit().uploads.empty()) << "off the publisher's channel nothing goes";

    AppConfig::PlatformChannel = "halvora";
    CoreManager::setAndUpLoadHalvoraUserInfo();
    ASSERT_EQ(native::kit().uploads.size(), 1u);
    using Entries = std::vector<std::pair<std::string, std::string>>;
    // The server id "2" is sent with an "S" in front. The entries are compared as a list, so their
    // order is fixed as well.
    EXPECT_EQ(native::kit().uploads[0], (Entries{{"USERINFO_HOSTID", "S2"},
                                                 {"USERINFO_HOSTNAME", "二区(新)"},
                                                 {"USERINFO_UID", "10086"},
                                                 {"USERINFO_NAME", "阿青"},
                                                 {"USERINFO_GRADE", "1"},
                                                 {"USERINFO_CAPABILITY", "1520"}}));
    // One log line for each uploaded entry, written as key, colon and value.
    ASSERT_EQ(native::kit().log.size(), 6u);
    EXPECT_EQ(native::kit().log[0], (std::pair<std::string, std::string>{"Plexon", "USERINFO_HOSTID:S2"}));

    // An empty player id means there is nobody to report yet, so the count stays at the one upload
    // made before.
    s.myPlayerID = [] { return std::string(); };
    CoreManager::setAndUpLoadHalvoraUserInfo();
    EXPECT_EQ(native::kit().uploads.size(), 1u) << "no player record yet";
}

TEST_F(PlatformServices, CustomerServiceDependsOnSystemAndChannel) {
    struct Case {
        const char* os;
        const char* channel;
        bool expected;
    };
    // On "ios" the channel does not matter. On "ad" it decides: "halvora" has customer service and
    // "xiaomi_app" does not. On any other system, such as "wp", even the publisher's channel does
    // not help.
    for (const Case& c : {Case{"ios", "no", true}, Case{"ad", "halvora", true}, Case{"ad", "xiaomi_app", false},
                          Case{"wp", "halvora", false}}) {
        AppConfig::PLATFORM_OS = c.os;
        AppConfig::PlatformChannel = c.channel;
        EXPECT_EQ(CoreManager::hasClientServer(), c.expected) << c.os << " " << c.channel;
    }
}

TEST_F(PlatformServices, TheUserCentreDotClearsOnlyOnThePublishersChannel) {
    std::vector<bool> dots;
    PlatformCore::getInstance().slots.setUseCenterTip = [&](bool on) { dots.push_back(on); };
    // The channel is set on the kit here, not in AppConfig, since the dot follows what the kit
    // reports.
    native::kit().channel = "oppo";
    CoreManager::enterUserCenter();
    PlatformCore::getInstance().onKitStatus({"USECENTERUPDATE_EVENT", ""});
    EXPECT_TRUE(dots.empty());
    EXPECT_EQ(calls(native::kit().calls, "openManager"), 1) << "the user centre opens on every channel";
    native::kit().channel = "halvora";
    PlatformCore::getInstance().onKitStatus({"USECENTERUPDATE_EVENT", ""});
    // The event lights the dot and entering the user centre clears it, hence true and then false.
    // On "oppo" the same two steps left the list empty.
    CoreManager::enterUserCenter();
    EXPECT_EQ(dots, (std::vector<bool>{true, false}));
}

TEST_F(PlatformServices, TheLoginAddressAlternatesAfterEachFailure) {
    GConfig::LOGIN_SERVER_URL = {"http://a/", "http://b/"};
    // A fixed seed makes the first choice of address repeatable, yet the test accepts either one
    // and derives the rest from it.
    platform::seedRandom(1);
    native::kit().initLevel = "01";
    PlatformCore::getInstance().initSdk();
    const int first = PlatformCore::severNum;
    ASSERT_TRUE(first == 0 || first == 1);
    EXPECT_EQ(PlatformCore::getInstance().getServerUrl(), GConfig::LOGIN_SERVER_URL[first]);
    // With two addresses each failure moves to the other: starting from 0 gives b and then a,
    // starting from 1 gives a and then b.
    EXPECT_EQ(PlatformCore::getInstance().setOtherServerUrl(), GConfig::LOGIN_SERVER_URL[1 - first]);
    EXPECT_EQ(PlatformCore::getInstance().setOtherServerUrl(), GConfig::LOGIN_SERVER_URL[first]);
}

TEST_F(PlatformServices, DeviceValuesAndPropertiesComeFromTheirNamedCalls) {
    // Four different values, so a field filled from the wrong device call would be noticed.
    native::device().mac = "aa:bb";
    native::device().model = "pad";
    native::device().release = "9";
    native::device().imsi = "4600";
    PlatformCore::getInstance().getAppBase();
    // The MAC address is what fills this field, whatever its name suggests.
    EXPECT_EQ(AppConfig::APP_IMEI, "aa:bb");
    EXPECT_EQ(AppConfig::APP_DEVICE_VERSION, "pad");
    EXPECT_EQ(AppConfig::APP_SYSTEM_VERSION, "9");
    EXPECT_EQ(AppConfig::APP_ISP, "4600");
    native::kit().props["CPID"] = "777";
    EXPECT_EQ(PlatformCore::getInstance().getCpid(), "777");
    // Both getters read the same kit property, so one value answers both.
    EXPECT_EQ(PlatformCore::getInstance().channel_gameid(), "777");
    native::device().rooted = true;
    EXPECT_TRUE(CoreManager::hasRoot());
    EXPECT_FALSE(CoreManager::isEmulator());
}

TEST_F(PlatformServices, APaymentPassesTheChannelsExtra) {
    // The empty description is deliberate: the payment then falls back to the product's name,
    // except on the channel that sends the order id there.
    RechargeFields order{
        .productId = "p6", .productName = "六十钻石", .productDesc = "", .channelPayUrl = "http://pay/"};
    std::string desc;
    PlatformCore::getInstance().slots.rechargeFields = [&] { return order; };
    PlatformCore::getInstance().slots.setRechargeDesc = [&](const std::string& d) { desc = d; };
    struct Case {
        const char* channel;
        const char* desc;
        const char* extra;
    };
    // The extra is a fixed text for "lenovo_open", the channel's pay address for "vosta" and
    // "nearme_vivo", and empty for "halvora". Only "nearme_vivo" replaces the description, with
    // the order id "o-1".
    for (const Case& c :
         {Case{"lenovo_open", "六十钻石", "tal_vor_sdk_order"}, Case{"vosta", "六十钻石", "http://pay/"},
          Case{"nearme_vivo", "o-1", "http://pay/"}, Case{"halvora", "六十钻石", ""}}) {
        AppConfig::PlatformChannel = c.channel;
        // Cleared for each channel, so the single call found afterwards is the payment and its
        // arguments can be read by position.
        native::kit().calls.clear();
        CoreManager::enterRechargeCenter("o-1");
        ASSERT_EQ(native::kit().calls.size(), 1u);
        const auto& args = native::kit().calls[0].args;
        EXPECT_EQ(native::asText(args[1]), "o-1");
        EXPECT_EQ(native::asText(args[2]), c.desc) << c.channel;
        EXPECT_EQ(native::asText(args[3]), c.extra) << c.channel;
        // The description sent to the kit is also handed back through the slot, and the two must
        // match.
        EXPECT_EQ(desc, c.desc);
    }
}

}  // namespace
