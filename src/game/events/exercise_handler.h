#pragma once
// The handler of the action module. Here so far: the two VIP requests that follow every post-login state and their
// replies, and the reconnection mark.
#include "framework/net/message_hanlder.h"

class ExerciseHandler : public MessageHanlder {
  public:
    static ExerciseHandler& getInstance();

    // True when the latest post-login state was a reconnection notice.
    bool isCongLian = false;

    void receiveMessage(GBytesArray& in) override;
    void SendVip();
    void SendCheckVip();
    // Claims the VIP gift of this id.
    void SendgetVipBag(int32_t giftId);
};
