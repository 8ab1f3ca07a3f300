/*
 * Turns the server's player messages into changes of the game's records and screens, and sends the
 * matching requests. receiveMessage takes the command from the front of a message, has the rest
 * read by the reader for that command, writes the result into shared singletons such as the top
 * bar's player record and the world map's store, then refreshes or opens a screen. The apply
 * functions overwrite existing stage and chapter records in place. Login takes the long way:
 * MyHomeDate applies the full state and shows the loading screen, whose finish handler completes
 * the start.
 */
#include "game/campaign/my_home_handler.h"

#include "framework/config/app_config.h"
#include "framework/config/string_config.h"
#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/net/socket_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/player_messages.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/up_level_ui.h"
#include "game/campaign/wipe_out.h"
#include "game/chat/chat_handler.h"
#include "game/chat/chat_view.h"
#include "game/data/data_config.h"
#include "game/events/all_fund.h"
#include "game/events/exercise_handler.h"
#include "game/events/splendid_activities_tip.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/heroes/spar_tips.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_handler.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/login/create_role_handler.h"
#include "game/login/loading_resource_view.h"
#include "game/mail/mail_handler.h"
#include "game/ranking/ranking_handler.h"
#include "game/tasks/new_task.h"
#include "game/tutorial/guide.h"
#include "game/world_boss/world_boss_view.h"
#include "platform/clock.h"
#include "platform/log.h"

