/*
 * Decodes the arena's and the trial's replies into plain structs and encodes their requests and
 * fight results. The stream has no field names, so the order of the read and write calls is the
 * format itself: one call moved, dropped or given another width shifts everything behind it. Lists
 * are sized from a count on the wire and then filled in place. The small readers for ladder
 * entries and rank rewards are shared by the larger messages.
 */
#include "game/arena/arena_messages.h"

#include "framework/net/command_config.h"
#include "game/campaign/fight_result_messages.h"

namespace {
// The least bytes one ladder entry can take, listed in the order reqSimpleRole reads them: 21 in
// all. A string counts as 2 here, its size when empty. The sum must follow the reader when a field
// is added or removed.
constexpr size_t ENTRY_BYTES = 2 + 2 + 1 + 4 + 2 + 2 + 4 + 4;
// The same minimum for one entry of readRankReward: 13 bytes.
constexpr size_t REWARD_BYTES = 2 + 2 + 1 + 4 + 4;

std::vector<LadderEntry> readEntries(GBytesArray& in) {
    std::vector<LadderEntry> list(in.readCountByte(ENTRY_BYTES));
    for (LadderEntry& e : list) e = reqSimpleRole(in);
    return list;
}

RankReward readRankReward(GBytesArray& in) {
    RankReward r;
    r.iconID = in.readShort();
    r.name = in.readUTF();
    r.quality = in.readByte();
    r.playerID = in.readInt();
    r.num = in.readInt();
    return r;
}

// The caller reads the count and passes it in, because it stands in the message ahead of the
// entries.
std::vector<RankReward> readRankRewards(GBytesArray& in, size_t count) {
    std::vector<RankReward> list(count);
    for (RankReward& r : list) r = readRankReward(in);
    return list;
}

}  // namespace

LadderEntry reqSimpleRole(GBytesArray& in) {
    LadderEntry e;
    e.playerID = in.readUTF();
    e.iconID = in.readShort();
    e.quality = in.readByte();
    e.sortRank = in.readInt();
    e.name = in.readUTF();
    e.expLV = in.readShort();
    e.fightPower = in.readInt();
    e.everyIntegrate = in.readInt();
    return e;
}

LadderState readLadderState(GBytesArray& in) {
    LadderState s;
    // The three lists follow each other, each with its own count byte, so they must be read in
    // this order.
    s.teams = readEntries(in);
    s.attacks = readEntries(in);
    s.toFights = readEntries(in);
    // The player's own block starts like a ladder entry but has no player ID, so reqSimpleRole
    // cannot read it.
    LadderSelf& me = s.selfInfo;
    me.iconID = in.readShort();
    me.quality = in.readByte();
    me.sortRank = in.readInt();
    me.name = in.readUTF();
    me.expLV = in.readShort();
    me.fightPower = in.readInt();
    me.everyIntegrate = in.readInt();
    me.curIntegrate = in.readInt();
    me.maxFightCounts = in.readByte();
    me.curFightCounts = in.readByte();
    me.CD = in.readInt();
    me.CDMoney = in.readInt();
    me.vipLV = in.readInt();
    return s;
}

std::vector<MeritGoods> readMeritGoods(GBytesArray& in) {
    // The least size of one goods entry: 4 + 2 + 2 + 4 + 2 + 12 = 26 bytes, with both strings
    // empty.
    std::vector<MeritGoods> list(in.readCountInt(4 + 2 + 2 + 4 + 2 + 4 * 3));
    for (MeritGoods& g : list) {
        g.exchangeID = in.readInt();
        g.imageID = in.readShort();
        g.name = in.readUTF();
        g.consumeIntegrate = in.readInt();
        g.descrip = in.readUTF();
        g.MaxNum = in.readInt();
        g.CurNum = in.readInt();
        g.code = in.readInt();
    }
    return list;
}

