/*
 * Shows one VIP level at a time, with its gift, claim state and privilege lines, under a bar of
 * the player's progress. toInit starts two picture loads; once both have answered, build lays out
 * the screen and fills it for the player's own level. The arrows then step counts through
 * data.vip, and setVip and txtInfo redraw the gift and the lines. claim sends the gift id of the
 * entry at counts, and markClaimed writes the result into data. showOverHandler attaches the
 * button taps and needs the widgets build has made; onDispose lets them all go.
 */
#include "game/shop/vip_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_progress_bar.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/shop/recharge_view.h"

namespace {
const std::string BANNER = "ui/game/icons/icon2_vip.png";
const std::string TITLE_BG = "ui/game/icons/icon5_vip.png";
const std::string CLAIM = "ui/game/icons/icon6_vip.png";
const std::string DIAMOND = "ui/game/icons/icon232_vip.png";
const std::string FRAME = "ui/game/icons/icon465_vip.png";
const std::string ARROW = "ui/game/icons/icon600.png";
const std::string CLOSE = "ui/game/icons/icon30.png";
const std::string BACK = "ui/game/icons/icon33.png";

// Each row is derived from the one above, so changing PANEL_Y or BANNER_H moves everything below
// it. With these numbers the banner stands at 98, the reward title at 206, the icons at 246, the
// privilege title at 346 and the lines from 386 to 586, inside the panel's bottom edge at 624.
constexpr double PANEL_W = 760, PANEL_H = 540, PANEL_X = (960 - PANEL_W) / 2, PANEL_Y = 84;
constexpr double BANNER_Y = PANEL_Y + 14, BANNER_H = 96, BAR_W = 463;
constexpr double REWARD_TITLE_Y = BANNER_Y + BANNER_H + 12, REWARD_Y = REWARD_TITLE_Y + 40, REWARD_PITCH = 90;
constexpr double PRIVILEGE_TITLE_Y = REWARD_Y + 100, LINES_Y = PRIVILEGE_TITLE_Y + 40, LINES_W = 640, LINES_H = 200;
constexpr double REWARD_SIDE = 76;
}  // namespace

VipView& VipView::getInstance() {
    static Ref<VipView> instance = makeRef<VipView>();
    return *instance;
}

int32_t VipView::firstPosition(const VipPage& page, int32_t vipLevel) {
    // The early return also keeps std::clamp from an upper bound below its lower one, which is
    // undefined. The level serves directly as a position: with 16 entries, level 3 gives 3 and
    // level 20 gives 15.
    if (page.vip.empty()) return -1;
    return std::clamp<int32_t>(vipLevel, 0, static_cast<int32_t>(page.vip.size()) - 1);
}

std::vector<std::string> VipView::privilegeLines(const std::string& description) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        // Empty pieces are kept, so "a$$b" gives three lines with a blank one in the middle, and
        // an empty description gives one empty line.
        const size_t end = description.find('$', start);
        lines.push_back(description.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void VipView::open() {
    NavigateManager& nav = NavigateManager::getInstance();
    nav.setCurrentView(this, nav.getCurrentView());
}

// Guards the casts to size_t in the methods below: the -1 that firstPosition gives for an empty
// list fails here instead of turning into a huge index.
bool VipView::hasEntry(int32_t position) const {
    return position >= 0 && position < static_cast<int32_t>(data.vip.size());
}

void VipView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    // Zeroed before either load starts, so that an answer arriving from within load() would still
    // count.
    answered_ = 0;
    // The screen builds once both groups have answered.
    auto done = [this] {
        // The increment comes first in the condition, so both answers are counted; stillBuilding
        // is asked only at the second one and stops the build when the screen is no longer waiting
        // for it.
        if (++answered_ == 2 && stillBuilding()) build();
    };
    pictures_.load({BANNER, TITLE_BG, CLAIM, DIAMOND, FRAME}, ATLAS, done);
    plain_.load({ARROW, CLOSE, BACK}, "", done);
}

