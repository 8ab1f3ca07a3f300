/*
 * Runs the sweep board: the player fights a stage again without playing it, and each answer adds a
 * block of summed rewards to a scrolling list. setData names the stage and starts the load, build
 * lays out the board, and a tap sends the request. The answer's figures stand in TitleUI's record;
 * setResult starts a short delay, after which buildBlock reads them from there. The buttons stay
 * off from the result until its block stands. Closing clears the showing and gives a pending
 * level-up its turn.
 */
#include "game/campaign/wipe_out.h"

#include <algorithm>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/up_level_ui.h"
#include "game/data/data_config.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"

namespace {
// Indexes both FILES and the loaded results, so the two orders must match; PICTURES is the count
// and stays last.
enum Picture { SKIN, CLOSE, TICKET, SUMS, PICTURES };
const char* const FILES[PICTURES] = {"ui/game/icons/icon32.png", "ui/game/icons/icon458.png",
                                     "ui/game/icons/icon452.png", "ui/game/icons/icon601.png"};
constexpr double VIEW_X = 8, VIEW_Y = 48, ROW_MARGIN = 30, BUTTON_GAP = 24, TICKET_W = 222, TICKET_H = 47;
constexpr double BLOCK_X = 15, TITLE_Y = 9, TITLE_W = 688, TITLE_H = 30;
constexpr double TILE_PITCH = 81, TILE_SCALE = 0.75, TILES_Y = 45, TILES_X = 20;

TextFormat* format(const char* key) {
    return AppConfig::getAppLanFormat().get(key);
}

std::string lan(const char* key, const char* fallback) {
    const std::string* found = AppConfig::getAppLanString().get(key);
    return found && !found->empty() ? *found : fallback;
}

// Cuts the position to whole points. The field takes no touches, so a drag or tap reaches what
// lies under it.
Ref<GTextField> text(const char* key, const std::string& value, double x, double y, display::Container& parent) {
    Ref<GTextField> field =
        Util::getGTextField(static_cast<int32_t>(x), static_cast<int32_t>(y), 400, 30, format(key), &parent);
    field->setText(value);
    field->setTouchable(false);
    return field;
}

// Walks the chapters in order and returns the first stage with this npcID, or null when none has
// it, so callers must test the result.
Ref<StagePoint> findIn(std::vector<Ref<ChapterRecord>>& list, int32_t npcID) {
    for (const Ref<ChapterRecord>& chapter : list) {
        for (const Ref<StagePoint>& stage : chapter->point) {
            if (stage->npcID == npcID) return stage;
        }
    }
    return nullptr;
}
}  // namespace

WipeOut& WipeOut::getInstance() {
    static Ref<WipeOut> instance = makeRef<WipeOut>();
    return *instance;
}

Ref<StagePoint> WipeOut::getStageData(int32_t npcID) {
    return findIn(FightWorldMapView::getInstance().data.h_worldMap, npcID);
}

Ref<StagePoint> WipeOut::getNomalStageData(int32_t npcID) {
    return findIn(FightWorldMapView::getInstance().data.n_worldMap, npcID);
}

// Read from the pack's record at each call and not stored, so the board shows a change at the next
// refreshTickets. A pack without a list, or without the ticket item, counts as 0.
int32_t WipeOut::ticketCount() {
    int32_t count = 0;
    if (const auto& items = PackUIView::getInstance().data.items) {
        for (const Ref<ItemRecord>& item : *items) {
            if (item->code == AUTO_ITEM) count = item->counts;
        }
    }
    return count;
}

// Ignored while the board loads or stands, so that NpcID cannot change under the sweeps it is
// sending. fightCounts and consumeValue are not set here, and onDispose zeroes them: they need
// their values anew for each opening, before build applies them.
void WipeOut::setData(int32_t npcID) {
    if (initState != NO_INIT) return;
    NpcID = npcID;
    init();
}

