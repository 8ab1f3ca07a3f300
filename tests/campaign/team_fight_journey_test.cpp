// A team fight that the server pushes: each wave reported, the next one started on the open screen, the result, and
// its OK asking for the team before the map returns.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/native/native_services.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

// 9600 frames, passed to the waits that span a whole wave of fighting.
constexpr int FIGHT_FRAMES = 40 * 240;

// Both references name singletons, so they stay valid while screens open and close during the
// journey.
class Team : public VeteranJourney {
  protected:
    FightView& view = FightView::getInstance();
    FightManager& fight = FightManager::getInstance();
};

TEST_F(Team, APushedTeamFightReportsEachWaveAndItsOkAsksForTheTeam) {
    enterAsVeteran();
    // Two waves: the first exercises the middle-wave report, the second the final one. The fight
    // starts from the server's push, with no tap on the map.
    sandbox::pushTeamFight(server(), 2);
    // Being the current view is not enough; the checks below read parts of the screen, such as
    // pauseBtn, that need its loading finished.
    until([&] { return NavigateManager::getInstance().getCurrentView() == &view && view.initLoadFinished; },
          "the team fight on the fight screen");
    EXPECT_EQ(view.isDuplicate, FightConfig::PVE);
    EXPECT_EQ(view.duplicateModel, FightConfig::TEAM);
    EXPECT_EQ(view.curFCounts, 1);
    EXPECT_EQ(view.allFCounts, 2);
    EXPECT_EQ(fight.copyAllFTime, 90) << "the first wave's second set of limits holds";
    EXPECT_FALSE(view.pauseBtn->visible()) << "a team fight cannot be paused or given up";
    EXPECT_EQ(fight.owners.size(), 4u);
    // Remembered so that the repeated push can be shown to add no heroes.
    const size_t heroes = fight.playerPojos.size();

    // A first wave pushed again mid-fight is dropped whole.
    auto& store = FightCountsManager::getInstance().getPojos();
    // The store is held by reference, so the checks after the second push see its present content
    // without fetching it again.
    ASSERT_EQ(store.size(), 2u);
    const Ref<IntelligentPojo> firstMonster = store.front();
    sandbox::pushTeamFight(server(), 2);
    // A dropped message leaves no event to wait for, so a few frames pass to give it time to
    // arrive.
    frames(3);
    EXPECT_EQ(fight.playerPojos.size(), heroes);
    ASSERT_EQ(store.size(), 2u);
    // Size alone would not reveal a rebuilt store, as a repeated wave has two monsters as well.
    // The same first object shows that nothing was replaced.
    EXPECT_EQ(store.front(), firstMonster);
    shot("team_fight_wave1");

    const sandbox::Request& first =
        untilSent(CommandConfig::TYPE_F_TEAM, CommandConfig::CMD_TEAM_FIGHT_END, FIGHT_FRAMES);
    sandbox::FieldReader wave1(first.fields);
    EXPECT_TRUE(wave1.flag()) << "the first wave is won";
    // The player's own remaining life, which must be above zero after a won wave.
    EXPECT_GT(wave1.i32(), 0);
    EXPECT_EQ(wave1.i8(), 0) << "a won middle wave reports no monsters";
    wave1.end();
    // Waits for the monsters as well as the number, since a changed wave number alone does not
    // show that the wave has begun.
    until([&] { return view.curFCounts == 2 && !fight.monsters.empty(); }, "the second wave on the open screen",
          FIGHT_FRAMES);

    const sandbox::Request& second =
        untilSent(CommandConfig::TYPE_F_TEAM, CommandConfig::CMD_TEAM_FIGHT_END, FIGHT_FRAMES);
    sandbox::FieldReader wave2(second.fields);
    // The outcome of the last wave is not fixed in advance. The test accepts either and checks
    // that the rest of the report and the result screen agree with it.
    const bool won = wave2.flag();
    // Read only to move on to the monster count; after a loss the value may be zero, so it is not
    // checked.
    wave2.i32();
    const int monsters = wave2.i8();
    EXPECT_EQ(monsters, 2) << "the last wave lists every monster that entered it";
    for (int i = 0; i < monsters; ++i) {
        const int code = wave2.i32();
        EXPECT_TRUE(code == 201 || code == 203) << code;
        const int life = wave2.i32();
        if (won) {
            // A win means that no listed monster has life left; after a loss survivors may report
            // some.
            EXPECT_EQ(life, 0);
        }
    }
    wave2.end();

    FightAccountView& account = FightAccountView::getInstance();
    until([&] { return account.initLoadFinished; }, "the result screen");
    EXPECT_EQ(TestAccess::wonLayout(account), won);
    if (won) {
        // A team fight carries no stars: its title stands in the banner's middle, not over an empty lower half.
        EXPECT_TRUE(TestAccess::starBounds(account).empty());
        const display::Rect banner = TestAccess::bannerBounds(account), title = TestAccess::titleBounds(account);
        // Compares the vertical centres and allows 2 units of difference for rounding.
        EXPECT_NEAR(title.y + title.height / 2, banner.y + banner.height / 2, 2);
    }
    shot("team_fight_result");
    waitMs(1500);
    tapText("确定");
    untilSent(CommandConfig::TYPE_F_TEAM, CommandConfig::CMD_TEAM_INFO);
    FightWorldMapView& map = FightWorldMapView::getInstance();
    until([&] { return NavigateManager::getInstance().getCurrentView() == &map; }, "the world map after GOTOHOME");
    // Leaving through the result's OK is not giving up, so the quit request that the pause board
    // causes must not appear here.
    EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_QUIT_FIGHT), 0);
}

}  // namespace
