// A campaign stage over a real connection: the opening dialogue, a hero icon, the auto switch, two waves, the
// result with stars, bars and drops, OK and the closing dialogue; and a lost stage with its advice panels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>

#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/shock_screen.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/talk_ui2.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_player_element.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/pause_board.h"
#include "game/fight/screen/talk_ui.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "game/recruit/supply_view.h"
#include "game/tutorial/guide.h"
#include "platform/bitmap.h"
#include "platform/native/native_services.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

constexpr int FIGHT_FRAMES = 40 * 240;

class Fight : public VeteranJourney {
  protected:
    // From the world map: a stage tile, then the stage board's fight button.
    int enterStage(int tile) {
        FightWorldMapView& map = FightWorldMapView::getInstance();
        map.open(nullptr);
        until([&] { return map.initLoadFinished; }, "the world map");
        frames(20);
        // The books run the veteran's double-drop event, and the normal map shows its badge.
        EXPECT_EQ(map.curSelectType, FightWorldMapView::TYPE_BASE);
        EXPECT_TRUE(TestAccess::doubleBadge(map) && TestAccess::doubleBadge(map)->visible()) << "the double-drop badge";
        until([&] { return TestAccess::stageTiles(map).size() > static_cast<size_t>(tile); }, "the stage tiles");
        tapNode(*TestAccess::stageTiles(map)[static_cast<size_t>(tile)], "stage tile " + std::to_string(tile));
        until([] { return TalkUI2::getInstance().initLoadFinished; }, "the stage board");
        waitMs(300);
        tapNode(*TestAccess::fightButton(TalkUI2::getInstance()), "the board's fight button");
        const sandbox::Request& enter = untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_FIGHT);
        const int stage = sandbox::FieldReader(enter.fields).i32();
        until([] { return FightView::getInstance().initLoadFinished; }, "the fight screen");
        return stage;
    }
    void pageThroughDialogue(const std::string& firstPage, int pages) {
        TalkUI& talk = TalkUI::getInstance();
        until([&] { return talk.initLoadFinished; }, "the dialogue board", FIGHT_FRAMES);
        EXPECT_TRUE(shows(firstPage));
        for (int i = 0; i < pages; ++i) {
            waitMs(350);  // a tap inside the first 300 ms does not close the board
            tapText(TestAccess::shownPages(talk).talk[static_cast<size_t>(talk.pageIndex)].desp);
        }
        until([&] { return !talk.initLoadFinished; }, "the dialogue closes");
    }
    // The first stage, through its opening dialogue, up to the result screen.
    void fightToTheResult() {
        enterStage(0);
        pageThroughDialogue("前面的街口全是丧尸，跟紧我！", 2);
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, FIGHT_FRAMES);
        FightAccountView& account = FightAccountView::getInstance();
        until([&] { return account.initLoadFinished; }, "the result screen");
    }
};

