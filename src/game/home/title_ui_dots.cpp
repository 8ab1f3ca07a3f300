// The top bar's gates (grey buttons of locked features), its dots (something waits there), the taps of its buttons
// and the tutorial's hooks.
#include "framework/config/game_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/camp_war/country_sel.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/chat/chat_handler.h"
#include "game/chat/chat_view.h"
#include "game/events/exercise_handler.h"
#include "game/events/splendid_activities_tip.h"
#include "game/friends/friend_handler.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/mail/mail_handler.h"
#include "game/ranking/ranking_handler.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/recruit/supply_view.h"
#include "game/shop/web_shop_handler.h"
#include "game/tasks/task_handler.h"
#include "game/world_boss/world_boss_view.h"

namespace {
using B = TitleUI::Button;
// Places in the bottom dot memory.
constexpr int MEMORY_HEROES = 0, MEMORY_TASKS = 3, MEMORY_ACHIEVEMENTS = 4;
// The one mail state that lights the mail button's dot; setMailTipState turns the dot off for
// every other value.
constexpr int32_t MAIL_ISNEW = 1;
// Upper bounds of the two loops in heroCanImprove: gear slots run from 0 to 5 and partner places
// from 0 to 3.
constexpr int GEAR_SLOTS = 6, PARTNER_SLOTS = 4;

// A hero of the line-up that could wear a better piece of gear or take a partner.
bool heroCanImprove(const HeroRecord& hero, const PlayerRecord& record) {
    // Without a bag list the gear check is skipped, and the partner check below still decides the
    // answer.
    const auto& items = PackUIView::getInstance().data.items;
    for (int slot = 0; items && slot < GEAR_SLOTS; ++slot) {
        const EquipSlot& worn = hero.equItemID[static_cast<size_t>(slot)];
        for (const Ref<ItemRecord>& item : *items) {
            // The item's stuffType counts from 1 and the slots from 0, so a piece with stuffType 3
            // is compared with slot 2 only.
            if (item->mainType != GameConfig::TYPE_ANTIQUE || item->stuffType - 1 != slot) continue;
            // A code of 0 or less marks an empty slot. Any matching piece settles it here, before
            // level and quality are looked at.
            if (worn.code <= 0) return true;
            // A worn piece is beaten only by strictly higher quality that the hero's level allows:
            // with quality 3 worn, another 3 does not count, and a 4 that requires level 20 counts
            // from level 20 on.
            if (hero.level >= item->requireLevel && item->quality > worn.quality) return true;
        }
    }
    if (record.petother) {
        // The list may hold fewer than four entries, so its size bounds the loop as well.
        for (int k = 0; k < PARTNER_SLOTS && k < static_cast<int>(record.petother->size()); ++k) {
            // Entry k is the level that opens partner place k, and a code of 0 or less means the
            // place is free. With levels 10 and 20, a hero of level 15 whose first place is taken
            // gets nothing from the second.
            if (hero.level >= (*record.petother)[static_cast<size_t>(k)] &&
                hero.petothercode[static_cast<size_t>(k)] <= 0) {
                return true;
            }
        }
    }
    return false;
}
}  // namespace

