#pragma once
// The settings record: device, screen metrics, channel, account and session fields, the language tables.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class FormatTable;
class StringTable;

namespace platform {
struct Settings;
}

class AppConfig {
  public:
    // Operating-system ids.
    static constexpr std::string_view WIN = "wp";
    static constexpr std::string_view IOS = "ios";
    static constexpr std::string_view ANDROID = "ad";

    // Network states of the device service.
    static constexpr int NO_CONNECT = 0;
    static constexpr int WIFI_CONNECT = 1;
    static constexpr int GPRS_CONNECT = 2;
    static constexpr int N3G_CONNECT = 3;
    static constexpr int N4G_CONNECT = 4;
    static constexpr std::array<std::string_view, 5> NET_STATES = {"no", "wifi", "2.5g", "3g", "4g"};

    // Language indexes.
    static constexpr int CH = 0;
    static constexpr int EN = 1;

    static constexpr int32_t AppCURVERSION = 16777473;  // 0x01000101, the client protocol version

    // Channel ids reported by the platform kit.
    static constexpr std::string_view C_NO = "no";
    static constexpr std::string_view C_91 = "91_assistant";
    static constexpr std::string_view C_HALVORA = "halvora";
    static constexpr std::string_view C_APP_STORE = "app_store";
    static constexpr std::string_view C_PP = "25pp";
    static constexpr std::string_view C_TONGBUTUI = "tongbutui";
    static constexpr std::string_view C_KUAIYONG = "kuaiyong";
    static constexpr std::string_view C_UC = "uc_platform";
    static constexpr std::string_view C_DANGLE = "dangle";
    static constexpr std::string_view C_DUOKU = "duoku";
    static constexpr std::string_view C_WANDOUJIA = "wandoujia";
    static constexpr std::string_view C_XIAOMI = "xiaomi_app";
    static constexpr std::string_view C_360 = "360_assistant";
    static constexpr std::string_view C_VOSTA = "vosta";
    static constexpr std::string_view C_OPPO = "oppo";
    static constexpr std::string_view C_PLAY = "play";
    static constexpr std::string_view C_LENOVO = "lenovo_open";
    static constexpr std::string_view C_ANZHI = "anzhi";
    static constexpr std::string_view C_NEARME_VIVO = "nearme_vivo";
    static constexpr std::string_view C_ITOOLS = "itools";
    static constexpr std::string_view C_LEDOU = "ledou";
    static constexpr std::string_view C_XUNLEI = "xunlei";
    static constexpr std::string_view C_64RUK = "meizu_sdk";
    static constexpr std::string_view C_COOLPAD = "coolpad_sdk";
    static constexpr std::string_view C_GIONEE = "gionee";
    static constexpr std::string_view C_4399 = "4399com";
    static constexpr std::string_view C_HUAWEI = "huawei";

    // File suffixes.
    static constexpr std::string_view FILE_JPG = ".jpg";
    static constexpr std::string_view FILE_PNG = ".png";
    static constexpr std::string_view FILE_ATLAS_PNG_JPG = ".apj";
    static constexpr std::string_view FILE_CCONFIG = ".cconfig";

    static constexpr std::string_view INSTALL_FILE = "txt/cookiesinstall.cok";

    // Platform and version.
    static inline std::string PLATFORM_OS;
    static inline std::string AppVersion;
    static inline int32_t AppVERSIONL = 1;
    static inline int32_t curMillTime = 25;

    // Screen metrics, filled once by setUpScreen.
    static inline int32_t AppREALW = 0;
    static inline int32_t AppREALH = 0;
    static inline int32_t AppW = 960;
    static inline int32_t AppH = 640;
    static inline int32_t AppHALFW = 480;
    static inline int32_t AppHALFH = 320;
    static inline int32_t AppMAXW = 1136;
    static inline int32_t AppMAXH = 640;
    static inline double AppScaleRateW = 1;
    static inline double AppScaleRateH = 1;
    static inline double AppScaleRate = 1;
    static inline int32_t AppPosX = 0;
    static inline int32_t AppPosY = 0;
    static inline int32_t AppOFFSETX = 0;
    static inline int32_t App_LEFT = 0;
    static inline int32_t App_TOP = 0;
    static inline int32_t App_TOP_2 = 0;
    static inline int32_t App_RIGHT = 0;
    static inline double AppResScaleRate = 1;

    // Device and install.
    static inline std::string APP_IMEI = "IE:8K:A2";
    static inline std::string APP_IDENTIF = "corvel_pakru";
    static inline std::string APP_DEVICE_UDID = "UDID88888";
    static inline std::string APP_DEVICE_ID;
    static inline std::string APP_DEVICE_VERSION = "iphone6_2";
    static inline std::string APP_SYSTEM_VERSION = "5.0";
    static inline std::string APP_ISP = "IMSI";
    static inline std::string APP_SDKVERSION;
    static inline std::string APP_DEVICE_PUSH_TOKEN;
    static inline int32_t AppNetworkState = 0;
    static inline std::string AppInstallTime = "yyyy-MM-dd HH:mm:ss";
    static inline std::string AppActiveTime = "yyyy-MM-dd HH:mm:ss";

    // Channel, account and session. The account fields start as the Chinese prompt text.
    static inline std::string PlatformChannel = std::string(C_NO);
    static inline std::string SpreadChannel = std::string(C_91);
    static inline std::string CHANNELGAMEID;
    static inline std::string CPID;
    static inline std::string SdkUid;
    static inline std::string SESSION;  // never logged
    static std::string UserID;
    static std::string UserName;
    static std::string UserPlatformID;
    static inline std::string Aid;
    static inline std::string BuyUserName;
    static inline bool NeedSend = false;
    static inline std::string ResLoadPatchUrl;

    // Language.
    static inline int32_t AppLanguageCode = CH;
    static constexpr std::array<std::string_view, 2> AppLanResource = {"ui", "uien"};

    // What the record asks of the layers above it; app/wiring.cpp fills these.
    struct Slots {
        std::function<int()> netState;  // 0..4, from the device service
    };
    static inline Slots slots;

    // The tables by language index.
    static const std::array<const StringTable*, 2>& AppLanString();
    static const std::array<FormatTable*, 2>& AppLanFromat();

    // The tables of the current language, picked at every call.
    static const StringTable& getAppLanString();
    static FormatTable& getAppLanFormat();
    static std::string_view getAppLanRes();

    static int getAppNetworkState();
    static std::string_view getAppNetStateName();
    // True once, on the first connection after installation: stamps and stores the install time.
    static bool checkFirstInstall();

    // Start-up: the system id, the iOS system version and the real screen size, then the metrics.
    static void setUpDevice(std::string_view systemName, int reportedW, int reportedH, bool debug);
    // The metrics of the design area on a real screen of AppREALW x AppREALH.
    static void setUpScreen();

    // The endpoints, and the device's system and screen as the settings give them.
    static void applySettings(const platform::Settings& settings, bool debug);

  private:
    static std::string initialAccount();
};

// Login-funnel time stamps, whole seconds since 1970.
class LogConfig {
  public:
    static inline int32_t ArriveLoginViewTime = 0;
    static inline int32_t ReachLoginTime = 0;
    static inline int32_t ArriveUpdateViewTime = 0;
    static inline int32_t UpdateStartTime = 0;
    static inline int32_t UpdateEndTime = 0;
    static inline bool UpdateResult = false;
    static inline int32_t ArriveGameTime = 0;

    // Milliseconds to the stamp form: divided by 1000, truncated, 32 bits.
    static int32_t stamp(int64_t millis);
};
