/*
 * Draws the arena's main screen: the opponents that can be fought, the player's rank, remaining
 * fights and power, the cooldown strip and the side tabs. toInit loads one atlas, build assembles
 * the parts in a fixed order, and showOverHandler wires the taps and slides the tabs in. Taps go
 * out as requests through HighLadderHandler or open the ranking and exchange screens, which read
 * this view's data record. The cooldown runs in a TimeManager trigger, apart from the widgets:
 * update only reads the time left, and the trigger's end sets the red mark.
 */
#include "game/arena/hight_ladder_ui_view.h"

#include <algorithm>
#include <climits>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/time_trigger.h"
#include "framework/screens/top_ui.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/arena/check_prophet_tip.h"
#include "game/arena/check_pvp_reward_tip.h"
#include "game/arena/check_team_tip.h"
#include "game/arena/fight_record_tips.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/arena/hight_ladder_rank_ui_view.h"
#include "game/arena/pvp_extrareward.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/tool_tip.h"
#include "game/shop/shop_parts.h"
#include "platform/clock.h"

namespace {
const std::string ROW_BG = "ui/game/icons/icon3771_highladder.png";
const std::string ROW_CHALLENGE = "ui/game/icons/icon3770_highladder.png";
const std::string ROW_CRUSH = "ui/game/icons/icon3772_highladder.png";
const std::string HEADER = "ui/game/icons/icon290_highladder.png";
const std::string DIGITS = "ui/game/icons/icon84_highladder.png";
const std::string CHALLENGE = "ui/game/icons/icon4_highladder.png";
const std::string CRUSH = "ui/game/icons/icon2_highladder.png";
const std::string RANK_TAB = "ui/game/icons/icon000_highladder.png";
const std::string EXCHANGE_TAB = "ui/game/icons/icon001_highladder.png";
const std::string RESET = "ui/game/icons/icon268_highladder.png";
const std::string CLEAR = "ui/game/icons/icon400_highladder.png";
const std::string RECORDS = "ui/game/icons/icon432_highladder.png";
const std::string RULES = "ui/game/icons/icon433_highladder.png";
const std::string CLOSE = "ui/game/icons/icon30_highladder.png";

constexpr double PANEL_X = 200, PANEL_Y = 76, PANEL_W = 700, PANEL_H = 548;
// The first row's button stands where the tutorial frames it: (750, 178), 115 x 52.
constexpr double LIST_X = 230, LIST_Y = 160, LIST_W = 640, LIST_H = 400, ROW_PITCH = 115;
// A row spans the list as the header does, so that its button (placed where the tutorial frames it) ends on it.
constexpr double ROW_W = LIST_W;
// Button offsets count from the row's corner: 230 + 520 = 750 and 160 + 18 = 178 give the spot the
// tutorial frames. Moving the list or the button means moving the frame too.
constexpr double BUTTON_X = 520, BUTTON_Y = 18, HEADER_Y = 92, TAB_W = 124, TAB_SLIDE_MS = 200;
constexpr int DIGIT_CELL = 24;
constexpr double PORTRAIT_SCALE = 0.9;
}  // namespace

// The ranking and exchange screens and the cooldown callback reach the arena's state through this
// one instance.
HightLadderUIView& HightLadderUIView::getInstance() {
    static Ref<HightLadderUIView> instance = makeRef<HightLadderUIView>();
    return *instance;
}

int32_t HightLadderUIView::cdMilliseconds(int32_t seconds) {
    // Multiplied in 64 bits and then clamped, because seconds from about 2.15 million up no longer
    // fit: 3,000,000 s would be 3,000,000,000 ms and comes back as 2,147,483,647.
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{seconds} * 1000, INT32_MIN, INT32_MAX));
}

std::string HightLadderUIView::cdText(int32_t milliseconds) {
    // The division drops the part of a second: 61,999 ms is formatted as 61 s.
    return "CD " + Util::formatDate3(milliseconds / 1000);
}

// Adds up the fight power of the heroes now in the team. No team gives 0, and an entry whose hero
// is not found in the pack adds nothing.
int32_t HightLadderUIView::teamPower() {
    int32_t power = 0;
    const auto& team = TitleUI::getInstance().data.inTeamResIDS;
    if (!team) return 0;
    for (const TeamResEntry& entry : *team) {
        if (Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(entry.gameID)) power += hero->fightPower;
    }
    return power;
}

