// The map of the program: every step that the framework leaves to the parts above it, in the order it runs.
#include "app/wiring.h"

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/net/top_ui_handler.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/base_view.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_anouncement.h"
#include "framework/screens/system_prompt.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "platform/log.h"

void wireProgram() {
    FrameSlots& frame = Scene::getInstance().slots;
    // Paused and unpaused frames.
    frame.updateBoards = [] { BasePopBoard::updateBoards(); };
    frame.updateGuide = [] { notBuiltYet("game/tutorial"); };
    frame.restoreProgress = [] { RestoreTextureManager::update(); };
    // Unpaused frames, after the current view.
    frame.updateEffects = [] { notBuiltYet("game/fight/effects"); };
    frame.updateTitleBar = [] { notBuiltYet("game/home"); };
    frame.updateLoading = [] { notBuiltYet("game/login"); };
    frame.updateMarquee = [] { SystemAnouncement::getInstance().update(); };
    frame.updateOnlineTime = [] { notBuiltYet("game/events"); };
    frame.beginRestore = [] { RestoreTextureManager::generateRestore(); };
    frame.updateSendQueue = [] { MessageHanlder::update(); };
    // The fight screen pauses on deactivation and resumes on activation; exit sends the tutorial's records.
    frame.activeFight = [] { notBuiltYet("game/fight/screen"); };
    frame.deactiveFight = [] { notBuiltYet("game/fight/screen"); };
    frame.queueGuideRecords = [] { notBuiltYet("game/tutorial"); };

    EngineSlots& engine = Engine::getInstance().slots;
    engine.initOther = [] { notBuiltYet("game/login"); };
    engine.hasExitView = [] { return false; };
    engine.reshowReconnect = [] {
        if (SocketManager::getInstance().isNetClosed()) SendNetLoadingUI::getInstance().showReconnectBtn();
    };
    engine.soundActive = [](bool active) { SoundManager::getInstance().setActiveOn(active); };
    engine.coreActive = [] {};
    engine.coreDeactive = [] { notBuiltYet("game/login"); };
    engine.coreExit = [] { notBuiltYet("game/login"); };
    engine.rootTouchEnded = [](display::TouchEvent& touch) { BasePopBoard::dispatchCEventBoards(touch); };

    // Module handlers by the number their replies arrive under.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_TOPOUT, &TopUIHandler::getInstance());

    // After a lost graphics context (never on iOS): tear down, wait, reload, rebuild.
    RestoreTextureManager::Slots& restore = RestoreTextureManager::slots();
    restore.handlesLostContext = [] { return AppConfig::PLATFORM_OS != AppConfig::IOS; };
    restore.pauseGame = [] { Scene::getInstance().pauseGame(); };
    restore.unPauseGame = [] { Scene::getInstance().unPauseGame(); };
    restore.setEnabledMouse = [](bool on) { Engine::getInstance().setEnabledMouse(on); };
    restore.disposeCurrentView = [] {
        if (BaseView* view = NavigateManager::getInstance().getCurrentView()) view->dispose();
    };
    restore.disposeLoginEffects = [] { notBuiltYet("game/login"); };
    restore.clearGuideFrame = [] { notBuiltYet("game/tutorial"); };
    restore.disposePrompts = [] {
        SystemAnouncement::getInstance().dispose();
        SystemPrompt::getInstance().dispose();
    };
    restore.disposeTopBar = [] { notBuiltYet("game/home"); };
    restore.disposeNetWait = [] { SendNetLoadingUI::getInstance().hide(); };
    restore.disposeAllBoards = [] { BasePopBoard::disposeAllBoards(); };
    restore.disposeLoadingUI = [] { notBuiltYet("game/login"); };
    restore.restoreGlyphCache = [] { GBitmapTextField::restoreDispose(); };
    restore.preloadRestore = [] { notBuiltYet("game/login"); };

    // The tutorial receives the views and boards it armed.
    BaseView::guideReceiver = [](IBaseGuide&) { notBuiltYet("game/tutorial"); };
}
