#pragma once
// The mail module: the list of mails and the mail state that lights the top bar's mail button.
#include <cstdint>
#include <string>

#include "framework/net/message_hanlder.h"

class MailHandler : public MessageHanlder {
  public:
    static MailHandler& getInstance();

    void sendOpenMail();
    void sendGetAllMail();
    void sendGetMail(const std::string& id);
    void sendViewed(const std::string& id);
    // The state byte, from the post-login state or the push: stored and shown on the bar.
    void ReciveMailStateData(int32_t state);
    void receiveMessage(GBytesArray& in) override;

  private:
    void send(const Ref<GBytesArray>& body);
};
