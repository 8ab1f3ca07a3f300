// The later sections' entries without their screens: which step and record each server constant starts, how a gate
// rests the road, and which board step an armed board runs when a level comes out of order.
#include <gtest/gtest.h>

#include "game/campaign/up_level_ui.h"
#include "game/home/title_ui.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"
#include "game/tutorial/guide_record.h"
#include "platform/clock.h"
#include "sandbox/accounts.h"
#include "sandbox/modules.h"
#include "support/test_access.h"

namespace {

// Works on the shared Guide and level-up board directly, with no screen opened, so a test sees
// what a start or a board event does by itself.
class LaterRules : public ::testing::Test {
  protected:
    // The clock setting outlives the fixture, so TearDown has to give the system clock back or
    // later tests would run in frozen time.
    void SetUp() override { platform::clock::setManual(1785549600000); }
    // The guide, its player, the board and the title data are singletons. Googletest runs this
    // even after a failed ASSERT, so an armed gate or a set level can't leak into the next test.
    void TearDown() override {
        guide.end();
        GuidePlayer::getInstance().dispose();
        UpLevelUI::getInstance().removeGuideEvent();
        TitleUI::getInstance().data.expLevel.reset();
        platform::clock::useSystem();
    }
    Guide& guide = Guide::getInstance();
};

TEST_F(LaterRules, EachGateConstantArmsTheBoardWithARecordOfItsOwnAndRestsTheRoad) {
    struct Case {
        int section, gate, record;
        const char* name;
    };
    // Several constants can lead to one gate: STEP_1_FIGHT4_OK and STEP_1_LEVELUP both arm G39
    // under record 7000. STEP_1_XJ_OK and STEP_1_FRIEND_OK stay apart, with G123 under 9100 and
    // G125 under 16000.
    for (const Case& c : {
             Case{Guide::STEP_1_FIGHT4_OK, Guide::G39, 7000, "抽卡完成&11级升级弹板"},
             Case{Guide::STEP_1_LEVELUP, Guide::G39, 7000, "抽卡完成&11级升级弹板"},
             Case{Guide::STEP_1_PVP_OK, Guide::G86, 13000, "开启竞技场玩法完成&12级升级弹板"},
             Case{Guide::STEP_1_LEVELUP19, Guide::G86, 13000, "开启竞技场玩法完成&12级升级弹板"},
             Case{Guide::STEP_1_XJ_OK, Guide::G123, 9100, "开启献祭玩法完成&13级升级弹板"},
             Case{Guide::STEP_1_FRIEND_OK, Guide::G125, 16000, "开启献祭玩法完成&14级升级弹板"},
             Case{Guide::STEP_1_HARDSTAGE_OK, Guide::G60, 10000, "开启社交完成&17级升级弹板"},
             Case{Guide::STEP_1_LEVELUP17, Guide::G60, 10000, "开启社交完成&17级升级弹板"},
         }) {
        // No end() between cases, so a start must also replace the gate and the open record that
        // the case before left behind.
        guide.start(c.section, 1);
        EXPECT_EQ(guide.guideID, c.gate) << c.section;
        EXPECT_FALSE(guide.isGuding) << c.section;
        EXPECT_FALSE(guide.frameShown()) << c.section;
        // The board holds the same gate number as the guide. That number is what a later board
        // event finds armed, while the guide itself holds no screen.
        EXPECT_EQ(UpLevelUI::getInstance().getGuideID(), c.gate) << c.section;
        const GuideRecord* r = guide.openRecord();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->tutorial_id, c.record) << c.section;
        EXPECT_EQ(r->tutorial_name, c.name);
        EXPECT_EQ(r->tutorial_max, 2);
        EXPECT_EQ(r->tutorial_num, 1) << "the gate counts itself";
        EXPECT_EQ(r->step_type, 0);
    }
}

TEST_F(LaterRules, TheArenaSectionWaitsUnmaskedAndTheOthersMaskTheHomeScreen) {
    struct Case {
        int section, first, record, max;
        bool masked;
    };
    for (const Case& c :
         {Case{Guide::STEP_1_PVP, Guide::G41, 8000, 3, false}, Case{Guide::STEP_1_XJ, Guide::G71, 14000, 6, true},
          Case{Guide::STEP_1_FRIEND, Guide::G92, 9200, 8, true},
          Case{Guide::STEP_1_HARDSTAGE, Guide::G79, 17000, 7, true}}) {
        // Ends the section before, so the mask read below belongs to this start and not to an
        // earlier one.
        guide.end();
        guide.start(c.section, 1);
        EXPECT_EQ(guide.guideID, c.first) << c.section;
        EXPECT_TRUE(guide.isGuding);
        EXPECT_EQ(TestAccess::maskShown(guide), c.masked) << c.section;
        EXPECT_EQ(guide.openRecord()->tutorial_id, c.record);
        EXPECT_EQ(guide.openRecord()->tutorial_max, c.max);
    }
    // The exploration section's end starts nothing, and ends what ran.
    guide.end();
    guide.start(Guide::STEP_1_XJ, 1);
    // Clears the flag by hand but leaves step G71 and its mask standing. The -1 and the missing
    // mask below are therefore the work of the STEP_1_FARM_OK start.
    guide.isGuding = false;
    guide.start(Guide::STEP_1_FARM_OK, 1);
    EXPECT_EQ(guide.guideID, -1);
    EXPECT_FALSE(TestAccess::maskShown(guide));
}

