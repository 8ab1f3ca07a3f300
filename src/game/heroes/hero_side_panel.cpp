/*
 * Runs a panel from picture load to disposal: open loads the shared pictures, and build then lays
 * the background, the fixed part and the scrolled rows before the panel slides in. The derived
 * panel supplies the rows through buildRows, which reads its pictures through picture(). rebuild
 * redraws the rows at once, while reload empties the list first and redraws when a second picture
 * group has arrived. The text runs come from the pool and are listed apart from the rows, so they
 * are disposed before the rows holding them are removed.
 */
#include "game/heroes/hero_side_panel.h"

#include "game/items/item_parts.h"

#include <algorithm>

#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/scroll_controller.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_ui_view.h"
#include "game/items/descrip_control.h"

namespace {
constexpr const char* PET_TIP_ATLAS = "ui/game/icons/petTip_p";
constexpr const char* SPAR_ATLAS = "ui/game/icons/spar_p";
constexpr const char* HERO_ATLAS = "ui/game/icons/hero_p";
}  // namespace

void HeroSidePanel::open() {
    // One group serves every panel here; after the first opening it is answered from the cache.
    addPictures(pictures_);
    pictures_.start(guarded(Handle<HeroSidePanel>(this), [](HeroSidePanel& panel) {
        if (panel.isOpen()) panel.build();
    }));
}

void HeroSidePanel::addPictures(item_parts::Pictures& pictures) {
    pictures.clear();
    for (const char* url : {ROW_BUTTON, PET_STAR, PET_UPPER_STAR, SKILL_FRAME, COST_PLATE, COST_ICON, ROW_PANEL}) {
        pictures.add(url, PET_TIP_ATLAS);
    }
    pictures.add(SKILL_EFFECT);
    pictures.add(SPAR_ROW);
    for (const char* url : CAREER_LOGOS) pictures.add(url, PET_TIP_ATLAS);
    for (const char* url : {SPAR_CELL, SPAR_OPEN, SPAR_LOCKED}) pictures.add(url, SPAR_ATLAS);
    for (const char* url : {HERO_TITLE, HERO_ARROW, HERO_STAR}) pictures.add(url, HERO_ATLAS);
}

void HeroSidePanel::reload() {
    if (initState == NO_INIT) return;
    if (!content_) {
        // Still loading its first group: that load builds from the current choice.
        return;
    }
    disposeRuns();
    content_->removeChildren();
    listButtons_.clear();
    // Two paths take this indicator down again: the load's callback below, or onDispose when the
    // panel goes while the reload is still running.
    LoadingUI::getInstance().show();
    reload_.dispose();
    addPictures(reload_);
    reload_.start(guarded(Handle<HeroSidePanel>(this), [](HeroSidePanel& panel) {
        LoadingUI::getInstance().loadingComplete();
        if (panel.isOpen()) panel.rebuild();
    }));
}

void HeroSidePanel::build() {
    removeChildren();
    kit::panelBackground(*this, 0, 0, W, H, false);
    buildFixed();
    content_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    listButtons_.clear();
    buildRows(*content_);
    const display::Rect area = listArea();
    // The rows must already stand in content_ here, because contentHeight measures them to set the
    // scroll range.
    list_ = keep(item_parts::scrollList(content_, area.x, area.y, area.width, area.height, contentHeight(), *this));
    setPosition(X, Y);
    addToLayer(1);
    HeroUIView::getInstance().resetScrollBtns();
    show(true, L, static_cast<int>(SLIDE));
}

// The lowest bottom edge among the rows plus the inset, but never less than the visible area. In a
// list 539 high, a last row at y 520 with height 100 gives 520 + 100 + 20 = 640, while a single
// short row leaves it at 539.
double HeroSidePanel::contentHeight() const {
    double bottom = listArea().height;
    if (!content_) return bottom;
    for (int i = 0; i < content_->numChildren(); ++i) {
        const display::Node& child = *content_->childAt(i);
        bottom = std::max(bottom, child.y() + child.height() + INSET);
    }
    return bottom;
}

void HeroSidePanel::rebuild() {
    if (!content_) return;
    disposeRuns();
    buildFixed();
    content_->removeChildren();
    listButtons_.clear();
    buildRows(*content_);
    if (list_) {
        // The list control outlives the rows, so its range has to follow the new rows, and it
        // returns to the top because the old offset may lie past a shorter list's end.
        list_->setScrollContainerH(static_cast<int32_t>(contentHeight()));
        list_->setContentY(0);
    }
}

Ref<display::Container> HeroSidePanel::addListButton(display::Container& row, const std::string& label, double x,
                                                     double y, bool enabled, std::function<void()> pick) {
    auto button = hero_parts::rowButton(row, label, x, y, enabled);
    if (enabled) {
        onListTap(*button, [this, pick = std::move(pick)] {
            // Asked at the moment of the tap, not when the button is built, since only then is it
            // known whether the list is moving.
            if (!scrolling()) pick();
        });
    }
    listButtons_.push_back(button);
    return button;
}

Ref<GTexture> HeroSidePanel::picture(std::string_view url) const {
    return pictures_.get(url);
}

void HeroSidePanel::descrip(display::Container& parent, const std::string& text, double x, double y, double limit) {
    Ref<DescripControl> run = CorePool::getInstance().getInstanceFromPool<DescripControl>();
    run->init(text, x, y, LINE, limit, LINE);
    parent.addChild(run);
    runs_.push_back(run);
}

void HeroSidePanel::disposeRuns() {
    for (const Ref<DescripControl>& run : runs_) run->dispose();
    runs_.clear();
}

void HeroSidePanel::update() {
    MoveBoard::update();
    if (list_) list_->update();
}

void HeroSidePanel::showOverHandler() {
    initLoadOver();
}

void HeroSidePanel::onDispose() {
    // A reload cut short would leave the indicator up.
    if (reload_.loading()) LoadingUI::getInstance().loadingComplete();
    reload_.dispose();
    pictures_.dispose();
    disposeRuns();
    listButtons_.clear();
    removeChildren();
    list_ = nullptr;
    content_ = nullptr;
    MoveBoard::onDispose();
}
