/*
 * Sends the exploration module's requests and routes its replies to the screens that show them.
 * Each request is one message that starts with a command, and receiveMessage reads a command off
 * each incoming message to pick the reader and the screen. Readers return plain values first,
 * which are then written into shared view singletons. The send methods return nothing to their
 * caller, so an outcome shows up later, through receiveMessage. A region view also starts the
 * countdowns and schedules the phone notifications.
 */
#include "game/explore/explore_handler.h"

#include <array>
#include <string_view>

#include "framework/net/command_config.h"
#include "framework/net/core_manager.h"
#include "framework/net/platform_event.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/util.h"
#include "game/campaign/my_home_handler.h"
#include "game/explore/explore_boss_view.h"
#include "game/explore/explore_default_view.h"
#include "game/explore/explore_messages.h"
#include "game/explore/explore_pet_tip.h"
#include "game/explore/explore_reward_tips.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_counts_manager.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"

namespace {
// One alarm per region position; a region beyond the third has none.
constexpr std::array<std::string_view, ExploreDefaultView::REGIONS> ALARMS = {
    PlatformEvent::PUSH_SEARCH_GORGE, PlatformEvent::PUSH_SEARCH_CAVERN, PlatformEvent::PUSH_SEARCH_VIP};
// Countdowns and alarms run two seconds past the server's time.
constexpr int64_t EXTRA_SECONDS = 2;
}  // namespace

ExploreHandler& ExploreHandler::getInstance() {
    static ExploreHandler instance;
    return instance;
}

void ExploreHandler::send(int32_t command) {
    Ref<GBytesArray> out = takeBytesArray();
    writeJungleRequest(*out, command);
    sendMessage(CommandConfig::TYPE_JUNGLE, out);
}

void ExploreHandler::send(int32_t command, int32_t jungleID) {
    Ref<GBytesArray> out = takeBytesArray();
    writeJungleRegion(*out, command, jungleID);
    sendMessage(CommandConfig::TYPE_JUNGLE, out);
}

void ExploreHandler::sendOpenJungleDefault() {
    send(CommandConfig::JUNGLE_DAYE_VIEW);
}

void ExploreHandler::sendEnterFight() {
    send(CommandConfig::JUNGLE_FIGHT);
    // The result's duration counts from the challenge.
    FightManager::getInstance().recordTimest = Util::getMiliSeconde();
}

void ExploreHandler::sendRewardFight(int32_t result, const std::vector<AttackRecord>& records, int32_t lifeLost,
                                     int32_t duration) {
    Ref<GBytesArray> out = takeBytesArray();
    writeJungleFightAward(*out, result, records, lifeLost, duration);
    sendMessage(CommandConfig::TYPE_JUNGLE, out);
}

// The reward record carries no region id, so the id is kept in layerID. ExploreRewardTips reads it
// there to raise the right flag, to ask again when its timer ends and to collect the reward.
void ExploreHandler::sendCheckJungle(int32_t jungleID) {
    send(CommandConfig::JUNGLE_SEND_PET_AWARD, jungleID);
    ExploreRewardTips::getInstance().layerID = jungleID;
}

void ExploreHandler::sendBeginJungle(int32_t jungleID, const std::vector<int32_t>& codes) {
    Ref<GBytesArray> out = takeBytesArray();
    writeBeginJungle(*out, jungleID, codes);
    sendMessage(CommandConfig::TYPE_JUNGLE, out);
}

void ExploreHandler::sendGetReward(int32_t jungleID) {
    send(CommandConfig::JUNGLE_ACHIEVE_AWARD, jungleID);
}

void ExploreHandler::sendJungleBoss() {
    send(CommandConfig::JUNGLE_VIEW_BOSS);
}