TEST_F(Fight, AStageIsFoughtWonAndConfirmed) {
    enterAsVeteran();
    const int stage = enterStage(0);
    FightView& view = FightView::getInstance();
    EXPECT_EQ(view.icons.size(), 4u);
    EXPECT_EQ(view.allFCounts, 2);
    EXPECT_EQ(view.curSelectIndex, -1) << "no hero is selected in the first fight of a run";
    EXPECT_TRUE(view.pauseBtn->visible());
    // The heroes walk in; the opening dialogue pauses the fight until the player has paged through.
    TalkUI& talk = TalkUI::getInstance();
    until([&] { return talk.initLoadFinished; }, "the opening dialogue", FIGHT_FRAMES);
    shot("fight_opening_dialogue");
    pageThroughDialogue("前面的街口全是丧尸，跟紧我！", 2);

    // Manual mode: a tap on hero 2's icon selects that hero and asks for its skill.
    tapNode(*view.icons.at(1), "hero 2's icon");
    EXPECT_EQ(view.curSelectIndex, 1);
    shot("fight_manual");
    // The auto switch: icons then answer with a toast.
    tapNode(FightView::getInstance().getPveHandFightState() ? *FightView::getInstance().handFightBtn
                                                            : *FightView::getInstance().autoFightBtn,
            "the auto switch");
    EXPECT_FALSE(view.getPveHandFightState());
    tapNode(*view.icons.at(0), "hero 1's icon");
    EXPECT_TRUE(shows("自动战斗时无法手动操作"));

    until([&] { return view.curFCounts == 2; }, "the second wave", FIGHT_FRAMES);
    pageThroughDialogue("最后一波了，那个大块头交给你们！", 1);
    shot("fight_last_wave");

    const sandbox::Request& award =
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, FIGHT_FRAMES);
    sandbox::FieldReader in(award.fields);
    EXPECT_EQ(in.i32(), stage);
    const int result = in.i8();
    EXPECT_TRUE(result == 2 || result == 3) << result;
    EXPECT_GE(in.i8(), 1);
    EXPECT_EQ(in.i32(), 4) << "one statistics record per hero";

    FightAccountView& account = FightAccountView::getInstance();
    until([&] { return account.initLoadFinished; }, "the result screen");
    EXPECT_TRUE(TestAccess::wonLayout(account));
    EXPECT_TRUE(shows("获得3星评价可扫荡关卡"));
    until([&] { return TestAccess::dropsRevealed(account); }, "the drops", 200);
    waitMs(1500);
    // The result shows what the stage's board promised, and the bar and the pack hold what the books now hold.
    const sandbox::FightRewards promised = sandbox::stageRewards(server(), stage);
    const sandbox::PlayerState& books = server().account("veteran").player;
    EXPECT_TRUE(shows(std::to_string(promised.gold))) << "the stage table's gold";
    EXPECT_TRUE(shows(std::to_string(promised.playerExp)));
    ASSERT_EQ(account.data.drops.size(), promised.drops.size());
    for (size_t i = 0; i < promised.drops.size(); ++i)
        EXPECT_EQ(account.data.drops[i].counts, 2 * promised.drops[i].second) << "twice, as the badge said";
    TitleUI& bar = TitleUI::getInstance();
    EXPECT_EQ(bar.data.money.value_or(-1), books.money);
    EXPECT_EQ(bar.data.expLevel.value_or(-1), books.level);
    const auto& items = *PackUIView::getInstance().data.items;
    for (auto [code, count] : promised.drops) {
        int32_t kept = 0, shown = 0;
        for (const sandbox::ItemState& i : books.items) kept += i.code == code ? i.counts : 0;
        for (const auto& i : items) shown += i->code == code ? i->counts : 0;
        EXPECT_GT(kept, 0) << code;
        EXPECT_EQ(shown, kept) << "item " << code << " in the pack as in the books";
    }
    for (const auto& entry : account.data.team) {
        const auto hero = std::find_if(books.heroes.begin(), books.heroes.end(),
                                       [&](const sandbox::HeroState& h) { return h.code == entry.code; });
        ASSERT_NE(hero, books.heroes.end());
        EXPECT_EQ(entry.curLevel, hero->level) << "the level the hero is shown going to is its level";
    }
    // The stars stand on the banner below its title, clear of the banner's edge and of one another.
    const display::Rect banner = TestAccess::bannerBounds(account), title = TestAccess::titleBounds(account);
    const std::vector<display::Rect> stars = TestAccess::starBounds(account);
    ASSERT_FALSE(stars.empty());
    for (size_t i = 0; i < stars.size(); ++i) {
        const display::Rect& star = stars[i];
        EXPECT_GE(star.y, title.y + title.height * 0.8) << "star " << i << " over the title";
        EXPECT_LE(star.y + star.height, banner.y + banner.height) << "star " << i << " off the banner";
        EXPECT_GE(star.x, banner.x);
        EXPECT_LE(star.x + star.width, banner.x + banner.width);
        if (i > 0) {
            EXPECT_GE(star.x, stars[i - 1].x + stars[i - 1].width * 0.9) << "stars " << i - 1 << " and " << i;
        }
    }
    // A levelled hero's mark, once risen, stands clear of the banner's foot.
    const std::vector<display::Rect> marks = TestAccess::levelMarkBounds(account);
    ASSERT_FALSE(marks.empty()) << "a hero levelled up";
    for (const display::Rect& mark : marks) EXPECT_GE(mark.y, banner.y + banner.height);
    shot("fight_result_won");

    tapText("确定");
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_TALKEND);
    pageThroughDialogue("干得漂亮，下一个街区就靠你们了。", 1);
    until([] { return FightWorldMapView::getInstance().initLoadFinished; }, "the world map again");
    waitMs(1500);  // the level-up board's mask and board come in over the map
    shot("fight_back_on_map");
}

