/*
 * Lets the player fill five slots with pieces from the pack, then plays an effect and sends the
 * slots to the server. newArray, com_level and type hold the choice; offered() filters the pack by
 * them, and rebuild() refreshes data.equip before drawing the list and the left half. Opening and
 * tab changes both go through loadTab(), which calls build() the first time and rebuild()
 * afterwards. A finished effect sends the request, and mix() empties the choice when the answer is
 * handled. The drawing methods do nothing while container is null, so the choice can change
 * without a screen.
 */
#include "game/items/synthesis_ui_view.h"

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/phagocytosis_handler.h"

namespace {
// The top bar shows only energy, diamonds and gold with their add buttons.
constexpr int32_t RESOURCE_BAR = 1;
constexpr const char* ATLAS = "ui/game/icons/synthesis";
// Index 0 is the neutral picture and indexes 1 to 4 belong to qualities 2 to 5, so drawLeft() uses
// quality - 1.
constexpr std::array<const char*, 5> CENTRES = {
    "ui/game/icons/icon1_synthesis.png", "ui/game/icons/icon2_synthesis.png", "ui/game/icons/icon3_synthesis.png",
    "ui/game/icons/icon4_synthesis.png", "ui/game/icons/icon5_synthesis.png"};
constexpr const char* PLUS = "ui/game/icons/icon6_synthesis.png";
constexpr const char* COST_ICON = "ui/game/icons/icon7_synthesis.png";
constexpr const char* RING = "ui/game/icons/icon8_synthesis.png";
// Ordered like the tab constants, Equipment then Rune, because build() passes the index on to
// selectTab(). LINE1 and LINE2 follow the same order.
constexpr std::array<const char*, 2> TABS = {"ui/game/icons/icon9_synthesis.png", "ui/game/icons/icon10_synthesis.png"};
constexpr const char* COMBINE = "ui/game/icons/icon11_synthesis.png";
constexpr const char* ONE_CLICK = "ui/game/icons/icon12_synthesis.png";
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr const char* BACK = "ui/game/icons/icon33.png";
constexpr const char* LEFT_BG = "ui/game/icons/icon265.png";
constexpr const char* EFFECT = "effect/mag245.cconfig";
// The left half starts right of the top bar's recruitment and shop column, which stands over the bottom left in
// this mode.
constexpr double LEFT_X = 92, LEFT_Y = 76, LEFT_W = 388, LEFT_H = 550;
// The explanation starts 6 below the list's foot (96 + 400 = 496).
constexpr double EXPLAIN_Y = 502, COST_Y = 510, BUTTONS_Y = 550;
constexpr int EXPLAIN_W = 400;
// The ring stands under the back button in the panel's top left corner, the cost and the buttons under the ring.
constexpr double CENTRE_X = LEFT_X + LEFT_W / 2, CENTRE_Y = 320, RING_SIDE = 360, LIST_X = 495, LIST_Y = 96,
                 LIST_W = 400, LIST_H = 400;
// The ring, from its centre: top, left, lower left, lower right, right.
constexpr std::array<std::pair<double, double>, 5> SLOT_AT = {
    {{0, -138}, {-124, -37}, {-83, 110}, {83, 110}, {124, -37}}};
constexpr std::array<const char*, 2> LINE1 = {"选择5件同GS评分装备合成成功可获得1件更高GS评分装备",
                                              "选择5件同等级徽章或晶石合成成功可获得1件更高等级徽章或晶石"};
constexpr std::array<const char*, 2> LINE2 = {
    "装备评分(GS)仅提供装备属性强度参考，具有相同类型技能的英雄能够发挥装备的最大效果", ""};
}  // namespace

SynthesisUIView& SynthesisUIView::getInstance() {
    static Ref<SynthesisUIView> instance = makeRef<SynthesisUIView>();
    return *instance;
}

bool SynthesisUIView::isBadge(const ItemRecord& item) {
    return item.stuffType == DataConfig::BADGE_STUFF_TYPE;
}

