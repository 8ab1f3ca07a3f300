#pragma once
// Module 21: the purification tower. The view request brings the floor list and the tower state, whose reply opens
// or redraws the tower screen; the fight request brings the set-up; the battle controller reports the result; reset,
// sweep, fast sweep and claim change the state that the next tower state shows.
#include <cstdint>
#include <vector>

#include "framework/net/message_hanlder.h"

class AttackRecord;
struct PveFightSetup;
using PurificationFightSetup = PveFightSetup;
struct CleanViewWire;
struct FightSetup;

class PurificationHandler : public MessageHanlder {
  public:
    static PurificationHandler& getInstance();

    // Asks for the purification screen, which its reply opens.
    void SendPurificationView();
    // The fight of the current floor; the result's duration counts from here.
    void sendEnterPuriFight();
    // Reports a purification fight's end; its answer carries the result.
    void sendWardPuriFight(int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                           int32_t duration);
    void SendResetView();
    // Kept though no screen asks for a purification ranking: the protocol names it.
    void SendCheckRankList();
    void SendWipeOut();
    void SendWipeOutFastTips();
    void SendGetReward();

    // Fills the fight screen, the battle controller and the wave store, deals the drops and opens the fight; false,
    // with nothing changed, while a fight is on screen.
    static bool applyFightSetup(const PurificationFightSetup& setup);
    // The fight records alone, and the rest of the set-up for FightView::begin.
    static FightSetup fillFightRecords(const PurificationFightSetup& setup);
    // The tower state onto the screen's record, then its display rules.
    static void applyCleanView(const CleanViewWire& view);

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(int32_t command);
};
