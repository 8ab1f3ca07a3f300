// The road from role creation to stage 1-4: recruitment, the line-up, the first four stages, gear and the level-up
// boards of levels 2, 3 and 4. Each section is a table of rows of the common step kinds.
#include <array>

#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/heroes/clothes_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/replace_tip.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/recruit/show_hero_tip.h"
#include "game/recruit/supply_view.h"
#include "game/tutorial/guide.h"

namespace {
using Row = GuideRow;
using G = Guide;
// Shared by the supply, line-up and hero boards. x counts from the visible right edge, so the
// frame spans 75 to 25 points left of it however wide the screen is; y stays in plain design
// points and doesn't move with the top bar.
constexpr GuideRect CLOSE_BUTTON{GuideRect::RIGHT, -75, 13, 50, 50};

// First hook of the recruitment, line-up, stage and gear sections, so none of them frames a button
// before the home screen reports ready. The view is looked up at each call, not when the tables
// are built.
bool homeReady() {
    return HomeView::getInstance().guideFinOK();
}

// The recruitment sections: the free summon of one supply, its hero board, and back home.
struct CallSection {
    // Opened by the first row's entry and closed by the tap of the last; its count of 8 matches
    // the eight rows.
    GuideRecordSpec record;
    int first;  // the ids of the eight rows follow on
    // False makes the first row an open wait, which leaves the screen usable; true draws the mask
    // while the home screen is awaited.
    bool masked;
    // The rows keep only this pointer, so it must outlive them, as a string literal does. Null
    // leaves the row without a bubble; the same holds for the other bubbles.
    const char* buttonBubble;
    // Must frame the button of the supply numbered below: the tap is tested against this
    // rectangle, but the hook summons by number, and nothing checks that the two agree.
    GuideRect summonRect;
    const char* summonBubble;
    int supply;
    // Spoken before the OK button of the hero board is framed; an empty list goes straight to the
    // frame.
    std::vector<GuideLine> heroTalk;
    const char* okBubble;
    int next;
};

// Waits and taps alternate, so a frame appears only once its screen has reported ready. The supply
// view is awaited twice, at f + 2 and again at f + 6, because the hero board opened by the summon
// has to give way before the close button can be tapped. With first = G31 the rows are G31 to G38,
// and G38 leads to next.
std::vector<Row> callRows(const CallSection& s) {
    const int f = s.first;
    // Copied so that the hook captures a plain number. The section is a temporary of the install
    // call, and a hook holding a reference to it would dangle when the tap comes.
    const int supply = s.supply;
    return {
        {.id = f, .kind = s.masked ? Row::WAIT : Row::OPEN_WAIT, .hook = homeReady, .next = f + 1, .record = s.record},
        {.id = f + 1,
         .kind = Row::TAP,
         .hook = [] { return TitleUI::getInstance().supplyGuide(); },
         .next = f + 2,
         .rect = {GuideRect::LEFT, 0, 545, 85, 90, GuideRect::BOTTOM_BAR},
         .bubble = s.buttonBubble,
         .arrowRight = true},
        {.id = f + 2, .kind = Row::WAIT, .hook = [] { return SupplyView::getInstance().guideFinOK(); }, .next = f + 3},
        {.id = f + 3,
         .kind = Row::TAP,
         .hook = [supply] { return SupplyView::getInstance().guideSummon(supply); },
         .next = f + 4,
         .rect = s.summonRect,
         .bubble = s.summonBubble},
        {.id = f + 4, .kind = Row::WAIT, .hook = [] { return ShowHeroTip::getInstance().guideFinOK(); }, .next = f + 5},
        {.id = f + 5,
         .kind = Row::TAP,
         .hook = [] { return ShowHeroTip::getInstance().guideOK(); },
         .next = f + 6,
         .rect = {GuideRect::DESIGN, 540, 498, 130, 50},
         .bubble = s.okBubble,
         .talk = s.heroTalk},
        {.id = f + 6, .kind = Row::WAIT, .hook = [] { return SupplyView::getInstance().guideFinOK(); }, .next = f + 7},
        {.id = f + 7,
         .kind = Row::TAP,
         .hook = [] { return SupplyView::getInstance().guideClose(); },
         .next = s.next,
         .rect = CLOSE_BUTTON,
         .closes = true},
    };
}

// The line-up sections: the line-up button, the "+" of one slot, the chooser's first hero, and close.
struct TeamSection {
    GuideRecordSpec record;
    // Seven ids in a row are taken from here, so first + 1 to first + 6 must be free.
    int first;
    std::vector<GuideLine> talk;
    // Has to lie over the "+" of the slot given below; a new slot needs both values changed
    // together.
    GuideRect plusRect;
    const char* plusBubble;
    int slot;
    int next;
};

// The last two rows are both taps, with no wait between them: after the chooser's button the frame
// moves straight to the line-up's close button. A tap that finds its hook false leaves the step
// where it is, so the player can tap again until the line-up view accepts the close.
std::vector<Row> teamRows(const TeamSection& s) {
    const int f = s.first;
    // Held by value in the hook, which runs long after the section is gone.
    const int slot = s.slot;
    return {
        {.id = f, .kind = Row::WAIT, .hook = homeReady, .next = f + 1, .record = s.record},
        {.id = f + 1,
         .kind = Row::TAP,
         .hook = [] { return TitleUI::getInstance().guideClickTeamBtn(); },
         .next = f + 2,
         .rect = {GuideRect::RIGHT, -380, 545, 85, 90, GuideRect::BOTTOM_BAR}},
        {.id = f + 2, .kind = Row::WAIT, .hook = [] { return TeamUIView::getInstance().guideTeamOK(); }, .next = f + 3},
        {.id = f + 3,
         .kind = Row::TAP,
         .hook = [slot] { return TeamUIView::getInstance().guideOneGreen(slot); },
         .next = f + 4,
         .rect = s.plusRect,
         .bubble = s.plusBubble,
         .talk = s.talk},
        {.id = f + 4, .kind = Row::WAIT, .hook = [] { return ReplaceTip::getInstance().guideFinOK(); }, .next = f + 5},
        {.id = f + 5,
         .kind = Row::TAP,
         .hook = [] { return ReplaceTip::getInstance().guideChick(); },
         .next = f + 6,
         .rect = {GuideRect::DESIGN, 250, 470, 100, 50}},
        {.id = f + 6,
         .kind = Row::TAP,
         .hook = [] { return TeamUIView::getInstance().guideClose(); },
         .next = s.next,
         .rect = CLOSE_BUTTON,
         .closes = true},
    };
}

// The stage sections: world map, stage tile n, its board's fight button, the fight, the won result's OK. A lost or
// abandoned fight brings the world map back, and the section frames the tile again.
struct StageSection {
    GuideRecordSpec record;
    // Listed one by one because they need not be consecutive: stage 1-1 puts G10000 between G21
    // and G22. The order is fixed: home wait, world map tap, map wait, tile tap, board wait, fight
    // tap, fight wait, result wait, OK tap.
    std::array<int, 9> ids;
    // Counted from 0, so stage 1-1 is tile 0 and stage 1-4 is tile 3.
    int tile;
    const char* okBubble;
    int next;
};

// The waits for the fight and its result are open, since a mask would keep the player from
// fighting. While waiting for the result, id[7] asks for the world map first: if it is back, the
// road returns to id[2] without counting that move, and the tile is framed again. Otherwise a
// ready result leads on to id[8], whose tap closes the record.
std::vector<Row> stageRows(const StageSection& s) {
    const std::array<int, 9>& id = s.ids;
    // Also places the frame: tiles are 140 wide and 160 apart, so tile 0 starts at x = 290 and
    // tile 3 at 290 + 160 * 3 = 770.
    const int tile = s.tile;
    return {
        {.id = id[0], .kind = Row::WAIT, .hook = homeReady, .next = id[1], .record = s.record},
        {.id = id[1],
         .kind = Row::TAP,
         .hook = [] { return TitleUI::getInstance().worldGuide(); },
         .next = id[2],
         .rect = {GuideRect::RIGHT, -110, 65, 110, 125, GuideRect::TOP_BAR}},
        {.id = id[2],
         .kind = Row::WAIT,
         .hook = [] { return FightWorldMapView::getInstance().guideFinOk(); },
         .next = id[3]},
        {.id = id[3],
         .kind = Row::TAP,
         .hook = [tile] { return FightWorldMapView::getInstance().guideOne(tile); },
         .next = id[4],
         .rect = {GuideRect::DESIGN, 290 + 160 * tile, 200, 140, 108}},
        {.id = id[4], .kind = Row::WAIT, .hook = [] { return TalkUI2::getInstance().guideTalkOK(); }, .next = id[5]},
        {.id = id[5],
         .kind = Row::TAP,
         .hook = [] { return TalkUI2::getInstance().guideFightBtn(); },
         .next = id[6],
         .rect = {GuideRect::DESIGN, 700, 430, 105, 50}},
        {.id = id[6],
         .kind = Row::OPEN_WAIT,
         .hook = [] { return FightView::getInstance().guideFinOK(); },
         .next = id[7]},
        {.id = id[7],
         .kind = Row::OPEN_WAIT,
         .hook = [] { return FightAccountView::getInstance().guideFinOK(); },
         .next = id[8],
         .backHook = [] { return FightWorldMapView::getInstance().guideFinOk(); },
         .backTo = id[2]},
        {.id = id[8],
         .kind = Row::TAP,
         .hook = [] { return FightAccountView::getInstance().guideFightBtn(); },
         .next = s.next,
         .rect = {GuideRect::DESIGN, 722, 500, 135, 50},
         .bubble = s.okBubble,
         .closes = true},
    };
}

// A gate rests the road until an armed level-up board finishes building; its board step goes home.
Row gate(int id, int next, std::optional<GuideRecordSpec> record = std::nullopt) {
    // Has neither hook nor rectangle, as a gate draws nothing and takes no tap. Without a record
    // the row opens none.
    return {.id = id, .kind = Row::GATE, .next = next, .record = record};
}

// Going home matters to what follows: the sections entered from these steps, at G24, G44 and G31,
// begin by waiting for the home screen. The tap also closes the open record, so this row must be
// the last one counted in it.
Row boardStep(int id, int next, const char* bubble = nullptr) {
    return {.id = id,
            .kind = Row::TAP,
            .hook = [] { return UpLevelUI::getInstance().guideGoHome(); },
            .next = next,
            .rect = Guide::BOARD_BUTTON,
            .bubble = bubble,
            .closes = true};
}

// Home screen, hero board, weapon slot, clothes board, then out again. G29 and G30 are taps in
// succession, so the close button is framed right after the weapon is put on, and a refused close
// keeps its frame. The last tap leads to G96, the start of stage 1-2.
std::vector<Row> gearRows() {
    return {
        {.id = G::G24, .kind = Row::WAIT, .hook = homeReady, .next = G::G25, .record = {{G::STEP_1_EQUIP, "装备", 7}}},
        {.id = G::G25,
         .kind = Row::TAP,
         .hook = [] { return HomeView::getInstance().guideOne(); },
         .next = G::G26,
         .rect = {GuideRect::DESIGN, 70, 200, 140, 180},
         .arrowRight = true},
        {.id = G::G26,
         .kind = Row::WAIT,
         .hook = [] { return HeroUIView::getInstance().guideFinOK(); },
         .next = G::G27},
        {.id = G::G27,
         .kind = Row::TAP,
         .hook = [] { return HeroUIView::getInstance().guideOne(); },
         .next = G::G28,
         .rect = {GuideRect::DESIGN, 500, 112, 85, 88},
         .bubble = "在装备栏带上武器！"},
        {.id = G::G28,
         .kind = Row::WAIT,
         .hook = [] { return ClothesTip::getInstance().guideFinOK(); },
         .next = G::G29},
        {.id = G::G29,
         .kind = Row::TAP,
         .hook = [] { return ClothesTip::getInstance().guideClothes(); },
         .next = G::G30,
         .rect = {GuideRect::DESIGN, 250, 308, 100, 50}},
        {.id = G::G30,
         .kind = Row::TAP,
         .hook = [] { return HeroUIView::getInstance().guideClose(); },
         .next = G::G96,
         .rect = CLOSE_BUTTON,
         .closes = true},
    };
}
}  // namespace

