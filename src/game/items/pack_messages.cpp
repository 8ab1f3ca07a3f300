/*
 * Turns the pack module's messages into plain structures and writes its two requests. The readers
 * consume fields strictly in wire order from a shared stream, so each call has to start where the
 * last one stopped, and swapping two reads shifts everything after them. Larger layouts are built
 * from smaller ones: a snapshot from hero blocks, a hero block from attribute, star and skill
 * blocks. Inventory state is not touched here; the one question about it comes in as a predicate.
 */
#include "game/items/pack_messages.h"

#include "framework/net/command_config.h"

namespace {
constexpr int EQUIP_SLOTS = HeroRecord::EQUIPITEM_MAX;
constexpr int SKILL_SLOTS = HeroRecord::SKILLITEM_MAX;
constexpr int PARTNER_SLOTS = 4;
// The smallest entries, so that a count the bytes left cannot hold is refused before anything is read.
constexpr size_t PAIR_BYTES = 8;
// Picture id, the length prefix of an empty name, quality, code and number: 13 bytes at least, so
// a count of 100 needs 1300 bytes left.
constexpr size_t REWARD_ENTRY_BYTES = 2 + 2 + 1 + 4 + 4;
constexpr size_t INT_BYTES = 4;

std::vector<AttributeValue> readPairs(GBytesArray& in) {
    std::vector<AttributeValue> pairs(in.readCountByte(PAIR_BYTES));
    // Braced initialisers are evaluated from left to right, so Type is surely read before value.
    for (AttributeValue& pair : pairs) pair = {.Type = in.readInt(), .value = in.readInt()};
    return pairs;
}

StarBlock readStarBlock(GBytesArray& in) {
    StarBlock s;
    s.starUP = in.readInt();
    s.isEvolution = in.readBoolean();
    s.jinCode = in.readInt();
    s.star.resize(in.readCountInt(REWARD_ENTRY_BYTES));
    for (RewardEntry& entry : s.star) entry = readRewardEntry(in);
    s.evolutionCurLV = in.readInt();
    s.evolutionMaxLV = in.readInt();
    s.maxStar = in.readInt();
    s.countKa = in.readInt();
    s.codeKa = in.readInt();
    s.qianLi = in.readBoolean();
    return s;
}

// The caller has already read the id, because an id of 0 marks an empty slot with nothing after
// it.
ItemWire readItemAfterID(GBytesArray& in, int32_t gameID) {
    ItemWire item{.gameID = gameID};
    item.code = in.readInt();
    item.counts = in.readInt();
    return item;
}
}  // namespace

RewardEntry readRewardEntry(GBytesArray& in) {
    return {.imageID = in.readShort(),
            .name = in.readUTF(),
            .quality = in.readByte(),
            .code = in.readInt(),
            .num = in.readInt()};
}

AttributeBlock readAttributeBlock(GBytesArray& in) {
    AttributeBlock block;
    block.Attribute = readPairs(in);
    block.Additional = readPairs(in);
    return block;
}

std::vector<SkillWire> readSkillBlock(GBytesArray& in) {
    std::vector<SkillWire> skills;
    // The number of slots is fixed and no count is sent; an empty slot is just a zero id. The
    // result is packed, so ids 7, 0, 9 give two entries and an index is not a slot number.
    for (int slot = 0; slot < SKILL_SLOTS; ++slot) {
        const int32_t id = in.readInt();
        if (id == 0) continue;
        SkillWire s{.id = id};
        s.level = in.readInt();
        s.levelMAX = in.readInt();
        s.starlevel = in.readInt();
        s.starLimit = in.readByte();
        s.money = in.readInt();
        skills.push_back(s);
    }
    return skills;
}

HeroBlock readHeroBlock(GBytesArray& in) {
    HeroBlock h;
    h.code = in.readInt();
    h.fightPower = in.readInt();
    h.isInTeam = in.readByte();
    h.level = in.readShort();
    h.exp = in.readUTF();
    h.maxExp = in.readUTF();
    h.attributes = readAttributeBlock(in);
    h.stars = readStarBlock(in);
    // Unlike skills, empty gear slots stay in the list, because getPetData matches slots by
    // position. An empty slot takes 4 bytes, a filled one 6.
    h.equipment.resize(EQUIP_SLOTS);
    for (EquipSlot& slot : h.equipment) {
        slot.code = in.readInt();
        if (slot.code != 0) slot.imageID = in.readShort();
    }
    h.skills = readSkillBlock(in);
    h.petcode = in.readInt();
    h.petothercode.resize(PARTNER_SLOTS);
    for (int32_t& partner : h.petothercode) partner = in.readInt();
    return h;
}

