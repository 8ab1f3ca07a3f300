#pragma once
// The login screen and the owner of the login road: waits for the agreement, runs the kit login and the HTTP login,
// stores the server list and the account fields, and starts the version check, the patch and the data tables.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "platform/timers.h"

namespace display {
class Container;
class Node;
}  // namespace display

// The HTTP login reply, read whole before anything changes.
struct LoginReplyServer {
    std::string id;
    std::string ip;
    int port = 0;
    std::string name;
    std::string client;
    int openState = 0;
};

struct LoginReply {
    bool refused = false;
    std::vector<LoginReplyServer> list;
    std::optional<std::string> sign;
    std::optional<std::string> platfrom;
    std::optional<std::string> result;
    std::string aid;
    std::string userName;
    std::string buyUserName;
    bool needSend = false;
    std::string resAddress;
    std::optional<std::string> message;
};

// A JSON text to its reply; no value when it is not a JSON object.
std::optional<LoginReply> readLoginReply(const std::string& json);
// The access token inside a reply's Base64 message; no value when it cannot be decoded.
std::optional<std::string> readAccessToken(const std::string& message);

class LoginPlatformUIView : public BaseView {
  public:
    static constexpr const char* REFUSED_TEXT = "登录验证失败，请重新登录";
    static constexpr const char* RELOGIN_TEXT = "请退出游戏重新登录游戏";
    static constexpr const char* LOGIN_BG = "ui/login/loginBG.jpg";
    static constexpr const char* EFF1_SHEET = "effect/mag218.cconfig";
    static constexpr const char* EFF0_SHEET = "effect/mag219.cconfig";
    static constexpr const char* PROTO_ICON = "ui/game/icons/icon643.png";

    static LoginPlatformUIView& getInstance();
    // The client version check; it calls its argument only when no newer client exists. The wiring fills it.
    static inline std::function<void(std::function<void()>)> checkClientVersion;

    platform::TimerId ltimebb = 0;
    int backTime = 0;
    bool noDelay = false;
    bool isLogOut = false;

    void initView(BaseView* previous) override;
    void toInit() override;
    void update() override;

    void loadGame();
    void setBackTime(int seconds, int kind);
    void loginPlat();
    void loginPlatBack(const std::string& code);
    void logOutPlatBack(const std::string& code);
    void addAllData();
    void reLoginPrompt();
    void showEffect(bool shown);
    void showLoginBG(bool shown);
    void clearAllData();
    // Disposes what the next login builds again: the settings board, the tutorial, the top bar.
    void resetForNewLogin();
    void disposeEff();
    void disposeProtoBtn();
    void disposeResource();
    void onRestore();

    // The HTTP login and its two callbacks.
    void sendHttpLogin();
    void loginServerBackState(const LoginReply& reply);
    void loginServerError();
    // The form of the HTTP login, from the settings record as it stands.
    static std::vector<std::pair<std::string, std::string>> loginForm();

    // The login button: a tap greys it for two seconds and starts the login.
    void tapLogin();
    void tapProto();

  protected:
    void onDispose() override;

    // Reloads the four files; the completion, when given, receives the group's result.
    void loadRestore(std::function<void(const Ref<class LoadFile>&)> completion);

  private:
    friend struct TestAccess;

    void build(const Ref<class LoadFile>& files);
    void makeProtoBtn();
    void placeLoginBG(const Ref<class GTexture>& texture);
    // After a restore, and after a login that replaced a guest.
    void loadRestoreComHandler(const Ref<class LoadFile>& files);
    void loadRestore2ComHandler(const Ref<class LoadFile>& files);
    void replayEff0();
    void restartPrompt();
    void storeKitValues();
    void refuse();

    Ref<class LoadFilesGroup> loadGroup_;
    Ref<class GBitmap> loginBG_;
    Ref<class GFrameClip> eff0_, eff1_;
    platform::TimerId eff0Replay_ = 0;
    Ref<class GTexture> protoTexture_;
    Ref<display::Container> protoBtn_;
    Ref<display::Container> loginBtn_;
    bool locked_ = false;
};
