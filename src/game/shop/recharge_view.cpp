/*
 * Builds the recharge screen out of the current RechargeList: a banner with VIP progress, an
 * optional strip of rewards, a scrolling list of packages and a side strip with the VIP button.
 * toInit loads the pictures in two steps, build lays out the parts and starts the entrance, and
 * showOverHandler connects the taps once the parts exist. A tap on a package sends its id on as an
 * order, and one on a reward opens the item by its code. The shown cards and rewards keep their
 * own ids, because data may be replaced while they stay on screen.
 */
#include "game/shop/recharge_view.h"

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/events/exercise_handler.h"
#include "game/home/title_ui.h"
#include "game/shop/vip_view.h"
#include "platform/utf8_text.h"

namespace {
const std::string CARD = "ui/game/icons/icon0_vip.png";
const std::string STRIP = "ui/game/icons/icon1_vip.png";
const std::string BANNER = "ui/game/icons/icon2_vip.png";
const std::string PICTURE = "ui/game/icons/icon3_vip.png";
const std::string VIP_BUTTON = "ui/game/icons/icon4_vip.png";
const std::string MARK = "ui/game/icons/icon7_vip.png";
const std::string FRAME = "ui/game/icons/icon465_vip.png";
const std::string DIAMOND = "ui/game/icons/icon232_vip.png";
const std::string CLOSE = "ui/game/icons/icon30.png";

constexpr double LIST_W = 705, LIST_X = 140, BANNER_Y = 70, BANNER_H = 96;
// The strip starts at 70 + 96 + 8 = 174 and pushes the list down to 312. With the strip the list
// ends at 312 + 248 = 560, without it at 174 + 388 = 562, so both layouts end at nearly the same
// height.
constexpr double STRIP_Y = BANNER_Y + BANNER_H + 8, STRIP_H = 132, REWARD_PITCH = 109, REWARD_SIDE = 80;
constexpr double LIST_Y_WITH_STRIP = STRIP_Y + STRIP_H + 6, LIST_Y_PLAIN = STRIP_Y;
constexpr double LIST_H_WITH_STRIP = 248, LIST_H_PLAIN = 388, COLUMN = 352, ROW = 125;
constexpr double LEFT_STRIP_W = 124, BAR_W = 463, STRIP_SLIDE_MS = 200;
}  // namespace

RechargeView& RechargeView::getInstance() {
    static Ref<RechargeView> instance = makeRef<RechargeView>();
    return *instance;
}

// isCard picks the wording: 0 with 60 gold gives "购买60钻石", while 1 gives the month card's name,
// "=60" and the diamond word from the language table. Unknown kinds read as plain packages.
std::string RechargeView::cardTitle(const RechargePackage& p) {
    const std::string diamonds = std::to_string(p.gold) + kit::lanText("STR73");
    switch (p.isCard) {
        case 1:
            return "月卡礼包=" + diamonds;
        case 2:
            return "年卡礼包=" + diamonds;
        case 3:
            return "终身礼包=" + diamonds;
        default:
            return "购买" + std::to_string(p.gold) + "钻石";
    }
}

// A running month or year card shows its days left, so monthCard = 12 gives "剩余12天"; at 0 the
// daily amount is offered instead. The lifetime card has no days to count and only says that it is
// owned. Plain packages show their price here.
std::string RechargeView::cardSecondLine(const RechargePackage& p, const RechargeList& list) {
    const std::string daily = "每日可领取" + std::to_string(DAILY_DIAMONDS) + kit::lanText("STR73");
    switch (p.isCard) {
        case 1:
            return list.monthCard > 0 ? "剩余" + std::to_string(list.monthCard) + "天" : daily;
        case 2:
            return list.yearCard > 0 ? "剩余" + std::to_string(list.yearCard) + "天" : daily;
        case 3:
            return list.LifeCard > 0 ? "已拥有" : daily;
        default:
            return "价格: ￥" + std::to_string(p.price);
    }
}

// Only plain packages name a bonus. Otherwise the text is empty, and buildList checks for that
// when it places the limit beside it.
std::string RechargeView::cardBonus(const RechargePackage& p) {
    return p.isCard == 0 && p.extrGold != 0 ? "另赠送" + std::to_string(p.extrGold) + "钻" : "";
}

// Cards use their second line for days or the daily offer, so their price goes here.
std::string RechargeView::cardLimit(const RechargePackage& p) {
    if (p.isCard == 0) return p.isLimit ? "(限购一次)" : "";
    return "价格: ￥" + std::to_string(p.price);
}

// Each card kind is matched with its own field of the list; a running month card does not make the
// year card owned. Plain packages are never owned.
bool RechargeView::owned(const RechargePackage& p, const RechargeList& list) {
    return (p.isCard == 1 && list.monthCard > 0) || (p.isCard == 2 && list.yearCard > 0) ||
           (p.isCard == 3 && list.LifeCard > 0);
}

