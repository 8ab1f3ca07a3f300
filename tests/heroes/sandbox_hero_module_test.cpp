// The sandbox's hero module: what it pushes around a gear change, in the order the client's screens rely on.
#include <gtest/gtest.h>

#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldReader;
using sandbox::FieldWriter;

class SandboxHeroes : public SandboxFrames {
  protected:
    void pet(int command, const FieldWriter& fields) { request(session, sandbox::wire::PET, command, fields); }
};

TEST_F(SandboxHeroes, AGearChangePushesTheHeroBeforeTheReplyAndItsPowerAfter) {
    // Body armour into hero 1's empty slot 3: the piece leaves the pack, then the hero record, the reply with the
    // piece's own icon, the attributes.
    pet(1, FieldWriter().i32(1).i32(20030002).i8(3));
    EXPECT_EQ(commands(), (std::vector<std::pair<int, int>>{{4, 3}, {4, 4}, {5, 1}, {4, 21}}));
    FieldReader reply(out[2].fields);
    EXPECT_EQ(reply.i32(), 1);
    EXPECT_EQ(reply.i8(), 3);
    EXPECT_EQ(reply.i32(), 20030002);
    EXPECT_EQ(reply.i16(), 322) << "the equipment table's picture of the piece";
    FieldReader attributes(out[3].fields);
    EXPECT_EQ(attributes.i32(), 1);
    EXPECT_EQ(attributes.i32(), sandbox::heroPower(server, server.account("veteran").player.heroes[0]))
        << "power with a third piece";
    // Taken off again: back into the pack, the hero record without its bonuses, the reply, then the power without it.
    out.clear();
    pet(2, FieldWriter().i32(1).i8(3));
    EXPECT_EQ(commands(), (std::vector<std::pair<int, int>>{{4, 3}, {4, 4}, {5, 2}, {4, 21}}));
    FieldReader back(out[3].fields);
    back.i32();
    EXPECT_EQ(back.i32(), sandbox::heroPower(server, server.account("veteran").player.heroes[0]));
}

}  // namespace
