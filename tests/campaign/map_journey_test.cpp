// The world map, the stage board, sweeping and buying back attempts, as the veteran plays them over a real
// connection.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>

#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/g_text_field.h"
#include "game/campaign/chapter_point.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/campaign/wipe_out.h"
#include "game/home/title_ui.h"
#include "game/items/item_small_tip.h"
#include "game/items/item_tip.h"
#include "game/items/shows_tip.h"
#include "game/login/select_server_ui_view.h"
#include "platform/bitmap.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "sandbox/task_state.h"
#include "support/books_journey.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;

// The stage board's line of attempts left.
const std::string ATTEMPTS = "剩余挑战次数";
// The sweep board's hint while no sweep has been summed up.
const std::string SWEEP_HINT = "扫荡可以快速提高英雄等级";

// The ticket stands in the gap that the ticket text leaves after "扫荡券", clear of the words on either side and on
// the text's line, as high as the line.
void expectTicketInGap(display::Container& board, const std::string& ticketFile, std::string_view format) {
    const GTextField* field = nullptr;
    forEachShown(board, [&](display::Node& node) {
        auto* text = dynamic_cast<GTextField*>(&node);
        if (text && text->text().starts_with("扫荡券  ")) field = text;
    });
    ASSERT_TRUE(field) << "no ticket text";
    const std::string& value = field->text();
    const std::string tail = value.substr(value.find_first_not_of(' ', value.find("  ")));
    const display::Rect line = field->boundsIn(nullptr);
    const double leadEnd = line.x + kit::text(format, "扫荡券")->textWidth();
    const double tailStart = line.right() - kit::text(format, tail)->textWidth();
    int tickets = 0;
    forEachShown(board, [&](display::Node& node) {
        if (!pictureFileOf(node).ends_with(ticketFile)) return;
        ++tickets;
        const display::Rect ticket = node.boundsIn(nullptr);
        EXPECT_GE(ticket.x, leadEnd) << "the ticket over 扫荡券";
        EXPECT_LE(ticket.right(), tailStart) << "the ticket over " << tail;
        EXPECT_GE(ticket.y, line.y - 0.5) << "the ticket above the text's line";
        EXPECT_LE(ticket.bottom(), line.bottom() + 0.5) << "the ticket below the text's line";
        EXPECT_GE(ticket.height, 0.9 * line.height) << "the ticket smaller than its line";
    });
    EXPECT_EQ(tickets, 1);
}

class Campaign : public BooksJourney {
  protected:
    FightWorldMapView& map = FightWorldMapView::getInstance();

    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    // Logs the veteran in and opens the world map.
    void openMap() {
        enterAsVeteran();
        map.open(nullptr);
        until([&] { return map.initLoadFinished; }, "the world map");
        frames(20);
    }
    // Stage tile i and chapter tile i of the map.
    void tapStage(int i) {
        if (static_cast<size_t>(i) >= TestAccess::stageTiles(map).size()) stop("no stage tile " + std::to_string(i));
        tapNode(*TestAccess::stageTiles(map)[static_cast<size_t>(i)], "stage tile " + std::to_string(i));
    }
    void tapChapter(int i) {
        until([&] { return TestAccess::chapterTiles(map).size() > static_cast<size_t>(i); }, "the chapter tiles");
        frames(30);  // the list eases back to its top
        tapNode(*TestAccess::chapterTiles(map)[static_cast<size_t>(i)], "chapter tile " + std::to_string(i));
        frames(15);
    }
    void openBoardOfStage(int i) {
        tapStage(i);
        until([] { return TalkUI2::getInstance().initLoadFinished; }, "the stage board");
        waitMs(300);  // a board takes no closing in its first 300 ms
    }
    // The sweep board of stage tile i, from its stage board's sweep button.
    WipeOut& openSweepBoard(int i) {
        openBoardOfStage(i);
        tapPicture("icon1_task2.png");
        WipeOut& sweep = WipeOut::getInstance();
        until([&] { return sweep.initLoadFinished; }, "the sweep board");
        return sweep;
    }
};

