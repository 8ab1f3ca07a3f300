#pragma once
// The thin wrapper of the device services: network state, identifiers, native boards, web pages, restart.
#include <cstdint>
#include <string>

namespace platform::native {
class ExtensionContext;
}

// One operation per native call, also those nothing calls yet: the native side offers them all.
class AppBase {
  public:
    static AppBase& getInstance();

    void init();
    platform::native::ExtensionContext* context() const { return context_; }

    bool isSupported();
    void vibrate(double duration);
    void updateAPK(const std::string& fileName);
    void updateIOS();
    std::string getIMEI();
    std::string GetKeyHash();
    int32_t GetCountryCode();
    bool IsSetup(const std::string& applicationId);
    int32_t GetNetworkState();
    void createPopBoard(const std::string& text, const std::string& left, const std::string& right,
                        const std::string& eventCode);
    void createOneButtonPopBoard(const std::string& text, const std::string& button, const std::string& eventCode);
    void createNoButtonPopBoard(const std::string& text);
    std::string getCpuName();
    std::string getMaxCpuFreq();
    std::string getTotalMemory();
    std::string getAvailMemory();
    std::string getOSInfor();
    std::string getPhoneModel();
    std::string getLocalIp();
    std::string getWifiIpFunction();
    void showToast(const std::string& text, int32_t category);
    void checkNetConnectState();
    int32_t getNetConnectState();
    std::string getFirstLauchTime();
    std::string getUDID();
    std::string getAndroidRelease();
    std::string getMacAddress();
    std::string getIMSI();
    void hideVirtualNavigation();
    void localPushLoop(const std::string& label, const std::string& text, int32_t hour, int32_t minutes);
    void localPushLoopWorldBoss(const std::string& label, const std::string& text, int32_t hour, int32_t minutes,
                                int32_t level);
    void localPushOne(const std::string& label, const std::string& text, int32_t hour, int32_t minutes);
    void localPushDelayMinutes(const std::string& label, const std::string& text, int32_t minutes);
    void localPushDelaySeconds(const std::string& label, const std::string& text, int32_t seconds);
    void log(const std::string& text);
    // These two and the three below rely on the context made at start-up.
    bool isEmulator();
    bool hasRoot();
    void startInerWebPage(const std::string& address);
    void reStartApp();
    void gmClientOpenSite(const std::string& appCode, const std::string& token);

  private:
    platform::native::ExtensionContext* context_ = nullptr;
};
