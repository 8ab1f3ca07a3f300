#include "game/tasks/task_go_to.h"

#include "framework/config/game_config.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/world_map_store.h"
#include "game/events/exercise_handler.h"
#include "game/explore/explore_handler.h"
#include "game/friends/friend_handler.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/title_ui.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/synthesis_ui_view.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/shop/web_shop_handler.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"

namespace {

using GC = GameConfig;

// True when the feature is open; else the toast of the level that opens it, at once.
bool gateOpen(int32_t code) {
    const int32_t level = TitleUI::getInstance().getModelOpen(code);
    if (level == -1) return true;
    SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level), 1, false);
    return false;
}

void plainMap(int32_t kind) {
    NavigateManager& nav = NavigateManager::getInstance();
    FightWorldMapView& map = FightWorldMapView::getInstance();
    map.curSelectType = kind;
    nav.setCurrentView(&map, nav.getCurrentView());
    nav.setLastModel(&map);
}

void stageMap(int32_t stageId, int32_t kind) {
    NavigateManager& nav = NavigateManager::getInstance();
    FightWorldMapView& map = FightWorldMapView::getInstance();
    Ref<StagePoint> stage = map.getDataByID(stageId, kind);
    if (!stage || !stage->isCanFight) {
        SystemPrompt::getInstance().addOneMessage("尚未开启该关卡！", 1, false);
        return;
    }
    map.setOpenPoint(stageId, kind);
    nav.setCurrentView(&map, nav.getCurrentView());
}

}  // namespace

bool taskGoTo(GoToCaller caller, int32_t code, int32_t stageId) {
    NavigateManager& nav = NavigateManager::getInstance();
    BaseView* current = nav.getCurrentView();
    const bool daily = caller == GoToCaller::DailyTask;
    const bool achievement = caller == GoToCaller::Achievement;
    const bool whereToGet = caller == GoToCaller::WhereToGet;
    // The sources list leads only to the places a hero or a material comes from.
    if (whereToGet) {
        switch (code) {
            case GC::FUN_CALL:
            case GC::FUN_WORLDBOSS:
            case GC::FUN_SHOP:
            case GC::FUN_GEN:
            case GC::FUN_HARD:
            case GC::FUN_ACTION:
            case GC::FUN_OFFER:
            case GC::USE_CALL_EXCHANGE:
            case GC::USE_PVP_EXCHANGE:
            case GC::FUN_UPCARD:
                break;
            default:
                return false;
        }
    }
    // The seven-day board and the achievement rows name a stage for the three map codes.
    const bool stageForm = !daily && !whereToGet && stageId != -1;
    // The sources list marks its stage with no look-up: it hid the button of a stage that cannot be fought.
    auto sourceMap = [&](int32_t kind) {
        FightWorldMapView& map = FightWorldMapView::getInstance();
        map.setOpenPoint(stageId, kind);
        nav.setCurrentView(&map, current);
    };
    switch (code) {
        case GC::USE_OPEN_RECHARGE:
            WebShopHandler::getInstance().vipboo = 0;
            WebShopHandler::getInstance().SendCheckCharge();
            return true;
        case GC::FUN_CALL:
            HuanLingHandler::getInstance().sendOpenZJHL();
            return true;
        case GC::FUN_GOLD:
            if (achievement) return false;
            WebShopHandler::getInstance().SendHandOfMidasTips();
            return true;
        case GC::FUN_PVP:
            HighLadderHandler::getInstance().sendOpenLadder();
            return true;
        case GC::FUN_WORLDBOSS:
            if (whereToGet && !gateOpen(code)) return true;
            BossFightHandler::getInstance().sendOpenWorldBossUI();
            return true;
        case GC::FUN_SHOP:
            if (achievement || whereToGet) nav.setLastModel(current);
            WebShopHandler::getInstance().sendOpenList();
            return true;
        case GC::FUN_DESCOVER:
            ExploreHandler::getInstance().sendOpenJungleDefault();
            return true;
        case GC::FUN_CLEAN:
            PurificationHandler::getInstance().SendPurificationView();
            return true;
        case GC::FUN_SHOP_ENGINE:
            WebShopHandler::getInstance().sendOpenBuyVig();
            return true;
        case GC::FUN_GEN:
        case GC::FUN_HARD: {
            const int32_t kind = code == GC::FUN_GEN ? FightWorldMapView::TYPE_BASE : FightWorldMapView::TYPE_FIGHT;
            if (whereToGet) {
                sourceMap(kind);
            } else if (stageForm) {
                stageMap(stageId, kind);
            } else {
                plainMap(kind);
            }
            return true;
        }
        case GC::FUN_ACTION:
            if (whereToGet) {
                sourceMap(FightWorldMapView::TYPE_ACTIVE);
            } else if (stageForm) {
                stageMap(stageId, FightWorldMapView::TYPE_ACTIVE);
            } else {
                ExerciseHandler::getInstance().sendNewAction();
            }
            return true;
        case GC::FUN_OFFER:
            if ((achievement || whereToGet) && !gateOpen(code)) return true;
            nav.setCurrentView(&SacrificeUIView::getInstance(), current);
            nav.setLastModel(current);
            return true;
        case GC::USE_EQU_COMP:
            if (!gateOpen(code)) return true;
            nav.setCurrentView(&SynthesisUIView::getInstance(), current);
            nav.setLastModel(&SynthesisUIView::getInstance());
            return true;
        case GC::USE_CALL_EXCHANGE:
            if (!achievement && !whereToGet) return false;
            HuanLingHandler::getInstance().sendOpenExchange();
            return true;
        case GC::USE_PVP_EXCHANGE:
            if (!achievement && !whereToGet) return false;
            HightLadderExchangeUIView::getInstance().isGoToExchange = true;
            HighLadderHandler::getInstance().sendOpenLadder();
            return true;
        case GC::FUN_UPCARD: {
            if (!achievement && !whereToGet) return false;
            // With no hero ever shown on the hero screen there is nobody to use the card on.
            Ref<HeroRecord> hero = HeroUIView::getInstance().data;
            if (hero) AttributeHandler::getInstance().sendJinHuaKa(hero->gameID);
            return hero != nullptr;
        }
        case GC::FUN_FRIEND:
            FriendHandler::getInstance().SendOpenFriend();
            FriendHandler::getInstance().sendRecommendFriend();
            return true;
        default:
            return false;
    }
}
