/*
 * Runs the sacrifice screen: a scrolling grid of targets on the right and the chosen target with
 * its needs on the left. Once the pictures are loaded, build checks the needs against the store,
 * orders the entries and draws both halves; later choices redraw only the left one. The entries
 * belong to DataConfig::SacrificeDatas and are shared with PhagocytosisHandler, which writes
 * server answers into them and calls back to reorder or redraw. Both drawing methods return at
 * once while there is no container.
 */
#include "game/items/sacrifice_ui_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/phagocytosis_handler.h"
#include "platform/log.h"

namespace {
// The top bar shows only energy, diamonds and gold with their add buttons.
constexpr int32_t RESOURCE_BAR = 1;
// The pictures from UPPER_STAR to STAR are added with this atlas, CLOSE, BACK and LEFT_BG without
// it.
constexpr const char* ATLAS = "ui/game/icons/sacrifice_p";
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr const char* BACK = "ui/game/icons/icon33.png";
constexpr const char* LEFT_BG = "ui/game/icons/icon265.png";
constexpr const char* UPPER_STAR = "ui/game/icons/icon9_sacrifice.png";
constexpr const char* BUTTON = "ui/game/icons/icon200_sacrifice.png";
constexpr const char* TARGET_FRAME = "ui/game/icons/icon1_sacrifice.png";
constexpr const char* PLACEHOLDER = "ui/game/icons/icon2_sacrifice.png";
constexpr const char* UNUSED = "ui/game/icons/icon3_sacrifice.png";
constexpr const char* SELECTED_FRAME = "ui/game/icons/icon4_sacrifice.png";
constexpr const char* UNMET = "ui/game/icons/icon5_sacrifice.png";
constexpr const char* ADD = "ui/game/icons/icon6_sacrifice.png";
constexpr const char* STAR = "ui/game/icons/icon10_sacrifice.png";
// The first target stands where the tutorial frames it.
constexpr double LIST_X = 490, LIST_Y = 125, LIST_W = 400, LIST_H = 480;
// The left half ends where the list's panel begins; the list stays where the tutorial frames its first cell.
constexpr double LEFT_MIN_X = 40, LEFT_RIGHT = 470, LEFT_Y = 80, LEFT_H = 540, TARGET_Y = 125;
constexpr double SIDE_COLUMN_W = 92;  // the top bar's recruitment and shop buttons, one above the other
constexpr double ASSIST_Y = 250, ITEM_Y = 420, ICON_W = 87, ITEM_SCALE = 0.8, STAR_SCALE = 0.6;
// The left half starts right of the top bar's recruitment and shop column, which stands at the screen's left edge.
double leftX() {
    // With App_LEFT at 0 the half starts at max(40, 92) = 92; with App_LEFT at -80 the column ends
    // at 12 and the minimum of 40 holds.
    return std::max(LEFT_MIN_X, AppConfig::App_LEFT + SIDE_COLUMN_W);
}
// The right edge is fixed, so a later start only narrows the half: 378 wide from 92, 430 wide from
// 40.
double leftW() {
    return LEFT_RIGHT - leftX();
}
// The left edge of an icon in the middle of the i-th of three equal shares of the left half.
double shareX(size_t i, double iconW) {
    // From 92 with a width of 378 a share is 126 wide: the first centre is at 155, and an icon 87
    // wide starts at 111.5, the next at 237.5.
    return leftX() + leftW() * (static_cast<double>(i) + 0.5) / 3 - iconW / 2;
}
// The same place as shareX(1, ICON_W), so the target stands above the middle assistant.
double targetX() {
    return leftX() + leftW() / 2 - ICON_W / 2;
}
}  // namespace

SacrificeUIView& SacrificeUIView::getInstance() {
    static Ref<SacrificeUIView> instance = makeRef<SacrificeUIView>();
    return *instance;
}

SacrificeData& SacrificeUIView::obj() {
    return DataConfig::SacrificeDatas;
}

// Gives a borrowed pointer, or null when no entry has the code. Empty slots are passed over, and
// of two entries with one code the first wins.
SacrificePet* SacrificeUIView::getDataIndexByCode(int32_t code) const {
    for (const auto& entry : obj().pets) {
        if (entry && entry->code == code) return entry.get();
    }
    return nullptr;
}

