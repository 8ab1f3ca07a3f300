#pragma once
// The handler of the action module: the VIP page, the announcements, sign-in, the activity stages and their fights,
// the online reward, the funds, the cumulative recharge gifts and the promotions switches. It owns no screen: each
// reply writes into the record of the screen that shows it and opens or redraws that screen.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/message_hanlder.h"

class AttackRecord;

class ExerciseHandler : public MessageHanlder {
  public:
    static ExerciseHandler& getInstance();

    // True when the latest post-login state came after a reconnection.
    bool isCongLian = false;
    // 2 once an announcement list came after a plain login; nothing reads it.
    int32_t isLoginOpen = 0;

    void receiveMessage(GBytesArray& in) override;

    void SendVip();
    void SendCheckVip();
    void SendgetVipBag(int32_t giftId);
    void SendLiPinMa(const std::string& code);
    // The sign-in board and its claim.
    void SendQianDao();
    void sendGetQian(int32_t code);
    // The activity stages: the list, one activity's difficulties, one difficulty's stage, its fight and result.
    void sendNewAction();
    void sendNewActionPoint(int32_t id);
    void sendNewActionAwards(int32_t id, int32_t pointID);
    void sendFight(int32_t id, int32_t pointID);
    void sendFightResult(int32_t id, int32_t pointID, int32_t result, int32_t grade,
                         const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration);
    void sendGetAward();
    // The funds and the cumulative recharge gifts.
    void sendAllFund0();
    void sendAllFund1();
    void sendBuyFund();
    void sendGetFund(int32_t id);
    void sendGetAllFund(int32_t id);
    void sendSeeRecharge();
    void sendGetRecharge(int32_t id);
    // Kept though nothing calls them (the server sends these numbers on its own): the protocol names them.
    void SendHuoDong();
    void SendMapNPCActive(int32_t id);
    void sendNewActionBall();

  private:
    void send(int32_t command);
    void send(const Ref<GBytesArray>& body);
    void aboutVip(GBytesArray& in);
    void GetHuoDongData(GBytesArray& in);
    void GetQianData(GBytesArray& in);
    void getNewAction(GBytesArray& in);
    void getNewActionPoint(GBytesArray& in);
    void getNewActionAwards(GBytesArray& in);
    void recivePurFight(GBytesArray& in);
    void onlineData(GBytesArray& in);
    void tipOpen(GBytesArray& in);
    void fundFlag(int32_t command, bool flag);
    void allFundData0(GBytesArray& in);
    void allFundData1(GBytesArray& in);
    void SeeRechargeData(GBytesArray& in);
    // Command 15 carries nothing to read.
    void reciveMapActive(GBytesArray&) {}
};
