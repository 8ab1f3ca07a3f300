// What the server's dot pushes change on screen, wherever the player stands when they come: on home, under a board
// over home, on a screen that hides the bar's columns, on the feature's own screen (the camp war's city screen too),
// on the world map, in a fight and while a lost graphics context has the bar torn down. The bar keeps each dot on its
// button while the button is hidden, and home shows it drawn once the player is back. The top-bar refresh redraws the
// bar's figures on every screen that shows them.
#include <algorithm>
#include <string>
#include <vector>

#include "display/container.h"
#include "display/stage.h"
#include "framework/net/command_config.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/camp_war/country_map.h"
#include "game/camp_war/one_country_pk.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/events/get_award.h"
#include "game/events/open_specially.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/player_information_tip.h"
#include "game/home/title_ui.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/recruit/supply_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

using B = TitleUI::Button;
using C = CommandConfig;
namespace wire = sandbox::wire;

// One push that redraws one of the bar's dots: the fields that light it and those that clear it.
struct DotPush {
    const char* name;
    int module, command;
    sandbox::FieldWriter lit, cleared;
    B button;
    // What lights the dot besides the push, or null.
    bool (*alsoLit)() = nullptr;
    bool litWhenCleared() const { return alsoLit && alsoLit(); }
};

std::vector<DotPush> barDotPushes() {
    using F = sandbox::FieldWriter;
    return {
        {"tasks", wire::ACHIEVE, C::C_UPDATE_EVERY_DAY_TASK_NUM, F().i32(3), F().i32(0), B::Tasks},
        {"achievements", wire::ACHIEVE, C::C_UPDATE_ACHIEVE_NUM, F().i32(1).i32(2), F().i32(0).i32(0), B::Achievements},
        // A line-up hero that could wear better gear or take a partner lights it too.
        {"heroes", wire::REFINE, C::CMD_SACRIFICE_RED_POINT, F().flag(true), F().flag(false), B::Heroes,
         [] { return TitleUI::getInstance().heroCondition(); }},
        {"friends", wire::FRIEND, C::FRIEND_TIP, F().i32(1).i32(0), F().i32(0).i32(0), B::Friends},
        {"sign_in", wire::ACTION, C::CMD_ACTION_UPDATE_ACTION_NUM, F().i32(1), F().i32(0), B::SignIn},
        {"daily_recharge", wire::VALUEADD, C::CMD_TIP_EVERYDAY_CHARGE, F().flag(true), F().flag(false), B::Announce},
        {"fund", wire::ACTION, C::CMD_ACTION_TIP_FUNDS, F().flag(true), F().flag(false), B::Announce},
        {"server_fund", wire::ACTION, C::CMD_ACTION_TIP_SERVER_FUNDS, F().flag(true), F().flag(false), B::Announce},
        {"mail", wire::MAIL, C::S_MAIL_NEW_MAIL, F().i8(1), F().i8(0), B::Mail},
        {"chat", wire::CHAT, C::CMD_PERSONAL_RED_POINT, F().flag(true), F().flag(false), B::Chat},
        {"activities", wire::ACTION, C::CMD_ACTION_ACTION_POINT, F().flag(true), F().flag(false), B::Activities},
        {"vip_gift", wire::ACTION, C::CMD_ACTION_VIP_POINT, F().flag(true), F().flag(false), B::Gold},
        // The shop's dot stands for a first recharge still to make.
        {"first_recharge", wire::VALUEADD, C::CMD_FIRST_CHARGE_POINT, F().flag(false), F().flag(true), B::Shop},
        // On the open recruitment screen its own free draws light it too.
        {"free_recruit", wire::HUANLING, C::C_TRAVEL_FREEP_TIP, F().i32(1), F().i32(0), B::Supply,
         [] { return SupplyView::getInstance().redDotWanted(); }},
        {"camp_war_records", wire::WAR, C::WAR_FIGHT_RECORD_RED, F().flag(true), F().flag(false), B::CampWar},
    };
}

