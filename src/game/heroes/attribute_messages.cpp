/*
 * Turns reply bytes into plain structs and request values into bytes, one function per message and
 * no state between calls. Readers start after the command short, which AttributeHandler has
 * consumed, while writers put it in themselves. The fields carry no tags, so the order and width
 * of the calls are the format itself: one read dropped or widened shifts every field after it.
 */
#include "game/heroes/attribute_messages.h"

#include "framework/net/command_config.h"

namespace {
// The count is fixed and not sent: a partner block is two ints and four more, 24 bytes.
constexpr int PARTNER_SLOTS = 4;
// An int gameID and a position byte, 4 + 1; it must change with the fields readTeamUpdate reads.
constexpr size_t PAIR_BYTES = 5;
// Three ints for each StarGrowth, 3 * 4.
constexpr size_t GROWTH_BYTES = 12;

void command(GBytesArray& out, int32_t value) {
    out.writeShort(value);
}
}  // namespace

SlotChange readSlotChange(GBytesArray& in) {
    SlotChange c;
    c.gameID = in.readInt();
    c.slot = in.readByte();
    c.code = in.readInt();
    // The icon id is a short, although the struct keeps it as an int32_t.
    c.imageID = in.readShort();
    return c;
}

SlotChange readSlotUnload(GBytesArray& in) {
    // code and imageID keep their default 0 here; the handler sets an emptied slot's values
    // itself.
    SlotChange c;
    c.gameID = in.readInt();
    c.slot = in.readByte();
    return c;
}

SkillUp readSkillUp(GBytesArray& in) {
    SkillUp up;
    up.code = in.readInt();
    up.skills = readSkillBlock(in);
    return up;
}

std::vector<TeamPosition> readTeamPositions(GBytesArray& in, int entries) {
    std::vector<TeamPosition> out;
    for (int i = 0; i < entries; ++i) {
        TeamPosition p;
        p.gameID = in.readInt();
        // The position byte is sent only for a filled entry, so entries differ in length: four
        // entries with one empty take 3 * 5 + 4 = 19 bytes. An empty entry keeps position -1 and
        // is still returned.
        if (p.gameID != 0) p.position = in.readByte();
        out.push_back(p);
    }
    return out;
}

std::vector<TeamPosition> readTeamUpdate(GBytesArray& in) {
    const size_t n = in.readCountByte(PAIR_BYTES);
    std::vector<TeamPosition> out(n);
    for (TeamPosition& p : out) {
        p.gameID = in.readInt();
        // Read even when gameID is 0, unlike in readTeamPositions.
        p.position = in.readByte();
    }
    return out;
}

PartnerBlock readPartnerBlock(GBytesArray& in) {
    PartnerBlock b;
    b.code = in.readInt();
    b.petcode = in.readInt();
    // Sized first, because the loop below fills the existing elements and adds none.
    b.petothercode.resize(PARTNER_SLOTS);
    for (int32_t& code : b.petothercode) code = in.readInt();
    return b;
}

std::vector<StarGrowth> readStarGrowth(GBytesArray& in) {
    const size_t n = in.readCountByte(GROWTH_BYTES);
    std::vector<StarGrowth> out(n);
    for (StarGrowth& g : out) {
        g.type = in.readInt();
        g.oldVale = in.readInt();
        g.newVale = in.readInt();
    }
    return out;
}

CardCount readCardCount(GBytesArray& in) {
    // Needed first, owned second: the reverse of the player-base module's order.
    CardCount c;
    c.cardNeed = in.readInt();
    c.cardNum = in.readInt();
    return c;
}

EvolutionState readEvolutionState(GBytesArray& in) {
    EvolutionState s;
    s.gameID = in.readInt();
    s.isEvolution = in.readBoolean();
    s.evolutionCurLV = in.readInt();
    return s;
}

ExpUse readExpUse(GBytesArray& in) {
    ExpUse e;
    // Kept only to step over the leading int; exp starts after it.
    e.unused = in.readInt();
    // Both experience values travel as text, not as numbers.
    e.exp = in.readUTF();
    e.maxExp = in.readUTF();
    e.level = in.readShort();
    e.added = in.readInt();
    e.stop = in.readBoolean();
    return e;
}

void skipQianView(GBytesArray& in) {
    // The values are dropped, but each call must keep its type so that the array ends up past the
    // whole body.
    in.readInt();
    in.readInt();
    in.readInt();
    in.readBoolean();
    in.readInt();
    in.readInt();
}

void skipEquipHelp(GBytesArray& in) {
    in.readInt();
    // A string has no fixed length, so this body cannot be skipped by a constant byte count.
    in.readUTF();
    in.readByte();
    in.readInt();
    for (int i = 0; i < 8; ++i) in.readInt();
}

void writeInstallItem(GBytesArray& out, int32_t hero, int32_t item, int32_t slot) {
    command(out, CommandConfig::PET_EQUIP);
    out.writeInt(hero);
    out.writeInt(item);
    out.writeByte(slot);
}

void writeUnloadItem(GBytesArray& out, int32_t hero, int32_t slot) {
    command(out, CommandConfig::PET_UNLOAD);
    out.writeInt(hero);
    out.writeByte(slot);
}

void writeSkillUp(GBytesArray& out, int32_t hero, int32_t skill) {
    command(out, CommandConfig::PET_SKILL_UP);
    out.writeInt(hero);
    out.writeByte(skill);
}

void writeTeamChange(GBytesArray& out, int32_t cmd, const std::array<int32_t, 6>& positions) {
    command(out, cmd);
    // Six ids go out without a count, so the array's size is part of the format.
    for (int32_t id : positions) out.writeInt(id);
}

void writeInstallOther(GBytesArray& out, int32_t main, int32_t partner, int32_t slot) {
    command(out, CommandConfig::PETOTHER_EQUIP);
    // The main hero goes before the partner. Both are plain int32_t, so the compiler does not
    // notice a swap.
    out.writeInt(main);
    out.writeInt(partner);
    out.writeByte(slot);
}

void writeUnloadOther(GBytesArray& out, int32_t main, int32_t slot) {
    command(out, CommandConfig::PETOTHER_UNLOAD);
    out.writeInt(main);
    out.writeByte(slot);
}

void writeUpStar(GBytesArray& out, int32_t code) {
    command(out, CommandConfig::PET_UP_QIAN_LEVEL);
    out.writeInt(code);
}

void writeUseCard(GBytesArray& out, int32_t hero) {
    command(out, CommandConfig::PET_USE_QIAN_CARD);
    out.writeInt(hero);
}

void writeUseExp(GBytesArray& out, int32_t hero, int32_t potion, int32_t count) {
    command(out, CommandConfig::PET_USE_EXP_CARD);
    out.writeInt(hero);
    out.writeInt(potion);
    out.writeInt(count);
}

void writeSparItem(GBytesArray& out, int32_t hero, int32_t item, int32_t slot) {
    // The slot first and the hero last: the reverse of the gear request.
    command(out, CommandConfig::CMD_GEMSTONE_EQUIP);
    // Spar slots travel as 21 to 24, which fit the byte.
    out.writeByte(slot);
    out.writeInt(item);
    out.writeInt(hero);
}