// Maps a role to the handle of the current build. The pointer is borrowed: the bar's scope owns
// the part, so look it up again rather than keep it across a release. The array places here must
// agree with the order in which the build fills leftBtns_, rightBtns_ and menuBtns_.
display::Node* TitleUI::button(Button which) const {
    switch (which) {
        case B::Announce:
            return leftBtns_[0].get();
        case B::Mail:
            return leftBtns_[1].get();
        case B::SignIn:
            return leftBtns_[2].get();
        case B::Friends:
            return leftBtns_[3].get();
        case B::Chat:
            return leftBtns_[4].get();
        case B::WorldMap:
            return rightBtns_[0].get();
        case B::Activities:
            return rightBtns_[1].get();
        case B::Arena:
            return rightBtns_[2].get();
        case B::CampWar:
            return rightBtns_[3].get();
        case B::Supply:
            return supplyBtn_.get();
        case B::Shop:
            return shopBtn_.get();
        case B::Life:
            return lifeBtn_.get();
        case B::Money:
            return moneyBtn_.get();
        case B::Gold:
            return goldBtn_.get();
        case B::Toggle:
            return toggle_.get();
        case B::PlayerBlock:
            // The player block is a plain bitmap, not a GBitmapSimpleButton, so setGate and setDot
            // leave it alone after their casts.
            return playerBg_.get();
        case B::Heroes:
            return menuBtns_[0].get();
        case B::Items:
            return menuBtns_[1].get();
        case B::Team:
            return menuBtns_[2].get();
        case B::Tasks:
            return menuBtns_[3].get();
        case B::Achievements:
            return menuBtns_[4].get();
    }
    // Reached only by a value outside the enum. With no default label above, a compiler that
    // checks enum switches can warn when a new role is not mapped.
    return nullptr;
}

// ---- gates

void TitleUI::setGate(display::Node* node, bool locked) {
    // Null is expected here, because modelOpen passes button handles without testing them.
    if (!node) return;
    // Works in both directions and can be repeated: running it again after a level gain restores
    // the colour and the clicks of a button greyed earlier. The colour and forbiddenClick are
    // changed together so that a grey button does not take taps.
    if (auto* btn = dynamic_cast<GBitmapSimpleButton*>(node)) {
        if (locked) {
            btn->setBlank();
        } else {
            btn->backToBlankColor();
        }
        btn->forbiddenClick = locked;
    }
}

// Walks the unlock list and sets the gate of each button that has a code below. Without a list the
// buttons keep the state they had.
void TitleUI::modelOpen() {
    if (!data.funcs) return;
    const int32_t level = getMyPlayerLevel();
    HomeView& home = HomeView::getInstance();
    for (const UnlockEntry& entry : *data.funcs) {
        // The opening level itself is enough: with openLevel 10, level 9 is locked and level 10 is
        // open.
        const bool locked = level < entry.openLevel;
        switch (entry.code) {
            case GameConfig::FUN_TASK:
                setGate(button(B::Tasks), locked);
                break;
            case GameConfig::FUN_PVP:
                setGate(button(B::Arena), locked);
                break;
            case GameConfig::FUN_WORLDBOSS:
                // The activities button follows the world boss's level here and in tap, while its
                // dot in setActivityBall also accepts FUN_ACTION.
                setGate(button(B::Activities), locked);
                break;
            case GameConfig::FUN_DESCOVER:
                setGate(home.exploreBtn.get(), locked);
                break;
            case GameConfig::FUN_CLEAN:
                setGate(home.clearBtn.get(), locked);
                break;
            case GameConfig::USE_ACHIEVEMENT:
                setGate(button(B::Achievements), locked);
                break;
            case GameConfig::FUN_FRIEND:
                setGate(button(B::Friends), locked);
                break;
            case GameConfig::FUN_COUNTRY:
                setGate(button(B::CampWar), locked);
                break;
            // Codes without a button here are passed over. FUN_GOLD is one of them: the money
            // button is not greyed, and its tap answers with the toast from refused.
            default:
                break;
        }
    }
}

// The entry for callers outside the bar. Before the load has finished the call does nothing and is
// not remembered.
void TitleUI::dealModelOpen() {
    if (initLoadFinished) modelOpen();
}

// Answers true when the feature is locked, and has then already shown the player the level needed,
// so a caller only has to stop. Use it for real taps; the dot setters ask getModelOpen directly
// because they must stay silent.
bool TitleUI::refused(int32_t code) {
    const int32_t level = getModelOpen(code);
    if (level == -1) return false;
    SystemPrompt::getInstance().addOneMessage(openLevelText(level), 1, false);
    return true;
}

// ---- dots

