/*
 * Decodes the login state and the player's progress messages into plain structs and encodes a few
 * small requests. Nothing is applied to the game here and no state is kept; the callers act on the
 * returned structs. The fields carry no tags, so each reader must take exactly its own bytes in
 * wire order, or everything behind it shifts. readGoHome shows this best, chaining most of the
 * block readers over one stream. List counts are read together with the smallest size an entry can
 * have, which bounds the resize by the message's length.
 */
#include "game/campaign/player_messages.h"

#include "framework/net/command_config.h"
#include "platform/numbers.h"

#include <string>

namespace {
constexpr size_t INT_BYTES = 4;
constexpr int PARTNER_SLOTS = 4;
constexpr int TEAM_SKILL_SLOTS = 14;
constexpr size_t REWARD_PAIR_BYTES = 8;
constexpr size_t SWEEP_ENTRY_BYTES = 5 * 4;
// The smallest possible item is 13 bytes: code 4, the length prefix of an empty name 2, quality 1,
// number 4 and image 2.
constexpr size_t SWEEP_ITEM_BYTES = 4 + 2 + 1 + 4 + 2;

std::vector<StageRewardWire> readStageRewards(GBytesArray& in) {
    std::vector<StageRewardWire> rewards(in.readCountInt(REWARD_PAIR_BYTES));
    // Braced initialisers are evaluated from left to right, so the code is read before the count.
    // The other readers that fill structs in braces rely on the same rule.
    for (StageRewardWire& r : rewards) r = {.itemCode = in.readInt(), .itemCounts = in.readInt()};
    return rewards;
}

TeamSkill readTeamSkill(GBytesArray& in) {
    TeamSkill s;
    s.res_urlIndex = in.readShort();
    s.attackEffID = in.readShort();
    s.attackProcessEffID = in.readShort();
    // The value is dropped but its two bytes must be consumed, or the effect count below would be
    // read from the wrong place.
    in.readShort();  // not used
    // An effect takes 12 bytes: an int and four shorts.
    s.effect.resize(in.readCountByte(INT_BYTES + 8));
    for (TeamSkillEffect& e : s.effect) {
        e.id = in.readInt();
        e.resID = in.readShort();
        e.isEffectID = in.readShort();
        e.endEffectID = in.readShort();
        e.isAttackEffID = in.readShort();
    }
    return s;
}

ChapterWire readChapter(GBytesArray& in) {
    ChapterWire c;
    c.mapID = in.readInt();
    c.isOpen = in.readBoolean();
    c.rewardState = in.readByte();
    // The smallest slot is a lone zero id of four bytes, so that is the size the count is checked
    // with.
    const size_t slots = in.readCountInt(INT_BYTES);
    for (size_t i = 0; i < slots; ++i) {
        const int32_t npcID = in.readInt();
        // A zero id marks an empty slot with no body after it. Slots 101, 0, 102 give two stages,
        // so an index in point is not a slot number.
        if (npcID != 0) c.point.push_back(readStagePoint(in, npcID));
    }
    return c;
}
}  // namespace

EnergyBlock getEnergyData(GBytesArray& in) {
    return {.cur_life = in.readInt(), .max_life = in.readInt(), .backTime = in.readInt()};
}

PlayerBaseBlock readPlayerBaseBlock(GBytesArray& in) {
    PlayerBase b;
    b.playerID = in.readUTF();
    b.expLevel = in.readShort();
    b.vipLevel = in.readInt();
    b.name = in.readUTF();
    b.imageID = in.readShort();
    b.quality = in.readByte();
    b.gold = in.readInt();
    b.money = in.readInt();
    b.ylmoney = in.readInt();
    b.bossMoney = in.readInt();
    b.purilMoney = in.readInt();
    b.cityMoney = in.readInt();
    // Experience travels as text and is parsed to 64 bits, so it may exceed the range of the int
    // fields above.
    b.cur_exp = parseInt64(in.readUTF());
    b.max_exp = parseInt64(in.readUTF());
    return {.base = b, .energy = getEnergyData(in)};
}

