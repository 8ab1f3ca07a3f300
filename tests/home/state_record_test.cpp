// The player record's gate, getters and energy clock.
#include <gtest/gtest.h>

#include <climits>

#include "framework/net/message_hanlder.h"
#include "framework/widgets/g_text_field.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "platform/clock.h"
#include "platform/timers.h"
#include "support/test_access.h"

namespace {

// All tests here share the TitleUI and PackUIView singletons and the static message queue, so
// whatever one test leaves in them would reach the next. SetUp and TearDown both empty the record
// and the queue for that reason.
struct PlayerState : ::testing::Test {
    TitleUI& title = TitleUI::getInstance();
    void SetUp() override {
        // A manual clock makes the countdowns exact: time moves only when second() advances it,
        // however long a test really takes.
        platform::clock::setManual(1'700'000'000'000);
        title.updateData();
        PackUIView::getInstance().updateData();
        MessageHanlder::clearQueue();
    }
    void TearDown() override {
        // The tests hang their own widgets on the singleton, and these must not outlive the test.
        title.lifeText.reset();
        title.lifeTimeText.reset();
        title.lifeButton.reset();
        title.updateData();
        MessageHanlder::clearQueue();
    }
    // Fills the record only: cur and max are points, back is the seconds until the next point. The
    // countdown starts when the test then calls setLife().
    void energy(int32_t cur, int32_t max, int32_t back) {
        title.data.cur_life = cur;
        title.data.max_life = max;
        title.data.backTime = back;
    }
    // Moves the clock one second and runs what is due.
    void second() {
        // The clock moves before the tick, so a timer that falls due at this very second runs
        // within the same call.
        platform::clock::advance(1000);
        platform::timers::tick();
    }
};

TEST_F(PlayerState, TheGateGivesTheLastLockedLevelOfACode) {
    struct Case {
        int32_t level;
        std::vector<UnlockEntry> funcs;
        int32_t code;
        int32_t expected;
    };
    // At level 10 both entries of code 5 are locked and the later one wins, giving 25. At level 26
    // only the entry for 30 is locked, and the reached 25 after it leaves that answer alone. A
    // code without an entry gives -1.
    const std::vector<Case> cases = {
        {19, {{4, 20}}, 4, 20},          {20, {{4, 20}}, 4, -1},           // a level equal to the open level is open
        {10, {{5, 30}, {5, 25}}, 5, 25}, {26, {{5, 30}, {5, 25}}, 5, 30},  // a reached entry never sets it back to -1
        {1, {{5, 30}}, 6, -1},
    };
    for (const Case& c : cases) {
        title.data.expLevel = c.level;
        title.data.funcs = c.funcs;
        EXPECT_EQ(title.getModelOpen(c.code), c.expected) << "level " << c.level << " code " << c.code;
    }
    title.updateData();
    EXPECT_EQ(title.getModelOpen(4), -1) << "without an unlock list every feature is open";
}

TEST_F(PlayerState, SecondsToFullEnergy) {
    struct Case {
        int32_t cur, max, back, expected;
    };
    // The running point takes the rest of its countdown and each further missing point 360
    // seconds: 57 of 60 with 100 left is 2 * 360 + 100 = 820. Full or overfull energy gives 0
    // whatever the countdown holds, while -1 means the time is unknown.
    const std::vector<Case> cases = {
        {57, 60, 100, 2 * 360 + 100},
        {60, 60, 100, 0},
        {65, 60, 100, 0},
        {0, 60, 100, 59 * 360 + 100},  // no energy at all still counts
        {57, 60, 0, -1},               // between a countdown's end and the energy reply
    };
    for (const Case& c : cases) {
        energy(c.cur, c.max, c.back);
        EXPECT_EQ(title.getSecondsLifeFull(), c.expected) << c.cur << "/" << c.max << " back " << c.back;
    }
    title.updateData();
    EXPECT_EQ(title.getSecondsLifeFull(), -1) << "no energy values";
}

TEST_F(PlayerState, AnEmptiedRecordReadsAsDefaults) {
    title.data.playerID = "p1";
    title.data.name = "老兵";
    title.data.expLevel = 30;
    title.data.vipLevel = 3;
    title.data.gold = 99;
    title.updateData();
    EXPECT_EQ(title.getMyPlayerID(), "");
    EXPECT_EQ(title.getMyPlayerName(), "");
    EXPECT_EQ(title.getMyPlayerLevel(), 0);
    EXPECT_EQ(title.getMyVipLevel(), 0);
    EXPECT_EQ(title.getMyGold(), 0);
}

TEST_F(PlayerState, TeamPowerSumsTheLineUpHeroesOnly) {
    auto hero = [](int32_t id, int32_t slot, int32_t power) {
        auto h = makeRef<HeroRecord>();
        h->gameID = id;
        h->isInTeam = slot;
        h->fightPower = power;
        return h;
    };
    EXPECT_EQ(title.getMyCapAbility(), 0) << "no hero list";
    // Slot 0 is a real place in the line-up and only -1 is outside it, so the sum is 100 + 20 and
    // the 1000 is left out.
    PackUIView::getInstance().data.pets = std::vector{hero(1, 0, 100), hero(2, -1, 1000), hero(3, 4, 20)};
    EXPECT_EQ(title.getMyCapAbility(), 120);
    PackUIView::getInstance().data.pets = std::vector{hero(1, 0, INT32_MAX), hero(2, 1, INT32_MAX)};
    // The sum is 4294967294, beyond 32 bits; the expected value is widened before multiplying so
    // that it does not overflow either.
    EXPECT_EQ(title.getMyCapAbility(), int64_t{INT32_MAX} * 2) << "huge powers from the server do not overflow";
}

TEST_F(PlayerState, TheCountdownTicksToZeroAndAsksForEnergy) {
    title.lifeTimeText = makeRef<GTextField>();
    // One field serves as both text and button, because the button's visibility decides whether a
    // tick rewrites the text.
    title.lifeButton = title.lifeTimeText;
    energy(59, 60, 2);
    title.setLife();
    EXPECT_EQ(title.lifeTimeText->text(), "00:02后恢复1点");
    second();
    EXPECT_EQ(title.lifeTimeText->text(), "00:01后恢复1点");
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
    second();
    EXPECT_EQ(title.lifeTimeText->text(), "00:00后恢复1点");
    EXPECT_FALSE(TestAccess::lifeCountdownRunning(title));
    ASSERT_EQ(MessageHanlder::bytesQueue().size(), 1u) << "the refill request";
    // A further second after zero shows that the stopped countdown does not queue the request
    // again.
    second();
    EXPECT_EQ(MessageHanlder::bytesQueue().size(), 1u) << "asked once";
}

TEST_F(PlayerState, AtZeroEnergyTheRefillIsAskedForToo) {
    title.lifeTimeText = makeRef<GTextField>();
    // Zero points is a value, not a missing one; no button is set here, and the countdown runs all
    // the same.
    energy(0, 60, 1);
    title.setLife();
    second();
    EXPECT_EQ(MessageHanlder::bytesQueue().size(), 1u);
}

TEST_F(PlayerState, AHiddenEnergyButtonLeavesTheTextAsItWas) {
    title.lifeTimeText = makeRef<GTextField>();
    title.lifeButton = title.lifeTimeText;
    energy(59, 60, 5);
    title.setLife();
    // setLife() has already written 00:05, so the text keeps that value while the tick takes
    // backTime from 5 to 4.
    title.lifeButton->setVisible(false);
    second();
    EXPECT_EQ(title.lifeTimeText->text(), "00:05后恢复1点");
    EXPECT_EQ(*title.data.backTime, 4) << "the record still counts";
}

TEST_F(PlayerState, FullEnergyStopsTheCountdownAndEmptiesItsText) {
    title.lifeTimeText = makeRef<GTextField>();
    title.lifeText = makeRef<GTextField>();
    energy(59, 60, 30);
    title.setLife();
    EXPECT_TRUE(TestAccess::lifeCountdownRunning(title));
    // Energy may stand above its maximum: that counts as full, and the label shows 65/60 without
    // clamping.
    energy(65, 60, 0);
    title.setLife();
    EXPECT_FALSE(TestAccess::lifeCountdownRunning(title));
    EXPECT_EQ(title.lifeTimeText->text(), "");
    EXPECT_EQ(title.lifeText->text(), "65/60");
}

TEST_F(PlayerState, LogoutStopsTheCountdown) {
    title.lifeTimeText = makeRef<GTextField>();
    energy(10, 60, 30);
    title.setLife();
    title.updateData();
    EXPECT_FALSE(TestAccess::lifeCountdownRunning(title));
    // Forty seconds outlast the 30 that were left, so a countdown still alive would have reached
    // zero and queued its request.
    for (int i = 0; i < 40; ++i) second();
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
}

TEST_F(PlayerState, UserInfoKeysFollowTheChannel) {
    title.data.playerID = "p7";
    title.data.name = "阿强";
    title.data.expLevel = 12;
    title.data.gold = 50;
    title.data.vipLevel = 2;
    using Keys = std::vector<std::pair<std::string, std::string>>;
    // The lists are compared in order. This channel takes the server id as it is and gets neither
    // name, gold nor VIP level, though the record holds them; the next one puts an S before the
    // id.
    EXPECT_EQ(title.userInfoFor("oppo", "3", "烈焰"),
              (Keys{{"USERINFO_HOSTID", "3"}, {"USERINFO_UID", "p7"}, {"USERINFO_GRADE", "12"}}));
    EXPECT_EQ(title.userInfoFor("meizu_sdk", "3", "烈焰").front(),
              (std::pair<std::string, std::string>{"USERINFO_HOSTID", "S3"}));
    EXPECT_TRUE(title.userInfoFor("halvora", "3", "烈焰").empty());
}

}  // namespace
