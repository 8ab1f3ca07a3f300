/*
 * Declares the single gateway to the native kit, shared by the whole program through getInstance.
 * Operations return plain C++ types, so callers need no native value types; only getExtenContext
 * exposes the context, for subscribing to status events.
 */
#pragma once
// The thin wrapper of the publisher's platform kit: one named native call per operation.
#include <cstdint>
#include <string>

namespace platform::native {
// A forward declaration is enough, as only a pointer is held here; code that calls through the
// pointer must include the native header.
class ExtensionContext;
}

// One operation per native call, also those nothing calls yet: the native side offers them all.
class SdkBridge {
  public:
    static SdkBridge& getInstance();

    void init();
    // Null until init or one of the operations has run, because this getter does not fetch the
    // context itself.
    platform::native::ExtensionContext* getExtenContext() const { return context_; }

    void initSdk();
    void loginSdk();
    bool hasLoginSdk();
    bool hasLogoutSdk();
    void logoutSdk();
    std::string getDevid();
    std::string getSession();
    std::string getUid();
    bool hasManager();
    void openManager();
    void regProduct(const std::string& productId, const std::string& name, double price, int ratio);
    void checkOrder(const std::string& productId, const std::string& orderId, const std::string& desc,
                    const std::string& extra);
    // A member function, so inside this class a bare exit() means this one and not the C
    // library's.
    void exit();
    void log(const std::string& tag, const std::string& text);
    void switchAccount();
    void setFloatView(bool show);
    std::string getChannel();
    std::string getAppChannel();
    std::string getPropStr(const std::string& name);
    int32_t getPropInt(const std::string& name);
    std::string sdkGetSdkVersion();
    std::string getPlatform();
    void setPropStr(const std::string& name, const std::string& value);
    void setPropInt(const std::string& name, int32_t value);
    bool hasExitView();
    void openExitView();
    void setUserInfo(const std::string& key, const std::string& value);
    void hvLoadUserInfo();
    std::string hvGetUserId();
    std::string hvGetPayChannel(const std::string& productId);
    void hvSetReceiveMsg();
    int32_t hvGetHalvAuthType();
    void regProductMaps(const std::string& productId, const std::string& name, double price, int ratio,
                        const std::string& channel, const std::string& goodsName);

  private:
    // Points to an object of the native layer; this class never deletes it. Once set, it is not
    // replaced.
    platform::native::ExtensionContext* context_ = nullptr;
};
