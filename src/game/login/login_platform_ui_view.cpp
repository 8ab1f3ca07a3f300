/*
 * Builds the login screen and drives a login from agreement to HTTP request. toInit loads four
 * files and build places them; then a countdown or a tap reaches loginPlat, which asks the kit or
 * reuses a stored session. The kit's answers are handled in loginPlatBack and logOutPlatBack,
 * which copy its values into AppConfig or clear the old account's data. Background, effects and
 * agreement button sit on layer 0 and outlive onDispose, until their own dispose calls run. One
 * timer, ltimebb, serves both the automatic login and the tap lock.
 */
#include "game/login/login_platform_ui_view.h"
#include "game/login/loading_resource_view.h"

#include "display/container.h"
#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/loading_ui.h"
#include "framework/net/platform_core.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/login_parts.h"
#include "game/login/pre_load_ui.h"
#include "game/login/proto_tip.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"
#include "platform/clock.h"

namespace {
constexpr int LOGIN_MUSIC = 101;
// The login button lies wholly under the agreement board when that opens over the screen.
constexpr double LOGIN_W = 220, LOGIN_H = 64, LOGIN_Y = 490;
// Used just for the text button that stands in when the icon texture is missing.
constexpr double PROTO_W = 120, PROTO_H = 44;

// Kit login codes.
constexpr const char* LOGIN_SUCCESS = "0";
constexpr const char* LOGIN_NEED_RELOGIN = "12";
// Kit logout codes.
constexpr const char* LOGOUT_OK = "0";
constexpr const char* LOGOUT_NEED_RELOGIN = "3";

int32_t nowStamp() {
    return LogConfig::stamp(platform::clock::wallMs());
}
}  // namespace

LoginPlatformUIView& LoginPlatformUIView::getInstance() {
    static LoginPlatformUIView instance;
    return instance;
}

void LoginPlatformUIView::initView(BaseView* previous) {
    LogConfig::ArriveLoginViewTime = nowStamp();
    // A flag left from an earlier connection would cover this screen with the reconnect button.
    SocketManager::getInstance().isReConnect = false;
    BaseView::initView(previous);
}

void LoginPlatformUIView::toInit() {
    LoadingUI::getInstance().show();
    // The screen may close while the files load, so isOpen is asked on arrival; loadRestore
    // disposes the result either way.
    loadRestore([this](const Ref<LoadFile>& files) {
        if (isOpen()) build(files);
    });
}

void LoginPlatformUIView::loadRestore(std::function<void(const Ref<LoadFile>&)> completion) {
    if (loadGroup_) loadGroup_->dispose();
    loadGroup_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    // The result is disposed as soon as the completion returns. A completion must take its
    // textures during the call and must not keep the LoadFile for later.
    auto done = [completion = std::move(completion)](const Ref<LoadFile>& result) {
        if (completion) completion(result);
        result->dispose();
    };
    // The order of these four adds is the index later passed to result(): 0 is the background, 3
    // the agreement icon. Moving a line means changing build and both restore handlers.
    loadGroup_->addOneLoadFile(std::string(LOGIN_BG), done);
    loadGroup_->addOneLoadFile(EFF1_SHEET, done);
    loadGroup_->addOneLoadFile(EFF0_SHEET, done);
    loadGroup_->addOneLoadFile(PROTO_ICON, done);
    loadGroup_->startLoad();
}

void LoginPlatformUIView::build(const Ref<LoadFile>& files) {
    // isReaded is false when the agreement is being asked for, and true when the player opens it
    // with the corner button.
    if (!ProtoTip::accepted()) {
        ProtoTip::getInstance().isReaded = false;
        ProtoTip::getInstance().requestUrl();
    }
    SoundManager::getInstance().playBackGroundSound(LOGIN_MUSIC);
    Scene& scene = Scene::getInstance();
    // onDispose leaves the layer 0 objects alive, so reopening the screen may find them; without
    // these checks a second background, clip or button would be stacked on the first.
    if (!loginBG_) placeLoginBG(files->result<GTexture>(0));
    container = makeRef<display::Container>();
    scene.layer[1]->addChild(container);
    if (!eff1_) {
        eff1_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
        eff1_->init(EFF1_SHEET);
        eff1_->setPosition(AppConfig::AppW - 150, 110);
        eff1_->setMouseEnable(false);
        eff1_->playFromFrame(1);
        scene.layer[0]->addChild(eff1_);
    }
    if (!eff0_) {
        eff0_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
        eff0_->init(EFF0_SHEET);
        eff0_->setScale(2);
        eff0_->setPosition(170, 170);
        eff0_->setMouseEnable(false);
        eff0_->playOnceFunc = [this] { replayEff0(); };
        eff0_->playFromFrame(1);
        scene.layer[0]->addChild(eff0_);
    }
    protoTexture_ = files->result<GTexture>(3);
    if (!protoBtn_) makeProtoBtn();
    Ref<GSimpleButton> login = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    login->init("32.png", kit::lanText("STR1123"), FormatConfig::table().get("F8"));
    login->setPosition(AppConfig::AppHALFW - LOGIN_W / 2, LOGIN_Y);
    login->addTouchListener([this](display::TouchEvent& touch) {
        if (touch.phase == display::TouchPhase::Ended) tapLogin();
    });
    loginBtn_ = login;
    container->addChild(loginBtn_);
    LoadingUI::getInstance().loadingComplete();
    // After a logout the screen waits for a tap instead of starting the countdown; without consent
    // it waits as well.
    if (!isLogOut && ProtoTip::accepted()) loadGame();
    initLoadOver();
}

