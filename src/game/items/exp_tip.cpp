/*
 * Lays the heroes out in a two-column scroll list and feeds one kind of potion to the pressed one.
 * toInit sorts the heroes and loads the pictures, build makes the rows, and showOverHandler lets
 * touches in. A press stores its row in bmpID, and sending, the reply and the floating gain all
 * find their hero through it, so heroes and rows_ must keep the same order. Once a hold has begun,
 * each reply triggers the next potion: touchDown sends, expAnswer updates the row and calls
 * touchDown again while isTouchDown is set.
 */
#include "game/items/exp_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/heroes/attribute_handler.h"
#include "game/home/title_ui.h"
#include "game/items/pack_handler.h"
#include "game/items/pack_ui_view.h"
#include "platform/log.h"
#include "platform/numbers.h"
#include "platform/utf8_text.h"

namespace {
constexpr const char* CLOSE = "ui/game/icons/icon458.png";
constexpr const char* ATLAS = "ui/game/icons/exp_p";
constexpr std::array<const char*, 4> CAREERS = {"ui/game/icons/icon70_exp.png", "ui/game/icons/icon73_exp.png",
                                                "ui/game/icons/icon74_exp.png", "ui/game/icons/icon75_exp.png"};
constexpr const char* CELL = "ui/game/icons/icon76_exp.png";
constexpr double LIST_X = 25, LIST_Y = 70, LIST_W = 710, LIST_H = 430, BAR_W = 187, BAR_X = 140, BAR_Y = 78;
}  // namespace

ExpTip& ExpTip::getInstance() {
    static Ref<ExpTip> instance = makeRef<ExpTip>();
    return *instance;
}

// Sorts by the least important key first; each later stable pass keeps the order the earlier one
// made. A level 10 hero, a level 5 partner and a level 3 line-up hero come out as 3, 5, 10. Only
// the list of references is copied, so the caller's order stays and the records are still the
// shared ones.
std::vector<Ref<HeroRecord>> ExpTip::ordered(const std::vector<Ref<HeroRecord>>& pets) {
    std::vector<Ref<HeroRecord>> list = pets;
    std::stable_sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a->level > b->level; });
    std::stable_partition(list.begin(), list.end(), [](const auto& h) { return h->petcode > 0; });
    std::stable_partition(list.begin(), list.end(), [](const auto& h) { return h->isInTeam != -1; });
    return list;
}

// Counts characters, not bytes, so a Chinese name is not cut inside a character. Six characters
// stay whole; seven become five and the dots.
std::string ExpTip::shortName(const std::string& name) {
    return charCount(name) > 6 ? charSubstr(name, 0, 5) + "..." : name;
}

void ExpTip::initData(const Ref<ItemRecord>& potion) {
    // A board that is already under way keeps its potion; the new one is ignored.
    if (initState != NO_INIT) return;
    obj = potion;
    init();
}

void ExpTip::toInit() {
    addMaskBG(3);
    // Before the inventory has arrived the list is empty. Being a copy, it keeps its indexes while
    // the inventory list changes.
    heroes = ordered(PackUIView::getInstance().data.pets.value_or(std::vector<Ref<HeroRecord>>{}));
    // The close picture stands for the whole set: if it is present, nothing is queued again.
    if (!pictures_.get(CLOSE)) {
        pictures_.clear();
        pictures_.add(CLOSE);
        for (const char* url : CAREERS) pictures_.add(url, ATLAS);
        pictures_.add(CELL, ATLAS);
    }
    pictures_.start([this] {
        // Loading may end after the board was closed, and then no rows may be built.
        if (isOpen()) build();
    });
}

