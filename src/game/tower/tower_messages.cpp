/*
 * Converts between the tower's byte messages and plain values, reading and writing fields strictly
 * in wire order. Readers build a complete local value and return it, so a failed read leaves no
 * half-filled result with the caller. The fight set-up and the attack records use the campaign's
 * shared format.
 */
#include "game/tower/tower_messages.h"

#include "framework/net/command_config.h"
#include "game/campaign/fight_result_messages.h"

namespace {
// Two ints and a short make 10 bytes per floor. A reward takes at least 13, with an empty name
// counted as its 2-byte length alone. Both sums must follow any change to the loops below.
constexpr size_t FLOOR_BYTES = 4 + 4 + 2;
// id, name, icon, quality, count.
constexpr size_t REWARD_BYTES = 4 + 2 + 2 + 1 + 4;
}  // namespace

std::vector<CleanFloor> readCleanFloors(GBytesArray& in) {
    const size_t size = in.readCountInt(FLOOR_BYTES);
    std::vector<CleanFloor> floors;
    for (size_t i = 0; i < size; ++i) {
        CleanFloor f;
        f.floor = in.readInt();
        f.stageID = in.readInt();
        f.imageID = in.readShort();
        floors.push_back(f);
    }
    return floors;
}

CleanViewWire readCleanView(GBytesArray& in) {
    CleanViewWire v;
    v.isDouble = in.readBoolean();
    v.isComplete = in.readBoolean();
    v.curLayer = in.readInt();
    v.bestLayer = in.readInt();
    v.money = in.readInt();
    v.exp = in.readInt();
    v.fightMax = in.readInt();
    v.CleanInfo = in.readInt();
    v.isReward = in.readByte();
    v.timeCD = in.readInt();
    v.singleLayerTime = in.readInt();
    // This flag is the last fixed value; the reward count and its entries follow directly.
    v.isUpdateView = in.readBoolean();
    const size_t size = in.readCountInt(REWARD_BYTES);
    for (size_t i = 0; i < size; ++i) {
        CleanReward r;
        r.id = in.readInt();
        r.name = in.readUTF();
        r.imageID = in.readShort();
        r.quality = in.readByte();
        r.num = in.readInt();
        v.reward.push_back(std::move(r));
    }
    return v;
}

// The time is in seconds, and the handler scales it for the countdown.
CleanSweepWire readCleanSweep(GBytesArray& in) {
    CleanSweepWire s;
    s.timeCD = in.readInt();
    s.curLayer = in.readInt();
    return s;
}

PurificationFightSetup readPurificationFightSetup(GBytesArray& in) {
    return readPveFightSetup(in, /*withDrops=*/true);
}

void writeCleanRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeCleanFightAward(GBytesArray& out, int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                          int32_t duration) {
    // The command leads here as in writeCleanRequest, so the body starts with the result, sent as
    // a single byte.
    out.writeShort(CommandConfig::CLEAN_FIGHT_AWARD);
    out.writeByte(result);
    writeAttackRecords(out, records);
    out.writeInt(lifeLost);
    out.writeInt(duration);
}