// On a 1024 x 768 screen the ground under the hero bar shows and the HUD is drawn at 1.0667: a portrait cell must not
// pick up the top row of the cell below it in the HUD texture as a stroke under the icon.
TEST_F(Fight, AHeroIconDrawsNothingOfTheNextPortraitUnderTheBar) {
    JourneyStart tall;
    tall.width = 1024;
    tall.height = 768;
    enterAsVeteran(tall);
    openFirstStageFight();
    readOpeningDialogue(FIGHT_FRAMES);
    FightView& view = FightView::getInstance();
    ASSERT_EQ(view.icons.size(), 4u);
    const platform::Bitmap picture = stage().shot();
    auto channelsApart = [](uint32_t a, uint32_t b) {
        int most = 0;
        for (int shift : {0, 8, 16, 24})
            most = std::max(most, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
        return most;
    };
    // The portraits end at design y 642; the bar's panel ends above 640, so the rows below it are bare ground, the
    // same as beside the bar.
    const display::Point top = toStage(0, 640);
    const display::Point bottom = toStage(0, 646);
    for (int i = 0; i < 2; ++i) {
        const int x = static_cast<int>(toStage(288 + 128 * i + 12, 0).x);
        const int beside = static_cast<int>(toStage(150, 0).x);
        for (int y = static_cast<int>(top.y); y <= static_cast<int>(bottom.y); ++y) {
            EXPECT_LE(channelsApart(picture.at(x, y), picture.at(beside, y)), 3)
                << "icon " << i + 1 << ", row " << y << std::hex << ": " << picture.at(x, y) << " beside "
                << picture.at(beside, y);
        }
    }
}

// A shake moves the whole field up to 12 points each way; the battlefield still covers every edge of the screen, so
// no bare black strip shows down a side or along the top.
TEST_F(Fight, AShakenFieldLeavesNoEdgeOfTheScreenBare) {
    enterAsVeteran();
    openFirstStageFight();
    readOpeningDialogue(FIGHT_FRAMES);
    // The field itself stands where and as large as the fight screen puts it, over the whole design area; only a
    // copy behind it reaches past the edges.
    int fields = 0;
    for (const Ref<display::Node>& node : Scene::getInstance().layer[0]->children()) {
        const auto* field = dynamic_cast<const GBitmap*>(node.get());
        if (!field || !field->touchable() || field->blend() != platform::Blend::Opaque) continue;
        ++fields;
        EXPECT_EQ(field->x(), AppConfig::AppOFFSETX);
        EXPECT_EQ(field->y(), AppConfig::App_TOP);
        EXPECT_DOUBLE_EQ(field->scaleX(), AppConfig::AppMAXW / 1024.0);
        EXPECT_DOUBLE_EQ(field->scaleY(), (640.0 + AppConfig::App_TOP_2 + 2) / 512.0);
    }
    EXPECT_EQ(fields, 1) << "the battlefield";
    ShockScreen& shake = ShockScreen::getInstance();
    shake.shock();
    for (int step = 0; step < static_cast<int>(ShockScreen::OFFSETS.size()); ++step) {
        frame();
        const platform::Bitmap picture = stage().shot();
        const int w = picture.width, h = picture.height;
        for (const auto& [x, y] : {std::pair{0, h / 2}, std::pair{w - 1, h / 2}, std::pair{w / 2, 0},
                                   std::pair{w / 2, h - 1}, std::pair{0, 0}, std::pair{w - 1, h - 1}}) {
            const uint32_t p = picture.at(x, y);
            EXPECT_GT(platform::red(p) + platform::green(p) + platform::blue(p), 60)
                << "bare screen at (" << x << ", " << y << ") in step " << step;
        }
    }
    frame();
    EXPECT_FALSE(shake.isActive);
}

TEST_F(Fight, ALostConnectionIsTakenUpAgainOrLeftForTheLoginScreen) {
    enterAsVeteran();
    enterStage(0);
    pageThroughDialogue("前面的街口全是丧尸，跟紧我！", 2);
    FightManager& fight = FightManager::getInstance();
    Scene& scene = Scene::getInstance();
    until([&] { return fight.fightState == FightConfig::F_START_ONE && !fight.monsters.empty(); }, "the first wave",
          FIGHT_FRAMES);
    waitMs(2000);

    server().dropConnections();
    until([&] { return shows("网络已经中断"); }, "the connection-lost board", 200);
    waitMs(400);  // the board pops in
    EXPECT_TRUE(scene.getPauseGame());
    EXPECT_FALSE(TestAccess::reconnectShown(SendNetLoadingUI::getInstance())) << "the fight offers its own way back";
    EXPECT_FALSE(shows("网络连接已断开"));
    EXPECT_TRUE(shows("重新登陆"));
    shot("fight_connection_lost");
    // Each label keeps the kit's margin inside its button's face.
    ASSERT_FALSE(TopUI::openTops().empty());
    for (const Ref<GSimpleButton>& button :
         {TestAccess::leftButton(*TopUI::openTops().back()), TestAccess::rightButton(*TopUI::openTops().back())}) {
        ASSERT_TRUE(button && button->text && button->upState);
        const double left = button->text->x(), right = left + button->text->textWidth() * button->text->scaleX();
        EXPECT_GE(left, kit::LABEL_MARGIN - 0.5) << button->buttonText;
        EXPECT_LE(right, button->upState->width() - kit::LABEL_MARGIN + 0.5) << button->buttonText;
    }
    // The board closes only by its buttons.
    tapOutsideBoards();
    frames(20);
    ASSERT_TRUE(shows("网络已经中断"));

    const int timeBefore = fight.allFTime;
    tapText("尝试重连");
    until([&] { return shows("网络连接中...请稍等"); }, "the waiting board");
    waitMs(400);
    shot("fight_reconnecting");
    until([] { return SocketManager::getInstance().isNetConnected(); }, "the new connection");
    EXPECT_TRUE(scene.getPauseGame()) << "the fight waits for the check";
    EXPECT_EQ(sent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT), 1) << "nothing is written while paused";
    waitMs(3000);
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    frames(10);
    EXPECT_FALSE(scene.getPauseGame());
    EXPECT_FALSE(Guide::getInstance().isGuding);
    EXPECT_FALSE(shows("网络连接中...请稍等"));
    EXPECT_FALSE(shows("网络已经重新连接")) << "no notice over a fight";
    EXPECT_FALSE(SocketManager::getInstance().isReConnect);
    waitMs(1000);
    EXPECT_LT(fight.allFTime, timeBefore) << "the fight goes on";
    EXPECT_EQ(fight.fightState, FightConfig::F_START_ONE);
    EXPECT_FALSE(SendNetLoadingUI::getInstance().overlayShown()) << "the login's answers take the overlay away";
    shot("fight_resumed");

    // The second drop is left for the login screen: the fight ends there and sends nothing.
    server().dropConnections();
    until([&] { return shows("网络已经中断"); }, "the board again", 200);
    waitMs(400);  // the board takes taps once it has popped in
    tapText("重新登陆");
    // The platform login screen; with the kit still signed in it passes on to the server selection at once.
    until([] { return NavigateManager::getInstance().getCurrentView() == &SelectServerUIView::getInstance(); },
          "the login road's server selection");
    until([&] { return shows("进入游戏"); }, "its enter button");
    EXPECT_FALSE(scene.getPauseGame());
    EXPECT_FALSE(Guide::getInstance().isGuding);
    EXPECT_FALSE(TestAccess::reconnectShown(SendNetLoadingUI::getInstance()));
    EXPECT_FALSE(shows("网络已经中断"));
    EXPECT_EQ(FightView::getInstance().initState, 0) << "the fight has been released";
    shot("fight_left_for_login");
    // A fresh login from there: the full player state is read again and the home screen opens.
    const int logins = sent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    tapText("进入游戏");
    until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen", 1200);
    EXPECT_EQ(sent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT), logins + 1);
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD), 0);
}