TEST_F(Campaign, TheMapShowsTheCurrentChapterAndALockedStageOrClosedHardMapOnlyToasts) {
    veteran().hard[0].stages[0].open = false;    // the hard map stays closed
    veteran().normal[2].stages[3].open = false;  // and the stage to play next is locked
    openMap();
    // Every open chapter is cleared, so the last chapter shows; its fourth stage is still locked.
    EXPECT_EQ(TestAccess::shownChapter(map), 2);
    // The last chapter's row lies past the end of a list that fits its window: the list starts at its top, the first
    // tile clear of the top edge's fade from the first frame.
    ASSERT_FALSE(TestAccess::chapterTiles(map).empty());
    int fades = 0;
    forEachShown(*map.container, [&](display::Node& part) {
        if (pictureFileOf(part) != "icn2.png") return;
        ++fades;
        EXPECT_TRUE(
            layout::apart(*TestAccess::chapterTiles(map)[0], part, "the first chapter tile and a list edge's fade"));
    });
    EXPECT_EQ(fades, 2);
    EXPECT_FALSE(TestAccess::currentMarker(map)->visible()) << "no open stage is unbeaten";
    ASSERT_EQ(TestAccess::stageTiles(map).size(), 4u);
    EXPECT_TRUE(TestAccess::stageTiles(map)[3]->locked());
    EXPECT_EQ(TestAccess::starCount(*TestAccess::stageTiles(map)[1]), 3);
    for (size_t i = 0; i < 3; ++i) {
        const MapPoint& tile = *TestAccess::stageTiles(map)[i];
        ASSERT_TRUE(tile.number()) << "stage tile " << i;
        EXPECT_LE(tile.number()->boundsIn(&tile).right(), MapPoint::W) << "stage tile " << i << "'s number leaves it";
    }
    shot("map_veteran");
    // A cleared tile's stars stand in one column on their backing's middle line, within its height.
    const MapPoint& cleared = *TestAccess::stageTiles(map)[1];
    const display::Node* backing = nullptr;
    std::vector<display::Rect> stars;
    forEachShown(const_cast<MapPoint&>(cleared), [&](display::Node& part) {
        if (pictureFileOf(part) == "icon15.png") backing = &part;
        if (pictureFileOf(part) == "icon16.png") stars.push_back(part.boundsIn(nullptr));
    });
    ASSERT_TRUE(backing);
    ASSERT_EQ(stars.size(), 3u);
    const display::Rect back = backing->boundsIn(nullptr);
    for (const display::Rect& star : stars) {
        EXPECT_NEAR(star.x + star.width / 2, back.x + back.width / 2, 1) << "a star off its backing's middle";
        EXPECT_GE(star.y, back.y - 2);
        EXPECT_LE(star.bottom(), back.bottom() + 2) << "a star below its backing";
    }
    // The locked tile's lock is a mark across its strip, not a speck in it: most of the strip's pixels are its own.
    display::Node* lock = nullptr;
    forEachShown(*TestAccess::stageTiles(map)[3], [&](display::Node& part) {
        if (pictureFileOf(part) == "icon4.png") lock = &part;
    });
    ASSERT_TRUE(lock);
    const platform::Bitmap withLock = stage().shot();
    lock->setVisible(false);
    const platform::Bitmap without = stage().shot();
    lock->setVisible(true);
    const display::Rect strip = lock->boundsIn(nullptr);
    int own = 0, all = 0;
    for (int y = static_cast<int>(std::ceil(strip.y)); y < static_cast<int>(strip.bottom()); ++y) {
        for (int x = static_cast<int>(std::ceil(strip.x)); x < static_cast<int>(strip.right()); ++x) {
            ++all;
            own += withLock.at(x, y) != without.at(x, y);
        }
    }
    EXPECT_GT(own * 2, all) << own << " of the lock strip's " << all << " pixels";
    // The bar's recruitment and shop buttons keep off the chapter list and its frame, on the bare design width too.
    const TitleUI& bar = TitleUI::getInstance();
    const GBitmap& column = *TestAccess::listBackdrop(map);
    EXPECT_TRUE(layout::apart(*TestAccess::supplyButton(bar), column, "the recruitment button and the chapter list"));
    EXPECT_TRUE(layout::apart(*TestAccess::shopButton(bar), column, "the shop button and the chapter list"));
    // Nor do they, or the toggle, cross the stage panel's frame.
    const GBitmap& panel = *TestAccess::stagePanel(map);
    EXPECT_TRUE(layout::apart(*TestAccess::supplyButton(bar), panel, "the recruitment button and the stage panel"));
    EXPECT_TRUE(layout::apart(*TestAccess::shopButton(bar), panel, "the shop button and the stage panel"));
    EXPECT_TRUE(layout::apart(*bar.button(TitleUI::Button::Toggle), panel, "the toggle and the stage panel"));
    // Where the pair stands smaller under the panel, their glints shrink with them and keep to their rims.
    const auto glints = TestAccess::barGlints(bar);
    for (size_t i = 0; i < 2; ++i) {
        const display::Rect glint = layout::onStage(*glints[i].first), button = layout::onStage(*glints[i].second);
        EXPECT_TRUE(glint.x >= button.x - 0.5 && glint.y >= button.y - 0.5 && glint.right() <= button.right() + 0.5 &&
                    glint.bottom() <= button.bottom() + 0.5)
            << "glint " << i << " (" << glint.x << ", " << glint.y << " to " << glint.right() << ", " << glint.bottom()
            << ") runs past its button (" << button.x << ", " << button.y << " to " << button.right() << ", "
            << button.bottom() << ")";
    }
    tapStage(3);
    EXPECT_TRUE(shows("该关卡未开启"));
    EXPECT_FALSE(TalkUI2::getInstance().isOpen());
    tapNode(*TestAccess::tab(map, FightWorldMapView::TYPE_FIGHT), "the hard tab");
    EXPECT_TRUE(shows("通关德玛城邦后开启"));
    EXPECT_EQ(map.curSelectType, 0);
    tapChapter(0);
    EXPECT_EQ(TestAccess::shownChapter(map), 0);
    EXPECT_EQ(map.tempSelectID, 0);
    shot("map_first_chapter");
}

