// The world boss over a real connection to the sandbox: the screen, its reward board and ranking, the reward-time
// refusal, a challenge through the fight and back, the countdowns and the refresh.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/resources/g_bone_part_atlas_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/time_trigger.h"
#include "framework/widgets/g_progress_bar.h"
#include "game/events/activities_ui_view.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/world_boss/boss_fight_handler.h"
#include "game/world_boss/check_boss_reward_tip.h"
#include "game/world_boss/world_boss_rank.h"
#include "game/world_boss/world_boss_view.h"
#include "home/home_journey.h"
#include "platform/clock.h"
#include "sandbox/modules.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::IsSupersetOf;
using ::testing::Not;
using ::testing::StartsWith;

// Runs the world boss screens against the sandbox server. Tests set the sandbox's record, let a
// request carry it to the screen, and then read texts, bands and places from the nodes built. Each
// test starts from a fresh record whose other players deal no damage, so the figures expected
// below can be computed exactly.
class WorldBoss : public HomeJourney {
  protected:
    void SetUp() override {
        HomeJourney::SetUp();
        // The record is shared by the whole process. Without this reset, used challenges,
        // cooldowns or a dead boss would carry over from one test to the next.
        sandbox::worldBossState() = sandbox::WorldBossSandbox{};
        sandbox::worldBossState().othersPace = 0;  // the figures as each test sets them
    }
    static WorldBossView& boss() { return WorldBossView::getInstance(); }
    // What the screen shows; nothing while it is being built anew.
    static std::vector<std::string> texts() {
        // The container is null while the screen is closed or being rebuilt. The empty list
        // returned then satisfies a check that a text is absent, so such checks need a screen that
        // stands.
        return boss().container ? textsUnder(*boss().container) : std::vector<std::string>{};
    }
    static size_t count(const std::string& part) {
        // Answering 0 without a container lets this be polled while the screen is closed and built
        // again.
        return boss().container ? countTextsUnder(*boss().container, part) : 0;
    }
    // The amber bands shown: the name's, the rows', and the countdowns', which hides while neither runs.
    static size_t bands() {
        return boss().container ? countPicturesUnder(*boss().container, "icon1_worldBoss.png") : 0;
    }
    // A line of the screen's top three, and a row of the damage ranking.
    static constexpr const char* DAMAGE_LINE = "  伤害：";
    // Design points: the screen's layer.
    static display::Rect placeOf(const display::Node& n) { return n.boundsIn(Scene::getInstance().layer[2].get()); }
    // The top three's lines, top to bottom.
    static std::vector<display::Rect> damageLines() {
        std::vector<display::Rect> lines;
        if (!boss().container) return lines;
        forEachShown(*boss().container, [&](display::Node& n) {
            // The spaces at the head of the searched text matter: they keep the player's own
            // total, which ends in the same word, out of the lines collected.
            if (textOf(n).find(DAMAGE_LINE) != std::string::npos) lines.push_back(placeOf(n));
        });
        // The nodes come in the order of the display tree, which need not be the order on screen,
        // so the lines are sorted by height before first and last are used.
        std::sort(lines.begin(), lines.end(), [](const display::Rect& a, const display::Rect& b) { return a.y < b.y; });
        return lines;
    }
    // The right column reads without a hole: the lines stand just under the rows' band, and a countdown band
    // shown lies between them and the fight button's place.
    static void expectRightColumnClosed(const std::string& when) {
        // The helper runs for several states of the screen, and the trace names the one that
        // failed.
        SCOPED_TRACE(when);
        const std::vector<display::Rect> lines = damageLines();
        // A failed ASSERT leaves only this helper, and the calling test goes on. It guards the
        // first and last element taken below.
        ASSERT_EQ(lines.size(), 3u);
        const display::Rect rows = placeOf(*TestAccess::row(boss(), WorldBossView::COUNTS));
        EXPECT_LT(lines[0].y - rows.bottom(), 50) << "the first damage line right under the rows";
        const Ref<GBitmap>& band = TestAccess::timerBand(boss());
        // With no countdown running there is no band to place, and the distance to the rows is all
        // there is to check.
        if (!band || !band->visible()) return;
        const display::Rect b = placeOf(*band);
        EXPECT_GT(b.y, lines.back().bottom()) << "the countdown band under the lines";
        EXPECT_LT(b.bottom(), placeOf(*TestAccess::fightButton(boss())).y) << "and over the fight button";
    }
    // The full-width colon limits the match to the ranking's rows. The player's own line has a
    // space in its place and is not counted.
    static constexpr const char* RANK_HURT = "造成伤害：";
    // The short way in: the handler sends the request itself, without the activity screen. It
    // leaves one boss view request in the sent count, which later checks of that count build on.
    void openBoss() {
        BossFightHandler::getInstance().sendOpenWorldBossUI();
        untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW);
        until([] { return boss().initLoadFinished; }, "the world boss screen");
    }
    // The device's local time reads hh:mm; the wall clock, and so every countdown, stays where it is.
    static void localClock(int hour, int minute) {
        // Minutes since midnight in UTC at the start of the run. For a start at 08:30 this is 510,
        // and a wish for 21:00 is 1260, so the offset becomes 750 minutes or 45000 seconds. A wish
        // earlier in the day than the start gives a negative offset.
        const int64_t utcMinutes = (START_WALL_MS / 60000) % (24 * 60);
        const int64_t wanted = hour * 60 + minute;
        platform::setLocalOffsetSeconds(static_cast<int>((wanted - utcMinutes) * 60));
    }
};

