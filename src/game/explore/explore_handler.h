#pragma once
// Module 26: exploration. The region view opens and refreshes the exploration screen; the reward record opens the
// reward board; the layer lord's view opens its screen; its challenge brings the fight set-up, the battle controller
// reports the result, and a push lights the home screen's explore dot.
#include <cstdint>
#include <vector>

#include "framework/net/message_hanlder.h"

class AttackRecord;
struct PveFightSetup;
using JungleFightSetup = PveFightSetup;
struct JungleViewWire;

class ExploreHandler : public MessageHanlder {
  public:
    static constexpr int32_t DAYE_STATE_1 = 1;  // idle
    static constexpr int32_t DAYE_STATE_2 = 2;  // heroes out, the time running
    static constexpr int32_t DAYE_STATE_3 = 3;  // the time is over
    // The notification of an exploration's end.
    static inline const std::string PUSH_TITLE = "探索结束，该收获了";
    static inline const std::string PUSH_TEXT = "完成一次探索，该去收获奖励了";

    static ExploreHandler& getInstance();

    // Asks for the exploration screen, which its reply opens or refreshes.
    void sendOpenJungleDefault();
    // The layer lord's fight request; its reply carries the fight set-up.
    void sendEnterFight();
    // Reports an exploration fight's end; its answer carries the result.
    void sendRewardFight(int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration);
    // Asks for a region's rewards; the reward board remembers the region.
    void sendCheckJungle(int32_t jungleID);
    void sendBeginJungle(int32_t jungleID, const std::vector<int32_t>& codes);
    void sendGetReward(int32_t jungleID);
    // Asks for the layer lord's screen, which its reply opens.
    void sendJungleBoss();

    // The region view onto the exploration screen's record and lists, then the screen.
    static void applyJungleView(const JungleViewWire& view);
    // Fills the fight screen, the battle controller and the wave store, deals the drops and opens the fight; false,
    // with nothing changed, while a fight is on screen.
    static bool applyFightSetup(const JungleFightSetup& setup);

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(int32_t command);
    void send(int32_t command, int32_t jungleID);
    void reqFightData(GBytesArray& in);
};
