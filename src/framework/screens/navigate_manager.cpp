/*
 * Switches views by disposing the current one, ending the toasts on screen and then building the
 * next. Both setCurrentView and disposeCurView do nothing while the lock is set. back and
 * closeCurModel go through them with no previous view.
 */
#include "framework/screens/navigate_manager.h"

#include "framework/screens/base_view.h"
#include "framework/screens/system_prompt.h"

NavigateManager& NavigateManager::getInstance() {
    static NavigateManager instance;
    return instance;
}

void NavigateManager::setCurrentView(BaseView* view, BaseView* previous) {
    if (lockV || view == previous) return;
    disposeCurView();
    SystemPrompt::endScreenToasts();
    curView = view;
    if (view) view->initView(previous);
}

void NavigateManager::disposeCurView() {
    if (lockV || !curView) return;
    BaseView* old = curView;
    // Cleared first, so code that runs during dispose sees no current view.
    curView = nullptr;
    old->dispose();
}

bool NavigateManager::back() {
    if (!curView || !curView->preView) return false;
    setCurrentView(curView->preView, nullptr);
    return true;
}

bool NavigateManager::closeCurModel() {
    if (!curView || !lastModel) return false;
    disposeCurView();
    setCurrentView(lastModel, nullptr);
    return true;
}