bool SynthesisUIView::isCrystal(const ItemRecord& item) {
    return DataConfig::getPrefixByCode(item.code) == DataConfig::CRYSTAL_PREFIX;
}

// Goes through the pack in order and keeps antiques below red that belong to the current tab. An
// absent item store gives an empty result. The level filter works only when withLevel is set and
// com_level is not 0, as 0 means that no level is chosen.
std::vector<Ref<ItemRecord>> SynthesisUIView::offered(bool withLevel) const {
    std::vector<Ref<ItemRecord>> stacks;
    const auto& items = PackUIView::getInstance().data.items;
    if (!items) return stacks;
    for (const Ref<ItemRecord>& item : *items) {
        if (item->mainType != GameConfig::TYPE_ANTIQUE || item->quality >= GameConfig::RED_COLOR) continue;
        const bool rune = isBadge(*item) || isCrystal(*item);
        // Badges and crystals show only in the Rune tab, and other antiques only in the Equipment
        // tab.
        if (rune != (curTabIndex == Rune)) continue;
        if (withLevel && com_level != 0) {
            if (item->com_level != com_level) continue;
            // Once a kind is chosen, the other kind is hidden even at the same level, so a badge
            // cannot be followed by a crystal. In the Equipment tab type has no effect.
            if (curTabIndex == Rune && type == 1 && !isBadge(*item)) continue;
            if (curTabIndex == Rune && type == 2 && !isCrystal(*item)) continue;
        }
        stacks.push_back(item);
    }
    return stacks;
}

int32_t SynthesisUIView::remaining(const ItemRecord& item) const {
    int32_t used = 0;
    // One stack may fill several slots, so each slot naming it takes one off: a stack of 4 named
    // by two slots has 2 left.
    for (int32_t slot : newArray) used += slot == item.gameID ? 1 : 0;
    return item.counts - used;
}

// Gives "0" while the slots are empty. With a slot filled it looks up the price for com_level; the
// text stays empty when the table has no such level, as before the prices arrive, and the last
// entry wins if a level appears twice.
std::string SynthesisUIView::costText() const {
    bool any = false;
    for (int32_t slot : newArray) any = any || slot != 0;
    if (!any) return "0";
    std::string text;
    for (const EquipCost& cost : equipMoney) {
        if (cost.com_level == com_level) text = std::to_string(cost.money);
    }
    return text;
}

int SynthesisUIView::centreQuality() const {
    // Searches from the last slot back, so the highest filled index decides, not the piece added
    // most recently. An item no longer in the pack, or a quality outside 2 to 5, gives 0.
    for (int i = SLOTS - 1; i >= 0; --i) {
        if (newArray[i] == 0) continue;
        Ref<ItemRecord> item = PackUIView::getInstance().findGoods(newArray[i]);
        const int quality = item ? item->quality : 0;
        return quality >= 2 && quality <= 5 ? quality : 0;
    }
    return 0;
}

void SynthesisUIView::rebuild(bool withLevel) {
    // The list has to be filtered first, because drawList() draws from data.equip and does not
    // look at the pack itself.
    data.equip = offered(withLevel);
    drawList();
    drawLeft();
}

void SynthesisUIView::pick(int32_t gameID) {
    Ref<ItemRecord> item = PackUIView::getInstance().findGoods(gameID);
    // The stack is looked up again at the tap, as it may have left the pack or been used up by the
    // slots since the list was drawn.
    if (!item || remaining(*item) <= 0) return;
    // The first pick fixes the level, and for runes the kind. rebuild(true) then offers only
    // matching stacks, so the following picks agree with it.
    com_level = item->com_level;
    if (isBadge(*item)) type = 1;
    if (isCrystal(*item)) type = 2;
    // Takes the first empty slot, which may lie between filled ones after emptySlot(). With five
    // filled slots nothing is added.
    for (int32_t& slot : newArray) {
        if (slot == 0) {
            slot = item->gameID;
            break;
        }
    }
    rebuild(true);
}