TEST_F(LaterRules, ABoardOutOfOrderRunsItsOwnLevelsStepAndLevelsBetweenLeaveTheGateArmed) {
    UpLevelUI& board = UpLevelUI::getInstance();
    PlayerRecord& player = TitleUI::getInstance().data;
    // These levels have no step of their own. The event must change nothing: guide and board both
    // still hold G39, ready for a later level.
    for (int level : {5, 10, 15, 16, 18}) {
        guide.start(Guide::STEP_1_LEVELUP, 1);
        player.expLevel = level;
        guide.recevieGuideEvent(board);
        EXPECT_EQ(guide.guideID, Guide::G39) << level;
        EXPECT_EQ(board.getGuideID(), Guide::G39) << level;
        // Each pass arms the gate afresh, so a level is judged alone and not on what the level
        // before it did.
        guide.end();
    }
    struct Case {
        int level, step;
    };
    // The level picks the step, not the armed gate. With G39 armed, level 11 runs G40, but level
    // 12 runs G87, although STEP_1_LEVELUP did not arm the gate for that level.
    for (const Case& c : {Case{11, Guide::G40}, Case{12, Guide::G87}, Case{13, Guide::G124}, Case{14, Guide::G126},
                          Case{17, Guide::G61}}) {
        guide.start(Guide::STEP_1_LEVELUP, 1);
        player.expLevel = c.level;
        guide.recevieGuideEvent(board);
        EXPECT_EQ(guide.guideID, c.step) << c.level;
        EXPECT_TRUE(guide.isGuding);
        // Running a step disarms the board, so the same gate can't fire a second time; the frame
        // then sits on the board's own button.
        EXPECT_EQ(board.getGuideID(), -1);
        EXPECT_EQ(guide.targetRect.x, Guide::BOARD_BUTTON.x);
        EXPECT_EQ(guide.targetRect.y, Guide::BOARD_BUTTON.y);
        guide.end();
    }
}

}  // namespace

namespace {

// Past stage 1-4 the sandbox reads the road's place from the role's level, since the client reports no section as
// it goes; a closed exploration record ends the road.
TEST(LaterResume, TheLevelNamesTheSectionALoginResumes) {
    sandbox::PlayerState p = sandbox::newPlayer("新人");
    for (int32_t code : {1, 3, 4}) {
        sandbox::HeroState h;
        h.code = code;
        // Code 3 gets 2 and code 4 gets 3, while code 1 stays at 0 and is the one given gear.
        h.isInTeam = code == 1 ? 0 : code - 1;
        if (code == 1) h.gear = {20010001};
        p.heroes.push_back(h);
    }
    // With these stages cleared, the level and the hard-stage mark are what differ between the
    // cases below.
    for (sandbox::StageState& s : p.normal.front().stages) s.clears = 1;
    struct Case {
        int32_t level;
        bool hardAsked;
        int section;
    };
    // The mark matters as well as the level: level 15 with the hard stage used gives
    // STEP_1_HARDSTAGE_OK, yet level 16 without it falls back to STEP_1_HARDSTAGE. From 17 to 30
    // the answer stays STEP_1_FARM.
    for (const Case& c : {Case{5, false, Guide::STEP_1_LEVELUP}, Case{10, false, Guide::STEP_1_LEVELUP},
                          Case{11, false, Guide::STEP_1_PVP_OK}, Case{12, false, Guide::STEP_1_XJ},
                          Case{13, false, Guide::STEP_1_FRIEND}, Case{14, false, Guide::STEP_1_HARDSTAGE},
                          Case{15, true, Guide::STEP_1_HARDSTAGE_OK}, Case{16, false, Guide::STEP_1_HARDSTAGE},
                          Case{17, true, Guide::STEP_1_FARM}, Case{30, true, Guide::STEP_1_FARM}}) {
        p.level = c.level;
        // One player serves all cases, so the mark is written both ways; otherwise level 15's use
        // would still count at level 16.
        p.hard.front().stages.front().used = c.hardAsked ? 1 : 0;
        EXPECT_EQ(sandbox::tutorialSectionOf(p), c.section) << c.level;
    }
    // The player still stands at level 30 with the hard stage used, which gave STEP_1_FARM a
    // moment ago, so the 0 comes from this flag alone.
    p.tutorialRoad = false;
    EXPECT_EQ(sandbox::tutorialSectionOf(p), 0);
}

}  // namespace