// Starts the countdown for cdValue, in milliseconds, or raises the red mark at once when there is
// nothing to wait for.
void HightLadderUIView::startUpdateCD(bool restart) {
    // Once the screen has finished loading, a plain call leaves the countdown alone; only restart
    // replaces it then.
    if (!restart && initLoadFinished) return;
    if (cdValue <= 0) {
        isRedTip = true;
        return;
    }
    isRedTip = false;
    // The old trigger goes first, since the new one uses the same ID and update finds the
    // countdown by that ID.
    TimeManager::removeTriggerByID(TimeManager::TRIGGER_ID0);
    Ref<TimeTrigger> trigger = CorePool::getInstance().getInstanceFromPool<TimeTrigger>();
    // The callback captures nothing and goes through the singletons, so it does not depend on the
    // widgets of one showing and can run after the screen has closed.
    trigger->init(cdValue, TimeManager::TRIGGER_ID0, [] {
        HightLadderUIView::getInstance().isRedTip = true;
        TitleUI::getInstance().setHightLadderNum();
    });
    // A trigger that the manager does not take has no other owner, so it is disposed of here.
    if (!TimeManager::addTrigger(trigger)) trigger->dispose();
}

void HightLadderUIView::setTimeState(bool show) {
    // buildCooldown makes the back, the clear button and the cost together, so testing one of them
    // covers all three.
    if (!cdBack_) return;
    if (cdText_) cdText_->removeFromParent();
    // Dropped whatever show is. A null cdText_ is also what makes update stop asking for the time.
    cdText_ = nullptr;
    cdBack_->setVisible(show);
    clearBtn_->setVisible(show);
    cdCost_->setVisible(show);
}

void HightLadderUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.load({ROW_BG, ROW_CHALLENGE, ROW_CRUSH, HEADER, DIGITS, CHALLENGE, CRUSH, RANK_TAB, EXCHANGE_TAB, RESET,
                    CLEAR, RECORDS, RULES, CLOSE},
                   ATLAS, [this] {
                       // One load is enough here, as every picture comes from the same atlas, so
                       // no answers are counted as on the two side screens.
                       if (stillBuilding()) build();
                   });
}

Ref<GSimpleButton> HightLadderUIView::button(const std::string& picture, const std::string& label) {
    // Buttons come from the pool, and keep ties them to this showing, so callers need not dispose
    // of them.
    Ref<GSimpleButton> b = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    b->init2(pictures_.get(picture), label, FormatConfig::table().get("F121"));
    return b;
}

void HightLadderUIView::build() {
    container = makeRef<display::Container>();
    // Must precede buildList, which cuts each row's rank digits from this texture.
    sortNumberBitmapdata = pictures_.get(DIGITS);
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);
    buildTabs();
    buildHeader();
    buildList();
    buildCooldown();
    // Last, so that the header strip, which reaches under its corner, lies beneath it.
    closeBtn_ = pictures_.image(CLOSE, true);
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - closeBtn_->width() + 10, PANEL_Y - 16);
    // Opening the arena counts as having seen its notice; onDispose later has the title screen
    // redo its arena mark.
    TitleUI::getInstance().data.pvpRedBall = false;
    // Comes after buildHeader, which makes the records button; before that the call would do
    // nothing. An unset flag counts as no mark.
    setRecordBtn(TitleUI::getInstance().data.pvpRecordRedBall.value_or(false));
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void HightLadderUIView::buildTabs() {
    tabs_ = makeRef<GSprite>();
    // The full height of the visible screen, bands above and below the design area included.
    auto shade = makeRef<display::Quad>(TAB_W, AppConfig::AppH + AppConfig::App_TOP_2, 0x000000);
    shade->setAlpha(0.6);
    shade->setPosition(0, AppConfig::App_TOP);
    tabs_->addChild(shade);
    rankTab_ = button(RANK_TAB);
    exchangeTab_ = button(EXCHANGE_TAB);
    kit::place(*tabs_, rankTab_, (TAB_W - rankTab_->faceWidth()) / 2, 180);
    kit::place(*tabs_, exchangeTab_, (TAB_W - exchangeTab_->faceWidth()) / 2, 300);
    // Hidden and parked one tab width left of the visible edge until showOverHandler reveals the
    // strip and slides it in.
    tabs_->setVisible(false);
    kit::place(*container, tabs_, AppConfig::App_LEFT - TAB_W, 0);
}

