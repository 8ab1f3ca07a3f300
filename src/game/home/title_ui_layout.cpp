// The regions of the top bar: the player block with the resource bar, the bottom menu with its mask, the left
// column with recruitment and shop, the right column; and the refreshes of their texts. Places follow the visible
// screen's edges, all four: on a screen taller than the design area the top row and the columns under it keep to the
// top edge and the bottom row to the bottom one. The tutorial frames the recruitment, menu, world-map and friends
// buttons where they stand here (`GuideRect`'s edges).
#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/core_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/tween/move_and_back_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/home/change_player_icon_tip.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/login/select_server_ui_view.h"

namespace {
// The player block.
constexpr double PORTRAIT_X = 12, PORTRAIT_Y = 8, PORTRAIT_SIZE = 76, LEVEL_Y = 86;
constexpr double NAME_X = 100, NAME_Y = 12, VIP_X = 100, VIP_Y = 50, VIP_DIGITS_X = 150, VIP_DIGITS_Y = 54;
constexpr int VIP_CELL = 14;
// The resource bar: gold coins, diamonds and energy, each a plus button with its value right-aligned before the plus.
constexpr double MONEY_X = 250, GOLD_X = 430, LIFE_FROM_RIGHT = 200, RESOURCE_Y = 8, RESOURCE_W = 170, RESOURCE_H = 40,
                 PLUS_W = 40, ICON_W = 42, COUNTDOWN_W = 150;
// The columns: five of 60 x 70 on the left from y 150, four on the right under the world map.
constexpr double LEFT_X = 5, LEFT_Y = 150, LEFT_W = 60, LEFT_H = 70;
constexpr double WORLD_FROM_RIGHT = 110, WORLD_Y = 65, WORLD_W = 110, WORLD_H = 125;
constexpr double RIGHT_FROM_RIGHT = 100, RIGHT_Y = 200, RIGHT_SIZE = 95, RIGHT_PITCH = 100;
// The bottom row: recruitment and shop at the left, the menu sliding out of the toggle at the right.
constexpr double COLUMN_GAP = 4;
constexpr double BOTTOM_Y = TitleUI::BOTTOM_ROW_Y, BOTTOM_W = 85, BOTTOM_H = TitleUI::BOTTOM_ROW_H, SHOP_X = 95,
                 MENU_FROM_RIGHT = 570, MENU_PITCH = 95, TOGGLE_FROM_RIGHT = 95;

// The world map's pair stands in the strip under the stage panel where the bottom row would cross its frame, with
// clear air between them, so that the buttons do not read as the panel's own.
constexpr double UNDER_PANEL_GAP = 8;

double left() {
    return AppConfig::App_LEFT;
}
double right() {
    return AppConfig::App_RIGHT;
}
double top() {
    return AppConfig::App_TOP;
}
}  // namespace

double TitleUI::belowDesign() {
    return -AppConfig::App_TOP;
}

TitleUI::RowPlace TitleUI::bottomRowPlace(int mode, double x, double width) {
    const double y = BOTTOM_ROW_Y + belowDesign();
    const double panelLeft = FightWorldMapView::PANEL_X, panelRight = panelLeft + FightWorldMapView::PANEL_W;
    if (mode != SHOW_TYPE2 || x >= panelRight || x + width <= panelLeft) return {y, 1};
    const double panelBottom = FightWorldMapView::PANEL_Y + FightWorldMapView::PANEL_H;
    const double under = std::max(y, panelBottom + UNDER_PANEL_GAP);
    const double screenBottom = AppConfig::AppH + belowDesign();
    return {under, std::min(1.0, (screenBottom - under) / BOTTOM_ROW_H)};
}

Ref<GBitmapSimpleButton> TitleUI::makeButton(const std::string& url, double x, double y, double w, double h,
                                             bool pulse) {
    Ref<GBitmapSimpleButton> btn = keep(CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>());
    if (pulse) {
        btn->setOrigitalScale(1, 1);
        btn->setAbleClickScale(true);
    }
    btn->init2(picture(url));
    // A pulsing button is centred on its origin.
    if (pulse) {
        btn->setPosition(x + w / 2, y + h / 2);
    } else {
        btn->setPosition(x, y);
    }
    return btn;
}

