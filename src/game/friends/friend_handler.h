#pragma once
// The friends module.
#include <string>

#include "display/text_field.h"
#include "platform/log.h"

// The friend-search screen; its native input, none until the screen makes it.
class FindFriendUIView {
  public:
    static FindFriendUIView& getInstance() {
        static FindFriendUIView instance;
        return instance;
    }
    Ref<display::TextField> findTxt;
};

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
