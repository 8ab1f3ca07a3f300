#include "framework/net/send_net_loading_ui.h"

#include "platform/log.h"

SendNetLoadingUI& SendNetLoadingUI::getInstance() {
    static Ref<SendNetLoadingUI> instance = makeRef<SendNetLoadingUI>();
    return *instance;
}

void SendNetLoadingUI::show(bool flag) {
    notBuiltYet("framework/net/send_net_loading_ui");
}

void SendNetLoadingUI::hide() {
    notBuiltYet("framework/net/send_net_loading_ui");
}

void SendNetLoadingUI::showReconnectBtn() {
    notBuiltYet("framework/net/send_net_loading_ui");
}

void SendNetLoadingUI::hideReconnectBtn() {
    notBuiltYet("framework/net/send_net_loading_ui");
}

void SendNetLoadingUI::restore() {
    notBuiltYet("framework/net/send_net_loading_ui");
}