class PushWalk : public VeteranJourney {
  protected:
    static constexpr int32_t GEAR_CODES = 20;  // an item code's first two digits
    static constexpr int32_t SPARE_HERO = 5;   // the veteran's hero outside the line-up
    static TitleUI& bar() { return TitleUI::getInstance(); }
    static HomeView& home() { return HomeView::getInstance(); }
    static BaseView* current() { return NavigateManager::getInstance().getCurrentView(); }

    // The veteran, by default with nothing waiting: every dot starts dark, so that each push is what lights it.
    void enter(bool dark = true) {
        sandbox::PlayerState& p = server().account("veteran").player;
        p.dots = !dark;
        std::erase_if(p.items, [](const sandbox::ItemState& i) { return i.code == SupplyView::VOUCHER; });
        // World-boss tries left light the activities dot as well.
        if (dark) sandbox::worldBossState().used["veteran"] = sandbox::worldBossState().maxNum;
        // The login's sign-in count comes from the books: today's is taken.
        if (dark) sandbox::eventsState("veteran").signedToday = true;
        // A line-up hero that could wear gear from the bag or fill an open partner slot lights the heroes dot as
        // well: the bag keeps no gear (the sample tables' gear codes start with 20) and the open slots are filled.
        if (dark) {
            std::erase_if(p.items, [](const sandbox::ItemState& i) { return i.code / 1000000 == GEAR_CODES; });
            for (sandbox::HeroState& h : p.heroes) {
                if (h.isInTeam != -1) h.partners = {SPARE_HERO, SPARE_HERO, SPARE_HERO, SPARE_HERO};
            }
        }
        enterAsVeteran();
        untilHome("home");
    }
    void untilHome(const std::string& what) {
        until([] { return current() == &home() && home().initLoadFinished && bar().initLoadFinished; }, what, 1200);
    }
    void push(int module, int command, const sandbox::FieldWriter& fields) {
        server().pushToAll(module, command, fields);
        frames(2);
    }

    // Whether a red dot picture is drawn over the button: shown, inside the button's bounds on the stage.
    static bool dotDrawnOn(B which) {
        display::Node* button = bar().button(which);
        if (!button) return false;
        display::Container* root = Engine::getInstance().root().get();
        const display::Rect box = button->boundsIn(root);
        bool shown = false, drawn = false;
        forEachShown(*root, [&](display::Node& node) {
            shown = shown || &node == button;
            if (!pictureFileOf(node).ends_with("icon80_title.png")) return;
            const display::Rect at = node.boundsIn(root);
            const double cx = at.x + at.width / 2, cy = at.y + at.height / 2;
            drawn = drawn ||
                    (cx >= box.x && cx <= box.x + box.width && cy >= box.y - at.height && cy <= box.y + box.height);
        });
        return shown && drawn;
    }
    static bool buttonShown(B which) {
        display::Node* button = bar().button(which);
        bool shown = false;
        if (button) forEachShown(*Engine::getInstance().root(), [&](display::Node& node) { shown |= &node == button; });
        return shown;
    }

    void clearAll() {
        for (const DotPush& p : barDotPushes()) push(p.module, p.command, p.cleared);
    }
    // Each push lights its dot and clears it again, one at a time, so that no other push holds a shared dot; at
    // the end every push lights its dot once more.
    void walkBarDots(const std::string& where) {
        clearAll();
        for (const DotPush& p : barDotPushes()) {
            SCOPED_TRACE(where + ": " + p.name);
            push(p.module, p.command, p.lit);
            until([&] { return TestAccess::dotShown(bar(), p.button); }, std::string(p.name) + " lit on " + where);
            push(p.module, p.command, p.cleared);
            until([&] { return TestAccess::dotShown(bar(), p.button) == p.litWhenCleared(); },
                  std::string(p.name) + " cleared on " + where);
        }
        for (const DotPush& p : barDotPushes()) push(p.module, p.command, p.lit);
        for (const DotPush& p : barDotPushes())
            EXPECT_TRUE(TestAccess::dotShown(bar(), p.button)) << p.name << " on " << where;
    }
    // Back home, each lit dot is drawn on its button; then each push clears it again.
    void expectDrawnAtHomeThenClear(const std::string& after) {
        for (const DotPush& p : barDotPushes()) {
            EXPECT_TRUE(TestAccess::dotShown(bar(), p.button)) << p.name << " after " << after;
            EXPECT_TRUE(dotDrawnOn(p.button)) << p.name << " drawn after " << after;
        }
        clearAll();
        for (const DotPush& p : barDotPushes()) {
            EXPECT_EQ(dotDrawnOn(p.button), p.litWhenCleared()) << p.name << " cleared";
        }
    }

