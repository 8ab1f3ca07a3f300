#include "framework/net/app_base.h"
#include "platform/native/native_services.h"
using platform::native::asBool;
using platform::native::asInt;
using platform::native::asText;
using platform::native::Value;

AppBase& AppBase::getInstance() {
    static AppBase instance;
    return instance;
}

void AppBase::init() {
    if (!context_) context_ = &platform::native::context(platform::native::Service::Device);
}

bool AppBase::isSupported() {
    init();
    return asBool(context_->call("isSupported", {}));
}

void AppBase::vibrate(double duration) {
    init();
    context_->call("vibrateDevice", {Value(duration)});
}

void AppBase::updateAPK(const std::string& fileName) {
    init();
    context_->call("updateAPK", {Value(fileName)});
}

void AppBase::updateIOS() {
    init();
    context_->call("updatePrograme", {});
}

std::string AppBase::getIMEI() {
    init();
    return asText(context_->call("getMacAddressFunction", {}));
}

std::string AppBase::GetKeyHash() {
    init();
    return asText(context_->call("GetKeyHash", {}));
}

int32_t AppBase::GetCountryCode() {
    init();
    return static_cast<int32_t>(asInt(context_->call("GetCountryCode", {})));
}

bool AppBase::IsSetup(const std::string& applicationId) {
    init();
    return asBool(context_->call("IsSetup", {Value(applicationId)}));
}

int32_t AppBase::GetNetworkState() {
    init();
    return static_cast<int32_t>(asInt(context_->call("GetNetworkState", {})));
}

void AppBase::createPopBoard(const std::string& text, const std::string& left, const std::string& right,
                             const std::string& eventCode) {
    init();
    context_->call("CreatePopBoard", {Value(text), Value(left), Value(right), Value(eventCode)});
}

void AppBase::createOneButtonPopBoard(const std::string& text, const std::string& button,
                                      const std::string& eventCode) {
    init();
    context_->call("CreateOneButtonPopBoard", {Value(text), Value(button), Value(eventCode)});
}

void AppBase::createNoButtonPopBoard(const std::string& text) {
    init();
    context_->call("CreateNoButtonPopBoard", {Value(text)});
}

std::string AppBase::getCpuName() {
    init();
    return asText(context_->call("getCpuName", {}));
}

std::string AppBase::getMaxCpuFreq() {
    init();
    return asText(context_->call("getMaxCpuFreq", {}));
}

std::string AppBase::getTotalMemory() {
    init();
    return asText(context_->call("getTotalMemory", {}));
}

std::string AppBase::getAvailMemory() {
    init();
    return asText(context_->call("getAvailMemory", {}));
}

std::string AppBase::getOSInfor() {
    init();
    return asText(context_->call("getAndroidReleaseFunction", {}));
}

std::string AppBase::getPhoneModel() {
    init();
    return asText(context_->call("getPhoneModel", {}));
}

std::string AppBase::getLocalIp() {
    init();
    return asText(context_->call("getLocalIp", {}));
}

std::string AppBase::getWifiIpFunction() {
    init();
    return asText(context_->call("getWifiIpFunction", {}));
}

void AppBase::showToast(const std::string& text, int32_t category) {
    init();
    context_->call("showToast", {Value(text), Value(int64_t{category})});
}

void AppBase::checkNetConnectState() {
    init();
    context_->call("checkNetConnect", {});
}

int32_t AppBase::getNetConnectState() {
    init();
    return static_cast<int32_t>(asInt(context_->call("GetNetworkState", {})));
}

std::string AppBase::getFirstLauchTime() {
    init();
    return asText(context_->call("firstLaunchTime", {}));
}

std::string AppBase::getUDID() {
    init();
    return asText(context_->call("getUDID", {}));
}

std::string AppBase::getAndroidRelease() {
    init();
    return asText(context_->call("getAndroidReleaseFunction", {}));
}

std::string AppBase::getMacAddress() {
    init();
    return asText(context_->call("getMacAddressFunction", {}));
}

std::string AppBase::getIMSI() {
    init();
    return asText(context_->call("getIMSI", {}));
}

void AppBase::hideVirtualNavigation() {
    init();
    context_->call("hideVirtualNavigation", {});
}

void AppBase::localPushLoop(const std::string& label, const std::string& text, int32_t hour, int32_t minutes) {
    init();
    context_->call("localpushLoop", {Value(label), Value(text), Value(int64_t{hour}), Value(int64_t{minutes})});
}

void AppBase::localPushLoopWorldBoss(const std::string& label, const std::string& text, int32_t hour, int32_t minutes,
                                     int32_t level) {
    init();
    context_->call("localpushLoopWorldBoss",
                   {Value(label), Value(text), Value(int64_t{hour}), Value(int64_t{minutes}), Value(int64_t{level})});
}

void AppBase::localPushOne(const std::string& label, const std::string& text, int32_t hour, int32_t minutes) {
    init();
    context_->call("localpushOne", {Value(label), Value(text), Value(int64_t{hour}), Value(int64_t{minutes})});
}

void AppBase::localPushDelayMinutes(const std::string& label, const std::string& text, int32_t minutes) {
    init();
    context_->call("localpushDelayMinutes", {Value(label), Value(text), Value(int64_t{minutes})});
}

void AppBase::localPushDelaySeconds(const std::string& label, const std::string& text, int32_t seconds) {
    init();
    context_->call("localpushDelaySeconds", {Value(label), Value(text), Value(int64_t{seconds})});
}

void AppBase::log(const std::string& text) {
    init();
    context_->call("log", {Value(text)});
}

bool AppBase::isEmulator() {
    if (!context_) return false;
    return asBool(context_->call("isEmulator", {}));
}

bool AppBase::hasRoot() {
    if (!context_) return false;
    return asBool(context_->call("hasRoot", {}));
}

void AppBase::startInerWebPage(const std::string& address) {
    if (!context_) return;
    context_->call("startInerWebPage", {Value(address)});
}

void AppBase::reStartApp() {
    if (!context_) return;
    context_->call("reStartApp", {});
}

void AppBase::gmClientOpenSite(const std::string& appCode, const std::string& token) {
    if (!context_) return;
    context_->call("gmBridgeOpenSite", {Value(appCode), Value(token)});
}
