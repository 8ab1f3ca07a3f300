/*
 * Turns fight set-up messages into plain records. Both public set-up readers share readFightBody,
 * which reads the head numbers, badges, heroes and waves in that order; dialogues come before it
 * and drops after it. Fighters, skills and effects are read recursively, because an effect may
 * carry a whole summoned fighter. The stream has no field marks, so each reader must consume
 * exactly its own bytes for the next one to start in the right place.
 */
#include "game/campaign/fight_setup_messages.h"

#include "game/data/data_config.h"
#include "game/fight/engine/fight_config.h"
#include "platform/error.h"

namespace {
constexpr int SKILL_SLOTS = 14;
// Must equal the length of FighterWire's attributes array, which the reading loop indexes without
// a check.
constexpr int ATTRIBUTES = 34;
// Summons nest inside skills; a hostile message must not run the reader out of stack.
constexpr int MAX_SUMMON_DEPTH = 8;
// The least a line can take: two empty texts at two bytes each for their length, and a two-byte
// image id.
constexpr size_t TALK_LINE_BYTES = 2 + 2 + 2;
constexpr size_t EFFECT_BYTES = 4 + 4;
constexpr size_t SKILL_BYTES = 4;

// Declared early because the readers call each other in a circle: fighter, skills, effects,
// summoned fighter.
FighterWire readFighterAt(GBytesArray& in, int32_t code, bool monster, int depth);

FightEffectWire getSkillEffectData(GBytesArray& in, int depth) {
    FightEffectWire e;
    e.orderId = in.readInt();
    e.level = in.readInt();
    // The layout depends on the skill effect table: a summon code follows only where the row has
    // the summoning type. An id without a row is read as a plain effect, so the table must match
    // the sender's or all later fields shift.
    const SkillEffectData* row = DataConfig::getSkillEffectDataByID(e.orderId);
    if (row && row->type == FightConfig::ATT_SUMMON) {
        e.summonCode = in.readInt();
        if (e.summonCode != 0) {
            // The outer fighter is read at depth 0 and its summon at depth 1. A summon at depth 8
            // is still read, but a further one inside it throws.
            if (depth >= MAX_SUMMON_DEPTH) throw GError("fight set-up: summons nested too deep");
            e.summon.push_back(readFighterAt(in, e.summonCode, true, depth + 1));
        }
    }
    return e;
}

FightSkillWire readSkillAt(GBytesArray& in, int32_t id, int depth) {
    FightSkillWire s;
    s.id = id;
    s.curLevel = in.readInt();
    s.effects.resize(in.readCountByte(EFFECT_BYTES));
    for (FightEffectWire& e : s.effects) e = getSkillEffectData(in, depth);
    return s;
}

void reciveIntellPojoAttribute(GBytesArray& in, FighterWire& f) {
    for (int i = 0; i < ATTRIBUTES; ++i) f.attributes[static_cast<size_t>(i)] = in.readInt();
}

// The fourteen skill slots; an id of 0 is an empty slot with nothing after it.
void getSkillList(GBytesArray& in, FighterWire& f, int depth) {
    for (int slot = 0; slot < SKILL_SLOTS; ++slot) {
        const int32_t id = in.readInt();
        if (id != 0) f.skills.push_back(readSkillAt(in, id, depth));
    }
}

FighterWire readFighterAt(GBytesArray& in, int32_t code, bool monster, int depth) {
    FighterWire f;
    f.monster = monster;
    f.code = code;
    f.name = in.readUTF();
    f.level = in.readShort();
    f.career = in.readShort();
    f.posNum = in.readByte();
    reciveIntellPojoAttribute(in, f);
    f.resID = in.readShort();
    // The two kinds differ in size here, four bytes for a monster and two for a hero, so a wrong
    // flag would misplace the rest of the message.
    if (monster) {
        f.scaleRaw = in.readInt();
    } else {
        f.urlIconID = in.readShort();
    }
    f.moveSpeed = in.readInt();
    f.traits = in.readUTF();
    if (monster) f.isBoss = in.readByte();
    getSkillList(in, f, depth);
    return f;
}
}  // namespace