void TitleUI::setDot(Button which, bool shown) {
    // The cast also yields null for a missing button, so one test covers both a bar that is not
    // built and a part that cannot carry a dot. A call that comes too early is dropped, so the
    // state has to be set again after the build.
    auto* btn = dynamic_cast<GBitmapSimpleButton*>(button(which));
    if (!btn || !initLoadFinished) return;
    if (!shown) {
        btn->removeTipNumber();
        return;
    }
    // The upper right corner: a pulsing button is centred on its origin.
    const int32_t w = btn->faceWidth(), h = btn->faceHeight();
    // For a face 80 wide and 60 high, a centred button gets its dot at (22, -30), and one whose
    // origin is its upper left corner at (62, 0).
    const bool centred = btn->ableClickScale();
    btn->setTipNumber("", centred ? w / 2 - 18 : w - 18, centred ? -h / 2 : 0, tipRedBallTexture);
}

// Sets the dot of a menu button and notes it in bottomDots_, where 0 means shown and -1 means
// none, the same value a fresh build starts with. The memory argument indexes an array of six and
// must stay within 0 to 5.
void TitleUI::setMenuDot(Button which, int memory, bool shown) {
    // The same conditions as in setDot, tested first so that the memory does not record a dot that
    // was not drawn.
    if (!initLoadFinished || !button(which)) return;
    setDot(which, shown);
    bottomDots_[static_cast<size_t>(memory)] = shown ? 0 : -1;
}

void TitleUI::setTaskTipNum(int32_t count) {
    // Stored ahead of the gate, so the count is kept even while tasks are locked or the bar is not
    // built.
    TaskTipNum = count;
    if (getModelOpen(GameConfig::FUN_TASK) != -1) return;
    setMenuDot(B::Tasks, MEMORY_TASKS, count > 0);
}

void TitleUI::setAchieveTipNum() {
    // While the feature is locked the dot is neither set nor removed.
    if (getModelOpen(GameConfig::USE_ACHIEVEMENT) != -1) return;
    const AchievementCounts& counts = AchievementUI::getInstance().data;
    // The counts come from the server as they are: their sum is taken wide so that two large ones cannot wrap.
    const int64_t waiting = int64_t{counts.personAchieveCount} + counts.allServerAchieveCount;
    setMenuDot(B::Achievements, MEMORY_ACHIEVEMENTS, waiting > 0);
}

// Stops at the first line-up hero with something to gain. When there is none, it has compared the
// whole bag once for each gear slot of each such hero, so avoid calling it on every frame.
bool TitleUI::heroCondition() const {
    const auto& pets = PackUIView::getInstance().data.pets;
    if (!pets) return false;
    for (const Ref<HeroRecord>& hero : *pets) {
        // An isInTeam of -1 marks a hero outside the line-up, who does not count.
        if (hero->isInTeam != -1 && heroCanImprove(*hero, data)) return true;
    }
    return false;
}

// The server's flag is written to the record even when the dot cannot be drawn yet. A true flag
// lights the dot by itself and spares the search through the bag; a false one leaves the decision
// to heroCondition.
void TitleUI::setHeroNum(bool flag) {
    data.isHaveSacrificeBall = flag;
    setMenuDot(B::Heroes, MEMORY_HEROES, flag || heroCondition());
}

void TitleUI::setSocialTipNum() {
    if (getModelOpen(GameConfig::FUN_FRIEND) != -1) return;
    // Summed in 64 bits: both counts are the server's, and two large ones must not overflow.
    setDot(B::Friends, int64_t{data.friendRequestNum.value_or(0)} + data.canGetApNum.value_or(0) > 0);
}

void TitleUI::setSignInNum(int32_t count) {
    setDot(B::SignIn, count > 0);
}

void TitleUI::setAnnounceNum() {
    // One flag of the three is enough, and a flag that has not arrived counts as not set.
    setDot(B::Announce, data.ER_isRed.value_or(false) || data.F_isRed.value_or(false) || data.AF_isRed.value_or(false));
}

void TitleUI::setMailTipState(int32_t state) {
    setDot(B::Mail, state == MAIL_ISNEW);
}

void TitleUI::setChatTipNum() {
    setDot(B::Chat, ChatView::getInstance().data.isExistPrivate);
}