TEST_F(WorldBoss, TheScreenShowsTheBossItsRewardsAndTheRanking) {
    loginAs("veteran");
    // The player's road: the bar's activity button, then the world boss card.
    tapButton(TitleUI::Button::Activities, "the activity button");
    ActivitiesUIView& activities = ActivitiesUIView::getInstance();
    until([&] { return current(activities) && activities.initLoadFinished; }, "the activity screen");
    EXPECT_EQ(TestAccess::countLine(activities, 0), "3/3") << "the card shows the challenges left";
    tapNode(TestAccess::cardFrame(activities, 0), "the world boss card");
    untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW);
    until([] { return boss().initLoadFinished; }, "the world boss screen");
    EXPECT_TRUE(current(boss()));
    // The activity screen is only passed through: the boss screen remembers home as the place its
    // close leads to.
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &home());
    EXPECT_EQ(boss().bossID, 1);
    EXPECT_EQ(TestAccess::figureID(boss()), 601);
    EXPECT_TRUE(shows("腐烂尸王"));
    EXPECT_EQ(TestAccess::lifeBar(boss())->shownText(), "3377500/8000000");
    EXPECT_EQ(count(DAMAGE_LINE), 3u) << "the top three of five";
    EXPECT_THAT(texts(), IsSupersetOf({"1  铁拳  伤害：1286400", "3  老刀  伤害：702500"}));
    // A rank of 0 stands for a player who has dealt no damage yet.
    EXPECT_THAT(texts(), IsSupersetOf({"今日可攻打次数：3/3", "我的排名：0"}));
    EXPECT_TRUE(TestAccess::fightButton(boss())->touchable());
    EXPECT_TRUE(boss().isRedTip) << "no cooldown";
    EXPECT_EQ(bands(), 2u) << "no countdown runs: no empty band";
    expectRightColumnClosed("no countdown");
    waitMs(300);
    shot("world_boss");

    tapPicture("icon2_worldBoss.png");
    untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_AWARD_VIEW);
    CheckBossRewardTip& rewards = CheckBossRewardTip::getInstance();
    // This waits for the items and not for initLoadFinished, because the early tap below has to
    // fall while the board is still scaling in.
    until([&] { return !TestAccess::shownCodes(rewards).empty(); }, "the reward board built");
    ASSERT_FALSE(rewards.initLoadFinished) << "still scaling in";
    rewards.tapItem(0);  // the handler: a tap reaches no item of a board still scaling in
    until([&] { return rewards.initLoadFinished; }, "the reward board");
    frames(5);
    const std::string sweepTicket = "可直接扫荡已三星通关的关卡。";
    // Five frames after the board has finished, a detail opened by the early tap would be visible.
    EXPECT_FALSE(shows(sweepTicket)) << "the items answer no tap while the board scales in";
    EXPECT_TRUE(shows(CheckBossRewardTip::TITLE));
    EXPECT_TRUE(shows("每次挑战按造成的伤害获得BOSS徽章"));
    EXPECT_TRUE(shows("第1名"));
    EXPECT_EQ(TestAccess::shownCodes(rewards),
              (std::vector<int32_t>{10020014, 20010001, 10020014, 10020014, 10020014}));
    shot("world_boss_rewards");
    tapNode(TestAccess::itemIcons(rewards).at(0).get(), "the first last-hit item");
    until([&] { return shows(sweepTicket); }, "the item's detail");
    waitMs(500);
    shot("world_boss_reward_detail");
    tapOutsideBoards();
    until([&] { return !shows(sweepTicket); }, "the detail closed");
    // The tap outside closes only the detail on top. The board beneath must still be open for the
    // drag that follows.
    EXPECT_NE(rewards.initState, BasePopBoard::NO_INIT);
    // A drag brings the ranking bands into view.
    display::Point finger = toStage(480, 480);
    stage().touch(display::TouchPhase::Began, finger);
    frame();
    // Twelve steps of 25 move the finger up by 300 in all. Each step gets its own frame, so the
    // list sees a drag and not one jump.
    for (int i = 0; i < 12; ++i) {
        finger.y -= 25;
        stage().touch(display::TouchPhase::Moved, finger);
        frame();
    }
    stage().touch(display::TouchPhase::Ended, finger);
    // Leaves time for the list to come to rest before the picture is taken.
    waitMs(1500);
    shot("world_boss_rewards_bands");
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return rewards.initState == BasePopBoard::NO_INIT; }, "the reward board closed");

    tapPicture("icon4_worldBoss.png");
    untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::WORLD_BOSS_RANK);
    WorldBossRank& rank = WorldBossRank::getInstance();
    until([&] { return rank.initLoadFinished; }, "the damage ranking");
    const std::vector<std::string> ranked = textsUnder(*rank.container);
    EXPECT_THAT(ranked, IsSupersetOf({"我的排行：0", "造成伤害 0", "铁拳  VIP 5", "造成伤害：213600"}));
    // The ranking lists all five players of the table, while the boss screen shows only the first
    // three.
    EXPECT_EQ(countTextsUnder(*rank.container, RANK_HURT), 5u);
    EXPECT_TRUE(TestAccess::firstPlaceShown(rank));
    shot("world_boss_rank");
    tapPicture("ui/game/icons/icon33.png");
    until([] { return boss().initLoadFinished; }, "the world boss screen again, with no request");
    // The count is still 1: coming back from the ranking rebuilds the screen from the record
    // already held.
    EXPECT_EQ(sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW), 1);

    // The line-up and back, then the close leads home.
    tapPicture("icon3_worldBoss.png");
    until([] { return TeamUIView::getInstance().initLoadFinished; }, "the line-up");
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &boss());
    tapPicture("ui/game/icons/icon30.png");
    until([] { return boss().initLoadFinished; }, "the world boss screen after the line-up");
    EXPECT_EQ(sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW), 1);
    tapPicture("ui/game/icons/icon30.png");
    until([this] { return home().initLoadFinished; }, "the home screen");

    // A refresh after the screen has closed changes the record and the countdowns and draws nothing.
    sandbox::worldBossState().coolEnds["veteran"] = server().now() + 30;
    BossFightHandler::getInstance().sendUpdateBoss();
    untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::UPDATE_BOSS_VIEW);
    frames(2);
    // The reply is applied to the record although the screen is closed, because the countdown and
    // the red dot depend on it even then.
    EXPECT_EQ(boss().data.coldTime, 30);
    // The trigger counts in milliseconds. A few frames have passed since the cooldown was set, so
    // a range just under 30000 is checked and not an exact value.
    EXPECT_GT(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID7), 29000);
    EXPECT_LE(TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID7), 30000);
    EXPECT_FALSE(boss().isRedTip);
    EXPECT_TRUE(current(home()));
    EXPECT_FALSE(TestAccess::fightButton(boss())) << "nothing built";
}