void TitleUI::setUpContent() {
    const std::string lan = std::string(AppConfig::getAppLanRes()) + "/game/icons/";
    playerBg_ = keep(GBitmap::getGBitmap(picture("ui/game/icons/icon24_title.png")));
    playerBg_->setPosition(left(), top());
    playerBg_->setTouchable(true);
    container->addChild(playerBg_);
    portraitBox_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    portraitBox_->setPosition(left() + PORTRAIT_X, top() + PORTRAIT_Y);
    portraitBox_->setMouseEnabled(false);
    container->addChild(portraitBox_);
    setTopit(topID);
    vipBadge_ = keep(GBitmap::getGBitmap(picture("ui/game/icons/icon25_title.png")));
    vipBadge_->setPosition(left() + VIP_X, top() + VIP_Y);
    vipBadge_->setTouchable(false);
    container->addChild(vipBadge_);
    vipBox_ = keep(CorePool::getInstance().getInstanceFromPool<GSprite>());
    vipBox_->setPosition(left() + VIP_DIGITS_X, top() + VIP_DIGITS_Y);
    vipBox_->setMouseEnabled(false);
    container->addChild(vipBox_);
    nameText_ = keep(Util::getGTextField(left() + NAME_X, top() + NAME_Y, 0, 0, AppConfig::getAppLanFormat().get("F48"),
                                         container.get()));
    nameText_->setText(getMyPlayerName());
    levelText_ =
        keep(Util::getGTextField(0, top() + LEVEL_Y, 0, 0, AppConfig::getAppLanFormat().get("F59"), container.get()));

    TextFormat* f10 = AppConfig::getAppLanFormat().get("F10");
    const double resourceY = top() + RESOURCE_Y;
    // The currencies stand in the middle of the bar, which is the design area's at every width (it is centred), while
    // the player block and the energy follow the edges.
    moneyBtn_ = makeButton(lan + "icon601_title.png", MONEY_X, resourceY, RESOURCE_W, RESOURCE_H, false);
    goldBtn_ = makeButton(lan + "icon602_title.png", GOLD_X, resourceY, RESOURCE_W, RESOURCE_H, false);
    lifeBtn_ =
        makeButton(lan + "icon600_title.png", right() - LIFE_FROM_RIGHT, resourceY, RESOURCE_W, RESOURCE_H, false);
    lifeButton = lifeBtn_;
    for (const auto& btn : {moneyBtn_, goldBtn_, lifeBtn_}) container->addChild(btn);
    moneyText_ = keep(Util::getGTextField(0, 0, 0, 0, f10, container.get()));
    goldText_ = keep(Util::getGTextField(0, 0, 0, 0, f10, container.get()));
    lifeText = keep(Util::getGTextField(0, 0, 0, 0, f10, container.get()));
    lifeTimeText = keep(Util::getGTextField(0, 0, 0, 0, AppConfig::getAppLanFormat().get("F653"), container.get()));
    resourceX_ = {MONEY_X, GOLD_X, right() - LIFE_FROM_RIGHT};
}

void TitleUI::setDownContent() {
    display::Container* layer = Scene::getInstance().layer[3].get();
    const std::string lan = std::string(AppConfig::getAppLanRes()) + "/game/icons/";
    // The mask dims the screen under the open menu on the world map and takes every touch there.
    mask_ = keep(GBitmap::getGBitmap(Frames::getInstance().getMaskData()));
    mask_->setPosition(left(), AppConfig::App_TOP);
    mask_->setWidth(right() - left());
    mask_->setHeight(AppConfig::AppH - 2 * AppConfig::App_TOP);
    mask_->sampleCentre();
    mask_->setTouchable(true);
    mask_->addTouchListener([](display::TouchEvent& touch) { touch.stopPropagation(); });
    mask_->setVisible(false);
    if (layer) layer->addChild(mask_);
    const double toggleX = right() - TOGGLE_FROM_RIGHT, rowY = BOTTOM_Y + belowDesign();
    for (int i = 0; i < MENU_BUTTONS; ++i) {
        const double x = right() - MENU_FROM_RIGHT + MENU_PITCH * i;
        menuBtns_[i] = makeButton(lan + "icon" + std::to_string(i) + "_title.png", x, rowY, BOTTOM_W, BOTTOM_H, true);
        menuBtns_[i]->tempText = FIRST_BTN_NAME[i];
        if (layer) layer->addChild(menuBtns_[i]);
        moves_[i] = keep(CorePool::getInstance().getInstanceFromPool<MoveAndBackController>());
        // Hidden behind the toggle; the run leads left to the button's place; it fades in once past the toggle.
        moves_[i]->addController(menuBtns_[i], static_cast<int>(x - toggleX), 0,
                                 static_cast<int>(toggleX + BOTTOM_W / 2), static_cast<int>(rowY + BOTTOM_H / 2),
                                 static_cast<int>(toggleX), 1000);
        menuBtns_[i]->setVisible(false);
    }
    for (int i = MENU_BUTTONS; i < BTN_COUNTS_G0; ++i) {
        moves_[i] = keep(CorePool::getInstance().getInstanceFromPool<MoveAndBackController>());
    }
    placeToggle(false);
}

