/*
 * Shows the rewards of one region with a countdown to the next, and keeps a red flag per region. A
 * record enters through receiveReward, which sets the countdown and then opens the board or
 * redraws it; while the pictures load, the record waits in data for build. When the timer ends, it
 * asks for a new record if the board is open and raises the flag either way. layerID names the
 * region for all of this, so it has to be set before a record arrives. Closing the board does not
 * reset the countdown or the flags; updateData does.
 */
#include "game/explore/explore_reward_tips.h"

#include <climits>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/time_trigger.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/explore/explore_handler.h"
#include "game/items/item_parts.h"

namespace {
const std::string ATLAS = "ui/game/icons/exploreReward_p";
const std::string BACKGROUND = "ui/game/icons/icon0_exploreReward.png";
const std::string RULES_BACK = "ui/game/icons/icon1_exploreReward.png";
const std::string BUTTON = "ui/game/icons/icon2_exploreReward.png";
// The shared icons of the two currencies.
constexpr int32_t COIN_ICON = 114, DIAMOND_ICON = 124;
// The message reader fills no imageID for these two codes, so their icons come from the constants
// above.
constexpr int32_t CURRENCY_COIN = 1, CURRENCY_DIAMOND = 2;

constexpr double LIST_X = 10, LIST_Y = 14, LIST_W = 297, LIST_H = 250, CELL_W = 99, ICON_SCALE = 0.85;
constexpr double ICON_W = 87 * ICON_SCALE, LINE_GAP = 6;
constexpr double RULES_X = 10, RULES_Y = 276, RULES_W = 297, RULES_H = 160, RULE_PITCH = 28;
constexpr double BUTTON_X = 87, BUTTON_Y = 458;
}  // namespace

ExploreRewardTips& ExploreRewardTips::getInstance() {
    static Ref<ExploreRewardTips> instance = makeRef<ExploreRewardTips>();
    return *instance;
}

void ExploreRewardTips::setRedTip(int32_t jungleID) {
    // Ids 1 and 2 have flags of their own; any other id raises the third.
    switch (jungleID - 1) {
        case 0:
            isRedTip = true;
            break;
        case 1:
            isRedTip1 = true;
            break;
        default:
            isRedTip2 = true;
            break;
    }
}

void ExploreRewardTips::receiveReward(const JungleRewardRecord& record) {
    // A getTimeCD of 58 gives (58 + 2) * 1000 = 60000 milliseconds. With -1 there is nothing to
    // wait for, so the flag is raised at once.
    if (record.getTimeCD != -1) {
        cdValue = (static_cast<int64_t>(record.getTimeCD) + 2) * 1000;
        startUpdateCD(true);
        timeMark = 1;
    } else {
        timeMark = 0;
        setRedTip(layerID);
    }
    // A board that is already started takes the record in place, since initData would ignore it.
    if (initState != NO_INIT) {
        data = record;
        setSimpleContent(record);
    } else {
        initData(record);
    }
}

void ExploreRewardTips::initData(const JungleRewardRecord& record) {
    if (initState != NO_INIT) return;
    data = record;
    init();
}

void ExploreRewardTips::startUpdateCD(bool force) {
    // An unforced call does nothing once the board has loaded. receiveReward forces it, because a
    // new record must replace the running countdown.
    if (!force && initLoadFinished) return;
    if (cdValue <= 0) {
        setRedTip(layerID);
        return;
    }
    // The old timer goes first, so that a single countdown runs under this id.
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID14);
    Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    // The trigger takes an int, so a longer wait is cut to INT_MAX milliseconds, about 24.8 days.
    // The callback reads layerID when it fires, not when it is set up, and so follows the region
    // asked for last.
    trigger->init(static_cast<int>(std::min<int64_t>(cdValue, INT_MAX)), TimeManager::TRIGGER_ID14, [] {
        ExploreRewardTips& board = ExploreRewardTips::getInstance();
        // A refresh only while the board is open.
        if (board.initState != NO_INIT) ExploreHandler::getInstance().sendCheckJungle(board.layerID);
        board.setRedTip(board.layerID);
    });
    // A trigger that was not accepted is given up here, as nothing else will do it.
    if (!TimeManager::addTrigger(trigger)) trigger->dispose();
}

void ExploreRewardTips::updateData() {
    data.reset();
    layerID = -1;
    cdValue = 0;
    timeMark = 0;
    isRedTip = isRedTip1 = isRedTip2 = false;
    // Without this, the old timer would still fire and raise a flag that was just cleared.
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID14);
}

void ExploreRewardTips::toInit() {
    pictures_.clear();
    for (const std::string* url : {&BACKGROUND, &RULES_BACK, &BUTTON}) pictures_.add(*url, ATLAS);
    pictures_.start(guarded(Handle<ExploreRewardTips>(this), [](ExploreRewardTips& board) {
        if (board.isOpen()) board.build();
    }));
}

