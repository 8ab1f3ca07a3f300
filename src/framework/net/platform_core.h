#pragma once
// The platform service layer: makes the three native contexts, turns their status events into calls on the screens,
// picks the HTTP login address, and offers one operation per kit function.
#include <cstdint>
#include <functional>
#include <string>

class BaseView;
namespace platform::native {
struct StatusEvent;
}

// The order fields of the recharge screen that the payment start reads.
struct RechargeFields {
    std::string productId;
    std::string productName;
    std::string productDesc;
    std::string channelPayUrl;
};

// What the platform layer and the facade need of the screens above them; app/wiring.cpp fills these.
struct PlatformSlots {
    // Kit status events.
    std::function<void(bool noDelay)> kitReady;  // sets the login screen's noDelay and opens the splash
    std::function<void(const std::string& level)> loginPlatBack;
    std::function<void(const std::string& level)> logOutPlatBack;
    std::function<void(bool on)> setUseCenterTip;  // the user-centre dot on every screen that shows it
    std::function<void(const std::string& level)> orderCheck;
    std::function<BaseView*()> loginView;
    std::function<RechargeFields()> rechargeFields;
    std::function<void(const std::string& desc)> setRechargeDesc;
    // Board answers.
    std::function<void()> updateOpenURL;              // the client-update board
    std::function<void()> checkNetAndGotoUpdateView;  // the patch board's right button
    // The update chain.
    std::function<void(const std::string& root, std::function<void()> done)> checkUpdateResource;
    std::function<void()> addAllData;  // the data tables start loading
    // The player record and the selected server.
    std::function<int32_t()> secondsLifeFull;  // 0 full, -1 unknown
    std::function<std::string()> myPlayerID;
    std::function<std::string()> myPlayerName;
    std::function<int32_t()> myPlayerLevel;
    std::function<int32_t()> myVipLevel;
    std::function<int64_t()> myCapAbility;
    std::function<std::string()> serverID;
    std::function<std::string()> serverName;
};

class PlatformCore {
  public:
    static PlatformCore& getInstance();

    // Index of the HTTP login address in use: 0 until the kit is initialised, then drawn at random.
    static inline int severNum = 0;

    PlatformSlots slots;
    // What the retry board's right button runs.
    std::function<void()> retryAction;

    // Life-cycle.
    void init();
    void initSdk();
    void initPush();

    // Account.
    bool hasLoginSdk();
    void login();
    bool hasLogout();
    void loginout();
    int32_t hvGetHalvAuthType();

    // Values read after a kit login.
    std::string getChannel();
    std::string getAppChannel();
    std::string getPlatform();
    std::string getUdid();
    std::string getSdkversion();
    std::string getDevId();
    std::string getSdkUid();
    std::string getSession();
    std::string channel_gameid();
    std::string getCpid();
    std::string getOrigin_Guest_Uid();
    std::string getUserID();  // kept though nothing calls it: the kit layer offers it
    void setPropStr(const std::string& name, const std::string& value);

    // Kit dialogs and toolbar.
    void setFloatView(bool show);
    bool hasManager();
    void enterUserCenter();
    bool hasExitView();
    void openExitView();
    void exitGameSDK();

    // User information and log.
    void setUserInfo(const std::string& key, const std::string& value);
    void upLoadUserInfo();
    void log(const std::string& tag, const std::string& text);

    // Payment.
    void regProduct(const std::string& productId, const std::string& name, double price, int ratio);
    void regProductMaps(const std::string& productId, const std::string& name, double price, int ratio,
                        const std::string& channel, const std::string& goodsName);
    std::string getPayChannel(const std::string& productId);
    void enterRechargeCenter(int number, const std::string& orderId, const std::string& name);
    // The order road's HTTP completion asks these; the kit layer answers "" and does nothing.
    std::string getServerIAPUrl() { return ""; }
    void sendCheckVerify() {}

    // Login addresses.
    std::string getServerUrl();
    std::string setOtherServerUrl();

    // Device and push services, one to one; kept whole though nothing calls a few: the kit layer offers them all.
    void getAppBase();
    int32_t checkNetState();
    int32_t getNetWorkState();
    bool hasRoot();
    bool isEmulator();
    void popOneButton(const std::string& text, const std::string& button, const std::string& eventCode);
    void popTwoButton(const std::string& text, const std::string& left, const std::string& right,
                      const std::string& eventCode);
    void clientOpenSite(const std::string& appCode, const std::string& token);
    void openInerWeb(const std::string& address);
    void reStartApp();
    void startService(bool sound, bool vibration);
    std::string getPushDevId();
    void nativePushRepate(const std::string& alarmId, const std::string& title, const std::string& text,
                          const std::string& extra, int32_t hour, int32_t minute);
    void nativePushOnce(const std::string& alarmId, const std::string& title, const std::string& text,
                        const std::string& extra, int32_t delaySeconds);
    void nativePushRepateDayOfWeek(const std::string& alarmId, const std::string& title, const std::string& text,
                                   const std::string& extra, int32_t hour, int32_t minute, int32_t dayCategory);
    void nativePushStopByAlarmId(const std::string& alarmId);
    void nativePushStartByAlarmId(const std::string& alarmId);

    BaseView* getLoginView();
    // Offered by the kit layer and specified to do nothing.
    void clientOpenDevSite() {}
    void UserFeedBack() {}

    // The two status handlers, public for the subscriptions.
    void onKitStatus(const platform::native::StatusEvent& event);
    void onDeviceStatus(const platform::native::StatusEvent& event);

  private:
    bool kitSubscribed_ = false;
    // The kit becomes ready once a run: a repeated ready answer must not send a player in the game to the splash.
    bool kitReady_ = false;
    bool deviceSubscribed_ = false;
};
