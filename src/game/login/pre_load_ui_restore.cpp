// The end of the preloads: the first opens the login screen, the second goes back to the screen the player was on.
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/title_ui.h"
#include "game/home/title_ui_restore.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/login_ui_view.h"
#include "game/login/pre_load_ui.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"

void PreLoadUI::restoreComplete(const Ref<LoadFile>& result) {
    installLibrary(result);
    result->dispose();
    if (restoreGroup_) restoreGroup_->dispose();
    restoreGroup_ = nullptr;
    NavigateManager& navigator = NavigateManager::getInstance();
    if (topBarToRestore()) {
        TitleUI::getInstance().restore();
    } else {
        // Still on the login road. Without a kit channel the facade stands for the login screen.
        const bool noKit = AppConfig::PlatformChannel == AppConfig::C_NO;
        BaseView* login = noKit ? static_cast<BaseView*>(&LoginUIView::getInstance())
                                : static_cast<BaseView*>(&LoginPlatformUIView::getInstance());
        BaseView* current = navigator.getCurrentView();
        if (current == &SelectServerUIView::getInstance() || current == login) {
            navigator.setCurrentView(current, nullptr);
        } else if (current == &CreateRoleUIView::getInstance() || current == &FightView::getInstance()) {
            // Role creation, or the introductory fight before it.
            Guide::getInstance().retGuide();
        }
        if (current != login) {
            if (noKit)
                LoginUIView::getInstance().onRestore();
            else
                LoginPlatformUIView::getInstance().onRestore();
        }
        Scene::getInstance().unPauseGame();
    }
    Guide::getInstance().clearAll(true);
    SendNetLoadingUI::getInstance().restore();
}

void PreLoadUI::dispose() {
    if (loadText_) {
        loadText_->removeFromParent();
        loadText_->dispose();
        loadText_ = nullptr;
    }
    if (preGroup_) preGroup_->dispose();
    preGroup_ = nullptr;
    initstate = 0;
    NavigateManager::getInstance().setCurrentView(PlatformCore::getInstance().getLoginView(), nullptr);
}