TEST_F(WorldBoss, AChallengeAtRewardTimeOnlyToastsAndAtNoonFightsAndCostsAChallenge) {
    loginAs("veteran");
    openBoss();
    localClock(21, 0);
    tapPicture("icon5_worldBoss.png");
    until([this] { return shows(WorldBossView::BUSY); }, "the reward-time toast");
    // Gives a request wrongly sent by the tap time to reach the server before the count is read.
    frames(10);
    EXPECT_EQ(sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::WORLD_BOSS_FIGHT), 0);

    localClock(12, 0);
    tapPicture("icon5_worldBoss.png");
    const sandbox::Request& challenge = untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::WORLD_BOSS_FIGHT);
    {
        sandbox::FieldReader in(challenge.fields);
        EXPECT_EQ(in.i32(), 1);
        // The end check proves that the challenge carries the boss id and nothing else.
        in.end();
    }
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    EXPECT_EQ(fight.isDuplicate, FightConfig::PVE);
    EXPECT_EQ(fight.duplicateModel, FightConfig::WORLD_BOSS);
    EXPECT_EQ(fight.allFCounts, 1);
    waitMs(6000);
    shot("world_boss_fight");

    // The time limit runs out with the boss alive: the player's side wins at the limit.
    const sandbox::Request& award =
        untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::WORLD_BOSS_FIGHT_AWARD, 60 * 60);
    // The reader takes the fields strictly in turn, so the reads below repeat the order of the
    // message and none can be moved or left out.
    sandbox::FieldReader in(award.fields);
    EXPECT_EQ(in.i32(), 1) << "the boss id";
    EXPECT_EQ(in.i8(), FightConfig::F_RESULT_SUCCSESS_ALL);
    const int32_t damage = in.i32();
    EXPECT_GT(damage, 0);
    EXPECT_LT(damage, 60000) << "the boss lived";
    EXPECT_EQ(in.i32(), 4) << "one statistics block per hero";
    // Skips 4 * 11 = 44 numbers, eleven for each hero. Their values do not matter here, but they
    // must be consumed to reach the two fields behind them.
    for (int i = 0; i < 4 * 11; ++i) in.i32();
    EXPECT_GE(in.i32(), 0) << "life lost";
    EXPECT_GT(in.i32(), 20000) << "the time since the challenge";
    in.end();

    FightAccountView& result = FightAccountView::getInstance();
    until([&] { return result.initLoadFinished; }, "the result screen");
    EXPECT_TRUE(TestAccess::wonLayout(result));
    EXPECT_EQ(result.data.attackBossValue, damage);
    const std::string damageLine = "本次对BOSS造成 " + std::to_string(damage) + " 点伤害";
    EXPECT_TRUE(shows(damageLine));
    {
        const display::Node* line = nullptr;
        // The search covers the whole stage, as the node itself is needed for its place and not
        // just its text. The pointer is good only while the result screen stands.
        forEachShown(*Scene::getInstance().displayStage, [&](display::Node& n) {
            if (textOf(n) == damageLine) line = &n;
        });
        ASSERT_NE(line, nullptr);
        // Design points: on a taller screen the stage's pixels are larger.
        EXPECT_LE(line->boundsIn(Scene::getInstance().layer[2].get()).bottom(), AppConfig::AppH - 8)
            << "the damage line stands off the bottom edge";
    }
    shot("world_boss_result");
    waitMs(1500);
    tapText("确定");
    untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW);
    until([] { return boss().initLoadFinished; }, "the world boss screen after the fight");
    // Exact only because the other players are held still in SetUp: a damage of 7500 would leave
    // 3370000.
    EXPECT_EQ(TestAccess::lifeBar(boss())->shownText(), std::to_string(3377500 - damage) + "/8000000");
    EXPECT_THAT(texts(), Contains("今日可攻打次数：2/3"));
    frames(2);
    EXPECT_THAT(texts(), Contains("CD"));
    // Only the minutes are matched, since the seconds depend on how many frames have run since the
    // reply.
    EXPECT_THAT(texts(), Contains(StartsWith("09:")));
    EXPECT_TRUE(TestAccess::fightButton(boss())->visible()) << "challenges are left";
    EXPECT_FALSE(boss().isRedTip);
    // Contains compares whole texts, so the pair says that the rank line is there and that it no
    // longer reads exactly 0.
    EXPECT_THAT(texts(), AllOf(Contains(StartsWith("我的排名：")), Not(Contains("我的排名：0"))));
    // The name's and the rows' bands are joined by the countdown's, which was absent before the
    // challenge.
    EXPECT_EQ(bands(), 3u);
    expectRightColumnClosed("the cooldown");
    waitMs(300);  // the side strip slides in
    shot("world_boss_cooldown");
}