// Puts the possible targets first by the current isCan flags, so these must be up to date. Empty
// slots are dropped on the way.
void SacrificeUIView::reorder() {
    auto& pets = obj().pets;
    std::vector<SacrificePet*> entries;
    for (const auto& entry : pets) {
        if (entry) entries.push_back(entry.get());
    }
    std::vector<SacrificePet*> ordered = PhagocytosisHandler::isCanSacrifice(entries);
    // The entries keep their addresses: only the owning pointers move.
    std::vector<std::unique_ptr<SacrificePet>> moved;
    for (SacrificePet* entry : ordered) {
        // A moved owner is left null and cannot match a later entry, so no entry is taken twice.
        for (auto& owner : pets) {
            if (owner.get() == entry) moved.push_back(std::move(owner));
        }
    }
    // The owners left in pets are all null by now, so replacing the vector destroys no entry.
    pets = std::move(moved);
}

// Works out isCan afresh from what the player holds, replacing the flag that stood there. An entry
// without needs comes out as possible.
void SacrificeUIView::checkNeeds() {
    PackUIView& store = PackUIView::getInstance();
    for (const auto& entry : obj().pets) {
        if (!entry) continue;
        bool possible = true;
        // The loops run on after a failed need, because each need's own flag or count is drawn by
        // setLeft.
        for (SacrificeNeedPet& pet : entry->needPets) {
            Ref<HeroRecord> owned = store.getDataIndexByCode(pet.code);
            // A need of 3 stars is met by an owned hero with 3 or 4, not by one with 2; for a hero
            // not owned the star test is never reached.
            pet.isCan = owned && owned->starUP >= pet.star;
            possible = possible && pet.isCan;
        }
        for (SacrificeNeedItem& item : entry->needItems) {
            item.num = store.findCodeCount(item.code);
            possible = possible && item.num >= item.numMax;
        }
        entry->isCan = possible;
    }
}

// Hides entries above the player's level: one of level 30 shows at 30 but not at 29. The order is
// that of pets, and the pointers are borrowed from it.
std::vector<SacrificePet*> SacrificeUIView::listed() const {
    std::vector<SacrificePet*> shown;
    const int32_t level = TitleUI::getInstance().getMyPlayerLevel();
    for (const auto& entry : obj().pets) {
        if (entry && level >= entry->level) shown.push_back(entry.get());
    }
    return shown;
}

void SacrificeUIView::toInit() {
    TitleUI::getInstance().showType(RESOURCE_BAR);
    LoadingUI::getInstance().show();
    // CLOSE stands for the whole set: if it is there, the pictures are not added again.
    if (!pictures_.get(CLOSE)) {
        pictures_.clear();
        for (const char* url : {CLOSE, BACK, LEFT_BG}) pictures_.add(url);
        for (const char* url :
             {UPPER_STAR, BUTTON, TARGET_FRAME, PLACEHOLDER, UNUSED, SELECTED_FRAME, UNMET, ADD, STAR}) {
            pictures_.add(url, ATLAS);
        }
    }
    pictures_.start([this] {
        // The screen may have been closed before the pictures arrive; then nothing is built.
        if (isOpen()) build();
    });
}

void SacrificeUIView::build() {
    // The order matters: checkNeeds sets the flags, reorder sorts by them, and setPet lays out the
    // grid in that order.
    checkNeeds();
    reorder();
    container = makeRef<display::Container>();
    Scene::getInstance().layer[2]->addChild(container);
    Ref<GBitmap> leftBg = kit::pictureAt(*container, pictures_.get(LEFT_BG), leftX(), LEFT_Y);
    leftBg->setWidth(leftW());
    leftBg->setHeight(LEFT_H);
    kit::panelBackground(*container, LIST_X - 15, LEFT_Y, LIST_W + 30, LEFT_H, true);
    backBtn_ = kit::pictureAt(*container, pictures_.get(BACK), leftX() + 6, LEFT_Y + 6);
    closeBtn_ = item_parts::stripButton(pictures_.get(CLOSE), AppConfig::App_RIGHT - 75, 13, *container);
    setPet();
    setLeft();
    LoadingUI::getInstance().loadingComplete();
    // Comes after both strip buttons are made, since showOverHandler dereferences them to attach
    // their taps.
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void SacrificeUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    initLoadOver();
}

// Makes a new grid without dropping an earlier one, so disposePet has to run before a second call.
void SacrificeUIView::setPet() {
    if (!container) return;
    grid_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    const std::vector<SacrificePet*> shown = listed();
    for (size_t i = 0; i < shown.size(); ++i) {
        SacrificePet* entry = shown[i];
        Ref<GBitmap> icon = item_parts::icon(entry->imageID, (i % COLUMNS) * CELL, (i / COLUMNS) * CELL, *grid_);
        icon->setTouchable(true);
        // Only the look changes: a grey target can still be chosen, to see what it lacks.
        if (!entry->isCan) icon->setGray();
        // The entry pointer outlives a reorder, which moves only the owners. A tap while the list
        // is moving is ignored, so that scrolling does not choose a target.
        onListTap(*icon, [this, entry] {
            if (list_ && !list_->isMoving()) selectTarget(*entry);
        });
    }
    // Rounds up to whole rows: with four columns, 9 entries would give (9 + 3) / 4 = 3 rows, 8
    // would give 2, and none gives 0.
    const double rows = static_cast<double>((shown.size() + COLUMNS - 1) / COLUMNS);
    list_ = item_parts::scrollList(grid_, LIST_X, LIST_Y, LIST_W, LIST_H, rows * CELL, *container);
    if (shown.empty()) emptyText_ = kit::centredAt(*container, "F132", "尚无可献祭英雄", LIST_X + LIST_W / 2, 300);
}

