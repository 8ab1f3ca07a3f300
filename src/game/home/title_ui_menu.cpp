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
constexpr double TOGGLE_FROM_RIGHT = 95, TOGGLE_W = 85, TOGGLE_H = TitleUI::BOTTOM_ROW_H, DOT_X = 24, DOT_Y = -44;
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
    // The new toggle takes the old one's place in the layer, over the menu: put on top of the layer, it came over
    // the dimming mask of a board opened there since, bright on the dimmed screen.
    display::Container* layer = Scene::getInstance().layer[3].get();
    int place = -1;
    if (toggle_ && layer && toggle_->parent() == layer) place = layer->childIndex(toggle_.get());
    if (toggle_) toggle_->dispose();
    toggle_ = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    toggle_->setAbleClickScale(true);
    // The open menu shows the close picture, the closed one the open picture with the summary dot.
    toggle_->init2(open ? closeTexture_ : openTexture_);
    fitToggle();
    if (!open) isShowOpenBall();
    if (layer && place >= 0) {
        layer->addChildAt(toggle_, place);
    } else if (layer) {
        layer->addChild(toggle_);
    }
    kit::onTap(*toggle_, [this] { tap(Button::Toggle); });
}

void TitleUI::fitToggle() {
    if (!toggle_) return;
    // On the world map at the bare design width the toggle keeps off the stage panel's frame, as the pair does.
    const double x = AppConfig::App_RIGHT - TOGGLE_FROM_RIGHT;
    const RowPlace row = bottomRowPlace(isShowingType, x, TOGGLE_W);
    toggle_->setOrigitalScale(row.scale, row.scale);
    toggle_->setScale(row.scale);
    toggle_->setPosition(x + TOGGLE_W * row.scale / 2, row.y + TOGGLE_H * row.scale / 2);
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