TEST_F(Campaign, AfterADropTipClosesTheFirstTapOnTheStageBoardFights) {
    openMap();
    openBoardOfStage(1);
    TalkUI2& board = TalkUI2::getInstance();
    ASSERT_GT(TestAccess::rewardIcons(board), 0);
    tapNode(*TestAccess::rewardIcon(board, 0), "the first drop");
    auto tipOpen = [] {
        return ItemSmallTip::getInstance().initLoadFinished || ItemTip::getInstance().initLoadFinished;
    };
    until(tipOpen, "the drop's tip");
    waitMs(300);  // a board takes no closing in its first 300 ms
    shot("stage_board_drop_tip");
    auto closed = [&] { return !tipOpen() && BasePopBoard::openBoards().back().get() == &board; };
    tapPicture("ui/game/icons/icon458.png");
    until(closed, "the tip closes by its button");
    // Again, closed this time by a tap beside it.
    tapNode(*TestAccess::rewardIcon(board, 0), "the first drop");
    until(tipOpen, "the drop's tip again");
    waitMs(300);
    tapOutsideBoards();
    until(closed, "the tip closes by a tap beside it");
    tapNode(*TestAccess::fightButton(board), "the fight button");
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_FIGHT);
}

TEST_F(Campaign, TheHardTabShowsItsCurrentChapterWithTheStageToPlayNext) {
    openMap();
    tapNode(*TestAccess::tab(map, FightWorldMapView::TYPE_FIGHT), "the hard tab");
    until([&] { return map.initLoadFinished && map.curSelectType == 1; }, "the hard map");
    frames(20);
    // The first hard chapter is cleared; the second holds the stage to play next.
    EXPECT_EQ(TestAccess::shownChapter(map), 1);
    ASSERT_EQ(TestAccess::stageTiles(map).size(), 2u);
    EXPECT_FALSE(TestAccess::stageTiles(map)[0]->locked());
    EXPECT_FALSE(TestAccess::stageTiles(map)[1]->locked());
    EXPECT_TRUE(TestAccess::currentMarker(map)->visible());
    // The third hard chapter is locked: its lock and its grey name lines keep clear of each other.
    ASSERT_EQ(TestAccess::chapterTiles(map).size(), 3u);
    const ChapterPoint& locked = *TestAccess::chapterTiles(map)[2];
    ASSERT_FALSE(locked.isOpen());
    ASSERT_TRUE(TestAccess::lock(locked));
    ASSERT_FALSE(TestAccess::nameGlyphs(locked).empty());
    for (const Ref<GBitmap>& glyph : TestAccess::nameGlyphs(locked)) {
        EXPECT_TRUE(layout::apart(*TestAccess::lock(locked), *glyph, "the lock and a glyph of the locked name"));
    }
    shot("map_hard");
    openBoardOfStage(1);
    EXPECT_THAT(textsUnder(TalkUI2::getInstance()), Contains("2-2（困难）"));
}

