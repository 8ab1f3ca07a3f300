// The home screen and its top bar over a real connection: the login at level 9, the energy clock and its purchase,
// the avatar, and every button of the bar.
#include <gtest/gtest.h>

#include "display/container.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/events/open_specially.h"
#include "game/explore/explore_default_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/buy_ap_tips.h"
#include "game/home/change_player_icon_tip.h"
#include "game/home/fankui_view.h"
#include "game/home/player_information_tip.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/tower/clear_up_view.h"
#include "game/tutorial/guide.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "support/bar_buttons.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using B = TitleUI::Button;
using C = CommandConfig;

TEST_F(HomeJourney, AtLevelNineTheArenaIsGreyAndRefusesWithItsOpenLevel) {
    loginAs("veteran", [](sandbox::PlayerState& p) { p.level = 9; });
    EXPECT_EQ(TestAccess::shownType(bar()), TitleUI::SHOW_TYPE0);
    ASSERT_EQ(TestAccess::figureCount(home()), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_GT(static_cast<display::Container*>(TestAccess::figure(home(), i))->numChildren(), 0);
    // The veteran's waiting things light their dots; the tasks (open at 5) too, the friends (open at 6) too.
    for (B lit : {B::Mail, B::SignIn, B::Chat, B::Announce, B::Tasks, B::Friends})
        EXPECT_TRUE(TestAccess::dotShown(bar(), lit));
    EXPECT_FALSE(TestAccess::dotShown(bar(), B::Arena)) << "a locked feature keeps its dot off";
    auto* arena = dynamic_cast<GBitmapSimpleButton*>(bar().button(B::Arena));
    ASSERT_NE(arena, nullptr);
    EXPECT_TRUE(arena->forbiddenClick);
    // A locked entry's lock and open level stand over its emblem, clear of the name that the picture writes across
    // its lowest quarter.
    const display::Node* root = Engine::getInstance().root().get();
    for (bool explore : {true, false}) {
        const display::Rect entry = (explore ? home().exploreBtn : home().clearBtn)->boundsIn(root);
        const std::vector<Ref<GBitmap>>& digits = TestAccess::levelDigits(home(), explore);
        ASSERT_FALSE(digits.empty()) << "a locked entry shows its open level";
        for (const Ref<GBitmap>& digit : digits) {
            const display::Rect box = digit->boundsIn(root);
            EXPECT_LE(box.bottom(), entry.y + entry.height * 0.68) << "the level lies on the entry's name";
            EXPECT_GE(box.y, entry.y);
        }
    }
    until([] { return bar().menuState() == 3; }, "the menu slides open");
    shot("home_level9");
    tapButton(B::Arena, "the arena button");
    EXPECT_TRUE(shows("10级开启"));
    EXPECT_EQ(sent(C::TYPE_PVP, C::PVP_VIEW), 0);
    // Exploration opens at 15: the entry refuses the same way.
    tapNode(home().exploreBtn.get(), "the exploration entry");
    EXPECT_TRUE(shows("15级开启"));
    // The first bubble comes with the second chatter tick, 900 counted frames after the build.
    until([] { return TestAccess::bubbleShown(home()); }, "a hero speaks", 1000);
    EXPECT_FALSE(TestAccess::bubbleText(home()).empty());
    shot("home_bubble");
    waitMs(1100);
    EXPECT_FALSE(TestAccess::bubbleShown(home()));
}

// A bubble stands over its speaker's head and leans toward the middle, so that it reaches over the purification entry
// from no place of the row, nor over the exploration entry but from the first figure's (which the tutorial's frame
// puts under that entry's lower edge); every line of the chatter table fits its bubble on one line, so none is broken
// inside a word.
TEST_F(HomeJourney, EveryBubbleStandsOverItsSpeakerBetweenTheEntries) {
    loginAs("veteran");
    ASSERT_EQ(TestAccess::figureCount(home()), 4);
    const display::Rect explore = TestAccess::entry(home(), true)->boundsIn(nullptr);
    const display::Rect clear = TestAccess::entry(home(), false)->boundsIn(nullptr);
    for (int index = 0; index < TestAccess::figureCount(home()); ++index) {
        const display::Rect figure = TestAccess::figure(home(), index)->boundsIn(nullptr);
        for (int line = 1; line <= 3; ++line) {
            TestAccess::talk(home(), index, line);
            const display::Rect bubble = TestAccess::bubble(home())->boundsIn(nullptr);
            const display::Rect text = TestAccess::bubbleTextField(home())->boundsIn(nullptr);
            if (index > 0) {
                EXPECT_TRUE(bubble.intersection(explore).empty()) << "figure " << index << "'s bubble over 探索";
            }
            EXPECT_TRUE(bubble.intersection(clear).empty()) << "figure " << index << "'s bubble over 净化塔";
            EXPECT_LT(bubble.bottom(), figure.y + figure.height / 2) << "figure " << index << "'s bubble is low";
            const double middle = figure.x + figure.width / 2;
            EXPECT_TRUE(bubble.x < middle && middle < bubble.right()) << "figure " << index << " is not under it";
            EXPECT_TRUE(text.x >= bubble.x && text.right() <= bubble.right() && text.y >= bubble.y &&
                        text.bottom() <= bubble.bottom())
                << "figure " << index << "'s line " << line << " leaves its bubble";
        }
    }
    shot("home_bubble_right");
    // The text wraps where the bubble's text does: its width less an inset at either side.
    const double textWidth = TestAccess::bubble(home())->boundsIn(nullptr).width - 20;
    for (const auto& row : HomeView::ROLE_IMG_CONFIG) {
        for (const char* column : {"hero_talk1", "hero_talk2", "hero_talk3"}) {
            auto cell = row.find(column);
            if (cell == row.end() || cell->second.empty()) continue;
            Ref<GTextField> one = kit::text("F10", cell->second, static_cast<int>(textWidth));
            EXPECT_EQ(one->numLines(), 1) << cell->second << " breaks in its bubble";
        }
    }
}

// The award, seven-day and binding buttons come and go: the ground under their row is bare, so that neither the
// camp's picture nor a lone flame stands half hidden under a button or alone where one is missing.
TEST_F(HomeJourney, TheTopRowStandsOnBareGround) {
    loginAs("veteran");
    std::vector<display::Node*> row = {static_cast<display::Node*>(TestAccess::onlineIcon(home())),
                                       static_cast<display::Node*>(TestAccess::sevenDayIcon(home())),
                                       TestAccess::bindButton(home())};
    for (display::Node* button : row) ASSERT_NE(button, nullptr) << "the veteran is offered all three";
    const display::Node* root = Engine::getInstance().root().get();
    display::Rect band = row.front()->boundsIn(root);
    for (display::Node* button : row) band = band.united(button->boundsIn(root));
    // As far again to the right as a button's pitch, where a fourth would stand; from under the resource bar.
    const double top = std::max(band.y - 8, bar().button(B::Money)->boundsIn(root).bottom() + 2);
    band = {band.x - 8, top, band.width + 16 + 90, band.bottom() + 8 - top};
    for (display::Node* button : row) button->setVisible(false);
    const platform::Bitmap ground = stage().shot();
    for (display::Node* button : row) button->setVisible(true);
    const double scale = stage().deviceScale();
    const display::Point origin = stage().windowToStage({0, 0});
    const display::Point from = toStage(band.x, band.y), to = toStage(band.right(), band.bottom());
    const int x0 = std::max(2, int((from.x - origin.x) * scale)), y0 = std::max(2, int((from.y - origin.y) * scale));
    const int x1 = std::min(ground.width, int((to.x - origin.x) * scale));
    const int y1 = std::min(ground.height, int((to.y - origin.y) * scale));
    // The backdrop's sky changes slowly; a picture's edge is a step between pixels two apart.
    int edges = 0;
    display::Rect where;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            auto step = [&](uint32_t a, uint32_t b) {
                return std::abs(platform::red(a) - platform::red(b)) +
                       std::abs(platform::green(a) - platform::green(b)) +
                       std::abs(platform::blue(a) - platform::blue(b));
            };
            const uint32_t p = ground.at(x, y);
            if (step(p, ground.at(x - 2, y)) <= 60 && step(p, ground.at(x, y - 2)) <= 60) continue;
            where = edges++ ? where.united({double(x), double(y), 1, 1}) : display::Rect{double(x), double(y), 1, 1};
        }
    }
    EXPECT_EQ(edges, 0) << "something is drawn under the top row, from window pixel " << where.x << "," << where.y
                        << " to " << where.right() << "," << where.bottom();
    shot("home_top_row");
}

