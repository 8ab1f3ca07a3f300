/*
 * Passes account, payment, device and push requests down to SdkBridge, AppBase and
 * HalvoraPuahBase, and turns the status events that come back into calls on the slots filled by
 * the screens. Requests go down as direct calls, while kit and device answers arrive later in
 * onKitStatus and onDeviceStatus, which choose a branch by the event's code and only then read its
 * level. init prepares the device, kit and push layers; initSdk starts the kit and subscribes to
 * its answers. The shared state is small: the login address index, the pending retry action, and
 * the flags that keep the subscriptions and the ready step from happening twice.
 */
#include "framework/net/platform_core.h"

#include <utility>

#include "framework/config/app_config.h"
#include "framework/config/g_config.h"
#include "framework/net/app_base.h"
#include "framework/net/core_manager.h"
#include "framework/net/halvora_puah_base.h"
#include "framework/net/platform_event.h"
#include "framework/net/sdk_bridge.h"
#include "framework/screens/engine.h"
#include "framework/widgets/util.h"
#include "platform/native/native_services.h"

namespace {
// Calls a slot only if it is filled, since calling an empty std::function throws
// std::bad_function_call. An event whose slot is empty is dropped, not queued. Slots whose result
// is needed, such as rechargeFields, are tested where they are used and have a fallback there.
template <class F, class... Args>
void run(const F& slot, Args&&... args) {
    if (slot) slot(std::forward<Args>(args)...);
}
}  // namespace

PlatformCore& PlatformCore::getInstance() {
    static PlatformCore instance;
    return instance;
}

void PlatformCore::init() {
    AppBase::getInstance().init();
    // init may run again, but a second listener would handle each device event twice. The flag
    // therefore outlives the call and is not reset in this class.
    if (!deviceSubscribed_) {
        deviceSubscribed_ = true;
        AppBase::getInstance().context()->addStatusListener(
            [](const platform::native::StatusEvent& event) { PlatformCore::getInstance().onDeviceStatus(event); });
    }
    SdkBridge::getInstance().init();
    initPush();
}

void PlatformCore::initSdk() {
    // This call also makes the bridge fetch its context, so getExtenContext below does not return
    // null.
    SdkBridge::getInstance().initSdk();
    // Subscribed after the call: the kit answers by a later event, never within it.
    if (!kitSubscribed_) {
        kitSubscribed_ = true;
        SdkBridge::getInstance().getExtenContext()->addStatusListener(
            [](const platform::native::StatusEvent& event) { PlatformCore::getInstance().onKitStatus(event); });
    }
    // Drawn again on each call, even when the subscription is skipped. The number indexes
    // LOGIN_SERVER_URL and setOtherServerUrl switches between 0 and 1, so a change of the range
    // must keep all three in step.
    severNum = Util::getRandomValue(2);
}

void PlatformCore::initPush() {
    HalvoraPuahBase::getInstance().init();
}

bool PlatformCore::hasLoginSdk() {
    return SdkBridge::getInstance().hasLoginSdk();
}
void PlatformCore::login() {
    SdkBridge::getInstance().loginSdk();
}
bool PlatformCore::hasLogout() {
    return SdkBridge::getInstance().hasLogoutSdk();
}
void PlatformCore::loginout() {
    SdkBridge::getInstance().logoutSdk();
}
int32_t PlatformCore::hvGetHalvAuthType() {
    return SdkBridge::getInstance().hvGetHalvAuthType();
}