    // Taps the bar button and waits for what it opens: a board over home, or a screen of its own.
    void openFromBar(B which, const std::string& what) {
        tapNode(*bar().button(which), what + "'s button");
        until(
            [] {
                const auto& boards = BasePopBoard::openBoards();
                if (!boards.empty()) return boards.back()->initLoadFinished;
                return current() != &home() && current()->initLoadFinished;
            },
            what + " opened", 1200);
        frames(20);
    }
    // Back to home by the close controls a player taps: the boards', then the screens'.
    void closeToHome(const std::string& from) {
        Journey::closeToHome(from);
        untilHome("home after " + from);
    }
};

TEST_F(PushWalk, TheBarsDotsFollowTheirPushesOnHomeAndUnderABoard) {
    enter();
    clearAll();
    for (const DotPush& p : barDotPushes()) {
        SCOPED_TRACE(p.name);
        // Dark before its push, so that the shot shows what the push lit.
        ASSERT_FALSE(dotDrawnOn(p.button)) << p.name << " is lit before its push";
        push(p.module, p.command, p.lit);
        until([&] { return dotDrawnOn(p.button); }, std::string(p.name) + " drawn on home");
        EXPECT_TRUE(TestAccess::dotShown(bar(), p.button));
        shot(std::string("push_dot_") + p.name);
        push(p.module, p.command, p.cleared);
        until([&] { return dotDrawnOn(p.button) == p.litWhenCleared(); },
              std::string(p.name) + " cleared again on home");
    }

    // A board over home: the dots change under it, and show once it closes.
    tapNode(*bar().button(B::PlayerBlock), "the player block");
    PlayerInformationTip& board = PlayerInformationTip::getInstance();
    until([&] { return board.initLoadFinished; }, "the information board");
    walkBarDots("the information board");
    shot("push_dots_under_board");
    waitMs(300);
    tapPicture(kit::CLOSE_URL);
    until([&] { return BasePopBoard::openBoards().empty(); }, "the board closed");
    frames(10);
    expectDrawnAtHomeThenClear("the board");
}

TEST_F(PushWalk, TheBarsDotsFollowTheirPushesOnAFullScreenAndOnTheWorldMap) {
    enter();
    // The hero pack hides the bar's columns and menu; the dots are kept on their hidden buttons.
    tapNode(*bar().button(B::Heroes), "the heroes button");
    PetPackUIView& pack = PetPackUIView::getInstance();
    until([&] { return current() == &pack && pack.initLoadFinished; }, "the hero pack");
    walkBarDots("the hero pack");
    EXPECT_FALSE(dotDrawnOn(B::Mail)) << "no dot stands on a hidden column";
    shot("push_dots_hero_pack");
    tapPicture("ui/game/icons/icon30.png");
    untilHome("home after the hero pack");
    frames(30);
    expectDrawnAtHomeThenClear("the hero pack");

    // The world map keeps the bar's toggle and bottom row.
    FightWorldMapView& map = FightWorldMapView::getInstance();
    tapNode(*bar().button(B::WorldMap), "the world map button");
    until([&] { return current() == &map && map.initLoadFinished; }, "the world map");
    walkBarDots("the world map");
    shot("push_dots_world_map");
    closeToHome("the world map");
    frames(30);
    expectDrawnAtHomeThenClear("the world map");
}

TEST_F(PushWalk, TheBarsDotsFollowTheirPushesInAFight) {
    enter();
    openFirstStageFight();
    EXPECT_EQ(TestAccess::shownType(bar()), TitleUI::SHOW_TYPE3);
    walkBarDots("a fight");
    EXPECT_TRUE(FightView::getInstance().initLoadFinished) << "the fight goes on";
    shot("push_dots_fight");
}