TEST_F(HomeJourney, EnergyCountsDownAsksForTheRefillAndABoughtPackShows) {
    loginAs("veteran", [this](sandbox::PlayerState& p) {
        p.life = 59;
        p.nextPointAt = server().now() + 3;
    });
    EXPECT_TRUE(shows("59/60"));
    until([this] { return shows("00:01后恢复1点"); }, "the countdown", 200);
    untilSent(C::TYPE_PLAYER, C::ENERGY_RELIVE, 200);
    until([this] { return shows("60/60"); }, "the refilled energy");
    EXPECT_FALSE(TestAccess::lifeCountdownRunning(bar()));
    EXPECT_FALSE(shows("后恢复1点"));

    tapButton(B::Life, "the energy button");
    untilSent(C::TYPE_VALUEADD, C::CMD_BUY_ENERGY_TOP);
    until([] { return BuyAPTips::getInstance().initLoadFinished; }, "the energy purchase board");
    waitMs(300);
    EXPECT_TRUE(shows("(今日可购买次数10/10)"));
    tapNode(*TestAccess::buyButton(BuyAPTips::getInstance()), "the buy button");
    untilSent(C::TYPE_VALUEADD, C::CMD_BUY_ENERGY);
    until([this] { return shows("120/60"); }, "the bought energy on the bar");
    EXPECT_TRUE(shows("1230"));
    shot("bar_energy_bought");
}

