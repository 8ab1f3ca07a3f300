// The arena module's readers and the arena screen's rules, with values worked out by hand.
#include <gtest/gtest.h>

#include <climits>

#include "framework/net/command_config.h"
#include "game/arena/arena_messages.h"
#include "game/arena/arena_records.h"
#include "game/arena/fight_record_tips.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/fight/engine/attack_record.h"

namespace {

// A hero-layout fighter with no skills.
void writeHero(GBytesArray& out, int32_t code) {
    // The writes follow the exact order and widths the reader expects, as the stream has no field
    // names: one wrong width shifts every later field, and the callers' check for zero bytes left
    // would fail.
    out.writeInt(code);
    out.writeUTF("英雄");
    out.writeShort(10);
    out.writeShort(1);
    out.writeByte(0);
    // Only the int at index 25 is non-zero, but all 34 must be written to keep the fields after
    // them in step.
    for (int i = 0; i < 34; ++i) out.writeInt(i == 25 ? 900 : 0);
    // Both shorts hold 101, so the later check of urlIconID passes whichever of the two it is read
    // from.
    out.writeShort(101);
    out.writeShort(101);
    out.writeInt(60);
    out.writeUTF("1");
    for (int slot = 0; slot < 14; ++slot) out.writeInt(0);
}

// A team or wave: a place count, then codes (0 empty).
void writeTeam(GBytesArray& out, std::initializer_list<int32_t> codes) {
    // The count includes empty places: {1, 0, 2} writes 3 although only two heroes follow.
    out.writeByte(static_cast<int32_t>(codes.size()));
    for (int32_t code : codes) {
        if (code == 0) {
            // An empty place is just this zero code. No hero body follows, so a reader that went
            // on to read one would eat into the next place.
            out.writeInt(0);
        } else {
            writeHero(out, code);
        }
    }
}

// Writes a look-up by hand, reads it back and returns it. Unlike writeTeam, a hero with picture 0
// is still written in full here.
TeamLookUp teamLookUp(const std::vector<std::pair<int32_t, int32_t>>& heroes) {  // picture, power
    GBytesArray out;
    out.writeInt(5000);
    out.writeUTF("bot1");
    out.writeUTF("铁拳");
    out.writeByte(static_cast<int32_t>(heroes.size()));
    for (auto [image, power] : heroes) {
        out.writeUTF("英雄");
        out.writeByte(3);
        out.writeInt(power);
        out.writeShort(image);
        out.writeShort(1);
        out.writeByte(0);
        out.writeShort(30);
        out.writeInt(2);
    }
    // Writing leaves the position at the end, so it must go back to 0 before the read.
    out.setPosition(0);
    TeamLookUp team = readTeamLookUp(out);
    EXPECT_EQ(out.bytesAvailable(), 0u);
    return team;
}

TEST(ArenaMessages, ATeamLookUpCountsOnlyTheHeroesInAPlace) {
    // The middle hero has power but picture 0: it stays in the list of 3, yet is left out of both
    // the count (2) and the sum (1000 + 1000).
    const TeamLookUp team = teamLookUp({{101, 1000}, {0, 1000}, {103, 1000}});
    EXPECT_EQ(team.teams.size(), 3u);
    EXPECT_EQ(team.teamsCounts, 2);
    EXPECT_EQ(team.teamsFightPower, 2000);
}

TEST(ArenaMessages, ATeamOfHugePowersSumsWithoutOverflow) {
    const TeamLookUp team = teamLookUp({{101, INT32_MAX}, {102, INT32_MAX}, {103, 1600}});
    // The expected value is 4294968894, beyond 32 bits. The factor is widened before the
    // multiplication, or the test's own arithmetic would overflow.
    EXPECT_EQ(team.teamsFightPower, int64_t{INT32_MAX} * 2 + 1600);
}

TEST(ArenaMessages, EmptyProphetSlotsCarryNoPictureOrLevel) {
    GBytesArray out;
    out.writeShort(7);
    out.writeInt(900);
    out.writeInt(800);
    out.writeInt(0);  // no properties
    out.writeInt(0);  // no warline
    // Only a positive id is followed by a picture and a level. Both 0 and -1 stand alone, and -1
    // must come back unchanged as the id.
    for (int32_t id : {5, 0, -1, 0, 0, 3}) {
        out.writeInt(id);
        if (id > 0) {
            out.writeShort(11);
            out.writeInt(2);
        }
    }
    for (int32_t id : {0, 4, 0}) {
        out.writeInt(id);
        if (id > 0) {
            out.writeShort(12);
            out.writeInt(1);
        }
    }
    out.setPosition(0);
    const ProphetLookUp prophet = readProphetLookUp(out);
    EXPECT_TRUE(prophet.property.empty());
    EXPECT_EQ(prophet.warline.warlineImageId, 0);
    EXPECT_EQ(prophet.pendant[0].pendantLV, 2);
    EXPECT_EQ(prophet.pendant[2].pendantID, -1);
    EXPECT_EQ(prophet.pendant[5].pendantImageID, 11);
    EXPECT_EQ(prophet.halo[1].haloImageID, 12);
    EXPECT_EQ(prophet.halo[2].haloLV, 0);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(ArenaMessages, ListsReuseTheirEntriesAndAreCutToTheNewCount) {
    std::vector<Ref<LadderEntry>> list;
    reuseEntries(list, std::vector<LadderEntry>(4));
    // This second reference keeps the old entry alive, so the test can tell a refilled entry from
    // a new one in the same place.
    const Ref<LadderEntry> second = list[1];
    std::vector<LadderEntry> fresh(2);
    fresh[0].playerID = "a";
    fresh[1].playerID = "b";
    reuseEntries(list, std::move(fresh));
    ASSERT_EQ(list.size(), 2u);
    // Compares the references, not the contents: the entry must be the same object, now holding
    // the new values.
    EXPECT_EQ(list[1], second);
    EXPECT_EQ(second->playerID, "b");
}

TEST(PvpFightSetup, EmptyPlacesAddNobodyAndEveryWaveIsReadInTheHeroLayout) {
    GBytesArray out;
    out.writeInt(3);   // waves
    out.writeInt(90);  // time limit
    out.writeInt(1);   // limitT
    out.writeInt(120);
    out.writeByte(0);  // own badges
    writeTeam(out, {1, 0, 2});
    // One badge count stands before all the enemy waves; it is not repeated for each wave.
    out.writeByte(0);  // enemy badges
    writeTeam(out, {7, 8, 9});
    writeTeam(out, {0, 10, 11});
    // A wave with only an empty place still counts as a wave and is read as an empty list, so
    // later waves would keep their index.
    writeTeam(out, {0});
    out.setPosition(0);
    const PvpFightSetup s = readPvpFightSetup(out);
    // This layout carries no current wave number, and the reader reports 1.
    EXPECT_EQ(s.curFCounts, 1);
    EXPECT_EQ(s.waveCount, 3);
    EXPECT_EQ(s.timeLimit, 90);
    EXPECT_EQ(s.limitT, 1);
    EXPECT_EQ(s.fightPlayerRate, 120);
    ASSERT_EQ(s.heroes.size(), 2u);
    // The empty place between the heroes closes up: code 2 was written in the third place but is
    // read at index 1.
    EXPECT_EQ(s.heroes[1].code, 2);
    ASSERT_EQ(s.waves.size(), 3u);
    EXPECT_EQ(s.waves[0].size(), 3u);
    EXPECT_EQ(s.waves[1].size(), 2u);
    EXPECT_TRUE(s.waves[2].empty());
    EXPECT_FALSE(s.waves[1][0].monster);
    EXPECT_EQ(s.waves[1][0].urlIconID, 101);
    EXPECT_EQ(out.bytesAvailable(), 0u);
}

TEST(PvpFightSetup, ATrialPastItsFirstWaveCarriesNoOwnSideAndEndsWithASpareByte) {
    for (const int32_t wave : {1, 2}) {
        GBytesArray out;
        out.writeInt(wave);
        out.writeInt(2);
        // A trial starts with the current wave and the wave total. Only wave 1 goes on with the
        // limits, the rate and the own team; at wave 2 the enemy badges follow directly.
        if (wave == 1) {
            out.writeInt(60);
            out.writeInt(0);
            out.writeInt(100);
            out.writeByte(0);
            writeTeam(out, {1});
        }
        out.writeByte(0);
        writeTeam(out, {5});
        writeTeam(out, {6});
        // The value is not checked, but the byte must be consumed for the count of bytes left to
        // reach 0.
        out.writeByte(7);
        out.setPosition(0);
        const PvpFightSetup s = readPvpFightSetup(out, true);
        EXPECT_EQ(s.curFCounts, wave);
        EXPECT_EQ(s.hasOwnSide, wave == 1);
        EXPECT_EQ(s.heroes.size(), wave == 1 ? 1u : 0u);
        EXPECT_EQ(s.waves.size(), 2u);
        EXPECT_EQ(out.bytesAvailable(), 0u) << "wave " << wave;
    }
}

TEST(PvpFightSetup, ACutSetUpThrowsBeforeAnythingIsUsed) {
    GBytesArray out;
    out.writeInt(2);
    out.writeInt(90);
    out.writeInt(1);
    out.writeInt(100);
    out.writeByte(0);
    writeTeam(out, {1});
    out.writeByte(0);
    writeTeam(out, {5});  // the second wave is missing
    out.setPosition(0);
    // Two waves are announced and one is written, so the read runs off the end. The set-up is a
    // return value, so a throw leaves the caller no half-filled one.
    EXPECT_ANY_THROW(readPvpFightSetup(out));
}

TEST(PvpFightResult, TheEnemiesStatisticsFollowTheOwnEachWithItsCount) {
    AttackRecord a;
    a.code = 1;
    AttackRecord b;
    b.code = 2;
    AttackRecord c;
    c.code = 9;
    GBytesArray out;
    writeArenaFightResult(out, 44, 3, {a, b}, {c}, 12345);
    out.setPosition(0);
    EXPECT_EQ(out.readShort(), CommandConfig::PVP_FIGHT_NEXT);
    EXPECT_EQ(out.readInt(), 44);
    EXPECT_EQ(out.readByte(), 3);
    EXPECT_EQ(out.readInt(), 2);
    EXPECT_EQ(out.readInt(), 1) << "a record starts with its code";
    // A record is eleven ints. The code has just been read, so ten ints, 40 bytes, remain before
    // the next record.
    out.setPosition(out.position() + 10 * 4);
    EXPECT_EQ(out.readInt(), 2);
    out.setPosition(out.position() + 10 * 4);
    EXPECT_EQ(out.readInt(), 1);
    EXPECT_EQ(out.readInt(), 9);
    out.setPosition(out.position() + 10 * 4);
    EXPECT_EQ(out.readInt(), 12345);
    EXPECT_EQ(out.bytesAvailable(), 0u);

    GBytesArray trial;
    // The trial's layout has an extra int (800) before the count and no enemy list: the two
    // closing ints follow the own records directly.
    writeTrialFightResult(trial, 7, 1, 800, {a}, 300, 999);
    trial.setPosition(0);
    EXPECT_EQ(trial.readShort(), CommandConfig::TRIAL_FIGHT_NEXT);
    EXPECT_EQ(trial.readInt(), 7);
    EXPECT_EQ(trial.readByte(), 1);
    EXPECT_EQ(trial.readInt(), 800);
    EXPECT_EQ(trial.readInt(), 1);
    // Nothing of the record has been read yet, so all eleven ints are skipped, not ten.
    trial.setPosition(trial.position() + 11 * 4);
    EXPECT_EQ(trial.readInt(), 300);
    EXPECT_EQ(trial.readInt(), 999);
    EXPECT_EQ(trial.bytesAvailable(), 0u);
}

TEST(ArenaRules, RowKindsCooldownTextsAndRecordLines) {
    // The limit is inclusive: 50 against 50 is still TYPE2, and 51 is the first TYPE3.
    EXPECT_EQ(HightLadderUIView::rowKind(50, 50), HightLadderUIView::TYPE2);
    EXPECT_EQ(HightLadderUIView::rowKind(51, 50), HightLadderUIView::TYPE3);
    EXPECT_EQ(HightLadderUIView::rowKind(3, 50), HightLadderUIView::TYPE2);
    EXPECT_EQ(HightLadderUIView::cdText(75000), "CD 01:15");
    // 3725 seconds are 1 hour, 2 minutes and 5 seconds, of which only 02:05 is shown.
    EXPECT_EQ(HightLadderUIView::cdText((3600 + 125) * 1000), "CD 02:05") << "hours are dropped";
    // Part of a second is cut off, so 400 ms already shows as zero.
    EXPECT_EQ(HightLadderUIView::cdText(400), "CD 00:00");
    FightRecord record;
    record.rankState = 0;
    EXPECT_EQ(FightRecordTips::rankLine(record), "排名保持不变");
    record.rankState = 2;
    record.rank = 4;
    // With state 2 the rank is appended to the line, while state 0 above gives a fixed text
    // without one.
    EXPECT_EQ(FightRecordTips::rankLine(record), "排名变化  4");
}

}  // namespace