namespace {
void hideWaiting() {
    SendNetLoadingUI::getInstance().hide();
}

// Spreads the login flags over the player record and the screens that show them. Several flags are
// stored twice, on the record and on a screen singleton, so a change to one of them has to be made
// in both places.
void applyFlags(PlayerRecord& r, const PlayerFlags& f) {
    r.funcs = f.funcs;
    r.petother = f.petother;
    r.jungleRedBall = f.jungleRedBall;
    MailHandler::getInstance().ReciveMailStateData(f.mailState);
    r.friendRequestNum = f.friendRequestNum;
    r.canGetApNum = f.canGetApNum;
    r.supplyFreeNum = f.supplyFreeNum;
    r.taskCanFinish = f.taskCanFinish;
    TitleUI::getInstance().setTaskTipNum(f.taskCanFinish);
    r.isHaveSacrificeBall = f.isHaveSacrificeBall;
    PetPackUIView::getInstance().isHave = f.isHaveSacrificeBall;
    r.SignNum = f.SignNum;
    RankingHandler::getInstance().getAchieveRedDotState(f.personAchieveCount, f.allServerAchieveCount);
    ChatHandler::getInstance().getChatRedPointState(f.isExistPrivate);
    r.pvpRedBall = f.pvpRedBall;
    r.clearRedBall = f.clearRedBall;
    r.pvpRecordRedBall = f.pvpRecordRedBall;
    r.RuoYinDao = f.RuoYinDao;
    WorldBossState& boss = WorldBossView::getInstance().data;
    boss.curNum = f.bossCurNum;
    boss.maxNum = f.bossMaxNum;
    boss.coldTime = f.bossColdTime;
    SparList spars;
    // Built as a local list and moved in at the end, so entries from an earlier login do not stay
    // behind.
    spars.size = static_cast<int32_t>(f.spar.size());
    for (const SparEntry& s : f.spar) {
        spars.spar.push_back({.position = s.position, .name = s.name, .quality = s.quality, .star = s.star});
    }
    SparTips::getInstance().data = std::move(spars);
    r.isFirstRecharge = f.isFirstRecharge;
    r.vipBagRed = f.vipBagRed;
    r.activitiesBall = f.activitiesBall;
    r.countryType = f.countryType;
    r.countryBall = f.countryBall;
    r.isGetAward = f.isGetAward;
    // A false flag carries no countdown and leaves the earlier one.
    if (f.isGetAward) {
        r.awardTime = f.awardTime;
        r.awardTimeUnread = true;
    }
    r.isOpenSpecially = f.isOpenSpecially;
    SplendidActivitiesTip& promotions = SplendidActivitiesTip::getInstance();
    r.ER_isRed = f.ER_isRed;
    promotions.ER_isRed = f.ER_isRed;
    AllFund& fund = AllFund::getInstance();
    r.F_isRed = f.F_isRed;
    fund.isRed1 = f.F_isRed;
    r.AF_isRed = f.AF_isRed;
    fund.isRed2 = f.AF_isRed;
    // The shared dot is lit when either fund has one, so both fund flags must be set before this
    // line: F_isRed false with AF_isRed true gives true.
    promotions.AF_isRed = fund.isRed1 || fund.isRed2;
    NewTask::getInstance().redArr = f.redArr;
    r.isShowMobileBind = f.isShowMobileBind;
    r.showMobileBindLevel = f.showMobileBindLevel;
    r.isChargeGift = f.isChargeGift;
    promotions.CR_isRed = f.isChargeGift;
    r.OpenChargeGift = f.OpenChargeGift;
    promotions.showRecharge = f.OpenChargeGift;
    FightWorldMapView& map = FightWorldMapView::getInstance();
    r.OpenNormal = f.OpenNormal;
    map.NormalDouble = f.OpenNormal;
    r.OpenDard = f.OpenDard;
    map.DardDouble = f.OpenDard;
    r.showDouble = f.showDouble;
    promotions.showDouble = f.showDouble;
}

// Rewards are reused in place; a code the item table lacks keeps the names of the entry it reuses.
void applyRewards(std::vector<StageReward>& rewards, const std::vector<StageRewardWire>& wire) {
    // Shrinking drops surplus entries and growing adds default ones; an empty wire list leaves the
    // stage without rewards.
    rewards.resize(wire.size());
    for (size_t i = 0; i < wire.size(); ++i) {
        StageReward& r = rewards[i];
        r.itemCode = wire[i].itemCode;
        r.itemCounts = wire[i].itemCounts;
        if (TemplateData* row = DataConfig::getItemData(r.itemCode)) {
            r.itemName = row->name;
            r.itemImageID = row->imageID;
            r.itemQulity = row->quality;
        }
    }
}

void applyStagePoint(StagePoint& s, const StagePointWire& w) {
    // The assignment through the base reference replaces the table part of the record and leaves
    // the stage's own fields alone. Without a table row the old table part stays. The wire values
    // come afterwards so that they win where both supply a field.
    if (const MapPointData* row = DataConfig::getMapPointDataByID(w.npcID)) static_cast<MapPointData&>(s) = *row;
    s.npcID = w.npcID;
    s.isCanFight = w.isCanFight;
    s.curCount = w.curCount;
    s.allCount = w.allCount;
    s.firstFight = w.firstFight;
    s.obtainExp = w.obtainExp;
    s.exp = w.exp;
    s.starLevel = w.starLevel;
    applyRewards(s.rewards, w.rewards);
}

void applyChapter(ChapterRecord& c, const ChapterWire& w) {
    if (const WorldmapData* row = DataConfig::getWorldMapDataByMapID(w.mapID)) static_cast<WorldmapData&>(c) = *row;
    c.mapID = w.mapID;
    c.isOpen = w.isOpen;
    c.rewardState = w.rewardState;
    // Stages are matched by position, not by ID: the record at index i is rewritten with whatever
    // stage the message puts there. Going from 8 stages to 10 keeps the first eight objects and
    // leaves two null slots, which the loop fills.
    c.point.resize(w.point.size());
    for (size_t i = 0; i < w.point.size(); ++i) {
        if (!c.point[i]) c.point[i] = makeRef<StagePoint>();
        applyStagePoint(*c.point[i], w.point[i]);
    }
}

void readBothLists(GBytesArray& in) {
    // The message holds the normal list first and the hard list second. Both are read before
    // either is applied, and initState is set once both are in place.
    std::vector<ChapterWire> normal = readChapterList(in);
    std::vector<ChapterWire> hard = readChapterList(in);
    WorldMapStore& store = FightWorldMapView::getInstance().data;
    MyHomeHandler::applyChapterList(store, FightWorldMapView::TYPE_BASE, normal);
    MyHomeHandler::applyChapterList(store, FightWorldMapView::TYPE_FIGHT, hard);
    store.initState = 2;
}

// With a back target the map opens over the current view, unless it is already current; without one it keeps the
// previous view it had, and a current map is built again.
void showWorldMap(bool withBack) {
    NavigateManager& navigator = NavigateManager::getInstance();
    FightWorldMapView& map = FightWorldMapView::getInstance();
    BaseView* current = navigator.getCurrentView();
    if (withBack) {
        if (current != &map) navigator.setCurrentView(&map, current);
        return;
    }
    navigator.setCurrentView(&map, nullptr);
}

bool mapIsCurrent() {
    return NavigateManager::getInstance().getCurrentView() == &FightWorldMapView::getInstance();
}
}  // namespace

