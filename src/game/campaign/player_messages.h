/*
 * Declares plain value types for what the server sends and the functions that turn bytes into them
 * or requests into bytes. A reader takes the shared GBytesArray by reference and moves its
 * position on, so calls must follow the order of the fields on the wire. Small records nest into
 * larger ones, up to GoHome, which gathers the login state from the same blocks that have readers
 * of their own.
 */
#pragma once
// The player module's messages: bytes to values, nothing else. Readers start behind the command number; writers
// write the command number, then the fields.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"
#include "game/home/player_record.h"
#include "game/items/pack_messages.h"

struct PlayerBaseBlock {
    PlayerBase base;
    EnergyBlock energy;
};

struct SparEntry {
    int32_t position = 0;
    std::string name;
    int32_t quality = 0;
    int32_t star = 0;
};

// The player flags block of the post-login state, in wire order. The fields marked "hand-over" go to other features.
struct PlayerFlags {
    // Moving a field here without moving its read breaks the wire order this struct documents.
    std::vector<UnlockEntry> funcs;
    std::vector<int32_t> petother;
    bool jungleRedBall = false;
    int32_t mailState = 0;  // hand-over
    int32_t friendRequestNum = 0;
    int32_t canGetApNum = 0;
    int32_t supplyFreeNum = 0;
    int32_t taskCanFinish = 0;
    bool isHaveSacrificeBall = false;
    int32_t SignNum = 0;
    int32_t personAchieveCount = 0;     // hand-over
    int32_t allServerAchieveCount = 0;  // hand-over
    bool isExistPrivate = false;        // hand-over
    bool pvpRedBall = false;
    bool clearRedBall = false;
    bool pvpRecordRedBall = false;
    std::string RuoYinDao;
    int32_t bossCurNum = 0;       // hand-over
    int32_t bossMaxNum = 0;       // hand-over
    int32_t bossColdTime = 0;     // hand-over
    std::vector<SparEntry> spar;  // hand-over
    bool isFirstRecharge = false;
    bool vipBagRed = false;
    bool activitiesBall = false;
    // Starts at -1, unlike the other numbers here, so a block that was not filled differs from one
    // that carried 0.
    int32_t countryType = -1;
    bool countryBall = false;
    bool isGetAward = false;
    // With isGetAward false the string has no bytes of its own; reading it anyway would eat into
    // isOpenSpecially and shift the fields behind it.
    std::string awardTime;  // on the wire only when isGetAward
    bool isOpenSpecially = false;
    bool ER_isRed = false;
    bool F_isRed = false;
    bool AF_isRed = false;
    std::vector<int32_t> redArr;  // hand-over
    bool isShowMobileBind = false;
    int32_t showMobileBindLevel = 0;
    bool isChargeGift = false;
    bool OpenChargeGift = false;
    bool OpenNormal = false;
    bool OpenDard = false;
    std::string showDouble;
};

struct StageRewardWire {
    int32_t itemCode = 0;
    int32_t itemCounts = 0;
};

struct StagePointWire {
    // Handed to readStagePoint by its caller, which has therefore already taken the id off the
    // stream.
    int32_t npcID = 0;
    bool isCanFight = false;
    int32_t curCount = 0;
    int32_t allCount = 0;
    int32_t firstFight = 0;
    int32_t obtainExp = 0;
    int32_t exp = 0;
    int32_t starLevel = 0;
    std::vector<StageRewardWire> rewards;
};

struct ChapterWire {
    int32_t mapID = 0;
    bool isOpen = false;
    int32_t rewardState = 0;
    // An index here is therefore not the wire's slot number: slots 101, empty, 103 give two
    // entries, with 103 at index 1. Find a stage by npcID.
    std::vector<StagePointWire> point;  // empty slots left out
};

struct StageUpdateWire {
    // An update arrives outside any chapter, so it names its list itself. It has no exp or
    // obtainExp, so those two cannot be refreshed from it.
    int32_t listType = 0;
    int32_t npcID = 0;
    bool isCanFight = false;
    int32_t count = 0;
    int32_t curCount = 0;
    int32_t allCount = 0;
    int32_t firstFight = 0;
    int32_t starLevel = 0;
    std::vector<StageRewardWire> rewards;
};

struct LevelUpReward {
    // Name, picture and quality travel with the code, whereas StageRewardWire brings just a code
    // and a count.
    int32_t code = 0;
    std::string name;
    int32_t imageID = 0;
    int32_t quality = 0;
    int32_t num = 0;
};

struct LevelUp {
    int32_t expLv = 0;
    int32_t expCurLv = 0;
    int32_t energyBack = 0;
    int32_t energyCur = 0;
    int32_t abledTeamCounts = 0;
    int32_t rewardGold = 0;
    int32_t rewardMoney = 0;
    int32_t newModelCode = 0;
    std::vector<LevelUpReward> jiangLi;
};

struct SweepResult {
    int32_t canSwapCount = 0;
    int32_t killCounts = 0;
    std::vector<WipeOutEntry> wipeOutArr;
    int32_t consumeValue = 0;
    int32_t fightCounts = 0;
};

struct TalkLine {
    std::string desp;
    int32_t imageID = 0;
    std::string npcName;
};

struct WorldMapAward {
    int32_t listType = 0;
    int32_t mapID = 0;
    int32_t rewardState = 0;
};

struct WorldMapStar {
    int32_t listType = 0;
    int32_t mapID = 0;
    int32_t rewardState = 0;
    int32_t nextMapID = 0;
    bool nextOpen = false;
};

// The post-login state of a fresh login, whole.
struct GoHome {
    PlayerBaseBlock base;
    PlayerFlags flags;
    std::vector<TeamResEntry> inTeamResIDS;
    // ChapterWire has no field for its kind, so which of these two lists holds a chapter is what
    // tells normal from hard.
    std::vector<ChapterWire> normal;
    std::vector<ChapterWire> hard;
    PackSnapshot pack;
};

EnergyBlock getEnergyData(GBytesArray& in);
PlayerBaseBlock readPlayerBaseBlock(GBytesArray& in);
PlayerFlags getGlobalOtherData(GBytesArray& in);
std::vector<TeamResEntry> reciveUpdateInTeamResIDData(GBytesArray& in);
// One stage point record after its id.
StagePointWire readStagePoint(GBytesArray& in, int32_t npcID);
std::vector<ChapterWire> readChapterList(GBytesArray& in);
std::vector<StageUpdateWire> readStageUpdates(GBytesArray& in);
LevelUp readLevelUp(GBytesArray& in);
SweepResult readSweepResult(GBytesArray& in);
WorldMapAward readWorldMapAward(GBytesArray& in);
WorldMapStar readWorldMapStar(GBytesArray& in);
GoHome readGoHome(GBytesArray& in);

void writeEmptyRequest(GBytesArray& out, int32_t command);
void writeIntRequest(GBytesArray& out, int32_t command, int32_t value);
// Takes no command, unlike the two general writers above, so the number is fixed inside; the same
// goes for writeKillAutoFight.
void writeSetPlayerHead(GBytesArray& out, int32_t imageID);
void writeKillAutoFight(GBytesArray& out, int32_t npcID, int32_t times);
