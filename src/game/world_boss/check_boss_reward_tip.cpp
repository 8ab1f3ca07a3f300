/*
 * Draws a scrolling board of rewards from one stored record. setData keeps the record and starts
 * the opening, toInit loads the two pictures, and their callback runs build, which lays headings,
 * texts and item rows into one content sprite. Each item's code is stored under a running index,
 * and a tap brings that index back to tapItem. The close button is connected when the opening
 * movement is over.
 */
#include "game/world_boss/check_boss_reward_tip.h"

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/home/home_view.h"
#include "game/items/item_parts.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string PLATE = "ui/game/icons/icon7_bossReward.png";
// The list spans 20 to 580 of the panel's 600 in width and 70 to 490 of its 520 in height.
constexpr double LIST_X = 20, LIST_Y = 70, INNER_W = 540;
// An item row is 80 + 2 + 24 = 106 high. The last-hit row starts at 150 + 44 + 34 = 228 and ends
// at 334, clear of the ranking heading at 360.
constexpr double HEAD_H = 44, BAR_H = 34, ICON = 80, COUNT_H = 24;
// The fixed sections above the bands: damage (heading, two bars), last hit (heading, sentence, a row of items).
constexpr double DAMAGE_Y = 0, KILL_Y = 150, RANK_Y = 360;
constexpr double ITEMS_DROP = 30;  // a row of items under its label
}  // namespace

CheckBossRewardTip& CheckBossRewardTip::getInstance() {
    static Ref<CheckBossRewardTip> instance = makeRef<CheckBossRewardTip>();
    return *instance;
}

void CheckBossRewardTip::setData(BossRewardRecord record) {
    // build reads the record after the pictures have loaded, so a newer reply that comes during
    // loading is the one drawn.
    data = std::move(record);
    if (initState != NO_INIT) return;
    init();
}

double CheckBossRewardTip::contentHeight(size_t bands) {
    // This must follow the layout in build: the first band starts at 360 + 44 + 10 = 414, so three
    // bands end at 414 + 400 + 200 = 1014.
    const double firstBand = RANK_Y + HEAD_H + 10;
    if (bands == 0) return firstBand;
    return firstBand + BAND_PITCH * static_cast<double>(bands - 1) + BAND_PITCH;
}

void CheckBossRewardTip::toInit() {
    id = BOSSREWARD_ID;
    addMaskBG(3);
    // The board is one shared instance that can open again, so the group is emptied before the
    // pictures are added.
    pictures_.clear();
    pictures_.add(CLOSE);
    pictures_.add(PLATE);
    pictures_.start(guarded(Handle<CheckBossRewardTip>(this), [](CheckBossRewardTip& board) {
        // The board may have been closed while its pictures were loading; then nothing is built.
        if (board.isOpen()) board.build();
    }));
}

// Plate and text are placed first and centred afterwards, because their widths are known once they
// exist. The returned y depends on HEAD_H alone, not on the height of the plate.
double CheckBossRewardTip::heading(display::Container& parent, const std::string& label, double y) {
    Ref<GBitmap> plate = kit::pictureAt(parent, pictures_.get(PLATE), 0, y);
    plate->setPosition((INNER_W - plate->width()) / 2, y);
    // Dark on the amber plate, where yellow would not read.
    Ref<GTextField> text = kit::textAt(parent, "F121", label, 0, y);
    text->setPosition((INNER_W - text->width()) / 2, y + (plate->height() - text->height()) / 2);
    return y + HEAD_H;
}

void CheckBossRewardTip::itemRow(display::Container& parent, const std::vector<BossRewardItem>& items, double y) {
    for (size_t i = 0; i < items.size(); ++i) {
        const double x = 10 + ITEM_PITCH * static_cast<double>(i);
        Ref<GBitmap> icon = item_parts::icon(items[i].icon, x, y, parent);
        icon->setWidth(ICON);
        icon->setHeight(ICON);
        icon->setTouchable(true);
        // The index runs on over the whole board, not per row: after three last-hit items the
        // first item of the first band gets 3. It is captured by value, so each icon keeps its own
        // number.
        const size_t index = codes_.size();
        codes_.push_back(items[i].code);
        itemIcons_.push_back(icon);
        onListTap(*icon, [this, index] { tapItem(index); });
        auto plate = makeRef<display::Quad>(ICON, COUNT_H, 0x1C232B);
        plate->setAlpha(0.85);
        plate->setTouchable(false);
        plate->setPosition(x, y + ICON + 2);
        parent.addChild(plate);
        Ref<GTextField> count = kit::textAt(parent, "F117", std::to_string(items[i].num), 0, 0);
        count->setPosition(x + (ICON - count->width()) / 2, y + ICON + 2 + (COUNT_H - count->height()) / 2);
    }
}