TEST_F(Fight, AResultDecidedAsTheConnectionDropsReachesTheServerOnce) {
    sandbox::stageTimeLimit = 3;
    enterAsVeteran();
    enterStage(0);
    pageThroughDialogue("前面的街口全是丧尸，跟紧我！", 2);
    FightManager& fight = FightManager::getInstance();
    until([&] { return fight.fightResult == FightConfig::F_RESULT_FAIL; }, "the loss at the time limit", FIGHT_FRAMES);
    server().dropConnections();
    until([&] { return shows("网络已经中断"); }, "the connection-lost board", 200);
    waitMs(400);
    tapText("尝试重连");
    until([] { return SocketManager::getInstance().isNetConnected(); }, "the new connection");
    waitMs(3000);
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    const sandbox::Request& award =
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, FIGHT_FRAMES);
    sandbox::FieldReader in(award.fields);
    in.i32();
    EXPECT_EQ(in.i8(), 1);
    until([] { return FightAccountView::getInstance().initLoadFinished; }, "the result screen");
    frames(80);
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD), 1);
    // The login went out before the result.
    const auto& requests = server().requests();
    size_t lastLogin = 0, awardAt = 0;
    for (size_t i = 0; i < requests.size(); ++i) {
        if (requests[i].module == CommandConfig::TYPE_LOGIN && requests[i].command == CommandConfig::USER_CONNECT)
            lastLogin = i;
        if (requests[i].module == CommandConfig::TYPE_PLAYER &&
            requests[i].command == CommandConfig::MAP_NPC_FIGHT_AWARD)
            awardAt = i;
    }
    EXPECT_LT(lastLogin, awardAt);
}