void LoginPlatformUIView::placeLoginBG(const Ref<GTexture>& texture) {
    loginBG_ = GBitmap::getGBitmap(texture);
    loginBG_->setTouchable(false);
    loginBG_->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
    // The picture is 1024 x 512 points, stretched over the whole screen.
    loginBG_->setScaleX(AppConfig::AppMAXW / 1024.0);
    // With App_TOP_2 at 62 the height is 640 + 62 + 2 = 704, which gives a scale of 704 / 512 =
    // 1.375.
    loginBG_->setScaleY((640.0 + AppConfig::App_TOP_2 + 2) / 512.0);
    loginBG_->setBlend(platform::Blend::Opaque);
    Scene::getInstance().layer[0]->addChildAt(loginBG_, 0);
}

void LoginPlatformUIView::replayEff0() {
    if (!eff0_) return;
    // Each pass ends off screen; two seconds later the clip plays again.
    eff0_->stop();
    eff0_->removeFromParent();
    platform::timers::cancel(eff0Replay_);
    eff0Replay_ = platform::timers::after(2000, [this] {
        eff0Replay_ = 0;
        if (!eff0_) return;
        eff0_->playFromFrame(1);
        Scene::getInstance().layer[0]->addChild(eff0_);
    });
}

void LoginPlatformUIView::update() {
    if (eff1_) eff1_->update();
    if (eff0_) eff0_->update();
}

void LoginPlatformUIView::makeProtoBtn() {
    // The restore handlers may call this with a button still in place; it is removed first so that
    // the corner holds one.
    if (protoBtn_) disposeProtoBtn();
    if (protoTexture_) {
        Ref<GBitmapSimpleButton> button = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
        button->init2(protoTexture_);
        protoBtn_ = button;
    } else {
        protoBtn_ = login_parts::button("协议", "F44", PROTO_W, PROTO_H, nullptr);
    }
    protoBtn_->addTouchListener([this](display::TouchEvent& touch) {
        if (touch.phase == display::TouchPhase::Ended) tapProto();
    });
    // In the corner, clear of the boards that open over the login screens.
    protoBtn_->setPosition(16, 14);
    Scene::getInstance().layer[0]->addChild(protoBtn_);
}

void LoginPlatformUIView::loadGame() {
    if (noDelay)
        loginPlat();
    else
        setBackTime(2, 0);
}

// Kind 0 hides the button and logs in when the count ends; any other kind locks taps and greys the
// button until then. Zero or negative seconds keep the current backTime, so a running count goes
// on from where it stood, and a finished one starts no timer.
void LoginPlatformUIView::setBackTime(int seconds, int kind) {
    if (seconds > 0) backTime = seconds;
    // The old timer must go before a new one starts, or both would lower backTime and the count
    // would run too fast.
    platform::timers::cancel(ltimebb);
    ltimebb = 0;
    if (backTime <= 0) return;
    if (kind == 0) {
        if (loginBtn_) loginBtn_->setVisible(false);
    } else {
        locked_ = true;
        if (loginBtn_) loginBtn_->setAlpha(0.5);
    }
    ltimebb = platform::timers::every(1000, [this, kind] {
        // From 2, the first tick leaves 1 and returns; the second leaves 0 and runs the end, two
        // seconds after the start.
        if (--backTime > 0) return;
        // Stopped here because every() repeats; otherwise the end would run again each second.
        platform::timers::cancel(ltimebb);
        ltimebb = 0;
        if (kind == 0) {
            loginPlat();
            // The button comes back without waiting for the login's outcome, so the player can try
            // again if the kit gives no answer.
            if (loginBtn_) loginBtn_->setVisible(true);
        } else {
            locked_ = false;
            if (loginBtn_) loginBtn_->setAlpha(1);
        }
    });
}