void CheckBossRewardTip::build() {
    // Without a record the board still opens, with its headings, two empty texts and no items.
    const BossRewardRecord record = data.value_or(BossRewardRecord{});
    closeBtn_ = kit::boardFrame(*this, PANEL_W, PANEL_H, TITLE, true, pictures_.get(CLOSE)).closeBtn;

    // itemRow takes its indexes from the length of codes_, so the lists must be empty before the
    // first row is made.
    codes_.clear();
    itemIcons_.clear();
    Ref<GSprite> content = makeRef<GSprite>();
    double y = heading(*content, "伤害奖励", DAMAGE_Y);
    // The bars start at 48 and 90 and the second ends at 124, above the next heading at 150.
    for (const std::string* info : {&record.info1, &record.info2}) {
        auto bar = makeRef<display::Quad>(INNER_W, BAR_H, 0x2A3440);
        bar->setTouchable(false);
        bar->setPosition(0, y + 4);
        content->addChild(bar);
        Ref<GTextField> line = kit::textAt(*content, "F35", *info, 0, 0);
        line->setPosition((INNER_W - line->width()) / 2, y + 4 + (BAR_H - line->height()) / 2);
        y += BAR_H + 8;
    }
    y = heading(*content, "击杀奖励", KILL_Y);
    // Dark text: the panel is light.
    kit::textAt(*content, "F206", "给予当前BOSS最后一击的玩家将会获得", 10, y + 4);
    itemRow(*content, record.KillDataArr, y + ITEMS_DROP + 4);
    y = heading(*content, "排名奖励", RANK_Y) + 10;
    // Labels stand at 414, 614 and so on, with the items 34 lower. A row of 106 ends 140 below its
    // label, within the pitch of 200.
    for (const BossRewardBand& band : record.RankDataArr) {
        Ref<GTextField> label = kit::textAt(*content, "F205", band.nameInfo, 0, y);
        label->setPosition((INNER_W - label->width()) / 2, y);
        itemRow(*content, band.rewardArr, y + ITEMS_DROP + 4);
        y += BAND_PITCH;
    }
    scroll_ = item_parts::scrollList(content, LIST_X, LIST_Y, LIST_W, LIST_H, contentHeight(record.RankDataArr.size()),
                                     *this);
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

// Drops a tap that comes before the opening is over, has an index past the stored codes, or
// arrives while the list is moving, so that a drag does not open an item.
void CheckBossRewardTip::tapItem(size_t index) {
    // The items listen from the end of the scale-in, as the close button does.
    if (!initLoadFinished || index >= codes_.size() || (scroll_ && scroll_->isMoving())) return;
    DataConfig::getEquipByCode(codes_[index]);
}

void CheckBossRewardTip::showOverHandler() {
    initLoadOver();
    kit::onTap(*closeBtn_, [this] { hide(); });
    // The home screen keeps its heroes quiet meanwhile.
    HomeView::getInstance().isMoving = false;
}

void CheckBossRewardTip::update() {
    BasePopBoard::update();
    if (scroll_) scroll_->update();
}

void CheckBossRewardTip::onDispose() {
    pictures_.dispose();
    if (scroll_) scroll_->dispose();
    scroll_ = nullptr;
    closeBtn_ = nullptr;
    codes_.clear();
    itemIcons_.clear();
    removeChildren();
    // The flag is read before the base class is disposed, so the last line does not depend on what
    // that call resets. A board closed before its opening ended did not quiet the home screen and
    // must not wake it.
    const bool built = initLoadFinished;
    BasePopBoard::onDispose();
    if (built) HomeView::getInstance().isMoving = true;
}
