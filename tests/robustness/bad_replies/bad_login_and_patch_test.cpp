// The login reply and the patch list, the two texts the login road takes from outside, in bad copies: cut at every
// offset, bytes changed, extreme and wrongly typed values, deep nesting. Each is read the way the road reads it; none
// may crash, and what is read stays in range.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "game/login/login_platform_ui_view.h"
#include "platform/codecs.h"
#include "platform/json.h"
#include "platform/xml.h"

namespace {

// The login reply as the login service writes it.
const char* GOOD_LOGIN =
    R"({"code":0,"list":[{"id":"s1","ip":"127.0.0.1","port":7001,"name":"一区","client":"1","openState":1}],)"
    R"("sign":"sign-veteran","platfrom":"pf","result":0,"aid":"aid-veteran","userName":"veteran",)"
    R"("buyUserName":"veteran@sandbox","needSend":false,"resAddress":"http://127.0.0.1:7002/res/",)"
    R"("message":"eyJ0b2tlbiI6eyJhY2Nlc3NfdG9rZW4iOiJ0b2tlbi12ZXRlcmFuIn19"})";

// The body goes through the HTTP reply's checks and parse and the login's own reading, as the login screen does it.
std::optional<LoginReply> readAsTheRoadDoes(const std::string& body) {
    // The depth check comes before the parse, because dump() below walks the value recursively and
    // very deep nesting could use up the stack.
    if (platform::jsonNestsTooDeep(body)) return std::nullopt;
    // With exceptions off, bad text gives a discarded value instead of a throw. The parser also
    // rejects malformed UTF-8, on which dump() would throw.
    nlohmann::json reply = nlohmann::json::parse(body, nullptr, false);
    if (reply.is_discarded()) return std::nullopt;
    std::optional<LoginReply> read = readLoginReply(reply.dump());
    // The token itself is dropped here: the call is made so that a damaged message also goes
    // through its reader.
    if (read && read->message) readAccessToken(*read->message);
    return read;
}

// A refused reply passes, since refusal is a proper answer to bad text; only a reply that was read
// has its ports checked against 0 to 65535.
void expectSound(const std::optional<LoginReply>& read, const std::string& what) {
    if (!read) return;
    for (const LoginReplyServer& s : read->list) {
        EXPECT_GE(s.port, 0) << what;
        EXPECT_LE(s.port, 65535) << what;
    }
}

// The baseline for the bad copies: if the good text were refused, the tests below could pass
// without reading anything.
TEST(BadLoginReply, TheGoodReplyReadsWhole) {
    const std::optional<LoginReply> read = readAsTheRoadDoes(GOOD_LOGIN);
    ASSERT_TRUE(read);
    ASSERT_EQ(read->list.size(), 1u);
    EXPECT_EQ(read->list[0].port, 7001);
    EXPECT_EQ(readAccessToken(*read->message), "token-veteran");
}

TEST(BadLoginReply, CutAtEveryOffsetOrWithBytesChanged) {
    const std::string good = GOOD_LOGIN;
    // Lengths run from the empty text to one byte short of the whole, so the intact reply is not
    // among them.
    for (size_t keep = 0; keep < good.size(); ++keep) expectSound(readAsTheRoadDoes(good.substr(0, keep)), "cut");
    // A fixed seed gives the same bad copies on every run, so a failure can be repeated.
    std::mt19937 random(20261229);
    for (int i = 0; i < 2000; ++i) {
        std::string bad = good;
        // One to four writes in turn: i = 0 makes one, i = 3 makes four, i = 4 one again. Two
        // writes may hit the same byte.
        for (int n = 1 + i % 4; n > 0; --n) bad[random() % bad.size()] = static_cast<char>(random());
        expectSound(readAsTheRoadDoes(bad), "changed: " + bad);
    }
}

TEST(BadLoginReply, ExtremeAndWronglyTypedValuesReadAsNoneOrInRange) {
    // Numbers around the edges of the integer types and of the port range, such as 65536, one past
    // the last port, then numbers as text and values of every other JSON type.
    const char* values[] = {"1e300",
                            "-1e300",
                            "1.5e19",
                            "-9.3e18",
                            "18446744073709551615",
                            "-9223372036854775808",
                            "65536",
                            "-1",
                            "0.5",
                            "\"7001\"",
                            "\"99999999999999999999\"",
                            "\"x\"",
                            "null",
                            "true",
                            "[]",
                            "{}",
                            "[1,2]"};
    const char* keys[] = {"code", "list", "port", "openState", "needSend", "id", "message", "sign"};
    for (const char* key : keys) {
        for (const char* value : values) {
            std::string body = GOOD_LOGIN;
            const std::string field = std::string("\"") + key + "\":";
            // The quote before the key and the colon after it are part of the search, so id does
            // not match inside aid. The first match is taken, which for id, port and openState
            // lies in the server entry.
            const size_t at = body.find(field) + field.size();
            size_t end = at;
            int depth = 0;
            // Walks to the comma or closing bracket that ends the value at its own depth. For
            // list, the commas inside the entry are passed at depth 2 and the walk stops at the
            // one after the closing bracket; for openState it stops at the entry's own brace.
            // Quotes simply toggle, which is enough because the good text has no escaped ones.
            for (bool inText = false; end < body.size(); ++end) {  // the end of the old value
                const char c = body[end];
                if (c == '"') inText = !inText;
                if (inText) continue;
                if (c == '[' || c == '{') ++depth;
                if (c == ']' || c == '}') {
                    if (depth == 0) break;
                    --depth;
                }
                if (c == ',' && depth == 0) break;
            }
            body.replace(at, end - at, value);
            const std::string what = std::string(key) + " = " + value;
            const std::optional<LoginReply> read = readAsTheRoadDoes(body);
            // Each replacement is valid JSON, so the body stays an object and must be read,
            // whatever becomes of the one field.
            ASSERT_TRUE(read) << what << " is still an object";
            expectSound(read, what);
            if (std::string(key) == "port" && std::string(value) == "\"7001\"") {
                EXPECT_EQ(read->list[0].port, 7001) << "a port may come as text";
            }
        }
    }
}

TEST(BadLoginReply, DeepNestingIsRefusedWithoutRunningTheStackOut) {
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    EXPECT_FALSE(readAsTheRoadDoes(deep));
    const std::string inList = std::string(R"({"code":0,"list":)") + deep + "}";
    expectSound(readAsTheRoadDoes(inList), "deep list");
    // Called directly, without the depth check of the road, so the reader has to refuse deep text
    // by itself.
    EXPECT_FALSE(readLoginReply(deep));
    // The token inside the message is a JSON text of its own.
    const std::vector<uint8_t> braces(100000, '{');
    // The outer depth check sees the message only as a string, so nesting hidden in it must be
    // refused by the token reader.
    EXPECT_FALSE(readAccessToken(platform::base64Encode(braces)));
}

// The patch list as the update server writes it.
const char* GOOD_PATCH = R"(<?xml version="1.0" encoding="utf-8"?>
<patch>
  <downLoadUrl>http://127.0.0.1:7002/patch/</downLoadUrl>
  <version>p1</version>
  <reses>
    <url size="12" v="a1">res/ui/a.png</url>
    <url size="3" v="b2">res/txt/b.txt?x=1</url>
  </reses>
</patch>
)";

TEST(BadPatchList, CutChangedAndDeepListsParseOrAreRefused) {
    ASSERT_TRUE(platform::parseXml(GOOD_PATCH));
    const std::string good = GOOD_PATCH;
    // The results are ignored, as a cut may still be well formed: the last one loses only the
    // final line break. What counts is that the parser returns.
    for (size_t keep = 0; keep < good.size(); ++keep) platform::parseXml(good.substr(0, keep));
    std::mt19937 random(20261229);
    for (int i = 0; i < 2000; ++i) {
        std::string bad = good;
        for (int n = 1 + i % 4; n > 0; --n) bad[random() % bad.size()] = static_cast<char>(random());
        platform::parseXml(bad);
    }
    // Every tag is closed in order, so the text is well formed and the refusal must come from its
    // depth of 100000.
    std::string deep;
    for (int i = 0; i < 100000; ++i) deep += "<a>";
    for (int i = 0; i < 100000; ++i) deep += "</a>";
    EXPECT_FALSE(platform::parseXml(deep));
}

}  // namespace