void TitleUI::setLightContent() {
    const std::string lan = std::string(AppConfig::getAppLanRes()) + "/game/icons/";
    for (int k = 0; k < BTN_COUNTS_L; ++k) {
        leftBtns_[k] = makeButton(lan + "icon00" + std::to_string(k) + "_title.png", left() + LEFT_X,
                                  top() + LEFT_Y + LEFT_H * k, LEFT_W, LEFT_H, true);
        container->addChild(leftBtns_[k]);
    }
    supplyBtn_ = makeButton(lan + "icon5_title.png", left(), BOTTOM_Y + belowDesign(), BOTTOM_W, BOTTOM_H, false);
    shopBtn_ =
        makeButton(lan + "icon6_title.png", left() + SHOP_X, BOTTOM_Y + belowDesign(), BOTTOM_W, BOTTOM_H, false);
    container->addChild(supplyBtn_);
    container->addChild(shopBtn_);
}

void TitleUI::setRightContent() {
    const std::string lan = std::string(AppConfig::getAppLanRes()) + "/game/icons/";
    rightBtns_[0] =
        makeButton(lan + "icon00_title.png", right() - WORLD_FROM_RIGHT, top() + WORLD_Y, WORLD_W, WORLD_H, true);
    for (int k = 1; k < BTN_COUNTS_R; ++k) {
        rightBtns_[k] = makeButton(lan + "icon0" + std::to_string(k) + "_title.png", right() - RIGHT_FROM_RIGHT,
                                   top() + RIGHT_Y + RIGHT_PITCH * (k - 1), RIGHT_SIZE, RIGHT_SIZE, true);
    }
    for (const auto& btn : rightBtns_) container->addChild(btn);
}

void TitleUI::addEffects() {
    for (int id : EFFECT_IDS) {
        Ref<GFrameClip> clip = keep(CorePool::getInstance().getGFrameClip<GFrameClip>());
        clip->init("effect/mag" + std::to_string(id) + LoadFile::FILE_CCONFIG);
        clip->playFromFrame(1);
        clip->setMouseEnable(false);
        container->addChild(clip);
        effects_.push_back(clip);
    }
    placeEffects();
}

void TitleUI::placeEffects() {
    // Over the middle of recruitment and shop, and over the diamond's icon, clear of its count.
    const display::Rect supply = supplyBtn_->boundsIn(container.get()), shop = shopBtn_->boundsIn(container.get());
    effects_[0]->setPosition(supply.x + supply.width / 2, supply.y + supply.height / 2);
    effects_[1]->setPosition(shop.x + shop.width / 2, shop.y + shop.height / 2);
    effects_[2]->setPosition(goldBtn_->x() + RESOURCE_H / 2, goldBtn_->y() + RESOURCE_H / 2);
}