void SynthesisUIView::emptySlot(int index) {
    if (index < 0 || index >= SLOTS || newArray[index] == 0) return;
    newArray[index] = 0;
    bool any = false;
    for (int32_t slot : newArray) any = any || slot != 0;
    if (!any) {
        // Without a pick the level is free again and the whole tab is offered. type can keep its
        // value, because offered() ignores it at level 0 and the next pick or one-click fill sets
        // it again for runes.
        com_level = 0;
        rebuild(false);
        return;
    }
    rebuild(true);
}

// Finds a level with enough pieces, then fills the slots. A level already chosen is kept and only
// checked; otherwise the lowest level from 1 to 12 with at least five pieces is taken, and in the
// Rune tab all badge levels are tried before crystals. With 3 pieces at level 1, 4 at level 2 and
// 6 at level 3, level 3 is used.
void SynthesisUIView::oneClick() {
    // Stack counts come from the server: their sum is worked out in 64 bits, so that huge stacks cannot overflow it.
    auto piecesAt = [this](int32_t level, int32_t kind) {
        int64_t sum = 0;
        // offered() reads the level and kind from the members, so they are set for the count and
        // put back afterwards. Without that a failed search would leave a level chosen that the
        // player never picked.
        const int32_t savedLevel = com_level, savedType = type;
        SynthesisUIView* self = this;
        self->com_level = level;
        self->type = kind;
        // Whole stacks are counted, including pieces already in slots, so the check for a chosen
        // level concerns the total and not what is still missing.
        for (const Ref<ItemRecord>& item : offered(true)) sum += item->counts;
        self->com_level = savedLevel;
        self->type = savedType;
        return sum;
    };
    int32_t level = com_level, kind = type;
    if (level == 0) {
        // The search starts with badges in the Rune tab. The -1 of the Equipment tab is not read
        // by offered().
        kind = curTabIndex == Rune ? 1 : -1;
        for (int32_t l = 1; l <= LEVEL_MAX && level == 0; ++l) {
            if (piecesAt(l, kind) >= SLOTS) level = l;
        }
        if (level == 0 && curTabIndex == Rune) {
            kind = 2;
            for (int32_t l = 1; l <= LEVEL_MAX && level == 0; ++l) {
                if (piecesAt(l, kind) >= SLOTS) level = l;
            }
        }
    } else if (piecesAt(level, kind) < SLOTS) {
        // From here 0 means "no usable level" for both branches, and the method ends with the
        // message, leaving slots, level and kind untouched.
        level = 0;
    }
    if (level == 0) {
        SystemPrompt::getInstance().addOneMessage("可合成装备数量不足", 1, false);
        return;
    }
    // Level and kind are stored before offered(true), which filters by them.
    com_level = level;
    type = kind;
    data.equip = offered(true);
    for (const Ref<ItemRecord>& item : data.equip) {
        int32_t free = item->counts;
        for (int32_t slot : newArray) free -= slot == item->code ? 1 : 0;
        for (int32_t& slot : newArray) {
            if (free <= 0) break;
            if (slot == 0) {
                slot = item->code;
                --free;
            }
        }
    }
    drawList();
    drawLeft();
}

void SynthesisUIView::combine() {
    // All five slots must be filled; the first empty one ends the attempt with a message. Nothing
    // is sent here, as the request follows the effect started below.
    for (int32_t slot : newArray) {
        if (slot == 0) {
            SystemPrompt::getInstance().addOneMessage("合成所需装备数量不足", 1, false);
            return;
        }
    }
    playEff();
}

void SynthesisUIView::playEff() {
    // A running effect blocks a second start, so one run leads to one request.
    if (effect_ || !container) return;
    // Taps are off while the effect plays, which keeps the slots from being changed by hand before
    // they are sent.
    container->setTouchable(false);
    effect_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
    effect_->init(EFFECT);
    effect_->setScale(1.25);
    effect_->setPosition(CENTRE_X, CENTRE_Y);
    container->addChild(effect_);
    effect_->playOnceFunc = [this] {
        if (container) container->setTouchable(true);
        // The slots are read when the effect ends, not when it starts, and are copied into the
        // vector that the request takes.
        const std::vector<int32_t> slots(newArray.begin(), newArray.end());
        PhagocytosisHandler::getInstance().sendEquipMix(SLOTS, slots);
        // The clip is taken out of effect_ before it is stopped and disposed, so the member does
        // not refer to a disposed clip and the local reference holds it until the callback is
        // done.
        Ref<GFrameClip> clip = std::move(effect_);
        clip->stop();
        clip->dispose();
    };
}