void VipView::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, false);

    Ref<GBitmap> banner = pictures_.image(BANNER);
    banner->setWidth(PANEL_W - 100);
    banner->setHeight(BANNER_H);
    kit::place(*container, banner, PANEL_X + 50, BANNER_Y);
    progress_ = makeRef<display::Container>();
    progress_->setTouchable(false);
    // Clear of the back button over the banner's left corner.
    kit::place(*container, progress_, PANEL_X + 110, BANNER_Y + 12);
    Ref<GBitmap> frame = pictures_.image(FRAME);
    kit::place(*container, frame, PANEL_X + (PANEL_W - frame->width()) / 2, BANNER_Y + 56);
    bar_ = keep(CorePool::getInstance().getInstanceFromPool<GProgressBar>());
    bar_->init(GProgressBar::TYPE1, static_cast<int32_t>(BAR_W));
    // The bar stands in the middle of its frame, where its digits read.
    kit::place(*container, bar_, PANEL_X + (PANEL_W - BAR_W) / 2, frame->y() + (frame->height() - bar_->barH()) / 2);

    // The dark sheet starts 4 above the reward title and is 390 high, so it ends at 592, 6 below
    // the privilege lines.
    auto dark = makeRef<display::Quad>(PANEL_W - 100, LINES_Y + LINES_H - REWARD_TITLE_Y + 10, 0x141a22);
    dark->setAlpha(0.7);
    dark->setTouchable(false);
    kit::place(*container, dark, PANEL_X + 50, REWARD_TITLE_Y - 4);
    for (double y : {REWARD_TITLE_Y, PRIVILEGE_TITLE_Y}) {
        Ref<GBitmap> back = pictures_.image(TITLE_BG);
        kit::place(*container, back, AppConfig::AppHALFW - back->width() / 2, y);
    }
    // Both titles start empty and without a position; setVip gives them their text and centres
    // them.
    rewardTitle_ = kit::text("F50", "");
    privilegeTitle_ = kit::text("F50", "");
    container->addChild(rewardTitle_);
    container->addChild(privilegeTitle_);
    rewards_ = makeRef<display::Container>();
    kit::place(*container, rewards_, PANEL_X + 90, REWARD_Y);

    const double claimX = PANEL_X + PANEL_W - 220, claimY = REWARD_Y + 14;
    lingquBtn = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    lingquBtn->init2(pictures_.get(CLAIM), "领取", FormatConfig::table().get("F121"));
    kit::place(*container, lingquBtn, claimX, claimY);
    // The grey picture lies exactly where the button does and gets no tap handler, so a gift not
    // yet reached looks like a button but sends nothing.
    lingquGrey = pictures_.image(CLAIM);
    lingquGrey->setGray();
    lingquGrey->setVisible(false);
    kit::place(*container, lingquGrey, claimX, claimY);
    lingedInfo = kit::text("F32", "已领取");
    lingedInfo->setVisible(false);
    kit::place(*container, lingedInfo, claimX + 20, claimY + 10);

    leftArrow_ = plain_.image(ARROW, true);
    kit::place(*container, leftArrow_, PANEL_X + 6, PANEL_Y + PANEL_H / 2);
    rightArrow_ = plain_.image(ARROW, true);
    Util::mirror(rightArrow_.get(), true);
    kit::place(*container, rightArrow_, PANEL_X + PANEL_W - 6, PANEL_Y + PANEL_H / 2);

    lineContent_ = makeRef<GSprite>();
    scroll_ = keep(makeRef<ScrollController>());
    scroll_->isShowBar = false;
    scroll_->init(lineContent_, LINES_W, LINES_H, Scene::getInstance().displayStage);
    scroll_->updateScroll();
    kit::place(*container, scroll_, AppConfig::AppHALFW - LINES_W / 2, LINES_Y);

    // The buttons stand over the banner's corners.
    closeBtn_ = shop_parts::leftFace(plain_.get(CLOSE), true);
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - closeBtn_->width() - 6, PANEL_Y - 14);
    backBtn_ = plain_.image(BACK, true);
    kit::place(*container, backBtn_, PANEL_X + 6, PANEL_Y - 14);

    setUpInfo();
    // The entry shown first follows TitleUI's level, while the bar and the claim state are worked
    // out from data.vipLevel.
    const int32_t first = firstPosition(data, TitleUI::getInstance().getMyVipLevel());
    // With an empty list first is -1, which setVip and txtInfo take as nothing to show. counts
    // stays at 0 instead, because the remainder in browse relies on a position that is not
    // negative.
    counts = std::max(first, 0);
    setVip(first);
    txtInfo(first);
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void VipView::setUpInfo() {
    if (!progress_ || !bar_) return;
    // Levels count from 0, so the top one equals the last position: with 16 entries, topLevel is
    // true at level 15.
    vip_progress::draw(*progress_, *bar_,
                       {.getChargeVcoin = data.getChargeVcoin,
                        .vipLevel = data.vipLevel,
                        .getVip_money = data.getVip_money,
                        .nextLevel = data.nextLevel,
                        .topLevel = data.vipLevel == static_cast<int32_t>(data.vip.size()) - 1},
                       pictures_.get(DIAMOND));
}

