// The bottom menu: five buttons that slide out of the toggle into a row and back, the toggle that changes its
// picture with each command, and the mask under the open menu on the world map.
#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/tween/move_and_back_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/home/title_ui.h"

namespace {
constexpr double TOGGLE_FROM_RIGHT = 95, TOGGLE_Y = 545, TOGGLE_W = 85, TOGGLE_H = 90, DOT_X = 24, DOT_Y = -44;
constexpr int CLOSED = 0, OPENING = 1, CLOSING = 2, OPEN = 3;

bool onWorldMap() {
    return NavigateManager::getInstance().getCurrentView() == &FightWorldMapView::getInstance();
}
}  // namespace

int TitleUI::menuState() const {
    return moves_[0] ? moves_[0]->getShowState() : CLOSED;
}

void TitleUI::openDeal() {
    if (!initLoadFinished) return;
    const int state = menuState();
    if (state == CLOSED) {
        if (mask_ && onWorldMap()) mask_->setVisible(true);
        openMenu();
    } else if (state == OPEN) {
        if (mask_) mask_->setVisible(false);
        closeMenu();
    }
}

void TitleUI::setBtnisShow() {
    if (menuState() == OPENING) return;
    if (mask_ && onWorldMap()) mask_->setVisible(true);
    openMenu();
}

void TitleUI::setBtnDisplay() {
    const int state = menuState();
    if (state == CLOSED || state == OPEN) closeMenu();
}

void TitleUI::openMenu() {
    for (const auto& move : moves_) move->show();
    placeToggle(true);
}

void TitleUI::closeMenu() {
    for (const auto& move : moves_) move->hide();
    placeToggle(false);
}

void TitleUI::placeToggle(bool open) {
    if (toggle_) toggle_->dispose();
    toggle_ = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    toggle_->setOrigitalScale(1, 1);
    toggle_->setAbleClickScale(true);
    // The open menu shows the close picture, the closed one the open picture with the summary dot.
    toggle_->init2(open ? closeTexture_ : openTexture_);
    toggle_->setPosition(AppConfig::App_RIGHT - TOGGLE_FROM_RIGHT + TOGGLE_W / 2, TOGGLE_Y + TOGGLE_H / 2);
    if (!open) isShowOpenBall();
    if (display::Container* layer = Scene::getInstance().layer[3].get()) layer->addChild(toggle_);
    kit::onTap(*toggle_, [this] { tap(Button::Toggle); });
}

void TitleUI::isShowOpenBall() {
    bool any = false;
    for (int memory : bottomDots_) any = any || memory == 0;
    if (any) {
        toggle_->setTipNumber("", DOT_X, DOT_Y, tipRedBallTexture);
    } else {
        toggle_->removeTipNumber();
    }
}
