/*
 * Reads and writes the chat messages field by field. The format carries no field names, so the
 * order and width of each call are the protocol: one field skipped or read at another width shifts
 * everything after it.
 */
#include "game/chat/chat_messages.h"

#include "framework/net/command_config.h"
#include "platform/utf8_text.h"

namespace {
std::string readText(GBytesArray& in) {
    return sanitizeUtf8(in.readUTF());
}
}  // namespace

ChatLine readChatLine(GBytesArray& in, int32_t channel) {
    ChatLine line;
    // The channel decides the layout. Without this branch a private line's receiver name would be
    // taken for toId, and every later field would be wrong.
    if (channel == chat_channel::PRIVATE) {
        line.toName = readText(in);
        line.toPlayerVip = in.readInt();
    }
    line.toId = readText(in);
    line.fromId = readText(in);
    line.fromName = readText(in);
    line.vipLevel = in.readInt();
    line.message = readText(in);
    line.imageId = in.readInt();
    line.time = readText(in);
    return line;
}

ChatCounts readChatCounts(GBytesArray& in) {
    ChatCounts counts;
    counts.consumeCount = in.readInt();
    counts.freeCount = in.readInt();
    return counts;
}

PlayerCard readPlayerCard(GBytesArray& in) {
    PlayerCard card;
    card.id = readText(in);
    // The level travels as a short, while the other numbers of the card are ints.
    card.level = in.readShort();
    card.vipLevel = in.readInt();
    card.imageId = in.readInt();
    card.name = readText(in);
    card.fightingPower = in.readInt();
    card.pvpscoremax = in.readInt();
    return card;
}

void writeChatCommand(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

// The receiver id is written on the world channel too, as an empty string, so the layout is the
// same for both.
void writeChatMessage(GBytesArray& out, int32_t channel, const std::string& text, const std::string& toId) {
    out.writeShort(CommandConfig::CMD_CHAT);
    out.writeByte(channel);
    out.writeUTF(text);
    out.writeUTF(toId);
}

void writeFindFriend(GBytesArray& out, const std::string& id) {
    out.writeShort(CommandConfig::CMD_FIND_FRIEND);
    out.writeUTF(id);
}