TEST_F(Fight, ALostStageShowsTheAdvicePanelsAndOkGivesItUp) {
    sandbox::stageTimeLimit = 3;
    enterAsVeteran();
    const int stage = enterStage(0);
    const int32_t money = server().account("veteran").player.money;
    pageThroughDialogue("前面的街口全是丧尸，跟紧我！", 2);
    const sandbox::Request& award =
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, FIGHT_FRAMES);
    sandbox::FieldReader in(award.fields);
    in.i32();
    EXPECT_EQ(in.i8(), 1) << "lost at the time limit";
    FightAccountView& account = FightAccountView::getInstance();
    until([&] { return account.initLoadFinished; }, "the result screen");
    EXPECT_FALSE(TestAccess::wonLayout(account));
    EXPECT_TRUE(shows("更强补给"));
    // The veteran's first line-up hero has an open, empty partner slot and no star-up within reach.
    EXPECT_TRUE(shows("选择搭档"));
    EXPECT_FALSE(shows(std::to_string(sandbox::stageRewards(server(), stage).gold))) << "no rewards of a win on a loss";
    EXPECT_EQ(server().account("veteran").player.money, money) << "nor any in the books";
    shot("fight_result_lost");
    tapText("确定");
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_QUIT_FIGHT);
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_ENTER_TALKEND), 0);
}

TEST_F(Fight, GivingUpWhileTheOpeningDialogueShowsTakesTheDialogueAway) {
    enterAsVeteran();
    const int stage = enterStage(0);
    TalkUI& talk = TalkUI::getInstance();
    until([&] { return talk.initLoadFinished; }, "the opening dialogue", FIGHT_FRAMES);
    // The pause button lies above the dialogue's mask.
    tapNode(*FightView::getInstance().pauseBtn, "the pause button");
    until([] { return PauseBoard::getInstance().initLoadFinished; }, "the pause board");
    EXPECT_TRUE(talk.initLoadFinished) << "the dialogue waits under the board";
    shot("fight_pause_board");
    waitMs(350);
    tapText("放弃战斗");
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_QUIT_FIGHT);
    until([] { return FightWorldMapView::getInstance().initLoadFinished; }, "the world map");
    EXPECT_EQ(talk.initState, 0) << "the fight's dialogue stays over the world map";
    EXPECT_FALSE(shows("前面的街口全是丧尸，跟紧我！"));
    EXPECT_FALSE(Scene::getInstance().getPauseGame());
    // The released screen holds nothing of the fight but what the next set-up writes again or the result needs.
    FightView& view = FightView::getInstance();
    EXPECT_EQ(std::tuple(view.curFCounts, view.allFCounts, view.chestNum, view.curMapUrlIndex, view.curSelectIndex),
              std::tuple(1, 0, 0, -1, 0));
    EXPECT_FALSE(view.talkRecord1 || view.talkRecord2 || view.uiTexture || view.pauseBtn || view.chestTxt);
    EXPECT_TRUE(view.icons.empty() && view.bgTextures.empty() && view.talkData1.empty());
    EXPECT_EQ(view.curPointID, stage) << "the stage id stays until the next set-up";
    shot("fight_given_up_on_map");
}

TEST_F(Fight, ALostStagesPartnerAdviceOpensTheHeroScreenForThatHero) {
    sandbox::stageTimeLimit = 3;
    enterAsVeteran();
    fightToTheResult();
    frames(45);  // past the stars' pop-in, after which the panels take taps
    ASSERT_TRUE(shows("选择搭档"));
    tapNode(*TestAccess::advicePanels(FightAccountView::getInstance()).at(1), "the right advice panel");
    HeroUIView& heroes = HeroUIView::getInstance();
    until([&] { return NavigateManager::getInstance().getCurrentView() == &heroes && heroes.initLoadFinished; },
          "the hero screen");
    ASSERT_TRUE(heroes.data);
    EXPECT_EQ(heroes.data->gameID, 1) << "the first line-up hero, who has an open partner slot";
}

}  // namespace

