// Home over a real connection, where its state outlives a screen: an empty line-up, the award countdown across
// rebuilds, the controls under the tutorial's frames, the restore, the world map preloaded, dots that other screens
// light, the phone binding, a reconnection and a logout.
#include <gtest/gtest.h>

#include "display/container.h"
#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/scene.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/player_messages.h"
#include "game/events/get_award.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/change_player_icon_tip.h"
#include "game/home/mobile_bind_tip.h"
#include "game/home/options_tips.h"
#include "game/home/player_information_tip.h"
#include "game/login/login_platform_ui_view.h"
#include "game/recruit/supply_view.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "support/test_access.h"

namespace {

using B = TitleUI::Button;
using C = CommandConfig;

TEST_F(HomeJourney, AnEmptyLineUpStandsNobodyAndARunOutAwardStaysClaimableUntilANewOneComes) {
    loginAs("veteran", [](sandbox::PlayerState& p) {
        for (sandbox::HeroState& hero : p.heroes) hero.isInTeam = -1;
    });
    EXPECT_EQ(TestAccess::figureCount(home()), 0);
    EXPECT_EQ(TestAccess::shadowCount(home()), 0) << "no figure, no shadow";
    EXPECT_NE(home().exploreBtn, nullptr);
    EXPECT_EQ(GetAward::TIMES, 600) << "the veteran's award comes in ten minutes";

    // The countdown runs out while another view is current; a rebuilt home still offers the claim.
    GetAward::TIMES = 0;
    // Home built again as a return to it builds it; no control of home rebuilds it in place.
    NavigateManager::getInstance().setCurrentView(&home(), nullptr);
    until([] { return home().initLoadFinished; }, "home rebuilt");
    EXPECT_EQ(GetAward::TIMES, 0);

    // A new login state brings the same countdown once more: that one counts again.
    GoHome state;
    state.flags.isGetAward = true;
    state.flags.awardTime = "600";
    MyHomeHandler::applyGoHome(state);
    // Home built again as a return to it builds it; no control of home rebuilds it in place.
    NavigateManager::getInstance().setCurrentView(&home(), nullptr);
    until([] { return home().initLoadFinished; }, "home rebuilt");
    EXPECT_EQ(GetAward::TIMES, 600);
}

TEST_F(HomeJourney, TheControlsThatTheTutorialFramesStandUnderItsRectangles) {
    // No dots: a dot stands out of its button's corner.
    loginAs("veteran", [](sandbox::PlayerState& p) { p.dots = false; });
    until([] { return bar().menuState() == 3; }, "the menu slides open");
    // The bar's rows keep to the screen's edges; on a taller screen they leave the design area's top and bottom.
    const double left = AppConfig::App_LEFT, right = AppConfig::App_RIGHT, top = AppConfig::App_TOP,
                 bottom = 545 - AppConfig::App_TOP;
    struct Frame {
        const display::Node* node;
        display::Rect rect;
        const char* what;
    };
    const Frame frames[] = {
        {bar().button(B::Supply), {left, bottom, 85, 90}, "recruitment"},
        {bar().button(B::Heroes), {right - 570, bottom, 85, 90}, "heroes"},
        {bar().button(B::Team), {right - 380, bottom, 85, 90}, "line-up"},
        {bar().button(B::Tasks), {right - 285, bottom, 85, 90}, "tasks"},
        {bar().button(B::WorldMap), {right - 110, top + 65, 110, 125}, "world map"},
        {bar().button(B::Friends), {left + 5, top + 360, 60, 70}, "friends"},
        {home().exploreBtn.get(), {100, 130, 130, 140}, "exploration"},
    };
    for (const Frame& f : frames) {
        ASSERT_NE(f.node, nullptr) << f.what;
        const display::Rect box = f.node->boundsIn(Engine::getInstance().root().get());
        EXPECT_NEAR(box.x, f.rect.x, 2) << f.what;
        EXPECT_NEAR(box.y, f.rect.y, 2) << f.what;
        // A lit dot, such as the heroes' from the line-up's gear, stands a few points out of the corner.
        EXPECT_NEAR(box.width, f.rect.width, 5) << f.what;
        EXPECT_NEAR(box.height, f.rect.height, 5) << f.what;
    }
    // The first hero's figure stands in its frame, in front of the exploration entry that the frame overlaps.
    const display::Rect figure = TestAccess::figure(home(), 0)->boundsIn(Engine::getInstance().root().get());
    const double cx = figure.x + figure.width / 2, cy = figure.y + figure.height / 2;
    EXPECT_TRUE(cx > 70 && cx < 210 && cy > 200 && cy < 380) << cx << ", " << cy;
    EXPECT_GE(figure.y, 200 - 2);
    EXPECT_LE(figure.y + figure.height, 380 + 8);
}

TEST_F(HomeJourney, ARestoreRebuildsTheBarAndTheScreenUnderIt) {
    loginAs("veteran");
    FightWorldMapView& map = FightWorldMapView::getInstance();
    tapButton(B::WorldMap, "the world map button");
    until([&] { return current(map) && map.initLoadFinished; }, "the world map");
    const size_t uploads = platform::native::kit().uploads.size();
    bar().restore();
    EXPECT_FALSE(bar().initLoadFinished);
    until([&] { return bar().initLoadFinished && current(map) && map.initLoadFinished; }, "the bar and the map again");
    EXPECT_EQ(TestAccess::shownType(bar()), TitleUI::SHOW_TYPE2) << "the rebuilt map sets its own mode";
    EXPECT_NE(bar().button(B::Toggle), nullptr);
    EXPECT_EQ(platform::native::kit().uploads.size(), uploads) << "no second upload of the player's details";
}

TEST_F(HomeJourney, TheLoadingAfterLoginHasTheWorldMapReady) {
    loginAs("veteran");
    for (const std::string& url : FightWorldMapView::preloadFiles()) {
        EXPECT_TRUE(LoadManager::getInstance().isCached(url)) << url;
    }
    EXPECT_TRUE(LoadManager::getInstance().isCached(FightWorldMapView::parentUrl));
}

TEST_F(HomeJourney, TheArenaAndTheRecruitmentLightTheirDotsFromTheirOwnState) {
    // Vouchers in the pack light the recruitment dot as well; without them only the state below does. No free summon
    // is due, so the books leave the recruitment dark at login; the veteran has arena fights left and no cool-down,
    // so the books light the arena's.
    sandbox::RecruitState& recruit = sandbox::recruitState("veteran");
    recruit.free0At = recruit.free1At = server().now() + 3600;
    loginAs("veteran", [](sandbox::PlayerState& p) {
        p.dots = false;
        std::erase_if(p.items, [](const sandbox::ItemState& i) { return i.code == SupplyView::VOUCHER; });
    });
    EXPECT_TRUE(TestAccess::dotShown(bar(), B::Arena));
    EXPECT_FALSE(TestAccess::dotShown(bar(), B::Supply));

    // Fights left and no cool-down: leaving the arena keeps its dot lit.
    tapButton(B::Arena, "the arena button");
    until([] { return current(HightLadderUIView::getInstance()) && HightLadderUIView::getInstance().initLoadFinished; },
          "the arena");
    ASSERT_TRUE(HightLadderUIView::getInstance().data.selfInfo);
    ASSERT_GT(HightLadderUIView::getInstance().data.selfInfo->curFightCounts, 0);
    closeToHome("the arena");
    EXPECT_TRUE(TestAccess::dotShown(bar(), B::Arena));

    // A free recruitment pushed by the server lights the recruitment dot; the recruitment screen takes it away.
    server().pushToAll(sandbox::wire::HUANLING, C::C_TRAVEL_FREEP_TIP, sandbox::FieldWriter().i32(1));
    until([] { return TestAccess::dotShown(bar(), B::Supply); }, "the recruitment dot");
    tapButton(B::Supply, "the recruitment button");
    until([] { return SupplyView::getInstance().initLoadFinished; }, "the recruitment screen");
    EXPECT_FALSE(TestAccess::dotShown(bar(), B::Supply));
}

TEST_F(HomeJourney, ThePhoneBindingButtonOpensTheBoardAndACheckedCodeTakesItAway) {
    loginAs("veteran");
    ASSERT_NE(TestAccess::bindButton(home()), nullptr) << "offered from level 10";
    tapNode(TestAccess::bindButton(home()), "the binding button");
    MobileBindTip& board = MobileBindTip::getInstance();
    until([&] { return board.initLoadFinished; }, "the phone-binding board");
    TestAccess::inputPhone(board)->setText("13800138000");
    TestAccess::inputIdentCode(board)->setText("4321");
    tapText("确定");
    untilSent(C::TYPE_HTTP, C::C_CHECK_MESSAGE);
    until([] { return TestAccess::bindButton(home()) == nullptr; }, "the binding button goes");
    EXPECT_FALSE(bar().data.isShowMobileBind.value_or(true));
    // Home built again as a return to it builds it; no control of home rebuilds it in place.
    NavigateManager::getInstance().setCurrentView(&home(), nullptr);
    until([] { return home().initLoadFinished; }, "home rebuilt");
    EXPECT_EQ(TestAccess::bindButton(home()), nullptr) << "no later build offers it again";
}

TEST_F(HomeJourney, TheHeroesSpeechStaysUnderThePhoneBindingBoard) {
    loginAs("veteran");
    tapNode(TestAccess::bindButton(home()), "the binding button");
    MobileBindTip& board = MobileBindTip::getInstance();
    until([&] { return board.initLoadFinished; }, "the phone-binding board");
    // The board does not stop the chatter: a hero speaks while it is open.
    home().run(2);
    ASSERT_TRUE(TestAccess::bubbleShown(home()));
    ASSERT_FALSE(TestAccess::bubbleText(home()).empty());
    display::Container& layer = *Scene::getInstance().layer[3];
    int speech = -1;
    for (int i = 0; i < layer.numChildren(); ++i) {
        if (textOf(*layer.childAt(i)) == TestAccess::bubbleText(home())) speech = i;
    }
    ASSERT_NE(speech, -1) << "the speech stands on the board's layer";
    EXPECT_LT(speech, layer.childIndex(&board)) << "the speech is drawn over the board";
    shot("home_speech_under_phone_binding");
}

TEST_F(HomeJourney, ATappedHeroOpensTheHeroScreen) {
    loginAs("veteran");
    until([] { return TestAccess::figure(home(), 0) && TestAccess::figure(home(), 0)->height() > 0; },
          "the first hero's figure");
    tapNode(TestAccess::figure(home(), 0), "the first hero");
    until([] { return current(HeroUIView::getInstance()) && HeroUIView::getInstance().initLoadFinished; },
          "the hero screen");
}

TEST_F(HomeJourney, AReconnectionToastsAndKeepsThePlayersState) {
    loginAs("veteran");
    const std::string id = bar().getMyPlayerID();
    const int32_t gold = bar().getMyGold();
    const size_t vipAsks = sent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP);
    server().dropConnections();
    until([] { return TestAccess::reconnectShown(SendNetLoadingUI::getInstance()); }, "the reconnect button");
    tapText("网络连接已断开\n点击将重新联网");
    until([this] { return shows("网络已经重新连接，请继续游戏"); }, "the reconnection toast");
    EXPECT_TRUE(current(home()));
    EXPECT_TRUE(home().initLoadFinished) << "home is not rebuilt";
    EXPECT_EQ(bar().getMyPlayerID(), id);
    EXPECT_EQ(bar().getMyGold(), gold);
    untilSent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP);
    EXPECT_GT(sent(C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP), vipAsks) << "the VIP requests follow it anyway";
}

