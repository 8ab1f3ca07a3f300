/*
 * Turns the refining module's message bodies into plain structs and writes two of its requests.
 * The readers start after the command number, which receiveMessage has already taken, while the
 * writers put theirs in first. Each read moves the stream on, so the order of the reads is the
 * format.
 */
#include "game/items/refine_messages.h"

#include "framework/net/command_config.h"

namespace {
// Field sizes in bytes, from which the readers work out the smallest size of a row.
constexpr size_t INT = 4, SHORT = 2, BOOL = 1;
}  // namespace

std::vector<EquipCost> readEquipCosts(GBytesArray& in) {
    std::vector<EquipCost> costs(in.readCountInt(2 * INT));
    // Braced initialisers are evaluated from left to right, so the level is read before the money.
    for (EquipCost& c : costs) c = {.com_level = in.readInt(), .money = in.readInt()};
    return costs;
}

SacrificeResult readSacrificeResult(GBytesArray& in, const std::function<bool(int32_t)>& hasEntry) {
    SacrificeResult r;
    r.quality = in.readByte();
    r.figure = in.readShort();
    r.code = in.readInt();
    r.entryKnown = hasEntry(r.code);
    if (!r.entryKnown) return r;
    r.isHave = in.readBoolean();
    if (r.isHave) {
        r.level = in.readInt();
        r.starUP = in.readInt();
    } else {
        r.isCan = in.readBoolean();
    }
    return r;
}

std::vector<SacrificeTarget> readSacrificeTargets(GBytesArray& in) {
    // The smallest row is 4 + 2 + 2 = 8 bytes; a held target adds two ints and takes 16.
    std::vector<SacrificeTarget> targets(in.readCountInt(INT + SHORT + 2 * BOOL));
    for (SacrificeTarget& t : targets) {
        t.code = in.readInt();
        t.imageID = in.readShort();
        t.isHave = in.readBoolean();
        if (t.isHave) {
            t.level = in.readInt();
            t.starUP = in.readInt();
        }
        t.isCan = in.readBoolean();
    }
    return targets;
}

TargetNeeds readTargetNeeds(GBytesArray& in) {
    TargetNeeds needs;
    needs.needPets.resize(in.readCountInt(INT + SHORT + BOOL));
    for (AssistNeed& n : needs.needPets)
        n = {.code = in.readInt(), .imageID = in.readShort(), .isCan = in.readBoolean()};
    // A row is fixed at 4 * 4 + 2 = 18 bytes.
    needs.needItems.resize(in.readCountInt(4 * INT + SHORT));
    for (ItemNeed& n : needs.needItems) {
        n = {.code = in.readInt(),
             .imageID = in.readShort(),
             .num = in.readInt(),
             .numMax = in.readInt(),
             .starUP = in.readInt()};
    }
    return needs;
}

void writeEquipMix(GBytesArray& out, int32_t count, const std::vector<int32_t>& slots) {
    out.writeShort(CommandConfig::CMD_EQUIP_MIX);
    out.writeByte(count);
    for (int32_t slot : slots) out.writeInt(slot);
}

void writeSacrifice(GBytesArray& out, int32_t code) {
    out.writeShort(CommandConfig::CMD_SACRIFICE);
    out.writeInt(code);
}
