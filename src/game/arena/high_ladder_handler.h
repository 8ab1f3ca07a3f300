#pragma once
// Module 13: the arena ladder, its merit goods, look-ups, reward rules, records and the trial's state. No request is
// checked on the client: the server decides.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/message_hanlder.h"

class AttackRecord;
struct PvpFightSetup;

class HighLadderHandler : public MessageHanlder {
  public:
    static HighLadderHandler& getInstance();

    void sendOpenLadder();
    void sendOpenTeams(const std::string& playerID);
    void sendToPVPFight(int32_t sortRank);
    void sendToPVPFightResult(int32_t sortRank, int32_t result, const std::vector<AttackRecord>& own,
                              const std::vector<AttackRecord>& enemy, int32_t duration);
    void sendTrainingFightResult(int32_t opponent, int32_t result, int32_t lifeLeft,
                                 const std::vector<AttackRecord>& own, int32_t lifeLost, int32_t duration);
    // Fills the fight screen, the fight manager and the wave store from a PVP set-up and makes the fight screen
    // current with no way back. mapIndex -1 keeps the screen's map. False (and nothing changed) while a fight is on.
    static bool applyPvpFightSetup(const PvpFightSetup& setup, int32_t duplicateModel, int32_t mapIndex,
                                   const std::string& band);
    // After an arena or trial result (confirmed or given up): back to the arena, or the trial's road.
    void backFromArenaFight();
    void backFromTrialFight();
    void sendOpenReward();
    // Kept though nothing calls it: the protocol names it.
    void sendUpdateIntegrate();
    void sendExchange(int32_t exchangeID, int32_t count);
    void clearCD();
    void resetNumTip();
    void SendResetPVPNum();
    void SendCheckReward();
    void SendCheckFightRecord();
    void sendTraining();
    // Kept though nothing calls these two: the protocol names them.
    void SendResetTrainingUI();
    void SendRefreshFighter();
    void SendOpenCheckProphetTip(const std::string& playerID);

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(int32_t command);
    void receiveTrialResultData(GBytesArray& in);
    void reqOpenPVP(GBytesArray& in);
    void reqPvpFight(GBytesArray& in);
    void receiveTrialFData(GBytesArray& in);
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