// Shows the reward picture on the world map button, loading it first if it is not there. It
// removes the badge when the map's data is not filled or no reward waits.
void TitleUI::setFightWorldMapRewardState(bool flag) {
    auto* btn = dynamic_cast<GBitmapSimpleButton*>(button(B::WorldMap));
    if (!btn || !initLoadFinished) return;
    if (!FightWorldMapView::getInstance().data.filled() || !flag) {
        btn->removeTipNumber();
        return;
    }
    // The world map's own reward picture stands in for the red dot.
    Ref<GTexture> reward = FightWorldMapView::getRewardSubTexture();
    if (!reward) {
        // A restore after a lost context reloads the bar's files but not the map's atlas the picture is cut from:
        // the badge loads it back and shows once it is there, never as the plain dot.
        btn->removeTipNumber();
        loadWorldMapReward();
        return;
    }
    // A badge drawn from another picture (one from before a restore) is drawn again from this one.
    const Ref<GBitmap>& shown = btn->tipImage();
    if (shown && shown->getGTextrue() != reward) btn->removeTipNumber();
    // The picture is larger than a dot: it sits inside the corner, since the button stands at the screen's edge.
    const int32_t w = reward->texture ? reward->texture->width() : 24;
    // Measured from the button's centre: a face 100 by 80 with a picture 30 wide gives (20, -40),
    // so the picture's right edge meets the button's at 50.
    btn->setTipNumber("", btn->faceWidth() / 2 - w, -btn->faceHeight() / 2, reward);
}

// Called by setFightWorldMapRewardState when the picture is missing, and calls that method again
// once the picture is in. The flag makes requests that arrive during a load do nothing.
void TitleUI::loadWorldMapReward() {
    if (worldMapRewardLoading_) return;
    worldMapRewardLoading_ = true;
    // The callback can run after the bar is gone, so it holds a handle that must be locked before
    // use rather than a bare pointer.
    Handle<TitleUI> self(this);
    Util::loadOneResource(
        FightWorldMapView::REWARD_FILE,
        [self](const Ref<LoadFile>& result) {
            if (result) result->dispose();
            Ref<TitleUI> bar = self.lock();
            if (!bar) return;
            // Cleared on failure too, so a later call of setFightWorldMapRewardState can start a
            // new load.
            bar->worldMapRewardLoading_ = false;
            // A load that failed leaves the badge off rather than asking again on every redraw.
            if (FightWorldMapView::getRewardSubTexture()) {
                // Asks afresh whether a reward waits instead of reusing the earlier answer, since
                // it may have been collected while the file was loading.
                bar->setFightWorldMapRewardState(FightWorldMapView::getInstance().isMapRewardNotGet());
            }
        },
        -1, FightWorldMapView::parentUrl);
}

void TitleUI::setActivityBall() {
    // Leaves only when both features are locked; one open feature is enough for the shared
    // button's dot.
    if (getModelOpen(GameConfig::FUN_ACTION) != -1 && getModelOpen(GameConfig::FUN_WORLDBOSS) != -1) return;
    // Until the world boss's own screen has filled its data, the tries and cool-down of the login state count.
    const WorldBossView& view = WorldBossView::getInstance();
    const WorldBossState& boss = view.data;
    // With maxNum 3, curNum 2 and coldTime 0 one try is left and the boss is ready; with coldTime
    // 5, or curNum 3, it is not.
    const bool bossReady = boss.init == 1 && boss.maxNum - boss.curNum > 0 && boss.coldTime <= 0;
    setDot(B::Activities, data.activitiesBall.value_or(false) || bossReady || view.isRedTip);
}

void TitleUI::setHightLadderNum() {
    if (getModelOpen(GameConfig::FUN_PVP) != -1) return;
    // Fights left once the cool-down has run out count as soon as the arena's own state has come.
    const HightLadderUIView& arena = HightLadderUIView::getInstance();
    const bool fightReady =
        arena.data.init != 1 && arena.data.selfInfo && arena.data.selfInfo->curFightCounts > 0 && arena.isRedTip;
    setDot(B::Arena, data.pvpRecordRedBall.value_or(false) || data.pvpRedBall.value_or(false) || fightReady);
}

