/*
 * Sends the action module's requests and routes its replies to the singletons of the screens. A
 * send method fills a byte array and hands it to send, which posts it under TYPE_ACTION; the
 * answer arrives later in receiveMessage, which reads the command and picks the reader. A typical
 * reader decodes the body, stores the result in a screen's singleton and then opens or redraws
 * that screen. Requests that build on each other rely on what an earlier reply left in a screen,
 * as the stage panel does with the difficulty list.
 */
#include "game/events/exercise_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/talk_ui2.h"
#include "game/campaign/wipe_out.h"
#include "game/events/action_messages.h"
#include "game/events/action_ui.h"
#include "game/events/activities_ui_view.h"
#include "game/events/all_fund.h"
#include "game/events/checkpoint_tip.h"
#include "game/events/cumulative_recharge.h"
#include "game/events/get_award.h"
#include "game/events/qian_dao_tip.h"
#include "game/events/splendid_activities_tip.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/shop/recharge_view.h"
#include "game/shop/vip_view.h"

using C = CommandConfig;

ExerciseHandler& ExerciseHandler::getInstance() {
    static ExerciseHandler instance;
    return instance;
}

// The requests of this class leave through here, so the body must already be complete, command
// included.
void ExerciseHandler::send(const Ref<GBytesArray>& body) {
    sendMessage(C::TYPE_ACTION, body);
}

void ExerciseHandler::send(int32_t command) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, command);
    send(body);
}

void ExerciseHandler::SendVip() {
    send(C::CMD_ACTION_VIEW_VIP);
}

void ExerciseHandler::SendCheckVip() {
    send(C::CMD_ACTION_VIEW_VIP_UPDATE);
}

// The reply carries the gift's id and the new state of the VIP red dot; receiveMessage updates the
// claim mark and the dots from it.
void ExerciseHandler::SendgetVipBag(int32_t giftId) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_GET_VIP_AWARD, giftId);
    send(body);
}

// The code follows the command as a string, so it has to be written after writeActionRequest.
void ExerciseHandler::SendLiPinMa(const std::string& code) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_GET_CODE);
    body->writeUTF(code);
    send(body);
}

void ExerciseHandler::SendQianDao() {
    send(C::CMD_ACTION_VIEW_REGIST_AWARD);
}

void ExerciseHandler::sendGetQian(int32_t code) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_CHOOSE_REGIST_AWARD, code);
    send(body);
}

void ExerciseHandler::sendNewAction() {
    send(C::CMD_ACTION_VIEW);
}

void ExerciseHandler::sendNewActionPoint(int32_t id) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_VIEW_STAGE, id);
    send(body);
}

// Belongs after sendNewActionPoint: the reply takes its attempt counts from the difficulty list
// which that request brought into CheckpointTip.
void ExerciseHandler::sendNewActionAwards(int32_t id, int32_t pointID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_AWARDS_VIEW, id, pointID);
    send(body);
}

void ExerciseHandler::sendFight(int32_t id, int32_t pointID) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_FIGHT, id, pointID);
    send(body);
    // The duration reported with the result counts from here.
    FightManager::getInstance().recordTimest = Util::getMiliSeconde();
}

// Unlike the other requests, this one names no command here; writeActionFightAward builds the
// whole body.
void ExerciseHandler::sendFightResult(int32_t id, int32_t pointID, int32_t result, int32_t grade,
                                      const std::vector<AttackRecord>& records, int32_t lifeLost, int32_t duration) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionFightAward(*body, id, pointID, result, grade, records, lifeLost, duration);
    send(body);
}

void ExerciseHandler::sendGetAward() {
    send(C::CMD_ACTION_GET_ONLINE_AWARD);
}

// The reply fills typeObj0 of the fund screen, that of sendAllFund1 fills typeObj1, and either one
// ends in setContainer.
void ExerciseHandler::sendAllFund0() {
    send(C::CMD_ACTION_VIEW_FUNDS);
}

void ExerciseHandler::sendAllFund1() {
    send(C::CMD_ACTION_VIEW_SERVER_FUNDS);
}

void ExerciseHandler::sendBuyFund() {
    send(C::CMD_ACTION_BUY_FUNDS);
}

void ExerciseHandler::sendGetFund(int32_t id) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_GET_FUNDS_AWARD, id);
    send(body);
}

