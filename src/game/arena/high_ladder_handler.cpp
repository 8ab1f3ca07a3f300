/*
 * Sends the arena and trial requests and applies the replies to the views, the boards and the
 * shared arena record. Requests go out as TYPE_PVP messages; receiveMessage reads a reply's
 * command as a short and hands the rest of the bytes to the handler for it. The record lives in
 * the ladder view's data, and its selfInfo is filled by the ladder reply, so the other handlers
 * that write to it test it first. Fight replies are turned into fighters and waves before the
 * fight view begins.
 */
#include "game/arena/high_ladder_handler.h"

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "game/arena/arena_messages.h"
#include "game/arena/check_prophet_tip.h"
#include "game/arena/check_pvp_reward_tip.h"
#include "game/arena/check_team_tip.h"
#include "game/arena/fight_record_tips.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/arena/pvp_extrareward.h"
#include "game/campaign/my_home_handler.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "platform/log.h"

HighLadderHandler& HighLadderHandler::getInstance() {
    static HighLadderHandler instance;
    return instance;
}

// Serves the requests that consist of a command alone; those with a player or numbers write their
// own body.
void HighLadderHandler::send(int32_t command) {
    Ref<GBytesArray> out = takeBytesArray();
    writeArenaRequest(*out, command);
    sendMessage(CommandConfig::TYPE_PVP, out);
}

void HighLadderHandler::sendOpenLadder() {
    // The goods first, so that they are in place when the ladder opens a screen.
    sendOpenReward();
    send(CommandConfig::PVP_VIEW);
}

void HighLadderHandler::sendOpenTeams(const std::string& playerID) {
    Ref<GBytesArray> out = takeBytesArray();
    writeArenaRequest(*out, CommandConfig::PVP_PLAYERINFO, playerID);
    sendMessage(CommandConfig::TYPE_PVP, out);
}

void HighLadderHandler::sendToPVPFight(int32_t sortRank) {
    Ref<GBytesArray> out = takeBytesArray();
    writeArenaRequest(*out, CommandConfig::PVP_FIGHT, {sortRank});
    sendMessage(CommandConfig::TYPE_PVP, out);
    // The fight time of the result counts from the challenge.
    FightManager::getInstance().recordTimest = Util::getMiliSeconde();
}

void HighLadderHandler::sendToPVPFightResult(int32_t sortRank, int32_t result, const std::vector<AttackRecord>& own,
                                             const std::vector<AttackRecord>& enemy, int32_t duration) {
    Ref<GBytesArray> out = takeBytesArray();
    writeArenaFightResult(*out, sortRank, result, own, enemy, duration);
    sendMessage(CommandConfig::TYPE_PVP, out);
}

// Unlike the arena result, this carries the attack records of the own side alone, together with
// the life left and the life lost.
void HighLadderHandler::sendTrainingFightResult(int32_t opponent, int32_t result, int32_t lifeLeft,
                                                const std::vector<AttackRecord>& own, int32_t lifeLost,
                                                int32_t duration) {
    Ref<GBytesArray> out = takeBytesArray();
    writeTrialFightResult(*out, opponent, result, lifeLeft, own, lifeLost, duration);
    sendMessage(CommandConfig::TYPE_PVP, out);
}

// Turns a decoded setup into fighters, waves and badges, then starts the fight view. Returns false
// and changes nothing when that view is already current. The arena and the trial share it and
// differ in duplicateModel and the band text.
bool HighLadderHandler::applyPvpFightSetup(const PvpFightSetup& s, int32_t duplicateModel, int32_t mapIndex,
                                           const std::string& band) {
    FightView& view = FightView::getInstance();
    // A running fight is never rebuilt.
    if (NavigateManager::getInstance().getCurrentView() == &view) return false;
    FightManager& fight = FightManager::getInstance();
    FightCountsManager& waves = FightCountsManager::getInstance();
    FightSetup setup{.isDuplicate = FightConfig::PVP,
                     .duplicateModel = duplicateModel,
                     .curFCounts = s.curFCounts,
                     .allFCounts = s.waveCount,
                     .band = band};
    // A negative mapIndex keeps the default map of FightSetup.
    if (mapIndex >= 0) setup.curMapUrlIndex = mapIndex;
    // Without an own side in the message, the limits keep their defaults, and neither playerPojos
    // nor the badges of side 0 are touched.
    if (s.hasOwnSide) {
        setup.limits = FightLimits{.timeLimit = s.timeLimit, .limitT = s.limitT, .fightPlayerRate = s.fightPlayerRate};
        MyHomeHandler::applyBadges(s.badges, 0);
        for (const FighterWire& hero : s.heroes) fight.playerPojos.push_back(MyHomeHandler::buildFighter(hero));
    }
    MyHomeHandler::applyBadges(s.enemyBadges, 1);
    // The enemies of all waves go into one list, and after each wave the running total is recorded
    // as its end. Starting from an empty list, waves of 3 and 2 record 3 and then 5.
    for (const std::vector<FighterWire>& wave : s.waves) {
        for (const FighterWire& enemy : wave) waves.addPojo(MyHomeHandler::buildFighter(enemy));
        waves.setEveryIndex(static_cast<int>(waves.getPojos().size()));
    }
    // Comes last, once fighters, waves and badges are in place.
    view.begin(setup);
    return true;
}