void LoginPlatformUIView::tapLogin() {
    if (locked_) return;
    // Without an accepted agreement the button asks for it again instead of logging in.
    if (!ProtoTip::accepted()) {
        ProtoTip::getInstance().isReaded = false;
        ProtoTip::getInstance().requestUrl();
        return;
    }
    setBackTime(2, 1);
    loginPlat();
}

void LoginPlatformUIView::tapProto() {
    ProtoTip::getInstance().isReaded = true;
    ProtoTip::getInstance().requestUrl();
}

// A stored session skips the kit and goes straight to the HTTP login, with the AppConfig values as
// they stand. Otherwise the kit is asked, and its code is handled in loginPlatBack.
void LoginPlatformUIView::loginPlat() {
    PlatformCore& kit = PlatformCore::getInstance();
    if (kit.hasLoginSdk() && !AppConfig::SESSION.empty()) {
        sendHttpLogin();
        return;
    }
    kit.login();
}

void LoginPlatformUIView::loginPlatBack(const std::string& code) {
    if (code == LOGIN_NEED_RELOGIN) {
        restartPrompt();
        return;
    }
    // The answer may arrive after the screen has closed, so both the button and isOpen are checked
    // before it is shown again.
    if (code != LOGIN_SUCCESS) {
        if (loginBtn_ && isOpen()) loginBtn_->setVisible(true);
        return;
    }
    if (!CoreManager::isHalvoraChannel() || !CoreManager::isHalvGuest()) LogConfig::ReachLoginTime = nowStamp();
    PlatformCore& kit = PlatformCore::getInstance();
    // An empty id never matches, so a first login does not count as the replacement of a guest.
    if (!AppConfig::SdkUid.empty() && AppConfig::SdkUid == kit.getOrigin_Guest_Uid()) {
        isLogOut = true;
        resetForNewLogin();
        clearAllData();
        SocketManager::getInstance().closeSocket();
        loadRestore([this](const Ref<LoadFile>& files) { loadRestore2ComHandler(files); });
    }
    kit.setFloatView(true);
    kit.getAppBase();
    storeKitValues();
    sendHttpLogin();
}

// loginForm and the channel tests read AppConfig and not the kit, so this must run before
// sendHttpLogin, and a later login with a stored session relies on what was kept.
void LoginPlatformUIView::storeKitValues() {
    PlatformCore& kit = PlatformCore::getInstance();
    AppConfig::PlatformChannel = kit.getChannel();
    AppConfig::SpreadChannel = kit.getAppChannel();
    AppConfig::PLATFORM_OS = kit.getPlatform();
    AppConfig::APP_DEVICE_UDID = kit.getUdid();
    AppConfig::APP_SDKVERSION = kit.getSdkversion();
    AppConfig::APP_DEVICE_ID = kit.getDevId();
    AppConfig::SdkUid = kit.getSdkUid();
    AppConfig::SESSION = kit.getSession();
    AppConfig::CHANNELGAMEID = kit.channel_gameid();
    AppConfig::CPID = kit.getCpid();
}

void LoginPlatformUIView::logOutPlatBack(const std::string& code) {
    // Tested before anything changes: a failed logout, or the re-login code on another channel,
    // leaves the account and the screen as they are.
    const bool huaweiRelogin = code == LOGOUT_NEED_RELOGIN && AppConfig::PlatformChannel == AppConfig::C_HUAWEI;
    if (code != LOGOUT_OK && !huaweiRelogin) return;
    PlatformCore::getInstance().setFloatView(false);
    isLogOut = true;
    resetForNewLogin();
    CoreManager::setAndUpLoadHalvoraUserInfo();
    clearAllData();
    SocketManager::getInstance().closeSocket();
    NavigateManager::getInstance().setCurrentView(this, nullptr);
    if (huaweiRelogin) PlatformCore::getInstance().login();
}

void LoginPlatformUIView::addAllData() {
    PreLoadUI::getInstance().addAllData();
}

