#pragma once
// Module 13: the arena ladder, its merit goods, look-ups, reward rules, records and the trial's state. No request is
// checked on the client: the server decides.
#include <cstdint>
#include <string>

#include "framework/net/message_hanlder.h"

class HighLadderHandler : public MessageHanlder {
  public:
    static HighLadderHandler& getInstance();

    void sendOpenLadder();
    void sendOpenTeams(const std::string& playerID);
    void sendToPVPFight(int32_t sortRank);
    void sendOpenReward();
    void sendUpdateIntegrate();
    void sendExchange(int32_t exchangeID, int32_t count);
    void clearCD();
    void resetNumTip();
    void SendResetPVPNum();
    void SendCheckReward();
    void SendCheckFightRecord();
    void sendTraining();
    void SendResetTrainingUI();
    void SendRefreshFighter();
    void SendOpenCheckProphetTip(const std::string& playerID);
    // Copies the trial opponents into the second list of the record; nothing calls it.
    void copyOtherPlayerInfoData();

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(int32_t command);
    void reqOpenPVP(GBytesArray& in);
    void reqOpenTeams(GBytesArray& in);
    void reqUpdateIntegrate(GBytesArray& in);
    void reqOpenReward(GBytesArray& in);
    void reqExchange(GBytesArray& in);
    void reqResumeUsed(GBytesArray& in);
    void trainingData(GBytesArray& in);
    void receiveProphetInfo(GBytesArray& in);
    void receiveCheckRewardData(GBytesArray& in);
    void receiveCheckRecordData(GBytesArray& in);
};