namespace {

// The introductory fight of a new account: the login module's CREATE_FIGHT carries a stage set-up; its loading
// screen fetches the fight's files, then the fight screen opens with the campaign kind.
class IntroFight : public Journey {};

TEST_F(IntroFight, CreateFightLoadsTheFightAndOpensItsScreen) {
    start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
    // What the login road has loaded by the time a new account's fight comes: the shared library and its font.
    loadLibraryAsPreloaded();
    until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
    sandbox::PlayerState player = sandbox::newPlayer("新人");
    sandbox::HeroState hero;
    hero.code = 4003;
    hero.isInTeam = 0;
    hero.level = 10;
    hero.resID = 101;
    hero.iconID = 1;
    hero.skills = {101};
    player.heroes = {hero};
    sandbox::FieldWriter w;
    sandbox::writeStageFightSetup(w, server(), player, 0);
    server().pushToAll(sandbox::wire::LOGIN, sandbox::wire::CREATE_FIGHT, w);
    FightView& view = FightView::getInstance();
    until([&] { return view.initLoadFinished; }, "the fight screen after its loading screen", 1200);
    EXPECT_TRUE(OptionsTips::selectSound);
    EXPECT_TRUE(OptionsTips::selectSoundEffect);
    EXPECT_EQ(view.isDuplicate, FightConfig::PVE);
    EXPECT_EQ(view.duplicateModel, FightConfig::GENERAY);
    EXPECT_EQ(view.icons.size(), 1u);
    // The bar shows its four places with one hero: each empty place a socket, sunk darker than the plate between.
    const platform::Bitmap picture = stage().shot();
    auto light = [&](double x, double y) {
        const display::Point p = toStage(x, y);
        const uint32_t c = picture.at(static_cast<int>(p.x), static_cast<int>(p.y));
        return platform::red(c) + platform::green(c) + platform::blue(c);
    };
    for (int place = 1; place < 4; ++place) {
        const double socket = 283 + 128.0 * place, between = 219 + 128.0 * place;
        EXPECT_LT(light(socket, 568), light(between, 568) - 15) << "no socket at empty place " << place;
    }
    shot("intro_fight");
}

TEST_F(Fight, TheSupplyAdviceOfALostStageOpensTheRecruitment) {
    sandbox::stageTimeLimit = 3;
    enterAsVeteran();
    fightToTheResult();
    // No target can be sacrificed, so the left panel sends the player to recruitment.
    EXPECT_TRUE(shows("更强补给"));
    tapNode(*TestAccess::advicePanels(FightAccountView::getInstance()).at(0), "the left advice panel");
    untilSent(CommandConfig::TYPE_HUANLING, CommandConfig::C_VIEW_TRAVEL);
    until([] { return SupplyView::getInstance().guideFinOK(); }, "the recruitment screen");
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &SupplyView::getInstance());
}

TEST_F(Fight, TheHeroAdviceOfALostStageOpensTheSacrificeWhenATargetIsReady) {
    sandbox::stageTimeLimit = 3;
    // The first target's three assist heroes with the five stars this screen asks of every assist, and five souls.
    sandbox::PlayerState& player = server().account("veteran").player;
    for (sandbox::HeroState& h : player.heroes) h.stars = 5;
    player.heroes.push_back({.code = 6,
                             .isInTeam = -1,
                             .level = 10,
                             .quality = 4,
                             .resID = 106,
                             .iconID = 106,
                             .stars = 5,
                             .skills = {},
                             .gear = {}});
    player.items.push_back({.code = 10060001, .counts = 5});
    enterAsVeteran();
    fightToTheResult();
    EXPECT_TRUE(shows("更强英雄"));
    tapNode(*TestAccess::advicePanels(FightAccountView::getInstance()).at(0), "the left advice panel");
    SacrificeUIView& sacrifice = SacrificeUIView::getInstance();
    until([&] { return sacrifice.guideFinOk(); }, "the sacrifice screen");
    EXPECT_EQ(sacrifice.preView, &HomeView::getInstance()) << "it leads back home";
}

}  // namespace