// The order of play comes from the next ids, not from the order of these calls: G1, G9, G16,
// G10005, G10004, G24, G96, G51, G52, G44, G105, G10002, G10003, G31, G53, G114, then on to G39.
// When inserting a section, relink the next of the one before it. Steps are keyed by id, so no two
// rows may share one.
void installFirstStartSteps(Guide& guide) {
    // Role creation opens together with the first row, so the first recruitment waits unmasked.
    guide.addRows(callRows({.record = {G::STEP_1_CALL, "抽卡1", 8},
                            .first = G::G1,
                            .masked = false,
                            .buttonBubble = "你需要获得英雄并加入队伍来开始冒险旅程。",
                            .summonRect = {GuideRect::DESIGN, 210, 495, 120, 50},
                            .summonBubble = "点击获得一次免费的新兵补给！",
                            .supply = 0,
                            .heroTalk = {{"招募到我可不亏！冲锋陷阵的事交给我吧。", 4006, "律政佳人"}},
                            .okBubble = "可靠的伙伴！快将新英雄上阵！",
                            .next = G::G9}));
    guide.addRows(teamRows({.record = {G::STEP_1_TEAM, "上阵1", 7},
                            .first = G::G9,
                            .talk = {{"一个人可打不过僵尸大军，把新伙伴编入队伍吧！", 5008, "天神"}},
                            .plusRect = {GuideRect::DESIGN, 565, 180, 65, 65},
                            .plusBubble = "点击加号上阵。",
                            .slot = 0,
                            .next = G::G16}));
    guide.addRows(stageRows({.record = {G::STEP_1_FIGHT, "关卡1-1", 11},
                             .ids = {G::G16, G::G17, G::G18, G::G19, G::G20, G::G21, G::G10000, G::G22, G::G23},
                             .tile = 0,
                             .okBubble = "精彩的战斗！敌人遗落了一件武器，快将它装备给英雄！",
                             .next = G::G10005}));
    // This pair passes no record of its own, unlike the two later gates, which each open one with
    // a count of 2 for the gate and its board step.
    guide.addRows({gate(G::G10005, G::G10004), boardStep(G::G10004, G::G24)});
    guide.addRows(gearRows());
    guide.addRows(stageRows({.record = {G::STEP_1_FIGHT2, "关卡1-2", 11},
                             .ids = {G::G96, G::G97, G::G98, G::G99, G::G100, G::G101, G::G102, G::G103, G::G104},
                             .tile = 1,
                             .okBubble = nullptr,
                             .next = G::G51}));
    guide.addRows({gate(G::G51, G::G52, GuideRecordSpec{G::STEP_1_LEVELUP3, "装备ok&3级升级弹板", 2}),
                   boardStep(G::G52, G::G44, "小恶魔遵从召唤加入了我们！将她编入队伍吧！")});
    // Reached from G52, although its ids are lower: G44 to G50 run after G51 and G52, and G50
    // leads on to G105.
    guide.addRows(teamRows({.record = {G::STEP_1_TEAM2, "上阵2", 7},
                            .first = G::G44,
                            .talk = {},
                            .plusRect = {GuideRect::DESIGN, 738, 180, 65, 65},
                            .plusBubble = nullptr,
                            .slot = 2,
                            .next = G::G105}));
    guide.addRows(stageRows({.record = {G::STEP_1_FIGHT3, "关卡1-3", 11},
                             .ids = {G::G105, G::G106, G::G107, G::G108, G::G109, G::G110, G::G111, G::G112, G::G113},
                             .tile = 2,
                             .okBubble = nullptr,
                             .next = G::G10002}));
    guide.addRows({gate(G::G10002, G::G10003, GuideRecordSpec{G::STEP_1_LEVELUP5, "装备ok&5级升级弹板", 2}),
                   boardStep(G::G10003, G::G31)});
    // Supply 1 is the second summon button, at x = 482 where supply 0 has 210. Its rows end at
    // G38, and the new hero is placed from G53.
    guide.addRows(callRows({.record = {G::STEP_1_CALL2, "抽卡2", 8},
                            .first = G::G31,
                            .masked = true,
                            .buttonBubble = nullptr,
                            .summonRect = {GuideRect::DESIGN, 482, 495, 120, 50},
                            .summonBubble = "再来试试免费的幸存者补给，看看有什么收获！",
                            .supply = 1,
                            .heroTalk = {},
                            .okBubble = "新伙伴加入了！继续将她编入队伍。",
                            .next = G::G53}));
    guide.addRows(teamRows({.record = {G::STEP_1_TEAM3, "上阵3", 7},
                            .first = G::G53,
                            .talk = {},
                            .plusRect = {GuideRect::DESIGN, 760, 300, 65, 65},
                            .plusBubble = nullptr,
                            .slot = 3,
                            .next = G::G114}));
    // No gate follows this stage here; the count of 9 is its nine rows, and the OK tap leads
    // straight to G39.
    guide.addRows(stageRows({.record = {G::STEP_1_FIGHT4, "关卡1-4", 9},
                             .ids = {G::G114, G::G115, G::G116, G::G117, G::G118, G::G119, G::G120, G::G121, G::G122},
                             .tile = 3,
                             .okBubble = nullptr,
                             .next = G::G39}));
}
