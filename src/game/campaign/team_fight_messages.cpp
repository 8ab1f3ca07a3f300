/*
 * Reads and writes the team fight payloads field by field in wire order, so a field added, dropped
 * or moved here shifts everything after it.
 */
#include "game/campaign/team_fight_messages.h"

#include "framework/net/command_config.h"
#include "game/fight/engine/fight_host.h"

namespace {
std::vector<int32_t> readShortList(GBytesArray& in) {
    std::vector<int32_t> ids(in.readCountInt(2));
    for (int32_t& id : ids) id = in.readShort();
    return ids;
}
}  // namespace

TeamWaveStart readTeamWaveStart(GBytesArray& in) {
    TeamWaveStart s;
    s.wave = in.readInt();
    s.waves = in.readInt();
    // Read and dropped: the short must still be consumed, or timeLimit would start two bytes
    // early.
    in.readShort();
    s.timeLimit = in.readInt();
    s.limitT = in.readInt();
    s.fightPlayerRate = in.readInt();
    // Only wave 1 carries the opening, which has a time limit and rate of its own. It lies before
    // the monsters, so it must be read to its end for their list to start at the right byte.
    if (s.wave == 1) {
        TeamFightOpening& o = s.opening.emplace();
        o.pointID = in.readInt();
        o.mapIndex = in.readShort();
        o.timeLimit = in.readInt();
        o.limitT = in.readInt();
        o.fightPlayerRate = in.readInt();
        o.badges = readBadgeList(in);
        o.heroes = readFighterList(in, false);
        o.roleResIDs = readShortList(in);
        o.skillResIDs = readShortList(in);
    }
    s.monsters = readFighterList(in, true);
    return s;
}

void writeTeamWaveEnd(GBytesArray& out, bool won, const FightLifeReport& lives) {
    out.writeShort(CommandConfig::CMD_TEAM_FIGHT_END);
    out.writeBoolean(won);
    out.writeInt(lives.ownerLife);
    // The count travels in one byte; a wave never holds more fighters than that.
    const size_t count = std::min<size_t>(lives.monsters.size(), 127);
    out.writeByte(static_cast<int32_t>(count));
    // Writes as many pairs as the count announced: 3 monsters give the byte 3 and six ints, 130
    // give 127 and leave the last three out.
    for (size_t i = 0; i < count; ++i) {
        out.writeInt(lives.monsters[i].code);
        out.writeInt(lives.monsters[i].life);
    }
}

void writeTeamRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}
