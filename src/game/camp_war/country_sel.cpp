/*
 * Lets the player pick one of two camps and sends the pick. toInit asks for the pictures, and
 * build runs once they have answered, sets up the panel and marks one toggle. showOverHandler then
 * wires the taps, and join reads the toggles, sends the camp and hides the board. The toggles hold
 * the choice themselves: there is no separate field for it, so choose and chosenCamp must agree on
 * their order.
 */
#include "game/camp_war/country_sel.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/util.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/home/home_view.h"

namespace {
const std::string CAMP1 = "ui/game/icons/icon119.png";
const std::string CAMP2 = "ui/game/icons/icon120.png";
const std::string HEADLINE = "ui/game/icons/icon121.png";
const std::string JOIN = "ui/game/icons/icon457.png";
const std::string INNER = "ui/game/icons/icon113.png";
constexpr double CAMPS_Y = 120, FIRST_CAMP_X = 60, TOGGLE_INSET = 10;
}  // namespace

CountrySel& CountrySel::getInstance() {
    static Ref<CountrySel> instance = makeRef<CountrySel>();
    return *instance;
}

int CountrySel::chosenCamp() const {
    // Camps count from 1 and toggles from 0, so the second toggle gives 2. Before the build and
    // after the release the slots are null, and the answer falls back to the first camp.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (toggles_[i] && toggles_[i]->getCurSelected()) return static_cast<int>(i) + 1;
    }
    return CountryFightHandler::TYPE_CAMP1;
}

void CountrySel::toInit() {
    id = COUNTRY_ID;
    addMaskBG(4);
    pictures_.load({CAMP1, CAMP2, HEADLINE, JOIN, INNER}, "", [this] {
        // The pictures can answer after the board has closed, and a build then would put a closed
        // board back on its layer.
        if (isOpen()) build();
    });
}

void CountrySel::build() {
    Ref<GBitmap> panel = GBitmap::getGBitmap(Util::getTopBG(static_cast<int>(PANEL_W), static_cast<int>(PANEL_H)));
    panel->setTouchable(true);
    addChild(panel);
    Ref<GBitmap> inner = pictures_.image(INNER);
    inner->setWidth(PANEL_W - 40);
    // With the panel 497 high the inner field is 347 and ends at 407, which leaves room for the
    // join button at 421.
    inner->setHeight(PANEL_H - 150);
    kit::place(*this, inner, 20, 60);
    Ref<GTextField> title = kit::text("F61", "选择阵容");
    kit::place(*this, title, (PANEL_W - title->textWidth()) / 2, 18);
    Ref<GBitmap> headline = pictures_.image(HEADLINE);
    kit::place(*this, headline, (PANEL_W - headline->width()) / 2, 70);
    for (int i = 0; i < 2; ++i) {
        Ref<GBitmap> camp = pictures_.image(i == 0 ? CAMP1 : CAMP2);
        const double x = FIRST_CAMP_X + CAMP_GAP * i;
        kit::place(*this, camp, x, CAMPS_Y);
        toggles_[static_cast<size_t>(i)] = keep(CorePool::getInstance().getInstanceFromPool<GSelectButton>());
        toggles_[static_cast<size_t>(i)]->init("48.png");
        // Inside the card's upper right corner: above it the first toggle ran into the headline.
        kit::place(*this, toggles_[static_cast<size_t>(i)], x + camp->width() - TOGGLE_INSET - 40,
                   CAMPS_Y + TOGGLE_INSET);
    }
    // A draw of 51 marks the first camp, a draw of 50 still the second. Both toggles must exist by
    // now, as choose skips empty slots.
    choose(preselected(Util::getRandomValue(100)));
    joinBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    joinBtn_->init2(pictures_.get(JOIN), "选择加入", FormatConfig::table().get("F35"));
    kit::place(*this, joinBtn_, (PANEL_W - joinBtn_->faceWidth()) / 2, PANEL_H - 76);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(5);
    show();
}

void CountrySel::choose(int index) {
    // Exactly one toggle is selected; tapping the selected one keeps it.
    for (size_t i = 0; i < toggles_.size(); ++i) {
        if (toggles_[i]) toggles_[i]->setCurSelected(static_cast<int>(i) == index);
    }
}

void CountrySel::join() {
    // The camp is read before the board hides, because the release empties the toggles and
    // chosenCamp would then answer the first camp.
    CountryFightHandler::getInstance().sendSelCountry(chosenCamp());
    hide();
}

void CountrySel::showOverHandler() {
    initLoadOver();
    HomeView::getInstance().isMoving = false;
    // joinBtn_ and the toggles are used unchecked here, so build must have run first.
    kit::onTap(*joinBtn_, [this] { join(); });
    for (int i = 0; i < 2; ++i) {
        // The toggle flips itself on a tap; the board puts the pair back to one selected.
        toggles_[static_cast<size_t>(i)]->addTouchListener([this, i](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Ended) choose(i);
        });
    }
}

void CountrySel::onDispose() {
    HomeView::getInstance().isMoving = true;
    pictures_.dispose();
    toggles_ = {};
    joinBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
