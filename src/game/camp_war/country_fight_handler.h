#pragma once
// Module 27: the camp war. Joining a camp, the war map, moving into a city, its players and their challenge, the
// records, the cooldown and the city board. No request is checked on the client: the server decides.
#include <cstdint>
#include <string>

#include "framework/net/message_hanlder.h"
#include "game/camp_war/country_messages.h"

class CountryFightHandler : public MessageHanlder {
  public:
    static constexpr int32_t TYPE_CAMP0 = 0;  // no camp: a neutral city's owner
    static constexpr int32_t TYPE_CAMP1 = 1;  // "幸存兄弟会", based left on the map
    static constexpr int32_t TYPE_CAMP2 = 2;  // "变异者联盟", based right

    static CountryFightHandler& getInstance();

    // The flag of the latest result notice, read when a notice is confirmed.
    bool resultType = false;

    void sendSelCountry(int32_t camp);
    void sendGotoMap();
    void sendMapRandGo();
    void sendGoto(int32_t cityId);
    void sendGotoCountry();
    void sendGotoFight(const std::string& playerID);
    void sendCountryFightResult(const std::string& playerID, int32_t result);
    void sendBuy(int32_t cityId, int32_t count);
    void sendClearCD();
    void sendRepush();
    void sendFightRecord();
    void sendChickCountry(int32_t cityId);

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(int32_t command);
    // The readers of the replies: each reads its message whole, then acts.
    void GetRewardData(GBytesArray& in);
    void CountryMapData(GBytesArray& in);
    void cityInfo(GBytesArray& in);
    void fightRecordData(GBytesArray& in);
    void buyData(GBytesArray& in);
    void fightData(GBytesArray& in);
};
