#pragma once
// Module 19: the world boss. The boss view opens and refreshes its screen; the challenge brings the fight set-up;
// the battle controller reports the result; the reward lists and the damage ranking open their board and screen.
#include <cstdint>
#include <vector>

#include "framework/net/message_hanlder.h"

class AttackRecord;
struct PveFightSetup;
using WorldBossFightSetup = PveFightSetup;

class BossFightHandler : public MessageHanlder {
  public:
    static BossFightHandler& getInstance();

    // Asks for the world boss screen, which its reply opens.
    void sendOpenWorldBossUI();
    void sendUpdateBoss();
    void sendEnterWorldBossFight(int32_t bossID);
    void sendAWardWorldBossFight(int32_t bossID, int32_t damage, int32_t result,
                                 const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration);
    void sendOpenWorldBossReward();
    void sendOpenBossRank();
    // Kept though no control sends it: the protocol names it.
    void sendOpenWorldBossMiji();

    // Fills the fight screen, the battle controller and the wave store and opens the fight; false, with nothing
    // changed, while a fight is on screen.
    static bool applyFightSetup(const WorldBossFightSetup& setup);

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(int32_t command);
    void reciveBossView(GBytesArray& in, bool open);
    void reciveBossFight(GBytesArray& in);
    void reciveReward(GBytesArray& in);
    void reciveRank(GBytesArray& in);
};