void SacrificeUIView::disposePet() {
    item_parts::dropScrollList(list_, grid_);
    // The text hangs on the container, not in the grid, so it has to be removed on its own.
    if (emptyText_) {
        emptyText_->removeFromParent();
        emptyText_ = nullptr;
    }
}

// Taking left_ out removes all that was drawn in it; the other lines only let go of the handles.
// The selection is untouched, so setLeft can redraw the same target.
void SacrificeUIView::disposeLeft() {
    if (left_) left_->removeFromParent();
    left_ = nullptr;
    sacrificeBtn_ = nullptr;
    targetName_ = nullptr;
    targetFrame_ = nullptr;
    hintLines_.clear();
}

// Rebuilds the whole left half from the current selection. A server answer can also lead here
// while the screen is not built, hence the first test.
void SacrificeUIView::setLeft() {
    if (!container) return;
    disposeLeft();
    left_ = makeRef<display::Container>();
    container->addChild(left_);
    display::Container& left = *left_;
    // Both tests are needed: clearTarget resets indexID but leaves obj1 set, while updateData
    // clears obj1 and leaves indexID.
    if (indexID == -1 || !obj1) {
        // The leading :: reaches the function, which the local of the same name already hides in
        // its own initialiser.
        const double targetX = ::targetX();
        Ref<GBitmap> placeholder = kit::pictureAt(left, pictures_.get(PLACEHOLDER), targetX - 60, TARGET_Y + 100);
        Ref<GBitmap> frame = kit::pictureAt(left, Frames::getInstance().getItemFrame0(), targetX, TARGET_Y);
        frame->setTouchable(true);
        // The add sign is closed to touch because the tap handler sits on the frame beneath it.
        kit::pictureAt(left, pictures_.get(ADD), targetX + 28, TARGET_Y + 28)->setTouchable(false);
        kit::onTap(*frame, [this] { clearTarget(); });
        // The three lines stand below the placeholder, not over its lower edge.
        double y = placeholder->y() + placeholder->height() + 16;
        hintLines_.clear();
        for (const char* line : {"从右侧英雄图鉴列表中选择目标英雄开始献祭", "献祭需要辅助英雄与祭品",
                                 "辅助英雄献祭后不会消失，但消耗掉祭品"}) {
            hintLines_.push_back(kit::centredAt(left, "F140", line, leftX() + leftW() / 2, y));
            y += 30;
        }
        return;
    }
    SacrificePet& target = *obj1;
    // Null when the table has no such hero; the name is then drawn empty.
    const PetData* hero = DataConfig::getPetByID(target.code);
    const double targetX = ::targetX();
    targetFrame_ = kit::pictureAt(left, pictures_.get(SELECTED_FRAME), targetX - 6, TARGET_Y - 6);
    // The name stands above the frame, clear of it.
    targetName_ = kit::centredAt(left, "F132", hero ? hero->name : "", targetX + ICON_W / 2, 0);
    // The height is known only once the text exists, so it is made at 0 and then moved: with the
    // frame at 119, a name 20 high goes to 95.
    targetName_->setY(targetFrame_->y() - targetName_->textHeight() - 4);
    Ref<GBitmap> icon = item_parts::icon(target.imageID, targetX, TARGET_Y, left);
    icon->setTouchable(true);
    if (!target.isCan) icon->setGray();
    kit::onTap(*icon, [this] { clearTarget(); });
    // Stops at three because shareX divides the half into three columns.
    for (size_t i = 0; i < target.needPets.size() && i < 3; ++i) {
        const SacrificeNeedPet& pet = target.needPets[i];
        const double x = shareX(i, ICON_W);
        Ref<GBitmap> face = item_parts::icon(pet.imageID, x, ASSIST_Y, left);
        face->setTouchable(true);
        // The tap captures the code by value, as the reference would dangle once applyNeeds
        // resizes the needs.
        const int32_t code = pet.code;
        kit::onTap(*face, [code] { XianZhiHandler::getInstance().sendEvolve(code); });
        const PetData* row = DataConfig::getPetByID(pet.code);
        kit::textAt(left, "F140", row ? row->name : "", x, ASSIST_Y + 90, ICON_W);
        std::vector<Ref<GBitmap>> stars;
        Util::getLineStarGTexture(pet.star, stars, x, ASSIST_Y + 116, &left, pictures_.get(UPPER_STAR),
                                  pictures_.get(STAR));
        // Smaller stars close up, so that five stay under their hero's icon.
        for (const Ref<GBitmap>& star : stars) {
            star->setScale(STAR_SCALE);
            // Scaling alone would keep the old gaps, so the offsets from x shrink too: a star 30
            // to the right moves to 18.
            star->setX(x + (star->x() - x) * STAR_SCALE);
        }
        if (!pet.isCan) {
            face->setGray();
            kit::pictureAt(left, pictures_.get(UNMET), x + 20, ASSIST_Y + 134)->setTouchable(false);
        }
    }
    // Only the first three consumed items are drawn, in column order; all of them count in the needs.
    for (size_t i = 0; i < target.needItems.size() && i < 3; ++i) {
        const SacrificeNeedItem& item = target.needItems[i];
        // The scaled width of 87 * 0.8 = 69.6 goes in, so that the smaller icon is centred under
        // the assistant of the same column.
        const double x = shareX(i, ICON_W * ITEM_SCALE);
        Ref<GBitmap> face = item_parts::icon(item.imageID, x, ITEM_Y, left);
        face->setScale(ITEM_SCALE);
        face->setTouchable(true);
        const bool enough = item.num >= item.numMax;
        if (!enough) face->setGray();
        const int32_t code = item.code;
        kit::onTap(*face, [code] { XianZhiHandler::getInstance().sendEvolve(code); });
        // Having exactly the needed number is enough: 5/5 is drawn in F125, 4/5 in F126 under a
        // grey icon.
        kit::centredAt(left, enough ? "F125" : "F126", std::to_string(item.num) + "/" + std::to_string(item.numMax),
                       x + ICON_W * ITEM_SCALE / 2, ITEM_Y + 74);
    }
    kit::centredAt(left, "F136", "献祭不会消耗协助英雄", leftX() + leftW() / 2, 520);
    Ref<GSprite> button = kit::labelButton(pictures_.get(BUTTON), "献祭", "F121");
    // The button is made before it is placed, since centring needs its width.
    button->setPosition(leftX() + leftW() / 2 - button->width() / 2, 560);
    left.addChild(button);
    sacrificeBtn_ = button;
    kit::onTap(*button, [this] { tapSacrifice(); });
}