// Copies a region view into the exploration screen's record, then shows the screen. The per-region
// lists are reset first and filled again just for regions in state 2, so a region whose heroes are
// back is not left with entries from the last view.
void ExploreHandler::applyJungleView(const JungleViewWire& wire) {
    ExploreDefaultView& view = ExploreDefaultView::getInstance();
    view.resetRegionLists();
    ExploreRecord& d = view.data;
    d.isDouble = wire.isDouble;
    d.curLayer = wire.curLayer;
    d.jungleNum = static_cast<int32_t>(wire.jungle.size());
    d.jungle.resize(wire.jungle.size());
    for (size_t i = 0; i < wire.jungle.size(); ++i) {
        const JungleRegionWire& w = wire.jungle[i];
        // Region records are reused from one view to the next. A region that is not exploring
        // keeps its earlier timeCD, so that field means something only in state 2.
        if (!d.jungle[i]) d.jungle[i] = makeRef<JungleRegion>();
        JungleRegion& region = *d.jungle[i];
        region.jungleID = w.jungleID;
        region.jungleState = w.jungleState;
        if (w.jungleState != DAYE_STATE_2) continue;
        region.timeCD = w.timeCD;
        // Each exploring region overwrites these two fields, so after the loop they hold the
        // heroes of the last one; saveCode keeps the codes per region.
        d.saveHeroNum = static_cast<int32_t>(w.codes.size());
        d.saveHero = w.codes;
        // A fourth region has no place on the screen: no countdown, no alarm, no heroes shown.
        if (i >= ExploreDefaultView::REGIONS) continue;
        // Widened before the addition, so a timeCD near the 32-bit limit cannot overflow. A timeCD
        // of 3600 gives 3602 seconds: cdValue gets 3602000 milliseconds, while the notification
        // takes 3602 seconds.
        const int64_t seconds = static_cast<int64_t>(w.timeCD) + EXTRA_SECONDS;
        view.cdValue[i] = seconds * 1000;
        CoreManager::nativePushOnce(std::string(ALARMS[i]), PUSH_TITLE, PUSH_TEXT, "",
                                    static_cast<int32_t>(std::min<int64_t>(seconds, INT32_MAX)));
        view.startUpdateCD(static_cast<int>(i), true);
        // Every code is kept; only four have a place for an icon.
        view.saveCode[i] = w.codes;
        for (size_t k = 0; k < w.codes.size() && k < ExploreDefaultView::PLACES; ++k) {
            view.saveIndex[i][k] = ExploreDefaultView::searchImageID(w.codes[k]);
        }
    }
    NavigateManager& nav = NavigateManager::getInstance();
    // A screen already in front is refreshed in place and the reward board is closed; otherwise
    // the view is switched, with the present view passed along.
    if (nav.getCurrentView() == &view) {
        ExploreRewardTips::getInstance().close();
        view.setExploreInfo();
        return;
    }
    nav.setCurrentView(&view, nav.getCurrentView());
}

void ExploreHandler::reqFightData(GBytesArray& in) {
    // A set-up while a fight is on screen is dropped unread.
    if (NavigateManager::getInstance().getCurrentView() == &FightView::getInstance()) return;
    applyFightSetup(readJungleFightSetup(in));
}

// reqFightData tests for a running fight too, to spare the parsing; the test here covers callers
// that come straight to this static method. The order is fill, deal the drops, begin, so the fight
// opens with its drops already dealt.
bool ExploreHandler::applyFightSetup(const JungleFightSetup& s) {
    FightView& view = FightView::getInstance();
    NavigateManager& nav = NavigateManager::getInstance();
    if (nav.getCurrentView() == &view) return false;
    const FightSetup setup = MyHomeHandler::fillPveFight(s, FightConfig::JUNGLE);
    // Units with no monster to carry them are discarded there.
    MyHomeHandler::dealDrops(s.drops);
    view.begin(setup);
    return true;
}

// The leading short decides how the rest is read. The known commands leave the switch by break and
// reach the hide at the end, so a new case that returned early would keep the loading overlay up.
void ExploreHandler::receiveMessage(GBytesArray& in) {
    switch (in.readShort()) {
        case CommandConfig::JUNGLE_FIGHT:
            reqFightData(in);
            break;
        case CommandConfig::JUNGLE_FIGHT_AWARD:
            MyHomeHandler::getInstance().recivejungleRewardData(in);
            break;
        case CommandConfig::JUNGLE_DAYE_VIEW:
            applyJungleView(readJungleView(in));
            break;
        // Nothing to apply here: this answer just takes the overlay down.
        case CommandConfig::JUNGLE_ACHIEVE_AWARD:
            break;
        // The picker is closed on this answer, not when the request goes out.
        case CommandConfig::JUNGLE_START_DAYE:
            ExplorePetTip::getInstance().close();
            break;
        case CommandConfig::JUNGLE_VIEW_BOSS:
            ExploreBossView::getInstance().open(readJungleBoss(in));
            break;
        case CommandConfig::JUNGLE_SEND_PET_AWARD:
            ExploreRewardTips::getInstance().receiveReward(readJungleReward(in));
            break;
        case CommandConfig::GUA_AWARD_PROMPT: {
            const bool dot = in.readBoolean();
            TitleUI::getInstance().data.jungleRedBall = dot;
            HomeView::getInstance().setExplorerRedBall();
            break;
        }
        default:
            // An unknown command leaves the overlay alone.
            return;
    }
    SendNetLoadingUI::getInstance().hide();
}