void WipeOut::toInit() {
    id = WIPEOUT_ID;
    addMaskBG(3);
    group_ = keep(LoadFilesGroup::startFor(*this, &WipeOut::onLoaded, FILES));
}

// A load that ends after the board was closed builds nothing, but its result still goes to
// overLoadFile.
void WipeOut::onLoaded(const Ref<LoadFile>& result) {
    if (isOpen() && !initLoadFinished && showState == SHOW_NO) build(result);
    overLoadFile(result);
}

void WipeOut::build(const Ref<LoadFile>& result) {
    id = WIPEOUT_ID;
    buttonSkin_ = result->result<GTexture>(SKIN);
    // Kept in a field because buildBlock needs the picture for each block, long after this result
    // has been handled.
    sumsLabel_ = result->result<GTexture>(SUMS);
    const kit::Frame frame =
        kit::boardFrame(*this, W, H, lan("STR1034", "扫荡"), true, result->result<GTexture>(CLOSE));
    keep(frame.page->getGTextrue());
    closeBtn_ = frame.closeBtn;

    content_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    scroll_ = keep(CorePool::getInstance().getInstanceFromPool<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content_, VIEW_W, VIEW_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    scroll_->setPosition(VIEW_X, VIEW_Y);
    addChild(scroll_);
    hint_ = text("F34", lan("STR1221", "扫荡可以快速提高英雄等级"), 0, VIEW_Y + VIEW_H / 2 - 14, *this);
    hint_->setX((W - hint_->width()) / 2);
    // The backing is sized from the finished hint and so can only be made after it; inserting it
    // at the hint's own index puts it behind the text.
    hintBacking_ = makeRef<display::Quad>(hint_->width() + 40, hint_->height() + 16, 0x1D2A38);
    hintBacking_->setPosition(hint_->x() - 20, hint_->y() - 8);
    hintBacking_->setTouchable(false);
    addChildAt(hintBacking_, childIndex(hint_.get()));

    onceBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    onceBtn_->init2(buttonSkin_, "扫荡1次", format("F121"));
    tenBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    tenBtn_->init2(buttonSkin_, "扫荡10次", format("F121"));
    // The bottom row stands in the middle of the band under the list, clear of the board's lower rim.
    const double rowH = tenBtn_->faceHeight();
    const double rowY = std::round(VIEW_Y + VIEW_H + (H - VIEW_Y - VIEW_H - rowH) / 2);
    // Centres the ticket well on the buttons' height: with faces 61 high it stands (61 - 47) / 2 =
    // 7 points below their top.
    const double ticketY = std::round(rowY + (rowH - TICKET_H) / 2);
    kit::listWell(*this, ROW_MARGIN, ticketY, TICKET_W, TICKET_H)->setTouchable(false);
    ticketText_ = text("F11", "", ROW_MARGIN + 10, ticketY + 10, *this);
    // The text leaves its gap for the ticket.
    ticketFace_ = result->result<GTexture>(TICKET);
    refreshTickets();
    addChild(onceBtn_);
    // The skin is a two-face strip: one face is what stands on the board, and the row ends inside its right edge.
    const double face = tenBtn_->faceWidth();
    tenBtn_->setPosition(W - ROW_MARGIN - face, rowY);
    // Both buttons wear the same skin, so one face width places both. With a face of 120, the
    // right one starts 150 from the board's right edge and the left one 120 + 24 further left.
    onceBtn_->setPosition(tenBtn_->x() - BUTTON_GAP - face, rowY);
    addChild(tenBtn_);
    // Stands where the second button does; applyTenRule shows one or the other. It has to exist
    // before that call, which tests only the button for null.
    noSweep_ = text("F32", "无法扫荡", tenBtn_->x() + 20, rowY + 8, *this);
    applyTenRule();

    setPivot(W / 2, H / 2);
    setPosition(AppConfig::AppHALFW, AppConfig::AppHALFH);
    addToLayer(3);
    show();
}

void WipeOut::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    kit::onTap(*onceBtn_, [this] { tapSweep(1); });
    kit::onTap(*tenBtn_, [this] { tapSweep(10); });
    initLoadOver();
}