void SynthesisUIView::clearPicks() {
    newArray = {};
    com_level = 0;
    type = -1;
}

void SynthesisUIView::mix() {
    // The choice is emptied even when the screen has been closed meanwhile; only the redraw needs
    // the container.
    clearPicks();
    if (!container) return;
    rebuild(false);
}

void SynthesisUIView::selectTab(int tab) {
    // Ignoring taps during a load keeps two loads from overlapping, and a tap on the current tab
    // keeps the picks.
    if (tabLoading_ || tab == curTabIndex) return;
    // Picks belong to one tab, so they go before the switch. The old list and left half are
    // dropped at once and do not stay visible while the new tab loads.
    clearPicks();
    dropDrawn();
    lastTabIndex = curTabIndex;
    curTabIndex = tab;
    loadTab();
}

void SynthesisUIView::toInit() {
    TitleUI::getInstance().showType(RESOURCE_BAR);
    LoadingUI::getInstance().show();
    // The price table is requested only when the handler does not hold it yet; updateData() clears
    // that mark.
    if (!PhagocytosisHandler::getInstance().isHave) PhagocytosisHandler::getInstance().sendQualityMoney();
    loadTab();
}

void SynthesisUIView::loadTab() {
    // The close picture stands for the whole set, so a tab change with the pictures present queues
    // nothing new. It still passes through start() and its callback.
    if (!pictures_.get(CLOSE)) {
        pictures_.clear();
        for (const char* url : CENTRES) pictures_.add(url, ATLAS);
        for (const char* url : {PLUS, COST_ICON, RING}) pictures_.add(url, ATLAS);
        for (const char* url : TABS) pictures_.add(url, ATLAS);
        pictures_.add(COMBINE, ATLAS);
        pictures_.add(ONE_CLICK, ATLAS);
        for (const char* url : {CLOSE, BACK, LEFT_BG, EFFECT}) pictures_.add(url);
    }
    tabLoading_ = true;
    if (tabs_) tabs_->setTouchable(false);
    data.equip = offered(false);
    pictures_.start(
        [this] {
            tabLoading_ = false;
            // tabLoading_ is cleared before this test, so a load that ends after closing does not
            // leave the tabs blocked. The screen itself is touched only while open.
            if (!isOpen()) return;
            // No container means the first load of this opening, where build() draws everything.
            // Later loads only refresh the contents and turn the tabs on again.
            if (!container) {
                build();
                return;
            }
            rebuild(false);
            if (tabs_) tabs_->setTouchable(true);
        },
        curTabIndex == Equipment ? "Equipment" : "Rune");
}

void SynthesisUIView::build() {
    // A fresh container is made for each opening. Fixed parts are added here once, while the list
    // and left half are added by rebuild() and replaced on each change.
    container = makeRef<display::Container>();
    Scene::getInstance().layer[2]->addChild(container);
    Ref<GBitmap> leftBg = kit::pictureAt(*container, pictures_.get(LEFT_BG), LEFT_X, LEFT_Y);
    leftBg->setWidth(LEFT_W);
    leftBg->setHeight(LEFT_H);
    kit::panelBackground(*container, LIST_X - 10, LEFT_Y, LIST_W + 20, LEFT_H, true);
    backBtn_ = kit::pictureAt(*container, pictures_.get(BACK), LEFT_X + 6, LEFT_Y + 6);
    closeBtn_ = item_parts::stripButton(pictures_.get(CLOSE), AppConfig::App_RIGHT - 75, 13, *container);
    tabs_ = makeRef<display::Container>();
    for (int t = 0; t < 2; ++t) {
        tabFaces_[t] = kit::pictureAt(*tabs_, pictures_.get(TABS[t]), 0, t * 110.0);
        tabFaces_[t]->setTouchable(true);
        // The tab index is captured by value, since t changes and ends with the loop.
        kit::onTap(*tabFaces_[t], [this, t] { selectTab(t); });
    }
    tabs_->setPosition(LIST_X + LIST_W + 15, LEFT_Y + 80);
    container->addChild(tabs_);
    rebuild(false);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void SynthesisUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    initLoadOver();
}