// The home screen's own dots and buttons: the exploration entry, the seven-day icon and the online award.
TEST_F(PushWalk, HomesOwnDotsFollowTheirPushesAndAnotherScreenLeavesThemToTheNextBuild) {
    enter(false);  // the seven-day plan is offered
    ASSERT_NE(home().exploreBtn, nullptr);
    push(wire::JUNGLE, C::GUA_AWARD_PROMPT, sandbox::FieldWriter().flag(false));
    EXPECT_FALSE(TestAccess::exploreDotShown(home()));
    push(wire::JUNGLE, C::GUA_AWARD_PROMPT, sandbox::FieldWriter().flag(true));
    EXPECT_TRUE(TestAccess::exploreDotShown(home()));
    shot("push_dot_explore");

    OpenSpecially* sevenDay = TestAccess::sevenDayIcon(home());
    ASSERT_NE(sevenDay, nullptr);
    push(wire::ACHIEVE, C::C_GET_TIMELIMIT_TASK_TIP, sandbox::FieldWriter().i32(0));
    EXPECT_FALSE(sevenDay->tipShown());
    push(wire::ACHIEVE, C::C_GET_TIMELIMIT_TASK_TIP, sandbox::FieldWriter().i32(1).i32(2));
    EXPECT_TRUE(sevenDay->tipShown());
    shot("push_dot_seven_day");

    push(wire::ACTION, C::CMD_ACTION_UPDATE_ONLIE_DATA, sandbox::FieldWriter().flag(false));
    EXPECT_EQ(TestAccess::onlineIcon(home()), nullptr) << "no award waits";
    push(wire::ACTION, C::CMD_ACTION_UPDATE_ONLIE_DATA, sandbox::FieldWriter().flag(true).text("300"));
    ASSERT_NE(TestAccess::onlineIcon(home()), nullptr) << "the award button comes back";
    // No fire loop stands under a top-row button: it would show alone where the button is absent.
    ASSERT_EQ(TestAccess::fireLoops(home()).size(), 5u);
    for (const Ref<GFrameClip>& loop : TestAccess::fireLoops(home())) {
        const display::Rect fire = loop->boundsIn(nullptr);
        ASSERT_GT(fire.width * fire.height, 0) << "a fire loop draws nothing";
        for (display::Node* button : std::initializer_list<display::Node*>{TestAccess::onlineIcon(home()), sevenDay}) {
            const display::Rect r = button->boundsIn(nullptr);
            const bool apart = fire.x + fire.width <= r.x || r.x + r.width <= fire.x || fire.y + fire.height <= r.y ||
                               r.y + r.height <= fire.y;
            EXPECT_TRUE(apart) << "a fire loop at " << fire.x << "," << fire.y << " under a top-row button";
        }
    }
    shot("push_online_award");

    // Away from home the pushes are kept for the next build.
    tapNode(*bar().button(B::Heroes), "the heroes button");
    PetPackUIView& pack = PetPackUIView::getInstance();
    until([&] { return current() == &pack && pack.initLoadFinished; }, "the hero pack");
    push(wire::JUNGLE, C::GUA_AWARD_PROMPT, sandbox::FieldWriter().flag(false));
    push(wire::ACHIEVE, C::C_GET_TIMELIMIT_TASK_TIP, sandbox::FieldWriter().i32(0));
    push(wire::ACTION, C::CMD_ACTION_UPDATE_ONLIE_DATA, sandbox::FieldWriter().flag(false));
    tapPicture("ui/game/icons/icon30.png");
    untilHome("home after the hero pack");
    EXPECT_FALSE(TestAccess::exploreDotShown(home()));
    ASSERT_NE(TestAccess::sevenDayIcon(home()), nullptr);
    EXPECT_FALSE(TestAccess::sevenDayIcon(home())->tipShown());
    EXPECT_EQ(TestAccess::onlineIcon(home()), nullptr);
}

