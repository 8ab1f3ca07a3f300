// The road from the level-11 board on: arena, sacrifice, friends, a hard stage and exploration, each reached through
// the level-up board of its level. Between sections the road rests at a gate and the player plays freely.
#include "game/arena/hight_ladder_ui_view.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/friends/friend_ui_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/shows_tip.h"
#include "game/tutorial/guide.h"

// The road's last section, in a file of its own.
void installExploreSteps(Guide& guide);

namespace {
using Row = GuideRow;
using G = Guide;
constexpr GuideRect CLOSE_BUTTON{GuideRect::RIGHT, -75, 13, 50, 50};
constexpr GuideRect ROBOT_BUTTON{GuideRect::DESIGN, 755, 198, 98, 50};

bool homeReady() {
    return HomeView::getInstance().guideFinOK();
}

Row gate(int id, int next, GuideRecordSpec record) {
    return {.id = id, .kind = Row::GATE, .next = next, .record = record};
}

// A board step: the board's feature button, either into the feature the board names or home.
Row boardStep(int id, int next, bool intoFeature, const char* bubble = nullptr) {
    std::function<bool()> hook = intoFeature
                                     ? std::function<bool()>([] { return UpLevelUI::getInstance().guideGo(); })
                                     : std::function<bool()>([] { return UpLevelUI::getInstance().guideGoHome(); });
    return {.id = id,
            .kind = Row::TAP,
            .hook = hook,
            .next = next,
            .rect = Guide::BOARD_BUTTON,
            .bubble = bubble,
            .closes = true};
}

std::vector<Row> arenaRows() {
    return {
        gate(G::G39, G::G40, {G::STEP_1_LEVELUP, "抽卡完成&11级升级弹板", 2}),
        boardStep(G::G40, G::G41, true),
        // The arena builds under nothing of the tutorial: the board's tap opened it.
        {.id = G::G41,
         .kind = Row::OPEN_WAIT,
         .hook = [] { return HightLadderUIView::getInstance().guideFinOK(); },
         .next = G::G42,
         .record = {{G::STEP_1_PVP, "开启竞技场玩法", 3}}},
        {.id = G::G42,
         .kind = Row::TAP,
         .hook = [] { return HightLadderUIView::getInstance().guideFight(); },
         .next = G::G86,
         .rect = {GuideRect::DESIGN, 750, 178, 115, 52},
         .bubble = "点击按钮来开始挑战！",
         .closes = true},
    };
}

std::vector<Row> sacrificeRows() {
    return {
        gate(G::G86, G::G87, {G::STEP_1_LEVELUP19, "开启竞技场玩法完成&12级升级弹板", 2}),
        boardStep(G::G87, G::G71, false),
        {.id = G::G71, .kind = Row::WAIT, .hook = homeReady, .next = G::G72, .record = {{G::STEP_1_XJ, "献祭", 6}}},
        {.id = G::G72,
         .kind = Row::TAP,
         .hook = [] { return TitleUI::getInstance().guideClickHeroBtn(); },
         .next = G::G73,
         .rect = {GuideRect::RIGHT, -570, 545, 85, 90, GuideRect::BOTTOM_BAR}},
        {.id = G::G73,
         .kind = Row::WAIT,
         .hook = [] { return PetPackUIView::getInstance().guideFinOk(); },
         .next = G::G74},
        {.id = G::G74,
         .kind = Row::TAP,
         .hook = [] { return PetPackUIView::getInstance().guideChickLeftBtn(); },
         .next = G::G75,
         .rect = {GuideRect::LEFT, 10, 100, 100, 100},
         .arrowRight = true},
        {.id = G::G75,
         .kind = Row::WAIT,
         .hook = [] { return SacrificeUIView::getInstance().guideFinOk(); },
         .next = G::G76},
        {.id = G::G76,
         .kind = Row::TAP,
         .hook = [] { return SacrificeUIView::getInstance().guideChickOne(); },
         .next = G::G123,
         .rect = {GuideRect::DESIGN, 490, 125, 90, 90},
         .closes = true},
    };
}

// On the level-13 board's road the friend steps count into the gate's record and close it again at each tap; the
// server's own start of the section enters from the home screen with a record of its own.
std::vector<Row> friendRows() {
    return {
        gate(G::G123, G::G124, {G::STEP_1_LEVELUP12, "开启献祭玩法完成&13级升级弹板", 2}),
        boardStep(G::G124, G::G88, true),
        {.id = G::G92, .kind = Row::WAIT, .hook = homeReady, .next = G::G93, .record = {{G::STEP_1_FRIEND, "好友", 8}}},
        {.id = G::G93,
         .kind = Row::TAP,
         .hook = [] { return TitleUI::getInstance().guideFriend(); },
         .next = G::G88,
         .rect = {GuideRect::LEFT, 5, 360, 60, 70, GuideRect::TOP_BAR},
         .arrowRight = true},
        {.id = G::G88,
         .kind = Row::WAIT,
         .hook = [] { return FriendUIView::getInstance().guideFinOk(); },
         .next = G::G89},
        {.id = G::G89,
         .kind = Row::TAP,
         .hook = [] { return FriendUIView::getInstance().guideOK(); },
         .next = G::G90,
         .rect = ROBOT_BUTTON,
         .closes = true},
        {.id = G::G90,
         .kind = Row::TAP,
         .hook = [] { return FriendUIView::getInstance().guideAccept(); },
         .next = G::G94,
         .rect = ROBOT_BUTTON,
         .closes = true},
        {.id = G::G94, .kind = Row::WAIT, .hook = [] { return ShowsTip::getInstance().guideOK(); }, .next = G::G95},
        {.id = G::G95,
         .kind = Row::TAP,
         .hook = [] { return ShowsTip::getInstance().guideOkBtn(); },
         .next = G::G91,
         .rect = {GuideRect::DESIGN, 436, 516, 98, 50},
         .closes = true},
        {.id = G::G91,
         .kind = Row::TAP,
         .hook = [] { return FriendUIView::getInstance().guideClose(); },
         .next = G::G125,
         .rect = CLOSE_BUTTON,
         .closes = true},
    };
}

// The hard stage's fight itself is the player's: the gate rests the road as soon as the fight is asked for.
std::vector<Row> hardStageRows() {
    return {
        gate(G::G125, G::G126, {G::STEP_1_LEVELUP21, "开启献祭玩法完成&14级升级弹板", 2}),
        boardStep(G::G126, G::G79, false),
        {.id = G::G79,
         .kind = Row::WAIT,
         .hook = homeReady,
         .next = G::G80,
         .record = {{G::STEP_1_HARDSTAGE, "困难副本", 7}}},
        {.id = G::G80,
         .kind = Row::TAP,
         .hook = [] { return TitleUI::getInstance().worldGuide(); },
         .next = G::G81,
         .rect = {GuideRect::RIGHT, -110, 65, 110, 125, GuideRect::TOP_BAR}},
        {.id = G::G81,
         .kind = Row::WAIT,
         .hook = [] { return FightWorldMapView::getInstance().guideFinOk(); },
         .next = G::G82},
        {.id = G::G82,
         .kind = Row::TAP,
         .hook = [] { return FightWorldMapView::getInstance().guideHardBtn(); },
         .next = G::G83,
         .rect = {GuideRect::DESIGN, 765, 80, 110, 50}},
        {.id = G::G83,
         .kind = Row::TAP,
         .hook = [] { return FightWorldMapView::getInstance().guideOne(); },
         .next = G::G84,
         .rect = {GuideRect::DESIGN, 285, 200, 140, 108},
         .bubble = "困难关卡里的敌人，更加强大，去战胜他们吧！"},
        {.id = G::G84, .kind = Row::WAIT, .hook = [] { return TalkUI2::getInstance().guideTalkOK(); }, .next = G::G85},
        {.id = G::G85,
         .kind = Row::TAP,
         .hook = [] { return TalkUI2::getInstance().guideFightBtn(); },
         .next = G::G60,
         .rect = {GuideRect::DESIGN, 700, 430, 105, 50},
         .closes = true},
        gate(G::G60, G::G61, {G::STEP_1_LEVELUP17, "开启社交完成&17级升级弹板", 2}),
        boardStep(G::G61, G::G62, false, "可以开始探索了，跟我来尝试。"),
    };
}
}  // namespace

void installLaterSteps(Guide& guide) {
    guide.addRows(arenaRows());
    guide.addRows(sacrificeRows());
    guide.addRows(friendRows());
    guide.addRows(hardStageRows());
    installExploreSteps(guide);
}