void HighLadderHandler::reqPvpFight(GBytesArray& in) {
    // Tested before decoding, so a reply during a fight is dropped unread; receiveMessage still
    // hides the overlay.
    if (NavigateManager::getInstance().getCurrentView() == &FightView::getInstance()) return;
    applyPvpFightSetup(readPvpFightSetup(in), FightConfig::GENERAY, HightLadderUIView::MAP_ID, "竞技场仅可以自动战斗");
}

void HighLadderHandler::receiveTrialFData(GBytesArray& in) {
    if (NavigateManager::getInstance().getCurrentView() == &FightView::getInstance()) return;
    // The trial names no map; it fights on the arena's, as the other PVP fights do.
    applyPvpFightSetup(readPvpFightSetup(in, true), FightConfig::TRAIN, HightLadderUIView::MAP_ID,
                       "试炼仅可以自动战斗");
}

void HighLadderHandler::backFromArenaFight() {
    // -1 means the arena is open to the player; another value is handed to openLevelText as the
    // level to name in the message.
    const int32_t level = TitleUI::getInstance().getModelOpen(GameConfig::FUN_PVP);
    if (level == -1) {
        sendOpenLadder();
    } else {
        SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level));
    }
}

void HighLadderHandler::backFromTrialFight() {
    sendTraining();
    TitleUI& title = TitleUI::getInstance();
    // The mark is cleared before the request goes out, because receiveProphetInfo opens its board
    // only for marks other than 0 and 1. With the mark still 0, the reply refreshes the stored
    // data without a pop-up.
    title.isTipMark = 0;
    SendOpenCheckProphetTip(title.getMyPlayerID());
}

void HighLadderHandler::sendOpenReward() {
    send(CommandConfig::PVP_UPDATE_AWARD);
}

void HighLadderHandler::sendUpdateIntegrate() {
    send(CommandConfig::PVP_UPDATE_VALUE);
}

void HighLadderHandler::sendExchange(int32_t exchangeID, int32_t count) {
    Ref<GBytesArray> out = takeBytesArray();
    writeArenaRequest(*out, CommandConfig::PVP_AWARD_CHANGE, {exchangeID, count});
    sendMessage(CommandConfig::TYPE_PVP, out);
}

// The reply carries the new diamond total and sets the cooldown to zero.
void HighLadderHandler::clearCD() {
    send(CommandConfig::PVP_CLEAR_CD);
}

// First of two steps: the reply brings the texts of a prompt, and confirming that prompt calls
// SendResetPVPNum, whose reply brings the new fight counts.
void HighLadderHandler::resetNumTip() {
    send(CommandConfig::PVP_RESET_USE_TOP);
}

void HighLadderHandler::SendResetPVPNum() {
    send(CommandConfig::PVP_RESET_NUM);
}

void HighLadderHandler::SendCheckReward() {
    send(CommandConfig::PVP_REWARD);
}

void HighLadderHandler::SendCheckFightRecord() {
    send(CommandConfig::PVP_FIGHT_RECORD);
}

void HighLadderHandler::sendTraining() {
    send(CommandConfig::TRIAL_VIEW);
}

void HighLadderHandler::SendResetTrainingUI() {
    send(CommandConfig::TRIAL_RESET);
}

void HighLadderHandler::SendRefreshFighter() {
    send(CommandConfig::TRIAL_REFRESH);
}

void HighLadderHandler::SendOpenCheckProphetTip(const std::string& playerID) {
    Ref<GBytesArray> out = takeBytesArray();
    writeArenaRequest(*out, CommandConfig::XZ_PLAYERINFO, playerID);
    sendMessage(CommandConfig::TYPE_PVP, out);
}

