// Journey: a new player who has walked the tutorial to level 17 plays on as a player would (the first activity's
// fights, then the campaign's best stages, normal and hard) and sees the world boss open at 20, the tower at 25 and
// the camp war at 30, each from its own entry. Only fights move the level; the journey never writes it.
#include <gtest/gtest.h>

#include "framework/widgets/g_simple_button.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "game/camp_war/country_sel.h"
#include "game/campaign/chapter_point.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/map_point.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/campaign/wipe_out.h"
#include "game/events/activities_ui_view.h"
#include "game/events/checkpoint_tip.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "game/tower/clear_up_view.h"
#include "game/world_boss/world_boss_view.h"
#include "sandbox/events_state.h"
#include "sandbox/modules.h"
#include "support/test_access.h"
#include "tutorial_journey.h"

namespace {

class FarRoad : public TutorialJourney {
  protected:
    FarRoad() { shotPrefix = "tutorial_far_"; }

    // A role as the later road leaves it: level 17 with nothing towards 18, the tutorial over, its four heroes at
    // level 10, the first chapter won with three stars, 2-1 won, the first hard stage won once.
    void enterAtSeventeen(int width) {
        sandbox::PlayerState p = roadPlayer();
        p.tutorialRoad = false;
        p.normal[1].stages[0].clears = 1;
        p.normal[1].stages[0].stars = 3;
        p.normal[1].stages[1].open = true;
        p.hard[0].open = true;
        p.hard[0].stages[0] = {.id = p.hard[0].stages[0].id, .open = true, .used = 1, .clears = 1, .stars = 3};
        p.hard[0].stages[1].open = true;
        p.level = 17;
        p.exp = "0";
        p.maxExp = std::to_string(sandbox::playerLevelNeed(p));
        loginAsRoadRole(p, width);
    }

    sandbox::PlayerState& player() { return server().account("new").player; }
    int level() { return player().level; }

    void goHome() {
        CheckpointTip& picker = CheckpointTip::getInstance();
        if (picker.initLoadFinished) {
            Journey::tapNode(*TestAccess::closeButton(picker), "the picker's close button");
            until([&] { return picker.initState == BasePopBoard::NO_INIT; }, "the picker closes");
        }
        closeToHome("the far road");
        until([] { return HomeView::getInstance().initLoadFinished; }, "home");
        waitMs(1000);
    }

    // Pages through a fight's dialogues until its result, confirms it, and closes the level-up board if one comes.
    void fightAndConfirm() {
        until([] { return FightView::getInstance().initLoadFinished; }, "the fight", 2400);
        FightAccountView& result = FightAccountView::getInstance();
        until(
            [&] {
                TalkUI& talk = TalkUI::getInstance();
                if (talk.initLoadFinished && talk.showState == BasePopBoard::SHOWED) talk.toEnd();
                return result.initLoadFinished;
            },
            "the end of the fight", 20000);
        EXPECT_TRUE(result.data.isSuccess) << "a fight is lost at level " << level();
        waitMs(1500);
        tapNode(TestAccess::okButton(result).get(), "the result's confirm button");
        closeLevelBoards(240);
        frames(30);
    }

    // Closes the level-up boards that come within these frames; each is kept in `boards`, one that opens a feature is
    // shot.
    void closeLevelBoards(int maxFrames) {
        UpLevelUI& board = UpLevelUI::getInstance();
        for (int i = 0; i < maxFrames; ++i) {
            TalkUI& talk = TalkUI::getInstance();
            if (talk.initLoadFinished && talk.showState == BasePopBoard::SHOWED) talk.toEnd();
            frame();
            if (!board.initLoadFinished) continue;
            const int32_t feature = TestAccess::builtFeature(board);
            // Keyed by the level the board shows: boards of a run of level-ups come one after another.
            const int32_t shown = board.data ? board.data->expCurLv : level();
            boards[shown] = feature;
            expectNoBlankCaption();
            waitMs(1500);
            if (feature != GameConfig::FUN_NO) shot(shotPrefix + "level" + std::to_string(level()) + "_" + sizeName());
            // A board that opens a feature offers to go there; the player goes, and comes back from home.
            if (TestAccess::confirmButton(board) && TestAccess::confirmButton(board)->visible())
                Journey::tapNode(*TestAccess::confirmButton(board), "the level-up board's button");
            else
                Journey::tapNode(*TestAccess::goButton(board), "the level-up board's go button");
            until([&] { return board.initState == BasePopBoard::NO_INIT; }, "the level-up board closes");
            // Another board may follow the one closed: a second's look for it.
            i = std::max(i, maxFrames - 60);
        }
    }
    std::map<int32_t, int32_t> boards;  // the level-up boards seen: level, feature named

