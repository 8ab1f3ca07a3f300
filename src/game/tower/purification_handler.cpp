/*
 * Sends the tower's requests and applies its replies, which are told apart by the command short at
 * their front. Floor list, tower state and sweep answers are copied into the record that
 * ClearUpView keeps, so they can arrive before the screen exists. A tower state then redraws a
 * loaded screen, or opens it if the reply asks for that. Sweep and claim answers lead to a new
 * view request, whose replies bring the full state.
 */
#include "game/tower/purification_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/util.h"
#include "game/campaign/my_home_handler.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/tower/clear_up_view.h"
#include "game/tower/tower_messages.h"

PurificationHandler& PurificationHandler::getInstance() {
    static PurificationHandler instance;
    return instance;
}

void PurificationHandler::send(int32_t command) {
    Ref<GBytesArray> out = takeBytesArray();
    writeCleanRequest(*out, command);
    sendMessage(CommandConfig::TYPE_CLEAN, out);
}

void PurificationHandler::SendPurificationView() {
    send(CommandConfig::CLEAN_VIEW_DATA);
}

// The time stamp is taken as the request leaves, so a duration measured from it includes the wait
// for the set-up.
void PurificationHandler::sendEnterPuriFight() {
    send(CommandConfig::CLEAN_FIGHT);
    FightManager::getInstance().recordTimest = Util::getMiliSeconde();
}

void PurificationHandler::sendWardPuriFight(int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                                            int32_t duration) {
    // This does not go through send(), because writeCleanFightAward puts the command in front of
    // the body itself.
    Ref<GBytesArray> out = takeBytesArray();
    writeCleanFightAward(*out, result, records, lifeLost, duration);
    sendMessage(CommandConfig::TYPE_CLEAN, out);
}

void PurificationHandler::SendResetView() {
    send(CommandConfig::CLEAN_RESET);
}

void PurificationHandler::SendCheckRankList() {
    send(CommandConfig::CLEAN_RANK_LIST);
}

void PurificationHandler::SendWipeOut() {
    send(CommandConfig::CLEAN_ATUO_FIGHT);
}

void PurificationHandler::SendWipeOutFastTips() {
    send(CommandConfig::CLEAN_ATUO_FIGHT_FAST_TIP);
}

void PurificationHandler::SendGetReward() {
    send(CommandConfig::CLEAN_GET_AWARD);
}

// The check comes before fillFightRecords, which would otherwise overwrite the records of the
// fight still on screen.
bool PurificationHandler::applyFightSetup(const PurificationFightSetup& s) {
    FightView& view = FightView::getInstance();
    if (NavigateManager::getInstance().getCurrentView() == &view) return false;
    view.begin(fillFightRecords(s));
    return true;
}

FightSetup PurificationHandler::fillFightRecords(const PurificationFightSetup& s) {
    // The monsters have to be in place before the drops are dealt, since the drops are carried by
    // them.
    const FightSetup setup = MyHomeHandler::fillPveFight(s, FightConfig::PURIFICATION);
    // Units with no monster to carry them are discarded there.
    MyHomeHandler::dealDrops(s.drops);
    return setup;
}

void PurificationHandler::applyCleanView(const CleanViewWire& v) {
    ClearUpView& view = ClearUpView::getInstance();
    ClearUpState& d = view.data;
    d.init = 2;
    // Only the shared base values are assigned. The floor list, its size, init and the reward
    // objects are not part of that base and stay as they are.
    static_cast<CleanTowerValues&>(d) = v;
    // Seconds become milliseconds, widened first: 3,000,000 s gives 3,000,000,000 ms, which no
    // longer fits in 32 bits. cdValue must be set before startUpdateCD reads it.
    view.cdValue = static_cast<int64_t>(v.timeCD) * 1000;
    view.startUpdateCD(true);
    d.reward.resize(v.reward.size());
    for (size_t i = 0; i < v.reward.size(); ++i) {
        // Slots added by the resize are null and get an object here, while older ones are
        // overwritten in place. Going from two rewards to three reuses slots 0 and 1 and allocates
        // slot 2; going back to two drops the last.
        if (!d.reward[i]) d.reward[i] = makeRef<CleanReward>();
        *d.reward[i] = v.reward[i];
    }
    d.rewardSize = static_cast<int32_t>(v.reward.size());
    // A loaded screen is redrawn whatever isUpdateView says. The record must be complete by now,
    // because these calls take no arguments and draw from it.
    if (view.initLoadFinished) {
        view.setReward();
        view.setBtnState();
        view.setTopAnimation();
        return;
    }
    if (!v.isUpdateView) return;
    NavigateManager& nav = NavigateManager::getInstance();
    // While a view slides in the navigation opens nothing: the record waits for the next opening.
    nav.setLastModel(&HomeView::getInstance());
    nav.setCurrentView(&view, &HomeView::getInstance());
}

// Cases that break hide the loading overlay at the end, and cases that return leave it up. A new
// command has to choose between the two.
void PurificationHandler::receiveMessage(GBytesArray& in) {
    ClearUpView& view = ClearUpView::getInstance();
    switch (in.readShort()) {
        case CommandConfig::CLEAN_VIEW_DATA: {
            // The whole list is read into a local first, so a short message throws while the old
            // floors are still untouched.
            const std::vector<CleanFloor> floors = readCleanFloors(in);
            ClearUpState& d = view.data;
            d.stageData.resize(floors.size());
            for (size_t i = 0; i < floors.size(); ++i) {
                if (!d.stageData[i]) d.stageData[i] = makeRef<CleanFloor>();
                *d.stageData[i] = floors[i];
            }
            d.size = static_cast<int32_t>(floors.size());
            break;
        }
        case CommandConfig::CLEAN_VIEW:
            applyCleanView(readCleanView(in));
            break;
        case CommandConfig::CLEAN_FIGHT:
            // A set-up while a fight is on screen is dropped unread.
            if (NavigateManager::getInstance().getCurrentView() == &FightView::getInstance()) break;
            applyFightSetup(readPurificationFightSetup(in));
            break;
        case CommandConfig::CLEAN_FIGHT_AWARD:
            MyHomeHandler::getInstance().recivePurificationRewardData(in);
            break;
        case CommandConfig::CLEAN_RESET:
            // The overlay stays until the next reply that ends it, or its own time-out.
            return;
        case CommandConfig::CLEAN_RANK_LIST:
        case CommandConfig::CLEAN_ATUO_FIGHT_FAST_TIP:
            break;
        case CommandConfig::CLEAN_ATUO_FIGHT: {
            const CleanSweepWire sweep = readCleanSweep(in);
            // Time and floor go into the record at once, ahead of the full state requested below,
            // which will overwrite both.
            view.data.timeCD = sweep.timeCD;
            view.cdValue = static_cast<int64_t>(sweep.timeCD) * 1000;
            view.startUpdateCD(true);
            view.data.curLayer = sweep.curLayer;
            view.wipebool = true;
            SendPurificationView();
            break;
        }
        case CommandConfig::CLEAN_ATUO_FIGHT_FAST:
            view.data.timeCD = 0;
            view.cdValue = 0;
            // With 0 this starts nothing and leaves a running countdown alone.
            view.startUpdateCD(true);
            break;
        // Nothing is read from this answer; the requested state shows what the claim changed.
        case CommandConfig::CLEAN_GET_AWARD:
            SendPurificationView();
            break;
        default:
            // An unknown command leaves the overlay alone.
            return;
    }
    SendNetLoadingUI::getInstance().hide();
}