void VipView::setVip(int32_t position) {
    Util::disposeVec(rewardIcons_);
    if (!rewards_) return;
    rewards_->removeChildren();
    // With no entry to show: no gift, titles or claim.
    if (!hasEntry(position)) {
        // All three claim widgets are hidden here because an earlier entry may have left one of
        // them showing.
        lingquBtn->setVisible(false);
        lingquGrey->setVisible(false);
        lingedInfo->setVisible(false);
        rewardTitle_->setText("");
        privilegeTitle_->setText("");
        return;
    }
    const VipLevelEntry& entry = data.vip[static_cast<size_t>(position)];
    for (size_t i = 0; i < entry.arr.size(); ++i) {
        Ref<GBitmap> icon = shop_parts::icon(entry.arr[i].imageID, REWARD_SIDE, true);
        // Icons stand 90 apart and are 76 wide, which leaves 14 between them; the third starts at
        // 180.
        kit::place(*rewards_, icon, REWARD_PITCH * static_cast<double>(i), 0);
        const int32_t code = entry.arr[i].code;
        // The code is captured by value, so the tap does not depend on the entry still being in
        // data.vip.
        kit::onTap(*icon, [code] { DataConfig::getEquipByCode(code); });
        rewardIcons_.push_back(icon);
    }
    // The three conditions exclude each other, so exactly one widget shows: the button for a
    // reached and unclaimed gift, the grey picture for one not reached, the text for one claimed.
    const bool reached = data.vipLevel >= entry.lev;
    lingquBtn->setVisible(reached && !entry.ling);
    lingquGrey->setVisible(!reached && !entry.ling);
    lingedInfo->setVisible(entry.ling);
    rewardTitle_->setText("VIP" + std::to_string(entry.lev) + "奖励");
    // The width is read after setText because it depends on the label, which grows from "VIP9" to
    // "VIP10".
    rewardTitle_->setPosition(AppConfig::AppHALFW - rewardTitle_->textWidth() / 2, REWARD_TITLE_Y + 6);
    privilegeTitle_->setText("VIP" + std::to_string(entry.lev) + "特权");
    privilegeTitle_->setPosition(AppConfig::AppHALFW - privilegeTitle_->textWidth() / 2, PRIVILEGE_TITLE_Y + 6);
}

void VipView::txtInfo(int32_t position) {
    for (const Ref<GTextField>& line : lines_) line->removeFromParent();
    lines_.clear();
    if (!lineContent_) return;
    if (hasEntry(position)) {
        for (const std::string& text : privilegeLines(data.vip[static_cast<size_t>(position)].description)) {
            Ref<GTextField> line = kit::text("F622", text);
            // The size before the push is the row number, so the first line stands at 0 and the
            // third at 46.
            kit::place(*lineContent_, line, 0, LINE_PITCH * static_cast<double>(lines_.size()));
            lines_.push_back(line);
        }
    }
    // Back to the top, or a level opened after scrolling down would start in the middle of its
    // text. The height follows the number of lines: five make 115, and no entry makes 0.
    scroll_->setContentY(0);
    scroll_->setScrollContainerH(static_cast<int32_t>(LINE_PITCH * static_cast<double>(lines_.size())));
}

void VipView::browse(int direction) {
    const int32_t size = static_cast<int32_t>(data.vip.size());
    if (size == 0) return;
    // Adding size keeps the sum from going negative, since % keeps the sign in C++. With 16
    // entries, a step of -1 from 0 gives 15, and a step of 1 from 15 gives 0.
    counts = (counts + direction + size) % size;
    setVip(counts);
    txtInfo(counts);
}

void VipView::claim() {
    if (!hasEntry(counts)) return;
    // Nothing changes on the screen yet; the claimed state is set by markClaimed. Whether the gift
    // is due is not tested here, as setVip shows the button only for a reached, unclaimed entry.
    ExerciseHandler::getInstance().SendgetVipBag(data.vip[static_cast<size_t>(counts)].getId);
}

void VipView::markClaimed(int32_t giftId) {
    // The mark goes into data as well as onto the widgets, so setVip still shows the gift as
    // claimed after browsing away and back.
    for (VipLevelEntry& entry : data.vip) {
        if (entry.getId == giftId) entry.ling = true;
    }
    if (lingquBtn) lingquBtn->setVisible(false);
    if (lingedInfo) lingedInfo->setVisible(true);
}

void VipView::tapBack() {
    NavigateManager::getInstance().back();
}

// Leaves for the home screen whatever view came before, while tapBack follows the navigator's back
// screen.
void VipView::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
}

void VipView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*backBtn_, [this] { tapBack(); });
    kit::onTap(*leftArrow_, [this] { browse(-1); });
    kit::onTap(*rightArrow_, [this] { browse(1); });
    kit::onTap(*lingquBtn, [this] { claim(); });
    initLoadOver();
}

void VipView::update() {
    BaseView::update();
    // Both pointers are null before build and after onDispose, so a frame at either time passes
    // over them.
    if (lingquBtn) lingquBtn->update();
    if (scroll_) scroll_->update();
}

void VipView::onDispose() {
    RechargeView::getInstance().setVipBtnRedBall();
    TitleUI::getInstance().setVipTipNum();
    TitleUI::getInstance().updateAllInfo();
    pictures_.dispose();
    plain_.dispose();
    Util::disposeVec(rewardIcons_);
    // One assignment empties every field of VipShowing, so a field added there needs no line here.
    // The three claim widgets are members of VipView itself and have to be cleared one by one,
    // which is what makes the null tests in markClaimed and update work.
    static_cast<VipShowing&>(*this) = {};
    lingquBtn = nullptr;
    lingquGrey = nullptr;
    lingedInfo = nullptr;
    counts = 0;
    DataView<VipPage>::onDispose();
}
