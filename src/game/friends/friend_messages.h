#pragma once
// The friend module's wire: players, friends, the friend list with its helper robot, the message board and its
// blacklist, and every request. Readers read a message whole into plain values; applyInPlace then overwrites the
// records left from the last reply, so that a short message changes nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "platform/lifetime.h"

// Another player as the friend lists show one.
struct PlayerEntry {
    std::string id;
    int32_t imageId = 0;
    std::string name;
    int32_t level = 0;
    int32_t fightingPower = 0;
    int32_t pvpscoremax = 0;
    int32_t vipLevel = 0;
    int32_t sendRequest = 0;  // search and recommendation rows: 1 once the invitation was answered
};

struct FriendEntry : PlayerEntry {
    int32_t send = 0;       // 1: vitality already given to this friend today
    int32_t getEnergy = 0;  // 1: a gift of this friend waits
    bool isOnLine = false;
    std::string timeToNow;
};

struct FriendListMessage {
    int32_t smallhelperisfriend = 0;
    int32_t helperGetEnergy = 0;  // for the robot, 1 means collected
    std::vector<PlayerEntry> inviteArr;
    int32_t giveEnergyMaxNum = 0, giveEnergyCurNum = 0, acceptEnergyMaxNum = 0, acceptEnergyCurNum = 0;
    int32_t friendMaxNum = 0;
    std::vector<FriendEntry> friendArr;
};

struct BoardNote {
    int32_t index = -1;
    std::string PlayerId;
    std::string PlayerName;
    std::string PlayerDes;
};

struct NoteBoard {
    int32_t Rank = 0;
    int32_t Vip = 0;
    std::string name;
    int32_t HeadImage = 0;
    int32_t HeadColor = 0;
    int32_t fightPower = 0;
    int32_t jin = 0;
    int32_t yin = 0;
    int32_t size = 0;
    std::vector<BoardNote> LiuMianArr;
};

struct BlackEntry {
    std::string id;
    std::string name;
};

struct EnergyAccepted {
    std::string id;
    int32_t count = 0;
};

FriendListMessage readFriendList(GBytesArray& in);
// An int count, then player entries: search results and recommendation groups.
std::vector<PlayerEntry> readPlayerList(GBytesArray& in);
NoteBoard readNoteBoard(GBytesArray& in);
// The new note of a write reply; its index is -1.
BoardNote readNewNote(GBytesArray& in);
std::vector<BlackEntry> readBlacklist(GBytesArray& in);
EnergyAccepted readEnergyAccepted(GBytesArray& in);
// A player id or name from the server, made valid UTF-8.
std::string readText(GBytesArray& in);

// Overwrites the records in order, makes the missing ones and cuts the list to the values.
template <class T>
void applyInPlace(std::vector<Ref<T>>& records, std::vector<T>&& values) {
    records.resize(values.size());
    for (size_t i = 0; i < values.size(); ++i) {
        if (!records[i]) records[i] = makeRef<T>();
        *records[i] = std::move(values[i]);
    }
}

void writeFriendCommand(GBytesArray& out, int32_t command);
void writeFriendText(GBytesArray& out, int32_t command, const std::string& text);
void writeFriendTexts(GBytesArray& out, int32_t command, const std::string& first, const std::string& second);
void writeNoteDelete(GBytesArray& out, int32_t index, const std::string& id);