void ExerciseHandler::sendGetAllFund(int32_t id) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_GET_SERVER_FUNDS_AWARD, id);
    send(body);
}

void ExerciseHandler::sendSeeRecharge() {
    send(C::CMD_ACTION_VIEW_CHARGE_GIFT);
}

// The claim is not patched into the tab: its reply makes receiveMessage ask for the whole list
// again.
void ExerciseHandler::sendGetRecharge(int32_t id) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_GET_CHARGE_GIFT, id);
    send(body);
}

void ExerciseHandler::SendHuoDong() {
    send(C::CMD_ACTION_VIEW_MESSAGE);
}

void ExerciseHandler::SendMapNPCActive(int32_t id) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, C::CMD_ACTION_NPC_VIEW_MESSAGE, id);
    send(body);
}

void ExerciseHandler::sendNewActionBall() {
    send(C::CMD_ACTION_ACTION_POINT);
}

// ---- replies

void ExerciseHandler::aboutVip(GBytesArray& in) {
    VipPage page = readVipPage(in);
    VipView& vip = VipView::getInstance();
    vip.data = std::move(page);
    // With vipMark at -1 the page refreshes the VIP and recharge screens in place. Another value
    // asks for the VIP screen to be opened; the mark goes back to -1 first, so the next page
    // refreshes again unless the mark is set anew.
    if (vip.vipMark == -1) {
        vip.setUpInfo();
        RechargeView::getInstance().setUpInfo();
    } else {
        vip.vipMark = -1;
        vip.open();
    }
}

void ExerciseHandler::GetHuoDongData(GBytesArray& in) {
    std::vector<ActionEntry> list = readActionList(in);
    ActionUI& board = ActionUI::getInstance();
    board.data.actions = std::move(list);
    // After a reconnection isLoginOpen keeps the value it had.
    if (!isCongLian) isLoginOpen = 2;
    board.listArrived();
}

void ExerciseHandler::GetQianData(GBytesArray& in) {
    SignInList list = readSignInList(in);
    QianDaoTip& board = QianDaoTip::getInstance();
    board.data = std::move(list);
    // A new list always opens a fresh board, also over one that is still loading.
    if (board.initState != BasePopBoard::NO_INIT) board.dispose();
    board.init();
}

void ExerciseHandler::getNewAction(GBytesArray& in) {
    ActivityList list = readActivityList(in);
    ActivitiesUIView& view = ActivitiesUIView::getInstance();
    view.obj = std::move(list);
    NavigateManager& navigator = NavigateManager::getInstance();
    // The view being left is fetched before the switch, because both setCurrentView and
    // setLastModel are given it.
    BaseView* current = navigator.getCurrentView();
    navigator.setCurrentView(&view, current);
    navigator.setLastModel(current);
}

void ExerciseHandler::getNewActionPoint(GBytesArray& in) {
    DifficultyList list = readDifficultyList(in);
    CheckpointTip& picker = CheckpointTip::getInstance();
    picker.obj = std::move(list);
    picker.setData();
}

void ExerciseHandler::getNewActionAwards(GBytesArray& in) {
    // The body holds the head and then the stage data, so the two reads can't be swapped;
    // recivePointData also needs the head's stageID.
    const ActivityStageHead head = readActivityStageHead(in);
    auto record = makeRef<StagePoint>();
    MyHomeHandler::recivePointData(*record, head.stageID, in);
    // Set after recivePointData has filled the record, so the head's values are the ones that
    // stand.
    record->id = head.id;
    record->pointID = head.pointID;
    // The panel counts the activity's daily attempts, not the stage's.
    const DifficultyList& picker = CheckpointTip::getInstance().obj;
    // Attempts used are worked out from attempts left: a maximum of 5 with 2 left gives 3. The
    // difficulty list must have arrived before, or the counts come from whatever obj held.
    record->curCount = picker.maxFightNum - picker.canFightNum;
    record->count = picker.maxFightNum;
    TalkUI2::getInstance().initData(record);
}