std::string PlatformCore::getChannel() {
    return SdkBridge::getInstance().getChannel();
}
std::string PlatformCore::getAppChannel() {
    return SdkBridge::getInstance().getAppChannel();
}
std::string PlatformCore::getPlatform() {
    return SdkBridge::getInstance().getPlatform();
}
std::string PlatformCore::getUdid() {
    return SdkBridge::getInstance().getPropStr("UDID");
}
std::string PlatformCore::getSdkversion() {
    return SdkBridge::getInstance().sdkGetSdkVersion();
}
std::string PlatformCore::getDevId() {
    return SdkBridge::getInstance().getDevid();
}
std::string PlatformCore::getSdkUid() {
    return SdkBridge::getInstance().getUid();
}
std::string PlatformCore::getSession() {
    return SdkBridge::getInstance().getSession();
}
// Reads the same "CPID" property as getCpid, so the two answer alike.
std::string PlatformCore::channel_gameid() {
    return SdkBridge::getInstance().getPropStr("CPID");
}
std::string PlatformCore::getCpid() {
    return SdkBridge::getInstance().getPropStr("CPID");
}
std::string PlatformCore::getOrigin_Guest_Uid() {
    return SdkBridge::getInstance().getPropStr("ORIGIN_GUEST_UID");
}
// Comes from AppConfig and not from the kit, unlike getSdkUid, which asks the kit for its own id.
std::string PlatformCore::getUserID() {
    return AppConfig::UserID;
}
void PlatformCore::setPropStr(const std::string& name, const std::string& value) {
    SdkBridge::getInstance().setPropStr(name, value);
}

void PlatformCore::setFloatView(bool show) {
    SdkBridge::getInstance().setFloatView(show);
}
bool PlatformCore::hasManager() {
    return SdkBridge::getInstance().hasManager();
}
void PlatformCore::enterUserCenter() {
    SdkBridge::getInstance().openManager();
}
bool PlatformCore::hasExitView() {
    return SdkBridge::getInstance().hasExitView();
}
void PlatformCore::openExitView() {
    SdkBridge::getInstance().openExitView();
}
void PlatformCore::exitGameSDK() {
    SdkBridge::getInstance().exit();
}

void PlatformCore::setUserInfo(const std::string& key, const std::string& value) {
    SdkBridge::getInstance().setUserInfo(key, value);
}
void PlatformCore::upLoadUserInfo() {
    SdkBridge::getInstance().hvLoadUserInfo();
}
void PlatformCore::log(const std::string& tag, const std::string& text) {
    SdkBridge::getInstance().log(tag, text);
}

void PlatformCore::regProduct(const std::string& productId, const std::string& name, double price, int ratio) {
    SdkBridge::getInstance().regProduct(productId, name, price, ratio);
}
void PlatformCore::regProductMaps(const std::string& productId, const std::string& name, double price, int ratio,
                                  const std::string& channel, const std::string& goodsName) {
    SdkBridge::getInstance().regProductMaps(productId, name, price, ratio, channel, goodsName);
}
std::string PlatformCore::getPayChannel(const std::string& productId) {
    return SdkBridge::getInstance().hvGetPayChannel(productId);
}

// Starts a payment from the recharge screen's current fields; the number and the name passed in
// are ignored, and only orderId is used. With no rechargeFields slot the fields are empty strings
// and the order check is still sent.
void PlatformCore::enterRechargeCenter(int, const std::string& orderId, const std::string&) {
    RechargeFields order = slots.rechargeFields ? slots.rechargeFields() : RechargeFields{};
    // The product name replaces the description the screen supplied. This changes only the local
    // copy, which setRechargeDesc hands back below.
    order.productDesc = order.productName;
    const std::string& channel = AppConfig::PlatformChannel;
    // Stays empty for a channel not named below. For example, on C_VOSTA the kit receives the
    // product name as description and channelPayUrl as extra; on C_NEARME_VIVO it receives orderId
    // as description and channelPayUrl as extra.
    std::string extra;
    if (channel == AppConfig::C_LENOVO) {
        extra = "tal_vor_sdk_order";
    } else if (channel == AppConfig::C_VOSTA || channel == AppConfig::C_GIONEE) {
        extra = order.channelPayUrl;
    } else if (channel == AppConfig::C_NEARME_VIVO) {
        extra = order.channelPayUrl;
        order.productDesc = orderId;
    }
    // Runs after the channel branches, so that the screen holds the same description as the one
    // sent to the kit.
    run(slots.setRechargeDesc, order.productDesc);
    SdkBridge::getInstance().checkOrder(order.productId, orderId, order.productDesc, extra);
}

