#include "game/login/login_platform_ui_view.h"

#include "display/container.h"
#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/platform_core.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/sound/sound_manager.h"
#include "game/campaign/world_map_store.h"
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
constexpr int kLoginMusic = 101;
constexpr double kLoginW = 220, kLoginH = 64, kLoginY = 500;
constexpr double kProtoW = 120, kProtoH = 44;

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
    // Drawn from scene-graph parts, so the build needs no files.
    build();
}

void LoginPlatformUIView::build() {
    if (!ProtoTip::accepted()) {
        ProtoTip::getInstance().isReaded = false;
        ProtoTip::getInstance().requestUrl();
    }
    SoundManager::getInstance().playBackGroundSound(kLoginMusic);
    Scene& scene = Scene::getInstance();
    if (!loginBG_) {
        auto bg = makeRef<display::Quad>(AppConfig::AppMAXW, 640 + AppConfig::App_TOP_2 + 2, 0x1B2430);
        bg->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
        bg->setTouchable(false);
        loginBG_ = bg;
        scene.layer[0]->addChildAt(loginBG_, 0);
    }
    container = makeRef<display::Container>();
    scene.layer[1]->addChild(container);
    if (!protoBtn_) makeProtoBtn();
    loginBtn_ = login_parts::button("进入游戏", "F8", kLoginW, kLoginH, [this] { tapLogin(); });
    loginBtn_->setPosition(AppConfig::AppHALFW - kLoginW / 2, kLoginY);
    container->addChild(loginBtn_);
    if (!isLogOut && ProtoTip::accepted()) loadGame();
    initLoadOver();
}

void LoginPlatformUIView::makeProtoBtn() {
    if (protoBtn_) disposeProtoBtn();
    protoBtn_ = login_parts::button("用户协议", "F44", kProtoW, kProtoH, [this] { tapProto(); });
    protoBtn_->setPosition(16, 76);
    Scene::getInstance().layer[0]->addChild(protoBtn_);
}

bool LoginPlatformUIView::loginShown() const {
    return loginBtn_ && loginBtn_->visible();
}

void LoginPlatformUIView::loadGame() {
    if (noDelay)
        loginPlat();
    else
        setBackTime(2, 0);
}

void LoginPlatformUIView::setBackTime(int seconds, int kind) {
    if (seconds > 0) backTime = seconds;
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
        if (--backTime > 0) return;
        platform::timers::cancel(ltimebb);
        ltimebb = 0;
        if (kind == 0) {
            loginPlat();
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
    if (code != LOGIN_SUCCESS) {
        if (loginBtn_ && initState == INITED) loginBtn_->setVisible(true);
        return;
    }
    if (!CoreManager::isHalvoraChannel() || !CoreManager::isHalvGuest()) LogConfig::ReachLoginTime = nowStamp();
    PlatformCore& kit = PlatformCore::getInstance();
    // An empty id never matches, so a first login does not count as the replacement of a guest.
    if (!AppConfig::SdkUid.empty() && AppConfig::SdkUid == kit.getOrigin_Guest_Uid()) {
        isLogOut = true;
        resetForNewLogin();
        BaseView* current = NavigateManager::getInstance().getCurrentView();
        if (current != &CreateRoleUIView::getInstance()) makeProtoBtn();
    }
    kit.setFloatView(true);
    kit.getAppBase();
    storeKitValues();
    sendHttpLogin();
}

void LoginPlatformUIView::resetForNewLogin() {
    if (OptionsTips::getInstance().initLoadFinished) OptionsTips::getInstance().dispose();
    Guide::getInstance().dispose();
    TitleUI::getInstance().dispose();
}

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

void LoginPlatformUIView::clearAllData() {
    TitleUI::getInstance().updateData();
    PackUIView::getInstance().updateData();
    FightWorldMapView::getInstance().updateData();
    for (BaseView* view : BaseView::baseViewClearVec()) view->updateData();
    for (BasePopBoard* board : BasePopBoard::boardClearVec()) board->updateData();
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

void LoginPlatformUIView::showEffect(bool) {
    // The background effects are not drawn by this build of the screen.
}

void LoginPlatformUIView::showLoginBG(bool shown) {
    if (loginBG_) loginBG_->setVisible(shown);
}

void LoginPlatformUIView::disposeEff() {}

void LoginPlatformUIView::disposeProtoBtn() {
    if (!protoBtn_) return;
    protoBtn_->removeFromParent();
    protoBtn_->dispose();
    protoBtn_ = nullptr;
}

void LoginPlatformUIView::disposeResource() {
    if (loginBG_) {
        loginBG_->removeFromParent();
        loginBG_->dispose();
        loginBG_ = nullptr;
    }
    SelectServerUIView::getInstance().disposeResource();
    CreateRoleUIView::getInstance().disposeResource();
}

void LoginPlatformUIView::onRestore() {
    if (NavigateManager::getInstance().getCurrentView() == this) return;
    if (NavigateManager::getInstance().getCurrentView() != &CreateRoleUIView::getInstance()) makeProtoBtn();
}

void LoginPlatformUIView::onDispose() {
    platform::timers::cancel(ltimebb);
    ltimebb = 0;
    locked_ = false;
    if (loginBtn_) loginBtn_->dispose();
    loginBtn_ = nullptr;
    BaseView::onDispose();
}
