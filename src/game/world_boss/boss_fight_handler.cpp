/*
 * Turns calls from the screens into world boss requests, and replies into changes of the screens.
 * Requests go out under TYPE_WORLDBOSS with a command short in front; receiveMessage reads that
 * short from a reply and picks the branch that reads the rest. The values then go to shared views
 * and boards, which are filled before they are opened. Nothing is stored in the handler itself.
 */
#include "game/world_boss/boss_fight_handler.h"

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
#include "game/home/title_ui.h"
#include "game/world_boss/check_boss_reward_tip.h"
#include "game/world_boss/world_boss_messages.h"
#include "game/world_boss/world_boss_rank.h"
#include "game/world_boss/world_boss_view.h"

BossFightHandler& BossFightHandler::getInstance() {
    static BossFightHandler instance;
    return instance;
}

void BossFightHandler::send(int32_t command) {
    Ref<GBytesArray> out = takeBytesArray();
    writeBossRequest(*out, command);
    sendMessage(CommandConfig::TYPE_WORLDBOSS, out);
}

void BossFightHandler::sendOpenWorldBossUI() {
    send(CommandConfig::CMD_BOSS_VIEW);
}

void BossFightHandler::sendUpdateBoss() {
    send(CommandConfig::UPDATE_BOSS_VIEW);
}

void BossFightHandler::sendEnterWorldBossFight(int32_t bossID) {
    Ref<GBytesArray> out = takeBytesArray();
    writeBossFight(*out, bossID);
    sendMessage(CommandConfig::TYPE_WORLDBOSS, out);
    // The result's duration counts from the challenge.
    FightManager::getInstance().recordTimest = Util::getMiliSeconde();
}

void BossFightHandler::sendAWardWorldBossFight(int32_t bossID, int32_t damage, int32_t result,
                                               const std::vector<AttackRecord>& records, int32_t lifeLost,
                                               int32_t duration) {
    Ref<GBytesArray> out = takeBytesArray();
    writeBossFightAward(*out, bossID, damage, result, records, lifeLost, duration);
    sendMessage(CommandConfig::TYPE_WORLDBOSS, out);
}

void BossFightHandler::sendOpenWorldBossReward() {
    send(CommandConfig::CMD_BOSS_AWARD_VIEW);
}

void BossFightHandler::sendOpenBossRank() {
    send(CommandConfig::WORLD_BOSS_RANK);
}

void BossFightHandler::sendOpenWorldBossMiji() {
    send(CommandConfig::WORLD_BOSS_MIJI);
}

bool BossFightHandler::applyFightSetup(const WorldBossFightSetup& s) {
    FightView& view = FightView::getInstance();
    NavigateManager& nav = NavigateManager::getInstance();
    if (nav.getCurrentView() == &view) return false;
    // The set-up is filled in while the argument is evaluated, so it is complete before begin
    // runs.
    view.begin(MyHomeHandler::fillPveFight(s, FightConfig::WORLD_BOSS));
    return true;
}

void BossFightHandler::reciveBossView(GBytesArray& in, bool open) {
    // The whole message is read before the view is touched, so a reader that throws leaves the
    // screen as it was.
    const BossViewWire wire = readBossView(in);
    WorldBossView& view = WorldBossView::getInstance();
    view.applyBossView(wire);
    view.bossID = wire.bossID;
    // Seconds become milliseconds, 90 giving 90000. The cast comes before the multiplication
    // because a 32-bit product would overflow above 2147483 seconds.
    view.cdValue1 = static_cast<int64_t>(wire.numCD) * 1000;
    // Each countdown gets its value before it is started; this one runs on cdValue1, the next on
    // cdValue.
    view.startUpdateCD(true);
    view.cdValue = static_cast<int64_t>(wire.coldTime) * 1000;
    view.startUpdateCD4(true);
    // A refresh ends here with a redraw of the boss information and leaves navigation alone, so
    // the player stays on the current screen.
    if (!open) return view.setBossInfo();
    NavigateManager& nav = NavigateManager::getInstance();
    nav.setLastModel(&HomeView::getInstance());
    nav.setCurrentView(&view, &HomeView::getInstance());
}

void BossFightHandler::reciveBossFight(GBytesArray& in) {
    // A set-up while a fight is on screen is dropped unread.
    if (NavigateManager::getInstance().getCurrentView() == &FightView::getInstance()) return;
    // applyFightSetup repeats the test of the current view because it is public and can be called
    // without this method.
    applyFightSetup(readWorldBossFightSetup(in));
}

void BossFightHandler::reciveReward(GBytesArray& in) {
    CheckBossRewardTip::getInstance().setData(readBossReward(in));
}

void BossFightHandler::reciveRank(GBytesArray& in) {
    std::vector<BossHurtRow> rows = readBossRank(in);
    WorldBossRank& rank = WorldBossRank::getInstance();
    // The rows go in before the view is made current, since its build draws from them. The
    // player's ID is matched against each row's roleID to find the own rank.
    rank.applyRank(rows, TitleUI::getInstance().getMyPlayerID());
    NavigateManager& nav = NavigateManager::getInstance();
    // The second argument is whichever view is current when the reply arrives, not the fixed home
    // view that reciveBossView passes.
    nav.setCurrentView(&rank, nav.getCurrentView());
}

void BossFightHandler::receiveMessage(GBytesArray& in) {
    // Reading the command moves the stream on, so each branch starts at the first field of its own
    // message.
    switch (in.readShort()) {
        case CommandConfig::ACITVE_TIP: {
            const BossActiveTip tip = readBossActiveTip(in);
            // The record is held by reference, so the two assignments change the title's own data
            // and not a copy.
            PlayerRecord& record = TitleUI::getInstance().data;
            record.OpenOrNot = tip.OpenOrNot;
            record.bossInfo = tip.bossInfo;
            break;
        }
        case CommandConfig::WORLD_BOSS_FIGHT:
            reciveBossFight(in);
            break;
        case CommandConfig::WORLD_BOSS_FIGHT_AWARD:
            MyHomeHandler::getInstance().reciveWorldBossRewardData(in);
            break;
        case CommandConfig::CMD_BOSS_VIEW:
            reciveBossView(in, true);
            break;
        // Nothing is read or shown for this command, but break rather than return lets the loading
        // overlay be hidden.
        case CommandConfig::WORLD_BOSS_MIJI:
            break;
        case CommandConfig::CMD_BOSS_AWARD_VIEW:
            reciveReward(in);
            break;
        case CommandConfig::WORLD_BOSS_RANK:
            reciveRank(in);
            break;
        case CommandConfig::UPDATE_BOSS_VIEW:
            reciveBossView(in, false);
            break;
        default:
            // An unknown command leaves the overlay alone.
            return;
    }
    SendNetLoadingUI::getInstance().hide();
}
