/*
 * Shows three supply columns with price, button and countdown, and passes summon, exchange and
 * close taps on to the handlers. The shared SupplyRecord in data feeds columnOf(), from which
 * setRefreshBtn() draws labels and costs; update() then corrects the first two labels from the
 * running countdowns. Those countdowns live in TimeManager, not in the screen: arm() starts them,
 * and when one ends its callback sets a flag that redDotWanted() reads. They go on after the
 * screen is closed. Opening runs from toInit() through build() to showOverHandler(), where the
 * taps are connected.
 */
#include "game/recruit/supply_view.h"

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/time_trigger.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"
#include "game/recruit/huan_ling_handler.h"
#include "platform/numbers.h"

namespace {
// The top bar shows only energy, diamonds and gold with their add buttons.
constexpr int32_t RESOURCE_BAR = 1;
constexpr const char* ATLAS = "ui/game/icons/supply_sumon";
constexpr const char* COLUMN_BG = "ui/game/icons/icon1_summon.png";
constexpr std::array<const char*, 3> EMBLEMS = {"ui/game/icons/icon2_summon.png", "ui/game/icons/icon3_summon.png",
                                                "ui/game/icons/icon4_summon.png"};
constexpr const char* EXCHANGE = "ui/game/icons/icon5_summon.png";
constexpr std::array<const char*, 2> NOTICES = {"ui/game/icons/icon6_summon.png", "ui/game/icons/icon7_summon.png"};
constexpr const char* ITEM2 = "ui/game/icons/icon23_summon.png";
constexpr const char* BUTTON = "ui/game/icons/icon462.png";
constexpr const char* DIAMOND = "ui/game/icons/icon460.png";
constexpr const char* ITEM1 = "ui/game/icons/icon408.png";
constexpr const char* ITEM0 = "ui/game/icons/icon410.png";
constexpr const char* CLOSE = "ui/game/icons/icon30.png";
constexpr std::array<const char*, 3> TITLES = {"购买25血清", "购买250血清", "购买2500血清"};
constexpr std::array<const char*, 3> SUBTITLES = {"送物品或英雄", "送物品或英雄", "十次幸存者补给"};
// One trigger per supply. arm() works out the column by subtracting TRIGGER_ID8 from the id, so
// the three ids have to be consecutive and in this order.
constexpr std::array<int, 3> TRIGGERS = {TimeManager::TRIGGER_ID8, TimeManager::TRIGGER_ID9, TimeManager::TRIGGER_ID10};
// The buttons stand where the tutorial frames them: supply 0 at 210, supply 1 at 482, 495 down.
constexpr double BUTTON_X0 = 210, PITCH = 272, BUTTON_Y = 495, COLUMN_Y = 80, STRIP_W = 124;
// The cost row and the notice above it stand inside the column's foot, clear of its border.
constexpr double COST_ABOVE = 61, NOTICE_ABOVE = 106;
// The distance an emblem moves per update, and below it the number of updates before it turns. The
// first travels 0.6 * 20 = 12 up and 12 down again, the second 0.4 * 30 = 12, the third 0.2 * 40 =
// 8.
constexpr std::array<double, 3> BOB_STEP = {0.6, 0.4, 0.2};
constexpr std::array<int, 3> BOB_TURN = {20, 30, 40};
constexpr int64_t STRIP_SLIDE_MS = 200;
const std::string FREE = "本次免费", BUY = "购买";

std::string pair(int32_t owned, int32_t needed) {
    // Owned before needed, with a leading space: 3 owned and 1 needed give " 3/1".
    return " " + std::to_string(owned) + "/" + std::to_string(needed);
}
}  // namespace

SupplyView& SupplyView::getInstance() {
    static Ref<SupplyView> instance = makeRef<SupplyView>();
    return *instance;
}

void SupplyView::dotChanged() {
    // Static, since the trigger callback in arm() calls it without holding the view. With no
    // listener set nothing happens.
    if (onDotChange) onDotChange();
}

