/*
 * Moves hero data between the byte stream and the game's records in two steps. The read functions
 * take a reply's fields in wire order into plain structs, and the apply functions copy those into
 * lasting records. The write functions put the command number first, then its arguments. No state
 * is kept here, so a field read or written out of order shifts everything after it.
 */
#include "game/heroes/xian_zhi_messages.h"

#include "framework/net/command_config.h"

namespace {
// An empty slot is the shortest: pos 4, openLevel 4 and isHave 1 make 9 bytes.
constexpr size_t HALO_MIN_BYTES = 9;
constexpr size_t SOURCE_BYTES = 8;

void readBadge(GBytesArray& in, HaloSlotWire& slot) {
    slot.isHave = in.readBoolean();
    // An empty slot ends here on the wire; reading on would eat the next slot's pos.
    if (!slot.isHave) return;
    slot.code = in.readInt();
    slot.imageID = in.readInt();
    slot.type = in.readInt();
}
}  // namespace

std::vector<HaloSlotWire> readHaloView(GBytesArray& in) {
    const size_t n = in.readCountByte(HALO_MIN_BYTES);
    std::vector<HaloSlotWire> out(n);
    for (HaloSlotWire& slot : out) {
        slot.pos = in.readInt();
        slot.openLevel = in.readInt();
        readBadge(in, slot);
    }
    return out;
}

// Carries no openLevel, which stays 0 in the result, so applying it with withPlace would wipe the
// slot's real level.
HaloSlotWire readHaloEquip(GBytesArray& in) {
    HaloSlotWire slot;
    slot.pos = in.readInt();
    readBadge(in, slot);
    return slot;
}

int32_t readHaloUnload(GBytesArray& in) {
    return in.readInt();
}

EvolveSources readEvolveSources(GBytesArray& in) {
    EvolveSources s;
    const size_t n = in.readCountInt(SOURCE_BYTES);
    s.AllData.resize(n);
    for (DropSource& source : s.AllData) {
        source.drop_type = in.readInt();
        source.drop_id = in.readInt();
    }
    s.type = in.readInt();
    // A short on the wire, unlike the badge's imageID; reading an int would swallow the start of
    // the name.
    s.imageID = in.readShort();
    s.name = in.readUTF();
    if (s.type == 1) {
        EvolveSources::Counts c;
        c.heroEvolve = in.readInt();
        c.cardEvolve = in.readInt();
        c.cardNum = in.readInt();
        c.cardNeed = in.readInt();
        s.counts = c;
    }
    return s;
}

std::string readPlayerInfo(GBytesArray& in) {
    return in.readUTF();
}

void applyHaloSlot(HaloSlot& slot, const HaloSlotWire& wire, bool withPlace) {
    if (withPlace) {
        slot.pos = wire.pos;
        slot.openLevel = wire.openLevel;
    }
    slot.isHave = wire.isHave;
    // An emptied slot keeps its former code, imageID and type, so check isHave before using them.
    if (!wire.isHave) return;
    slot.code = wire.code;
    slot.imageID = wire.imageID;
    slot.type = wire.type;
}

void applyEvolveSources(DropRecord& record, const EvolveSources& s) {
    record.AllData = s.AllData;
    record.type = s.type;
    record.imageID = s.imageID;
    record.name = s.name;
    // Without counts the record keeps whatever four numbers it held before.
    if (!s.counts) return;
    record.heroEvolve = s.counts->heroEvolve;
    record.cardEvolve = s.counts->cardEvolve;
    record.cardNum = s.counts->cardNum;
    record.cardNeed = s.counts->cardNeed;
}

void writeHaloView(GBytesArray& out) {
    out.writeShort(CommandConfig::CMD_VIEW_HALO);
}

void writeHaloEquip(GBytesArray& out, int32_t item, int32_t slot) {
    out.writeShort(CommandConfig::CMD_EQUIP_HALO);
    out.writeInt(item);
    out.writeInt(slot);
}

void writeHaloUnload(GBytesArray& out, int32_t slot) {
    out.writeShort(CommandConfig::CMD_UNLOAD_HALO);
    out.writeInt(slot);
}

void writeEvolve(GBytesArray& out, int32_t code) {
    out.writeShort(CommandConfig::CMD_VIEW_EVOLVE);
    out.writeInt(code);
}

void writePlayerInfo(GBytesArray& out) {
    out.writeShort(CommandConfig::CMD_PLAYER_INFO);
}