// Each push on the screen or board that its own button opens, and its dot drawn once the player closes it.
TEST_F(PushWalk, EachDotFollowsItsPushOnItsOwnFeaturesScreen) {
    enter();
    clearAll();
    std::vector<std::string> keptTheirButton;
    for (const DotPush& p : barDotPushes()) {
        SCOPED_TRACE(p.name);
        openFromBar(p.button, p.name);
        push(p.module, p.command, p.lit);
        until([&] { return TestAccess::dotShown(bar(), p.button); }, std::string(p.name) + " lit on its screen");
        push(p.module, p.command, p.cleared);
        until([&] { return TestAccess::dotShown(bar(), p.button) == p.litWhenCleared(); },
              std::string(p.name) + " cleared on its screen");
        push(p.module, p.command, p.lit);
        // Where the screen keeps the button, its shot shows the dot.
        if (buttonShown(p.button)) {
            EXPECT_TRUE(dotDrawnOn(p.button)) << p.name << " drawn on its screen";
            keptTheirButton.push_back(p.name);
        }
        shot(std::string("push_dot_own_screen_") + p.name);
        closeToHome(p.name);
        EXPECT_TRUE(dotDrawnOn(p.button)) << p.name << " drawn back home";
        push(p.module, p.command, p.cleared);
    }
    // Boards over home keep the whole bar, the shop and recruitment screens their own buttons: the drawn check
    // above ran there.
    EXPECT_EQ(keptTheirButton, (std::vector<std::string>{"tasks", "sign_in", "daily_recharge", "fund", "server_fund",
                                                         "mail", "vip_gift", "first_recharge", "free_recruit"}));
}

// The exchange button's dot lives on the recruitment screen alone: the push lights it there and leaves nothing
// for a later opening.
TEST_F(PushWalk, TheExchangeDotShowsOnTheOpenRecruitmentScreenOnly) {
    enter();
    SupplyView& supply = SupplyView::getInstance();
    auto dotsOnScreen = [&] {
        int count = 0;
        if (supply.container) {
            forEachShown(*supply.container,
                         [&](display::Node& node) { count += pictureFileOf(node).ends_with("icon80_title.png"); });
        }
        return count;
    };
    auto openRecruitment = [&] {
        tapNode(*bar().button(B::Supply), "the recruitment button");
        until([&] { return current() == &supply && supply.initLoadFinished; }, "the recruitment screen");
    };
    push(wire::HUANLING, C::C_CRYSTAL_TIP, {});
    openRecruitment();
    const int before = dotsOnScreen();
    push(wire::HUANLING, C::C_CRYSTAL_TIP, {});
    EXPECT_EQ(dotsOnScreen(), before + 1) << "the exchange button's dot";
    waitMs(300);  // the side strip with the exchange button slides in from the left edge
    shot("push_dot_recruit_exchange");
    closeToHome("the recruitment");
    openRecruitment();
    EXPECT_EQ(dotsOnScreen(), before) << "nothing was kept for this opening";
}

// The camp war's record push also reaches the records button of the city screen while it stands: lit and cleared
// there at once, beside the bar's hidden dot.
TEST_F(PushWalk, TheRecordPushLightsTheRecordsButtonOfTheStandingCityScreen) {
    enter();
    tapNode(*bar().button(B::CampWar), "the camp war button");
    until([this] { return shows("随机前往"); }, "the camp war map", 1200);
    waitMs(300);
    tapText("随机前往");
    untilSent(C::TYPE_WAR, C::WAR_ENTER_RANDOM);
    until([this] { return shows("确定"); }, "the move question");
    waitMs(400);
    tapText("确定");
    OneCountryPK& city = OneCountryPK::getInstance();
    until([&] { return current() == &city && city.initLoadFinished; }, "the city screen", 1200);
    push(wire::WAR, C::WAR_FIGHT_RECORD_RED, sandbox::FieldWriter().flag(false));
    EXPECT_FALSE(TestAccess::dotShown(city));
    push(wire::WAR, C::WAR_FIGHT_RECORD_RED, sandbox::FieldWriter().flag(true));
    EXPECT_TRUE(TestAccess::dotShown(city)) << "the records button's dot";
    EXPECT_TRUE(TestAccess::dotShown(bar(), B::CampWar)) << "the bar's dot, kept on its hidden button";
    frames(20);
    shot("push_dot_city_records");
    push(wire::WAR, C::WAR_FIGHT_RECORD_RED, sandbox::FieldWriter().flag(false));
    EXPECT_FALSE(TestAccess::dotShown(city));
}