TEST_F(WorldBoss, WithNoChallengeLeftTheButtonHidesUntilTheChallengesComeBack) {
    sandbox::WorldBossSandbox& state = sandbox::worldBossState();
    loginAs("veteran");
    // All three challenges are used, and the next line brings them back in four seconds. The
    // countdown then reads 3 because part of the first second has gone by the time it is drawn.
    state.used["veteran"] = 3;
    state.returnAt["veteran"] = server().now() + 4;
    openBoss();
    frames(2);
    EXPECT_FALSE(TestAccess::fightButton(boss())->visible());
    EXPECT_THAT(texts(), Contains("次数冷却时间 00:00:03"));
    EXPECT_THAT(texts(), Not(Contains("CD"))) << "no cooldown shows without challenges";
    EXPECT_TRUE(boss().isRedTip) << "a boss view without a cooldown";
    {
        ASSERT_TRUE(TestAccess::timerBand(boss()) && TestAccess::timerBand(boss())->visible());
        const display::Rect band = TestAccess::timerBand(boss())->boundsIn(nullptr);
        const display::Rect line = TestAccess::row(boss(), WorldBossView::NUM_CD)->boundsIn(nullptr);
        // Compares the two middles: y plus half the height of the text against the same of the
        // band, with 4 allowed for the font's own margins.
        EXPECT_NEAR(line.y + line.height / 2, band.y + band.height / 2, 4) << "the band's one line on its middle";
    }
    expectRightColumnClosed("no challenge left");
    waitMs(300);  // the side strip slides in
    shot("world_boss_no_challenges");
    // The flag is already true from the boss view, so it is cleared by hand. Only then does the
    // last check prove that the end of the countdown sets it.
    boss().isRedTip = false;
    // Slightly more than the four seconds, so the countdown is surely over.
    waitMs(4200);
    EXPECT_TRUE(TestAccess::fightButton(boss())->visible());
    EXPECT_THAT(texts(), Not(Contains(StartsWith("次数冷却时间"))));
    EXPECT_TRUE(boss().isRedTip) << "the end of the countdown wants attention";
}