MyHomeHandler& MyHomeHandler::getInstance() {
    static MyHomeHandler instance;
    return instance;
}

void MyHomeHandler::send(int32_t command, Ref<GBytesArray> body, bool showWaiting) {
    (void)command;
    // The command is not used for sending: requests go out under the one player type, with the
    // body as the caller has written it.
    sendMessage(CommandConfig::TYPE_PLAYER, body, showWaiting);
}

void MyHomeHandler::recivePointData(StagePoint& record, int32_t stageID, GBytesArray& in) {
    const StagePointWire wire = readStagePoint(in, stageID);
    applyStagePoint(record, wire);
}

void MyHomeHandler::sendEnterFight(int32_t npcID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeIntRequest(*body, CommandConfig::MAP_NPC_ENTER_FIGHT, npcID);
    send(CommandConfig::MAP_NPC_ENTER_FIGHT, body);
    FightManager::getInstance().recordTimest = static_cast<double>(platform::clock::wallMs());
}

void MyHomeHandler::sendToFightOver(int32_t npcID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeIntRequest(*body, CommandConfig::MAP_NPC_ENTER_TALKEND, npcID);
    send(CommandConfig::MAP_NPC_ENTER_TALKEND, body);
}

void MyHomeHandler::sendLife() {
    Ref<GBytesArray> body = takeBytesArray();
    writeEmptyRequest(*body, CommandConfig::ENERGY_RELIVE);
    // showWaiting is false here, so the request does not ask for the waiting screen; the reply's
    // case calls hide all the same.
    send(CommandConfig::ENERGY_RELIVE, body, false);
}

void MyHomeHandler::sendExitFight() {
    Ref<GBytesArray> body = takeBytesArray();
    writeEmptyRequest(*body, CommandConfig::MAP_NPC_QUIT_FIGHT);
    send(CommandConfig::MAP_NPC_QUIT_FIGHT, body, false);
}

void MyHomeHandler::sendGetReward(int32_t mapID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeIntRequest(*body, CommandConfig::GET_WORLDMAP_AWARD, mapID);
    // No waiting screen is asked for, which fits the award reply: its case does not hide one.
    send(CommandConfig::GET_WORLDMAP_AWARD, body, false);
}

void MyHomeHandler::sendSetTopit(int32_t imageID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeSetPlayerHead(*body, imageID);
    send(CommandConfig::SET_PLAYER_HEAD, body);
}

void MyHomeHandler::sendResetData(int32_t npcID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeIntRequest(*body, CommandConfig::RESET_STAGE_NUM_TIP, npcID);
    send(CommandConfig::RESET_STAGE_NUM_TIP, body);
}

void MyHomeHandler::sendReset(int32_t npcID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeIntRequest(*body, CommandConfig::RESET_STAGE_NUM, npcID);
    // Remembered for the reply, whose handler compares it with the selected stage before changing
    // that stage's count.
    resetNpcID_ = npcID;
    send(CommandConfig::RESET_STAGE_NUM, body);
}

void MyHomeHandler::sendKillAutoFight(int32_t npcID, int32_t times) {
    Ref<GBytesArray> body = takeBytesArray();
    writeKillAutoFight(*body, npcID, times);
    send(CommandConfig::FIGHT_KILL_AUTO, body);
}

void MyHomeHandler::getPlayerBaseData(PlayerRecord& record, GBytesArray& in) {
    const PlayerBaseBlock block = readPlayerBaseBlock(in);
    record.setBase(block.base);
    record.setEnergy(block.energy);
}

