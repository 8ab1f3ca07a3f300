/*
 * Runs a panel of tabs and swaps the content of the chosen one. Two picture loads answer before
 * build makes the tabs, which dropTabs has first cut down to those the flags allow. A tap goes
 * through tabTap: the old tab's part is disposed, then select marks the new tab and showTab starts
 * its content, either by handing this panel to the part or by sending a request. Once the panel is
 * built, btnName, texName and tabs_ share one index and have to change together. The tabs are made
 * anew at each opening, while the flags outlive it.
 */
#include "game/events/splendid_activities_tip.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "game/events/all_fund.h"
#include "game/events/cumulative_recharge.h"
#include "game/events/double_bonus.h"
#include "game/events/everyday_recharge.h"
#include "game/events/exercise_handler.h"
#include "game/home/home_view.h"
#include "game/shop/web_shop_handler.h"

namespace {

const std::string TAB = "ui/game/icons/icon0.png";
const std::string CLOSE = "ui/game/icons/icon458.png";
const std::string CONTENT_BG = "ui/game/icons/icon113.png";
// The icon of each label, in the order of the labels.
const std::vector<std::string> ICONS = {"ui/game/icons/icon1.png", "ui/game/icons/icon2.png", "ui/game/icons/icon6.png",
                                        "ui/game/icons/icon7.png"};

constexpr double TAB_X = 78, ICON_X = 18, TAB_Y = 84, TAB_PITCH = 80;
}  // namespace

SplendidActivitiesTip& SplendidActivitiesTip::getInstance() {
    static Ref<SplendidActivitiesTip> instance = makeRef<SplendidActivitiesTip>();
    return *instance;
}

void SplendidActivitiesTip::toInit() {
    id = ACTION_ID;
    LoadingUI::getInstance().show();
    addMaskBG(3);
    answers_ = 0;
    auto answered = [this] {
        // Either load may answer first; the second answer builds, unless the panel has been closed
        // by then.
        if (++answers_ == 2 && isOpen()) build();
    };
    std::vector<std::string> urls = {TAB};
    urls.insert(urls.end(), ICONS.begin(), ICONS.end());
    pictures_.load(urls, ATLAS + std::string(AppConfig::FILE_ATLAS_PNG_JPG), answered);
    files_.load({CLOSE, CONTENT_BG}, "", answered);
}

void SplendidActivitiesTip::dropTabs() {
    // Starts from the four labels, so a flag that has changed since brings its tab back.
    btnName = allLabels();
    texName.clear();
    for (const std::string& icon : ICONS) texName.push_back(pictures_.get(icon));
    // A dropped tab loses its label and its icon together.
    auto drop = [this](const std::string& label) {
        auto it = std::find(btnName.begin(), btnName.end(), label);
        if (it == btnName.end()) return;
        // The icon goes first, because its place is worked out from the iterator, which erasing
        // the label invalidates. Without the double activity CUMULATIVE moves from index 3 to 2,
        // and its icon moves with it.
        texName.erase(texName.begin() + (it - btnName.begin()));
        btnName.erase(it);
    };
    if (showDouble.empty()) drop(DOUBLE);
    if (!showRecharge) drop(CUMULATIVE);
}

void SplendidActivitiesTip::build() {
    dropTabs();
    closeBtn_ = keep(kit::boardFrame(*this, W, H, "精彩活动", true, files_.get(CLOSE)).closeBtn);
    contentBG_ = keep(files_.image(CONTENT_BG));
    addChild(contentBG_);
    // The close stands above the content picture.
    addChild(closeBtn_);

    TextFormat* format = FormatConfig::table().get("F205");
    for (size_t i = 0; i < btnName.size(); ++i) {
        Tab tab;
        tab.button = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
        tab.button->init2(pictures_.get(TAB), btnName[i], format);
        // Four tabs stand at 84, 164, 244 and 324; a dropped one leaves no gap, because i counts
        // the remaining labels.
        const double y = TAB_Y + TAB_PITCH * static_cast<double>(i);
        tab.button->setPosition(TAB_X, y);
        addChild(tab.button);
        // The icon only shows the selection; taps go to the label button.
        tab.icon = keep(kit::picture(texName[i]));
        tab.icon->setPosition(ICON_X, y + (tab.button->faceHeight() - tab.icon->height()) / 2);
        addChild(tab.icon);
        tabs_.push_back(tab);
    }
    // Set before showTab, since showsTab answers false until then, and a part that asked during
    // its init would be refused.
    built_ = true;
    select(curTabIndex);
    showTab(curTabIndex);
    showRed();
    setPosition(AppConfig::AppHALFW - W / 2, AppConfig::AppHALFH - H / 2);
    addToLayer(3);
    show();
    LoadingUI::getInstance().loadingComplete();
}

void SplendidActivitiesTip::select(int32_t index) {
    for (size_t i = 0; i < tabs_.size(); ++i) {
        const bool on = static_cast<int32_t>(i) == index;
        if (on) {
            tabs_[i].button->setSelectBtn(true);
            tabs_[i].icon->backToColor();
        } else {
            tabs_[i].button->backSelectBtn();
            tabs_[i].icon->setGray();
        }
    }
}

