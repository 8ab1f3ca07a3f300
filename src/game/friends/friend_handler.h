#pragma once
// The friends module.
#include <string>

#include "platform/log.h"

class FriendHandler {
  public:
    static FriendHandler& getInstance() {
        static FriendHandler instance;
        return instance;
    }
    // Asks for the friend list, whose reply opens the friends view.
    void SendOpenFriend() { notBuiltYet("game/friends"); }
    void sendRecommendFriend() { notBuiltYet("game/friends"); }
    // Invites a player, named by id and name, to be a friend.
    void SendInvite(const std::string&, const std::string&) { notBuiltYet("game/friends"); }
};