TEST_F(HomeJourney, AnotherAvatarShowsAtOnceAndIsSentWhenTheInformationBoardCloses) {
    loginAs("veteran");
    tapButton(B::PlayerBlock, "the player block");
    untilSent(C::TYPE_PLAYERBASE, C::CMD_PLAYER_INFO);
    until([] { return PlayerInformationTip::getInstance().initLoadFinished; }, "the information board");
    EXPECT_TRUE(shows("玩家ID：10001"));
    EXPECT_TRUE(shows("战力"));
    EXPECT_TRUE(shows(std::to_string(sandbox::teamPower(server(), server().account("veteran").player))))
        << "the power of the four line-up heroes";
    EXPECT_EQ(PlayerInformationTip::getInstance().lineUpText(), "可上阵英雄数量：4/4    英雄等级上限：35");
    shot("player_information");
    tapText("更换头像");
    until([] { return ChangePlayerIconTip::getInstance().initLoadFinished; }, "the avatar picker");
    ASSERT_EQ(ChangePlayerIconTip::getInstance().iconCount(), 5);
    {
        // The picker's page hides the information board's close whole: no sliver of it shows beside the picker.
        const display::Rect close = TestAccess::closeButton(PlayerInformationTip::getInstance())->boundsIn(nullptr);
        // Its page, its first child: the picker's whole bounds reach up to its ribbon, over the close's top.
        const display::Node* page = ChangePlayerIconTip::getInstance().childAt(0);
        ASSERT_TRUE(page);
        const display::Rect picker = page->boundsIn(nullptr);
        EXPECT_TRUE(close.x >= picker.x && close.y >= picker.y && close.right() <= picker.right() &&
                    close.bottom() <= picker.bottom())
            << "the close at " << close.x << "," << close.y << " beside a picker from " << picker.x << "," << picker.y;
    }
    shot("player_avatars");
    // A hero push re-sorts the store under the open picker: the line-up first again.
    sandbox::FieldWriter update;
    update.i8(1);
    sandbox::writeHero(update, server(), server().account("veteran").player.heroes[2]);
    server().pushToAll(sandbox::wire::PACK, sandbox::wire::PET_PACKAGE_UPDATE, update);
    until([] { return PackUIView::getInstance().data.pets->front()->imageID != 105; }, "the store re-sorted");
    tapNode(ChangePlayerIconTip::getInstance().icon(0), "the first icon");
    // The highest quality comes first: the quality 4 hero, picture 105.
    EXPECT_EQ(ChangePlayerIconTip::topitID, 105);
    EXPECT_EQ(sent(C::TYPE_PLAYER, C::SET_PLAYER_HEAD), 0) << "nothing is sent before the board closes";
    // A board refuses to close in its first 300 ms.
    waitMs(300);
    tapText("确定");
    until([] { return !ChangePlayerIconTip::getInstance().initLoadFinished; }, "the picker closes");
    tapPicture(kit::CLOSE_URL);
    const sandbox::Request& head = untilSent(C::TYPE_PLAYER, C::SET_PLAYER_HEAD);
    sandbox::FieldReader in(head.fields);
    EXPECT_EQ(in.i16(), 105);
    EXPECT_EQ(bar().data.imageID, 105);
    EXPECT_EQ(bar().topID, "role/105.png");
    EXPECT_EQ(server().account("veteran").player.imageID, 105);
}