TEST_F(Campaign, AThreeStarStageIsSweptOnceAndTenTimesAndTheReadyChestIsCollected) {
    veteran().hard[0].chest = 0;  // only the second normal chapter's chest is ready
    // Far from a level-up, whose energy would lengthen the sweeps and whose board would cover the map.
    veteran().exp = "0";
    veteran().maxExp = "5000";
    openMap();
    openBoardOfStage(1);
    TalkUI2& board = TalkUI2::getInstance();
    EXPECT_THAT(textsUnder(board), IsSupersetOf({"3-2", "扫荡券    12"}));
    EXPECT_TRUE(TestAccess::hasSweepPanel(board));
    EXPECT_EQ(countTextsUnder(board, ATTEMPTS), 0u) << "an unlimited stage has no attempts line";
    expectTicketInGap(board, "icon6_task2.png", "F118");
    shot("stage_board_sweepable");
    tapPicture("icon1_task2.png");
    WipeOut& sweep = WipeOut::getInstance();
    until([&] { return sweep.initLoadFinished; }, "the sweep board");
    EXPECT_THAT(textsUnder(*TestAccess::tenButton(sweep)), Contains("扫荡10次"));
    EXPECT_THAT(textsUnder(sweep), Contains(SWEEP_HINT));
    const display::Rect panel{0, 0, WipeOut::W, WipeOut::H};
    EXPECT_TRUE(layout::inside(*TestAccess::onceButton(sweep), sweep, panel, "扫荡1次"));
    EXPECT_TRUE(layout::inside(*TestAccess::tenButton(sweep), sweep, panel, "扫荡10次"));
    EXPECT_TRUE(layout::apart(*TestAccess::onceButton(sweep), *TestAccess::tenButton(sweep), "the two sweep buttons"));
    for (const Ref<GSimpleButton>& button : {TestAccess::onceButton(sweep), TestAccess::tenButton(sweep)}) {
        // Clear of the board's lower rim, not standing on it.
        EXPECT_GE(WipeOut::H - button->boundsIn(&sweep).bottom(), 12) << "a sweep button on the board's lower rim";
    }
    expectTicketInGap(sweep, "icon452.png", "F11");
    for (const auto role : {TitleUI::Button::Supply, TitleUI::Button::Shop}) {
        // The board's mask takes a tap on the bar's buttons beside the map, at the screen's edge too.
        const display::Node* button = TitleUI::getInstance().button(role);
        ASSERT_TRUE(button);
        const display::Rect r = button->boundsIn(nullptr);
        EXPECT_EQ(stage().hitAt({r.x + r.width / 2, r.y + r.height / 2}), sweep.mask.get())
            << "a tap at " << r.x << "," << r.y << " misses the sweep board's mask";
    }
    shot("sweep_board_open");
    tapText("扫荡1次");
    const sandbox::Request& once = untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::FIGHT_KILL_AUTO);
    sandbox::FieldReader in(once.fields);
    EXPECT_EQ(in.i32(), 3002);
    EXPECT_EQ(in.i32(), 1);
    EXPECT_THAT(textsUnder(sweep), Not(Contains(SWEEP_HINT)));
    until([&] { return TestAccess::blockCount(sweep) == 1; }, "the first summary block");
    EXPECT_TRUE(shows("扫荡1次收获结算"));
    EXPECT_TRUE(TestAccess::buttonsTakeTaps(sweep));
    // The sweep's energy, coins, ticket and rewards are on the bar and in the pack before the answer's block.
    expectBarHoldsBooks("one sweep");
    EXPECT_EQ(packCount(10020014), 11);
    EXPECT_EQ(booksCount(10020014), 11);
    expectTicketInGap(sweep, "icon452.png", "F11");  // placed again with the new count
    EXPECT_EQ(packCount(10020001), booksCount(10020001));
    tapText("扫荡10次");
    const sandbox::Request& ten = untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::FIGHT_KILL_AUTO);
    sandbox::FieldReader tenIn(ten.fields);
    tenIn.i32();
    EXPECT_EQ(tenIn.i32(), 10);
    until([&] { return TestAccess::blockCount(sweep) == 2; }, "the second summary block");
    // 53 energy left after the first sweep: eight more at 6 each.
    EXPECT_TRUE(shows("扫荡8次收获结算"));
    EXPECT_DOUBLE_EQ(TestAccess::blockTop(sweep, 1),
                     TestAccess::blockTop(sweep, 0) + TestAccess::blockHeight(sweep, 0) + 3);
    Ref<StagePoint> stage = map.getDataByID(3002, 0);
    EXPECT_EQ(stage->curCount, 1 + 1 + 8);
    frames(30);
    shot("sweep_board_two_blocks");
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return !sweep.initLoadFinished; }, "the sweep board closes");

    // The second chapter's chest is ready: it pulses, and a tap collects it.
    tapChapter(1);
    EXPECT_EQ(TestAccess::shownChapter(map), 1);
    EXPECT_TRUE(TestAccess::chestPulsing(map));
    EXPECT_TRUE(TestAccess::hasRewardBadge(*TestAccess::chapterTiles(map)[1]));
    EXPECT_TRUE(map.isMapRewardNotGet());
    shot("map_chest_ready");
    tapNode(*TestAccess::chest(map), "the chest");
    const sandbox::Request& chest = untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::GET_WORLDMAP_AWARD);
    sandbox::FieldReader chestIn(chest.fields);
    EXPECT_EQ(chestIn.i32(), 2);
    frames(5);
    EXPECT_FALSE(TestAccess::chestPulsing(map));
    EXPECT_FALSE(TestAccess::hasRewardBadge(*TestAccess::chapterTiles(map)[1]));
    EXPECT_FALSE(map.isMapRewardNotGet()) << "the bar's dot goes";
    // The chest gives what it shows: the chapter's gift pack, in the pack.
    until([&] { return packCount(11030002) == 1; }, "the chest's reward in the pack");
    EXPECT_EQ(booksCount(11030002), 1);
    until([&] { return shows("进阶礼包"); }, "the received-rewards list");
    // Shot once the board stands: in its opening tween it is still growing from its corner.
    until([] { return ShowsTip::getInstance().initLoadFinished; }, "the received-rewards list shown");
    const display::Rect page = pageUnder(ShowsTip::getInstance(), Engine::getInstance().root().get());
    EXPECT_NEAR(page.x + page.width / 2, AppConfig::AppHALFW, 1) << "the list stands in the middle of the screen";
    shot("map_chest_collected");
}