TEST_F(WorldBoss, TheActivityDotComesBackWhenTheCooldownEndsAfterTheScreenClosed) {
    // No activity attempts left either: only the boss can light the dot.
    for (sandbox::ActivityState& a : sandbox::eventsState("veteran").activities) a.left = 0;
    loginAs("veteran", [](sandbox::PlayerState& p) { p.dots = false; });
    sandbox::WorldBossSandbox& state = sandbox::worldBossState();
    // One challenge used leaves two, so the cooldown alone is what keeps the dot dark.
    state.used["veteran"] = 1;
    state.coolEnds["veteran"] = server().now() + 3;
    openBoss();
    EXPECT_FALSE(boss().isRedTip) << "a cooldown runs";
    // The screen is closed before the three seconds are over, so the countdown has to finish
    // without it.
    tapPicture("ui/game/icons/icon30.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
    EXPECT_FALSE(TestAccess::dotShown(bar(), TitleUI::Button::Activities)) << "challenges left, but a cooldown runs";
    waitMs(3200);
    EXPECT_TRUE(boss().isRedTip);
    // Both must change: the flag on the boss view, and the dot on the home bar that is drawn from
    // it.
    EXPECT_TRUE(TestAccess::dotShown(bar(), TitleUI::Button::Activities));
}

TEST_F(WorldBoss, TheRefreshRedrawsInPlaceAnotherBossAndItsLife) {
    loginAs("veteran");
    openBoss();
    // Taken before the record changes. Waiting for a higher count then ensures that the refresh
    // was sent while the screen stood, and not the request that opened it.
    const int before = sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::UPDATE_BOSS_VIEW);
    // The boss is dead: the fight button greys.
    sandbox::WorldBossSandbox& state = sandbox::worldBossState();
    state.life = 0;
    until([&] { return sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::UPDATE_BOSS_VIEW) > before; },
          "the refresh every 900 frames", 1000);
    frames(2);
    // A dead boss leaves the button in place but takes its touch away, unlike used-up challenges,
    // which hide it.
    EXPECT_FALSE(TestAccess::fightButton(boss())->touchable());
    EXPECT_EQ(TestAccess::lifeBar(boss())->shownText(), "0/8000000");
    shot("world_boss_dead");
    // A new boss comes: its figure, description and life, and the fight button usable again.
    state.life = state.maxLife = 80000000000LL;
    state.figure = 201;
    state.name = "变异屠夫";
    state.desp = "挥舞铁钩的变异者，比尸王更快。";
    const int second = sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::UPDATE_BOSS_VIEW);
    until([&] { return sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::UPDATE_BOSS_VIEW) > second; },
          "the next refresh", 1000);
    // The new skeleton has to load first, so the figure may follow the texts by some frames.
    until([] { return TestAccess::figureID(boss()) == 201; }, "the new boss's figure");
    EXPECT_TRUE(TestAccess::fightButton(boss())->touchable());
    EXPECT_THAT(texts(), Contains("挥舞铁钩的变异者，比尸王更快。"));
    EXPECT_TRUE(shows("变异屠夫"));
    EXPECT_EQ(TestAccess::lifeBar(boss())->shownText(), "80000000000/80000000000");
    EXPECT_EQ(sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW), 1) << "a refresh opens nothing";
    {
        // Digits that fit the bar still keep off its rounded ends.
        const GProgressBar& bar = *TestAccess::lifeBar(boss());
        // Measured in the bar's own space, where 0 is its left end and barW its right. The half
        // point allowed below absorbs rounding.
        const display::Rect text = bar.barTextSp->boundsIn(&bar);
        EXPECT_GE(text.x, WorldBossView::BAR_TEXT_MARGIN - 0.5);
        EXPECT_LE(text.x + text.width, bar.barW - WorldBossView::BAR_TEXT_MARGIN + 0.5);
    }
    shot("world_boss_new_boss");
    // Fifteen digits of life: the text shrinks to stay on the bar.
    state.life = state.maxLife = 999999999999999LL;
    const int third = sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::UPDATE_BOSS_VIEW);
    until([&] { return sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::UPDATE_BOSS_VIEW) > third; },
          "the third refresh", 1000);
    frames(2);
    const GProgressBar& bar = *TestAccess::lifeBar(boss());
    EXPECT_EQ(bar.shownText(), "999999999999999/999999999999999");
    const display::Rect text = bar.barTextSp->boundsIn(&bar);
    EXPECT_GE(text.x, WorldBossView::BAR_TEXT_MARGIN - 0.5);
    EXPECT_LE(text.x + text.width, bar.barW - WorldBossView::BAR_TEXT_MARGIN + 0.5);
    shot("world_boss_long_life");
}

