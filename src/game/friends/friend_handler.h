#pragma once
// The friend module: the friend list with its helper robot and invitations, vitality gifts, search and
// recommendations, the two counts behind the friends button's dot, and the player message board with its blacklist.
#include <cstdint>
#include <string>

#include "framework/net/message_hanlder.h"

class FriendHandler : public MessageHanlder {
  public:
    static FriendHandler& getInstance();

    // Asks for the friend list, whose reply opens the friends screen; every opener then asks for recommendations.
    void SendOpenFriend();
    void sendRecommendFriend();
    void SendFind(const std::string& text);
    void sendInviteFriend(const std::string& id);
    // The arena's team board also names the player.
    void SendInvite(const std::string& id, const std::string& name);
    void SendOKInvite(const std::string& id);
    void SendDel(const std::string& id);
    void sendEnergyToFriend(const std::string& id);
    void SendGet(const std::string& id);
    void sendRefuseInvite(const std::string& id);
    void sendChangeRecommendFriend();
    void acceptRobotEnergy();
    void argeeRobotBeFriend();
    void SendPlayerInfoLiu(const std::string& ownerId, const std::string& text);
    void SendPlayerDelLiu(int32_t index, const std::string& id);
    void SendPlayerJin();
    void SendInPlayerJin(const std::string& id, const std::string& name);
    void SendDelPlayerJin(const std::string& id);

    void receiveMessage(GBytesArray& in) override;

  private:
    void send(const Ref<GBytesArray>& body);
    void sendBare(int32_t command);
    void sendText(int32_t command, const std::string& text);
};