// The fields are set first because setLeft reads them. A target that is not possible yet stays
// selected; the player only gets a message as well.
void SacrificeUIView::selectTarget(SacrificePet& entry) {
    indexID = entry.code;
    imageID = entry.imageID;
    obj1 = &entry;
    setLeft();
    if (!entry.isCan) SystemPrompt::getInstance().addOneMessage("此英雄尚不可献祭", 1, false);
}

// Resetting indexID alone brings back the placeholder; obj1 may go on pointing at the last entry.
void SacrificeUIView::clearTarget() {
    indexID = -1;
    imageID = -1;
    setLeft();
}

// The button is drawn only with a target, so a tap on it sends the code that selectTarget stored.
void SacrificeUIView::tapSacrifice() {
    // The server decides whether the needs are met.
    PhagocytosisHandler::getInstance().sendSacrifice(indexID);
}

// True means that the screen had loaded, not that a target was chosen: with no entries nothing is
// selected and the result is still true.
bool SacrificeUIView::guideChickOne() {
    if (!initLoadFinished) return false;
    auto& pets = obj().pets;
    if (!pets.empty() && pets.front()) selectTarget(*pets.front());
    return true;
}

void SacrificeUIView::tapBack() {
    NavigateManager::getInstance().back();
}

void SacrificeUIView::tapClose() {
    HomeView::closeToHome();
}

void SacrificeUIView::update() {
    BaseView::update();
    // There is no list before build has run or after onDispose.
    if (list_) list_->update();
}

// Forgets the borrowed entry and empties the scratch one; the drawn half stays as it is until the
// next setLeft.
void SacrificeUIView::updateData() {
    obj1 = nullptr;
    scratch_ = SacrificePet{};
}

void SacrificeUIView::onDispose() {
    pictures_.dispose();
    disposePet();
    disposeLeft();
    backBtn_ = closeBtn_ = nullptr;
    // Without this reset the next opening would start on the old target, as obj1 is not cleared
    // here.
    indexID = -1;
    imageID = -1;
    BaseView::onDispose();
}
