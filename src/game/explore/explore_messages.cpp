/*
 * Turns the exploration module's messages into plain records and its requests into bytes. Fields
 * are read and written strictly in wire order, so moving one line would shift everything after it.
 * ExploreHandler takes the command off a message before it calls a reader, while the writers put
 * the command in themselves.
 */
#include "game/explore/explore_messages.h"

#include "framework/net/command_config.h"
#include "game/campaign/fight_result_messages.h"
#include "game/explore/explore_boss_view.h"

namespace {
// The same value as ExploreHandler::DAYE_STATE_2. The two must agree: the reader takes a time and
// heroes off the wire for this state, and the handler uses them for it.
constexpr int32_t STATE_EXPLORING = 2;
constexpr int32_t CURRENCY_COIN = 1, CURRENCY_DIAMOND = 2;
constexpr size_t INT_BYTES = 4;
}  // namespace

JungleViewWire readJungleView(GBytesArray& in) {
    JungleViewWire v;
    v.isDouble = in.readBoolean();
    v.curLayer = in.readInt();
    // Every region holds at least its id and state.
    v.jungle.resize(in.readCountInt(2 * INT_BYTES));
    for (JungleRegionWire& region : v.jungle) {
        region.jungleID = in.readInt();
        region.jungleState = in.readInt();
        if (region.jungleState != STATE_EXPLORING) continue;
        region.timeCD = in.readInt();
        region.codes.resize(in.readCountInt(INT_BYTES));
        for (int32_t& code : region.codes) code = in.readInt();
    }
    return v;
}

JungleRewardRecord readJungleReward(GBytesArray& in) {
    JungleRewardRecord r;
    r.getTimeCD = in.readInt();
    // Eight bytes is the shortest cell, a currency's code and count. Any other cell has 15 bytes
    // of numbers besides its name.
    r.item.resize(in.readCountInt(2 * INT_BYTES));
    for (JungleRewardEntry& e : r.item) {
        e.code = in.readInt();
        if (e.code == CURRENCY_COIN || e.code == CURRENCY_DIAMOND) {
            e.num = in.readInt();
            continue;
        }
        e.imageID = in.readShort();
        e.itemName = in.readUTF();
        e.itemQuality = in.readByte();
        e.itemCode = in.readInt();
        e.itemNum = in.readInt();
    }
    r.itemSize = static_cast<int32_t>(r.item.size());
    return r;
}

ExploreBossState readJungleBoss(GBytesArray& in) {
    ExploreBossState b;
    // Set here, not read from the message.
    b.init = 2;
    b.isFinish = in.readBoolean();
    b.layerNum = in.readInt();
    b.name = in.readUTF();
    b.bossRole = in.readShort();
    b.desp = in.readUTF();
    return b;
}

JungleFightSetup readJungleFightSetup(GBytesArray& in) {
    return readPveFightSetup(in, /*withDrops=*/true);
}

void writeJungleRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeJungleRegion(GBytesArray& out, int32_t command, int32_t jungleID) {
    out.writeShort(command);
    out.writeInt(jungleID);
}

// The count goes before the codes, so three heroes make 2 + 4 + 4 + 12 = 22 bytes.
void writeBeginJungle(GBytesArray& out, int32_t jungleID, const std::vector<int32_t>& codes) {
    out.writeShort(CommandConfig::JUNGLE_START_DAYE);
    out.writeInt(jungleID);
    out.writeInt(static_cast<int32_t>(codes.size()));
    for (int32_t code : codes) out.writeInt(code);
}

void writeJungleFightAward(GBytesArray& out, int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                           int32_t duration) {
    out.writeShort(CommandConfig::JUNGLE_FIGHT_AWARD);
    out.writeByte(result);
    writeAttackRecords(out, records);
    out.writeInt(lifeLost);
    out.writeInt(duration);
}