bool SupplyView::redDotWanted() const {
    // The record's own counts are believed once it has been filled. The free number from the title
    // bar, isRedTip1 and the voucher count work without it.
    const bool filled = data.init != 1;
    // A free supply 0 needs both parts: canCounts 2 gives no dot while its countdown runs and
    // isRedTip is false, and gives one as soon as the flag turns true.
    return TitleUI::getInstance().data.supplyFreeNum.value_or(0) > 0 || (filled && data.canCounts > 0 && isRedTip) ||
           isRedTip1 || (filled && data.ItemnumX != 0) || itemCount() > 0;
}

int32_t SupplyView::itemCount() const {
    return PackUIView::getInstance().findCodeCount(VOUCHER);
}

void SupplyView::arm(int id, int32_t ms, bool& flag, bool setsFlag) {
    if (ms <= 0) {
        // An older countdown (another account's, after a switch) must not go on.
        TimeManager::removeTriggerByID(id);
        if (setsFlag) flag = true;
        // TRIGGER_ID9 gives 1, the second column. An id below TRIGGER_ID8 wraps to a huge value
        // and fails the size check, and before build() the text is still null, so nothing is
        // written.
        const size_t supply = static_cast<size_t>(id - TimeManager::TRIGGER_ID8);
        if (supply < countdowns_.size() && countdowns_[supply]) countdowns_[supply]->setText("");
        return;
    }
    if (setsFlag) flag = false;
    // The old trigger goes first, so an id has one countdown at a time, however often this is
    // called.
    TimeManager::removeTriggerByID(id);
    Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    // The callback runs long after this call has returned, so it may keep a pointer to a member
    // flag but not to the local that startUpdateCD2() passes. For that one the pointer is null,
    // and the callback just reports the change.
    bool* target = setsFlag ? &flag : nullptr;
    trigger->init(ms, id, [target] {
        if (target) *target = true;
        dotChanged();
    });
    TimeManager::addTrigger(trigger);
}

void SupplyView::startUpdateCD(bool force) {
    // Once the screen has finished loading, a call without force leaves the running countdown
    // alone. The same holds for the two methods below.
    if (force || !initLoadFinished) arm(TimeManager::TRIGGER_ID8, cdValue, isRedTip, true);
}

void SupplyView::startUpdateCD1(bool force) {
    if (force || !initLoadFinished) arm(TimeManager::TRIGGER_ID9, cdValue1, isRedTip1, true);
}

void SupplyView::startUpdateCD2(bool force) {
    // Supply 2 has no flag of its own; this local merely fills the parameter and is left untouched
    // because setsFlag is false.
    bool unused = false;
    if (force || !initLoadFinished) arm(TimeManager::TRIGGER_ID10, cdValue2, unused, false);
}

SupplyView::Column SupplyView::columnOf(int supply, const SupplyRecord& r) {
    Column c;
    if (supply == 0) {
        // Free needs a remaining use and a finished wait. With canCounts 3, limitDay 5 and cdTime
        // "0" the column shows the free label, no icon and "3/5"; with time left it shows the buy
        // label and the item count.
        const bool free = r.canCounts != 0 && parseDouble(r.cdTime) <= 0;
        c.label = free ? FREE : BUY;
        c.costIcon = free ? 0 : 1;
        c.cost = free              ? std::to_string(r.canCounts) + "/" + std::to_string(r.limitDay)
                 : r.ItemnumN != 0 ? pair(r.ItemnumN, r.spendNumN)
                                   : "0/1";
    } else if (supply == 1) {
        c.label = r.Itemnum != 0 ? FREE : BUY;
        // 1 stands for the supply's own item and 2 for diamonds, while 0, used by supply 0 alone,
        // means no icon; setRefreshBtn() turns the number into a picture.
        c.costIcon = r.Itemnum != 0 ? 1 : 2;
        c.cost = r.Itemnum != 0 ? pair(r.Itemnum, r.spendNum) : std::to_string(r.needDiamon);
    } else {
        c.label = r.ItemnumX != 0 ? FREE : BUY;
        c.costIcon = r.ItemnumX != 0 ? 1 : 2;
        // The price of ten is written on the screen, whatever the record says.
        c.cost = r.ItemnumX != 0 ? pair(r.ItemnumX, r.spendNumX) : "2500";
    }
    return c;
}