TEST_F(HomeJourney, EveryBarButtonActsAndTheModesShowWhatTheyShould) {
    loginAs("veteran");
    for (const BarButtonAct& c : barButtonActs()) {
        until([] { return bar().menuState() == 3; }, "home with the menu open");
        SCOPED_TRACE(static_cast<int>(c.button));
        tapButton(c.button, "a bar button");
        if (c.module != 0) {
            untilSent(c.module, c.command);
            frames(20);  // what the reply opens comes before the way home
        } else {
            until([&] { return current(*c.view) && c.view->initLoadFinished; }, "the button's screen");
            if (c.mode != -1) {
                EXPECT_EQ(TestAccess::shownType(bar()), c.mode);
            }
        }
        // Back home, as a player goes: by the close buttons of what opened.
        closeToHome("the button's screen");
    }
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    // At level 35 every feature is open: the entries ask for their screens and refuse nothing.
    tapNode(home().exploreBtn.get(), "the exploration entry");
    EXPECT_FALSE(shows("级开启"));
    untilSent(C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW);
    until([] { return current(ExploreDefaultView::getInstance()); }, "the exploration screen");
    closeToHome("the exploration screen");
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    tapNode(home().clearBtn.get(), "the purification entry");
    EXPECT_FALSE(shows("级开启")) << "at level 35 every feature is open";
    // The purification entry opens its tower, whose close leads home.
    until([] { return ClearUpView::getInstance().initLoadFinished; }, "the purification tower");
    tapPicture("ui/game/icons/icon30.png");
    until([] { return current(home()) && home().initLoadFinished && bar().menuState() == 3; }, "home after the tower");

    // The toggle closes the menu, and the closed toggle sums up the menu's dots.
    tapButton(B::Toggle, "the toggle");
    until([] { return bar().menuState() == 0; }, "the menu closes");
    EXPECT_TRUE(TestAccess::dotShown(bar(), B::Toggle));
    shot("bar_menu_closed");
    tapButton(B::Toggle, "the toggle");
    until([] { return bar().menuState() == 3; }, "the menu opens again");

    bar().showType(TitleUI::SHOW_TYPE1);
    frames(30);
    EXPECT_FALSE(bar().button(B::PlayerBlock)->visible());
    EXPECT_FALSE(bar().button(B::Toggle)->visible());
    EXPECT_FALSE(bar().button(B::Mail)->visible());
    EXPECT_TRUE(bar().button(B::Life)->visible());
    EXPECT_TRUE(bar().button(B::Shop)->visible());
    EXPECT_EQ(bar().menuState(), 2) << "closing; the hidden menu does not move";
    bar().showType(TitleUI::SHOW_TYPE4);
    EXPECT_FALSE(bar().button(B::Shop)->visible());
    EXPECT_TRUE(bar().button(B::Gold)->visible());
    bar().showType(TitleUI::SHOW_TYPE3);
    EXPECT_FALSE(bar().button(B::Life)->onStageAndVisible());
    bar().showType(TitleUI::SHOW_TYPE0);
    until([] { return bar().menuState() == 3; }, "home's mode opens the menu");
    EXPECT_TRUE(bar().button(B::PlayerBlock)->onStageAndVisible());
}