void RechargeView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.load({CARD, STRIP, BANNER, PICTURE, VIP_BUTTON, MARK, FRAME, DIAMOND}, ATLAS, [this] {
        closeBtn_ = nullptr;
        // The close picture is loaded on its own, after the others, and build waits for it because
        // it places closeBtn_ first.
        Util::loadOneResource(CLOSE, [this](const Ref<LoadFile>& result) {
            // The texture is taken out before the load result is disposed. The check for a closed
            // view comes after that, so the result is released even when nothing is built.
            Ref<GTexture> close = result->result<GTexture>();
            result->dispose();
            if (!stillBuilding()) return;
            closeBtn_ = shop_parts::leftFace(close, true);
            build();
        });
    });
}

void RechargeView::build() {
    // The container must exist before the build steps, which all place their parts in it.
    container = makeRef<display::Container>();
    kit::place(*container, closeBtn_, AppConfig::AppW - AppConfig::App_LEFT - closeBtn_->width() - 6, 70);
    buildBanner();
    buildStrip();
    buildList();
    buildLeftStrip();
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void RechargeView::buildBanner() {
    banner_ = pictures_.image(BANNER);
    banner_->setWidth(LIST_W);
    banner_->setHeight(BANNER_H);
    kit::place(*container, banner_, LIST_X, BANNER_Y);
    progress_ = makeRef<display::Container>();
    // The progress row is for reading only and must not catch touches.
    progress_->setTouchable(false);
    kit::place(*container, progress_, LIST_X + 20, BANNER_Y + 12);
    Ref<GBitmap> frame = pictures_.image(FRAME);
    barFrame_ = frame;
    kit::place(*container, frame, LIST_X + (LIST_W - frame->width()) / 2, BANNER_Y + 56);
    bar_ = keep(CorePool::getInstance().getInstanceFromPool<GProgressBar>());
    bar_->init(GProgressBar::TYPE1, static_cast<int32_t>(BAR_W));
    // The bar stands in the middle of its frame, where its digits read.
    kit::place(*container, bar_, LIST_X + (LIST_W - BAR_W) / 2, frame->y() + (frame->height() - bar_->barH()) / 2);
    // Comes last here because it needs both the row and the bar, and the row must already be
    // placed: draw uses its x to centre the top level's label.
    setUpInfo();
}

// Before the banner is built there is nothing to draw on, so the call does nothing; afterwards it
// redraws the progress from the current data.
void RechargeView::setUpInfo() {
    if (!progress_ || !bar_) return;
    vip_progress::draw(*progress_, *bar_,
                       {.getChargeVcoin = data.getChargeVcoin,
                        .vipLevel = data.vipLevel,
                        .getVip_money = data.getVip_money,
                        .nextLevel = data.nextLevel,
                        .topLevel = data.vipLevel == data.nextLevel},
                       pictures_.get(DIAMOND));
}

void RechargeView::buildStrip() {
    // Icons and codes are emptied together, since a tap uses one index for both. This happens
    // before the early return, so a list without the strip leaves no old rewards behind.
    Util::disposeVec(rewardIcons_);
    rewardCodes_.clear();
    if (!data.charge) return;
    Ref<GBitmap> strip = pictures_.image(STRIP);
    strip_ = strip;
    strip->setWidth(LIST_W);
    strip->setHeight(STRIP_H);
    kit::place(*container, strip, LIST_X, STRIP_Y);
    // The row of rewards stands in the strip's middle, whatever their count.
    const double row = REWARD_SIDE + REWARD_PITCH * (static_cast<double>(data.AllItem.size()) - 1);
    // Three rewards take 80 + 2 * 109 = 298 points and start at 140 + (705 - 298) / 2 = 343.5.
    // With no rewards the row comes out negative, but then the loop places nothing.
    double x = LIST_X + (LIST_W - row) / 2;
    for (const RewardEntry& reward : data.AllItem) {
        Ref<GBitmap> icon = shop_parts::icon(reward.imageID, REWARD_SIDE, true);
        kit::place(*container, icon, x, STRIP_Y + (STRIP_H - REWARD_SIDE) / 2);
        rewardIcons_.push_back(icon);
        rewardCodes_.push_back(reward.code);
        x += REWARD_PITCH;
    }
}

void RechargeView::buildList() {
    // The cards stand in the order of the packages, and showOverHandler ties each tap to its index
    // here.
    cards_.clear();
    Ref<GSprite> content = makeRef<GSprite>();
    // Three layers: backgrounds and pictures, then the marks, then the texts.
    auto backs = makeRef<GSprite>(), marks = makeRef<GSprite>(), texts = makeRef<GSprite>();
    for (size_t i = 0; i < data.AllData.size(); ++i) {
        const RechargePackage& p = data.AllData[i];
        // Two cards to a row, filled left to right: i = 3 gives column 1 and row 1, so x = 352 and
        // y = 125.
        const double x = COLUMN * static_cast<double>(i % 2), y = ROW * static_cast<double>(i / 2);
        Card card;
        // The card keeps the id it was built from, so a tap orders the package shown even if data
        // has been replaced since.
        card.getId = p.getId;
        card.background = pictures_.image(CARD, true);
        kit::place(*backs, card.background, x, y);
        kit::place(*backs, pictures_.image(PICTURE), x + 14, y + 14);
        if (p.isShowInfo == 1) {
            Ref<GBitmap> mark = pictures_.image(MARK);
            kit::place(*marks, mark, x + card.background->width() - mark->width() - 4, y);
        }
        const double textX = x + 120;
        card.title = kit::text("F624", cardTitle(p));
        card.second = kit::text("F120", cardSecondLine(p, data));
        card.bonus = kit::text("F629", cardBonus(p));
        card.limit = kit::text("F629", cardLimit(p));
        kit::place(*texts, card.title, textX, y + 16);
        kit::place(*texts, card.second, textX, y + 50);
        kit::place(*texts, card.bonus, textX, y + 84);
        // A diamond package's limit stands 4 points after its bonus, which may be empty; a card's price opens the line.
        const double bonusW = card.bonus->text().empty() ? 0 : card.bonus->textWidth();
        kit::place(*texts, card.limit, p.isCard == 0 ? textX + bonusW + 4 : textX, y + 84);
        cards_.push_back(std::move(card));
    }
    content->addChild(backs);
    content->addChild(marks);
    content->addChild(texts);
    // Each layer draws as one cached picture once it is filled.
    backs->flatten();
    marks->flatten();
    texts->flatten();
    const double height = data.charge ? LIST_H_WITH_STRIP : LIST_H_PLAIN;
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(content, LIST_W, height, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    // Adding 1 before the whole-number division rounds an odd count up: 5 packages need 3 rows, or
    // 375 points. That scrolls in the 248 window and fits the 388 one.
    scroll_->setScrollContainerH(static_cast<int32_t>(static_cast<double>((data.AllData.size() + 1) / 2) * ROW));
    scroll_->setPosition(LIST_X, data.charge ? LIST_Y_WITH_STRIP : LIST_Y_PLAIN);
    container->addChild(scroll_);
}

void RechargeView::buildLeftStrip() {
    leftStrip_ = makeRef<GSprite>();
    // From the top of a taller screen to its foot.
    auto shade = makeRef<display::Quad>(LEFT_STRIP_W, AppConfig::AppH + AppConfig::App_TOP_2, 0x000000);
    shade->setY(AppConfig::App_TOP);
    shade->setAlpha(0.6);
    leftStrip_->addChild(shade);
    vipBtn_ = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    vipBtn_->init2(pictures_.get(VIP_BUTTON));
    kit::place(*leftStrip_, vipBtn_, (LEFT_STRIP_W - vipBtn_->faceWidth()) / 2, 200);
    // The strip waits unseen, one full width left of the screen's edge, until showOverHandler
    // reveals it and slides it in.
    leftStrip_->setVisible(false);
    kit::place(*container, leftStrip_, AppConfig::App_LEFT - LEFT_STRIP_W, 0);
}

// Does nothing while the button does not exist. A flag the server has not sent counts as no dot.
void RechargeView::setVipBtnRedBall() {
    if (!vipBtn_) return;
    if (TitleUI::getInstance().data.vipBagRed.value_or(false)) {
        // 26 right of and 48 above the button's middle: its top edge, as on every other button; from the
        // top-left corner the dot would float above the button.
        vipBtn_->setTipNumber("", vipBtn_->faceWidth() / 2 + 26, vipBtn_->faceHeight() / 2 - 48);
    } else {
        vipBtn_->removeTipNumber();
    }
}

void RechargeView::showOverHandler() {
    BaseView::showOverHandler();
    // The parts used from here on come from build, so this must not run before it.
    leftStrip_->setVisible(true);
    stripSlide_ = CorePool::getInstance().getInstanceFromPool<MoveController>();
    stripSlide_->isBuff = false;
    // When the slide ends, the field is emptied before the controller is disposed, so neither
    // update nor onDispose touches it again.
    stripSlide_->addMoveController(leftStrip_, AppConfig::App_LEFT, 0, static_cast<int>(STRIP_SLIDE_MS),
                                   [this] { std::exchange(stripSlide_, nullptr)->dispose(); });
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*vipBtn_, [this] { tapVip(); });
    // Cards use the list's own tap handling because they lie in the scroller; the buttons outside
    // it use the plain one.
    for (size_t i = 0; i < cards_.size(); ++i) {
        onListTap(*cards_[i].background, [this, i] { tapCard(i); });
    }
    for (size_t i = 0; i < rewardIcons_.size(); ++i) kit::onTap(*rewardIcons_[i], [this, i] { tapReward(i); });
    initLoadOver();
    setVipBtnRedBall();
}

void RechargeView::tapCard(size_t index) {
    // A tap while the list is moving is ignored, so that scrolling does not start a purchase. The
    // index check covers a tap that arrives after the cards were cleared.
    if (index >= cards_.size() || (scroll_ && scroll_->isMoving())) return;
    sendOrderId(cards_[index].getId);
}

void RechargeView::tapReward(size_t index) {
    // The strip stays as built while later lists replace data: an icon opens the reward it shows.
    if (index >= rewardCodes_.size() || (scroll_ && scroll_->isMoving())) return;
    DataConfig::getEquipByCode(rewardCodes_[index]);
}

void RechargeView::tapVip() {
    // The mark is set before the request goes out, so it already stands when the answer arrives.
    VipView::getInstance().vipMark = 1;
    ExerciseHandler::getInstance().SendVip();
}

// With an earlier model to return to, only the current one is closed; without one, the navigation
// goes back.
void RechargeView::tapClose() {
    NavigateManager& nav = NavigateManager::getInstance();
    if (nav.getLastModel()) {
        nav.closeCurModel();
    } else {
        nav.back();
    }
}

void RechargeView::update() {
    BaseView::update();
    // The slide exists only while it runs, and the button and list only once built, hence the
    // checks.
    if (stripSlide_) stripSlide_->update();
    if (vipBtn_) vipBtn_->update();
    if (scroll_) scroll_->update();
}

void RechargeView::onDispose() {
    // A view closed during the slide still holds its controller. It is ended first, before the
    // strip it moves is let go.
    if (stripSlide_) std::exchange(stripSlide_, nullptr)->dispose();
    pictures_.dispose();
    // The close picture was loaded apart from pictures_, so it has to be released by its own path.
    LoadManager::getInstance().disposeByUrl(CLOSE);
    Util::disposeVec(rewardIcons_);
    // Assigning an empty value through the base resets all the fields of RechargeShowing at once
    // and leaves the rest of the view alone; a field added there is reset without a change here.
    static_cast<RechargeShowing&>(*this) = {};
    cards_.clear();
    DataView<RechargeList>::onDispose();
    TitleUI::getInstance().updateAllInfo();
}

namespace vip_progress {

// The row is emptied and laid out anew on each call, so repeated calls do not pile up labels.
// Unless the top level is reached, each place returns the x for the next piece, which lets the row
// adapt to the width of its numbers.
void draw(display::Container& row, GProgressBar& bar, const Figures& f, const Ref<GTexture>& diamond) {
    row.removeChildren();
    const std::string current = kit::lanText("STR1187") + std::to_string(f.vipLevel);
    // The format's end is counted in characters, not bytes, because the label may hold multi-byte
    // UTF-8 text.
    Ref<GTextField> level = kit::text("F655", current);
    // From the third character on, the level stands out.
    level->setTextFormat(FormatConfig::table().get("F644"), 2, static_cast<int32_t>(charCount(current)));
    // The label's position is worked out on the screen, so the row's own x is taken off, and then
    // half the text's width to centre it.
    if (f.topLevel) {
        // Only the level, centred 63 points right of the screen's middle.
        kit::place(row, level, AppConfig::AppHALFW + 63 - row.x() - level->textWidth() / 2, 0);
    } else {
        double x = kit::place(row, level, 0, 0, 24);
        // The amount still missing: with 320 of 500 charged it shows 180.
        const std::string more = kit::lanText("STR1189") + std::to_string(f.getVip_money - f.getChargeVcoin);
        x = kit::place(row, kit::text("F655", more), x, 0, 5);
        Ref<GBitmap> icon = GBitmap::getGBitmap(diamond);
        icon->setTouchable(false);
        x = kit::place(row, icon, x, -4, 10);
        kit::place(row, kit::text("F655", kit::lanText("STR1190") + std::to_string(f.nextLevel)), x, 0);
    }
    // The value is capped at the goal, so 620 charged against 500 fills the bar as 500 of 500
    // instead of running past its end.
    const int64_t value = f.getChargeVcoin >= f.getVip_money ? f.getVip_money : f.getChargeVcoin;
    bar.setBar(value, f.getVip_money);
}

}  // namespace vip_progress