// Reads the command first, so each handler starts at its own fields. Leaving the switch by break
// hides the loading overlay, even where the handler ignored the reply; a new command needs its
// case here or the overlay stays.
void HighLadderHandler::receiveMessage(GBytesArray& in) {
    switch (in.readShort()) {
        case CommandConfig::PVP_VIEW:
            reqOpenPVP(in);
            break;
        case CommandConfig::PVP_PLAYERINFO:
            reqOpenTeams(in);
            break;
        case CommandConfig::PVP_FIGHT:
            reqPvpFight(in);
            break;
        case CommandConfig::PVP_FIGHT_NEXT:
            MyHomeHandler::getInstance().fightResultPVP(in);
            break;
        case CommandConfig::TRIAL_FIGHT:
            receiveTrialFData(in);
            break;
        case CommandConfig::TRIAL_FIGHT_NEXT:
            receiveTrialResultData(in);
            break;
        case CommandConfig::PVP_UPDATE_VALUE:
            reqUpdateIntegrate(in);
            break;
        case CommandConfig::PVP_UPDATE_AWARD:
            reqOpenReward(in);
            break;
        case CommandConfig::PVP_AWARD_CHANGE:
            reqExchange(in);
            break;
        case CommandConfig::PVP_RESET_NUM:
            reqResumeUsed(in);
            break;
        case CommandConfig::PVP_RESET_USE_TOP: {
            const ResetPrompt prompt = readResetPrompt(in);
            ArenaState& data = HightLadderUIView::getInstance().data;
            data.tip1 = prompt.tip1;
            data.tip2 = prompt.tip2;
            // Only the confirm button is given a handler, so cancelling sends no request.
            Util::showCommonPopBoard0({.text = prompt.tip1 + "\n" + prompt.tip2,
                                       .leftLabel = "取消",
                                       .rightLabel = "确定",
                                       .rightHandler = [] { HighLadderHandler::getInstance().SendResetPVPNum(); }});
            break;
        }
        case CommandConfig::PVP_CLEAR_CD: {
            const int32_t diamonds = in.readInt();
            TitleUI::getInstance().data.gold = diamonds;
            TitleUI::getInstance().updateAllInfo();
            HightLadderUIView& view = HightLadderUIView::getInstance();
            // Before the first ladder state there is no block to write into; the rest still happens.
            if (view.data.selfInfo) view.data.selfInfo->CD = 0;
            // cdValue is set before startUpdateCD, in the same order as in reqOpenPVP.
            view.cdValue = 0;
            view.startUpdateCD(true);
            view.setTimeState(false);
            break;
        }
        case CommandConfig::PVP_REWARD:
            receiveCheckRewardData(in);
            break;
        case CommandConfig::PVP_FIGHT_RECORD:
            receiveCheckRecordData(in);
            break;
        case CommandConfig::PVP_FIGHT_RECORD_RED:
            // Stores the flag alone; FightRecordTips clears it when its board is shown.
            TitleUI::getInstance().data.pvpRecordRedBall = in.readBoolean();
            break;
        case CommandConfig::TRIAL_VIEW:
            trainingData(in);
            break;
        // These replies do no more than hide the overlay; their contents are not read.
        case CommandConfig::TRIAL_RESET:
        case CommandConfig::TRIAL_REFRESH:
            break;
        case CommandConfig::XZ_PLAYERINFO:
            receiveProphetInfo(in);
            break;
        default:
            // Unknown commands leave the overlay up.
            return;
    }
    SendNetLoadingUI::getInstance().hide();
}

// Fills the record before a view is set, so the screen that opens finds the new state.
// isGoToExchange decides whether that screen is the arena or the exchange.
void HighLadderHandler::reqOpenPVP(GBytesArray& in) {
    LadderState state = readLadderState(in);
    HightLadderUIView& view = HightLadderUIView::getInstance();
    ArenaState& data = view.data;
    // The three lists are moved out of state, but selfInfo is not, so it can still be read below
    // for the cooldown.
    reuseEntries(data.teams, std::move(state.teams));
    reuseEntries(data.attacks, std::move(state.attacks));
    reuseEntries(data.toFights, std::move(state.toFights));
    data.selfInfo = state.selfInfo;
    view.cdValue = HightLadderUIView::cdMilliseconds(state.selfInfo.CD);
    view.startUpdateCD(true);
    data.init = 2;
    NavigateManager& nav = NavigateManager::getInstance();
    HightLadderExchangeUIView& exchange = HightLadderExchangeUIView::getInstance();
    if (!exchange.isGoToExchange) {
        nav.setLastModel(&HomeView::getInstance());
        // A ladder that arrives while the arena stands rebuilds it from the new record.
        if (nav.getCurrentView() == &view) nav.disposeCurView();
        nav.setCurrentView(&view, &HomeView::getInstance());
    } else {
        // The view being left is passed as the second argument, where the arena branch passes the
        // home view.
        nav.setCurrentView(&exchange, nav.getCurrentView());
    }
    view.showBestRankReward();
}