std::string PlatformCore::getServerUrl() {
    return GConfig::LOGIN_SERVER_URL[static_cast<size_t>(severNum)];
}
// Moves to the other login address and returns it: index 0 gives 1, and any other value gives 0,
// so two calls in a row from 0 end at 0 again. The change stays in force for later getServerUrl
// calls.
std::string PlatformCore::setOtherServerUrl() {
    severNum = severNum == 0 ? 1 : 0;
    return getServerUrl();
}

// Returns nothing: it copies four device values into AppConfig, where they stay as they were at
// this call until it runs again.
void PlatformCore::getAppBase() {
    AppBase& base = AppBase::getInstance();
    AppConfig::APP_IMEI = base.getIMEI();
    AppConfig::APP_DEVICE_VERSION = base.getPhoneModel();
    AppConfig::APP_SYSTEM_VERSION = base.getAndroidRelease();
    AppConfig::APP_ISP = base.getIMSI();
}
// Gives the same answer as getNetWorkState; both ask AppBase afresh and keep nothing.
int32_t PlatformCore::checkNetState() {
    return AppBase::getInstance().GetNetworkState();
}
int32_t PlatformCore::getNetWorkState() {
    return AppBase::getInstance().GetNetworkState();
}
bool PlatformCore::hasRoot() {
    return AppBase::getInstance().hasRoot();
}
bool PlatformCore::isEmulator() {
    return AppBase::getInstance().isEmulator();
}
// onDeviceStatus acts on np_reconnect, np_update, np_updateRes and np_retry; an answer with
// another event code is ignored there. For np_retry, set retryAction as well, or the right button
// does nothing.
void PlatformCore::popOneButton(const std::string& text, const std::string& button, const std::string& eventCode) {
    AppBase::getInstance().createOneButtonPopBoard(text, button, eventCode);
}
void PlatformCore::popTwoButton(const std::string& text, const std::string& left, const std::string& right,
                                const std::string& eventCode) {
    AppBase::getInstance().createPopBoard(text, left, right, eventCode);
}
void PlatformCore::clientOpenSite(const std::string& appCode, const std::string& token) {
    AppBase::getInstance().gmClientOpenSite(appCode, token);
}
void PlatformCore::openInerWeb(const std::string& address) {
    AppBase::getInstance().startInerWebPage(address);
}
void PlatformCore::reStartApp() {
    AppBase::getInstance().reStartApp();
}
void PlatformCore::startService(bool sound, bool vibration) {
    HalvoraPuahBase::getInstance().startPush(sound, vibration);
}
std::string PlatformCore::getPushDevId() {
    return HalvoraPuahBase::getInstance().getDevId();
}
void PlatformCore::nativePushRepate(const std::string& alarmId, const std::string& title, const std::string& text,
                                    const std::string& extra, int32_t hour, int32_t minute) {
    HalvoraPuahBase::getInstance().nativePushRepeatWeek(alarmId, title, text, extra, hour, minute);
}
void PlatformCore::nativePushOnce(const std::string& alarmId, const std::string& title, const std::string& text,
                                  const std::string& extra, int32_t delaySeconds) {
    HalvoraPuahBase::getInstance().nativePushOnceLater(alarmId, title, text, extra, delaySeconds);
}
void PlatformCore::nativePushRepateDayOfWeek(const std::string& alarmId, const std::string& title,
                                             const std::string& text, const std::string& extra, int32_t hour,
                                             int32_t minute, int32_t dayCategory) {
    HalvoraPuahBase::getInstance().nativePushRepeatDayOfWeek(alarmId, title, text, extra, hour, minute, dayCategory);
}
void PlatformCore::nativePushStopByAlarmId(const std::string& alarmId) {
    HalvoraPuahBase::getInstance().nativePushStopOne(alarmId);
}
void PlatformCore::nativePushStartByAlarmId(const std::string& alarmId) {
    HalvoraPuahBase::getInstance().nativePushStartOne(alarmId);
}

