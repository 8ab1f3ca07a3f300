// The sandbox's chat: a sent line comes back bearing the time it was sent, and the lines a first opening brings were
// said before it.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

constexpr int CMD_CHAT = 2, WORLD = 1, PRIVATE = 2;

// A chat line's fields up to its last, the time it was said.
std::string lineTime(sandbox::FieldReader& in) {
    if (in.i8() == PRIVATE) {
        in.text();
        in.i32();
    }
    for (int i = 0; i < 3; ++i) in.text();
    in.i32();
    in.text();
    in.i32();
    return in.text();
}

class ChatServer : public SandboxFrames {
  protected:
    void SetUp() override { platform::setLocalOffsetSeconds(0); }
    void TearDown() override { platform::setLocalOffsetSeconds(std::nullopt); }
    // The text of the echo's last field: its time.
    std::string echoTime(int channel, const std::string& to) {
        out.clear();
        request(session, sandbox::wire::CHAT, CMD_CHAT, sandbox::FieldWriter().i8(channel).text("你好").text(to));
        for (const SandboxFrame& f : out) {
            if (f.module != sandbox::wire::CHAT || f.command != CMD_CHAT) continue;
            sandbox::FieldReader in(f.fields);
            return lineTime(in);
        }
        return "no echo";
    }
};

TEST_F(ChatServer, ASentLineComesBackWithTheTimeItWasSent) {
    server.setClock(1785549600 + 7 * 3600 + 9 * 60);  // 09:09
    EXPECT_EQ(echoTime(WORLD, ""), "09:09");
    server.setClock(1785549600 + 12 * 3600 + 30 * 60);
    EXPECT_EQ(echoTime(PRIVATE, "p1002"), "14:30");
}

TEST_F(ChatServer, TheLinesOfAFirstOpeningWereSaidBeforeItWhateverTheHour) {
    for (const int64_t at : {int64_t{1785549600} + 5 * 3600 + 2 * 60, int64_t{1785549600} - 2 * 3600 + 3 * 60}) {
        server.setClock(at);  // 07:02, then 00:03
        sandbox::Session s = connect();
        out.clear();
        request(s, sandbox::wire::CHAT, 1, sandbox::FieldWriter());
        const std::string now = at % 86400 / 3600 == 7 ? "07:02" : "00:03";
        std::vector<std::string> times;
        for (const SandboxFrame& f : out) {
            if (f.module != sandbox::wire::CHAT || f.command != CMD_CHAT) continue;
            sandbox::FieldReader in(f.fields);
            times.push_back(lineTime(in));
        }
        ASSERT_EQ(times.size(), 4u);
        EXPECT_EQ(times.back(), now) << "the private line";
        if (now == "07:02") {
            EXPECT_EQ(times, (std::vector<std::string>{"06:57", "06:58", "06:59", "07:02"}));
        } else {
            EXPECT_EQ(times, (std::vector<std::string>{"23:58", "23:59", "00:00", "00:03"})) << "from before midnight";
        }
    }
}

}  // namespace