TEST_F(HomeJourney, OnAChannelThatLogsOutTheSettingsBoardLogsOutAndTheRecordEmpties) {
    platform::native::kit().channel = std::string(AppConfig::C_UC);
    loginAs("veteran", [this](sandbox::PlayerState& p) {
        p.life = 59;
        p.nextPointAt = server().now() + 300;
    });
    AppConfig::PLATFORM_OS = AppConfig::ANDROID;
    ASSERT_TRUE(TestAccess::lifeCountdownRunning(bar()));
    // The channel's kit has the player's details.
    ASSERT_FALSE(platform::native::kit().uploads.empty());
    const auto& upload = platform::native::kit().uploads.back();
    ASSERT_FALSE(upload.empty());
    EXPECT_EQ(upload.front(), (std::pair<std::string, std::string>{"USERINFO_UID", "10001"}));

    // The player block, another avatar, then the settings from the information board.
    tapButton(B::PlayerBlock, "the player block");
    until([] { return PlayerInformationTip::getInstance().initLoadFinished; }, "the information board");
    tapText("更换头像");
    until([] { return ChangePlayerIconTip::getInstance().initLoadFinished; }, "the avatar picker");
    tapNode(ChangePlayerIconTip::getInstance().icon(0), "the first icon");
    ASSERT_NE(ChangePlayerIconTip::topitID, 0);
    waitMs(300);
    tapText("确定");
    until([] { return !ChangePlayerIconTip::getInstance().initLoadFinished; }, "the picker closes");
    tapText("系统设置");
    untilSent(C::TYPE_PLAYER, C::SET_PLAYER_HEAD);
    until([] { return OptionsTips::getInstance().initLoadFinished; }, "the settings board");
    EXPECT_FALSE(PlayerInformationTip::getInstance().initLoadFinished);
    tapText("音乐");
    EXPECT_FALSE(OptionsTips::selectSound);

    tapText("注销");
    until([] { return current(LoginPlatformUIView::getInstance()); }, "the login screen");
    EXPECT_FALSE(OptionsTips::getInstance().initLoadFinished);
    EXPECT_EQ(sent(C::TYPE_ACHIEVE, C::CMD_SET_GAMESET), 0) << "a logout sends no switches";
    EXPECT_EQ(bar().getMyPlayerID(), "");
    EXPECT_EQ(bar().getMyPlayerLevel(), 0);
    EXPECT_EQ(ChangePlayerIconTip::topitID, 0) << "the pick stays with the old account";
    EXPECT_FALSE(TestAccess::lifeCountdownRunning(bar()));
}

}  // namespace
