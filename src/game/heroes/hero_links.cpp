/*
 * Connects the item screens to the hero screens without either side's callers having to know the
 * other's panels. install fills two hooks of ItemDetailBoards, which look up the current view and
 * the open tips at the moment they are called; showHero and expAnswer pass their arguments on to
 * the shared panels.
 */
#include "game/heroes/hero_links.h"

#include "framework/screens/navigate_manager.h"
#include "game/data/item_detail.h"
#include "game/heroes/badge_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/replace_tip.h"
#include "game/heroes/team_ui_view.h"
#include "game/items/exp_tip.h"
#include "game/items/item_detail_boards.h"
#include "game/items/pack_tip.h"

namespace {

bool isCurrent(const BaseView& view) {
    return NavigateManager::getInstance().getCurrentView() == &view;
}

}  // namespace

namespace hero_links {

void showHero(const Ref<HeroRecord>& hero, const std::string& first, const std::string& second) {
    if (!hero) return;
    PackTip& panel = PackTip::getInstance();
    // Both labels are assigned before initData or setData runs, so neither call can meet the
    // previous hero's labels.
    panel.functionTxt = first;
    panel.functionTxt1 = second;
    const PackTip::Record record{.item = nullptr, .hero = hero};
    if (panel.initState == 0) {
        panel.initData(record, PackTip::TYPE3);
    } else {
        panel.setData(record, PackTip::TYPE3);
    }
}

void expAnswer(bool stop, const std::string& exp, const std::string& maxExp, int32_t level, int32_t added) {
    ExpTip::getInstance().expAnswer(stop, exp, maxExp, level, added);
}

void install() {
    ItemDetailBoards::currentView = [] {
        if (isCurrent(HeroUIView::getInstance())) return DetailView::HeroScreen;
        if (isCurrent(TeamUIView::getInstance())) return DetailView::LineUpScreen;
        return DetailView::Other;
    };
    ItemDetailBoards::aroundSidePanel = [](EquipmentBoard board, bool after) {
        // The two tips are closed only in the call made before the step, and the scroll buttons
        // are reset only in the call made after it.
        if (board == EquipmentBoard::SidePanelAfterClosingBoards && !after) {
            if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
            if (BadgeTip::getInstance().isOpen()) BadgeTip::getInstance().close();
        }
        if (board == EquipmentBoard::SidePanel && after) HeroUIView::getInstance().resetScrollBtns();
    };
}

}  // namespace hero_links
