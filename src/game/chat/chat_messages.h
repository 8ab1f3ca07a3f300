#pragma once
// The chat module's wire: lines, the counters, the player card, and the requests. Texts from other players are made
// valid UTF-8 as they are read, so that no screen cuts or draws a broken sequence.
#include <cstdint>
#include <string>

#include "framework/net/g_bytes_array.h"

// Wire channels; inside the client a channel is the tab index, the wire value less 1.
namespace chat_channel {
constexpr int32_t WORLD = 1, PRIVATE = 2, ALLIANCE = 3, TEAM = 4;
}

struct ChatLine {
    std::string toName;  // private lines only
    int32_t toPlayerVip = 0;
    std::string toId;
    std::string fromId;
    std::string fromName;
    int32_t vipLevel = 0;
    std::string message;
    int32_t imageId = 0;
    std::string time;  // kept, never shown
};

struct ChatCounts {
    int32_t consumeCount = 0;
    int32_t freeCount = 0;
};

// Another player, as the avatar look-up answers.
struct PlayerCard {
    std::string id;
    int32_t level = 0;
    int32_t vipLevel = 0;
    int32_t imageId = 0;
    std::string name;
    int32_t fightingPower = 0;
    int32_t pvpscoremax = 0;
};

// The line after its channel byte: private lines start with the receiver's name and VIP level.
ChatLine readChatLine(GBytesArray& in, int32_t channel);
ChatCounts readChatCounts(GBytesArray& in);
PlayerCard readPlayerCard(GBytesArray& in);

void writeChatCommand(GBytesArray& out, int32_t command);
void writeChatMessage(GBytesArray& out, int32_t channel, const std::string& text, const std::string& toId);
void writeFindFriend(GBytesArray& out, const std::string& id);
