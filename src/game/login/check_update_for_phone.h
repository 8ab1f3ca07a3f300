#pragma once
// The client version check: a newer client for this system stops the login with a native update board.
#include <functional>
#include <string>
#include <string_view>

class CheckUpdateForPhone {
  public:
    static CheckUpdateForPhone& getInstance();

    std::string V_URL_IOS;
    std::string V_URL_ANDROID;
    std::string updateUrl;
    std::string newVersion;
    std::string downloadUrl;
    std::function<void()> completeHandler;

    // Fetches the version file; the handler runs only when no newer client exists.
    void checkUpdate(std::function<void()> handler);
    // The update board's button: the downloaded resources go, then the link opens in the browser.
    void updateOpenURL();

    // Whether the file's version is newer than the client's: three whole-number parts, the first that differs decides.
    static bool isNewer(std::string_view fileVersion, std::string_view clientVersion);
    // The system is iOS when the runtime's description starts with the word "iPhone".
    static bool isIOS(std::string_view systemDescription);

  private:
    void fetch();
    void onFile(const std::string& body, bool ok);
    void askRetry();
    unsigned attempt_ = 0;
};