PackSnapshot readPackSnapshot(GBytesArray& in) {
    PackSnapshot snapshot;
    // The count includes empty slots, which are a lone zero id, so 4 bytes is the least a slot can
    // take.
    const size_t heroSlots = in.readCountInt(INT_BYTES);
    for (size_t i = 0; i < heroSlots; ++i) {
        const int32_t gameID = in.readInt();
        if (gameID == 0) continue;
        snapshot.heroes.push_back({gameID, readHeroBlock(in)});
    }
    const size_t itemSlots = in.readCountInt(INT_BYTES);
    for (size_t i = 0; i < itemSlots; ++i) {
        const int32_t gameID = in.readInt();
        if (gameID != 0) snapshot.items.push_back(readItemAfterID(in, gameID));
    }
    return snapshot;
}

ItemChange readItemChange(GBytesArray& in) {
    ItemChange change;
    change.operation = in.readByte();
    change.item.gameID = in.readInt();
    // An add carries code and count, an update only the count; for other operations nothing is
    // read after the id.
    if (change.operation == ITEM_SEND_ADD) {
        change.item.code = in.readInt();
        change.item.counts = in.readInt();
    } else if (change.operation == ITEM_SEND_UPDATE) {
        change.item.counts = in.readInt();
    }
    return change;
}

HeroChange readHeroChange(GBytesArray& in, const std::function<bool(int32_t)>& known) {
    HeroChange change;
    change.operation = in.readByte();
    change.gameID = in.readInt();
    // An update for an unknown hero returns with an empty block and its remaining bytes unread.
    // For an add the predicate is not asked.
    const bool hasBlock =
        change.operation == PET_SEND_ADD || (change.operation == PET_SEND_UPDATE && known(change.gameID));
    if (hasBlock) change.block = readHeroBlock(in);
    return change;
}

std::vector<HeroExp> readHeroExps(GBytesArray& in) {
    // At least 10 bytes each: the id, two empty strings of 2 bytes and a 2-byte level.
    std::vector<HeroExp> entries(in.readCountByte(INT_BYTES + 2 + 2 + 2));
    for (HeroExp& e : entries) {
        e.gameID = in.readInt();
        e.exp = in.readUTF();
        e.maxExp = in.readUTF();
        e.level = in.readShort();
    }
    return entries;
}

std::vector<HeroPower> readHeroPowers(GBytesArray& in) {
    std::vector<HeroPower> entries(in.readCountInt(INT_BYTES));
    for (HeroPower& e : entries) {
        e.gameID = in.readInt();
        // An entry without a positive id ends after the id; reading a power for it would swallow
        // the next entry's id.
        if (e.gameID > 0) e.fightPower = in.readInt();
    }
    return entries;
}

std::vector<NamedCount> readNamedCounts(GBytesArray& in) {
    std::vector<NamedCount> entries(in.readCountInt(2 + INT_BYTES));
    for (NamedCount& e : entries) {
        e.name = in.readUTF();
        e.num = in.readInt();
    }
    return entries;
}

std::vector<ReceivedReward> readReceivedRewards(GBytesArray& in) {
    struct Currency {
        int32_t imageID;
        const char* name;
    };
    // Types 2 to 11 carry only a count; the client names them.
    static const Currency CURRENCIES[] = {{124, "钻石"},     {114, "金币"},    {0, nullptr},  {113, "体力"},
                                          {157, "先知经验"}, {127, "声望"},    {164, "战功"}, {185, "BOSS徽章"},
                                          {186, "净化徽章"}, {190, "城战徽章"}};
    std::vector<ReceivedReward> entries(in.readCountInt(INT_BYTES + INT_BYTES));
    for (ReceivedReward& e : entries) {
        e.type = in.readInt();
        // Types 1 and 4 describe themselves in the message, but only type 1 has a code, between
        // quality and number.
        if (e.type == 1 || e.type == 4) {
            e.imageID = in.readShort();
            e.name = in.readUTF();
            e.Quality = in.readByte();
            if (e.type == 1) e.code = in.readInt();
            e.num = in.readInt();
        } else if (e.type >= 2 && e.type <= 11) {
            // Type 2 takes row 0 and type 11 row 9. The empty row at index 2 belongs to type 4,
            // which the branch above handles; it only keeps later rows aligned.
            const Currency& c = CURRENCIES[e.type - 2];
            e.imageID = c.imageID;
            e.name = c.name;
            e.num = in.readInt();
        } else {
            // No layout: the rest of the message cannot be aligned, so the whole message is given up.
            throw MessageError("received rewards: unknown entry type " + std::to_string(e.type));
        }
    }
    return entries;
}

// The command goes first, as a short, followed by the id and the count.
void writeSellItem(GBytesArray& out, int32_t gameID, int32_t count) {
    out.writeShort(CommandConfig::CMD_SELL_ITEM);
    out.writeInt(gameID);
    out.writeInt(count);
}

void writeUseItem(GBytesArray& out, int32_t gameID, int32_t count) {
    out.writeShort(CommandConfig::CMD_PACKAGE_USE);
    out.writeInt(gameID);
    out.writeInt(count);
}
