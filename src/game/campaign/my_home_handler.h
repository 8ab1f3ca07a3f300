#pragma once
// The handler of the player module: the post-login state, energy, the world map lists, stage fights, sweeping and
// level-ups. It keeps no state between messages.
#include <cstdint>
#include <vector>

#include "framework/net/message_hanlder.h"

struct FighterWire;
struct FightResultWire;
struct GoHome;
struct FightSkillWire;
struct DropWire;
struct StageFightSetup;
struct PveFightSetup;
struct FightSetup;
class AttackRecord;
class IntelligentPojo;
struct PlayerBaseBlock;
struct PlayerRecord;
struct StagePoint;
struct ChapterWire;
struct WorldMapStore;
struct StageUpdateWire;

class MyHomeHandler : public MessageHanlder {
  public:
    static constexpr int32_t skillNum = 14;

    static MyHomeHandler& getInstance();

    void receiveMessage(GBytesArray& in) override;

    void sendEnterFight(int32_t npcID);
    void sendToFightOver(int32_t npcID);
    void sendLife();
    void sendExitFight();
    void sendGetReward(int32_t mapID);
    void sendSetTopit(int32_t imageID);
    void sendResetData(int32_t npcID);
    void sendReset(int32_t npcID);
    void sendKillAutoFight(int32_t npcID, int32_t times);

    // The post-login state; a reconnection's copy is read as a notice only.
    void MyHomeDate(GBytesArray& in);
    // The player base block onto any record (fight results and the top-bar refresh use it on the player record).
    static void getPlayerBaseData(PlayerRecord& record, GBytesArray& in);
    // Applies a fresh login's state: the player record, the hand-overs, the world map store and the inventory.
    static void applyGoHome(const GoHome& state);
    // Replaces one chapter list of the store, reusing its records in place.
    static void applyChapterList(WorldMapStore& store, int32_t kind, const std::vector<ChapterWire>& chapters);
    // True when the store held a stage of the updates.
    static bool applyStageUpdates(const std::vector<StageUpdateWire>& updates);

    // Runs once the loading screen has preloaded the bar, the world map and the fight: the bar opens home.
    void loadOverResourceHandler();

    // Returns from a finished campaign stage to the world map.
    void toBackFight();
    // The closing dialogue's end: back to the map.
    void talkBackCall2(int32_t npcID) { toBackFight(); }

    // ---- fight set-ups, shared by every fight kind (my_home_handler_fights.cpp). Each reads its piece whole, then
    // builds the fight records from it.
    // The stage and the introductory fight read their set-up through reciveFightData. The other fight kinds' readers
    // make the calls of the three one-piece readers below in two halves: each reads its whole message first
    // (readFighter/readBadgeList, the reading half of each) and only then builds (buildFighter/applyBadges, the
    // building half), so that a short message leaves the fight's records as they were. So the game calls the
    // one-piece forms themselves nowhere; they join the two halves, and the tests read records through them.
    void reciveFightData(GBytesArray& in);
    Ref<IntelligentPojo> getPlayerData(GBytesArray& in, int32_t code);
    Ref<IntelligentPojo> getMonsterData(GBytesArray& in, int32_t code);
    // Side 0 own, 1 enemy.
    void reciveBadgeData(GBytesArray& in, int32_t side = 0);
    void recivePlayerAndMonsters(GBytesArray& in);
    // The introductory fight: read without opening the screen, which the login opens after its loading.
    void recivePlayerAndMonstersBeforeLogin(GBytesArray& in);
    static Ref<IntelligentPojo> buildFighter(const FighterWire& wire);
    static void applyBadges(const std::vector<FightSkillWire>& badges, int32_t side);
    // Drop markers dealt onto the monsters of every wave: one per boss first, the rest at random.
    static void dealDrops(const std::vector<DropWire>& drops);
    // Build a PVE set-up's fight records and give the rest for FightView::begin. A stage's drops are dealt here;
    // the drops of a set-up outside the campaign are the caller's.
    static FightSetup applyStageFightSetup(const StageFightSetup& setup, int32_t duplicateModel);
    static FightSetup fillPveFight(const PveFightSetup& setup, int32_t duplicateModel);

    // ---- fight results, shared by every fight kind.
    void sendAward(int32_t stageID, int32_t result, int32_t stars, const std::vector<AttackRecord>& records,
                   int32_t lifeLost, int32_t duration);
    void fightResult(GBytesArray& in);
    void recivejungleRewardData(GBytesArray& in);
    void fightResultPVP(GBytesArray& in);
    void fightResultPVPTrain(GBytesArray& in);
    void reciveWorldBossRewardData(GBytesArray& in);
    void recivePurificationRewardData(GBytesArray& in);
    void reciveTeamFightRewardData(GBytesArray& in);
    void reciveExerciseRewardData(GBytesArray& in);
    // The stage block of a stage's board onto the record, over a copy of the stage table's row of stageID.
    static void recivePointData(StagePoint& record, int32_t stageID, GBytesArray& in);
    static void applyFightResult(const FightResultWire& result);

  private:
    // The stage fight's own replies; false for another command.
    bool receiveFightMessage(int32_t command, GBytesArray& in);
    void reciveTalkEnd(GBytesArray& in);
    void reciveExitFight();
    void send(int32_t command, Ref<GBytesArray> body, bool showWaiting = true);
    // The stage of the last reset request, so that its reply writes only that stage.
    int32_t resetNpcID_ = 0;
};
