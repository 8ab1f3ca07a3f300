#pragma once
// The handler of the action module. Here so far: the two VIP requests that follow every post-login state and their
// replies, and the reconnection mark.
#include <cstdint>
#include <string>

#include "framework/net/message_hanlder.h"
#include "platform/log.h"

class ExerciseHandler : public MessageHanlder {
  public:
    static ExerciseHandler& getInstance();

    // An activity stage's fight, by activity and point.
    void sendFight(int32_t id, int32_t pointID) { notBuiltYet("game/events"); }

    // True when the latest post-login state was a reconnection notice.
    bool isCongLian = false;

    void receiveMessage(GBytesArray& in) override;
    void SendVip();
    void SendCheckVip();
    // The sign-in board, the activities and the online reward; their replies open their screens.
    void SendQianDao() { notBuiltYet("game/events"); }
    void sendNewAction() { notBuiltYet("game/events"); }
    // The points of one activity stage, after a fight there.
    void sendNewActionPoint(int32_t npcID) { notBuiltYet("game/events"); }
    void sendGetAward() { notBuiltYet("game/events"); }

    // Claims the VIP gift of this id.
    void SendgetVipBag(int32_t giftId);
    // A gift code as typed; no reply is read, the server answers with what it grants.
    void SendLiPinMa(const std::string& code);
};