// Removes the parts that depend on the tab and leaves the frame, tabs and buttons standing.
// drawList() and drawLeft() create them anew.
void SynthesisUIView::dropDrawn() {
    item_parts::dropScrollList(list_, grid_);
    if (left_) left_->removeFromParent();
    left_ = nullptr;
}

void SynthesisUIView::drawList() {
    if (!container) return;
    item_parts::dropScrollList(list_, grid_);
    grid_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
    size_t n = 0;
    for (const Ref<ItemRecord>& item : data.equip) {
        const int32_t left = remaining(*item);
        // A stack fully used by the slots disappears from the list. n counts drawn stacks only, so
        // no gap is left in the grid.
        if (left <= 0) continue;
        // Four cells to a row: the sixth drawn stack has n 5 and stands at x 100, y 100.
        const double x = (n % COLUMNS) * CELL, y = (n / COLUMNS) * CELL;
        ++n;
        Ref<GBitmap> icon = item_parts::icon(item->imageID, x + 6, y + 2, *grid_);
        icon->setTouchable(true);
        const bool rune = isBadge(*item) || isCrystal(*item);
        kit::pictureAt(*grid_, rune ? Frames::getInstance().getIconLV() : Frames::getInstance().getIconScore(), x + 6,
                       y + 2)
            ->setTouchable(false);
        std::vector<Ref<GBitmap>> cells;
        auto digits = CorePool::getInstance().getInstanceFromPool<GSprite>();
        // Badges and crystals show their combination level, other equipment its grade, each with
        // the matching frame picture.
        Util::getImgNumbers(Frames::getInstance().getIconLVNum(), 13,
                            std::to_string(rune ? item->com_level : item->grade), digits, cells);
        digits->setPosition(x + 44, y + 4);
        digits->setTouchable(false);
        grid_->addChild(digits);
        // The plate shows what is left and changes its text format once a piece is in a slot: 2
        // used of 5 shows 3 in F124.
        item_parts::countPlate(*grid_, *grid_, x + 6, y + 2, Util::ICON_W, std::to_string(left),
                               left < item->counts ? "F124" : "F117");
        const int32_t gameID = item->gameID;
        onListTap(*icon, [this, gameID] {
            // A touch that scrolls the list must not count as a pick. The handler keeps the id
            // rather than the record, and pick() finds the current record by it.
            if (list_ && !list_->isMoving()) pick(gameID);
        });
    }
    // Rounds up to whole rows: 5 stacks give (5 + 3) / 4 = 2 rows and a content height of 200.
    const double rows = static_cast<double>((n + COLUMNS - 1) / COLUMNS);
    list_ = item_parts::scrollList(grid_, LIST_X, LIST_Y, LIST_W, LIST_H, rows * CELL, *container);
}

