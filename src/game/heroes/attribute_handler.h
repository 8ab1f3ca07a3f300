#pragma once
// The hero module: every request that changes an owned hero, and the replies that patch the hero records and
// refresh whatever screen shows them. It keeps no state between messages.
#include <array>
#include <cstdint>

#include "framework/net/message_hanlder.h"

class AttributeHandler : public MessageHanlder {
  public:
    static AttributeHandler& getInstance();

    void receiveMessage(GBytesArray& in) override;

    void sendInstallItem(int32_t hero, int32_t item, int32_t slot);
    void sendUnloadItem(int32_t hero, int32_t slot);
    void sendSkillUPlevel(int32_t hero, int32_t skill);
    void sendTeamChange(const std::array<int32_t, 6>& positions);
    void sendTeamChangeXiao(const std::array<int32_t, 6>& positions);
    void sendInstallOther(int32_t main, int32_t partner, int32_t slot);
    void sendUnloadOther(int32_t main, int32_t slot);
    void sendUPJinHua(int32_t code);
    void sendJinHuaKa(int32_t hero);
    void sendExp(int32_t hero, int32_t potion, int32_t count);
    void sendSparItem(int32_t hero, int32_t item, int32_t slot);
};
