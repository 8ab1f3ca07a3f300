// The map of the program: every step that the framework leaves to the parts above it, in the order it runs.
#include "app/wiring.h"

#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/loading_ui.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/native_board_layer.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/net/top_ui_handler.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/base_view.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_anouncement.h"
#include "framework/screens/system_prompt.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/item_icon.h"
#include "game/arena/high_ladder_handler.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/team_fight_handler.h"
#include "game/chat/chat_handler.h"
#include "game/events/exercise_handler.h"
#include "game/events/get_award.h"
#include "game/explore/explore_handler.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/friends/friend_handler.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/customer_service_handler.h"
#include "game/home/options_tips.h"
#include "game/home/player_information_tip.h"
#include "game/home/title_lineup.h"
#include "game/home/title_ui.h"
#include "game/home/title_ui_restore.h"
#include "game/items/pack_handler.h"
#include "game/items/phagocytosis_handler.h"
#include "game/login/check_update_for_phone.h"
#include "game/login/check_update_for_resource.h"
#include "game/login/create_role_handler.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/loading_resource_view.h"
#include "game/login/loading_start_view.h"
#include "game/login/login_handler.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/login_ui_view.h"
#include "game/login/pre_load_ui.h"
#include "game/login/select_server_ui_view.h"
#include "game/mail/mail_handler.h"
#include "game/ranking/ranking_handler.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/recruit/supply_view.h"
#include "game/shop/p_halvora_order_handler.h"
#include "game/shop/platform_order_handler.h"
#include "game/shop/recharge_config.h"
#include "game/shop/web_shop_handler.h"
#include "game/tasks/task_handler.h"
#include "game/tower/purification_handler.h"
#include "game/tutorial/guide.h"
#include "game/world_boss/boss_fight_handler.h"
#include "platform/log.h"

namespace {
// The road from the kit's start to the login answer.
void wireLoginRoad() {
    // The body runs at each query, so the answer is the state at that moment. The same holds for
    // the other lambdas here: they capture nothing and look up their singleton when called.
    AppConfig::slots.netState = [] { return CoreManager::getNetState(); };
    // A reference, so the assignments land in the shared slots themselves; a copy would be dropped
    // at the end of the function. wireProgram fills other fields of the same object under the name
    // platform, and the two sets do not overlap.
    PlatformSlots& kit = PlatformCore::getInstance().slots;
    // The flag is stored before the view changes, so whatever the change sets off already finds
    // the new value on the login screen.
    kit.kitReady = [](bool noDelay) {
        LoginPlatformUIView::getInstance().noDelay = noDelay;
        NavigateManager::getInstance().setCurrentView(&LoadingStartView::getInstance(), nullptr);
    };
    kit.loginPlatBack = [](const std::string& code) { LoginPlatformUIView::getInstance().loginPlatBack(code); };
    kit.logOutPlatBack = [](const std::string& code) { LoginPlatformUIView::getInstance().logOutPlatBack(code); };
    // The written return type makes the lambda hand out a BaseView pointer. The framework can then
    // show the login screen without knowing its class.
    kit.loginView = []() -> BaseView* { return &LoginPlatformUIView::getInstance(); };
    // The user-centre dot shows in four places at once: the server selection, the settings, the avatar and the
    // information board's settings button.
    kit.setUseCenterTip = [](bool on) {
        SelectServerUIView::getInstance().setShowUseCenterTip(on);
        OptionsTips::getInstance().setShowUseCenterTip(on);
        TitleUI::getInstance().setPhotoTipShow(on);
        PlayerInformationTip::getInstance().setShowOptionTip(on);
    };
    kit.addAllData = [] { LoginPlatformUIView::getInstance().addAllData(); };
    kit.serverID = [] { return SelectServerUIView::getInstance().getServerID(); };
    kit.serverName = [] { return SelectServerUIView::getInstance().getServerName(); };
    // The callback is moved on, so checkUpdate owns it from here and has to run it for the caller
    // to continue.
    LoginPlatformUIView::checkClientVersion = [](std::function<void()> done) {
        CheckUpdateForPhone::getInstance().checkUpdate(std::move(done));
    };
    RestoreTextureManager::slots().disposeLoginEffects = [] { LoginPlatformUIView::getInstance().disposeEff(); };
    RestoreTextureManager::slots().preloadRestore = [] { PreLoadUI::getInstance().restore(); };
    // The restore reloads the boot preload's files; without them its group would hold nothing and never finish.
    LoadManager::getInstance().slots.addBootFiles = [](const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
        // The boot files join the group that the caller passes in, not one made here. The group is
        // dereferenced without a test, so it must not be null.
        PreLoadUI::getInstance().loadResource(*group, handler);
    };

    SendNetLoadingSlots& overlay = SendNetLoadingUI::getInstance().slots;
    // True means that the current view is one of the two screens that deal with a lost connection
    // themselves. The comparison is by address, which works because each screen is a single shared
    // object. With no current view the pointer is null, matches neither, and the answer is false.
    overlay.viewExcludesReconnect = [] {
        // The server selection handles its own connection; the fight screen offers its own reconnection board.
        BaseView* current = NavigateManager::getInstance().getCurrentView();
        return current == &SelectServerUIView::getInstance() || current == &FightView::getInstance();
    };
    // Address and port are both read from the server selection when asked, so a reconnection after
    // the player picks another server uses the new pair.
    overlay.serverIP = [] { return SelectServerUIView::getInstance().getServerIP(); };
    overlay.serverPort = [] { return SelectServerUIView::getInstance().getServerPort(); };
    overlay.sendLoginMess = [] { LoginHandler::getInstance().sendLoginMessFromSelection(); };

    // These two modules belong to the login road; wireProgram registers the others. A module added
    // to the game needs such a line in one of the two functions.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_REGISTEROUT, &CreateRoleHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_LOGOUT, &LoginHandler::getInstance());
}
}  // namespace

