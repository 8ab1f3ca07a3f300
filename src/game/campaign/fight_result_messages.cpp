/*
 * Reads the answers that end a fight and writes the stage award request. The win block is the
 * shared piece: reciveResultData reads it after a true flag, while readWorldBossResult reads it in
 * every case. Fields have no tags, so the order of the read and write calls is itself the format,
 * and moving one shifts everything after it.
 */
#include "game/campaign/fight_result_messages.h"

#include "framework/net/command_config.h"

namespace {
// The smallest size of one entry, used to check a count against the bytes left: 15 for a winner
// and 11 for a loser, whose entry lacks the four-byte code.
constexpr size_t WIN_TEAM_BYTES = 2 + 1 + 4 + 4 + 2 + 2;
constexpr size_t LOSS_TEAM_BYTES = 2 + 1 + 4 + 2 + 2;
// An empty drop ends after its id, so four bytes are the least one can take.
constexpr size_t DROP_BYTES = 4;
}  // namespace

FightWinWire reciveRewardSuccess(GBytesArray& in) {
    FightWinWire w;
    w.completeStar = in.readByte();
    w.base = readPlayerBaseBlock(in);
    w.team.resize(in.readCountByte(WIN_TEAM_BYTES));
    for (FightTeamExp& t : w.team) {
        t.urlID = in.readShort();
        t.quality = in.readByte();
        t.obtainExp = in.readInt();
        t.code = in.readInt();
        t.oldLevel = in.readShort();
        t.curLevel = in.readShort();
    }
    const size_t drops = in.readCountByte(DROP_BYTES);
    for (size_t i = 0; i < drops; ++i) {
        FightDrop d;
        d.id = in.readInt();
        // No other fields follow a zero id; reading on would swallow the start of the next entry.
        if (d.id == 0) continue;
        d.name = in.readUTF();
        d.urlID = in.readShort();
        d.quality = in.readByte();
        d.counts = in.readInt();
        w.drops.push_back(std::move(d));
    }
    w.dropMoney = in.readInt();
    w.dropExp = in.readInt();
    return w;
}

FightResultWire reciveResultData(GBytesArray& in) {
    FightResultWire r;
    r.isSuccess = in.readBoolean();
    if (r.isSuccess) {
        r.win = reciveRewardSuccess(in);
        return r;
    }
    r.lossTeam.resize(in.readCountByte(LOSS_TEAM_BYTES));
    for (FightTeamExp& t : r.lossTeam) {
        t.urlID = in.readShort();
        t.quality = in.readByte();
        t.obtainExp = in.readInt();
        t.oldLevel = in.readShort();
        t.curLevel = in.readShort();
    }
    return r;
}

ArenaExtraRewardWire readArenaExtraReward(GBytesArray& in) {
    ArenaExtraRewardWire a;
    a.isExtraTIP = in.readBoolean();
    // A false flag ends the block, and the three numbers keep their default of 0.
    if (!a.isExtraTIP) return a;
    a.maxRank = in.readInt();
    a.newRank = in.readInt();
    a.coin = in.readInt();
    return a;
}

WorldBossResultWire readWorldBossResult(GBytesArray& in) {
    WorldBossResultWire w;
    w.isSuccess = in.readBoolean();
    // The win layout follows whatever the flag says.
    w.win = reciveRewardSuccess(in);
    w.attackBossValue = in.readInt();
    return w;
}

void writeAttackRecords(GBytesArray& out, const std::vector<AttackRecord>& records) {
    // The count goes first as a full int, even for an empty list; the records follow as one run of
    // bytes.
    out.writeInt(static_cast<int32_t>(records.size()));
    std::vector<uint8_t> bytes;
    for (const AttackRecord& r : records) r.sendRecordBytes(bytes);
    out.writeBytes(bytes);
}

void writeStageAward(GBytesArray& out, int32_t stageID, int32_t result, int32_t stars,
                     const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration) {
    // The command number leads the request, ahead of the fields that belong to it.
    out.writeShort(CommandConfig::MAP_NPC_FIGHT_AWARD);
    out.writeInt(stageID);
    out.writeByte(result);
    out.writeByte(stars);
    writeAttackRecords(out, records);
    out.writeInt(lifeLost);
    out.writeInt(duration);
}
