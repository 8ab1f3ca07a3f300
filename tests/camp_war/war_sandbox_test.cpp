// The sandbox's camp war: challenge points come back each regain time while below the most, and the map says when;
// a cooldown is cleared for its price only while it runs; only the fight under way keeps a record, with its time.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/clock.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/sandbox_replies.h"

namespace {

// Sends the veteran's requests straight to the sandbox and moves its clock by hand, so waiting
// 1200 seconds costs no time and countdowns can be checked to the second.
class WarPoints : public SandboxFrames {
  protected:
    // This is 02:00 UTC, which the record test's 02:05 depends on.
    static constexpr int64_t T0 = 1785549600;
    struct MapPoints {
        int32_t points, most, tick;
    };
    // Empties the collected frames first, so that the last one belongs to this request and not to
    // an earlier one.
    MapPoints map() {
        out.clear();
        request(session, sandbox::wire::WAR, sandbox::wire::WAR_VIEW, {});
        EXPECT_FALSE(out.empty());
        sandbox::FieldReader in(out.back().fields);
        // The points stand behind one byte and two 32-bit numbers, which must be read off in this
        // order to reach them.
        in.i8();
        in.i32();
        in.i32();
        // The three reads run from left to right, in the order of the reply's fields.
        const int32_t points = in.i32(), most = in.i32(), tick = in.i32();
        return {points, most, tick};
    }
    // A reference into the server's own books: what a test writes here is what the next request
    // works with.
    sandbox::WarMember& me() { return server.war.members["veteran"]; }
};

TEST_F(WarPoints, APointSpentFromFullComesBackAfterTheRegainTimeOneAtATimeUpToTheMost) {
    server.setClock(T0);
    me().city = 3;
    request(session, sandbox::wire::WAR, sandbox::wire::WAR_FIGHT, sandbox::FieldWriter().text("w31"));
    // The fight takes one of the 10 points, and since the veteran was full, the 1200 seconds start
    // at the fight.
    MapPoints m = map();
    EXPECT_EQ(m.points, 9);
    EXPECT_EQ(m.tick, 1200) << "the map's countdown to the next point";
    // One second short of the regain time nothing may come back yet; the next step checks the
    // exact second.
    server.setClock(T0 + 1199);
    m = map();
    EXPECT_EQ(m.points, 9);
    EXPECT_EQ(m.tick, 1);
    server.setClock(T0 + 1200);
    m = map();
    EXPECT_EQ(m.points, 10);
    EXPECT_EQ(m.tick, 0) << "full: nothing to count";

    // Several regain times at once give as many points, and never more than the most.
    me().points = 2;
    me().regainFrom = T0 + 1200;
    // 2500 seconds after regainFrom are two whole regain times and 100 seconds over: 2 + 2 = 4
    // points, and 1200 - 100 = 1100 seconds to the next.
    server.setClock(T0 + 1200 + 2 * 1200 + 100);
    m = map();
    EXPECT_EQ(m.points, 4);
    EXPECT_EQ(m.tick, 1100);
    // Fifty regain times are far more than the missing points. The surplus is dropped, and
    // regainFrom goes to 0 because no countdown runs while the points are full.
    server.setClock(T0 + 1200 + 50 * 1200);
    m = map();
    EXPECT_EQ(m.points, m.most);
    EXPECT_EQ(m.tick, 0);
    EXPECT_EQ(me().regainFrom, 0);
}

TEST_F(WarPoints, TheCityShowsThePointsThatCameBackAndAFightCanSpendThem) {
    server.setClock(T0);
    me().city = 3;
    me().points = 0;
    me().regainFrom = T0;
    // No map is asked for in between, so the fight request itself has to count the returned point:
    // 0 + 1 - 1 leaves 0.
    server.setClock(T0 + 1200);
    out.clear();
    request(session, sandbox::wire::WAR, sandbox::wire::WAR_FIGHT, sandbox::FieldWriter().text("w31"));
    EXPECT_THAT(commands(), ::testing::Contains(std::pair{sandbox::wire::WAR, sandbox::wire::WAR_FIGHT}))
        << "the point that came back is there to spend";
    EXPECT_EQ(me().points, 0);
    EXPECT_EQ(me().regainFrom, T0 + 1200) << "the next point's time runs on from the last";
}

TEST_F(WarPoints, ACooldownIsClearedForItsPriceOnlyWhileItRunsAndForWantOfDiamondsTheRechargePromptAnswers) {
    sandbox::PlayerState& p = server.account("veteran").player;
    // Kept before the loop, because each case overwrites the purse.
    const int32_t diamonds = p.gold;
    const std::pair<int, int> cleared{sandbox::wire::WAR, sandbox::wire::CLEAR_CD};
    struct Case {
        const char* what;
        int64_t endsIn;  // seconds from now
        int32_t purse;
        int32_t charged;
        bool answered;
    };
    // The first row pays the price of 10. In the second the cooldown ended 5 seconds ago, so the
    // request is answered but free. In the third the purse of 9 is one short: nothing is taken and
    // the clearing goes unanswered.
    const Case cases[] = {{"running", 100, diamonds, 10, true},
                          {"over: the screen counts slower than the clock", -5, diamonds, 0, true},
                          {"running, too few diamonds", 100, 9, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        server.setClock(T0);
        p.gold = c.purse;
        me().cooldownEnds = T0 + c.endsIn;
        out.clear();
        request(session, sandbox::wire::WAR, sandbox::wire::CLEAR_CD, {});
        EXPECT_EQ(p.gold, c.purse - c.charged);
        // Counted rather than looked for, so a doubled answer fails as well as a missing one.
        EXPECT_EQ(std::ranges::count(commands(), cleared), c.answered ? 1 : 0);
        if (!c.answered) {
            EXPECT_THAT(commands(),
                        ::testing::Contains(std::pair{sandbox::wire::VALUEADD, sandbox::wire::CMD_TOP_CHARGE}));
            EXPECT_GT(me().cooldownEnds, T0) << "the cooldown stays";
        }
    }
}

TEST_F(WarPoints, AFightAtAnAbsentPlayerIsRefusedAsSuchAndOnlyTheFightUnderWayKeepsARecordWithItsTime) {
    // The record's time is written in local time; a zero offset makes it the same on every
    // machine. The setting reaches beyond this test, so the last line hands it back.
    platform::setLocalOffsetSeconds(0);
    server.setClock(T0 + 5 * 60);  // 02:05
    me().city = 3;
    out.clear();
    request(session, sandbox::wire::WAR, sandbox::wire::WAR_FIGHT, sandbox::FieldWriter().text("nobody"));
    ASSERT_FALSE(out.empty());
    // The frame's raw bytes are searched as text, which spares decoding the dialog's layout.
    const std::string dialog(out.front().fields.begin(), out.front().fields.end());
    EXPECT_NE(dialog.find("该玩家已不在此城"), std::string::npos);
    EXPECT_EQ(me().points, me().maxPoints) << "nothing spent";

    // A result with no fight under way is answered and keeps nothing.
    out.clear();
    request(session, sandbox::wire::WAR, sandbox::wire::WAR_FIGHT_RESULT, sandbox::FieldWriter().text("w31").i8(2));
    EXPECT_THAT(commands(), ::testing::Contains(std::pair{sandbox::wire::WAR, sandbox::wire::WAR_FIGHT_RESULT}));
    EXPECT_TRUE(me().records.empty());
    EXPECT_EQ(me().streak, 0);

    // The result sent next is the same as the one above that kept nothing; the fight opened here
    // is what makes it leave a record and raise the streak to 1.
    request(session, sandbox::wire::WAR, sandbox::wire::WAR_FIGHT, sandbox::FieldWriter().text("w31"));
    request(session, sandbox::wire::WAR, sandbox::wire::WAR_FIGHT_RESULT, sandbox::FieldWriter().text("w31").i8(2));
    ASSERT_EQ(me().records.size(), 1u);
    EXPECT_EQ(me().records.front().time, "02:05");
    EXPECT_EQ(me().streak, 1);
    platform::setLocalOffsetSeconds(std::nullopt);
}

}  // namespace