    // The three entries of the far road, each tapped the way a player taps it from home: its feature's screen opens,
    // or the entry toasts the level it asks.
    enum class Entry { WorldBoss, Tower, CampWar };
    static int32_t levelOf(Entry e) { return e == Entry::WorldBoss ? 20 : e == Entry::Tower ? 25 : 30; }
    static std::string nameOf(Entry e) {
        return e == Entry::WorldBoss ? "world_boss" : e == Entry::Tower ? "tower" : "camp_war";
    }
    void tapEntry(Entry e) {
        goHome();
        if (e == Entry::WorldBoss) {
            // The world boss is the activity screen's first card; below its level the bar's button toasts.
            tapNode(bar().button(TitleUI::Button::Activities), "the activity button");
            if (level() < levelOf(e)) return;
            ActivitiesUIView& view = ActivitiesUIView::getInstance();
            until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
            waitMs(300);
            Journey::tapNode(*TestAccess::cardFrame(view, 0), "the world boss card");
        } else if (e == Entry::Tower) {
            Journey::tapNode(*HomeView::getInstance().clearBtn, "the purification button");
        } else {
            tapNode(bar().button(TitleUI::Button::CampWar), "the camp war button");
        }
    }
    bool entryOpened(Entry e) {
        if (e == Entry::WorldBoss) return WorldBossView::getInstance().initLoadFinished;
        if (e == Entry::Tower) return ClearUpView::getInstance().initLoadFinished;
        return CountrySel::getInstance().initLoadFinished;
    }
    void expectLocked(Entry e) {
        tapEntry(e);
        const std::string toast = std::to_string(levelOf(e)) + "级开启";
        until([&] { return shows(toast); }, "the toast \"" + toast + "\"");
        frames(30);
        EXPECT_FALSE(entryOpened(e)) << nameOf(e) << " opened at level " << level();
    }
    void expectOpens(Entry e) {
        tapEntry(e);
        until([&] { return entryOpened(e); }, "the " + nameOf(e) + " screen", 1200);
        waitMs(1500);
        shot(shotPrefix + nameOf(e) + "_at_" + std::to_string(level()) + "_" + sizeName());
        // A new role has dealt the boss nothing: unranked, whatever row of the server's table leads the list.
        if (e == Entry::WorldBoss) {
            EXPECT_TRUE(shows("我的排名：0")) << "the role's id " << player().playerID;
        }
        if (e == Entry::CampWar) {
            // The camp choice is a board over home; the player closes it.
            CountrySel& choice = CountrySel::getInstance();
            tapOutsideBoards();
            until([&] { return choice.initState == BasePopBoard::NO_INIT; }, "the camp choice closes");
        }
    }

    // One fight of the first activity at the highest difficulty open. Its result leads back to the activity screen
    // with the picker still open, from where the next fight starts.
    void activityFight() {
        ActivitiesUIView& view = ActivitiesUIView::getInstance();
        CheckpointTip& picker = CheckpointTip::getInstance();
        if (!(current(view) && picker.initLoadFinished)) {
            goHome();
            tapNode(bar().button(TitleUI::Button::Activities), "the activity button");
            until([&] { return current(view) && view.initLoadFinished; }, "the activity screen");
            waitMs(300);
            Journey::tapNode(*TestAccess::goButton(view, 1), "the first activity's go button");
        }
        until([&] { return picker.initLoadFinished && TestAccess::buttons(picker) > 0; }, "the difficulty picker");
        size_t open = 0;
        for (size_t i = 0; i < TestAccess::buttons(picker); ++i)
            if (TestAccess::lock(picker, i) == nullptr) open = i;
        waitMs(300);
        Journey::tapNode(*TestAccess::button(picker, open), "the highest open difficulty");
        TalkUI2& panel = TalkUI2::getInstance();
        until([&] { return panel.initLoadFinished; }, "the pre-fight panel");
        waitMs(300);
        Journey::tapNode(*TestAccess::fightButton(panel), "the fight button");
        fightAndConfirm();
    }

