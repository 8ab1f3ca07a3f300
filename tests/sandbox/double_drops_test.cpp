// The double-drop event: the post-login flag and text say whether it runs, and the normal stages' wins and sweeps
// pay what they say, twice the drops while it runs and once otherwise. Read with the client's own readers.
#include <gtest/gtest.h>

#include <map>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/player_messages.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldWriter;

constexpr int32_t TICKET = 10020014, POTION = 10020001;

class DoubleDrops : public SandboxFrames {
  protected:
    sandbox::PlayerState& veteran() { return server.account("veteran").player; }
    PlayerFlags flags() {
        out.clear();
        sandbox::PlayerModule::sendGoHome(server, session);
        return readGoHome(*bodyOf(3, 1)).flags;
    }
    int32_t stack(int32_t code) { return sandbox::stackCount(veteran(), code); }
    // A three-star win of the stage, with energy and attempts to spare.
    void win(int32_t stage) {
        veteran().life = 60;
        for (auto& chapter : veteran().hard)
            for (auto& s : chapter.stages) s.used = 0;
        out.clear();
        request(session, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(stage));
        out.clear();
        request(session, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_FIGHT_AWARD,
                FieldWriter().i32(stage).i8(2).i8(3).i32(0).i32(0).i32(30000));
    }
};

TEST_F(DoubleDrops, TheFlagAndTheDropsPaidAgree) {
    for (const bool running : {true, false}) {
        SCOPED_TRACE(running ? "the event runs" : "no event");
        veteran().doubleNormalDrops = running;
        const PlayerFlags f = flags();
        EXPECT_EQ(f.OpenNormal, running);
        EXPECT_FALSE(f.OpenDard) << "no event on the hard stages";
        EXPECT_EQ(f.showDouble, running ? "本周末普通关卡掉落翻倍" : "");
        const int32_t times = running ? 2 : 1;
        // A normal stage's win pays each drop of its list so many times over; a hard stage's once.
        for (const int32_t stage : {3003, 2101}) {
            const int32_t paid = stage == 3003 ? times : 1;
            std::map<int32_t, int32_t> before;
            for (auto [code, count] : sandbox::stageRewards(server, stage).drops) before[code] = stack(code);
            const int32_t level = veteran().level;
            win(stage);
            for (auto [code, count] : sandbox::stageRewards(server, stage).drops) {
                const int32_t levelGift = code == POTION && veteran().level > level ? 2 : 0;
                EXPECT_EQ(stack(code), before[code] + paid * count + levelGift) << stage << " item " << code;
            }
        }
        // A sweep of a normal stage likewise, as its summary names it.
        veteran().exp = "0";
        veteran().life = 60;
        veteran().sweepsToday = 0;
        const int32_t potions = stack(POTION), tickets = stack(TICKET);
        out.clear();
        request(session, sandbox::wire::PLAYER, sandbox::wire::FIGHT_KILL_AUTO, FieldWriter().i32(3002).i32(2));
        const SweepResult sweep = readSweepResult(*bodyOf(sandbox::wire::PLAYER, sandbox::wire::FIGHT_KILL_AUTO));
        ASSERT_EQ(sweep.wipeOutArr.size(), 2u);
        int32_t named = 0;
        for (const WipeOutEntry& e : sweep.wipeOutArr)
            for (const WipeOutItem& item : e.itemInfoArr)
                if (item.code == POTION) named += item.num;
        EXPECT_EQ(named, 2 * times) << "the summary names the doubled drops";
        EXPECT_EQ(stack(POTION), potions + 2 * times) << "and the bag holds them";
        EXPECT_EQ(stack(TICKET), tickets - 2) << "a sweep still spends one ticket and gives none";
    }
}

}  // namespace