// A sweep is a clear: the books count the stage's clears, and the daily task of normal clears finishes by sweeps
// alone, which lights the task button.
TEST_F(Campaign, SweepsAreClearsForTheMapAndTheDailyTask) {
    veteran().exp = "0";
    veteran().maxExp = "5000";
    sandbox::TaskState& tasks = sandbox::taskState(server(), "veteran");
    for (sandbox::DailyTaskState& t : tasks.daily) {
        t.claimed = t.finished;  // nothing else waits on the button
        if (t.id != sandbox::DAILY_NORMAL_CLEARS) continue;
        t.finished = t.claimed = false;
        t.done = 0;
    }
    openMap();
    EXPECT_FALSE(TestAccess::dotShown(TitleUI::getInstance(), TitleUI::Button::Tasks));
    Ref<StagePoint> stage = map.getDataByID(3002, 0);
    ASSERT_TRUE(stage);
    const int32_t clears = stage->allCount;
    WipeOut& sweep = openSweepBoard(1);
    tapText("扫荡10次");
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::FIGHT_KILL_AUTO);
    until([&] { return TestAccess::blockCount(sweep) == 1; }, "the summary block");
    EXPECT_TRUE(shows("扫荡9次收获结算")) << "59 energy at 6 a sweep";
    for (const sandbox::ChapterState& c : veteran().normal) {
        for (const sandbox::StageState& st : c.stages) {
            if (st.id == 3002) {
                EXPECT_EQ(st.clears, clears + 9) << "the books' count";
            }
        }
    }
    until([] { return TestAccess::dotShown(TitleUI::getInstance(), TitleUI::Button::Tasks); }, "the task button's dot");
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return !sweep.initLoadFinished; }, "the sweep board closes");
    closeToHome("the world map");
    until([] { return TitleUI::getInstance().menuState() == 3; }, "the bottom menu open");
    shot("sweep_task_dot");
}