TeamLookUp readTeamLookUp(GBytesArray& in) {
    TeamLookUp t;
    t.selfPower = in.readInt();
    t.checkPlayerID = in.readUTF();
    t.name = in.readUTF();
    t.teams.resize(in.readCountByte(2 + 1 + 4 + 2 + 2 + 1 + 2 + 4));
    for (TeamHero& h : t.teams) {
        h.name = in.readUTF();
        h.quality = in.readByte();
        h.fightPower = in.readInt();
        h.imageID = in.readShort();
        h.career = in.readShort();
        h.isInTeam = in.readByte();
        h.level = in.readShort();
        h.starUP = in.readInt();
        // The test stands behind the last read, so skipping an empty place leaves the stream at
        // the next hero. The place stays in the list but counts in neither total: powers 100 and
        // 200, the second with image 0, give a total of 100 and a count of 1. The isInTeam flag
        // plays no part in this.
        if (h.imageID == 0) continue;
        t.teamsFightPower += h.fightPower;
        ++t.teamsCounts;
    }
    return t;
}

ProphetLookUp readProphetLookUp(GBytesArray& in) {
    ProphetLookUp p;
    p.fighterImage = in.readShort();
    p.fightPower = in.readInt();
    p.selfPower = in.readInt();
    p.property.resize(in.readCountInt(2 + 4));
    for (ProphetLookUp::Property& prop : p.property) {
        prop.name = in.readUTF();
        prop.plusvalue = in.readInt();
    }
    Warline& w = p.warline;
    w.warlineID = in.readInt();
    // Only ID 0 ends the war line early; a negative ID is still followed by picture and level,
    // unlike with the pendants and halos below.
    if (w.warlineID != 0) {
        w.warlineImageId = in.readShort();
        w.warlineLV = in.readInt();
    }
    // The number of pendants is fixed and not on the wire, as is that of the halos. Empty ones
    // keep their index, so position in the list still tells the place.
    p.pendant.resize(6);
    for (Pendant& s : p.pendant) {
        s.pendantID = in.readInt();
        // An empty place sends its ID alone. Reading on here would take the next place's bytes as
        // picture and level.
        if (s.pendantID <= 0) continue;
        s.pendantImageID = in.readShort();
        s.pendantLV = in.readInt();
    }
    p.halo.resize(3);
    for (Halo& s : p.halo) {
        s.haloID = in.readInt();
        if (s.haloID <= 0) continue;
        s.haloImageID = in.readShort();
        s.haloLV = in.readInt();
    }
    return p;
}

RewardRules readRewardRules(GBytesArray& in) {
    RewardRules r;
    r.myCurrRank = in.readInt();
    r.mygetMoney = in.readInt();
    r.mygetDim = in.readInt();
    const size_t rankRewardsize = in.readCountInt(REWARD_BYTES);
    r.myRankReward = readRankRewards(in, rankRewardsize);
    r.myMaxRank = in.readInt();
    // A band takes at least five ints: its four values and the count of its items, which may be 0.
    const size_t rankList = in.readCountInt(4 * 5);
    r.ranklistInfo.resize(rankList);
    for (RankBand& band : r.ranklistInfo) {
        band.rankUp = in.readInt();
        band.rankDown = in.readInt();
        band.gold = in.readInt();
        band.dim = in.readInt();
        const size_t size = in.readCountInt(REWARD_BYTES);
        // Each band has its own item count, read just before its items.
        band.item = readRankRewards(in, size);
    }
    return r;
}

std::vector<FightRecord> readFightRecords(GBytesArray& in) {
    const size_t recordSize = in.readCountByte(2 + 2 + 2 + 1 + 1 + 4 + 2);
    std::vector<FightRecord> list(recordSize);
    for (FightRecord& r : list) {
        r.playerID = in.readUTF();
        r.name = in.readUTF();
        r.imageID = in.readShort();
        r.isSuccess = in.readBoolean();
        r.rankState = in.readByte();
        r.rank = in.readInt();
        r.time = in.readUTF();
    }
    return list;
}

