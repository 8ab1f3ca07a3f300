#pragma once
// The login module: the login message after every connection, and the answers that lead a new account into its
// first fight, back to the login screen or away from a full server; also the tutorial's story messages.
#include <string>

#include "framework/net/message_hanlder.h"
#include "game/login/login_messages.h"

class LoginHandler : public MessageHanlder {
  public:
    static LoginHandler& getInstance();

    // Queues USER_CONNECT; with an empty account it sends nothing and opens the exit prompt instead.
    void sendLoginMess(UserConnect message);
    // The login message with the selected server and the device's values, as every connection sends it.
    void sendLoginMessFromSelection();
    void sendRuoState(const std::string& hintFlags);
    // Queues the tutorial's records as one ROLE_GUIDE; the list stays as it is.
    template <class Records>
    void SendGuideRecord(const Records& records) {
        Ref<GBytesArray> out = takeBytesArray();
        writeRoleGuide(*out, records);
        sendMessage(CommandConfig::TYPE_LOGIN, out);
    }

    void receiveMessage(GBytesArray& in) override;
};