// Any kind other than TYPE_BASE lands in the hard list, so a kind from the wire must be checked
// first, as MAP_NPC_VIEW_UPDATE does. Records are reused by position: a list of 3 receiving 5
// chapters rewrites entries 0 to 2, creates 3 and 4, and sets the size to 5.
void MyHomeHandler::applyChapterList(WorldMapStore& store, int32_t kind, const std::vector<ChapterWire>& chapters) {
    auto& list = kind == FightWorldMapView::TYPE_BASE ? store.n_worldMap : store.h_worldMap;
    list.resize(chapters.size());
    for (size_t i = 0; i < chapters.size(); ++i) {
        if (!list[i]) list[i] = makeRef<ChapterRecord>();
        applyChapter(*list[i], chapters[i]);
    }
    (kind == FightWorldMapView::TYPE_BASE ? store.normalSize : store.hardSize) = static_cast<int32_t>(chapters.size());
}

// Returns true when at least one update found its stage, which is what makes the map redraw.
// Entries for an unknown stage or kind are skipped and the rest still apply; if a stage appears
// twice, the later entry wins. The npcID and both experience values stay as they were.
bool MyHomeHandler::applyStageUpdates(const std::vector<StageUpdateWire>& updates) {
    FightWorldMapView& map = FightWorldMapView::getInstance();
    if (!map.data.filled()) return false;
    bool applied = false;
    for (const StageUpdateWire& u : updates) {
        Ref<StagePoint> stage = map.getDataByID(u.npcID, u.listType);
        if (!stage) continue;
        applied = true;
        applyRewards(stage->rewards, u.rewards);
        stage->isCanFight = u.isCanFight;
        stage->count = u.count;
        stage->curCount = u.curCount;
        stage->allCount = u.allCount;
        stage->firstFight = u.firstFight;
        stage->starLevel = u.starLevel;
    }
    return applied;
}

// Expects a state that has been read in full, as MyHomeDate supplies it. Both chapter lists are
// filled before initState is set to 2, and the inventory comes last.
void MyHomeHandler::applyGoHome(const GoHome& state) {
    PlayerRecord& record = TitleUI::getInstance().data;
    record.setBase(state.base.base);
    record.setEnergy(state.base.energy);
    applyFlags(record, state.flags);
    record.inTeamResIDS = state.inTeamResIDS;
    WorldMapStore& store = FightWorldMapView::getInstance().data;
    applyChapterList(store, FightWorldMapView::TYPE_BASE, state.normal);
    applyChapterList(store, FightWorldMapView::TYPE_FIGHT, state.hard);
    store.initState = 2;
    // The weak-hint flags go to the tutorial before the inventory is read.
    Guide::getInstance().JiZaiHandler(state.flags.RuoYinDao);
    PackHandler::applySnapshot(state.pack);
}

// A GO_HOME message has two meanings, told apart by isReConnect: after a broken connection it lets
// play resume, otherwise it is a full login that replaces the player state and goes through the
// loading screen.
void MyHomeHandler::MyHomeDate(GBytesArray& in) {
    SocketManager& socket = SocketManager::getInstance();
    if (socket.isReConnect) {
        // The connection is back: the state from before the break stands, and nothing of the message is read.
        socket.isReConnect = false;
        ExerciseHandler::getInstance().isCongLian = true;
        // A fight says nothing: it simply goes on.
        const std::string* text = AppConfig::getAppLanString().get("STR1135");
        if (text && !FightView::getInstance().isCurrentView()) SystemPrompt::getInstance().addOneMessage(*text);
        ChatView::getInstance().disposeData();
        // An open chat screen goes: back to the remembered screen, else home.
        NavigateManager& navigator = NavigateManager::getInstance();
        // closeCurModel is reached only when chat is the current screen, and home is the fallback
        // when it reports false.
        if (navigator.getCurrentView() == &ChatView::getInstance() && !navigator.closeCurModel()) {
            navigator.setCurrentView(&HomeView::getInstance());
        }
        FightView::getInstance().resetFightResultOnBreakLine();
        LoadingResourceView::getInstance().dealBreakLine();
        return;
    }
    // Read whole before anything changes, so that a short message leaves the old state.
    const GoHome state = readGoHome(in);
    // The old screen is taken down before the records under it are rewritten.
    NavigateManager::getInstance().disposeCurView();
    ExerciseHandler::getInstance().isCongLian = false;
    applyGoHome(state);
    CoreManager::checkOrderAtLogin();
    LoadingResourceView& loading = LoadingResourceView::getInstance();
    // Set before the loading screen becomes current, so that the handler is there whenever loading
    // ends.
    loading.loadOverCoreHandler = [] { MyHomeHandler::getInstance().loadOverResourceHandler(); };
    NavigateManager::getInstance().setCurrentView(&loading, nullptr);
}

