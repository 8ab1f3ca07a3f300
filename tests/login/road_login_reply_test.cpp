// The HTTP login reply: what refuses, what fills the server list, and the form that goes out.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/codecs.h"

namespace {

// The refusal rests on the value 1 alone, whether it comes as a number or as text. Code 0, the
// text "2" and a missing code all leave `refused` false, so a reply without any code counts as a
// success.
TEST(LoginReply, CodeOneRefusesAsNumberOrTextAndNoCodeIsSuccess) {
    struct Case {
        const char* json;
        bool refused;
    } cases[] = {
        {R"({"code":1})", true},    {R"({"code":"1"})", true}, {R"({"code":0})", false},
        {R"({"code":"2"})", false}, {R"({})", false},
    };
    for (const Case& c : cases) {
        std::optional<LoginReply> reply = readLoginReply(c.json);
        ASSERT_TRUE(reply) << c.json;
        EXPECT_EQ(reply->refused, c.refused) << c.json;
    }
    // Text that does not parse and JSON whose top level is an array give an empty optional. That
    // differs from a reply with `refused` false, so callers have to test the optional before they
    // read the reply.
    EXPECT_FALSE(readLoginReply("not json"));
    EXPECT_FALSE(readLoginReply("[1,2]"));
}

// The JSON type of a field need not match the type of its member: the number 7 becomes the id "7",
// the text "9001" becomes the port 9001, and the number 5 becomes the result "5".
TEST(LoginReply, ReadsServersAndAccountFieldsLoosely) {
    std::optional<LoginReply> reply = readLoginReply(
        R"({"list":[{"id":7,"ip":"127.0.0.1","port":"9001","name":"一区","client":"c","openState":2}],
            "sign":"s1","platfrom":"p9","result":5,"aid":"a1","userName":"u1","buyUserName":"b@x",
            "needSend":true,"resAddress":"http://res"})");
    ASSERT_TRUE(reply);
    ASSERT_EQ(reply->list.size(), 1u);
    EXPECT_EQ(reply->list[0].id, "7");  // compared as text with the stored last server
    EXPECT_EQ(reply->list[0].port, 9001);
    EXPECT_EQ(reply->list[0].openState, 2);
    EXPECT_EQ(reply->sign, "s1");
    EXPECT_EQ(reply->platfrom, "p9");
    EXPECT_EQ(reply->result, "5");
    EXPECT_EQ(reply->userName, "u1");
    EXPECT_TRUE(reply->needSend);
    EXPECT_EQ(reply->resAddress, "http://res");
}

// The token lies two layers deep: the message is base64 text, and the JSON inside it holds
// `access_token` within a `token` object.
TEST(LoginReply, AccessTokenComesFromTheBase64Message) {
    std::string inner = R"({"token":{"access_token":"T0K"}})";
    std::string message = platform::base64Encode({reinterpret_cast<const uint8_t*>(inner.data()), inner.size()});
    EXPECT_EQ(readAccessToken(message), "T0K");
    // Two different failures give the same empty result: "%%%" has no character of the base64
    // alphabet, while the encoded "{}" decodes to valid JSON that holds no token.
    EXPECT_FALSE(readAccessToken("%%%"));
    EXPECT_FALSE(readAccessToken(platform::base64Encode(std::vector<uint8_t>{'{', '}'})));
}

// These tests write to static AppConfig fields and to view singletons, which outlive a single
// test. SetUp renews only the channel and the selection data, so a test has to set the session or
// account values it relies on.
class LoginReplyApplied : public ::testing::Test {
  protected:
    void SetUp() override {
        AppConfig::PlatformChannel = "halvora";
        SelectServerUIView::getInstance().updateData();
    }
    static LoginReplyServer server(std::string id, int state) {
        return {.id = id, .ip = "127.0.0.1", .port = 9000, .name = "区" + id, .client = "", .openState = state};
    }
    SelectServerUIView& select = SelectServerUIView::getInstance();
};

TEST_F(LoginReplyApplied, NamesTakeTheirStateWordAndTheListFollowsTheReply) {
    LoginReply reply;
    // One entry for each state from 0 to 3. State 0 leaves the name as it came, while 1, 2 and 3
    // append a space and their word, so entry "2" with state 1 reads "区2 爆满".
    reply.list = {server("1", 0), server("2", 1), server("3", 2), server("4", 3)};
    reply.userName = "veteran";
    reply.aid = "A";
    LoginPlatformUIView::getInstance().loginServerBackState(reply);
    ASSERT_EQ(select.data.servers.size(), 4u);
    EXPECT_EQ(select.data.servers[0].name, "区1");
    EXPECT_EQ(select.data.servers[1].name, "区2 爆满");
    EXPECT_EQ(select.data.servers[2].name, "区3 推荐");
    EXPECT_EQ(select.data.servers[3].name, "区4 畅通");
    EXPECT_EQ(AppConfig::UserID, "veteran");
    EXPECT_EQ(AppConfig::UserPlatformID, "A");
    // Neither sign nor platform id came: both go out as "0".
    EXPECT_EQ(select.getServerSign(), "0");
    EXPECT_EQ(select.getServerPlatformId(), "0");

    // A shorter later reply leaves no entry of the earlier one, and a selection beyond it goes back to the first.
    select.curSelectIndex = 3;
    // The selection stands at 3 while the new list has one entry, so keeping the index would make
    // getServerID() look past the end.
    reply.list = {server("9", 0)};
    LoginPlatformUIView::getInstance().loginServerBackState(reply);
    ASSERT_EQ(select.data.servers.size(), 1u);
    EXPECT_EQ(select.curSelectIndex, 0);
    EXPECT_EQ(select.getServerID(), "9");
}