// The top-bar refresh redraws the bar's figures wherever it comes: on home, under a board, on a screen that shifts the
// resource bar, on the world map, and on the camp war map, whose own camp coins follow it too.
TEST_F(PushWalk, TheTopBarRefreshRedrawsTheFiguresOnEveryScreenThatShowsThem) {
    enter();
    int32_t step = 0;
    auto refresh = [&](const std::string& where) {
        sandbox::PlayerState& p = server().account("veteran").player;
        ++step;
        p.money = 60000 + step * 1111;
        p.gold = 2000 + step * 11;
        p.cityMoney = 90 + step;
        p.life = 50 - step;
        sandbox::FieldWriter fields;
        sandbox::writePlayerBase(fields, p, server().now());
        push(wire::ACHIEVE, C::C_UPDATE_TOP, fields);
        EXPECT_TRUE(shows(std::to_string(p.money))) << "the gold coins on " << where;
        EXPECT_TRUE(shows(std::to_string(p.gold))) << "the diamonds on " << where;
        EXPECT_TRUE(shows(std::to_string(p.life) + "/" + std::to_string(p.maxLife))) << "the energy on " << where;
    };
    refresh("home");
    shot("push_top_bar_home");

    tapNode(*bar().button(B::PlayerBlock), "the player block");
    until([&] { return PlayerInformationTip::getInstance().initLoadFinished; }, "the information board");
    refresh("the information board");
    shot("push_top_bar_under_board");
    waitMs(300);
    tapPicture(kit::CLOSE_URL);
    until([&] { return BasePopBoard::openBoards().empty(); }, "the board closed");

    tapNode(*bar().button(B::Heroes), "the heroes button");
    PetPackUIView& pack = PetPackUIView::getInstance();
    until([&] { return current() == &pack && pack.initLoadFinished; }, "the hero pack");
    waitMs(400);  // the side strip slides in
    refresh("the hero pack");
    shot("push_top_bar_hero_pack");
    tapPicture("ui/game/icons/icon30.png");
    untilHome("home after the hero pack");

    FightWorldMapView& map = FightWorldMapView::getInstance();
    tapNode(*bar().button(B::WorldMap), "the world map button");
    until([&] { return current() == &map && map.initLoadFinished; }, "the world map");
    waitMs(400);  // the side strip slides in
    refresh("the world map");
    shot("push_top_bar_world_map");
    closeToHome("the world map");

    CountryMap& war = CountryMap::getInstance();
    tapNode(*bar().button(B::CampWar), "the camp war button");
    until([&] { return current() == &war && war.initLoadFinished; }, "the camp war map", 1200);
    waitMs(400);  // the side strip slides in
    refresh("the camp war map");
    ASSERT_NE(TestAccess::moneyText(war), nullptr);
    EXPECT_EQ(TestAccess::moneyText(war)->text(), std::to_string(server().account("veteran").player.cityMoney))
        << "the map's camp coins";
    shot("push_top_bar_camp_war_map");
}

// Pushes that come while a lost graphics context has the bar torn down are drawn by its rebuild from what they
// stored; the sign-in dot follows the login's count at every build, as the bar's rebuild is specified.
TEST_F(PushWalk, PushesDuringARestoreAreDrawnByTheRebuiltBar) {
    enter();
    clearAll();
    stage().forceContextLoss();
    frame();
    ASSERT_TRUE(RestoreTextureManager::isReStoring);
    ASSERT_FALSE(bar().initLoadFinished) << "the bar is torn down";
    for (const DotPush& p : barDotPushes()) push(p.module, p.command, p.lit);
    waitMs(RestoreTextureManager::WAIT_MS);
    until([] { return !RestoreTextureManager::isReStoring; }, "the restore", 1200);
    untilHome("home rebuilt");
    frames(30);
    for (const DotPush& p : barDotPushes()) {
        const bool expected = p.button != B::SignIn;
        EXPECT_EQ(dotDrawnOn(p.button), expected) << p.name;
    }
    shot("push_dots_after_restore");
}

}  // namespace