void LoginPlatformUIView::reLoginPrompt() {
    if (TopUI::hasTop(BasePopBoard::RE_LOGIN_ID)) return;
    showCommonPopBoard(TopUI::TYPE1, CommonPopBoard{.text = RELOGIN_TEXT,
                                                    .leftLabel = "确定",
                                                    .leftHandler = [] { Engine::getInstance().exitApp(); },
                                                    .layer = 7,
                                                    .id = BasePopBoard::RE_LOGIN_ID});
    Guide::getInstance().end();
    Guide::getInstance().isGuding = true;
}

// Differs from reLoginPrompt in its button, which also asks the kit to start the app again, and in
// leaving the tutorial alone.
void LoginPlatformUIView::restartPrompt() {
    showCommonPopBoard(TopUI::TYPE1, CommonPopBoard{.text = RELOGIN_TEXT,
                                                    .leftLabel = "确定",
                                                    .leftHandler =
                                                        [] {
                                                            Engine::getInstance().exitApp();
                                                            PlatformCore::getInstance().reStartApp();
                                                        },
                                                    .layer = 7,
                                                    .id = BasePopBoard::RE_LOGIN_ID});
}

void LoginPlatformUIView::showEffect(bool shown) {
    if (eff0_) eff0_->setVisible(shown);
    if (eff1_) eff1_->setVisible(shown);
}

void LoginPlatformUIView::showLoginBG(bool shown) {
    if (loginBG_) loginBG_->setVisible(shown);
}

void LoginPlatformUIView::disposeEff() {
    platform::timers::cancel(eff0Replay_);
    eff0Replay_ = 0;
    for (Ref<GFrameClip>* clip : {&eff0_, &eff1_}) {
        if (!*clip) continue;
        (*clip)->playOnceFunc = nullptr;
        (*clip)->dispose();
        *clip = nullptr;
    }
}

void LoginPlatformUIView::disposeProtoBtn() {
    if (!protoBtn_) return;
    protoBtn_->removeFromParent();
    protoBtn_->dispose();
    protoBtn_ = nullptr;
}

// The background and both clips are disposed before their sources are released, so they do not
// draw from freed pictures. The agreement button is not touched here; disposeProtoBtn removes it.
void LoginPlatformUIView::disposeResource() {
    if (loginBG_) {
        loginBG_->removeFromParent();
        loginBG_->dispose();
        loginBG_ = nullptr;
    }
    disposeEff();
    LoadManager::getInstance().disposeByUrl(PROTO_ICON);
    LoadManager::getInstance().disposeByUrl(LOGIN_BG);
    CorePool::getInstance().disposeOneSourceByFilter(EFF1_SHEET);
    CorePool::getInstance().disposeOneSourceByFilter(EFF0_SHEET);
    protoTexture_ = nullptr;
    SelectServerUIView::getInstance().disposeResource();
    CreateRoleUIView::getInstance().disposeResource();
    LoadingResourceView::getInstance().disposeResource();
    CorePool::getInstance().disposeEffect();
}

void LoginPlatformUIView::onRestore() {
    if (NavigateManager::getInstance().getCurrentView() == this) return;
    loadRestore([this](const Ref<LoadFile>& files) { loadRestoreComHandler(files); });
}

// Swaps the texture inside an existing background and builds none when it was released, unlike
// loadRestore2ComHandler. The agreement button is rebuilt from the new texture, except while the
// role creation screen is current.
void LoginPlatformUIView::loadRestoreComHandler(const Ref<LoadFile>& files) {
    if (Ref<GTexture> bg = files->result<GTexture>(0); bg && loginBG_) loginBG_->setGTexture(bg);
    protoTexture_ = files->result<GTexture>(3);
    if (NavigateManager::getInstance().getCurrentView() != &CreateRoleUIView::getInstance()) makeProtoBtn();
}

void LoginPlatformUIView::loadRestore2ComHandler(const Ref<LoadFile>& files) {
    // The background may have been released with the login phase's pictures.
    if (!loginBG_) placeLoginBG(files->result<GTexture>(0));
    protoTexture_ = files->result<GTexture>(3);
    if (NavigateManager::getInstance().getCurrentView() != &CreateRoleUIView::getInstance()) makeProtoBtn();
}

// Ends the countdown with the screen; a timer left running could log in from a closed screen.
// locked_ is reset too, since the cancelled timer can no longer do it and the next opening would
// ignore taps.
void LoginPlatformUIView::onDispose() {
    platform::timers::cancel(ltimebb);
    ltimebb = 0;
    locked_ = false;
    if (loginBtn_) loginBtn_->dispose();
    loginBtn_ = nullptr;
    if (loadGroup_) loadGroup_->dispose();
    loadGroup_ = nullptr;
    BaseView::onDispose();
}