// Connects the framework to the game by filling slots and registering reply handlers. It has to
// run before the engine starts, since the start-up step is itself one of the slots. Most
// singletons are looked up only when a slot is called, but the module handlers are fetched at once
// because their addresses are passed on. They are therefore reached after the settings have been
// applied and before the first frame.
void wireProgram() {
    FrameSlots& frame = Scene::getInstance().slots;
    // Paused and unpaused frames.
    frame.updateBoards = [] { BasePopBoard::updateBoards(); };
    frame.updateGuide = [] { Guide::getInstance().update(); };
    // The restore has to advance in paused frames as well: it pauses the scene through its own
    // pauseGame slot, and if it moved only in unpaused frames it would wait for itself for ever.
    frame.restoreProgress = [] { RestoreTextureManager::update(); };
    // Unpaused frames, after the current view.
    frame.updateEffects = [] { EffectManager::getInstance().update(); };
    frame.updateTitleBar = [] { TitleUI::getInstance().update(); };
    frame.updateLoading = [] { LoadingUI::getInstance().update(); };
    frame.updateMarquee = [] { SystemAnouncement::getInstance().update(); };
    frame.updateOnlineTime = [] { GetAward::updateTimes(); };
    // Starting a restore and advancing it are separate slots: this one begins it, and
    // restoreProgress above carries it on from frame to frame.
    frame.beginRestore = [] { RestoreTextureManager::generateRestore(); };
    frame.updateSendQueue = [] { MessageHanlder::update(); };
    // The fight screen pauses on deactivation and resumes on activation; exit sends the tutorial's records.
    frame.activeFight = [] { FightView::getInstance().activeFight(); };
    frame.deactiveFight = [] { FightView::getInstance().deactiveFight(); };
    frame.queueGuideRecords = [] { Guide::getInstance().sendRecords(); };

    EngineSlots& engine = Engine::getInstance().slots;
    // This is the default start-up step. KAVOPro::init replaces it when the start options bring a
    // first screen, and CoreManager::initOther is then not called through this slot.
    engine.initOther = [] { CoreManager::initOther(); };
    engine.hasExitView = [] { return CoreManager::hasExitView(); };
    engine.openExitView = [] { CoreManager::openExitView(); };
    engine.reshowReconnect = [] {
        // The button appears only when the socket is really closed; with a live connection the
        // call does nothing.
        if (SocketManager::getInstance().isNetClosed()) SendNetLoadingUI::getInstance().showReconnectBtn();
    };
    engine.soundActive = [](bool active) { SoundManager::getInstance().setActiveOn(active); };
    engine.coreActive = [] { CoreManager::activeGame(); };
    engine.coreDeactive = [] { CoreManager::deactiveGame(); };
    engine.coreExit = [] { CoreManager::exitApp(); };
    // The event goes on by reference, so the boards work on the very object that the engine holds,
    // and a change made to it is visible to both.
    engine.rootTouchEnded = [](display::TouchEvent& touch) { BasePopBoard::dispatchCEventBoards(touch); };
    // While the tutorial runs (or a fight's connection board holds the screen) a tap outside closes no board.
    BasePopBoard::isGuding = [] { return Guide::getInstance().isGuding; };

    // Module handlers by the number their replies arrive under.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_TOPOUT, &TopUIHandler::getInstance());
    // The constant alone decides who gets a reply. The handlers all go through the same call, so a
    // wrong pairing still compiles and sends a module's replies to the wrong object. Each constant
    // is registered once across the two functions. PLAYEROUT here and PLAYERBASEOUT further down
    // are easy to mix up: the first goes to the home handler, the second to XianZhiHandler.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_PLAYEROUT, &MyHomeHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_PACKOUT, &PackHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_HUANLINGOUT, &HuanLingHandler::getInstance());
    // Module and handler names often differ, so search by the constant: REFINEOUT goes to
    // PhagocytosisHandler, ACTIONOUT to ExerciseHandler, LISTOUT to RankingHandler and PETOUT to
    // AttributeHandler.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_REFINEOUT, &PhagocytosisHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_ACTIONOUT, &ExerciseHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_ACHIEVEOUT, &TaskHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_LISTOUT, &RankingHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_HTTPOUT, &CustomerServiceHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_VALUEADDOUT, &WebShopHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_PETOUT, &AttributeHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_PLAYERBASEOUT, &XianZhiHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_MAILOUT, &MailHandler::getInstance());
    // Chat and friends.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_CHATOUT, &ChatHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_FRIENDOUT, &FriendHandler::getInstance());

    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_PVPOUT, &HighLadderHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_F_TEAMOUT, &TeamFightHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_WAROUT, &CountryFightHandler::getInstance());
    // The same object sends the order check through the orderCheck slot below, so that request and
    // this module's replies meet in one handler. HCHARGEOUT is a module of its own with a separate
    // handler.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_CHARGEOUT, &PlatformOrderHandler::getInstance());
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_HCHARGEOUT, &PHalvoraOrderHandler::getInstance());
    // The world boss.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_WORLDBOSSOUT, &BossFightHandler::getInstance());
    // Exploration.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_JUNGLEOUT, &ExploreHandler::getInstance());
    // The purification tower.
    SocketManager::getInstance().setModuleHandler(CommandConfig::TYPE_CLEANOUT, &PurificationHandler::getInstance());
    // The shared red dot and the icons by id come with the top bar.
    Frames::getInstance().slots.redBall = [] { return TitleUI::getInstance().tipRedBallTexture; };
    // Asked for at each call, because the top bar is disposed and rebuilt by a restore. A texture
    // captured here would date from before the bar had loaded.
    ItemIcon::getIconGTexture = [](int32_t id) { return TitleUI::getIconGTexture(id); };
    // Music and effects obey the settings switches.
    SoundManager::musicOption = [] { return OptionsTips::selectSound; };
    // Two independent switches: selectSound governs the music alone, selectSoundEffect the
    // effects. They are read at each query, so a change in the settings counts from the next one.
    SoundManager::effectOption = [] { return OptionsTips::selectSoundEffect; };
    // The recruitment screen's counts and cool-downs redraw the bar's recruitment dot.
    SupplyView::onDotChange = [] { TitleUI::getInstance().setSupplyRedBall(); };
    SupplyView::onDotClear = [] { TitleUI::getInstance().removeSupplyRedBall(); };

    // After a lost graphics context (never on iOS): tear down, wait, reload, rebuild.
    RestoreTextureManager::Slots& restore = RestoreTextureManager::slots();
    // The system is compared at the call and not here, because the device settings are completed
    // later in the start-up. A result stored now could rest on an earlier value.
    restore.handlesLostContext = [] { return AppConfig::PLATFORM_OS != AppConfig::IOS; };
    restore.topBarInited = [] { return topBarToRestore(); };
    LoadManager& loader = LoadManager::getInstance();
    // The loader gets the same test as the restore above. If the two disagreed, the restore could
    // wait for a top bar whose files were never asked for, or the files could load with no bar to
    // rebuild.
    loader.slots.topBarInited = [] { return topBarToRestore(); };
    loader.slots.addTopBarFiles = [](const Ref<LoadFilesGroup>& group, const LoadHandler& handler) {
        TitleUI::getInstance().loadResource(*group, handler);
    };
    loader.slots.currentPortraitUrl = [] { return TitleUI::getInstance().topID; };
    // False when there is no stage yet, and also when the stage has no renderer. The stage is
    // tested first, so the renderer is never asked for through a null pointer.
    loader.slots.contextAvailable = [] {
        const display::Stage* stage = display::currentStage();
        return stage && stage->renderer();
    };
    // The restore rebuilds home in place of a fight.
    TitleUI::isFightView = [](const BaseView* view) { return view == &FightView::getInstance(); };
    CorePool::getInstance().slots.currentLineup = [] { return lineupOf(TitleUI::getInstance().data); };
    CorePool::getInstance().slots.standingEffects = [] {
        // Until the top bar has loaded, no effect counts as standing and the list is empty.
        // Afterwards it is a fresh copy of the fixed ids, which the caller may change freely. Both
        // returns name the vector type because the lambda's return type is deduced and must be the
        // same on each path.
        if (!TitleUI::getInstance().initLoadFinished) return std::vector<int32_t>{};
        return std::vector<int32_t>(TitleUI::EFFECT_IDS.begin(), TitleUI::EFFECT_IDS.end());
    };
    restore.pauseGame = [] { Scene::getInstance().pauseGame(); };
    restore.unPauseGame = [] { Scene::getInstance().unPauseGame(); };
    // Input needs its own switch: it reaches the engine through a separate loop callback, not
    // through the scene's frame handler that the pause acts on.
    restore.setEnabledMouse = [](bool on) { Engine::getInstance().setEnabledMouse(on); };
    restore.disposeCurrentView = [] {
        // There may be no current view, early in the start-up for example; then nothing is
        // disposed.
        if (BaseView* view = NavigateManager::getInstance().getCurrentView()) view->dispose();
    };
    restore.clearGuideFrame = [] { Guide::getInstance().clearAll(false); };
    // The marquee and the toasts use these same two objects again after the restore, so their
    // dispose must leave them fit for use.
    restore.disposePrompts = [] {
        SystemAnouncement::getInstance().dispose();
        SystemPrompt::getInstance().dispose();
    };
    restore.disposeTopBar = [] { TitleUI::getInstance().dispose(); };
    // The waiting overlay is hidden, where its neighbours are disposed. Its slots, filled in this
    // file, are needed again as soon as the connection is.
    restore.disposeNetWait = [] { SendNetLoadingUI::getInstance().hide(); };
    restore.disposeAllBoards = [] { BasePopBoard::disposeAllBoards(); };
    restore.disposeLoadingUI = [] { LoadingUI::getInstance().dispose(); };
    restore.restoreGlyphCache = [] { GBitmapTextField::restoreDispose(); };

    // The platform services answer into the login road; the native boards are drawn above everything.
    NativeBoardLayer::getInstance().install();
    PlatformSlots& platform = PlatformCore::getInstance().slots;
    platform.updateOpenURL = [] { CheckUpdateForPhone::getInstance().updateOpenURL(); };
    platform.checkNetAndGotoUpdateView = [] { CheckUpdateForResource::getInstance().checkNetAndGotoUpdateView(); };
    platform.checkUpdateResource = [](const std::string& root, std::function<void()> done) {
        CheckUpdateForResource::getInstance().checkUpdate(root, std::move(done));
    };
    // The purchase road: the kit's payment reads the order in progress, and its report goes to the server.
    platform.orderCheck = [](const std::string& level) {
        PlatformOrderHandler::getInstance().sendAndroidOrderCheck(level);
    };
    // Built afresh at each call from the order in progress, so it has to be asked for after the
    // order's fields are set. The designated initialisers must keep the order in which
    // RechargeFields declares its members.
    platform.rechargeFields = [] {
        return RechargeFields{.productId = RechargeConfig::RechargeProductId,
                              .productName = RechargeConfig::RechargeProductName,
                              .productDesc = RechargeConfig::RechargeProductDesc,
                              .channelPayUrl = RechargeConfig::RechargeChannelPAYURL};
    };
    // Writes the same static that rechargeFields reads, so a description set here is in the next
    // set of fields handed out.
    platform.setRechargeDesc = [](const std::string& desc) { RechargeConfig::RechargeProductDesc = desc; };
    // The player record, for the energy notification and the kit's user information.
    platform.secondsLifeFull = [] { return TitleUI::getInstance().getSecondsLifeFull(); };
    // These getters ask the top bar's record at the call, so a new level or name is reported
    // without wiring anything again.
    platform.myPlayerID = [] { return TitleUI::getInstance().getMyPlayerID(); };
    platform.myPlayerName = [] { return TitleUI::getInstance().getMyPlayerName(); };
    platform.myPlayerLevel = [] { return TitleUI::getInstance().getMyPlayerLevel(); };
    platform.myVipLevel = [] { return TitleUI::getInstance().getMyVipLevel(); };
    platform.myCapAbility = [] { return TitleUI::getInstance().getMyCapAbility(); };

    // What the loading screens preload, and the login screen's pictures they show or release.
    loadingResourceSlots.titleFiles = [] { return TitleUI::getInstance().resourceFiles(); };
    loadingResourceSlots.worldMapFiles = [] { return FightWorldMapView::preloadFiles(); };
    loadingResourceSlots.fightImages = [] { return FightView::getInstance().hudFileUrls(); };
    // The fight has two lists, the HUD's files here above and the files it needs besides; a file
    // added to the fight has to be in one of them to be preloaded.
    loadingResourceSlots.fightNeeds = [] { return FightView::getInstance().needFileUrls(); };
    loadingResourceSlots.guideFightImages = [] { return Guide::getInstance().addLoadFightImg(); };
    loadingResourceSlots.showLoginEffect = [](bool shown) { LoginUIView::getInstance().showEffect(shown); };
    loadingResourceSlots.showLoginBG = [](bool shown) { LoginUIView::getInstance().showLoginBG(shown); };
    loadingResourceSlots.disposeLoginResource = [] { LoginUIView::getInstance().disposeResource(); };

    SendNetLoadingSlots& waiting = SendNetLoadingUI::getInstance().slots;
    // The same slots object that wireLoginRoad fills as overlay. That function does not set toast,
    // so this value stays when it runs below.
    waiting.toast = [](const std::string& text) { SystemPrompt::getInstance().addOneMessage(text); };

    // The side panel and the detail routing act on the hero screens through these.
    hero_links::install();

    // No slot or module set in there is also set above, so neither part overwrites the other. A
    // slot added to both would keep the value from this call.
    wireLoginRoad();

    // The tutorial receives the views and boards it armed.
    BaseView::guideReceiver = [](IBaseGuide& screen) { Guide::getInstance().recevieGuideEvent(screen); };
}
