// The exploration section, the road's last: the home screen's radar, region 0's dispatch, the picker's confirm. Its
// last tap ends the tutorial and sends every record of the run.
#include "game/explore/explore_default_view.h"
#include "game/explore/explore_pet_tip.h"
#include "game/home/home_view.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"

namespace {
using Row = GuideRow;
using G = Guide;

constexpr GuideRect CONFIRM{GuideRect::DESIGN, 230, 558, 140, 50};
constexpr const char* CONFIRM_BUBBLE = "点击开始探索！过段时间就可以收获了！";

// The confirm tap: counted and closed like any last tap, then the tutorial ends and the records go out at once.
GuideStep lastStep() {
    GuideStep step;
    step.id = G::G67;
    step.entry = [](Guide& g) {
        g.targetRect = CONFIRM.resolve();
        g.showFrame();
        g.showBubble(CONFIRM_BUBBLE);
    };
    step.click = [](Guide& g, int x, int y) {
        if (!g.frameShown() || !g.tapInside(x, y)) return;
        if (!ExplorePetTip::getInstance().guideGoHero()) return;
        GuidePlayer::getInstance().dispose();
        g.countStep();
        g.setEndRecord();
        g.end();
        g.sendRecords();
    };
    return step;
}
}  // namespace

void installExploreSteps(Guide& guide) {
    guide.addRows({
        {.id = G::G62,
         .kind = Row::WAIT,
         .hook = [] { return HomeView::getInstance().guideFinOK(); },
         .next = G::G63,
         .record = {{G::STEP_1_FARM, "探索", 6}}},
        {.id = G::G63,
         .kind = Row::TAP,
         .hook = [] { return HomeView::getInstance().guideExplore(); },
         .next = G::G64,
         .rect = {GuideRect::DESIGN, 100, 130, 130, 140},
         .bubble = "在主界面点击雷达开始探索！"},
        {.id = G::G64,
         .kind = Row::WAIT,
         .hook = [] { return ExploreDefaultView::getInstance().guideFinOK(); },
         .next = G::G65},
        {.id = G::G65,
         .kind = Row::TAP,
         .hook = [] { return ExploreDefaultView::getInstance().guideGoHero(); },
         .next = G::G66,
         .rect = {GuideRect::DESIGN, 620, 218, 140, 50},
         .bubble = "点击派遣队伍中的伙伴进行探索，你可以最多派遣四位英雄。"},
        {.id = G::G66,
         .kind = Row::WAIT,
         .hook = [] { return ExplorePetTip::getInstance().guideFinOK(); },
         .next = G::G67},
    });
    guide.addStep(lastStep());
}
