// The tutorial's rules that need no screen: the record's wire layout and time text, the hint flags, the section
// table, the tap rectangle and the level table of an armed level-up board.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/net/g_bytes_array.h"
#include "framework/widgets/util.h"
#include "game/campaign/up_level_ui.h"
#include "game/home/title_ui.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_record.h"
#include "platform/clock.h"
#include "support/test_access.h"

namespace {

// Guide is a singleton, so guideID, isGuding, the records and the hint flags outlive a test. Each
// test therefore sets the fields it depends on or counts from a starting size instead of assuming
// a fresh guide.
class GuideRules : public ::testing::Test {
  protected:
    void SetUp() override {
        // The manual clock moves only through advance(), so the durations checked below come out
        // exact.
        platform::clock::setManual(1785549600000);  // 1 August 2026, 10:00 in UTC+8
        // Without a fixed offset, the formatted time expected below would follow the zone of the
        // machine running the test.
        platform::setLocalOffsetSeconds(8 * 3600);
    }
    void TearDown() override {
        platform::setLocalOffsetSeconds(std::nullopt);
        platform::clock::useSystem();
    }
    Guide& guide = Guide::getInstance();
};

// The record is written, the buffer rewound and each field read back by type, so a swapped or
// differently typed field shifts what the later reads return.
TEST_F(GuideRules, ARecordGoesOutAsElevenFieldsInWireOrder) {
    GuideRecord r;
    r.tutorial_id = 999999;
    r.tutorial_name = "假战斗";
    r.tutorial_num = 14;
    r.tutorial_max = 14;
    r.begin_time = Util::getDateByFormat();
    r.begin_time_second = 1785549600;
    r.begin_role_level = 0;
    r.end_role_level = 1;
    r.vip_level = 0;
    r.use_time = 95;
    r.step_type = 1;
    GBytesArray out;
    r.sendRecordBytes(out);
    out.setPosition(0);
    EXPECT_EQ(out.readInt(), 999999);
    EXPECT_EQ(out.readUTF(), "假战斗");
    EXPECT_EQ(out.readInt(), 14);
    EXPECT_EQ(out.readInt(), 14);
    EXPECT_EQ(out.readUTF(), "2026-08-01 10:00:00");
    // In order: begin_time_second, begin_role_level, end_role_level, vip_level, use_time,
    // step_type.
    for (int32_t expected : {1785549600, 0, 1, 0, 95, 1}) EXPECT_EQ(out.readInt(), expected);
    // Nothing may follow the eleventh field; an extra one would leave bytes here.
    EXPECT_EQ(out.bytesAvailable(), 0u);
    r.dispose();
    EXPECT_EQ(r.tutorial_name, "");
    EXPECT_EQ(r.step_type, 0);
}

// Each character of the login string becomes one entry of JiZaiRuoYin, and DaBaoHandler joins the
// entries again. The list is not cleared between logins.
TEST_F(GuideRules, HintFlagsReadEmptyAsTenAndKeepWhatALaterShorterLoginLeaves) {
    guide.JiZaiRuoYin.clear();
    guide.JiZaiHandler("");
    EXPECT_EQ(guide.JiZaiRuoYin, (std::vector<std::string>{"1", "0"}));
    guide.JiZaiRuoYin[0] = "0";
    EXPECT_EQ(guide.DaBaoHandler(), "00");
    // The flags stand at "00" here. One character overwrites entry 0 only, so entry 1 keeps its 0
    // and the result is "10".
    guide.JiZaiHandler("1");
    EXPECT_EQ(guide.DaBaoHandler(), "10");
    // A flag other than 0 or 1 goes back as it came.
    guide.JiZaiHandler("0012");
    EXPECT_EQ(guide.DaBaoHandler(), "0012");
}

TEST_F(GuideRules, OpeningAndClosingRecordsCountIntoTheOneOpenedLast) {
    // Records of earlier tests may still be in the list, so positions are taken relative to this
    // size.
    const size_t before = guide.guideRecords.size();
    guide.setBeginRecord(1000, "抽卡1", 8);
    guide.countStep();
    guide.setBeginRecord(2000, "上阵1", 7);
    // From here on steps count into the second record; the first keeps its single step although it
    // was not closed.
    guide.countStep();
    guide.countStep();
    platform::clock::advance(30000);
    // Closes the record opened last. The clock moved 30000 ms since it was opened, which gives a
    // use_time of 30 seconds.
    guide.setEndRecord();
    ASSERT_EQ(guide.guideRecords.size(), before + 2);
    const GuideRecord& first = *guide.guideRecords[before];
    const GuideRecord& second = *guide.guideRecords[before + 1];
    EXPECT_EQ(first.tutorial_num, 1);
    EXPECT_EQ(first.step_type, 0) << "a record left open stays open";
    EXPECT_EQ(second.tutorial_num, 2);
    EXPECT_EQ(second.step_type, 1);
    EXPECT_EQ(second.use_time, 30);
    // Closing again overwrites the closing fields.
    platform::clock::advance(10000);
    // use_time is measured from the opening, not from the previous closing: 30 + 10 = 40.
    guide.setEndRecord();
    EXPECT_EQ(second.use_time, 40);
}

// The rectangle is half-open: x runs from 420 to 544 (420 + 125 = 545 is out) and y from 560 to
// 609 (560 + 50 = 610 is out).
TEST_F(GuideRules, ATapCountsInsideTheRectangleButNotOnItsRightOrBottomEdge) {
    guide.targetRect = {420, 560, 125, 50};
    struct Case {
        int x, y;
        bool inside;
    };
    for (const Case& c : {Case{420, 560, true}, Case{544, 609, true}, Case{545, 580, false}, Case{500, 610, false},
                          Case{419, 580, false}, Case{480, 559, false}}) {
        EXPECT_EQ(guide.tapInside(c.x, c.y), c.inside) << c.x << "," << c.y;
    }
}

TEST_F(GuideRules, RectanglesNearTheSidesFollowTheVisibleEdges) {
    // These edges are those of a 1136-wide screen: the 960 design width plus 88 on both sides.
    AppConfig::App_LEFT = -88;
    AppConfig::App_RIGHT = 1048;
    // RIGHT adds x to the right edge, 1048 - 75 = 973; LEFT adds it to the left edge, -88 + 10 =
    // -78; DESIGN leaves x alone.
    EXPECT_EQ((GuideRect{GuideRect::RIGHT, -75, 13, 50, 50}.resolve().x), 973);
    EXPECT_EQ((GuideRect{GuideRect::LEFT, 10, 100, 100, 100}.resolve().x), -78);
    EXPECT_EQ((GuideRect{GuideRect::DESIGN, 290, 200, 140, 108}.resolve().x), 290);
    // The edges are static and TearDown does not reset them, so the 960 layout is put back here
    // for later tests.
    AppConfig::App_LEFT = 0;
    AppConfig::App_RIGHT = 960;
}

TEST_F(GuideRules, SectionConstantsOutsideTheTableEndTheTutorialAndStartNothing) {
    for (int section : {Guide::STEP_1_FARM_OK, Guide::STEP_NO_GUIDE, 4242}) {
        // start() is dropped while isGuding is true, so the flag must be down for the section
        // lookup to be reached.
        guide.isGuding = false;
        guide.guideID = Guide::G10005;
        guide.start(section, 7);
        EXPECT_EQ(guide.guideID, -1) << section;
        EXPECT_FALSE(guide.isGuding);
        // The second argument is stored even when the section has no row to run.
        EXPECT_EQ(guide.curSection, 7);
    }
}

TEST_F(GuideRules, AStartWhileTheTutorialHoldsTheScreenIsDropped) {
    guide.isGuding = true;
    guide.guideID = Guide::G12;
    guide.start(Guide::STEP_1_TEAM, 1);
    EXPECT_EQ(guide.guideID, Guide::G12);
    guide.end();
    EXPECT_FALSE(guide.isGuding);
    EXPECT_EQ(guide.guideID, -1);
}

// recevieGuideEvent picks the step from the player's level, not from the id the board was armed
// with: one id, G10005, leads to three different steps.
TEST_F(GuideRules, AnArmedBoardRunsTheStepOfThePlayersLevelAndStaysArmedAtOthers) {
    UpLevelUI& board = UpLevelUI::getInstance();
    PlayerRecord& player = TitleUI::getInstance().data;
    struct Case {
        int level, step;
    };
    for (const Case& c : {Case{2, Guide::G10004}, Case{3, Guide::G52}, Case{4, Guide::G10003}}) {
        board.addGuideEvent(Guide::G10005);
        guide.isGuding = false;
        guide.guideID = Guide::G10005;
        player.expLevel = c.level;
        guide.recevieGuideEvent(board);
        EXPECT_EQ(guide.guideID, c.step) << c.level;
        EXPECT_TRUE(guide.isGuding);
        EXPECT_EQ(board.getGuideID(), -1) << "disarmed";
        guide.end();
    }
    // No step belongs to these levels, so the event changes neither guideID nor the board, which
    // can still fire at a later level.
    for (int level : {5, 10, 15}) {
        board.addGuideEvent(Guide::G39);
        guide.guideID = Guide::G39;
        player.expLevel = level;
        guide.recevieGuideEvent(board);
        EXPECT_EQ(guide.guideID, Guide::G39) << level;
        EXPECT_EQ(board.getGuideID(), Guide::G39) << "still armed";
    }
    // Board and player record are singletons too; an armed board or a leftover level would reach
    // the next test.
    board.removeGuideEvent();
    guide.end();
    player.expLevel.reset();
}

}  // namespace