// Null when the slot is not filled, so a caller has to test the result.
BaseView* PlatformCore::getLoginView() {
    return slots.loginView ? slots.loginView() : nullptr;
}

// Handles the kit's answers. Login, logout and order levels are handed on unchanged, so their
// meaning is judged by the slots; codes not listed here are ignored.
void PlatformCore::onKitStatus(const platform::native::StatusEvent& event) {
    const std::string& code = event.code;
    const std::string& level = event.level;
    if (code == "INIT_EVENT") {
        if (level == PlatformEvent::INITSDK_SUCCESS_DELAY || level == PlatformEvent::INITSDK_SUCCESS_NODELAY) {
            // exchange sets the flag and returns its old value, so the first success passes and
            // later ones stop here. A failure leaves the flag alone, so a success after a failed
            // start still counts.
            if (std::exchange(kitReady_, true)) return;
            // Stored before the slot runs, because enterRechargeCenter chooses its payment fields
            // by this value and the screens opened by kitReady may lead there.
            AppConfig::PlatformChannel = getChannel();
            if (AppConfig::PlatformChannel == AppConfig::C_HALVORA) SdkBridge::getInstance().hvSetReceiveMsg();
            setFloatView(true);
            // The slot's argument is noDelay: level "01" gives true and "00" gives false.
            run(slots.kitReady, level == PlatformEvent::INITSDK_SUCCESS_NODELAY);
        } else if (level == PlatformEvent::INITSDK_FAIL) {
            log("halvora", "initsdkfail");
        }
    } else if (code == "LOGIN_EVENT") {
        run(slots.loginPlatBack, level);
    } else if (code == PlatformEvent::LOGOUT_EVENT) {
        run(slots.logOutPlatBack, level);
    } else if (code == "USECENTERUPDATE_EVENT") {
        // Asks the kit for the channel instead of reading PlatformChannel, so the test does not
        // depend on the ready step having run.
        if (getChannel() == AppConfig::C_HALVORA) run(slots.setUseCenterTip, true);
    } else if (code == "EXIT_EVENT") {
        // The player's information goes out first, while the kit has not yet been told to exit.
        CoreManager::setAndUpLoadHalvoraUserInfo();
        exitGameSDK();
    } else if (code == PlatformEvent::ORDERCHECK_EVENT) {
        run(slots.orderCheck, level);
    }
}

// Handles the answers of the native boards. For np_updateRes and np_retry the level names the
// button, "L" left and "R" right, and another level does nothing; np_reconnect and np_update act
// whatever the level is.
void PlatformCore::onDeviceStatus(const platform::native::StatusEvent& event) {
    const std::string& code = event.code;
    if (code == PlatformEvent::NP_RECONNECET) {
        CoreManager::checkNetwork();
    } else if (code == PlatformEvent::NP_UPDATE) {
        run(slots.updateOpenURL);
    } else if (code == PlatformEvent::NP_UPDATERES) {
        if (event.level == "L") {
            Engine::getInstance().exitApp();
        } else if (event.level == "R") {
            run(slots.checkNetAndGotoUpdateView);
        }
    } else if (code == PlatformEvent::NP_RETRY) {
        if (event.level == "L") {
            Engine::getInstance().exitApp();
        } else if (event.level == "R" && retryAction) {
            // The action is taken out and the member cleared before it runs. If the retried fetch
            // fails and stores a new retryAction, that one survives; clearing afterwards would
            // erase it. A second "R" without a new action does nothing. The explicit nullptr is
            // needed because a moved-from std::function may still hold a target.
            std::function<void()> retry = std::move(retryAction);
            retryAction = nullptr;
            retry();
        }
    }
}
