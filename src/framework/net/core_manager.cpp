#include "framework/net/core_manager.h"

#include <fmt/core.h>

#include "framework/config/app_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/platform_event.h"

namespace {
PlatformCore& core() {
    return PlatformCore::getInstance();
}
PlatformSlots& slots() {
    return PlatformCore::getInstance().slots;
}

constexpr const char* ENERGY_TITLE = "吃大餐补体力";
constexpr const char* ENERGY_TEXT = "登陆完成任务，领取120点体力";
}  // namespace

void CoreManager::initOther() {
    core().init();
    checkNetwork();
}

void CoreManager::checkNetwork() {
    if (getNetState() == AppConfig::NO_CONNECT) {
        popNativeOneBoard("现在没有网络,连上网络之后重连", "重连", std::string(PlatformEvent::NP_RECONNECET));
        return;
    }
    core().initSdk();
    core().startService(true, true);
    core().nativePushRepate(std::string(PlatformEvent::PUSH_ENERGYSEND_12), ENERGY_TITLE, ENERGY_TEXT, "", 12, 0);
    core().nativePushRepate(std::string(PlatformEvent::PUSH_ENERGYSEND_18), ENERGY_TITLE, ENERGY_TEXT, "", 18, 0);
    core().nativePushRepate(std::string(PlatformEvent::PUSH_ENERGYSEND_21), ENERGY_TITLE, ENERGY_TEXT, "", 21, 0);
}

int32_t CoreManager::getNetState() {
    return core().getNetWorkState();
}
bool CoreManager::hasRoot() {
    return core().hasRoot();
}
bool CoreManager::isEmulator() {
    return core().isEmulator();
}

bool CoreManager::isHalvoraChannel() {
    return core().getChannel() == AppConfig::C_HALVORA;
}
bool CoreManager::isHalvGuest() {
    return core().hvGetHalvAuthType() == 2;
}
bool CoreManager::hasManager() {
    return core().hasManager();
}
bool CoreManager::hasLogout() {
    return core().hasLogout();
}

void CoreManager::enterUserCenter() {
    core().enterUserCenter();
    if (isHalvoraChannel() && slots().setUseCenterTip) slots().setUseCenterTip(false);
}

void CoreManager::logoutSdk() {
    core().loginout();
}

bool CoreManager::hasClientServer() {
    if (AppConfig::PLATFORM_OS == AppConfig::IOS) return true;
    return AppConfig::PLATFORM_OS == AppConfig::ANDROID && AppConfig::PlatformChannel == AppConfig::C_HALVORA;
}

void CoreManager::openInnerWeb(const std::string& token) {
    core().clientOpenSite("z", token);
}

bool CoreManager::hasExitView() {
    return core().hasExitView();
}
void CoreManager::openExitView() {
    core().openExitView();
}
void CoreManager::exitApp() {
    core().exitGameSDK();
}

void CoreManager::setUserInfo(const std::string& key, const std::string& value) {
    core().setUserInfo(key, value);
}
void CoreManager::upLoadUserInfo() {
    core().upLoadUserInfo();
}

void CoreManager::setAndUpLoadHalvoraUserInfo() {
    PlatformSlots& s = slots();
    if (AppConfig::PlatformChannel != AppConfig::C_HALVORA) return;
    const std::string uid = s.myPlayerID ? s.myPlayerID() : "";
    if (uid.empty()) return;
    auto entry = [](const std::string& key, const std::string& value) {
        setUserInfo(key, value);
        core().log("Plexon", key + ":" + value);
    };
    entry("USERINFO_HOSTID", "S" + (s.serverID ? s.serverID() : ""));
    entry("USERINFO_HOSTNAME", s.serverName ? s.serverName() : "");
    entry("USERINFO_UID", uid);
    const std::string name = s.myPlayerName ? s.myPlayerName() : "";
    if (!name.empty()) entry("USERINFO_NAME", name);
    const int32_t level = s.myPlayerLevel ? s.myPlayerLevel() : 0;
    if (level != 0) entry("USERINFO_GRADE", std::to_string(level));
    const int32_t vip = s.myVipLevel ? s.myVipLevel() : 0;
    if (vip != 0) entry("USERINFO_VIP", std::to_string(vip));
    const int64_t power = s.myCapAbility ? s.myCapAbility() : 0;
    if (power != 0) entry("USERINFO_CAPABILITY", std::to_string(power));
    upLoadUserInfo();
}

void CoreManager::regProduct(const std::string& productId, const std::string& name, double price, int ratio) {
    core().regProduct(productId, name, price, ratio);
}
void CoreManager::regProductMaps(const std::string& productId, const std::string& name, double price, int ratio,
                                 const std::string& channel, const std::string& goodsName) {
    core().regProductMaps(productId, name, price, ratio, channel, goodsName);
}
std::string CoreManager::getPayChannel(const std::string& productId) {
    return core().getPayChannel(productId);
}
void CoreManager::enterRechargeCenter(const std::string& orderId) {
    core().enterRechargeCenter(1, orderId, "产品名称");
}

void CoreManager::nativePushOnce(const std::string& alarmId, const std::string& title, const std::string& text,
                                 const std::string& extra, int32_t delaySeconds) {
    core().nativePushOnce(alarmId, title, text, extra, delaySeconds);
}

void CoreManager::popNativeBoard(const std::string& text, const std::string& eventCode, const std::string& firstText,
                                 std::function<void()>, const std::string& secondText,
                                 std::function<void()> secondAction, int, int, int) {
    if (secondText.empty() && !secondAction) {
        popNativeOneBoard(text, firstText, eventCode);
    } else {
        popNativeTwoBoard(text, firstText, secondText, eventCode);
    }
}

void CoreManager::popNativeOneBoard(const std::string& text, const std::string& buttonText,
                                    const std::string& eventCode) {
    core().popOneButton(text, buttonText, eventCode);
}
void CoreManager::popNativeTwoBoard(const std::string& text, const std::string& leftText, const std::string& rightText,
                                    const std::string& eventCode) {
    core().popTwoButton(text, leftText, rightText, eventCode);
}

void CoreManager::popRetryBoard(std::function<void()> retry) {
    core().retryAction = std::move(retry);
    popNativeTwoBoard("网络连接失败，请检查网络后重试", "退出", "重试", std::string(PlatformEvent::NP_RETRY));
}

void CoreManager::checkUpdateClientBack() {
    if (slots().checkUpdateResource) slots().checkUpdateResource(AppConfig::ResLoadPatchUrl, checkUpdateClientResBack);
}

void CoreManager::checkUpdateClientResBack() {
    if (slots().addAllData) slots().addAllData();
}

void CoreManager::deactiveGame() {
    const int32_t seconds = slots().secondsLifeFull ? slots().secondsLifeFull() : -1;
    const std::string alarm(PlatformEvent::PUSH_ENERGYFULL);
    if (seconds == 0) {
        core().nativePushStopByAlarmId(alarm);
    } else if (seconds > 0) {
        nativePushOnce(alarm, "体力满了", "你的体力已满，去消耗一下了", "", seconds);
    }
    setAndUpLoadHalvoraUserInfo();
}
