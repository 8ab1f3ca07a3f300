/*
 * Builds a full screen, slides it in and tears it down, holding the navigator locked during the
 * slide. toShow takes the lock and ends in showOverHandler, either at once or when the pooled
 * MoveController finishes; update() drives that controller and so must be called while the slide
 * runs. Disposal ends the slide and gives the lock back as well.
 */
#include "framework/screens/base_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/navigate_manager.h"
#include "framework/tween/move_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"

std::vector<BaseView*>& BaseView::baseViewClearVec() {
    static std::vector<BaseView*> views;
    return views;
}

BaseView::BaseView() {
    baseViewClearVec().push_back(this);
}

BaseView::~BaseView() {
    auto& views = baseViewClearVec();
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
}

void BaseView::initView(BaseView* previous) {
    if (initState != NO_INIT) return;
    initState = INITED;
    // A null previous keeps the opener from an earlier showing.
    if (previous) preView = previous;
    toInit();
}

void BaseView::toShow(double fromX, double fromY, double toX, double toY, const std::string& title, bool tween) {
    NavigateManager::getInstance().lockView();
    if (!title.empty()) buildTitle(title);
    // With no container there is nothing to slide, so the showing ends at once and the lock is
    // released in the same call.
    if (!tween || !container) {
        showOverHandler();
        return;
    }
    container->setPosition(fromX, fromY);
    // The slide stops with this view's disposal, so its end may call back into the view. It goes back to the pool
    // before it calls back: the reference is dropped first.
    moveController = CorePool::getInstance().getInstanceFromPool<MoveController>();
    moveController->addMoveController(container, toX, toY, SLIDE_MS, [this] {
        moveController = nullptr;
        showOverHandler();
    });
}

void BaseView::buildTitle(const std::string& title) {
    if (!container) return;
    // The library has no title picture, so the band is the empty image that stands in for one.
    if (!modelBG) {
        modelBG = GBitmap::getGBitmap(Frames::getInstance().getModelBG());
        modelBG->setScale(378.0 / 180);
    }
    modelBG->setPosition(AppConfig::App_LEFT, AppConfig::AppLanguageCode == AppConfig::EN ? 590 : 578);
    if (!modelTitle) modelTitle = Util::getGTextField(0, 0, 0, 0, AppConfig::getAppLanFormat().get("F1"));
    modelTitle->setText(title);
    modelTitle->setPosition(modelBG->x() + 20, modelBG->y() - 2);
    // Both go in at index 0, so the band, added second, pushes the text to index 1. The text lies
    // over the band, and both lie under the rest of the view.
    container->addChildAt(modelTitle, 0);
    container->addChildAt(modelBG, 0);
}

void BaseView::setModelTitle(const std::string& text) {
    if (modelTitle) modelTitle->setText(text);
}

void BaseView::showOverHandler() {
    NavigateManager::getInstance().unLockView();
    // After a finished slide the member is already null. It is still set when this is reached
    // another way, such as an untweened toShow during a slide, and the running slide is then
    // stopped.
    if (moveController) {
        moveController->dispose();
        moveController = nullptr;
    }
}

void BaseView::update() {
    if (moveController) moveController->update();
}

void BaseView::initLoadOver() {
    initLoadFinished = true;
    sendGuideEvent();
}

void BaseView::sendGuideEvent() {
    // An id of -1 means that no tutorial step is armed.
    if (guideEventID != -1 && guideReceiver) guideReceiver(*this);
}

void BaseView::onDispose() {
    buildScope.dispose();
    if (moveController) {
        moveController->dispose();
        moveController = nullptr;
    }
    if (modelBG) modelBG->dispose();
    modelBG = nullptr;
    if (modelTitle) modelTitle->dispose();
    modelTitle = nullptr;
    BaseSimpleInit::onDispose();
    // A view disposed in mid-slide does not reach showOverHandler, so without this call the lock
    // taken in toShow would stay.
    NavigateManager::getInstance().unLockView();
}
