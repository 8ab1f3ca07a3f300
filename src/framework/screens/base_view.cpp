#include "framework/screens/base_view.h"

#include <algorithm>

#include "framework/pool/core_pool.h"
#include "framework/screens/navigate_manager.h"
#include "framework/tween/move_controller.h"
#include "platform/log.h"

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
    if (previous) preView = previous;
    toInit();
}

void BaseView::toShow(double fromX, double fromY, double toX, double toY, const std::string& title, bool tween) {
    NavigateManager::getInstance().lockView();
    if (!title.empty()) buildTitle(title);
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
    // The title band is made of the shared library's pictures and a text field.
    notBuiltYet("framework/widgets");
}

void BaseView::setModelTitle(const std::string& text) {
    notBuiltYet("framework/widgets");
}

void BaseView::showOverHandler() {
    NavigateManager::getInstance().unLockView();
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
    if (guideEventID != -1 && guideReceiver) guideReceiver(*this);
}

void BaseView::onDispose() {
    if (moveController) {
        moveController->dispose();
        moveController = nullptr;
    }
    BaseSimpleInit::onDispose();
    NavigateManager::getInstance().unLockView();
}