void MyHomeHandler::loadOverResourceHandler() {
    // Taken first because the log entry below sends this stamp along with the earlier ones.
    LogConfig::ArriveGameTime = LogConfig::stamp(platform::clock::wallMs());
    CreateRoleHandler::getInstance().SendLog({.reachLoginTime = LogConfig::ReachLoginTime,
                                              .arriveGameTime = LogConfig::ArriveGameTime,
                                              .arriveLoginViewTime = LogConfig::ArriveLoginViewTime,
                                              .arriveUpdateViewTime = LogConfig::ArriveUpdateViewTime,
                                              .updateStartTime = LogConfig::UpdateStartTime,
                                              .updateEndTime = LogConfig::UpdateEndTime,
                                              .updateResult = LogConfig::UpdateResult});
    TitleUI::getInstance().init();
    CoreManager::loadOverFun();
}

void MyHomeHandler::toBackFight() {
    // Only a campaign stage returns to the map.
    if (FightView::getInstance().duplicateModel != FightConfig::GENERAY) return;
    showWorldMap(false);
    FightWorldMapView& map = FightWorldMapView::getInstance();
    // Comes after the map is made current. tempSelectID is a chapter index, with -1 for no choice,
    // the value updateData sets on logout.
    if (map.tempSelectID != -1) map.changeChapter(map.tempSelectID);
}