void TitleUI::setCountryRed() {
    if (getModelOpen(GameConfig::FUN_COUNTRY) != -1) return;
    setDot(B::CampWar, data.countryBall.value_or(false));
}

void TitleUI::setWebShopRedBall() {
    // The dot stays on until the first recharge is known to be done, so a value that has not
    // arrived also shows it.
    setDot(B::Shop, !data.isFirstRecharge.value_or(false));
}

void TitleUI::setVipTipNum() {
    // The VIP dot sits on the gold button, whose tap asks for the VIP data.
    setDot(B::Gold, data.vipBagRed.value_or(false));
}

void TitleUI::setSupplyRedBall() {
    setDot(B::Supply, SupplyView::getInstance().redDotWanted());
}

// Takes the dot off without asking the supply view. A later setSupplyRedBall decides anew and may
// bring it back.
void TitleUI::removeSupplyRedBall() {
    setDot(B::Supply, false);
}

// ---- taps

void TitleUI::addListeners() {
    // Each button is dereferenced without a test, so this must run after all parts of the bar are
    // made. The toggle is not in this list, and the five menu buttons are wired below by index.
    for (Button which : {B::PlayerBlock, B::Life, B::Money, B::Gold, B::Announce, B::Mail, B::SignIn, B::Friends,
                         B::Chat, B::WorldMap, B::Activities, B::Arena, B::CampWar, B::Supply, B::Shop}) {
        kit::onTap(*button(which), [this, which] { tap(which); });
    }
    // The index passed on picks the label in FIRST_BTN_NAME, so menuBtns_ must keep the order of
    // those names.
    for (int i = 0; i < MENU_BUTTONS; ++i) kit::onTap(*menuBtns_[i], [this, i] { tapMenu(i); });
}

void TitleUI::tap(Button which) {
    NavigateManager& navigator = NavigateManager::getInstance();
    // Read once, before any screen is opened, so that setLastModel and open receive the same view:
    // the one the player is leaving.
    BaseView* current = navigator.getCurrentView();
    switch (which) {
        case B::PlayerBlock:
            XianZhiHandler::getInstance().sendPlayerID();
            break;
        case B::Life:
            WebShopHandler::getInstance().sendOpenBuyVig();
            break;
        case B::Money:
            if (!refused(GameConfig::FUN_GOLD)) WebShopHandler::getInstance().SendHandOfMidasTips();
            break;
        case B::Gold:
            ExerciseHandler::getInstance().SendVip();
            WebShopHandler::getInstance().vipboo = 0;
            WebShopHandler::getInstance().SendCheckCharge();
            break;
        case B::Announce:
            SplendidActivitiesTip::getInstance().init();
            break;
        case B::Mail:
            MailHandler::getInstance().sendOpenMail();
            break;
        case B::SignIn:
            ExerciseHandler::getInstance().SendQianDao();
            break;
        case B::Friends:
            // The gate comes before both requests, so a refused tap sends neither.
            if (refused(GameConfig::FUN_FRIEND)) break;
            FriendHandler::getInstance().SendOpenFriend();
            FriendHandler::getInstance().sendRecommendFriend();
            break;
        case B::Chat:
            ChatHandler::getInstance().sendFreeCount();
            break;
        case B::WorldMap:
            navigator.setLastModel(current);
            FightWorldMapView::getInstance().open(current);
            break;
        case B::Activities:
            if (!refused(GameConfig::FUN_WORLDBOSS)) ExerciseHandler::getInstance().sendNewAction();
            break;
        case B::Arena:
            if (!refused(GameConfig::FUN_PVP)) HighLadderHandler::getInstance().sendOpenLadder();
            break;
        case B::CampWar: {
            if (refused(GameConfig::FUN_COUNTRY)) break;
            // A player without a camp has no value or -1 and gets the selection screen; a
            // countryType of 2 goes straight to sendSelCountry(2).
            const int32_t camp = data.countryType.value_or(-1);
            if (camp == -1) {
                CountrySel::getInstance().init();
            } else {
                CountryFightHandler::getInstance().sendSelCountry(camp);
            }
            break;
        }
        case B::Supply:
            HuanLingHandler::getInstance().sendOpenZJHL();
            break;
        case B::Shop:
            navigator.setLastModel(current);
            WebShopHandler::getInstance().sendOpenList();
            break;
        case B::Toggle:
            openDeal();
            break;
        // The menu roles end here without effect, because their taps go through tapMenu.
        default:
            break;
    }
}

