// The sandbox's chat: a sent line comes back bearing the time it was sent.
#include <gtest/gtest.h>

#include "platform/clock.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

constexpr int CMD_CHAT = 2, WORLD = 1, PRIVATE = 2;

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
        return "no echo";
    }
};

TEST_F(ChatServer, ASentLineComesBackWithTheTimeItWasSent) {
    server.setClock(1785549600 + 7 * 3600 + 9 * 60);  // 09:09
    EXPECT_EQ(echoTime(WORLD, ""), "09:09");
    server.setClock(1785549600 + 12 * 3600 + 30 * 60);
    EXPECT_EQ(echoTime(PRIVATE, "p1002"), "14:30");
}

}  // namespace