// One long fixed sequence: a read added, removed or moved here shifts all later fields and also
// the team, chapter and pack blocks that follow in the login message.
PlayerFlags getGlobalOtherData(GBytesArray& in) {
    PlayerFlags f;
    f.funcs.resize(in.readCountInt(1 + INT_BYTES));
    for (UnlockEntry& e : f.funcs) e = {.code = in.readByte(), .openLevel = in.readInt()};
    // This list has no count on the wire; exactly four levels are sent.
    f.petother.resize(PARTNER_SLOTS);
    for (int32_t& level : f.petother) level = in.readInt();
    f.jungleRedBall = in.readBoolean();
    f.mailState = in.readByte();
    f.friendRequestNum = in.readInt();
    f.canGetApNum = in.readInt();
    f.supplyFreeNum = in.readInt();
    f.taskCanFinish = in.readInt();
    f.isHaveSacrificeBall = in.readBoolean();
    f.SignNum = in.readInt();
    f.personAchieveCount = in.readInt();
    f.allServerAchieveCount = in.readInt();
    f.isExistPrivate = in.readBoolean();
    f.pvpRedBall = in.readBoolean();
    f.clearRedBall = in.readBoolean();
    f.pvpRecordRedBall = in.readBoolean();
    f.RuoYinDao = in.readUTF();
    f.bossCurNum = in.readInt();
    f.bossMaxNum = in.readInt();
    f.bossColdTime = in.readInt();
    // The smallest entry is 14 bytes: three ints and the two-byte length of an empty name.
    f.spar.resize(in.readCountInt(INT_BYTES + 2 + INT_BYTES + INT_BYTES));
    for (SparEntry& s : f.spar) {
        s.position = in.readInt();
        s.name = in.readUTF();
        s.quality = in.readInt();
        s.star = in.readInt();
    }
    f.isFirstRecharge = in.readBoolean();
    f.vipBagRed = in.readBoolean();
    f.activitiesBall = in.readBoolean();
    f.countryType = in.readByte();
    f.countryBall = in.readBoolean();
    f.isGetAward = in.readBoolean();
    // The time is on the wire only when the flag is true. Reading it regardless would swallow the
    // flags behind it; otherwise it stays empty.
    if (f.isGetAward) f.awardTime = in.readUTF();
    f.isOpenSpecially = in.readBoolean();
    f.ER_isRed = in.readBoolean();
    f.F_isRed = in.readBoolean();
    f.AF_isRed = in.readBoolean();
    f.redArr.resize(in.readCountInt(INT_BYTES));
    for (int32_t& id : f.redArr) id = in.readInt();
    f.isShowMobileBind = in.readBoolean();
    f.showMobileBindLevel = in.readInt();
    f.isChargeGift = in.readBoolean();
    f.OpenChargeGift = in.readBoolean();
    f.OpenNormal = in.readBoolean();
    f.OpenDard = in.readBoolean();
    f.showDouble = in.readUTF();
    return f;
}

std::vector<TeamResEntry> reciveUpdateInTeamResIDData(GBytesArray& in) {
    std::vector<TeamResEntry> entries;
    const size_t count = in.readCountByte(INT_BYTES);
    for (size_t i = 0; i < count; ++i) {
        const int32_t gameID = in.readInt();
        // An empty team place is just a zero id, with no skills after it. It is left out, so the
        // result may be shorter than the count.
        if (gameID == 0) continue;
        TeamResEntry e;
        e.gameID = gameID;
        e.resID = in.readShort();
        e.urlIconID = in.readShort();
        for (int slot = 0; slot < TEAM_SKILL_SLOTS; ++slot) {
            // Each of the 14 slots is an int, followed by a skill block only when it is not zero.
            // The int itself is not kept, and filled slots close up: slots 1 and 5 become entries
            // 0 and 1.
            if (in.readInt() != 0) e.skill.push_back(readTeamSkill(in));
        }
        entries.push_back(std::move(e));
    }
    return entries;
}

// The id is passed in because the caller has to read it first to learn whether a stage body
// follows at all.
StagePointWire readStagePoint(GBytesArray& in, int32_t npcID) {
    StagePointWire s;
    s.npcID = npcID;
    s.isCanFight = in.readBoolean();
    s.curCount = in.readInt();
    s.allCount = in.readInt();
    s.firstFight = in.readInt();
    s.obtainExp = in.readInt();
    s.exp = in.readInt();
    s.starLevel = in.readByte();
    s.rewards = readStageRewards(in);
    return s;
}

std::vector<ChapterWire> readChapterList(GBytesArray& in) {
    // A chapter without slots takes 10 bytes: map id 4, open flag 1, reward state 1 and slot count
    // 4.
    std::vector<ChapterWire> chapters(in.readCountByte(INT_BYTES + 1 + 1 + INT_BYTES));
    for (ChapterWire& c : chapters) c = readChapter(in);
    return chapters;
}

// The layout differs from readStagePoint: an update has a list type and an extra count but no
// obtainExp or exp, so the two readers cannot be exchanged.
std::vector<StageUpdateWire> readStageUpdates(GBytesArray& in) {
    std::vector<StageUpdateWire> updates(in.readCountInt(1 + INT_BYTES));
    for (StageUpdateWire& u : updates) {
        u.listType = in.readByte();
        u.npcID = in.readInt();
        u.isCanFight = in.readBoolean();
        u.count = in.readInt();
        u.curCount = in.readInt();
        u.allCount = in.readInt();
        u.firstFight = in.readInt();
        u.starLevel = in.readByte();
        u.rewards = readStageRewards(in);
    }
    return updates;
}

