#pragma once
// The server selection: shows the chosen game server, offers the list of the HTTP login reply, remembers the last
// server entered and connects. The rest of the client reads the chosen server through its getters.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "framework/screens/base_view.h"
#include "platform/timers.h"

namespace display {
class Container;
class TextField;
}  // namespace display

struct ServerEntry {
    std::string id;
    std::string ip;
    int port = 0;
    std::string name;  // with the state word
    std::string client;
    int openState = 0;
};

struct SelectServerData {
    std::vector<ServerEntry> servers;
    std::optional<std::string> sign;
    std::optional<std::string> platformId;
    std::optional<std::string> aid;
};

// What one showing of the screen builds; the release starts the next from a fresh record (the server list ends by its
// own close).
struct SelectServerShowing {
    Ref<display::Container> userCenterBtn_;
    Ref<display::Node> userCenterDot_;
    Ref<display::Container> enterBtn_;
    Ref<display::Container> serverBtn_;
    Ref<display::TextField> serverText_;
    Ref<display::TextField> loadingTex_;
    Ref<display::Container> loadingLine_;  // the connecting text on its plate
    Ref<display::TextField> versionTex_;
    Ref<class GTexture> versionPlate_, loadingPlate_;  // the light plates' own textures
    Ref<display::Container> list_;
    Ref<display::Node> listBackImg_;
    Ref<class ScrollController> scroll_;
    std::vector<Ref<display::Container>> serverListButton_;
    // The group's pictures the list and the dot draw from after the build.
    Ref<class GTexture> listBack_, serverStrip_, redDot_;
    double stripFaceW_ = 0;
};

class SelectServerUIView : public DataView<SelectServerData>, private SelectServerShowing {
  public:
    static constexpr const char* COOKIES = "txt/cookies.cok";
    static constexpr int CONNECT_TIMEOUT_MS = 15000;
    static constexpr const char* CONNECTING_TEXT = "正在登录服务器...";
    static constexpr const char* TIMEOUT_TEXT = "您当前网络环境不佳，请确认网络环境，重新登录游戏";
    static constexpr const char* FULL_TEXT = "服务器爆满,请选择其他服务器";
    // Wide enough that the dialog holds the sentence on one line: at the default width its last "器" stood alone.
    static constexpr int FULL_WIDTH = 400;
    static constexpr double ROW_PITCH = 50;

    static SelectServerUIView& getInstance();

    int curSelectIndex = 0;
    std::string lastServerID;
    platform::TimerId bb = 0;
    bool hasUseCenterTip = false;

    // The selected entry; empty values while there is none.
    std::string getServerID() const;
    std::string getServerName() const;
    std::string getServerIP() const;
    int getServerPort() const;
    int getServerOpenState() const;
    std::string getServerSign() const;
    std::string getServerPlatformId() const;
    static std::string getDeviceCode();

    void toInit() override;
    void update() override;
    void updateData() override;

    // The enter button: remembers the server, shows the connecting text and connects.
    void enterGame();
    void connectServer();
    void clearTimeOutTipShowEnterBtn();
    // The connection closed or the waiting overlay timed out after the connection: the player may enter again.
    void showEnterAgain();
    void setShowUseCenterTip(bool flag);
    void disposeResource();

    // The list.
    void switchList();
    void selectRow(int index);
    bool connectingShown() const;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void onLoaded(const Ref<class LoadFile>& result);
    void build(const Ref<LoadFile>& result);
    Ref<display::Container> onLightPlate(const Ref<display::TextField>& text, Ref<GTexture>& texture);
    double serverStripWidth() const;
    // One face of the server strip with a centred label, which the caller fills.
    Ref<display::Container> serverStripButton(std::function<void()> onTap, Ref<display::TextField>& label);
    void restoreLastServer();
    void showSelected();
    void closeList();
    void onConnect();
    void onTimeout();
    const ServerEntry* selected() const;

    static constexpr double USER_CENTER_W = 100;
    bool listening_ = false;
    platform::TimerId answerTimer_ = 0;
};