TrialState readTrialState(GBytesArray& in) {
    TrialState t;
    // This flag is not kept, but it must be read to reach the next one.
    in.readBoolean();
    t.completeGroup = in.readBoolean();
    t.skillLv = in.readInt();
    t.reward = in.readUTF();
    // Eight ints in a row; the order of this list is the wire order, not just a matter of style.
    for (int32_t* field :
         {&t.curLayer, &t.curHP, &t.maxHP, &t.maxFightNum, &t.curFightNum, &t.refreshNeed, &t.selfPower, &t.timeCD}) {
        *field = in.readInt();
    }
    t.rewardInfo.resize(in.readCountByte(4 + 2 + 1 + 4 + 2));
    for (TrialReward& r : t.rewardInfo) {
        r.rewardItemCode = in.readInt();
        r.rewardItemName = in.readUTF();
        r.rewardItemQuality = in.readByte();
        r.rewardItemNum = in.readInt();
        r.rewardImageID = in.readShort();
    }
    // This count is an int, while the reward list above has a count byte.
    const size_t fightPlayerNum = in.readCountInt(2 + 2 + 1 + 4 + 2 + 2 + 4 + 1);
    t.otherPlayerInfo.resize(fightPlayerNum);
    for (TrialOpponent& o : t.otherPlayerInfo) {
        o.playerID = in.readUTF();
        o.playerImageID = in.readShort();
        o.playerQuality = in.readByte();
        o.playerRank = in.readInt();
        o.playerName = in.readUTF();
        o.playerLV = in.readShort();
        o.playerPower = in.readInt();
        o.playerState = in.readByte();
    }
    return t;
}

AwardChange readAwardChange(GBytesArray& in) {
    // Braced initialisers are evaluated from left to right, so the reads happen in wire order. The
    // same holds for the two readers below.
    return {.exchangeID = in.readInt(), .count = in.readInt(), .merit = in.readInt()};
}

AttemptsReset readAttemptsReset(GBytesArray& in) {
    return {.maxFightCounts = in.readByte(), .curFightCounts = in.readByte()};
}

ResetPrompt readResetPrompt(GBytesArray& in) {
    return {.tip1 = in.readUTF(), .tip2 = in.readUTF()};
}

void writeArenaRequest(GBytesArray& out, int32_t command) {
    out.writeShort(command);
}

void writeArenaRequest(GBytesArray& out, int32_t command, const std::string& playerID) {
    out.writeShort(command);
    out.writeUTF(playerID);
}

// The ints follow the command with no count in front, so the receiver must know from the command
// how many to expect.
void writeArenaRequest(GBytesArray& out, int32_t command, std::initializer_list<int32_t> ints) {
    out.writeShort(command);
    for (int32_t v : ints) out.writeInt(v);
}

// Without the trial flag curFCounts keeps its default of 1 and the own side is read. With it, a
// setup for wave 3 skips that block: time limit, rate, badges and heroes stay at their defaults,
// and the caller must still have them from wave 1.
PvpFightSetup readPvpFightSetup(GBytesArray& in, bool trial) {
    PvpFightSetup s;
    if (trial) s.curFCounts = in.readInt();
    // Each wave needs at least its count byte.
    s.waveCount = static_cast<int32_t>(in.readCountInt(1));
    s.hasOwnSide = !trial || s.curFCounts == 1;
    if (s.hasOwnSide) {
        s.timeLimit = in.readInt();
        s.limitT = in.readInt();
        s.fightPlayerRate = in.readInt();
        s.badges = readBadgeList(in);
        s.heroes = readFighterList(in, false);
    }
    s.enemyBadges = readBadgeList(in);
    s.waves.resize(static_cast<size_t>(s.waveCount));
    for (std::vector<FighterWire>& wave : s.waves) wave = readFighterList(in, false);
    // The trial's message ends with one more byte, which is read and dropped.
    if (trial) in.readByte();
    return s;
}

void writeArenaFightResult(GBytesArray& out, int32_t sortRank, int32_t result, const std::vector<AttackRecord>& own,
                           const std::vector<AttackRecord>& enemy, int32_t duration) {
    out.writeShort(CommandConfig::PVP_FIGHT_NEXT);
    out.writeInt(sortRank);
    // The result is sent as one byte, while the rank and the duration are ints.
    out.writeByte(result);
    writeAttackRecords(out, own);
    writeAttackRecords(out, enemy);
    out.writeInt(duration);
}

// Unlike the arena's result, this one sends no enemy statistics.
void writeTrialFightResult(GBytesArray& out, int32_t opponent, int32_t result, int32_t lifeLeft,
                           const std::vector<AttackRecord>& own, int32_t lifeLost, int32_t duration) {
    out.writeShort(CommandConfig::TRIAL_FIGHT_NEXT);
    out.writeInt(opponent);
    out.writeByte(result);
    out.writeInt(lifeLeft);
    writeAttackRecords(out, own);
    out.writeInt(lifeLost);
    out.writeInt(duration);
}
