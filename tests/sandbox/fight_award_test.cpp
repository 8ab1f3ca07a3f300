// Every fight's award request carries a count of fighter statistics; the sandbox reads past them whatever count a
// client claims, so a count whose size overflows must still end at the request's end.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldWriter;

class FightAwards : public SandboxReplies {};

TEST_F(FightAwards, AHugeStatisticsCountRunsIntoTheRequestsEndInEveryModule) {
    // Eleven ints each: this count's byte size does not fit in 32 bits.
    constexpr int32_t COUNT = 0x10000000;
    struct Case {
        const char* what;
        SandboxModule module;
        int command;
        FieldWriter head;  // the fields before the count
    };
    const Case cases[] = {
        {"stage", sandbox::handlePlayerModule, sandbox::wire::MAP_NPC_FIGHT_AWARD, FieldWriter().i32(3001).i8(0).i8(3)},
        {"arena", sandbox::handleArenaModule, sandbox::wire::PVP_FIGHT_NEXT, FieldWriter().i32(5).i8(0)},
        {"trial", sandbox::handleArenaModule, sandbox::wire::TRIAL_FIGHT_NEXT, FieldWriter().i32(1).i8(0).i32(100)},
        {"world boss", sandbox::handleWorldBossModule, sandbox::wire::WORLD_BOSS_FIGHT_AWARD,
         FieldWriter().i32(1).i8(0).i32(100)},
        {"event", sandbox::handleActionModule, sandbox::wire::CMD_ACTION_FIGHT_AWARD,
         FieldWriter().i32(1).i32(2).i8(0).i8(3)},
        {"exploration", sandbox::handleExploreModule, CommandConfig::JUNGLE_FIGHT_AWARD, FieldWriter().i8(0)},
        {"tower", sandbox::handleTowerModule, sandbox::wire::CLEAN_FIGHT_AWARD, FieldWriter().i8(0)},
    };
    for (const Case& c : cases) {
        FieldWriter fields = c.head;
        fields.i32(COUNT);
        for (int i = 0; i < 4; ++i) fields.i32(0);  // what a wrapped count would have left to read
        sandbox::FieldReader in(fields.bytes());
        EXPECT_THROW(c.module(server, session, c.command, in), sandbox::BadRequest) << c.what;
    }
}

}  // namespace