namespace {

// Steps of a section made up for the engine's own rules, far from the real ids.
constexpr int TAP = 880001, WAIT = 880002, AFTER = 880003;
// Both switches sit at namespace scope so that the captureless hooks in the rows can read them;
// SetUp resets them for each test.
bool screenCame = false;
bool hookAnswer = true;

// Starts each test on a three-row chain, TAP to WAIT to AFTER, whose hooks the test controls
// through the two switches.
class GuideSteps : public GuideRules {
  protected:
    void SetUp() override {
        // Must come first: the record and the wait below take their times from the manual clock.
        GuideRules::SetUp();
        screenCame = false;
        hookAnswer = true;
        guide.addRows({{.id = TAP,
                        .kind = GuideRow::TAP,
                        .hook = [] { return hookAnswer; },
                        .next = WAIT,
                        .rect = {GuideRect::DESIGN, 100, 100, 50, 50}},
                       {.id = WAIT, .kind = GuideRow::WAIT, .hook = [] { return screenCame; }, .next = AFTER},
                       {.id = AFTER, .kind = GuideRow::OPEN_WAIT, .hook = [] { return false; }, .next = -1}});
        // An open record is needed for the counted steps to land in.
        guide.setBeginRecord(4242, "test", 3);
        // The step is entered by hand, since the made-up ids belong to no section that start()
        // could look up.
        guide.isGuding = true;
        guide.guideID = TAP;
        guide.dealGuide();
    }
    void TearDown() override {
        guide.end();
        GuideRules::TearDown();
    }
    void tap(int x, int y) { guide.tapAt(x, y); }
};

TEST_F(GuideSteps, ATapOutsideOrAFalseHookLeavesTheStepAndARightTapMovesOnCounted) {
    // 100 + 50 = 150 is the first x outside the rectangle.
    tap(150, 120);  // the right edge
    EXPECT_EQ(guide.guideID, TAP);
    hookAnswer = false;
    tap(120, 120);
    EXPECT_EQ(guide.guideID, TAP) << "the screen was not ready: the tap is lost";
    hookAnswer = true;
    tap(120, 120);
    EXPECT_EQ(guide.guideID, WAIT);
    // Three taps were made, but only the one that moved the step on is counted.
    EXPECT_EQ(guide.openRecord()->tutorial_num, 1);
}

TEST_F(GuideSteps, AMaskedWaitAfterATapGivesUpWhenItsScreenNeverComes) {
    tap(120, 120);
    ASSERT_EQ(guide.guideID, WAIT);
    // Stops 25 ms short of the limit, then goes exactly onto it: the wait ends as soon as the full
    // time has passed.
    platform::clock::advance(Guide::MASKED_WAIT_MS - 25);
    guide.update();
    EXPECT_EQ(guide.guideID, WAIT);
    platform::clock::advance(25);
    guide.update();
    EXPECT_EQ(guide.guideID, -1);
    EXPECT_FALSE(guide.isGuding);
    EXPECT_FALSE(TestAccess::maskShown(guide));
}

// The give-up is for a tap that opened nothing; a section the server starts later waits for its screen.
TEST_F(GuideSteps, ASectionTheServerStartsAfterATapWaitsForItsScreenAsLongAsItTakes) {
    tap(120, 120);
    ASSERT_EQ(guide.guideID, WAIT);
    // Needed before start(), which would be dropped while the chain still holds the screen.
    guide.end();
    guide.start(Guide::STEP_1_TEAM, 1);
    ASSERT_EQ(guide.guideID, Guide::G9);
    // The mask is up here as well, so the mask alone does not bring on the give-up; having come
    // from a tap does.
    ASSERT_TRUE(TestAccess::maskShown(guide));
    platform::clock::advance(Guide::MASKED_WAIT_MS + 1000);
    guide.update();
    EXPECT_EQ(guide.guideID, Guide::G9) << "no home screen yet, and no tap led here";
    EXPECT_TRUE(guide.isGuding);
}

// dispose() clears the running step and the board's arming, while the records and hint flags stay
// readable afterwards.
TEST_F(GuideSteps, LogoutEndsTheStepDisarmsTheBoardAndKeepsRecordsAndFlags) {
    const size_t records = guide.guideRecords.size();
    guide.JiZaiHandler("10");
    UpLevelUI::getInstance().addGuideEvent(Guide::G39);
    guide.dispose();
    EXPECT_EQ(guide.guideID, -1);
    EXPECT_FALSE(guide.isGuding);
    EXPECT_EQ(UpLevelUI::getInstance().getGuideID(), -1);
    EXPECT_EQ(guide.guideRecords.size(), records);
    EXPECT_EQ(guide.DaBaoHandler(), "10");
}

TEST_F(GuideSteps, ALevelUpHintHoldsTheFlagUntilTheBoardTakesItsFrameAway) {
    guide.end();
    guide.startStep(Guide::G100002);
    EXPECT_TRUE(guide.isGuding);
    EXPECT_EQ(guide.targetRect.x, 420);
    guide.removeHint();
    EXPECT_FALSE(guide.isGuding);
    EXPECT_FALSE(guide.frameShown());
    // The task hint leaves the flag as it found it.
    guide.isGuding = true;
    // Entered with the flag already up: a removeHint() that lowered it for every hint would fail
    // the last check.
    guide.guideID = Guide::G100001;
    guide.dealGuide();
    guide.removeHint();
    EXPECT_TRUE(guide.isGuding);
}

}  // namespace