void SplendidActivitiesTip::placeContentBackground(bool fund) {
    // Both areas end at 476 (72 + 404 and 118 + 358), so the fund's picture just loses its upper
    // 46 points.
    const display::Rect area = fund ? FUND_CONTENT : CONTENT;
    contentBG_->setPosition(area.x, area.y);
    contentBG_->setWidth(area.width);
    contentBG_->setHeight(area.height);
}

// DAILY and FUND are never dropped and are known by index 0 and 1. The tabs after them can shift,
// so they are told apart by label: index 2 is CUMULATIVE when DOUBLE is missing. The daily and
// cumulative tabs just send a request here, and an index outside the list does nothing.
void SplendidActivitiesTip::showTab(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(btnName.size())) return;
    const std::string& label = btnName[static_cast<size_t>(index)];
    placeContentBackground(index == 1);
    if (index == 0) {
        WebShopHandler::getInstance().sendSeeEveryday();
    } else if (index == 1) {
        AllFund::getInstance().init(*this);
    } else if (label == DOUBLE) {
        DoubleBonus::getInstance().init(*this);
    } else if (label == CUMULATIVE) {
        ExerciseHandler::getInstance().sendSeeRecharge();
    }
}

// Has to mirror showTab, so that the part that was started is the part disposed.
void SplendidActivitiesTip::disposeTab(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(btnName.size())) return;
    const std::string& label = btnName[static_cast<size_t>(index)];
    if (index == 0) {
        EverydayRecharge::getInstance().dispose();
    } else if (index == 1) {
        AllFund::getInstance().dispose();
    } else if (label == DOUBLE) {
        DoubleBonus::getInstance().dispose();
    } else if (label == CUMULATIVE) {
        CumulativeRecharge::getInstance().dispose();
    }
}

void SplendidActivitiesTip::tabTap(int32_t index) {
    if (!built_ || index < 0 || index >= static_cast<int32_t>(tabs_.size())) return;
    // The old index is kept for disposeTab, which runs before the new content starts. A tap on the
    // current tab makes both indexes equal, so its part is disposed and started again.
    lastTabIndex = curTabIndex;
    curTabIndex = index;
    disposeTab(lastTabIndex);
    select(curTabIndex);
    showTab(curTabIndex);
}

void SplendidActivitiesTip::showRed() {
    // With no tabs on screen there is nothing to mark; build calls this again and reads the flags
    // then.
    if (tabs_.size() < 2) return;
    promotion_parts::redBall(*tabs_[0].button, tabs_[0].button->faceWidth(), ER_isRed);
    promotion_parts::redBall(*tabs_[1].button, tabs_[1].button->faceWidth(), AF_isRed);
    // The cumulative ball follows its label, wherever the tab stands; with no such tab it shows nowhere.
    for (size_t i = 2; i < tabs_.size(); ++i) {
        if (btnName[i] == CUMULATIVE)
            promotion_parts::redBall(*tabs_[i].button, tabs_[i].button->faceWidth(), CR_isRed);
    }
}

bool SplendidActivitiesTip::showsTab(std::string_view label) const {
    // built_ is tested as well because btnName keeps its labels while the panel is closed, and
    // index 0 would then match DAILY.
    if (!built_ || showState == SHOW_NOING || curTabIndex < 0 || curTabIndex >= static_cast<int32_t>(btnName.size())) {
        return false;
    }
    return btnName[static_cast<size_t>(curTabIndex)] == label;
}

void SplendidActivitiesTip::toRecharge() {
    SplendidActivitiesTip& panel = getInstance();
    // While the panel may not close yet (its opening, or a closing already under way) the tap is refused: the
    // recharge screen would otherwise open under a panel that stays.
    if (!panel.canHide()) return;
    panel.hide();
    ExerciseHandler::getInstance().SendVip();
    WebShopHandler& shop = WebShopHandler::getInstance();
    shop.vipboo = 0;
    shop.SendCheckCharge();
}

void SplendidActivitiesTip::showOverHandler() {
    kit::onTap(*closeBtn_, [this] { hide(); });
    for (size_t i = 0; i < tabs_.size(); ++i) {
        kit::onTap(*tabs_[i].button, [this, i] { tabTap(static_cast<int32_t>(i)); });
    }
    initLoadOver();
    HomeView::getInstance().isMoving = false;
}

void SplendidActivitiesTip::update() {
    BasePopBoard::update();
    if (!built_) return;
    AllFund::getInstance().update();
    CumulativeRecharge::getInstance().update();
}

void SplendidActivitiesTip::onDispose() {
    // Disposed before its pictures came: the loading indicator goes with it.
    if (!built_) LoadingUI::getInstance().loadingComplete();
    // The content of the tab shown goes too, so that every opening builds its first tab afresh.
    if (built_) disposeTab(curTabIndex);
    built_ = false;
    pictures_.dispose();
    files_.dispose();
    // The tip numbers come off while tabs_ still holds the buttons, which were taken from the
    // pool.
    for (Tab& tab : tabs_) tab.button->removeTipNumber();
    // Comes after disposeTab, which needs curTabIndex; the reset sets that index back to 0, the
    // first tab.
    static_cast<SplendidShowing&>(*this) = {};
    removeChildren();
    btnName = allLabels();
    HomeView::getInstance().isMoving = true;
    BasePopBoard::onDispose();
}