TEST_F(WorldBoss, OpenedOnADeadBossTheGreyFightButtonTakesNoTap) {
    // Set before the screen opens, so the button is grey from the first build and not through a
    // refresh.
    sandbox::worldBossState().life = 0;
    loginAs("veteran");
    openBoss();
    frames(2);
    EXPECT_FALSE(TestAccess::fightButton(boss())->touchable());
    // The screen greys the button as it builds, before it listens: the listening must not switch it back on.
    const display::Rect button = TestAccess::fightButton(boss())->boundsIn(nullptr);
    const display::Point centre{button.x + button.width / 2, button.y + button.height / 2};
    // Starts at the deepest node under the button's centre and climbs through its parents, since a
    // touch on a child would also reach the button. If nothing is hit the loop does not run and
    // the check holds.
    for (display::Node* n = stage().hitAt(centre); n; n = n->parent())
        EXPECT_NE(n, TestAccess::fightButton(boss()).get()) << "a touch reaches the grey fight button";
}

TEST_F(WorldBoss, ThePushIsKeptOnThePlayerAndTheUnusedRepliesOnlyHideTheOverlay) {
    loginAs("veteran");
    // The server sends this unasked, so the test waits for the player record to change and not for
    // a request. The number comes before the text, as the client reads them in that order.
    server().pushToAll(sandbox::wire::WORLDBOSS, sandbox::wire::ACITVE_TIP,
                       sandbox::FieldWriter().i32(1).text("尸王现身"));
    until([] { return bar().data.OpenOrNot == 1; }, "the push on the player record");
    EXPECT_EQ(bar().data.bossInfo, "尸王现身");
    BossFightHandler::getInstance().sendOpenWorldBossMiji();
    untilSent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::WORLD_BOSS_MIJI);
    frames(2);
    // The reply brings nothing to show, but it must still take down the waiting overlay, or the
    // home screen would stay covered.
    EXPECT_FALSE(SendNetLoadingUI::getInstance().overlayShown());
    EXPECT_TRUE(current(home()));
}

