#include "game/tower/tower_messages.h"

#include "framework/net/command_config.h"
#include "game/fight/engine/attack_record.h"

namespace {
constexpr size_t kFloorBytes = 4 + 4 + 2;
// id, name, icon, quality, count.
constexpr size_t kRewardBytes = 4 + 2 + 2 + 1 + 4;
}  // namespace

std::vector<CleanFloor> readCleanFloors(GBytesArray& in) {
    const size_t size = in.readCountInt(kFloorBytes);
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
    v.isUpdateView = in.readBoolean();
    const size_t size = in.readCountInt(kRewardBytes);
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

CleanSweepWire readCleanSweep(GBytesArray& in) {
    CleanSweepWire s;
    s.timeCD = in.readInt();
    s.curLayer = in.readInt();
    return s;
}

PurificationFightSetup readPurificationFightSetup(GBytesArray& in) {
    PurificationFightSetup s;
    s.waveCount = in.readInt();
    s.pointID = in.readInt();
    s.mapIndex = in.readShort();
    s.timeLimit = in.readInt();
    s.limitT = in.readInt();
    s.fightPlayerRate = in.readInt();
    s.badges = readBadgeList(in);
    s.heroes = readFighterList(in, false);
    // Each wave takes at least its count byte, so a wild count fails here rather than in a huge allocation.
    if (s.waveCount < 0 || static_cast<size_t>(s.waveCount) > in.bytesAvailable()) {
        throw MessageError("purification set-up: " + std::to_string(s.waveCount) + " waves in " +
                           std::to_string(in.bytesAvailable()) + " bytes");
    }
    s.waves.resize(static_cast<size_t>(s.waveCount));
    for (std::vector<FighterWire>& wave : s.waves) wave = readFighterList(in, true);
    s.drops = readDropList(in);
    return s;
}

void writeCleanRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeCleanFightAward(GBytesArray& out, int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                          int32_t duration) {
    out.writeShort(CommandConfig::CLEAN_FIGHT_AWARD);
    out.writeByte(result);
    out.writeInt(static_cast<int32_t>(records.size()));
    std::vector<uint8_t> bytes;
    for (const AttackRecord& r : records) r.sendRecordBytes(bytes);
    out.writeBytes(bytes);
    out.writeInt(lifeLost);
    out.writeInt(duration);
}
