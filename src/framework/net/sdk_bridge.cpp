/*
 * Turns each operation into a named call on the native kit context, packing the arguments into
 * Values and unpacking the answer with asBool, asInt or asText. Every operation first runs init,
 * which fetches the context once, so no order of calls is needed to have a context. Nothing is
 * cached besides that pointer: each getter asks the native side again.
 */
#include "framework/net/sdk_bridge.h"
#include "platform/native/native_services.h"
using platform::native::asBool;
using platform::native::asInt;
using platform::native::asText;
using platform::native::Value;

SdkBridge& SdkBridge::getInstance() {
    static SdkBridge instance;
    return instance;
}

// Does nothing after the first time, which is why each operation can afford to call it. It only
// fetches the context; the kit itself is started by initSdk.
void SdkBridge::init() {
    if (!context_) context_ = &platform::native::context(platform::native::Service::Kit);
}

void SdkBridge::initSdk() {
    init();
    // The call's result is dropped. Success or failure arrives as an INIT_EVENT at the context's
    // status listener.
    context_->call("initSDK", {});
}

void SdkBridge::loginSdk() {
    init();
    context_->call("loginSDK", {});
}

bool SdkBridge::hasLoginSdk() {
    init();
    return asBool(context_->call("hasLoginSDK", {}));
}

bool SdkBridge::hasLogoutSdk() {
    init();
    // The native names are plain strings that the compiler cannot check, and their spelling is not
    // uniform: "hasLogOutSDK" here, "logoutSDK" below. Keep each one exactly as it is.
    return asBool(context_->call("hasLogOutSDK", {}));
}

void SdkBridge::logoutSdk() {
    init();
    context_->call("logoutSDK", {});
}

std::string SdkBridge::getDevid() {
    init();
    return asText(context_->call("getDevid", {}));
}

std::string SdkBridge::getSession() {
    init();
    return asText(context_->call("getSession", {}));
}

std::string SdkBridge::getUid() {
    init();
    return asText(context_->call("getUid", {}));
}

bool SdkBridge::hasManager() {
    init();
    return asBool(context_->call("hasManager", {}));
}

void SdkBridge::openManager() {
    init();
    context_->call("openManager", {});
}

void SdkBridge::regProduct(const std::string& productId, const std::string& name, double price, int ratio) {
    init();
    // Arguments are matched by position, so their order is part of the native interface. The
    // braces widen ratio to 64 bits and would refuse a narrowing conversion at compile time.
    context_->call("regProduct", {Value(productId), Value(name), Value(price), Value(int64_t{ratio})});
}

void SdkBridge::checkOrder(const std::string& productId, const std::string& orderId, const std::string& desc,
                           const std::string& extra) {
    init();
    // Four texts in a row: swapping two of them would still compile. PlatformCore receives the
    // answer later as an ORDERCHECK_EVENT.
    context_->call("checkOrder", {Value(productId), Value(orderId), Value(desc), Value(extra)});
}

void SdkBridge::exit() {
    init();
    context_->call("exit", {});
}

void SdkBridge::log(const std::string& tag, const std::string& text) {
    init();
    context_->call("log", {Value(tag), Value(text)});
}

void SdkBridge::switchAccount() {
    init();
    context_->call("sdkSwitchAccount", {});
}

void SdkBridge::setFloatView(bool show) {
    init();
    context_->call("setSdkFloatView", {Value(show)});
}

std::string SdkBridge::getChannel() {
    init();
    return asText(context_->call("getSdkChannel", {}));
}

std::string SdkBridge::getAppChannel() {
    init();
    return asText(context_->call("getSdkAppChannel", {}));
}

std::string SdkBridge::getPropStr(const std::string& name) {
    init();
    return asText(context_->call("sdkGetPropStr", {Value(name)}));
}

int32_t SdkBridge::getPropInt(const std::string& name) {
    init();
    // The answer is cut to 32 bits, the same width that setPropInt accepts.
    return static_cast<int32_t>(asInt(context_->call("sdkGetPropInt", {Value(name)})));
}

std::string SdkBridge::sdkGetSdkVersion() {
    init();
    return asText(context_->call("sdkGetSdkVersion", {}));
}

std::string SdkBridge::getPlatform() {
    init();
    return asText(context_->call("getSdkPlatform", {}));
}

void SdkBridge::setPropStr(const std::string& name, const std::string& value) {
    init();
    context_->call("setPropStr", {Value(name), Value(value)});
}

void SdkBridge::setPropInt(const std::string& name, int32_t value) {
    init();
    context_->call("setPropInt", {Value(name), Value(int64_t{value})});
}

bool SdkBridge::hasExitView() {
    init();
    return asBool(context_->call("hasExitView", {}));
}

void SdkBridge::openExitView() {
    init();
    context_->call("openExitView", {});
}

void SdkBridge::setUserInfo(const std::string& key, const std::string& value) {
    init();
    context_->call("setUserInfo", {Value(key), Value(value)});
}

void SdkBridge::hvLoadUserInfo() {
    init();
    // The call carries no data of its own; the fields are handed over separately, one key and
    // value at a time, by setUserInfo.
    context_->call("upLoadUserInfo", {});
}

std::string SdkBridge::hvGetUserId() {
    init();
    return asText(context_->call("getUserID", {}));
}

std::string SdkBridge::hvGetPayChannel(const std::string& productId) {
    init();
    return asText(context_->call("getPayChannel", {Value(productId)}));
}

void SdkBridge::hvSetReceiveMsg() {
    init();
    // This native name is all lower case, unlike the others.
    context_->call("sdksetreceivemsg", {});
}

int32_t SdkBridge::hvGetHalvAuthType() {
    init();
    return static_cast<int32_t>(asInt(context_->call("sdkGetHalvAuthType", {})));
}

void SdkBridge::regProductMaps(const std::string& productId, const std::string& name, double price, int ratio,
                               const std::string& channel, const std::string& goodsName) {
    init();
    // The first four arguments stand in the same order as in regProduct, followed by the channel
    // and the goods name.
    context_->call("regProductMaps", {Value(productId), Value(name), Value(price), Value(int64_t{ratio}),
                                      Value(channel), Value(goodsName)});
}