void ExerciseHandler::recivePurFight(GBytesArray& in) {
    // The picker closes even when the set-up is dropped below.
    CheckpointTip::getInstance().dispose();
    FightView& view = FightView::getInstance();
    // A set-up for a fight already on screen is dropped unread; the running fight goes on.
    if (NavigateManager::getInstance().getCurrentView() == &view) return;
    const StageFightSetup setup = readActivityFightSetup(in);
    view.begin(MyHomeHandler::applyStageFightSetup(setup, FightConfig::EXERCISE));
}

// The claim flag comes with each message, the countdown only with some. awardTimeUnread is raised
// just for a new time, and GetAward::loadTimes lowers it after looking at it, so a received time
// is considered once.
void ExerciseHandler::onlineData(GBytesArray& in) {
    const OnlineAward award = readOnlineAward(in);
    PlayerRecord& record = TitleUI::getInstance().data;
    record.isGetAward = award.isGetAward;
    if (award.awardTime) {
        record.awardTime = *award.awardTime;
        record.awardTimeUnread = true;
    }
    HomeView& home = HomeView::getInstance();
    // The flag is already in the record, so a home screen that is still loading is left alone.
    if (home.initLoadFinished) home.showGetAward(award.isGetAward);
}

void ExerciseHandler::tipOpen(GBytesArray& in) {
    const TipOpen tip = readTipOpen(in);
    // Without a value the switches stay as they were.
    if (!tip.value) return;
    switch (tip.kind) {
        case TipOpen::NORMAL_DUNGEON:
            FightWorldMapView::getInstance().NormalDouble = *tip.value;
            break;
        case TipOpen::DARD_DUNGEON:
            FightWorldMapView::getInstance().DardDouble = *tip.value;
            break;
        // Any kind other than the two dungeons lands on the recharge switch.
        default:
            SplendidActivitiesTip::getInstance().showRecharge = *tip.value;
            break;
    }
}

// A command other than CMD_ACTION_TIP_FUNDS counts as the server fund's, so a caller must pass one
// of the two.
void ExerciseHandler::fundFlag(int32_t command, bool flag) {
    AllFund& fund = AllFund::getInstance();
    PlayerRecord& record = TitleUI::getInstance().data;
    if (command == C::CMD_ACTION_TIP_FUNDS) {
        fund.isRed1 = flag;
        record.F_isRed = flag;
    } else {
        fund.isRed2 = flag;
        record.AF_isRed = flag;
    }
    fund.setRed();
    SplendidActivitiesTip& panel = SplendidActivitiesTip::getInstance();
    // Either fund lights the panel. The panel's AF_isRed thus covers both funds, while the
    // record's field of that name holds the server fund's alone: with isRed1 true and isRed2 false
    // the panel's is true and the record's false.
    panel.AF_isRed = fund.isRed1 || fund.isRed2;
    panel.showRed();
    TitleUI::getInstance().setAnnounceNum();
}

void ExerciseHandler::allFundData0(GBytesArray& in) {
    FundPage page = readFundPage(in);
    AllFund::getInstance().typeObj0 = std::move(page);
    AllFund::getInstance().setContainer();
}

void ExerciseHandler::allFundData1(GBytesArray& in) {
    FundPage page = readServerFundPage(in);
    AllFund::getInstance().typeObj1 = std::move(page);
    AllFund::getInstance().setContainer();
}

void ExerciseHandler::SeeRechargeData(GBytesArray& in) {
    ChargeGiftList list = readChargeGifts(in);
    CumulativeRecharge& tab = CumulativeRecharge::getInstance();
    // The list is stored before init, which is handed the panel the tab belongs to.
    tab.obj = std::move(list);
    tab.init(SplendidActivitiesTip::getInstance());
}

