#pragma once
// The mail module's handler. The post-login state hands it the mail state.
#include <cstdint>

#include "platform/log.h"

class MailHandler {
  public:
    static MailHandler& getInstance();
    // 0 nothing new; above 0 mail is waiting (the top bar's mail dot).
    int32_t mailState = 0;
    void ReciveMailStateData(int32_t state) { mailState = state; }
    // Asks for the mail list, whose reply opens the mail board.
    void sendOpenMail() { notBuiltYet("game/mail"); }
};
