#pragma once
// The one door from the game to the platform kit, the device services and the push service. Static, no state.
#include <cstdint>
#include <functional>
#include <string>

class CoreManager {
  public:
    // Start, network and device.
    static void initOther();
    static void checkNetwork();
    static int32_t getNetState();
    static bool hasRoot();
    static bool isEmulator();

    // Account, user centre and customer service.
    static bool isHalvoraChannel();
    static bool isHalvGuest();
    static bool hasManager();
    static bool hasLogout();
    static void enterUserCenter();
    static void logoutSdk();
    static bool hasClientServer();
    static void openInnerWeb(const std::string& token);

    // Exit.
    static bool hasExitView();
    static void openExitView();
    static void exitApp();

    // User information.
    static void setUserInfo(const std::string& key, const std::string& value);
    static void upLoadUserInfo();
    static void setAndUpLoadHalvoraUserInfo();

    // Purchases.
    static void regProduct(const std::string& productId, const std::string& name, double price, int ratio);
    static void regProductMaps(const std::string& productId, const std::string& name, double price, int ratio,
                               const std::string& channel, const std::string& goodsName);
    static std::string getPayChannel(const std::string& productId);
    static void enterRechargeCenter(const std::string& orderId);

    // Notifications and native boards. The actions and layout values are accepted and not used: the answer comes
    // back as a status event carrying the event code.
    static void nativePushOnce(const std::string& alarmId, const std::string& title, const std::string& text,
                               const std::string& extra, int32_t delaySeconds);
    static void popNativeBoard(const std::string& text, const std::string& eventCode = "default",
                               const std::string& firstText = "", std::function<void()> firstAction = {},
                               const std::string& secondText = "", std::function<void()> secondAction = {},
                               int layoutA = 370, int layoutB = 4, int layoutC = -1);
    static void popNativeOneBoard(const std::string& text, const std::string& buttonText, const std::string& eventCode);
    static void popNativeTwoBoard(const std::string& text, const std::string& leftText = "",
                                  const std::string& rightText = "", const std::string& eventCode = "");

    // A fetch of the update road failed: a board that exits or runs retry.
    static void popRetryBoard(std::function<void()> retry);

    // Update chain, life-cycle and hooks.
    static void checkUpdateClientBack();
    static void checkUpdateClientResBack();
    static void deactiveGame();
    // The facade leaves these hooks empty: activation, the server list's and the home's load ends, and the order
    // checks at login and at an iOS order's end do nothing here.
    static void activeGame() {}
    static void checkNetBackHandler() {}
    static void loadOverFun() {}
    static void checkOrderAtLogin() {}
    static void removeOrder(const std::string&) {}
};