LevelUp readLevelUp(GBytesArray& in) {
    LevelUp l;
    l.expLv = in.readInt();
    l.expCurLv = in.readInt();
    l.energyBack = in.readInt();
    l.energyCur = in.readInt();
    l.abledTeamCounts = in.readByte();
    l.rewardGold = in.readInt();
    l.rewardMoney = in.readInt();
    l.newModelCode = in.readByte();
    // The smallest reward is 13 bytes, counted with an empty name.
    l.jiangLi.resize(in.readCountInt(INT_BYTES + 2 + 2 + 1 + INT_BYTES));
    for (LevelUpReward& r : l.jiangLi) {
        r.code = in.readInt();
        r.name = in.readUTF();
        r.imageID = in.readShort();
        r.quality = in.readByte();
        r.num = in.readInt();
    }
    return l;
}

// Two levels of counted lists, each checked against the bytes left at that moment before its
// resize. With 60 bytes left, three sweeps of 20 bytes pass and four throw.
SweepResult readSweepResult(GBytesArray& in) {
    SweepResult r;
    r.canSwapCount = in.readInt();
    in.readInt();  // not used
    r.killCounts = in.readInt();
    // The count is a field of its own; an entry takes at least 20 bytes, so a count the message cannot hold throws.
    if (r.killCounts < 0 || static_cast<size_t>(r.killCounts) > in.bytesAvailable() / SWEEP_ENTRY_BYTES) {
        throw MessageError("sweep result: " + std::to_string(r.killCounts) + " sweeps do not fit");
    }
    r.wipeOutArr.resize(static_cast<size_t>(r.killCounts));
    for (WipeOutEntry& w : r.wipeOutArr) {
        w.count = in.readInt();
        w.getHeroExp = in.readInt();
        w.getGold = in.readInt();
        w.getExp = in.readInt();
        w.WipeOutsize = in.readInt();
        // Checked anew for each sweep, since earlier ones have used up bytes: with 100 left, seven
        // items (91 bytes) pass and eight throw.
        if (w.WipeOutsize < 0 || static_cast<size_t>(w.WipeOutsize) > in.bytesAvailable() / SWEEP_ITEM_BYTES) {
            throw MessageError("sweep result: " + std::to_string(w.WipeOutsize) + " items do not fit");
        }
        w.itemInfoArr.resize(static_cast<size_t>(w.WipeOutsize));
        for (WipeOutItem& item : w.itemInfoArr) {
            item.code = in.readInt();
            item.name = in.readUTF();
            item.quality = in.readByte();
            item.num = in.readInt();
            item.imageID = in.readShort();
        }
    }
    // These totals stand behind the lists, so they can be read only after every sweep and item has
    // been consumed.
    r.consumeValue = in.readInt();
    r.fightCounts = in.readInt();
    return r;
}

WorldMapAward readWorldMapAward(GBytesArray& in) {
    return {.listType = in.readByte(), .mapID = in.readInt(), .rewardState = in.readByte()};
}

WorldMapStar readWorldMapStar(GBytesArray& in) {
    return {.listType = in.readByte(),
            .mapID = in.readInt(),
            .rewardState = in.readByte(),
            .nextMapID = in.readInt(),
            .nextOpen = in.readBoolean()};
}

GoHome readGoHome(GBytesArray& in) {
    GoHome state;
    state.base = readPlayerBaseBlock(in);
    state.flags = getGlobalOtherData(in);
    state.inTeamResIDS = reciveUpdateInTeamResIDData(in);
    // Both chapter lists have the same layout; only their order tells normal from hard.
    state.normal = readChapterList(in);
    state.hard = readChapterList(in);
    state.pack = readPackSnapshot(in);
    return state;
}

void writeEmptyRequest(GBytesArray& out, int32_t command) {
    // Every request written here starts with its command as a short; this one has no body.
    out.writeShort(command);
}

void writeIntRequest(GBytesArray& out, int32_t command, int32_t value) {
    out.writeShort(command);
    out.writeInt(value);
}

void writeSetPlayerHead(GBytesArray& out, int32_t imageID) {
    out.writeShort(CommandConfig::SET_PLAYER_HEAD);
    // The image goes out as a short, so writeIntRequest, which writes four bytes, cannot stand in
    // for this writer.
    out.writeShort(imageID);
}

void writeKillAutoFight(GBytesArray& out, int32_t npcID, int32_t times) {
    out.writeShort(CommandConfig::FIGHT_KILL_AUTO);
    out.writeInt(npcID);
    out.writeInt(times);
}
