#pragma once
// The waiting overlay (touches blocked while a request is out, a text after 1 s, gone after 20 s) and the reconnect
// button that the connection drives.
#include <functional>
#include <string>

#include "platform/lifetime.h"
#include "platform/timers.h"

class GTexture;
namespace display {
class Container;
class Node;
class TextField;
struct TouchEvent;
}  // namespace display

// What the overlay needs of the screens; app/wiring.cpp fills these.
struct SendNetLoadingSlots {
    std::function<bool()> viewExcludesReconnect;  // the server selection or the fight screen is current
    std::function<std::string()> serverIP;
    std::function<int()> serverPort;
    std::function<void()> sendLoginMess;  // the login message with the selected server and the device's values
    std::function<void(const std::string&)> toast;
};

class SendNetLoadingUI : public BaseObject {
  public:
    static constexpr int TEXT_DELAY_MS = 1000;
    static constexpr int TIMEOUT_MS = 20000;
    static constexpr int RECONNECT_LOCK_MS = 20000;

    static SendNetLoadingUI& getInstance();

    SendNetLoadingSlots slots;

    // Whether the time-out ends with the network-failure toast; taken from the request that raised the overlay.
    bool isShowFailNet = true;
    // The reconnect lock: set by a press that starts a reconnection, cleared 20 s later.
    bool isConnecting = false;

    void show(bool flag = true);
    void hide();
    void showReconnectBtn();
    void hideReconnectBtn();
    void reconnectCHandler(display::TouchEvent& touch);
    void restore();

    bool overlayShown() const { return state_ == 1; }

  protected:
    void onDispose() override { hide(); }

  private:
    friend struct TestAccess;
    void showWaitingText();
    void onTimeout();
    void onConnect();

    int state_ = 0;
    Ref<display::Node> mask_;
    Ref<display::Container> textBox_;
    Ref<GTexture> textTexture_;
    platform::TimerId textTimer_ = 0;
    platform::TimerId timeout_ = 0;
    Ref<display::Node> reconnectMask_;
    Ref<display::Node> button_;
    Ref<display::TextField> buttonText_;
    bool connectListening_ = false;
};