void HightLadderUIView::buildHeader() {
    Ref<GBitmap> strip = pictures_.image(HEADER);
    strip->setWidth(LIST_W);
    strip->setColor(HEADER_TINT);
    kit::place(*container, strip, LIST_X, HEADER_Y);
    // The ranking's light label: the rank's white highlight reads beside it on the darkened strip.
    rankText_ = kit::text("F627", "");
    countsText_ = kit::text("F627", "");
    powerText_ = kit::text("F627", "");
    kit::place(*container, rankText_, LIST_X + 20, HEADER_Y + 16);
    kit::place(*container, countsText_, LIST_X + 220, HEADER_Y + 16);
    kit::place(*container, powerText_, LIST_X + 420, HEADER_Y + 16);
    // A missing player record counts as no fights left, so the reset button is made in that case
    // too.
    const int32_t left = data.selfInfo ? data.selfInfo->curFightCounts : 0;
    if (left <= 0) {
        resetBtn_ = button(RESET);
        kit::place(*container, resetBtn_, LIST_X + 340, HEADER_Y + 8);
    }
    recordBtn_ = button(RECORDS);
    rewardBtn_ = button(RULES);
    kit::place(*container, recordBtn_, PANEL_X + 20, PANEL_Y + PANEL_H - 60);
    kit::place(*container, rewardBtn_, PANEL_X + 20 + recordBtn_->faceWidth() + 20, PANEL_Y + PANEL_H - 60);
    // Called last because it fills the three texts and may hide the reset button, all made above.
    updateIntegrateShow();
}

// Rewrites the header from the current record, so it serves both the first build and later
// changes. It returns early when the header is not built or there is no player record, which
// leaves the texts as they were.
void HightLadderUIView::updateIntegrateShow() {
    if (!rankText_ || !data.selfInfo) return;
    const LadderSelf& me = *data.selfInfo;
    const std::string rank = "我的排名 " + std::to_string(me.sortRank);
    rankText_->setText(rank);
    rankText_->setTextFormat(FormatConfig::table().get("F35"), 5, static_cast<int32_t>(rank.size()));
    countsText_->setText("挑战次数" + std::to_string(me.curFightCounts) + "/" + std::to_string(me.maxFightCounts));
    powerText_->setText("战力" + std::to_string(teamPower()));
    // The button exists only if the screen was built with no fights left; once the count is
    // refilled it is hidden, not removed.
    if (resetBtn_ && me.curFightCounts != 0) resetBtn_->setVisible(false);
}

void HightLadderUIView::buildList() {
    rows_.clear();
    Ref<GSprite> content = makeRef<GSprite>();
    // Backgrounds and buttons, then portraits, then the texts, which take no touches.
    auto backs = makeRef<GSprite>(), portraits = makeRef<GSprite>(), texts = makeRef<GSprite>();
    // The texts are the top layer; without this they would take the taps meant for the buttons and
    // portraits below.
    texts->setTouchable(false);
    const int32_t myRank = data.selfInfo ? data.selfInfo->sortRank : 0;
    for (size_t i = 0; i < data.toFights.size(); ++i) {
        const LadderEntry& e = *data.toFights[i];
        // The row holds a reference to its entry, so a tap acts on the opponent that was drawn
        // even if the record's list is replaced meanwhile.
        Row row{.kind = rowKind(e.sortRank, myRank),
                .entry = data.toFights[i],
                .background = nullptr,
                .button = nullptr,
                .portrait = nullptr,
                .rankDigits = {}};
        const double y = ROW_PITCH * static_cast<double>(i);
        row.background = pictures_.image(ROW_BG);
        row.background->setWidth(ROW_W);
        kit::place(*backs, row.background, 0, y);
        // TYPE3 rows get the crush strip and the crush button; the other kinds share the challenge
        // pair. Strip and button test the same kind so that they match.
        Ref<GBitmap> strip = pictures_.image(row.kind == TYPE3 ? ROW_CRUSH : ROW_CHALLENGE);
        strip->setWidth(ROW_W);
        kit::place(*backs, strip, 0, y);
        row.button = button(row.kind == TYPE3 ? CRUSH : CHALLENGE);
        kit::place(*backs, row.button, BUTTON_X, y + BUTTON_Y);
        // The portrait is 87 * 0.9 = 78.3 wide. It takes touches of its own, as tapping it looks
        // up the line-up instead of starting a fight.
        row.portrait = shop_parts::icon(e.iconID, 87 * PORTRAIT_SCALE, true);
        kit::place(*portraits, row.portrait, 90, y + 12);
        kit::place(*texts, kit::text("F119", e.name), 200, y + 16);
        kit::place(*texts, kit::text("F118", "LV" + std::to_string(e.expLV)), 200, y + 50);
        kit::place(*texts, kit::text("F118", kit::lanText("STR2028") + "：" + std::to_string(e.fightPower)), 290,
                   y + 50);
        auto rank = makeRef<display::Container>();
        Util::getImgNumbers(sortNumberBitmapdata, DIGIT_CELL, std::to_string(e.sortRank), rank, row.rankDigits);
        kit::place(*texts, rank, 20, y + 40);
        rows_.push_back(std::move(row));
    }
    content->addChild(backs);
    content->addChild(portraits);
    content->addChild(texts);
    // Done after the loop, as names, levels and rank digits are all in this layer and do not
    // change while the screen stands.
    texts->flatten();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content, LIST_W, LIST_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // Five rows make 575 against a window of 400, so the list scrolls; three make 345 and fit.
    scroll_->setScrollContainerH(static_cast<int32_t>(ROW_PITCH * static_cast<double>(rows_.size())));
    kit::place(*container, scroll_, LIST_X, LIST_Y);
    if (rows_.empty()) ToolTip::getInstance().setDisplay(true, "内容为空");
}