void MyHomeHandler::receiveMessage(GBytesArray& in) {
    // The command is a short at the front, and reading it moves the stream on, so the readers
    // below start at the message's own fields.
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::GO_HOME:
            MyHomeDate(in);
            hideWaiting();
            // Both requests follow a reconnect as well as a login, since MyHomeDate returns
            // normally from either branch.
            ExerciseHandler::getInstance().SendVip();
            ExerciseHandler::getInstance().SendCheckVip();
            break;
        case CommandConfig::ENERGY_RELIVE: {
            const EnergyBlock energy = getEnergyData(in);
            // setLife takes no value, so the new energy has to be in the record before that call.
            TitleUI::getInstance().data.setEnergy(energy);
            TitleUI::getInstance().setLife();
            hideWaiting();
            break;
        }
        case CommandConfig::UPDATE_PETTEAM_IMAGE:
            TitleUI::getInstance().data.inTeamResIDS = reciveUpdateInTeamResIDData(in);
            break;
        case CommandConfig::MAP_THEME_VIEW:
        case CommandConfig::MAP_NPC_VIEW_ACHIEVE:
            readBothLists(in);
            // The two commands carry the same lists and differ in how the map opens:
            // MAP_THEME_VIEW keeps the current screen as the way back, the other passes no back
            // target.
            showWorldMap(command == CommandConfig::MAP_THEME_VIEW);
            hideWaiting();
            break;
        case CommandConfig::MAP_NPC_VIEW_UPDATE: {
            const int32_t kind = in.readByte();
            // Another kind, such as TYPE_ACTIVE with value 2, has no list here; its body stays
            // unread, but a map on screen is still built again.
            if (kind == FightWorldMapView::TYPE_BASE || kind == FightWorldMapView::TYPE_FIGHT) {
                const std::vector<ChapterWire> list = readChapterList(in);
                applyChapterList(FightWorldMapView::getInstance().data, kind, list);
            }
            // An update does not pull the player to the map from another screen.
            if (mapIsCurrent()) showWorldMap(false);
            hideWaiting();
            break;
        }
        case CommandConfig::UPDATE_NPC_CANSEE:
            FightWorldMapView::getInstance().updateMapPoint(in);
            hideWaiting();
            break;
        case CommandConfig::GET_WORLDMAP_AWARD: {
            const WorldMapAward award = readWorldMapAward(in);
            FightWorldMapView& map = FightWorldMapView::getInstance();
            if (Ref<ChapterRecord> c = map.getMapDataByMapID(award.mapID, award.listType)) {
                // The state goes into the record first, as the badge is computed from the records.
                // An unknown chapter leaves chest and badge alone.
                c->rewardState = award.rewardState;
                map.updateMapRewardState(*c);
            }
            break;
        }
        case CommandConfig::UPDATE_WORLDMAP_STAR: {
            const WorldMapStar star = readWorldMapStar(in);
            FightWorldMapView& map = FightWorldMapView::getInstance();
            Ref<ChapterRecord> first = map.getMapDataByMapID(star.mapID, star.listType);
            Ref<ChapterRecord> next = map.getMapDataByMapID(star.nextMapID, star.listType);
            // The chest state and the opening of the next chapter change together: with either
            // record missing, neither is written.
            if (first && next) {
                first->rewardState = star.rewardState;
                next->isOpen = star.nextOpen;
            }
            break;
        }
        case CommandConfig::UPDATE_LIFEXP_LEVELUP: {
            UpLevelUI::getInstance().receive(readLevelUp(in));
            break;
        }
        case CommandConfig::FIGHT_KILL_AUTO: {
            SweepResult sweep = readSweepResult(in);
            PlayerRecord& record = TitleUI::getInstance().data;
            record.canSwapCount = sweep.canSwapCount;
            record.killCounts = sweep.killCounts;
            record.wipeOutArr = std::move(sweep.wipeOutArr);
            WipeOut& board = WipeOut::getInstance();
            board.data = &record;
            board.consumeValue = sweep.consumeValue;
            board.fightCounts = sweep.fightCounts;
            Ref<StagePoint> stage = WipeOut::getStageData(board.NpcID);
            if (!stage) stage = WipeOut::getNomalStageData(board.NpcID);
            // fightCounts is what remains of the stage's count: with count 10 and fightCounts 7,
            // curCount becomes 3.
            if (stage) stage->curCount = stage->count - board.fightCounts;
            board.setResult();
            hideWaiting();
            break;
        }
        case CommandConfig::RESET_STAGE_NUM: {
            in.readInt();  // not used
            // Read after the unused field to keep the position in the stream; the value goes
            // straight into curCount.
            const int32_t used = in.readInt();
            // An activity stage's reset must not touch the campaign stage last tapped.
            TalkUI2& board = TalkUI2::getInstance();
            if (board.data) board.data->curCount = used;
            Ref<StagePoint> stage = FightWorldMapView::getInstance().getCurData();
            if (stage && stage->npcID == resetNpcID_) stage->curCount = used;
            TitleUI::getInstance().updateAllInfo();
            board.setFightNum();
            hideWaiting();
            break;
        }
        case CommandConfig::RESET_STAGE_NUM_TIP: {
            std::string text = in.readUTF();
            // Two statements fix the order of the reads; in a single expression with +, C++ leaves
            // open which readUTF call runs first.
            text += in.readUTF();
            TalkUI2::getInstance().resetTip(text);
            hideWaiting();
            break;
        }
        case CommandConfig::MAP_NPC_ENTER_FIGHT:
        case CommandConfig::MAP_NPC_FIGHT_AWARD:
        case CommandConfig::MAP_NPC_ENTER_TALKEND:
        case CommandConfig::MAP_NPC_QUIT_FIGHT:
            // The command is passed on because it has already been taken from the stream.
            receiveFightMessage(command, in);
            break;
        case CommandConfig::GOTOHOME:
            // The map opens when its store is filled and another screen is current; otherwise the
            // message has no effect.
            if (FightWorldMapView::getInstance().data.filled() && !mapIsCurrent()) showWorldMap(false);
            break;
        case CommandConfig::UPDATE_WORLDMAP_STATE:
        case CommandConfig::SET_PLAYER_HEAD:
        case CommandConfig::FIGHT_TO_MAIN_PRE:
        case CommandConfig::MAP_ENTER_STAGE_TEAM:
            // The rest of these messages is not read; their arrival just ends the waiting.
            hideWaiting();
            break;
        default:
            // UPDATE_SOME_OF_DAY, MAP_ENTER_STAGE_UPDATE and unknown commands: released unread.
            break;
    }
}