TalkRecord reciveFightTalk(GBytesArray& in) {
    TalkRecord t;
    t.NPC_ID = in.readInt();
    t.NPC_url = in.readShort();
    t.talk.resize(in.readCountByte(TALK_LINE_BYTES));
    for (TalkEntry& line : t.talk) {
        line.desp = in.readUTF();
        line.imageID = in.readShort();
        line.npcName = in.readUTF();
        // The quality is not in the message; every line gets the same fixed value.
        line.quality = 1;
    }
    return t;
}

FighterWire readFighter(GBytesArray& in, int32_t code, bool monster) {
    return readFighterAt(in, code, monster, 0);
}

FightSkillWire getSkillData(GBytesArray& in, int32_t id) {
    return readSkillAt(in, id, 0);
}

// Empty places are dropped, so the result can be shorter than the count and an index in it is not
// the place number. The fighter and drop lists work the same way.
std::vector<FightSkillWire> readBadgeList(GBytesArray& in) {
    const size_t count = in.readCountByte(SKILL_BYTES);
    std::vector<FightSkillWire> badges;
    for (size_t i = 0; i < count; ++i) {
        const int32_t id = in.readInt();
        if (id != 0) badges.push_back(getSkillData(in, id));
    }
    return badges;
}

std::vector<FighterWire> readFighterList(GBytesArray& in, bool monster) {
    const size_t count = in.readCountByte(4);
    std::vector<FighterWire> list;
    for (size_t i = 0; i < count; ++i) {
        const int32_t code = in.readInt();
        if (code != 0) list.push_back(readFighter(in, code, monster));
    }
    return list;
}

std::vector<DropWire> readDropList(GBytesArray& in) {
    const size_t count = in.readCountByte(4);
    std::vector<DropWire> drops;
    for (size_t i = 0; i < count; ++i) {
        const int32_t code = in.readInt();
        // The amount is in the stream only after a non-zero code, so it is read inside this
        // branch.
        if (code != 0) drops.push_back({.code = code, .count = in.readInt()});
    }
    return drops;
}

namespace {
// What every set-up carries after its own head, in this order; only the name of the id differs. Each wave takes at
// least its count byte, so a wild wave count fails before anything is allocated.
void readFightBody(GBytesArray& in, FightSetupBody& s, int32_t& id) {
    // The wave count stands ahead of the id, far from the waves it counts, and is kept until the
    // end of the body.
    s.waveCount = static_cast<int32_t>(in.readCountInt(1));
    id = in.readInt();
    s.mapIndex = in.readShort();
    s.timeLimit = in.readInt();
    s.limitT = in.readInt();
    s.fightPlayerRate = in.readInt();
    s.badges = readBadgeList(in);
    s.heroes = readFighterList(in, false);
    s.waves.resize(static_cast<size_t>(s.waveCount));
    for (std::vector<FighterWire>& wave : s.waves) wave = readFighterList(in, true);
}
}  // namespace

// Without talks both records keep their defaults and reading starts at the body. The flag must
// follow the kind of message, since nothing in the stream tells the two forms apart.
StageFightSetup readStageFightSetup(GBytesArray& in, bool withTalks) {
    StageFightSetup s;
    if (withTalks) {
        s.talk1 = reciveFightTalk(in);
        s.talk2 = reciveFightTalk(in);
    }
    readFightBody(in, s, s.stageID);
    s.drops = readDropList(in);
    return s;
}

PveFightSetup readPveFightSetup(GBytesArray& in, bool withDrops) {
    PveFightSetup s;
    readFightBody(in, s, s.pointID);
    // When the message has no drops, nothing is read after the last wave and the list stays empty.
    if (withDrops) s.drops = readDropList(in);
    return s;
}
