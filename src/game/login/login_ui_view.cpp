/*
 * Passes calls on to the login screen that PlatformCore holds, provided it is the one
 * LoginPlatformUIView instance, and otherwise drops them. onRestore is the exception: it runs a
 * small load of its own.
 */
#include "game/login/login_ui_view.h"

#include "framework/net/platform_core.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "game/login/login_platform_ui_view.h"

namespace {
// The login screen in use is always the platform login screen.
LoginPlatformUIView* loginView() {
    // The view's identity is compared, so null or another view gives null here and the callers do
    // nothing.
    BaseView* view = PlatformCore::getInstance().getLoginView();
    return view == &LoginPlatformUIView::getInstance() ? &LoginPlatformUIView::getInstance() : nullptr;
}
}  // namespace

LoginUIView& LoginUIView::getInstance() {
    static LoginUIView instance;
    return instance;
}

void LoginUIView::reLoginPrompt() {
    if (auto* view = loginView()) view->reLoginPrompt();
}

void LoginUIView::showEffect(bool shown) {
    if (auto* view = loginView()) view->showEffect(shown);
}

void LoginUIView::showLoginBG(bool shown) {
    if (auto* view = loginView()) view->showLoginBG(shown);
}

void LoginUIView::disposeResource() {
    if (auto* view = loginView()) view->disposeResource();
}

void LoginUIView::onRestore() {
    // Replaces a reload that may still be under way.
    if (loadGroup_) loadGroup_->dispose();
    loadGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    loadGroup_->addOneLoadFile(LoginPlatformUIView::LOGIN_BG, [](const Ref<LoadFile>& result) { result->dispose(); });
    loadGroup_->startLoad();
}