void HightLadderUIView::buildCooldown() {
    // With no cooldown none of these widgets is made, and the code that uses them later relies on
    // null to tell.
    if (!data.selfInfo || data.selfInfo->CD <= 0) return;
    // Comes to 560, exactly where the list ends (160 + 400), so the strip does not cover a row.
    const double y = PANEL_Y + PANEL_H - 64;
    cdBack_ = pictures_.image(HEADER);
    cdBack_->setWidth(360);
    kit::place(*container, cdBack_, PANEL_X + PANEL_W - 380, y);
    clearBtn_ = button(CLEAR);
    kit::place(*container, clearBtn_, PANEL_X + PANEL_W - 380 + 230, y + 4);
    cdCost_ = kit::text("F119", std::to_string(data.selfInfo->CDMoney) + " 清除");
    kit::place(*container, cdCost_, PANEL_X + PANEL_W - 380 + 130, y + 14);
    // Shows the record's own value first; from the end of loading on, update replaces it with the
    // trigger's time.
    cdText_ = kit::text("F629", cdText(cdMilliseconds(data.selfInfo->CD)));
    kit::place(*container, cdText_, PANEL_X + PANEL_W - 380 + 16, y + 14);
}

void HightLadderUIView::setRecordBtn(bool on) {
    // Before build there is no button to mark; build then applies the flag kept in the title's
    // data.
    if (!recordBtn_) return;
    if (on) {
        // Past the end of the label that fills the face, and below the ladder list that would cover its top.
        recordBtn_->setTipNumber("", recordBtn_->faceWidth() - 8, -2);
    } else {
        recordBtn_->removeTipNumber();
    }
}

void HightLadderUIView::showClose(bool on) {
    if (closeBtn_) closeBtn_->setVisible(on);
}

void HightLadderUIView::showBestRankReward() {
    PVPExtrareward& board = PVPExtrareward::getInstance();
    // Does nothing unless the board has data and the reward is still to be announced.
    if (!board.data || !board.data->isExtraTIP) return;
    // Cleared before the board opens, so that another call does not show the same reward again.
    board.data->isExtraTIP = false;
    board.init();
}