void HighLadderHandler::receiveTrialResultData(GBytesArray& in) {
    // The shared result block alone: a trial has no extra reward.
    MyHomeHandler::getInstance().fightResultPVPTrain(in);
}

// The data is set before init, because the board reads it while choosing which portraits to load.
void HighLadderHandler::reqOpenTeams(GBytesArray& in) {
    CheckTeamTip& board = CheckTeamTip::getInstance();
    board.data = readTeamLookUp(in);
    board.init();
}

void HighLadderHandler::reqUpdateIntegrate(GBytesArray& in) {
    const int32_t merit = in.readInt();
    ArenaState& data = HightLadderUIView::getInstance().data;
    // The amount is read either way, but without selfInfo there is nowhere to keep it; the
    // exchange view is refreshed in both cases.
    if (data.selfInfo) data.selfInfo->curIntegrate = merit;
    HightLadderExchangeUIView::getInstance().updateIntegrateShow();
}

void HighLadderHandler::reqOpenReward(GBytesArray& in) {
    ArenaState& data = HightLadderUIView::getInstance().data;
    reuseEntries(data.rewards, readMeritGoods(in));
    data.initRewards = 2;
}

void HighLadderHandler::reqExchange(GBytesArray& in) {
    const AwardChange change = readAwardChange(in);
    ArenaState& data = HightLadderUIView::getInstance().data;
    if (data.selfInfo) data.selfInfo->curIntegrate = change.merit;
    // count is the goods' new number, assigned rather than added: a reply with exchangeID 7 and
    // count 2 sets CurNum to 2 whatever it was.
    for (const Ref<MeritGoods>& goods : data.rewards) {
        if (goods->exchangeID == change.exchangeID) goods->CurNum = change.count;
    }
    HightLadderExchangeUIView::getInstance().updateIntegrateShow();
}

void HighLadderHandler::reqResumeUsed(GBytesArray& in) {
    HightLadderUIView& view = HightLadderUIView::getInstance();
    // Before any ladder state the reply is ignored.
    if (!view.data.selfInfo) return;
    const AttemptsReset reset = readAttemptsReset(in);
    view.data.selfInfo->maxFightCounts = reset.maxFightCounts;
    view.data.selfInfo->curFightCounts = reset.curFightCounts;
    view.updateIntegrateShow();
}

void HighLadderHandler::trainingData(GBytesArray& in) {
    TrialState state = readTrialState(in);
    ArenaState& data = HightLadderUIView::getInstance().data;
    // Once complete, the group stays complete.
    if (state.completeGroup) data.completeGroup = true;
    // Has to precede the move below, after which state may no longer hold the list.
    reuseEntries(data.otherPlayerInfo, state.otherPlayerInfo);
    data.trial = std::move(state);
}

void HighLadderHandler::receiveProphetInfo(GBytesArray& in) {
    CheckProphetTip& board = CheckProphetTip::getInstance();
    board.data = readProphetLookUp(in);
    const int32_t mark = TitleUI::getInstance().isTipMark;
    // The data is stored for any mark; marks 0 and 1 merely keep the board from opening.
    if (mark != 0 && mark != 1) board.init();
}

void HighLadderHandler::receiveCheckRewardData(GBytesArray& in) {
    CheckPvpRewardTip& board = CheckPvpRewardTip::getInstance();
    board.data = readRewardRules(in);
    board.init();
}

void HighLadderHandler::receiveCheckRecordData(GBytesArray& in) {
    FightRecordTips& board = FightRecordTips::getInstance();
    board.data = readFightRecords(in);
    // The list is stored even when empty, but then a message takes the board's place.
    if (board.data->empty()) {
        SystemPrompt::getInstance().addOneMessage("暂无比赛记录");
        return;
    }
    board.init();
}