// The resource bar keeps energy at the right end and the currencies in the middle: on a wide screen the player block
// and the energy follow the edges, and the pair stands halfway between them, not beside the block.
TEST_F(HomeJourney, TheCurrenciesStandInTheMiddleOfTheResourceBar) {
    loginAs("veteran");
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    // Places in the bar's container; the countdown's is the start of the cell its text is laid in.
    const display::Node& block = *bar().button(B::PlayerBlock);
    const display::Node& gold = *bar().button(B::Gold);
    const double before = bar().button(B::Money)->x() - (block.x() + block.width());
    const double after = bar().lifeTimeText->x() - (gold.x() + gold.width());
    EXPECT_GE(before, 0) << "the coins stand clear of the player block";
    // Within the few points by which the two gaps differ at the design width.
    EXPECT_NEAR(before, after, 5) << "the coins and diamonds stand halfway between the player block and the countdown";
}

// No control of the game opens the feedback form; a look at it over the bar, made current as a screen is.
TEST_F(HomeJourney, TheFeedbackFormStandsUnderTheResourceBar) {
    loginAs("veteran");
    FankuiView& form = FankuiView::getInstance();
    NavigateManager::getInstance().setCurrentView(&form);
    until([&] { return form.initLoadFinished; }, "the feedback form");
    EXPECT_EQ(TestAccess::shownType(bar()), TitleUI::SHOW_TYPE1);
    EXPECT_TRUE(shows("问题描述：还可输入  200  字"));
    // The categories' check boxes are the Part's two-face strip, as every toggle of the game, not drawn squares.
    until([&] { return countPicturesUnder(*form.container, "icon48.png") == 4; }, "the four check boxes");
    // The bar's recruitment and shop buttons stand at the left edge under the form's page, with a clear gap between.
    for (const display::Node* button : {TestAccess::supplyButton(bar()).get(), TestAccess::shopButton(bar()).get()}) {
        EXPECT_TRUE(layout::clearBy(*TestAccess::page(form), *button, 10, "the form's page and a bar button"));
    }
    shot("feedback_form");
}

// The bar keeps to the visible screen's edges: on a wide screen the design area leaves bands beside it, and the player
// block, the left column and recruitment stand at the left edge, the right column and the toggle at the right one; on
// a taller screen it leaves bands above and below, and the top row stands at the top edge, the bottom row at the
// bottom one. The tutorial's frames of the bar's buttons move with them.
class BarEdges : public HomeJourney, public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(BarEdges, TheBarKeepsToTheScreenSides) {
    const auto [width, height] = GetParam();
    JourneyStart how;
    how.width = width;
    how.height = height;
    loginAs("veteran", nullptr, how);
    until([] { return bar().menuState() == 3; }, "home with the menu open");
    const double near = 12;  // the art's own margins
    auto onStage = [](B which) { return bar().button(which)->boundsIn(nullptr); };
    EXPECT_NEAR(onStage(B::PlayerBlock).x, 0, near);
    EXPECT_NEAR(onStage(B::Supply).x, 0, near);
    EXPECT_NEAR(onStage(B::Mail).x, 0, near);
    EXPECT_NEAR(onStage(B::Toggle).right(), width, near);
    EXPECT_NEAR(onStage(B::CampWar).right(), width, near);
    EXPECT_NEAR(onStage(B::PlayerBlock).y, 0, near);
    EXPECT_NEAR(onStage(B::Supply).bottom(), height, near);
    EXPECT_NEAR(onStage(B::Toggle).bottom(), height, near);
    auto inDesign = [](B which) { return bar().button(which)->boundsIn(Engine::getInstance().root().get()); };
    EXPECT_LE(inDesign(B::CampWar).bottom(), inDesign(B::Toggle).y) << "the right column ends above the bottom row";
    const display::Rect task = inDesign(B::Tasks), framed = Guide::TASK_BUTTON.resolve();
    EXPECT_TRUE(framed.contains({task.x + task.width / 2, task.y + task.height / 2})) << "the task hint's frame";
    shot("home_" + std::to_string(width) + "x" + std::to_string(height));
}

INSTANTIATE_TEST_SUITE_P(Screens, BarEdges,
                         ::testing::Values(std::pair{1024, 768}, std::pair{1136, 640}, std::pair{960, 640}));

}  // namespace