// Every sweep's stage update, limited or not, rebuilds the map under the sweep board; a level gained by sweeping waits
// for that board's close, so each summary is built and read first, and the level-up board shows after it.
TEST_F(Campaign, ALevelGainedBySweepingShowsWhenTheSweepBoardClosesAfterItsSummaries) {
    veteran().exp = std::to_string(std::stoll(veteran().maxExp) - 1);
    const int32_t level = veteran().level;
    openMap();
    Ref<StagePoint> stage = map.getDataByID(3002, 0);
    ASSERT_TRUE(stage);
    const int32_t clears = stage->allCount;
    WipeOut& sweep = openSweepBoard(1);
    UpLevelUI& up = UpLevelUI::getInstance();
    for (int32_t n = 1; n <= 2; ++n) {
        const std::string round = "sweep " + std::to_string(n);
        tapText("扫荡1次");
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::FIGHT_KILL_AUTO);
        until([&] { return TestAccess::blockCount(sweep) == static_cast<size_t>(n); }, "summary block " + round);
        EXPECT_EQ(veteran().level, level + 1) << round;
        EXPECT_EQ(stage->allCount, clears + n) << round << ": the unlimited stage's update reached the map";
        EXPECT_TRUE(up.hasUp) << round << ": the level-up waits";
        EXPECT_FALSE(up.isOpen()) << round;
        EXPECT_TRUE(sweep.initLoadFinished) << round << ": the sweep board stands";
        EXPECT_EQ(countTextsUnder(sweep, "扫荡1次收获结算"), static_cast<size_t>(n)) << round;
    }
    frames(30);
    shot("sweep_level_up_waiting");
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return !sweep.initLoadFinished; }, "the sweep board closes");
    until([&] { return up.initLoadFinished; }, "the level-up board after the sweep board");
    EXPECT_TRUE(shows("LV" + std::to_string(level + 1)));
    waitMs(300);
    shot("sweep_level_up_after_close");
}

TEST_F(Campaign, ASpentHardStageIsBoughtBackAndVipZeroIsOfferedThePrivileges) {
    openMap();
    tapNode(*TestAccess::tab(map, FightWorldMapView::TYPE_FIGHT), "the hard tab");
    until([&] { return map.initLoadFinished && map.curSelectType == 1; }, "the hard map");
    tapChapter(0);
    openBoardOfStage(0);
    TalkUI2& board = TalkUI2::getInstance();
    EXPECT_THAT(textsUnder(board), IsSupersetOf({"1-1（困难）", "剩余挑战次数 0/3"}));
    EXPECT_TRUE(TestAccess::resetButton(board)->visible());
    shot("stage_board_spent");
    tapNode(*TestAccess::resetButton(board), "the reset button");
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::RESET_STAGE_NUM_TIP);
    until([&] { return shows("确认"); }, "the reset confirmation");
    waitMs(400);
    // The question wraps without parting 次数: "…重置挑战次" over "数？今日…" read as two words.
    std::vector<std::string> questionLines;
    for (const auto& layer : Scene::getInstance().layer) {
        if (!layer) continue;
        forEachShown(*layer, [&](display::Node& node) {
            auto* field = dynamic_cast<GTextField*>(&node);
            if (field && field->text().starts_with("是否花费")) questionLines = field->lineTexts();
        });
    }
    ASSERT_EQ(questionLines.size(), 2u);
    EXPECT_TRUE(questionLines[1].starts_with("次数")) << questionLines[1];
    shot("stage_reset_confirm");
    tapText("确认");
    const sandbox::Request& reset = untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::RESET_STAGE_NUM);
    sandbox::FieldReader in(reset.fields);
    EXPECT_EQ(in.i32(), 1101);
    frames(5);
    EXPECT_THAT(textsUnder(board), Contains("剩余挑战次数 3/3"));
    EXPECT_FALSE(TestAccess::resetButton(board)->visible());
    EXPECT_EQ(map.getDataByID(1101, 1)->curCount, 0) << "the map's record is the board's";
    expectBarHoldsBooks("a reset");
    EXPECT_EQ(veteran().gold, 1280 - 50);

    // At VIP 0 the same button offers the privileges instead.
    TitleUI::getInstance().data.vipLevel = 0;
    map.getDataByID(1101, 1)->curCount = 3;
    veteran().hard[0].stages[0].used = 3;
    // The board shows its reset again only when it is opened anew on the spent stage.
    tapNode(*TestAccess::closeButton(board), "the stage board's close");
    until([&] { return !board.initLoadFinished; }, "the stage board closes");
    tapChapter(0);  // the map went back to the current chapter
    openBoardOfStage(0);
    ASSERT_TRUE(TestAccess::resetButton(board)->visible());
    tapNode(*TestAccess::resetButton(board), "the reset button");
    until([&] { return shows("查看特权"); }, "the privilege dialog");
    waitMs(400);
    EXPECT_TRUE(shows("今日已重置困难关卡次数0,提升VIP等级可获得更多次数"));
    shot("stage_reset_vip0");
    const int asked = sent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_VIEW_VIP);
    tapText("查看特权");
    until([&] { return sent(CommandConfig::TYPE_ACTION, CommandConfig::CMD_ACTION_VIEW_VIP) == asked + 1; },
          "the VIP page is asked for");
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::RESET_STAGE_NUM), 1);
}

}  // namespace