// With no fights left, the notice replaces the second button. From 1 to 9 the label names what is
// left, so 7 reads "扫荡7次"; from 10 on the label given at the build stands. The single sweep button
// is not touched.
void WipeOut::applyTenRule() {
    if (!tenBtn_) return;
    if (fightCounts <= 0) {
        tenBtn_->setVisible(false);
        noSweep_->setVisible(true);
        return;
    }
    tenBtn_->setVisible(true);
    noSweep_->setVisible(false);
    if (fightCounts < 10) tenBtn_->setButtonText("扫荡" + std::to_string(fightCounts) + "次");
}

void WipeOut::refreshTickets() {
    // Does nothing before the build has made the text.
    if (!ticketText_) return;
    // The run of spaces is the gap that the ticket picture is fitted into, so it has to stay in
    // the text.
    ticketText_->setText("扫荡券    ：" + std::to_string(ticketCount()));
    // A new text drops the gap's spacing: the ticket is placed again with it.
    if (ticket_) ticket_->dispose();
    ticket_ = kit::pictureInGap(*this, *ticketText_, "F11", ticketFace_);
}

// The smallest of three limits: sweeps the energy pays for, fights left, and canSwapCount when the
// record has one. With 50 energy at 6 each, 10 fights left and a canSwapCount of 5, it is min(8,
// 10, 5) = 5. A consumeValue of 0 gives 0, which also avoids the division; missing energy counts
// as 0.
int32_t WipeOut::getMaxSwipeCounts() {
    TitleUI::getInstance().updateAllInfo();
    const PlayerRecord& record = TitleUI::getInstance().data;
    const int32_t energy = consumeValue == 0 ? 0 : record.cur_life.value_or(0) / consumeValue;
    int32_t most = std::min(energy, fightCounts);
    if (record.canSwapCount) most = std::min(most, *record.canSwapCount);
    return most;
}

// Only ever lowers the chosen count to the limit, never raises it.
void WipeOut::checkMaxCounts() {
    const int32_t most = getMaxSwipeCounts();
    if (curSwipeCounts > most) curSwipeCounts = most;
}

void WipeOut::tapSweep(int32_t button) {
    if (curSwipeCounts < 0 || !initLoadFinished) return;
    // The hint and its backing lie where the blocks will appear, so the first tap hides them for
    // the rest of the showing.
    if (hint_) hint_->setVisible(false);
    if (hintBacking_) hintBacking_->setVisible(false);
    checkMaxCounts();
    applyTenRule();
    // The second button sends what its label says: 7 fights left send 7, 25 send 10.
    curSwipeCounts = button == 1 ? 1 : std::min(fightCounts, 10);
    MyHomeHandler::getInstance().sendKillAutoFight(NpcID, curSwipeCounts);
    refreshTickets();
}

// A result that comes when the board is not fully up is passed over here; its figures are in
// TitleUI's record all the same.
void WipeOut::setResult() {
    if (initLoadFinished) setInfo();
}

void WipeOut::setInfo() {
    curSwipeCounts = 1;
    checkMaxCounts();
    // Off until buildBlock ends, so that no further sweep is sent while this one's block is still
    // to come.
    setButtonsEnabled(false);
    // A second result within the delay replaces the first timer, so a single block is built, from
    // the record as it then stands. The guarded handle ties the call to the board, since the delay
    // may outlast it.
    platform::timers::cancel(timer_);
    timer_ = platform::timers::after(BLOCK_MS, guarded(Handle<WipeOut>(this), [](WipeOut& board) {
                                         board.timer_ = 0;
                                         board.buildBlock();
                                     }));
    applyTenRule();
    refreshTickets();
}

