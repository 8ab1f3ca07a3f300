#pragma once
// The thin wrapper of the publisher's push service: start, device token, local notifications by alarm id.
#include <cstdint>
#include <string>

namespace platform::native {
class ExtensionContext;
}

// One operation per native call, also those nothing calls yet: the native side offers them all.
class HalvoraPuahBase {
  public:
    static HalvoraPuahBase& getInstance();

    void init();

    void startPush(bool sound, bool vibration);
    std::string getDevId();
    void nativePushOnceLater(const std::string& alarmId, const std::string& title, const std::string& text,
                             const std::string& extra, int32_t delaySeconds);
    void nativePushRepeatDayOfWeek(const std::string& alarmId, const std::string& title, const std::string& text,
                                   const std::string& extra, int32_t hour, int32_t minute, int32_t dayCategory);
    void nativePushRepeatWeek(const std::string& alarmId, const std::string& title, const std::string& text,
                              const std::string& extra, int32_t hour, int32_t minute);
    void subscriber(const std::string& address, const std::string& subscriber);
    void unSubscriber(const std::string& address, const std::string& subscriber);
    void nativePushStopOne(const std::string& alarmId);
    void nativePushStartOne(const std::string& alarmId);
    void stopPushService();
    void log(const std::string& tag, const std::string& text);

  private:
    platform::native::ExtensionContext* context_ = nullptr;
};