void ExploreRewardTips::build() {
    removeChildren();
    back_ = keep(kit::pictureAt(*this, pictures_.get(BACKGROUND), 0, 0));
    back_->setWidth(W);
    back_->setHeight(H);
    content_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    // Both content_ and list_ have to exist before the grid is drawn, as setSimpleContent fills
    // one and sizes the other.
    list_ = keep(item_parts::scrollList(content_, LIST_X, LIST_Y, LIST_W, LIST_H, LIST_H, *this));
    // The record that came while the pictures were loading is the one drawn.
    if (data) setSimpleContent(*data);
    rulesBack_ = keep(kit::pictureAt(*this, pictures_.get(RULES_BACK), RULES_X, RULES_Y));
    rulesBack_->setWidth(RULES_W);
    rulesBack_->setHeight(RULES_H);
    // Centres the block of lines in the rules panel, then moves it 4 down: three lines would start
    // at 276 + (160 - 84) / 2 + 4 = 318.
    const double firstY = RULES_Y + (RULES_H - RULE_PITCH * static_cast<double>(RULES.size())) / 2 + 4;
    for (size_t i = 0; i < RULES.size(); ++i) {
        keep(kit::centredAt(*this, "F117", RULES[i], RULES_X + RULES_W / 2,
                            firstY + RULE_PITCH * static_cast<double>(i)));
    }
    collectBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    collectBtn_->init2(pictures_.get(BUTTON), COLLECT, AppConfig::getAppLanFormat().get("F121"));
    collectBtn_->setPosition(BUTTON_X, BUTTON_Y);
    addChild(collectBtn_);
    setPosition(X, Y);
    addToLayer(3);
    show(true, L, static_cast<int>(SLIDE));
}

void ExploreRewardTips::disposeGrid() {
    gridScope_.dispose();
    cells_.clear();
    counts_.clear();
    // update tests this pointer and must not write to a text that has been disposed.
    line_ = nullptr;
    if (content_) content_->removeChildren();
}

void ExploreRewardTips::setSimpleContent(const JungleRewardRecord& record) {
    // Still loading: the build draws the latest record.
    if (!content_) return;
    disposeGrid();
    for (size_t i = 0; i < record.item.size(); ++i) {
        const JungleRewardEntry& e = record.item[i];
        const double x = CELL_W * static_cast<double>(i % COLUMNS) + (CELL_W - ICON_W) / 2;
        const double y = ROW_H * static_cast<double>(i / COLUMNS);
        auto cell = CorePool::getInstance().getInstanceFromPool<GSprite>();
        cell->setPosition(x, y);
        content_->addChild(cell);
        gridScope_.keep(cell);
        const bool currency = e.code == CURRENCY_COIN || e.code == CURRENCY_DIAMOND;
        const int32_t icon = currency ? (e.code == CURRENCY_COIN ? COIN_ICON : DIAMOND_ICON) : e.imageID;
        Ref<GBitmap> picture = item_parts::icon(icon, 0, 0, *cell);
        picture->setScale(ICON_SCALE);
        gridScope_.keep(picture);
        // The currencies show no count.
        if (!currency) {
            Ref<GBitmap> badge = kit::pictureAt(*cell, Util::getItemCountBG(), 0, 0);
            gridScope_.keep(badge);
            Ref<GTextField> count = kit::textAt(*cell, "F3", std::to_string(e.itemNum), 0, 0);
            gridScope_.keep(count);
            // The badge is 12 wider than its text but no wider than the icon. A count 20 wide gets
            // a badge of 32 at x 73.95 - 32 = 41.95, with the text 6 further in.
            const double badgeW = std::min(ICON_W, count->width() + 12);
            badge->setWidth(badgeW);
            badge->setHeight(count->height());
            badge->setPosition(ICON_W - badgeW, ICON_W - count->height());
            count->setPosition(ICON_W - badgeW + (badgeW - count->width()) / 2, ICON_W - count->height());
            counts_.push_back(count);
        } else {
            // The null keeps counts_ in step with cells_, so one index serves both.
            counts_.push_back(nullptr);
        }
        cells_.push_back(cell);
    }
    // Rounded up: in three columns, 7 items take (7 + 2) / 3 = 3 rows. An empty record takes none,
    // and the line then stands at 6.
    const size_t rows = (record.item.size() + COLUMNS - 1) / COLUMNS;
    const double lineY = ROW_H * static_cast<double>(rows) + LINE_GAP;
    line_ = kit::textAt(*content_, "F20", "", 0, lineY);
    // Stays hidden until update has a time to show.
    line_->setVisible(false);
    gridScope_.keep(line_);
    contentH_ = ROW_H * static_cast<double>(rows) + LINE_SPACE;
    list_->setScrollContainerH(static_cast<int32_t>(std::max(LIST_H, contentH_)));
    list_->setContentY(0);
}

void ExploreRewardTips::showOverHandler() {
    kit::onTap(*collectBtn_, [this] { tapCollect(); });
    initLoadOver();
}

void ExploreRewardTips::tapCollect() {
    // The answer to this changes nothing on the board by itself; applyJungleView closes the board
    // when a region view arrives with the exploration screen in front.
    ExploreHandler::getInstance().sendGetReward(layerID);
}

void ExploreRewardTips::update() {
    MoveBoard::update();
    if (list_) list_->update();
    if (collectBtn_) collectBtn_->update();
    if (!initLoadFinished || !line_) return;
    if (timeMark != 1) {
        line_->setText("");
        return;
    }
    // The time comes from the running trigger, not from cdValue, which keeps its starting value.
    // With no such trigger the line is hidden.
    const int left = TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID14);
    if (left == TimeManager::VALID_VALUE) {
        line_->setVisible(false);
        return;
    }
    // With 61500 milliseconds left, formatDate3 is given 61. The text can change width, so it is
    // centred again after each change.
    line_->setText(Util::formatDate3(std::max(0, left) / 1000) + UNTIL_REWARD);
    line_->setX((LIST_W - line_->width()) / 2);
    line_->setVisible(true);
}

void ExploreRewardTips::onDispose() {
    pictures_.dispose();
    // Runs while content_ is still set, because it also empties that sprite.
    disposeGrid();
    list_ = nullptr;
    content_ = nullptr;
    collectBtn_ = nullptr;
    back_ = rulesBack_ = nullptr;
    contentH_ = 0;
    removeChildren();
    MoveBoard::onDispose();
}