void TitleUI::setTopit(const std::string& path) {
    if (!portraitBox_) return;
    const bool first = !portrait_;
    if (first) {
        portrait_ = keep(GBitmap::getGBitmap());
        portrait_->setTouchable(false);
        portraitBox_->addChild(portrait_);
    }
    portrait_->load(path);
    const int32_t id = first ? data.imageID.value_or(0) : ChangePlayerIconTip::topitID;
    const GameConfig::Offset& offset = GameConfig::getOffsetByImgID(id);
    portrait_->setPosition(offset.x, offset.y);
    if (CoreManager::isHalvoraChannel()) {
        if (!photoTip_) photoTip_ = keep(GBitmap::getGBitmap(tipRedBallTexture));
        photoTip_->setPosition(PORTRAIT_SIZE - 16, 0);
        photoTip_->setTouchable(false);
        portraitBox_->addChild(photoTip_);
        if (first) photoTip_->setVisible(SelectServerUIView::getInstance().hasUseCenterTip);
    }
    portraitBox_->setClipRect(display::Rect{0, 0, PORTRAIT_SIZE, PORTRAIT_SIZE});
}

void TitleUI::setPhotoTipShow(bool shown) {
    if (photoTip_ && CoreManager::isHalvoraChannel()) photoTip_->setVisible(shown);
}

void TitleUI::setExpLevel() {
    if (!initLoadFinished) return;
    setVipCounts();
    levelText_->setText(std::to_string(getMyPlayerLevel()));
    levelText_->setX(left() + PORTRAIT_X + (PORTRAIT_SIZE - levelText_->textWidth()) / 2);
}

void TitleUI::setVipCounts() {
    Util::getImgNumbers(vipStrip_, VIP_CELL, std::to_string(getMyVipLevel()), vipBox_, vipDigits_);
    vipBox_->setVisible(NavigateManager::getInstance().getCurrentView() == &HomeView::getInstance());
}

void TitleUI::setMoneyOr() {
    if (!moneyText_) return;
    // Each value stands right-aligned before its button's plus.
    auto align = [](GTextField& text, const GBitmapSimpleButton& btn, int32_t value) {
        text.setText(std::to_string(value));
        text.setX(btn.x() + RESOURCE_W - PLUS_W - text.textWidth() - 4);
        text.setY(btn.y() + (RESOURCE_H - text.textHeight()) / 2);
    };
    align(*goldText_, *goldBtn_, getMyGold());
    align(*moneyText_, *moneyBtn_, data.money.value_or(0));
    // The energy value changes with every reply: it starts after the button's icon instead.
    lifeText->setPosition(lifeBtn_->x() + ICON_W, lifeBtn_->y() + (RESOURCE_H - lifeText->textHeight()) / 2);
    // The countdown stands before the energy button, in the gap of the resource bar.
    lifeTimeText->setPosition(lifeBtn_->x() - COUNTDOWN_W,
                              lifeBtn_->y() + (RESOURCE_H - lifeTimeText->textHeight()) / 2);
}

void TitleUI::placeSupplyShop(int mode) {
    if (!supplyBtn_ || !shopBtn_) return;
    // Feature screens stack the pair at the left edge. The world map's chapter list stands in design points near
    // that edge: where the screen's margin cannot hold the stack, the pair keeps to the bottom row beside the list,
    // as the toggle does at the right.
    const bool besideList = mode == SHOW_TYPE2 && left() + BOTTOM_W > FightWorldMapView::LIST_LEFT;
    const bool column = mode != SHOW_TYPE0 && !besideList;
    const double x0 =
        besideList ? FightWorldMapView::LIST_LEFT + FightWorldMapView::LIST_BACKDROP_W + SHOP_X - BOTTOM_W : left();
    // Beside the list the pair would cross the stage panel's lower frame: it stands under the panel instead, at the
    // size the strip there holds.
    const RowPlace row = bottomRowPlace(mode, x0, SHOP_X + BOTTOM_W);
    const double y = row.y;
    supplyBtn_->setScale(row.scale);
    shopBtn_->setScale(row.scale);
    supplyBtn_->setPosition(x0, column ? y - BOTTOM_H - COLUMN_GAP : y);
    shopBtn_->setPosition(x0 + (column ? 0 : SHOP_X * row.scale), y);
    for (size_t i = 0; i < 2 && i < effects_.size(); ++i) effects_[i]->setScale(row.scale);
    if (!effects_.empty()) placeEffects();
}

void TitleUI::resetPosion(double offset) {
    GBitmapSimpleButton* buttons[] = {moneyBtn_.get(), goldBtn_.get(), lifeBtn_.get()};
    for (int i = 0; i < 3; ++i) buttons[i]->setX(resourceX_[i] - offset);
    placeEffects();
    setMoneyOr();
}