void WipeOut::setButtonsEnabled(bool on) {
    for (const Ref<GSimpleButton>& b : {onceBtn_, tenBtn_}) {
        if (b) b->setMouseEnabled(on);
    }
}

// Adds up rewards by icon, in a point whose x is the icon and whose y is the count: 2 and then 3
// of icon 301 leave one entry of 5. A new icon goes to the end, so the tiles keep the order in
// which the icons first came.
void WipeOut::addOnceSwipeReward(int32_t iconID, int32_t count) {
    for (const Ref<GPoint>& entry : tempIntVector) {
        if (static_cast<int32_t>(entry->x) == iconID) {
            entry->y += count;
            return;
        }
    }
    Ref<GPoint> entry = CorePool::getInstance().getInstanceFromPool<GPoint>();
    entry->x = iconID;
    entry->y = count;
    tempIntVector.push_back(entry);
}

void WipeOut::buildBlock() {
    if (!initLoadFinished || !content_) return;
    // Tiles and sums belong to one block, so both start from nothing; otherwise the previous
    // result would be counted again.
    Util::disposeVec(tempIntVector);
    sumExp_ = sumHeroExp_ = sumGold_ = 0;
    const PlayerRecord& record = TitleUI::getInstance().data;
    const int32_t kills = record.killCounts.value_or(0);
    std::vector<WipeOutEntry> sweeps;
    static const std::vector<WipeOutEntry> NONE;
    const std::vector<WipeOutEntry>& done = record.wipeOutArr ? *record.wipeOutArr : NONE;
    // Bounded by the list as well as by killCounts, so a list shorter than the count is not read
    // past its end.
    for (int32_t i = 0; i < kills && i < static_cast<int32_t>(done.size()); ++i) {
        const WipeOutEntry& sweep = done[static_cast<size_t>(i)];
        sumExp_ += sweep.getExp;
        sumHeroExp_ += sweep.getHeroExp;
        sumGold_ += sweep.getGold;
        if (sweep.WipeOutsize > 0) {
            for (const WipeOutItem& item : sweep.itemInfoArr) addOnceSwipeReward(item.imageID, item.num);
        }
        // Copied into the block, because a tap on an old tile must find its item after later
        // results have changed the shared record.
        sweeps.push_back(sweep);
    }
    // Rounds up to full rows: if a row held 8, 9 icons would take 2. At least one row is kept,
    // which gives the "no items" text its room.
    const size_t rows = std::max<size_t>(1, (tempIntVector.size() + TILES_PER_ROW - 1) / TILES_PER_ROW);
    const double height = HEAD_H + ROW_H * static_cast<double>(rows);
    Ref<GSprite> block = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    block->setPosition(BLOCK_X, nextTop_);
    // Light, under the red title and the dark sums.
    auto strip = makeRef<display::Quad>(TITLE_W, TITLE_H, 0xD8CDB0);
    strip->setPosition((BLOCK_W - TITLE_W) / 2, TITLE_Y);
    strip->setTouchable(false);
    block->addChild(strip);
    text("F629", "扫荡" + std::to_string(kills) + "次收获结算", 20, TITLE_Y + 4, *block);
    Ref<GBitmap> label = GBitmap::getGBitmap(sumsLabel_);
    label->setPosition(260, TITLE_Y);
    label->setTouchable(false);
    block->addChild(label);
    double x = 260 + label->width() + 10;
    for (int32_t sum : {sumExp_, sumHeroExp_, sumGold_}) {
        Ref<GTextField> value = text("F10", std::to_string(sum), x, TITLE_Y + 4, *block);
        // A short sum takes a column of 90; a longer one pushes the next along, so a value 100
        // wide moves it by 120 and the numbers never touch.
        x += std::max(90.0, value->width() + 20);
    }
    // Taken before the block is pushed below, so it is the index the block will have there.
    const size_t blockIndex = blocks_.size();
    if (tempIntVector.empty()) {
        text("F671", "无物品", BLOCK_W / 2 - 45, TILES_Y + 16, *block);
    }
    for (size_t i = 0; i < tempIntVector.size(); ++i) {
        const int32_t iconID = static_cast<int32_t>(tempIntVector[i]->x);
        Ref<GSprite> tile = CorePool::getInstance().getInstanceFromPool<GSprite>();
        tile->setPosition(TILES_X + TILE_PITCH * static_cast<double>(i % TILES_PER_ROW),
                          TILES_Y + TILE_PITCH * static_cast<double>(i / TILES_PER_ROW));
        Ref<GBitmap> icon = GBitmap::getGBitmap(TitleUI::getIconGTexture(iconID));
        icon->setWidth(Util::ICON_W * TILE_SCALE);
        icon->setHeight(Util::ICON_W * TILE_SCALE);
        icon->setTouchable(true);
        tile->addChild(icon);
        // The count bar spans the icon's lower edge, the count centred on it.
        const double side = Util::ICON_W * TILE_SCALE;
        Ref<GBitmap> countBack = GBitmap::getGBitmap(Util::getItemCountBG());
        countBack->setWidth(side);
        countBack->setPosition(0, side - countBack->height());
        countBack->setTouchable(false);
        tile->addChild(countBack);
        Ref<GTextField> count = text("F59", std::to_string(static_cast<int64_t>(tempIntVector[i]->y)), 0, 0, *tile);
        count->setPosition((side - count->textWidth()) / 2,
                           countBack->y() + (countBack->height() - count->textHeight()) / 2);
        // The tile takes the tap as a whole, whether the finger meets the icon, the bar or the
        // count.
        tile->setMouseChildren(false);
        // Captures the index and the icon by value: tempIntVector is emptied for the next block,
        // and blocks_ may move its elements as it grows.
        onListTap(*tile, [this, blockIndex, iconID] { tapTile(blockIndex, iconID); });
        block->addChild(tile);
    }
    content_->addChild(block);
    blocks_.push_back({.sprite = block, .sweeps = std::move(sweeps), .tiles = tempIntVector.size()});
    const double bottom = nextTop_ + height;
    if (bottom > VIEW_H) scroll_->setContentY(toInt32(bottom - 345 + height));
    // Never less than the view, so a list that does not fill it still has a full extent.
    scroll_->setScrollContainerH(toInt32(std::max(bottom, VIEW_H)));
    // The next block starts 3 points under this one.
    nextTop_ = bottom + 3;
    setButtonsEnabled(true);
}

