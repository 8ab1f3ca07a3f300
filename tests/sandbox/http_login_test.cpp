/*
 * Sends real HTTP requests to the sandbox's login and update ports and checks both the answers and
 * what the server recorded. Callbacks store their result in a local optional, and pumping runs
 * until it is filled. Server switches such as dropped, refused or silent logins are set under the
 * server's lock before the request goes out. Since callbacks capture locals by reference, each
 * test waits for its answer before it ends.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "framework/net/http_manager.h"
#include "platform/http_client.h"
#include "sandbox/sandbox_rig.h"

namespace {

using sandboxtest::SandboxRig;

class HttpLogin : public SandboxRig {
  protected:
    // cmdType travels in the query string and the other fields in the form; the server's record
    // holds both together, as the first test checks.
    std::string loginUrl() const {
        return "http://127.0.0.1:" + std::to_string(server.loginPort()) +
               "/K7dorsek/servlet/GameServerlet?cmdType=userLogin";
    }
    HttpManager::Form form(const std::string& account) const {
        return {{"login_channel", "halvora"}, {"platform", "ad"}, {"username", account}, {"sessionid", "s"}};
    }
    HttpManager& http = HttpManager::getInstance();
};

TEST_F(HttpLogin, ALoginReplyListsTheServersOnTheGamePortAndTheAccount) {
    std::optional<nlohmann::json> reply;
    // The failure callback fails the test at once, so a transport error is not mistaken for a slow
    // reply.
    http.sendMessage(
        form("veteran"), loginUrl(), [&](const nlohmann::json& r) { reply = r; }, [] { FAIL(); });
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_EQ((*reply)["code"], 0);
    EXPECT_EQ((*reply)["userName"], "veteran");
    ASSERT_EQ((*reply)["list"].size(), 2u);
    EXPECT_EQ((*reply)["list"][1]["id"], "2");
    EXPECT_EQ((*reply)["list"][1]["port"], server.gamePort());
    // The record belongs to the server, so it is read under its lock, and only after the reply
    // shows that the request was handled.
    std::lock_guard guard(server.lock());
    ASSERT_EQ(server.http().loginForms.size(), 1u);
    EXPECT_EQ(server.http().loginForms[0].at("login_channel"), "halvora");
    EXPECT_EQ(server.http().loginForms[0].at("cmdType"), "userLogin");
}

TEST_F(HttpLogin, ARetryStartedFromTheFailureCallbackKeepsItsOwnFailureCallback) {
    {
        std::lock_guard guard(server.lock());
        // Two drops give three sends: the first fails (failures 1), its retry fails (failures 2),
        // and the third is answered. A count of 2 therefore shows that the retry's own failure
        // callback was called too.
        server.http().dropLogins = 2;
    }
    int failures = 0;
    std::optional<nlohmann::json> reply;
    // A named std::function, because the lambda passes itself on as the next attempt's failure
    // callback. That send starts while the previous failure is still being reported, so the new
    // callback must survive the end of the old one.
    std::function<void()> retry = [&] {
        ++failures;
        http.sendMessage(
            form("new"), loginUrl(), [&](const nlohmann::json& r) { reply = r; }, retry);
    };
    http.sendMessage(
        form("new"), loginUrl(), [&](const nlohmann::json& r) { reply = r; }, retry);
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_EQ(failures, 2);
    EXPECT_EQ((*reply)["userName"], "new");
}

TEST_F(HttpLogin, ARefusedLoginIsAReplyWithCodeOne) {
    {
        std::lock_guard guard(server.lock());
        server.http().refuseLogins = true;
    }
    std::optional<nlohmann::json> reply;
    // A refusal is still a well-formed answer: it comes through the reply callback with code 1,
    // and the failure callback must stay unused.
    http.sendMessage(
        form("new"), loginUrl(), [&](const nlohmann::json& r) { reply = r; }, [] { FAIL(); });
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_EQ((*reply)["code"], 1);
}

TEST_F(HttpLogin, ASilentLoginServiceAnswersOnlyOnceItSpeaksAgain) {
    {
        std::lock_guard guard(server.lock());
        server.http().silent = true;
    }
    std::optional<nlohmann::json> reply;
    bool failed = false;
    http.sendMessage(
        form("veteran"), loginUrl(), [&](const nlohmann::json& r) { reply = r; }, [&] { failed = true; });
    // Silence counts as neither success nor failure, so both callbacks must still be untouched
    // after this wait.
    pumpFor(100);
    EXPECT_FALSE(reply || failed);
    {
        std::lock_guard guard(server.lock());
        server.http().silent = false;
    }
    // The test sends nothing again; the reply belongs to the request made while the service was
    // silent.
    ASSERT_TRUE(pumpUntil([&] { return reply.has_value(); }));
    EXPECT_FALSE(failed);
}

TEST_F(HttpLogin, BulletinFeedbackAndVersionFiles) {
    // Makes the asynchronous send look synchronous by pumping until the response is in. It uses
    // EXPECT because ASSERT cannot be used in a lambda that returns a value; on a timeout the
    // caller gets an empty response.
    auto post = [&](const std::string& body) {
        std::optional<platform::HttpResponse> got;
        platform::HttpRequest request;
        request.url = "http://127.0.0.1:" + std::to_string(server.loginPort()) + "/K7bullent/bullent";
        request.method = "POST";
        request.body = body;
        request.contentType = "application/x-www-form-urlencoded";
        platform::httpSend(request, [&](const platform::HttpResponse& r) { got = r; });
        EXPECT_TRUE(pumpUntil([&] { return got.has_value(); }));
        return got.value_or(platform::HttpResponse{});
    };
    nlohmann::json bulletin =
        nlohmann::json::parse(post(platform::formEncode({{"cmdType", "view"}, {"channel", "ad"}})).body);
    EXPECT_EQ(bulletin["cmdType"], "view");
    EXPECT_EQ(bulletin["maintain"], 1);
    EXPECT_EQ(bulletin["jump"], 0);
    EXPECT_FALSE(bulletin["bullent"].get<std::string>().empty());

    // The message holds an ampersand, spaces and Chinese text on purpose. Unescaped, the ampersand
    // would end the messageInfo field early, and the record below would lose its tail.
    platform::HttpResponse feedback = post(platform::formEncode(
        {{"cmdType", "feedback"}, {"playerID", "7"}, {"messageType", "Bug类"}, {"messageInfo", "卡住了 & 闪退"}}));
    EXPECT_EQ(feedback.body, "0");
    {
        std::lock_guard guard(server.lock());
        ASSERT_EQ(server.http().feedback.size(), 1u);
        EXPECT_EQ(server.http().feedback[0], "7|Bug类|卡住了 & 闪退");
    }

    // The version file comes from the update port, not the login port, and is fetched without a
    // form body.
    std::optional<platform::HttpResponse> version;
    platform::HttpRequest get;
    get.url = "http://127.0.0.1:" + std::to_string(server.updatePort()) + "/halvoraclient/AndroidAppVersion.xml";
    platform::httpSend(get, [&](const platform::HttpResponse& r) { version = r; });
    ASSERT_TRUE(pumpUntil([&] { return version.has_value(); }));
    EXPECT_TRUE(version->ok());
    EXPECT_NE(version->body.find("<version>1.0.0</version>"), std::string::npos);
    EXPECT_NE(version->body.find("<url chanel=\"halvora\">"), std::string::npos);
}

}  // namespace