    // One sweep from the open stage board: the sweep board, its single sweep, its summary, the board closed and the
    // level-up board that the map then shows.
    void sweepOnce() {
        WipeOut& sweep = WipeOut::getInstance();
        const int before = sent(CommandConfig::TYPE_PLAYER, CommandConfig::FIGHT_KILL_AUTO);
        tapPicture("icon1_task2.png");
        until([&] { return sweep.initLoadFinished; }, "the sweep board");
        waitMs(300);
        tapText("扫荡1次");
        untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::FIGHT_KILL_AUTO);
        EXPECT_EQ(sent(CommandConfig::TYPE_PLAYER, CommandConfig::FIGHT_KILL_AUTO), before + 1);
        until([&] { return TestAccess::blockCount(sweep) == 1; }, "the sweep's summary");
        waitMs(500);
        tapPicture("ui/game/icons/icon458.png");
        until([&] { return !sweep.initLoadFinished; }, "the sweep board closes");
        closeLevelBoards(120);
        ++sweeps;
    }
    int sweeps = 0;

    // A stage of the world map: normal (0) or hard (1), its chapter's place in the list and its own.
    void stage(int32_t kind, size_t chapter, size_t index, bool sweepIt = false) {
        FightWorldMapView& map = FightWorldMapView::getInstance();
        if (!current(map)) {
            goHome();
            Journey::tapNode(*bar().button(TitleUI::Button::WorldMap), "the world map button");
        }
        until([&] { return map.initLoadFinished && !TestAccess::stageTiles(map).empty(); }, "the world map", 1200);
        // Levels won away from the map bring their boards here.
        closeLevelBoards(60);
        if (!current(map)) {
            stage(kind, chapter, index, sweepIt);
            return;
        }
        waitMs(500);
        if (map.curSelectType != kind) {
            Journey::tapNode(*TestAccess::tab(map, kind),
                             kind == FightWorldMapView::TYPE_BASE ? "the normal tab" : "the hard tab");
            until([&] { return map.curSelectType == kind && !TestAccess::stageTiles(map).empty(); },
                  "the tab's stages");
        }
        if (TestAccess::shownChapter(map) != static_cast<int32_t>(chapter)) {
            until([&] { return TestAccess::chapterTiles(map).size() > chapter; }, "the chapter's tile");
            Journey::tapNode(*TestAccess::chapterTiles(map)[chapter], "the chapter's tile");
            until(
                [&] {
                    return TestAccess::shownChapter(map) == static_cast<int32_t>(chapter) &&
                           TestAccess::stageTiles(map).size() > index;
                },
                "the chapter's stages");
        }
        waitMs(300);
        Journey::tapNode(*TestAccess::stageTiles(map)[index], "the stage tile");
        TalkUI2& board = TalkUI2::getInstance();
        until([&] { return board.initLoadFinished; }, "the stage board");
        waitMs(500);
        if (sweepIt) {
            sweepOnce();
            return;
        }
        Journey::tapNode(*TestAccess::fightButton(board), "the stage board's fight button");
        fightAndConfirm();
    }
};

// The sample campaign's stages as a player weighs them: where each lies, the level its tile asks, its cost in energy
// and the experience a win brings (the result screen shows it).
constexpr int32_t kTicket = 10020014;

struct RoadStage {
    int32_t id, kind;
    size_t chapter, index;
    int32_t level, energy, exp;
};
std::vector<RoadStage> roadStages() {
    std::vector<RoadStage> list;
    const int32_t normalLevels[3][4] = {{1, 2, 3, 4}, {11, 13, 15, 17}, {21, 23, 25, 27}};
    const int32_t hardLevels[3][2] = {{7, 9}, {17, 19}, {27, 29}};
    for (int32_t c = 1; c <= 3; ++c) {
        for (int32_t i = 1; i <= 4; ++i)
            list.push_back(
                {c * 1000 + i, 0, size_t(c - 1), size_t(i - 1), normalLevels[c - 1][i - 1], 6, 25 * c - 10 + 5 * i});
        for (int32_t i = 1; i <= 2; ++i)
            list.push_back({c * 1000 + 100 + i, 1, size_t(c - 1), size_t(i - 1), hardLevels[c - 1][i - 1], 12,
                            2 * (25 * c - 10 + 5 * i)});
    }
    return list;
}