void ExpTip::build() {
    closeBtn_ = kit::boardFrame(*this, BOARD_W, BOARD_H, "经验药水", true, pictures_.get(CLOSE)).closeBtn;
    grid_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    std::array<Ref<GTexture>, 4> careers;
    for (size_t i = 0; i < CAREERS.size(); ++i) careers[i] = pictures_.get(CAREERS[i]);
    for (size_t i = 0; i < heroes.size(); ++i) {
        const HeroRecord& hero = *heroes[i];
        Row row;
        row.root = CorePool::getInstance().getInstanceFromPool<GSprite>();
        row.root->setPosition((i % 2) * (ROW_W + 10), (i / 2) * (ROW_H + 6));
        Ref<GBitmap> cell = kit::pictureAt(*row.root, pictures_.get(CELL), 0, 0);
        cell->setTouchable(true);
        Ref<GBitmap> icon = item_parts::icon(hero.imageID, 8, 10, *row.root);
        icon->setTouchable(true);
        std::vector<Ref<GBitmap>> logos;
        GameConfig::setCareerLogobyGTexture(row.root, logos, careers, 100, 12, hero.career);
        // The line-up mark wins over the partner mark, as in the sort order, so a hero shows one
        // mark at most.
        if (hero.isInTeam != -1) {
            kit::pictureAt(*row.root, Frames::getInstance().getInTeamImg(), 8, 10)->setScale(0.7);
        } else if (hero.petcode > 0) {
            kit::pictureAt(*row.root, Frames::getInstance().getInLieutenantImg(), 8, 10)->setScale(0.7);
        }
        kit::textAt(*row.root, "F209", shortName(hero.name), 140, 14);
        row.level = kit::textAt(*row.root, "F209", "LV " + std::to_string(hero.level), 140, 44);
        row.trough = kit::barTrough(*row.root, BAR_X, BAR_Y, BAR_W);
        row.bar = CorePool::getInstance().getInstanceFromPool<GProgressBar>();
        row.bar->init(GProgressBar::TYPE1, static_cast<int32_t>(BAR_W));
        row.bar->setBar(parseInt64(hero.exp), parseInt64(hero.maxExp));
        row.bar->setPosition(BAR_X, BAR_Y);
        row.root->addChild(row.bar);
        row.gainY = 44;
        row.gain = kit::textAt(*row.root, "F215", "", ROW_W - 70, row.gainY);
        row.gain->setVisible(false);
        for (display::Node* node : {static_cast<display::Node*>(cell.get()), static_cast<display::Node*>(icon.get())}) {
            // The index is captured by value and stays valid because rows_ is filled in the order
            // of heroes. Presses are ignored until showOverHandler sets isActive.
            node->addTouchListener([this, i](display::TouchEvent& touch) {
                if (touch.phase == display::TouchPhase::Began && isActive) press(i);
            });
        }
        grid_->addChild(row.root);
        rows_.push_back(row);
    }
    // Rounds up so that an odd last hero gets its own line: five heroes make 3 lines, 348 high.
    const double lines = static_cast<double>((heroes.size() + 1) / 2);
    list_ = item_parts::scrollList(grid_, LIST_X, LIST_Y, LIST_W, LIST_H, lines * (ROW_H + 6), *this);
    setPosition(AppConfig::AppHALFW - BOARD_W / 2, AppConfig::AppHALFH - BOARD_H / 2);
    addToLayer(3);
    show();
}

void ExpTip::showOverHandler() {
    isActive = true;
    kit::onTap(*closeBtn_, [this] {
        stopHold();
        hide();
    });
    initLoadOver();
}

bool ExpTip::listMoving() const {
    return list_ && list_->isMoving();
}

// Ends the timer, the repeat flag and the stage listener together, and may be called when nothing
// is held. A reply still on its way then updates its row but sends no further potion.
void ExpTip::stopHold() {
    platform::timers::cancel(holdTimer_);
    holdTimer_ = 0;
    isTouchDown = false;
    if (rootListener_ != 0 && Scene::getInstance().displayStage) {
        Util::removeEventListener(Scene::getInstance().displayStage, rootListener_);
    }
    rootListener_ = 0;
}