TEST(LoginReply, APortBeyondSixteenBitsIsNoPort) {
    // Each value would look like a usable port if it were merely cut down: 4294967297 is 2^32 + 1
    // and would wrap to 1, and -1 would become 65535 in sixteen bits. The entry itself stays in
    // the list, with port 0.
    for (const char* port : {"4294967297", "65536", "-1", "\"x\""}) {
        auto reply = readLoginReply(std::string(R"({"list":[{"id":"1","ip":"h","port":)") + port + "}]}");
        ASSERT_TRUE(reply) << port;
        ASSERT_EQ(reply->list.size(), 1u);
        EXPECT_EQ(reply->list[0].port, 0) << port;
    }
    EXPECT_EQ(readLoginReply(R"({"list":[{"port":"8080"}]})")->list[0].port, 8080);
}

TEST_F(LoginReplyApplied, AReplyWithoutAReachableServerChangesNothing) {
    LoginReply good;
    good.list = {server("1", 0)};
    LoginPlatformUIView::getInstance().loginServerBackState(good);
    LoginReply empty;
    empty.list = {server("5", 0)};
    // A server without an ip does not count as reachable. As it is the only entry, the whole reply
    // is dropped and the list from the first reply stays.
    empty.list[0].ip.clear();
    LoginPlatformUIView::getInstance().loginServerBackState(empty);
    ASSERT_EQ(select.data.servers.size(), 1u);
    EXPECT_EQ(select.getServerID(), "1");
}

TEST_F(LoginReplyApplied, TokenChannelsTakeAccountAndSessionLenovoOnlyTheAccount) {
    std::string inner = R"({"token":{"access_token":"SESS"}})";
    LoginReply reply;
    reply.list = {server("1", 0)};
    // Only the part before the @ becomes SdkUid, here "buyer".
    reply.buyUserName = "buyer@host";
    reply.message = platform::base64Encode({reinterpret_cast<const uint8_t*>(inner.data()), inner.size()});

    AppConfig::PlatformChannel = "lenovo_open";
    // A marker value: if it is still there after the reply, the session was not taken from the
    // message, although the message holds a readable token.
    AppConfig::SESSION = "kit";
    LoginPlatformUIView::getInstance().loginServerBackState(reply);
    EXPECT_EQ(AppConfig::SdkUid, "buyer");
    EXPECT_EQ(AppConfig::SESSION, "kit");

    AppConfig::PlatformChannel = "360_assistant";
    LoginPlatformUIView::getInstance().loginServerBackState(reply);
    EXPECT_EQ(AppConfig::SESSION, "SESS");

    // On a token channel a message that cannot be read refuses the login.
    AppConfig::SESSION = "kit";
    reply.message = "???";
    // A second account name shows the order: the message is read before the account is stored,
    // otherwise SdkUid would now be "other".
    reply.buyUserName = "other";
    LoginPlatformUIView::getInstance().loginServerBackState(reply);
    EXPECT_EQ(AppConfig::SESSION, "kit");
    EXPECT_EQ(AppConfig::SdkUid, "buyer");
}

TEST(LoginForm, ChannelFieldsGoOnlyToTheirChannel) {
    // The form is built anew on each call, so the answer follows the channel set just before it.
    auto has = [](const char* key) {
        for (const auto& [name, value] : LoginPlatformUIView::loginForm())
            if (name == key) return true;
        return false;
    };
    struct Case {
        const char* channel;
        const char* key;
    } cases[] = {{"xunlei", "userid"}, {"ledou", "channel_gameid"}, {"halvora", "deviceid"}, {"meizu_sdk", "cpid"}};
    for (const Case& c : cases) {
        for (const Case& other : cases) {
            AppConfig::PlatformChannel = other.channel;
            // This compares the pointers, not the characters. Both come from the same array of
            // four different channel names, so they are equal just when the two loops stand on the
            // same row.
            EXPECT_EQ(has(c.key), c.channel == other.channel) << c.key << " on " << other.channel;
        }
    }
    // The channel is still the last one of the loops, "meizu_sdk", so the common fields are
    // checked next to a channel field.
    for (const char* key :
         {"login_channel", "appchannel", "platform", "username", "udid", "sessionid", "sdk_version", "clientVersion"})
        EXPECT_TRUE(has(key)) << key;
}

}  // namespace