TEST_F(FarRoad, FromSeventeenTheCampaignAndTheActivityOpenTheWorldBossTheTowerAndTheCampWar) {
    enterAtSeventeen(0);
    std::string trail;
    int fights = 0;
    auto note = [&](const std::string& what) {
        sandbox::PlayerState& p = player();
        p.refreshEnergy(server().now());
        trail += "\n  " + what + " -> level " + std::to_string(p.level) + " exp " + p.exp + "/" + p.maxExp +
                 " energy " + std::to_string(p.life);
        std::cout << trail.substr(trail.rfind('\n')) << std::endl;
    };
    // Out of energy, the player waits until it is full again.
    int waits = 0;
    auto waitForEnergy = [&] {
        ++waits;
        sandbox::PlayerState& p = player();
        server().setClock(server().now() + int64_t{p.maxLife - p.life} * sandbox::PlayerState::ENERGY_SECONDS);
        note("waited for energy");
    };
    const std::vector<RoadStage> stages = roadStages();
    std::vector<Entry> waiting{Entry::WorldBoss, Entry::Tower, Entry::CampWar};
    int32_t triedAt = 0;
    for (Entry e : waiting) expectLocked(e);
    while (fights < 80 && waits < 20) {
        // The next entry is tried once on the level before its own, and opens on its own level.
        if (!waiting.empty() && level() == levelOf(waiting.front()) - 1 && triedAt != level()) {
            triedAt = level();
            expectLocked(waiting.front());
        }
        while (!waiting.empty() && level() >= levelOf(waiting.front())) {
            const Entry e = waiting.front();
            EXPECT_EQ(level(), levelOf(e)) << nameOf(e) << " is reached late";
            expectOpens(e);
            note("opened " + nameOf(e));
            waiting.erase(waiting.begin());
        }
        if (level() >= 30) break;
        // The first activity's attempts go first once its screen opens.
        const sandbox::ActivityState* first = nullptr;
        for (const auto& a : sandbox::eventsState("new").activities)
            if (a.id == 1) first = &a;
        if (level() >= 20 && first && first->left > 0) {
            const sandbox::StageRow* row = server().tables.stage(sandbox::eventsState("new").activityStage);
            player().refreshEnergy(server().now());
            if (row && player().life < row->energy) {
                waitForEnergy();
                continue;
            }
            activityFight();
            ++fights;
            note("activity 1");
            continue;
        }
        // Else the stage that brings most experience for its energy among those the player may fight now.
        sandbox::PlayerState& p = player();
        p.refreshEnergy(server().now());
        const RoadStage* best = nullptr;
        for (const RoadStage& r : stages) {
            const auto& chapters = r.kind == 0 ? p.normal : p.hard;
            const sandbox::StageState& s = chapters[r.chapter].stages[r.index];
            const int32_t limit = r.kind == 0 ? 999 : 3;
            if (!chapters[r.chapter].open || !s.open || s.used >= limit || r.level > p.level || p.life < r.energy)
                continue;
            if (!best || r.exp * best->energy > best->exp * r.energy ||
                (r.exp * best->energy == best->exp * r.energy && r.exp > best->exp))
                best = &r;
        }
        if (!best && p.life < p.maxLife) {
            waitForEnergy();
            continue;
        }
        if (!best) break;
        // A stage won with three stars is swept while tickets last, as its board offers.
        const auto& chapters = best->kind == 0 ? p.normal : p.hard;
        const bool sweepIt =
            chapters[best->chapter].stages[best->index].stars == 3 && sandbox::stackCount(p, kTicket) > 0;
        stage(best->kind, best->chapter, best->index, sweepIt);
        ++fights;
        note((sweepIt ? "sweep " : "stage ") + std::to_string(best->id));
    }
    std::cout << "far road, " << fights << " wins, " << sweeps << " of them swept:" << trail << "\n";
    EXPECT_GE(level(), 30) << "the road stalls:" << trail;
    EXPECT_TRUE(waiting.empty()) << "an entry never opened";
    // A board for every level, those won in a run of activity fights away from the map too.
    for (int32_t l = 18; l <= 30; ++l) EXPECT_TRUE(boards.count(l)) << "no level-up board for level " << l;
    EXPECT_EQ(boards[20], GameConfig::FUN_WORLDBOSS);
    EXPECT_EQ(boards[25], GameConfig::FUN_CLEAN);
    // The camp war's button opens with the level; the board has no caption for it, so it congratulates.
    EXPECT_EQ(boards[30], GameConfig::FUN_NO);
}

}  // namespace