std::string SupplyView::buttonLabel(int supply) const {
    return buttons_[supply] ? buttons_[supply]->getButtonText() : "";
}

std::string SupplyView::countdownText(int supply) const {
    return countdowns_[supply] ? countdowns_[supply]->text() : "";
}

void SupplyView::toInit() {
    TitleUI::getInstance().showType(RESOURCE_BAR);
    LoadingUI::getInstance().show();
    // The button picture stands for the whole set. If it is missing, the list is emptied and
    // filled again, so no url is entered twice.
    if (!pictures_.get(BUTTON)) {
        pictures_.clear();
        pictures_.add(COLUMN_BG, ATLAS);
        for (const char* url : EMBLEMS) pictures_.add(url, ATLAS);
        pictures_.add(EXCHANGE, ATLAS);
        for (const char* url : NOTICES) pictures_.add(url, ATLAS);
        pictures_.add(ITEM2, ATLAS);
        for (const char* url : {BUTTON, DIAMOND, ITEM1, ITEM0, CLOSE}) pictures_.add(url);
    }
    pictures_.start([this] {
        // The player may have left while the pictures were loading; then nothing is put on the
        // scene.
        if (isOpen()) build();
    });
}

void SupplyView::build() {
    container = makeRef<display::Container>();
    Scene::getInstance().layer[2]->addChild(container);
    for (int s = 0; s < 3; ++s) {
        // The column centres are 270, 542 and 814. Pictures are placed at x 0 first and moved
        // afterwards, because centring needs the width of the finished picture.
        const double centre = BUTTON_X0 + 60 + s * PITCH;
        Ref<GBitmap> bg = kit::pictureAt(*container, pictures_.get(COLUMN_BG), 0, COLUMN_Y);
        bg->setX(centre - bg->width() / 2);
        emblems_[s] = kit::pictureAt(*container, pictures_.get(EMBLEMS[s]), 0, COLUMN_Y + 130);
        emblems_[s]->setX(centre - emblems_[s]->width() / 2);
        kit::centredAt(*container, "F119", TITLES[s], centre, COLUMN_Y + 30);
        kit::centredAt(*container, "F118", SUBTITLES[s], centre, COLUMN_Y + 62);
        buttons_[s] = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
        buttons_[s]->init2(pictures_.get(BUTTON), BUY, FormatConfig::table().get("F121"));
        buttons_[s]->setPosition(BUTTON_X0 + s * PITCH, BUTTON_Y);
        container->addChild(buttons_[s]);
        // Under the button, on the dark screen: light letters. The cost stands on the light column: dark ones.
        countdowns_[s] = kit::textAt(*container, "F117", "", 0, BUTTON_Y + 58);
        countdowns_[s]->setX(centre - 60);
    }
    for (int n = 0; n < 2; ++n) {
        notices_[n] = kit::pictureAt(*container, pictures_.get(NOTICES[n]), 0, BUTTON_Y - NOTICE_ABOVE);
        // The notices belong to supplies 1 and 2, hence n + 1; supply 0 has none.
        notices_[n]->setX(BUTTON_X0 + 60 + (n + 1) * PITCH - notices_[n]->width() / 2);
    }
    closeBtn_ = keep(item_parts::stripButton(pictures_.get(CLOSE), AppConfig::App_RIGHT - 75, 13, *container));
    strip_ = makeRef<display::Container>();
    // From the top of a taller screen to its foot.
    auto shade = makeRef<display::Quad>(STRIP_W, AppConfig::AppH + AppConfig::App_TOP_2, 0x10141C);
    shade->setY(AppConfig::App_TOP);
    shade->setAlpha(0.7);
    strip_->addChild(shade);
    exchangeBtn_ = kit::pictureAt(*strip_, pictures_.get(EXCHANGE), 12, 120);
    exchangeBtn_->setTouchable(true);
    strip_->setVisible(false);
    // The strip waits hidden, just beyond the left edge, until showOverHandler() makes it visible
    // and slides it in.
    strip_->setX(AppConfig::App_LEFT - STRIP_W);
    container->addChild(strip_);
    // Costs and notices are filled in from data before the loading display ends and the screen is
    // shown.
    setRefreshBtn();
    refresh();
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void SupplyView::showOverHandler() {
    BaseView::showOverHandler();
    strip_->setVisible(true);
    stripSlide_ = keep(CorePool::getInstance().getInstanceFromPool<MoveController>());
    stripSlide_->addMoveController(strip_, AppConfig::App_LEFT, 0, STRIP_SLIDE_MS, [] {});
    for (int s = 0; s < 3; ++s) kit::onTap(*buttons_[s], [this, s] { tapSummon(s); });
    kit::onTap(*exchangeBtn_, [this] { tapExchange(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    initLoadOver();
    if (onDotClear) onDotClear();
}

void SupplyView::refresh() {
    // Each notice is visible while its flag is false. The null checks let this run before build()
    // and after disposal.
    if (notices_[0]) notices_[0]->setVisible(!data.isFirstCharge);
    if (notices_[1]) notices_[1]->setVisible(!data.isFirstChargeX);
}

void SupplyView::setRefreshBtn() {
    // Without a container there is nothing to draw on, so new data may arrive while the screen is
    // closed; build() calls this again.
    if (!container) return;
    for (int s = 0; s < 3; ++s) {
        const Column c = columnOf(s, data);
        // Lasting for the third column only: once loading is finished, update() sets the label of
        // supply 1 on each call, and that of supply 0 while it counts down or has uses left.
        buttons_[s]->setButtonText(c.label);
        // The icon may change between item, diamond and none, so the old one is taken off and a
        // new one is made when needed.
        if (costIcons_[s]) costIcons_[s]->removeFromParent();
        costIcons_[s] = nullptr;
        if (costTexts_[s]) costTexts_[s]->removeFromParent();
        const double centre = BUTTON_X0 + 60 + s * PITCH;
        const char* item = s == 0 ? ITEM0 : s == 1 ? ITEM1 : ITEM2;
        if (c.costIcon != 0) {
            costIcons_[s] = kit::pictureAt(*container, pictures_.get(c.costIcon == 1 ? item : DIAMOND), centre - 60,
                                           BUTTON_Y - COST_ABOVE);
        }
        costTexts_[s] = kit::textAt(*container, "F118", c.cost, centre - 16, BUTTON_Y - COST_ABOVE + 9);
    }
}

void SupplyView::setExchangeBtnRed(bool on) {
    if (!strip_) return;
    // A dot is made when there is none and removed when there is one, so repeated calls with the
    // same value change nothing.
    if (on && !exchangeDot_) {
        exchangeDot_ = GBitmap::getGBitmap(TitleUI::getInstance().tipRedBallTexture);
        exchangeDot_->setPosition(exchangeBtn_->x() + exchangeBtn_->width() - 18, exchangeBtn_->y());
        // The dot overlaps the exchange button's corner and must not catch the taps meant for it.
        exchangeDot_->setTouchable(false);
        strip_->addChild(exchangeDot_);
    } else if (!on && exchangeDot_) {
        exchangeDot_->removeFromParent();
        exchangeDot_ = nullptr;
    }
}

void SupplyView::update() {
    BaseView::update();
    if (stripSlide_) stripSlide_->update();
    if (!initLoadFinished) return;
    for (int s = 0; s < 3; ++s) {
        if (!emblems_[s]) continue;
        // Integer division counts the finished stretches. For the first emblem, steps 0 to 19 give
        // 0 and move up, 20 to 39 give 1 and move down, and 40 starts over.
        const bool up = (bob_[s] / BOB_TURN[s]) % 2 == 0;
        emblems_[s]->setY(emblems_[s]->y() + (up ? -BOB_STEP[s] : BOB_STEP[s]));
        ++bob_[s];
    }
    auto remaining = [](int id) {
        const int ms = TimeManager::getTriggerTimeByID(id);
        // VALID_VALUE is the answer when no such trigger is running. It becomes -1, so that 0 ms
        // left still counts as running in the tests below.
        return ms == TimeManager::VALID_VALUE ? -1 : ms;
    };
    const int left0 = remaining(TRIGGERS[0]);
    // Milliseconds are cut to whole seconds: 65900 left is formatted as 65. While time remains the
    // label says buy, even if uses are left.
    if (left0 >= 0) {
        countdowns_[0]->setText(Util::formatDate(left0 / 1000) + "后免费");
        buttons_[0]->setButtonText(BUY);
    } else if (data.canCounts != 0) {
        buttons_[0]->setButtonText(FREE);
    }
    const int left1 = remaining(TRIGGERS[1]);
    // An owned item makes supply 1 free at once, so the countdown is passed over and the free
    // label shown although the trigger may still be running.
    if (left1 >= 0 && data.Itemnum == 0) {
        countdowns_[1]->setText(Util::formatDate(left1 / 1000) + "后免费");
        buttons_[1]->setButtonText(BUY);
    } else {
        buttons_[1]->setButtonText(FREE);
    }
}

void SupplyView::tapSummon(int supply) {
    // Supply 0 is open at any level. The message spells out level 5 by itself, so a change to
    // GATE_LEVEL needs a new text as well.
    if (supply != 0 && TitleUI::getInstance().getMyPlayerLevel() < GATE_LEVEL) {
        SystemPrompt::getInstance().addOneMessage("5级开启", 1, false);
        return;
    }
    HuanLingHandler::getInstance().sendItemTravel(supply);
}

void SupplyView::tapExchange() {
    HuanLingHandler::getInstance().sendOpenExchange();
}

void SupplyView::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
}

bool SupplyView::guideSummon(int n) {
    // False means that nothing was sent: the screen is not ready, n is outside 0..2, or the button
    // is missing. The level gate in tapSummon() is not applied on this path.
    if (!initLoadFinished || n < 0 || n > 2 || !buttons_[n]) return false;
    HuanLingHandler::getInstance().sendItemTravel(n);
    return true;
}

bool SupplyView::guideClose() {
    if (!initLoadFinished) return false;
    tapClose();
    return true;
}

void SupplyView::updateData() {
    // Puts an empty record in place without redrawing; the screen changes with the next
    // setRefreshBtn() and refresh().
    data = SupplyRecord{};
}

void SupplyView::onDispose() {
    pictures_.dispose();
    buttons_ = {};
    costIcons_ = {};
    costTexts_ = {};
    // With these references gone, arm() finds no text to blank when a countdown is reset while the
    // screen is closed.
    countdowns_ = {};
    emblems_ = {};
    notices_ = {};
    bob_ = {};
    stripSlide_ = nullptr;
    strip_ = nullptr;
    exchangeBtn_ = exchangeDot_ = nullptr;
    closeBtn_ = nullptr;
    LoadManager::getInstance().disposeByUrl(std::string(ATLAS) + std::string(AppConfig::FILE_ATLAS_PNG_JPG));
    BaseView::onDispose();
    // data, the red flags and the triggers are kept on purpose of the dot, which is reported here
    // for a fresh look once the screen is gone.
    dotChanged();
}
