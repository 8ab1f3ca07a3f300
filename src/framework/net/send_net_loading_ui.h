#pragma once
// The waiting overlay and the reconnect button that the connection drives.
#include "platform/lifetime.h"

class SendNetLoadingUI : public BaseObject {
  public:
    static SendNetLoadingUI& getInstance();

    // Whether the time-out ends with the network-failure toast; taken from the request that raised the overlay.
    bool isShowFailNet = true;
    // The reconnect lock: set by a press that starts a reconnection, cleared 20 s later.
    bool isConnecting = false;

    void show(bool flag = true);
    void hide();
    void showReconnectBtn();
    void hideReconnectBtn();
    void restore();
};