void WipeOut::tapTile(size_t block, int32_t iconID) {
    // A finger that drags or stops the list is not taken for a tap on a tile.
    if (scroll_ && scroll_->isMoving()) return;
    if (block >= blocks_.size()) return;
    // Looks in this block's own sweeps for the first item with the icon, since a tile knows its
    // icon but not the item's code.
    for (const WipeOutEntry& sweep : blocks_[block].sweeps) {
        for (const WipeOutItem& item : sweep.itemInfoArr) {
            if (item.imageID == iconID) {
                DataConfig::getEquipByCode(item.code);
                return;
            }
        }
    }
}

// Runs from the start of the load, when there is no list yet.
void WipeOut::update() {
    BasePopBoard::update();
    if (scroll_) scroll_->update();
}

void WipeOut::onDispose() {
    // First of all, so that no delayed block is built on a board that is being taken down.
    platform::timers::cancel(timer_);
    Util::disposeVec(tempIntVector);
    static_cast<WipeOutShowing&>(*this) = {};
    removeChildren();
    // Back to their resting values, so that the next stage does not inherit this one's limits.
    fightCounts = consumeValue = 0;
    curSwipeCounts = 1;
    // Asked before the base class ends the use, since the level-up may follow only a board that
    // was really open. With none pending, init does nothing.
    const bool wasOpen = isOpen();
    BasePopBoard::onDispose();
    // A level gained by sweeping shows once the board has gone.
    if (wasOpen) UpLevelUI::getInstance().init();
}
