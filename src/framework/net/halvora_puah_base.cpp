/*
 * Forwards push operations to the native push context as named calls with their arguments wrapped
 * as Values. init has to run first: until it has fetched the context, each operation returns
 * without doing anything and getDevId gives an empty string. The wrapper keeps no alarms or
 * subscriptions of its own, so the context pointer is its whole state.
 */
#include "framework/net/halvora_puah_base.h"
#include "platform/native/native_services.h"
using platform::native::asBool;
using platform::native::asInt;
using platform::native::asText;
using platform::native::Value;

// Built on the first call and shared by all callers, so one init serves them all.
HalvoraPuahBase& HalvoraPuahBase::getInstance() {
    static HalvoraPuahBase instance;
    return instance;
}

void HalvoraPuahBase::init() {
    // Fetched once; repeated calls keep the pointer already held. The context is borrowed: nothing
    // here frees it.
    if (!context_) context_ = &platform::native::context(platform::native::Service::Push);
}

void HalvoraPuahBase::startPush(bool sound, bool vibration) {
    if (!context_) return;
    // The operation name is a plain string and the arguments go by position, so the compiler
    // cannot notice a misspelt name or swapped arguments. This holds for each call below.
    context_->call("startHalvoraPush", {Value(sound), Value(vibration)});
}

std::string HalvoraPuahBase::getDevId() {
    if (!context_) return {};
    // The reply comes back as a Value and is turned into text here. An empty result can also mean
    // that init has not run.
    return asText(context_->call("halvoraGetDevId", {}));
}

void HalvoraPuahBase::nativePushOnceLater(const std::string& alarmId, const std::string& title, const std::string& text,
                                          const std::string& extra, int32_t delaySeconds) {
    if (!context_) return;
    // The delay is passed on in seconds as given, without a range check, and widened to 64 bits
    // like the other integers here.
    context_->call("halvoraNativePushOnceLater",
                   {Value(alarmId), Value(title), Value(text), Value(extra), Value(int64_t{delaySeconds})});
}

void HalvoraPuahBase::nativePushRepeatDayOfWeek(const std::string& alarmId, const std::string& title,
                                                const std::string& text, const std::string& extra, int32_t hour,
                                                int32_t minute, int32_t dayCategory) {
    if (!context_) return;
    // Same order as the weekly call below, with dayCategory added at the end. Hour and minute are
    // not checked here.
    context_->call("halvoraNativePushRepeatDayOfWeek",
                   {Value(alarmId), Value(title), Value(text), Value(extra), Value(int64_t{hour}),
                    Value(int64_t{minute}), Value(int64_t{dayCategory})});
}

void HalvoraPuahBase::nativePushRepeatWeek(const std::string& alarmId, const std::string& title,
                                           const std::string& text, const std::string& extra, int32_t hour,
                                           int32_t minute) {
    if (!context_) return;
    context_->call("halvoraNativePushRepeatWeek", {Value(alarmId), Value(title), Value(text), Value(extra),
                                                   Value(int64_t{hour}), Value(int64_t{minute})});
}

void HalvoraPuahBase::subscriber(const std::string& address, const std::string& subscriber) {
    if (!context_) return;
    // The address goes first, then the subscriber; unSubscriber keeps the same order.
    context_->call("halvoraSubscriber", {Value(address), Value(subscriber)});
}

void HalvoraPuahBase::unSubscriber(const std::string& address, const std::string& subscriber) {
    if (!context_) return;
    context_->call("halvoraUnSubscriber", {Value(address), Value(subscriber)});
}

void HalvoraPuahBase::nativePushStopOne(const std::string& alarmId) {
    if (!context_) return;
    context_->call("halvoraNativePushStopOne", {Value(alarmId)});
}

void HalvoraPuahBase::nativePushStartOne(const std::string& alarmId) {
    if (!context_) return;
    context_->call("halvoraNativePushStartOne", {Value(alarmId)});
}

void HalvoraPuahBase::stopPushService() {
    if (!context_) return;
    context_->call("halvoraStopService", {});
}

void HalvoraPuahBase::log(const std::string& tag, const std::string& text) {
    if (!context_) return;
    // The call name differs from the method's name and has to stay exactly as spelled.
    context_->call("logFrefunction", {Value(tag), Value(text)});
}
