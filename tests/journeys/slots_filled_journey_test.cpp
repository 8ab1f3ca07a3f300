// Every slot that the lower layers leave to the program is filled by the time the veteran stands on home: a slot
// that stays empty is a step of the program that never runs.
#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "framework/config/app_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/restore_texture_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/base_view.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/item_icon.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_detail_boards.h"
#include "game/login/loading_resource_view.h"
#include "game/login/login_platform_ui_view.h"
#include "game/recruit/supply_view.h"
#include "support/veteran_journey.h"

namespace {

// Enters the game as the veteran, waits for home, then lists the callback slots as pairs of a name
// and a filled flag and reports the empty ones by name. A second check guards the list itself: for
// each slots struct, the number of listed names with its prefix must equal the number of functions
// that fit in the struct. The two halves are tied together only by spelling, because the owner
// names used in everySlot() are the prefixes in everyStruct(). The list is a snapshot, so it has
// to be taken after start-up has done its wiring.
struct Slot {
    // The owner as spelled in the source, a dot and the field, for example "kit.kitReady".
    // Failures print this text, and the count per struct matches on its beginning.
    std::string name;
    // Read once when the list is built; a slot filled afterwards still counts as empty here.
    bool filled;
};

// A macro because the name comes from the spelling of the arguments: SLOT(waiting, toast) gives
// "waiting.toast" and tests waiting.toast, so name and field cannot drift apart. The cast is
// needed since std::function converts to bool only explicitly. Undefined again after the list.
#define SLOT(owner, field)                                    \
    Slot {                                                    \
#owner "." #field, static_cast < bool>((owner).field) \
    }

// Slots in a struct go through SLOT and are covered by the size check. The class-wide ones at the
// end are written out by hand, and names such as "ItemIcon::getIconGTexture" match no prefix in
// everyStruct(), so a new class-wide slot that is not added here goes unnoticed.
std::vector<Slot> everySlot() {
    // The names of these references become part of the slot names. Renaming one, say waiting,
    // without changing its prefix in everyStruct() would leave that prefix with no matches and
    // fail the count.
    const PlatformSlots& kit = PlatformCore::getInstance().slots;
    const LoadManager::Slots& loader = LoadManager::getInstance().slots;
    const RestoreTextureManager::Slots& restore = RestoreTextureManager::slots();
    const EngineSlots& engine = Engine::getInstance().slots;
    const FrameSlots& frame = Scene::getInstance().slots;
    const SendNetLoadingSlots& waiting = SendNetLoadingUI::getInstance().slots;
    const LoadingResourceSlots& loading = loadingResourceSlots;
    return {
        SLOT(kit, kitReady),
        SLOT(kit, loginPlatBack),
        SLOT(kit, logOutPlatBack),
        SLOT(kit, setUseCenterTip),
        SLOT(kit, orderCheck),
        SLOT(kit, loginView),
        SLOT(kit, rechargeFields),
        SLOT(kit, setRechargeDesc),
        SLOT(kit, updateOpenURL),
        SLOT(kit, checkNetAndGotoUpdateView),
        SLOT(kit, checkUpdateResource),
        SLOT(kit, addAllData),
        SLOT(kit, secondsLifeFull),
        SLOT(kit, myPlayerID),
        SLOT(kit, myPlayerName),
        SLOT(kit, myPlayerLevel),
        SLOT(kit, myVipLevel),
        SLOT(kit, myCapAbility),
        SLOT(kit, serverID),
        SLOT(kit, serverName),
        SLOT(AppConfig::slots, netState),
        SLOT(CorePool::getInstance().slots, currentLineup),
        SLOT(CorePool::getInstance().slots, standingEffects),
        SLOT(loader, currentPortraitUrl),
        SLOT(loader, addBootFiles),
        SLOT(loader, topBarInited),
        SLOT(loader, addTopBarFiles),
        SLOT(loader, contextAvailable),
        SLOT(restore, handlesLostContext),
        SLOT(restore, pauseGame),
        SLOT(restore, unPauseGame),
        SLOT(restore, setEnabledMouse),
        SLOT(restore, disposeCurrentView),
        SLOT(restore, topBarInited),
        SLOT(restore, disposeLoginEffects),
        SLOT(restore, clearGuideFrame),
        SLOT(restore, disposePrompts),
        SLOT(restore, disposeTopBar),
        SLOT(restore, disposeNetWait),
        SLOT(restore, disposeAllBoards),
        SLOT(restore, disposeLoadingUI),
        SLOT(restore, restoreGlyphCache),
        SLOT(restore, preloadRestore),
        SLOT(engine, initOther),
        SLOT(engine, hasExitView),
        SLOT(engine, openExitView),
        SLOT(engine, reshowReconnect),
        SLOT(engine, coreActive),
        SLOT(engine, coreDeactive),
        SLOT(engine, coreExit),
        SLOT(engine, rootTouchEnded),
        SLOT(engine, soundActive),
        SLOT(frame, updateBoards),
        SLOT(frame, updateGuide),
        SLOT(frame, restoreProgress),
        SLOT(frame, updateEffects),
        SLOT(frame, updateTitleBar),
        SLOT(frame, updateLoading),
        SLOT(frame, updateMarquee),
        SLOT(frame, updateOnlineTime),
        SLOT(frame, beginRestore),
        SLOT(frame, updateSendQueue),
        SLOT(frame, activeFight),
        SLOT(frame, deactiveFight),
        SLOT(frame, queueGuideRecords),
        SLOT(Frames::getInstance().slots, redBall),
        SLOT(waiting, viewExcludesReconnect),
        SLOT(waiting, serverIP),
        SLOT(waiting, serverPort),
        SLOT(waiting, sendLoginMess),
        SLOT(waiting, toast),
        SLOT(loading, titleFiles),
        SLOT(loading, worldMapFiles),
        SLOT(loading, fightImages),
        SLOT(loading, fightNeeds),
        SLOT(loading, guideFightImages),
        SLOT(loading, showLoginEffect),
        SLOT(loading, showLoginBG),
        SLOT(loading, disposeLoginResource),
        // The class-wide slots.
        Slot{"ItemIcon::getIconGTexture", static_cast<bool>(ItemIcon::getIconGTexture)},
        Slot{"SupplyView::onDotChange", static_cast<bool>(SupplyView::onDotChange)},
        Slot{"SupplyView::onDotClear", static_cast<bool>(SupplyView::onDotClear)},
        Slot{"BasePopBoard::isGuding", static_cast<bool>(BasePopBoard::isGuding)},
        Slot{"BaseView::guideReceiver", static_cast<bool>(BaseView::guideReceiver)},
        Slot{"LoginPlatformUIView::checkClientVersion", static_cast<bool>(LoginPlatformUIView::checkClientVersion)},
        Slot{"TitleUI::isFightView", static_cast<bool>(TitleUI::isFightView)},
        Slot{"ItemDetailBoards::currentView", static_cast<bool>(ItemDetailBoards::currentView)},
        Slot{"ItemDetailBoards::aroundSidePanel", static_cast<bool>(ItemDetailBoards::aroundSidePanel)},
    };
    // Left out on purpose: PlatformCore::retryAction, which the retry board sets when it opens and clears when
    // answered; LoadingResourceView::loadOverCoreHandler, which each loading sets for its own end; and
    // SoundManager::musicOption and effectOption, which start as "off" until the wiring gives them the switches.
}

#undef SLOT

// Each slots struct holds slots only, so its size tells how many it has: one added to a struct without a line above
// fails here instead of going unchecked.
template <class T>
constexpr size_t slotCount = sizeof(T) / sizeof(std::function<void()>);

// Pairs each prefix with the number of slots its struct holds. The number is the struct's size
// divided by that of one std::function, which works only while function types of every signature
// have the same size and the struct has no other members. The dot that ends each prefix keeps it
// from matching a longer owner name. For example, the five "waiting." lines above must equal
// slotCount<SendNetLoadingSlots>. A new slots struct needs a line here as well as its slots in
// everySlot().
std::vector<std::pair<std::string, size_t>> everyStruct() {
    return {{"kit.", slotCount<PlatformSlots>},
            {"AppConfig::slots.", slotCount<AppConfig::Slots>},
            {"CorePool::getInstance().slots.", slotCount<CorePool::Slots>},
            {"loader.", slotCount<LoadManager::Slots>},
            {"restore.", slotCount<RestoreTextureManager::Slots>},
            {"engine.", slotCount<EngineSlots>},
            {"frame.", slotCount<FrameSlots>},
            {"Frames::getInstance().slots.", slotCount<Frames::Slots>},
            {"waiting.", slotCount<SendNetLoadingSlots>},
            {"loading.", slotCount<LoadingResourceSlots>}};
}

class SlotsFilled : public VeteranJourney {};

TEST_F(SlotsFilled, NoSlotIsEmptyOnceTheVeteranIsHome) {
    enterAsVeteran();
    // Slots are filled by steps on the way to home, so a list taken earlier could name slots whose
    // step has simply not run yet.
    until([] { return HomeView::getInstance().initLoadFinished; }, "home", 1200);
    const std::vector<Slot> slots = everySlot();
    // Gathers all the empty names, so that one failing run shows the whole list, such as "
    // engine.coreExit waiting.toast", instead of stopping at the first.
    std::string empty;
    for (const Slot& slot : slots)
        if (!slot.filled) empty += " " + slot.name;
    EXPECT_EQ(empty, "") << "slots that nothing fills";
    for (const auto& [prefix, count] : everyStruct()) {
        // count_if returns a signed count, hence the cast before it is compared with the size_t
        // from everyStruct().
        const auto listed =
            std::count_if(slots.begin(), slots.end(), [&](const Slot& slot) { return slot.name.starts_with(prefix); });
        // A difference in either direction fails: a sixth member in a struct with five listed
        // lines gives 5 against 6, and a line listed twice gives 6 against 5.
        EXPECT_EQ(static_cast<size_t>(listed), count) << prefix << " has slots that the check above does not list";
    }
}

}  // namespace
