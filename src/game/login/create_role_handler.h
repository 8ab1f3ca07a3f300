#pragma once
// The role module: role creation, random names, the first activation of an installation and the login funnel.
#include "framework/net/message_hanlder.h"
#include "game/login/login_messages.h"

class CreateRoleHandler : public MessageHanlder {
  public:
    static CreateRoleHandler& getInstance();

    // Fills the need-send flag and the device's rooted and emulator marks itself.
    void SendCreatePlayer(RoleCreate message);
    void SendRandomName();
    void SendFirstActive(const RoleActive& message);
    void SendLog(const RoleBeforeLogin& message);

    void receiveMessage(GBytesArray& in) override;
};