void HightLadderUIView::showOverHandler() {
    BaseView::showOverHandler();
    // The strip is in place but hidden since buildTabs; from here the slide takes it to the
    // visible edge in 200 ms.
    tabs_->setVisible(true);
    tabSlide_ = CorePool::getInstance().getInstanceFromPool<MoveController>();
    tabSlide_->isBuff = false;
    // The member is emptied before the controller is disposed of, so neither update nor onDispose
    // touches it once it has gone back to the pool.
    tabSlide_->addMoveController(tabs_, AppConfig::App_LEFT, 0, static_cast<int>(TAB_SLIDE_MS),
                                 [this] { std::exchange(tabSlide_, nullptr)->dispose(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*rankTab_,
               [this] { NavigateManager::getInstance().setCurrentView(&HightLadderRankUIView::getInstance(), this); });
    kit::onTap(*exchangeTab_, [this] { guideExchange(); });
    // This button and the clear button exist only in some states of the record, hence the null
    // tests.
    if (resetBtn_) kit::onTap(*resetBtn_, [] { HighLadderHandler::getInstance().resetNumTip(); });
    if (clearBtn_) kit::onTap(*clearBtn_, [this] { askClearCD(); });
    kit::onTap(*recordBtn_, [] { HighLadderHandler::getInstance().SendCheckFightRecord(); });
    kit::onTap(*rewardBtn_, [] { HighLadderHandler::getInstance().SendCheckReward(); });
    // The handlers keep the row's index, which stays valid because rows_ does not change between
    // build and release; challenge and lookUp check it again.
    for (size_t i = 0; i < rows_.size(); ++i) {
        onListTap(*rows_[i].button, [this, i] { challenge(i); });
        onListTap(*rows_[i].portrait, [this, i] { lookUp(i); });
    }
    initLoadOver();
}

void HightLadderUIView::challenge(size_t row) {
    // A touch that ends while the list moves is part of a scroll and must not start a fight.
    if (row >= rows_.size() || (scroll_ && scroll_->isMoving())) return;
    const LadderEntry& e = *rows_[row].entry;
    // The result upload names the opponent by these.
    FightView& fight = FightView::getInstance();
    // Set before the request goes out, so that they are in place whenever the fight begins.
    fight.enemyID = e.playerID;
    fight.enemySortRank = e.sortRank;
    HighLadderHandler::getInstance().sendToPVPFight(e.sortRank);
}

void HightLadderUIView::lookUp(size_t row) {
    if (row >= rows_.size() || (scroll_ && scroll_->isMoving())) return;
    HighLadderHandler::getInstance().sendOpenTeams(rows_[row].entry->playerID);
}

// Asks first, naming the cost from the current record, or 0 without one. Only the right button
// sends the request; the left one has no handler and leaves things as they are.
void HightLadderUIView::askClearCD() {
    const int32_t cost = data.selfInfo ? data.selfInfo->CDMoney : 0;
    Util::showCommonPopBoard0({.text = "是否消耗" + std::to_string(cost) + "钻石清除CD？",
                               .leftLabel = "取消",
                               .rightLabel = "确定",
                               .rightHandler = [] { HighLadderHandler::getInstance().clearCD(); }});
}

// For the tutorial: the result tells whether the screen was ready, not whether a fight was
// requested. A loaded screen with an empty list also returns true.
bool HightLadderUIView::guideFight() {
    if (!initLoadFinished) return false;
    if (!rows_.empty()) challenge(0);
    return true;
}

// Serves both the tutorial and the exchange tab; false means the screen is still loading and
// nothing was opened.
bool HightLadderUIView::guideExchange() {
    if (!initLoadFinished) return false;
    NavigateManager::getInstance().setCurrentView(&HightLadderExchangeUIView::getInstance(), this);
    return true;
}

// The one closing rule for the arena, the ranking and the exchange. If the navigator's last model
// is the arena, it steps back to it; otherwise the current screen is closed. It is static so that
// the side screens can use it without an arena on show.
void HightLadderUIView::closeArenaScreen() {
    NavigateManager& nav = NavigateManager::getInstance();
    if (nav.getLastModel() == &getInstance()) {
        nav.back();
    } else {
        nav.closeCurModel();
    }
}

void HightLadderUIView::tapClose() {
    closeArenaScreen();
}

void HightLadderUIView::update() {
    BaseView::update();
    if (tabSlide_) tabSlide_->update();
    if (scroll_) scroll_->update();
    // cdText_ is null when there was no cooldown or it has run out, so the timer is then not asked
    // at all.
    if (!initLoadFinished || !cdText_) return;
    const int left = TimeManager::getTriggerTimeByID(TimeManager::TRIGGER_ID0);
    // VALID_VALUE is no time left but the mark that no countdown is running, so it is tested
    // before the number is formatted. The strip is then taken down once, as setTimeState also
    // drops the text.
    if (left == TimeManager::VALID_VALUE) {
        setTimeState(false);
    } else {
        cdText_->setText(cdText(left));
    }
}

void HightLadderUIView::onDispose() {
    ToolTip::getInstance().setDisplay(false, "");
    // The slide ends itself when it is done, so it is not kept in the scope.
    if (tabSlide_) std::exchange(tabSlide_, nullptr)->dispose();
    pictures_.dispose();
    sortNumberBitmapdata = nullptr;
    // The digits are released while the rows still own them, so this has to come before the clear.
    for (Row& row : rows_) Util::disposeVec(row.rankDigits);
    rows_.clear();
    // Sets the remaining widget references to null, so that the null tests in the update methods
    // hold between two showings.
    static_cast<HightLadderShowing&>(*this) = {};
    CorePool::getInstance().disposeIconSource();
    DataView<ArenaState>::onDispose();
    // Last, so that the title's arena mark is redone after this screen has let go of its state.
    TitleUI::getInstance().setHightLadderNum();
}