TEST_F(WorldBoss, AGivenUpFightReturnsToTheBossAndSendsNoResult) {
    // A long limit keeps the fight from running out before it is given up below.
    sandbox::worldBossState().timeLimit = 600;
    loginAs("veteran");
    openBoss();
    localClock(12, 0);
    BossFightHandler::getInstance().sendEnterWorldBossFight(boss().bossID);
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 900);
    // Opening the screen has already sent one boss view, so the request after the give-up shows
    // only as a rise over this count.
    const int views = sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW);
    fight.exitFight();
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_QUIT_FIGHT);
    until([&] { return sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW) > views; },
          "the boss view after the give-up");
    until([] { return boss().initLoadFinished; }, "the world boss screen");
    // The award request is what books damage, so a given-up fight must not send one.
    EXPECT_EQ(sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::WORLD_BOSS_FIGHT_AWARD), 0);
}

TEST_F(WorldBoss, ARefreshWithAnotherBossWhileTheScreenLoadsShowsThatBossOnceBuilt) {
    loginAs("veteran");
    // The replies are built by hand and applied directly, which lets the second land at a chosen
    // moment, before any frame has run. Fields left unset keep their defaults, so the damage is
    // empty.
    BossViewWire first;
    first.bossID = 1;
    first.maxNum = 3;
    first.BossName = "腐烂尸王";
    first.BossAvaterbr = 601;
    first.BossCurhp = first.BossMaxhp = "100";
    boss().applyBossView(first);
    // Navigation starts the load from the record just applied, so the first boss must be in place
    // by now.
    NavigateManager::getInstance().setCurrentView(&boss(), &home());
    // The refresh reply lands before the load group of the first boss has reported.
    BossViewWire second = first;
    second.BossName = "变异屠夫";
    second.BossAvaterbr = 201;
    boss().applyBossView(second);
    // Called while nothing has been built yet: it must cope with missing nodes and leave the
    // second boss to be shown once the load reports.
    boss().setBossInfo();
    until([] { return boss().initLoadFinished; }, "the world boss screen");
    until([] { return TestAccess::figureID(boss()) == 201; }, "the refreshed boss's figure");
    // The figure id alone is not enough; its parts must also have been packed, and the load began
    // with those of the other boss.
    const std::vector<int32_t>& packed = GBonePartAtlasManager::getInstance().lastID;
    EXPECT_NE(std::find(packed.begin(), packed.end(), 201), packed.end()) << "a figure with no packed parts is blank";
    EXPECT_TRUE(shows("变异屠夫"));
    EXPECT_THAT(texts(), Contains("总伤害：0")) << "an empty damage reads as none";
    waitMs(300);
    shot("world_boss_refreshed_while_loading");
}