// break and return differ here: break goes on to the last line and hides the waiting overlay,
// return leaves it as it is. The VIP dot, the activity dot and the online reward return, so they
// don't end the wait for some other reply. A new case has to choose between the two.
void ExerciseHandler::receiveMessage(GBytesArray& in) {
    // The command is the leading short; the case that handles it must take the remaining fields in
    // the order they were written.
    const int32_t command = in.readShort();
    TitleUI& title = TitleUI::getInstance();
    switch (command) {
        case C::CMD_ACTION_VIEW_VIP:
            aboutVip(in);
            break;
        case C::CMD_ACTION_VIEW_VIP_UPDATE: {
            const VipUpdate update = readVipUpdate(in);
            // The level is held both in the record and in the title itself, and the two have to
            // change together.
            title.data.vipLevel = update.vipLevel;
            title.vipLevel = update.vipLevel;
            title.data.vipNum = update.vipNum;
            WipeOut::getInstance().vipCounts = update.vipCounts;
            title.data.wipeOutMaxNum = update.wipeOutMaxNum;
            break;
        }
        case C::CMD_ACTION_GET_VIP_AWARD: {
            // Both fields are read before any screen is touched, the id first and the dot second.
            const int32_t giftId = in.readInt();
            const bool dot = in.readBoolean();
            VipView::getInstance().markClaimed(giftId);
            title.data.vipBagRed = dot;
            title.setVipTipNum();
            RechargeView::getInstance().setVipBtnRedBall();
            break;
        }
        case C::CMD_ACTION_VIP_POINT:
            title.data.vipBagRed = in.readBoolean();
            title.setVipTipNum();
            return;
        case C::CMD_ACTION_VIEW_MESSAGE:
            GetHuoDongData(in);
            break;
        case C::CMD_ACTION_VIEW_REGIST_AWARD:
            GetQianData(in);
            break;
        case C::CMD_ACTION_CHOOSE_REGIST_AWARD:
            QianDaoTip::getInstance().UpdataQianDao(in.readInt());
            break;
        case C::CMD_ACTION_UPDATE_ACTION_NUM:
            title.setSignInNum(in.readInt());
            break;
        case C::CMD_ACTION_VIEW:
            getNewAction(in);
            break;
        case C::CMD_ACTION_VIEW_STAGE:
            getNewActionPoint(in);
            break;
        case C::CMD_ACTION_AWARDS_VIEW:
            getNewActionAwards(in);
            break;
        case C::CMD_ACTION_FIGHT:
            recivePurFight(in);
            break;
        case C::CMD_ACTION_FIGHT_AWARD:
            MyHomeHandler::getInstance().reciveExerciseRewardData(in);
            break;
        case C::CMD_ACTION_ACTION_POINT:
            title.data.activitiesBall = in.readBoolean();
            title.setActivityBall();
            return;
        case C::CMD_ACTION_UPDATE_ONLIE_DATA:
            onlineData(in);
            return;
        case C::CMD_ACTION_TIP_CHARGE_GIFT:
            SplendidActivitiesTip::getInstance().CR_isRed = in.readBoolean();
            SplendidActivitiesTip::getInstance().showRed();
            break;
        case C::CMD_ACTION_TIP_OPEN:
            tipOpen(in);
            break;
        case C::CMD_ACTION_DOUBLE_TIP:
            SplendidActivitiesTip::getInstance().showDouble = in.readUTF();
            break;
        case C::CMD_ACTION_VIEW_FUNDS:
            allFundData0(in);
            break;
        case C::CMD_ACTION_VIEW_SERVER_FUNDS:
            allFundData1(in);
            break;
        case C::CMD_ACTION_BUY_FUNDS:
            AllFund::getInstance().updateBuy();
            break;
        case C::CMD_ACTION_GET_FUNDS_AWARD:
        case C::CMD_ACTION_GET_SERVER_FUNDS_AWARD:
            // The id is read but not used; setSend works without it.
            in.readInt();
            AllFund::getInstance().setSend();
            break;
        // Both commands carry one boolean, and fundFlag tells the funds apart by the command.
        case C::CMD_ACTION_TIP_FUNDS:
        case C::CMD_ACTION_TIP_SERVER_FUNDS:
            fundFlag(command, in.readBoolean());
            break;
        case C::CMD_ACTION_VIEW_CHARGE_GIFT:
            SeeRechargeData(in);
            break;
        case C::CMD_ACTION_GET_CHARGE_GIFT:
            // The id is dropped. The list requested next comes back as CMD_ACTION_VIEW_CHARGE_GIFT
            // and initialises the tab again.
            in.readInt();
            sendSeeRecharge();
            break;
        case C::CMD_ACTION_NPC_VIEW_MESSAGE:
            reciveMapActive(in);
            break;
        case C::CMD_ACTION_SHOW_REGIST_AWARD_NUM:
            // Nothing to read: they only hide the waiting overlay.
            break;
        default:
            // A command without a reader is released unread and leaves the overlay to its own time-out.
            return;
    }
    SendNetLoadingUI::getInstance().hide();
}
