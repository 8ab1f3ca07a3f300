#pragma once
// Module 20: the rankings and the all-server achievements. It keeps nothing of its own: each reply goes to the
// records of the screen it serves. The post-login state hands it the two achievement dot counts.
#include <cstdint>

#include "framework/net/message_hanlder.h"
#include "game/ranking/achievement_ui.h"

class RankingHandler : public MessageHanlder {
  public:
    static RankingHandler& getInstance();

    void sendPetRank();
    void sendLevelRank();
    void sendMainRank();
    // Kept though nothing calls it: the protocol names it.
    void sendSubRank();
    void sendServerAim();
    void sendAchieveAllServerGiftRequest(int32_t id);
    void sendAchieveAllMoBaiGiftRequest(int32_t id);

    void getAchieveRedDotState(int32_t personal, int32_t allServer) {
        AchievementUI::getInstance().data = {.personAchieveCount = personal, .allServerAchieveCount = allServer};
    }
    void receiveMessage(GBytesArray& in) override;

  private:
    void sendCommand(int32_t command, std::initializer_list<int32_t> fields = {});
    // One reader for each reply, into the records of the screen it serves.
    void getPetRankData(GBytesArray& in);
    void getLevelRankData(GBytesArray& in);
    void getMainRankData(GBytesArray& in);
    void getSubRankData(GBytesArray& in);
    void getServerAimData(GBytesArray& in);
    void receiveAchieveAllServer(GBytesArray& in);
    void receiveAchieveAllMoBai(GBytesArray& in);
};
