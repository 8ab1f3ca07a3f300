#pragma once
// Module 22, team fights: the server pushes one wave at a time, the client fights it on the fight screen and reports
// its end; the answer is the next wave or the fight's result. The lobby commands have no screens here.
#include <cstdint>

#include "framework/net/message_hanlder.h"

struct FightLifeReport;
struct TeamWaveStart;

class TeamFightHandler : public MessageHanlder {
  public:
    // A server-sent dialog that a wave's start closes.
    static constexpr int WAVE_DIALOG_ID = 999;

    static TeamFightHandler& getInstance();

    void receiveMessage(GBytesArray& in) override;

    // The end of one wave, from the engine's record of lives; the third argument is not used.
    void sendEndOneFight(const FightLifeReport& lives, bool won, int32_t unused = 0);
    void sendViewTeamInfo();
    // Team chat reaches nobody: read and dropped.
    void reciveTeamChat(GBytesArray& in);

    static void enterFight(const TeamWaveStart& start);

  private:
    void reciveWaveStart(GBytesArray& in);
};
