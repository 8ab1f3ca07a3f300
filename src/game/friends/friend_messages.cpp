/*
 * Turns the friend module's messages into plain structs and writes its requests. The order of
 * reads in a function is the wire format itself: no field is tagged, so a field skipped or read
 * with another width shifts all that follow. The readers for lists build on shared ones for a
 * player and a note, and touch no screen or stored record.
 */
#include "game/friends/friend_messages.h"

#include "framework/net/command_config.h"
#include "platform/utf8_text.h"

namespace {
// The fewest bytes an entry can take, with each string counted as its 2-byte length alone. A
// player is 2 + 2 + 2 + 16 = 22 bytes, a friend 22 + 5 = 27. A field added to a reader has to be
// added here too.
constexpr size_t PLAYER_BYTES = 2 + 2 + 2 + 4 * 4;
constexpr size_t FRIEND_BYTES = PLAYER_BYTES + 1 + 1 + 1 + 2;
constexpr size_t NOTE_BYTES = 4 + 2 + 2 + 2;
constexpr size_t BLACK_BYTES = 2 + 2;

// sendRequest is not on the wire and keeps its default of 0.
PlayerEntry readPlayer(GBytesArray& in) {
    PlayerEntry p;
    p.id = readText(in);
    p.imageId = in.readShort();
    p.name = readText(in);
    p.level = in.readInt();
    p.fightingPower = in.readInt();
    p.pvpscoremax = in.readInt();
    p.vipLevel = in.readInt();
    return p;
}

// The index is passed in because a board sends one before each note, while the reply to a new note
// has none.
BoardNote readNote(GBytesArray& in, int32_t index) {
    BoardNote note;
    note.index = index;
    note.PlayerId = readText(in);
    note.PlayerName = readText(in);
    note.PlayerDes = readText(in);
    return note;
}
}  // namespace

std::string readText(GBytesArray& in) {
    // Ids pass through here as well, so an id in a later reply is altered in the same way as the
    // stored one and the two still compare equal.
    return sanitizeUtf8(in.readUTF());
}

FriendListMessage readFriendList(GBytesArray& in) {
    FriendListMessage m;
    m.smallhelperisfriend = in.readInt();
    m.helperGetEnergy = in.readInt();
    const size_t invites = in.readCountInt(PLAYER_BYTES);
    for (size_t i = 0; i < invites; ++i) m.inviteArr.push_back(readPlayer(in));
    m.giveEnergyMaxNum = in.readInt();
    m.giveEnergyCurNum = in.readInt();
    m.acceptEnergyMaxNum = in.readInt();
    m.acceptEnergyCurNum = in.readInt();
    m.friendMaxNum = in.readInt();
    // The module's one 16-bit count.
    const size_t friends = in.readCountShort(FRIEND_BYTES);
    for (size_t i = 0; i < friends; ++i) {
        FriendEntry f;
        // A friend starts with a plain player. The cast assigns just that inherited part; the
        // friend's own fields follow on the wire.
        static_cast<PlayerEntry&>(f) = readPlayer(in);
        f.send = in.readByte();
        f.getEnergy = in.readByte();
        f.isOnLine = in.readBoolean();
        f.timeToNow = readText(in);
        m.friendArr.push_back(std::move(f));
    }
    return m;
}

std::vector<PlayerEntry> readPlayerList(GBytesArray& in) {
    const size_t count = in.readCountInt(PLAYER_BYTES);
    std::vector<PlayerEntry> players;
    for (size_t i = 0; i < count; ++i) players.push_back(readPlayer(in));
    return players;
}

NoteBoard readNoteBoard(GBytesArray& in) {
    NoteBoard b;
    b.Rank = in.readShort();
    b.Vip = in.readInt();
    b.name = readText(in);
    b.HeadImage = in.readShort();
    b.HeadColor = in.readByte();
    b.fightPower = in.readInt();
    b.jin = in.readInt();
    b.yin = in.readInt();
    const size_t count = in.readCountInt(NOTE_BYTES);
    b.size = static_cast<int32_t>(count);
    for (size_t i = 0; i < count; ++i) {
        const int32_t index = in.readInt();
        b.LiuMianArr.push_back(readNote(in, index));
    }
    return b;
}

BoardNote readNewNote(GBytesArray& in) {
    return readNote(in, -1);
}

std::vector<BlackEntry> readBlacklist(GBytesArray& in) {
    const size_t count = in.readCountInt(BLACK_BYTES);
    std::vector<BlackEntry> list;
    for (size_t i = 0; i < count; ++i) {
        BlackEntry e;
        e.id = readText(in);
        e.name = readText(in);
        list.push_back(std::move(e));
    }
    return list;
}

EnergyAccepted readEnergyAccepted(GBytesArray& in) {
    EnergyAccepted e;
    e.id = readText(in);
    e.count = in.readInt();
    return e;
}

void writeFriendCommand(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeFriendText(GBytesArray& out, int32_t command, const std::string& text) {
    out.writeShort(command);
    out.writeUTF(text);
}

void writeFriendTexts(GBytesArray& out, int32_t command, const std::string& first, const std::string& second) {
    out.writeShort(command);
    out.writeUTF(first);
    out.writeUTF(second);
}

void writeNoteDelete(GBytesArray& out, int32_t index, const std::string& id) {
    // The command is fixed here, unlike in the other writers, which take it from the caller.
    out.writeShort(CommandConfig::PLAYER_NOTE_DEL);
    out.writeInt(index);
    out.writeUTF(id);
}