void ExpTip::press(size_t row) {
    // A touch on a list in motion belongs to scrolling and must not feed a hero.
    if (listMoving()) {
        stopHold();
        return;
    }
    bmpID = static_cast<int32_t>(row);
    // The zero check keeps a single stage listener; a second one would make one touch end send
    // twice.
    if (Scene::getInstance().displayStage && rootListener_ == 0) {
        rootListener_ = Scene::getInstance().displayStage->addTouchListener([this](display::TouchEvent& touch) {
            if (touch.phase == display::TouchPhase::Ended) release();
        });
    }
    platform::timers::cancel(holdTimer_);
    holdTimer_ = 0;
    // Without a potion no hold is timed, but the stage listener stays, so release still runs.
    if (!obj || PackUIView::getInstance().findCodeCount(obj->code) < 1) {
        isTouchDown = false;
        return;
    }
    holdTimer_ = platform::timers::after(HOLD_MS, [this] {
        // The timer has fired, so its id is dropped before touchDown can reach stopHold.
        holdTimer_ = 0;
        touchDown();
    });
}

void ExpTip::release() {
    // A short tap and the end of a long hold both send one more, also with no potion left.
    if (!listMoving()) sendOne();
    stopHold();
}

void ExpTip::sendOne() {
    if (bmpID < 0 || static_cast<size_t>(bmpID) >= heroes.size() || !obj) return;
    AttributeHandler::getInstance().sendExp(heroes[bmpID]->gameID, obj->code, 1);
}

// Sends first and then decides whether the reply may send another. With the player at level 30, a
// hero at 30 goes on being fed, while one at 31 gets this potion and no more.
void ExpTip::touchDown() {
    if (listMoving()) {
        stopHold();
        return;
    }
    sendOne();
    if (bmpID < 0 || static_cast<size_t>(bmpID) >= heroes.size()) return;
    isTouchDown = heroes[bmpID]->level <= TitleUI::getInstance().getMyPlayerLevel();
}

// The flag is tested only after updataPets, which clears it when the potions have run out.
void ExpTip::expAnswer(bool stop, const std::string& exp, const std::string& maxExp, int32_t level, int32_t added) {
    if (stop) isTouchDown = false;
    updataPets(exp, maxExp, level, added, stop);
    if (isTouchDown) touchDown();
}

void ExpTip::updataPets(const std::string& exp, const std::string& maxExp, int32_t level, int32_t added, bool stop) {
    if (bmpID >= 0 && static_cast<size_t>(bmpID) < rows_.size()) {
        Row& row = rows_[bmpID];
        row.bar->setBar(parseInt64(exp), parseInt64(maxExp));
        row.level->setText("LV" + std::to_string(level));
        row.gain->setText("+" + std::to_string(added));
        // update moves only the gain of row bmpID, so a gain left on another row would stay frozen
        // there. The current one is hidden too, until update shows it from its starting height.
        for (Row& other : rows_) other.gain->setVisible(false);
        row.gain->setY(row.gainY);
        isRun = true;
    }
    if (stop || (obj && PackUIView::getInstance().findCodeCount(obj->code) < 1)) {
        platform::timers::cancel(holdTimer_);
        holdTimer_ = 0;
        isTouchDown = false;
    }
}

void ExpTip::update() {
    BasePopBoard::update();
    if (!isActive) return;
    if (list_) list_->update();
    if (!isRun || bmpID < 0 || static_cast<size_t>(bmpID) >= rows_.size()) return;
    Row& row = rows_[bmpID];
    row.gain->setVisible(true);
    row.gain->setY(row.gain->y() - FLOAT_STEP);
    // From 44 in steps of 2, the gain reaches -16 on the 30th call and disappears.
    if (row.gain->y() <= -FLOAT_ABOVE) {
        row.gain->setVisible(false);
        isRun = false;
    }
}

// The timer and the stage listener go first because both call back into this board. With bmpID at
// -1 and no rows, a late reply finds no row to change.
void ExpTip::onDispose() {
    stopHold();
    pictures_.dispose();
    for (Row& row : rows_) Util::disposeObject(row.bar);
    rows_.clear();
    item_parts::dropScrollList(list_, grid_);
    closeBtn_ = nullptr;
    removeChildren();
    bmpID = -1;
    isActive = isTouchDown = isRun = false;
    BasePopBoard::onDispose();
}