void TitleUI::tapMenu(int index) {
    // The first tap on a menu button takes the mask away until the next build.
    if (mask_) {
        // The scope owns the mask, so it is ended through the scope; clearing the handle then
        // makes later taps skip this step. It happens even if the tap is refused below.
        buildScope.disposeOne(mask_.get());
        mask_ = nullptr;
    }
    NavigateManager& navigator = NavigateManager::getInstance();
    BaseView* current = navigator.getCurrentView();
    // The label chooses the screen, so changing a text in FIRST_BTN_NAME means changing the
    // comparisons below as well. The index must lie within 0 to 4.
    const std::string label = FIRST_BTN_NAME[static_cast<size_t>(index)];
    if (label == "任务") {
        // Tasks only send a request and return before setLastModel, so the navigator's last view
        // is not changed here.
        if (!refused(GameConfig::FUN_TASK)) TaskHandler::getInstance().sendOpen();
        return;
    }
    // Tested before setLastModel, so a refused tap leaves the navigator as it was.
    if (label == "成就" && refused(GameConfig::USE_ACHIEVEMENT)) return;
    navigator.setLastModel(current);
    if (label == "英雄") PetPackUIView::getInstance().open(current);
    if (label == "物资") PackUIView::getInstance().open(current);
    if (label == "战队") navigator.setCurrentView(&TeamUIView::getInstance(), current);
    if (label == "成就") AchievementUI::getInstance().open(current);
}

// ---- the tutorial's hooks

bool TitleUI::supplyGuide() {
    // The home view and the bar are built separately, so the hook needs both the finished home and
    // the button. On false nothing was sent, and the caller may try again.
    if (!HomeView::getInstance().initLoadFinished || !supplyBtn_) return false;
    HuanLingHandler::getInstance().sendOpenZJHL();
    return true;
}

// Takes the same steps as the team button in tapMenu, but leaves the mask in place.
bool TitleUI::guideClickTeamBtn() {
    if (!HomeView::getInstance().initLoadFinished) return false;
    BaseView* current = NavigateManager::getInstance().getCurrentView();
    NavigateManager::getInstance().setLastModel(current);
    NavigateManager::getInstance().setCurrentView(&TeamUIView::getInstance(), current);
    return true;
}

bool TitleUI::guideClickHeroBtn() {
    // Until home has loaded, the hook returns before it touches the navigator.
    if (!HomeView::getInstance().initLoadFinished) return false;
    BaseView* current = NavigateManager::getInstance().getCurrentView();
    NavigateManager::getInstance().setLastModel(current);
    PetPackUIView::getInstance().open(current);
    return true;
}

bool TitleUI::worldGuide() {
    // Place 0 of the right column is the world map button; the steps that follow match its tap.
    if (!HomeView::getInstance().initLoadFinished || !rightBtns_[0]) return false;
    BaseView* current = NavigateManager::getInstance().getCurrentView();
    NavigateManager::getInstance().setLastModel(current);
    FightWorldMapView::getInstance().open(current);
    return true;
}

// Sends the same two requests as the friends button, without the level check that the tap makes
// through refused.
bool TitleUI::guideFriend() {
    if (!HomeView::getInstance().initLoadFinished) return false;
    FriendHandler::getInstance().SendOpenFriend();
    FriendHandler::getInstance().sendRecommendFriend();
    return true;
}