void SynthesisUIView::drawLeft() {
    if (!container) return;
    // The whole left half is replaced on each change, because slots, centre picture and cost all
    // follow from the picks. Its tap handlers are therefore attached again below.
    if (left_) left_->removeFromParent();
    left_ = makeRef<display::Container>();
    container->addChild(left_);
    display::Container& left = *left_;
    Ref<GBitmap> ring = kit::pictureAt(left, pictures_.get(RING), 0, 0);
    ring->setWidth(RING_SIDE);
    ring->setHeight(RING_SIDE);
    ring->setPosition(CENTRE_X - RING_SIDE / 2, CENTRE_Y - RING_SIDE / 2);
    const int quality = centreQuality();
    Ref<GBitmap> centre = kit::pictureAt(left, pictures_.get(CENTRES[quality == 0 ? 0 : quality - 1]), 0, 0);
    centre->setPosition(CENTRE_X - centre->width() / 2, CENTRE_Y - centre->height() / 2);
    for (int s = 0; s < SLOTS; ++s) {
        const double cx = CENTRE_X + SLOT_AT[s].first, cy = CENTRE_Y + SLOT_AT[s].second;
        Ref<GBitmap> face;
        if (newArray[s] == 0) {
            face = kit::pictureAt(left, Frames::getInstance().getItemFrame0(), cx - 43, cy - 43);
            kit::pictureAt(left, pictures_.get(PLUS), cx - 16, cy - 16)->setTouchable(false);
        } else {
            // The stack may have left the pack since it was picked. The slot is then drawn with
            // image 0 and can still be tapped empty.
            Ref<ItemRecord> item = PackUIView::getInstance().findGoods(newArray[s]);
            face = item_parts::icon(item ? item->imageID : 0, cx - 43, cy - 43, left);
        }
        face->setTouchable(true);
        // Empty slots get the handler too; emptySlot() returns at once for them.
        kit::onTap(*face, [this, s] { emptySlot(s); });
    }
    kit::pictureAt(left, pictures_.get(COST_ICON), CENTRE_X - 50, COST_Y);
    kit::textAt(left, "F117", costText(), CENTRE_X - 10, COST_Y + 4);
    Ref<GSprite> oneClickBtn = kit::labelButton(pictures_.get(ONE_CLICK), "一键添加", "F121");
    oneClickBtn->setPosition(LEFT_X + 40, BUTTONS_Y);
    left.addChild(oneClickBtn);
    kit::onTap(*oneClickBtn, [this] { oneClick(); });
    Ref<GSprite> combineBtn = kit::labelButton(pictures_.get(COMBINE), "合成", "F121");
    combineBtn->setPosition(LEFT_X + LEFT_W - combineBtn->width() - 40, BUTTONS_Y);
    left.addChild(combineBtn);
    kit::onTap(*combineBtn, [this] { combine(); });
    // The explanation stands under the list: the left half is full, and its foot lies under the top bar's buttons.
    Ref<GTextField> first = kit::textAt(left, "F140", LINE1[curTabIndex], LIST_X, EXPLAIN_Y, EXPLAIN_W);
    kit::textAt(left, "F140", LINE2[curTabIndex], LIST_X, EXPLAIN_Y + first->height() + 4, EXPLAIN_W);
}

void SynthesisUIView::tapBack() {
    NavigateManager::getInstance().back();
}

void SynthesisUIView::tapClose() {
    HomeView::closeToHome();
}

void SynthesisUIView::update() {
    BaseView::update();
    // Both can be absent: the list is gone while a tab loads, and the effect exists only while it
    // plays.
    if (list_) list_->update();
    if (effect_) effect_->update();
}

// Drops the offered stacks and the prices. Clearing isHave makes the next toInit() ask for the
// prices again, so the two resets belong together.
void SynthesisUIView::updateData() {
    data = Data{};
    equipMoney.clear();
    PhagocytosisHandler::getInstance().isHave = false;
}

void SynthesisUIView::onDispose() {
    pictures_.dispose();
    if (effect_) effect_->dispose();
    effect_ = nullptr;
    // The list and left half are released here as on a tab change; the references to tabs and
    // buttons follow, so that nothing from this opening is used in the next.
    dropDrawn();
    tabs_ = nullptr;
    tabFaces_ = {};
    backBtn_ = closeBtn_ = nullptr;
    // Closing during a load must free the tabs, or the next opening would start with selectTab()
    // blocked.
    tabLoading_ = false;
    clearPicks();
    // The next opening starts on the Equipment tab unless openPackType() sets another first.
    curTabIndex = Equipment;
    LoadManager::getInstance().disposeByUrl(std::string(ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    BaseView::onDispose();
}
