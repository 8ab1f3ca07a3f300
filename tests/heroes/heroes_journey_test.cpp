// The hero and line-up screens over a real connection: what a tap sends and what the reply changes on screen.
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

#include "framework/net/command_config.h"
#include "framework/screens/navigate_manager.h"
#include "game/heroes/hero_panels.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/items/pack_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

namespace {

namespace fs = std::filesystem;

class Heroes : public Journey {
  protected:
    static void storeText(const std::string& path, const std::string& text) {
        fs::path file = fs::temp_directory_path() / ("lastlane-journey-" + std::to_string(::getpid())) / path;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.put(static_cast<char>(text.size() >> 8)).put(static_cast<char>(text.size() & 0xFF)) << text;
    }
    // A veteran's second start, up to the post-login state.
    void enterAsVeteran() {
        storeText("txt/proto.cok", "have");
        storeText("txt/cookiesinstall.cok", "1785549000");
        {
            std::lock_guard guard(server().lock());
            server().http().bulletinShown = false;
        }
        platform::native::kit().account = "veteran";
        start();
        until([] { return NavigateManager::getInstance().getCurrentView() == &SelectServerUIView::getInstance(); },
              "the server selection");
        until([&] { return shows("进入游戏"); }, "its enter button");
        tapText("进入游戏");
        until([] { return PackUIView::getInstance().data.init == 2; }, "the post-login state");
    }
    void open(BaseView& view) {
        until([] { return !NavigateManager::getInstance().isLocked(); }, "the navigator free");
        NavigateManager::getInstance().setCurrentView(&view, NavigateManager::getInstance().getCurrentView());
        until([&] { return view.initLoadFinished; }, "the screen has slid in");
    }
    static std::vector<int32_t> ints(const sandbox::Request& request) {
        sandbox::FieldReader in(request.fields);
        std::vector<int32_t> values;
        while (in.left() >= 4) values.push_back(in.i32());
        return values;
    }
};

TEST_F(Heroes, AnEmptyGearSlotIsFilledFromTheChooserAndTheAttributesShow) {
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(1);
    ASSERT_TRUE(hero);
    screen.data = hero;
    open(screen);
    EXPECT_TRUE(shows("LV.32  战力1850"));
    // Slot 2 (body armour) is empty; the pack holds a piece of that kind.
    tapAt(542, 356);
    ClothesTip& chooser = ClothesTip::getInstance();
    until([&] { return chooser.initLoadFinished; }, "the gear chooser");
    EXPECT_TRUE(shows("战甲"));
    shot("heroes_gear_chooser");
    tapText("装备");
    const sandbox::Request& equip = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_EQUIP);
    sandbox::FieldReader in(equip.fields);
    EXPECT_EQ(in.i32(), 1);
    EXPECT_EQ(in.i32(), 20030002);
    EXPECT_EQ(in.i8(), 3);
    until([&] { return hero->equItemID[2].code == 20030002; }, "the slot filled");
    until([] { return HeroValueTip::getInstance().initLoadFinished; }, "the attribute panel");
    EXPECT_TRUE(shows("魔法反弹"));
    EXPECT_TRUE(shows("力量"));
    shot("heroes_attributes");
}

TEST_F(Heroes, ADragWithinARankSendsTheLineUpAndAcrossRanksOnlyAToast) {
    enterAsVeteran();
    TeamUIView& team = TeamUIView::getInstance();
    open(team);
    untilSent(CommandConfig::TYPE_PLAYERBASE, CommandConfig::CMD_VIEW_HALO);
    until([&] { return team.badgeData.AllData.size() == 3; }, "the halo slots");
    EXPECT_TRUE(shows("团队战斗力 6530"));
    shot("heroes_line_up");
    // Slot 1's hero dropped on slot 3, the other rank: refused.
    team.chagePlayer(760, 300, 1);
    frame();
    EXPECT_TRUE(shows("不能移动至该位置"));
    EXPECT_EQ(sent(CommandConfig::TYPE_PET, CommandConfig::PET_TEAM_CHANGE), 0);
    // Slot 2's hero dropped on slot 3: the two swap.
    team.chagePlayer(760, 300, 2);
    const sandbox::Request& change = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_TEAM_CHANGE);
    EXPECT_EQ(ints(change), (std::vector<int32_t>{1, 2, 4, 3, 0, 0}));
    until([&] { return !team.awaitingReply(); }, "the reply rebuilds the slots");
    EXPECT_EQ(PackUIView::getInstance().getDataObjectByID(3)->isInTeam, 3);
    EXPECT_EQ(PackUIView::getInstance().getDataObjectByID(4)->isInTeam, 2);
}

TEST_F(Heroes, ALineUpRequestThatIsNeverAnsweredShowsTheRecordsAgain) {
    enterAsVeteran();
    TeamUIView& team = TeamUIView::getInstance();
    open(team);
    {
        std::lock_guard guard(server().lock());
        server().fallSilent(true);
    }
    team.chagePlayer(760, 300, 2);
    untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_TEAM_CHANGE);
    EXPECT_TRUE(team.awaitingReply());
    allowError("network");
    until([&] { return !team.awaitingReply(); }, "the overlay's time-out", 1500);
    EXPECT_EQ(team.curPosArray[2].gameID, 3) << "the swap that did not happen is undone";
    EXPECT_EQ(team.curPosArray[3].gameID, 4);
}

}  // namespace