TEST_F(WorldBoss, WithNobodyRankedBothScreensSayItAndASecondBossViewRebuildsTheScreen) {
    // Emptied before the login, so neither screen has ever held a row.
    sandbox::worldBossState().table.clear();
    loginAs("veteran");
    openBoss();
    EXPECT_THAT(texts(), Contains(WorldBossView::NO_RANK));
    EXPECT_EQ(count(DAMAGE_LINE), 0u);
    waitMs(300);  // the side strip slides in
    tapPicture("icon4_worldBoss.png");
    WorldBossRank& rank = WorldBossRank::getInstance();
    until([&] { return rank.initLoadFinished; }, "the damage ranking");
    EXPECT_EQ(countTextsUnder(*rank.container, RANK_HURT), 0u);
    EXPECT_TRUE(shows(WorldBossRank::EMPTY));
    EXPECT_THAT(textsUnder(*rank.container), IsSupersetOf({"我的排行：0", "造成伤害 0"}));
    shot("world_boss_rank_empty");
    tapPicture("ui/game/icons/icon33.png");
    until([] { return boss().initLoadFinished; }, "the world boss screen again");

    // The boss view again while the screen stands: it is closed and built anew from the new record.
    sandbox::worldBossState().used["veteran"] = 1;
    BossFightHandler::getInstance().sendOpenWorldBossUI();
    // Waits for the new text and not for initLoadFinished, which may still be true from the screen
    // about to be replaced.
    until([] { return count("今日可攻打次数：2/3") == 1; }, "the rebuilt screen");
    until([] { return boss().initLoadFinished; }, "the rebuilt screen's slide");
    EXPECT_TRUE(current(boss()));
    // The rebuilt screen keeps home as its way back. Were it to take the screen it replaced,
    // closing would lead to the boss again.
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView()->preView, &home());

    // One more while the rebuilt screen still slides in: the navigation is locked, so only the record changes.
    sandbox::worldBossState().used["veteran"] = 2;
    BossFightHandler::getInstance().sendOpenWorldBossUI();
    until([] { return count("今日可攻打次数：1/3") == 1; }, "the rebuilt screen");
    // The case depends on the slide still running. If it had already ended, the next reply would
    // rebuild the screen and the checks below would mean something else.
    ASSERT_FALSE(boss().initLoadFinished);
    const int views = sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW);
    sandbox::worldBossState().used["veteran"] = 3;
    BossFightHandler::getInstance().sendOpenWorldBossUI();
    // The record is the only sign that the third reply has arrived, because nothing is drawn from
    // it.
    until([&] { return boss().data.curNum == 3; }, "the record of the third boss view");
    EXPECT_EQ(sent(CommandConfig::TYPE_WORLDBOSS, CommandConfig::CMD_BOSS_VIEW), views + 1);
    until([] { return boss().initLoadFinished; }, "the slide's end");
    // The record says three used, which would read 0/3, but the screen keeps the text of the
    // second reply.
    EXPECT_THAT(texts(), Contains("今日可攻打次数：1/3")) << "not rebuilt while locked";
    tapPicture("ui/game/icons/icon30.png");
    until([this] { return home().initLoadFinished; }, "the home screen");
}

}  // namespace
