/*
 * Turns a code and a caller into one jump: a request through the feature's handler, or a direct
 * change of view. taskGoTo is one switch, where a case turns away the callers it does not serve,
 * checks the opening level for some of the others, then acts. The helpers above it hold that level
 * gate and the three ways to open the world map: on a stage without a check, on a stage that must
 * be open to fight, or on a kind alone.
 */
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
#include "game/heroes/team_ui_view.h"
#include "game/home/title_ui.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/synthesis_ui_view.h"
#include "game/ranking/achievement_ui.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/shop/web_shop_handler.h"
#include "game/tasks/task_handler.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"

namespace {

using GC = GameConfig;

// True when the feature is open; else the toast of the level that opens it, at once or queued.
bool gateOpen(int32_t code, bool atOnce = true) {
    // getModelOpen gives -1 for an open feature and otherwise the level named in the toast. The
    // message call takes a queue flag, so atOnce goes in negated.
    const int32_t level = TitleUI::getInstance().getModelOpen(code);
    if (level == -1) return true;
    SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(level), 1, !atOnce);
    return false;
}

// A where-to-get row opens the map on its stage, whether or not it can be fought yet.
void sourceMap(int32_t stageId, int32_t kind) {
    NavigateManager& nav = NavigateManager::getInstance();
    FightWorldMapView& map = FightWorldMapView::getInstance();
    // The point is set before the view change, so the map has its target when it comes up.
    map.setOpenPoint(stageId, kind);
    nav.setCurrentView(&map, nav.getCurrentView());
}

// The level-up board's way to the purification tower and the training: the screen, then the prophet's board.
void withProphet(int32_t tipMark) {
    TitleUI& bar = TitleUI::getInstance();
    // The mark is set before the request, so it is in place whenever the answer arrives: 1 from
    // the purification case, 0 from the training case.
    bar.isTipMark = tipMark;
    HighLadderHandler::getInstance().SendOpenCheckProphetTip(bar.getMyPlayerID());
}

void plainMap(int32_t kind) {
    NavigateManager& nav = NavigateManager::getInstance();
    FightWorldMapView& map = FightWorldMapView::getInstance();
    map.curSelectType = kind;
    nav.setCurrentView(&map, nav.getCurrentView());
    // After the switch the map itself, not the screen before it, is the last model.
    nav.setLastModel(&map);
}

void stageMap(int32_t stageId, int32_t kind) {
    NavigateManager& nav = NavigateManager::getInstance();
    FightWorldMapView& map = FightWorldMapView::getInstance();
    Ref<StagePoint> stage = map.getDataByID(stageId, kind);
    // An unknown stage and one that cannot be fought yet end alike: a toast at once and no view
    // change. taskGoTo still returns true, since the refusal counts as an answer.
    if (!stage || !stage->isCanFight) {
        SystemPrompt::getInstance().addOneMessage("尚未开启该关卡！", 1, false);
        return;
    }
    map.setOpenPoint(stageId, kind);
    nav.setCurrentView(&map, nav.getCurrentView());
}

}  // namespace

bool taskGoTo(GoToCaller caller, int32_t code, int32_t stageId, const Ref<HeroRecord>& hero) {
    NavigateManager& nav = NavigateManager::getInstance();
    // Taken before any view change, so the cases below can still name the screen the jump started
    // from after setCurrentView has run.
    BaseView* current = nav.getCurrentView();
    const bool daily = caller == GoToCaller::DailyTask;
    const bool achievement = caller == GoToCaller::Achievement;
    const bool levelUp = caller == GoToCaller::LevelUp;
    const bool source = caller == GoToCaller::WhereToGet;
    const bool task = !levelUp && !source;
    // The seven-day board and the achievement rows name a stage for the three map codes.
    const bool stageForm = !daily && stageId != -1;
    switch (code) {
        case GC::USE_OPEN_RECHARGE:
            if (!task) return false;
            WebShopHandler::getInstance().vipboo = 0;
            WebShopHandler::getInstance().SendCheckCharge();
            return true;
        case GC::FUN_CALL:
            if (levelUp && !gateOpen(code, false)) return true;
            HuanLingHandler::getInstance().sendOpenZJHL();
            return true;
        case GC::FUN_GOLD:
            if (achievement || !task) return false;
            WebShopHandler::getInstance().SendHandOfMidasTips();
            return true;
        case GC::FUN_PVP:
            if (source) return false;
            HighLadderHandler::getInstance().sendOpenLadder();
            return true;
        case GC::FUN_WORLDBOSS:
            // Tasks pass without a gate. The second argument makes the toast immediate for a
            // where-to-get row and queued for the level-up board.
            if (!task && !gateOpen(code, source)) return true;
            BossFightHandler::getInstance().sendOpenWorldBossUI();
            return true;
        case GC::FUN_SHOP:
            if (levelUp) return false;
            if (achievement || source) nav.setLastModel(current);
            WebShopHandler::getInstance().sendOpenList();
            return true;
        case GC::FUN_DESCOVER:
            if (!task) return false;
            ExploreHandler::getInstance().sendOpenJungleDefault();
            return true;
        case GC::FUN_CLEAN:
            if (source) return false;
            if (levelUp && !gateOpen(code, false)) return true;
            PurificationHandler::getInstance().SendPurificationView();
            if (levelUp) withProphet(1);
            return true;
        case GC::FUN_TRIAL:
            if (!levelUp) return false;
            if (!gateOpen(code)) return true;
            HighLadderHandler::getInstance().sendTraining();
            withProphet(0);
            return true;
        case GC::FUN_SHOP_ENGINE:
            if (!task) return false;
            WebShopHandler::getInstance().sendOpenBuyVig();
            return true;
        case GC::FUN_GEN:
        case GC::FUN_HARD: {
            if (levelUp) return false;
            const int32_t kind = code == GC::FUN_GEN ? FightWorldMapView::TYPE_BASE : FightWorldMapView::TYPE_FIGHT;
            // A where-to-get row goes to its stage unchecked. Stage 12 from the seven-day board
            // goes through stageMap, while stage -1 from that board, or any stage from a daily
            // task, opens the plain map.
            if (source) {
                sourceMap(stageId, kind);
            } else if (stageForm) {
                stageMap(stageId, kind);
            } else {
                plainMap(kind);
            }
            return true;
        }
        case GC::FUN_ACTION:
            if (source) {
                sourceMap(stageId, FightWorldMapView::TYPE_ACTIVE);
            } else if (stageForm && !levelUp) {
                // Unlike the two codes above, this one also serves the level-up board, which takes
                // the request below even when it passes a stage.
                stageMap(stageId, FightWorldMapView::TYPE_ACTIVE);
            } else {
                ExerciseHandler::getInstance().sendNewAction();
            }
            return true;
        case GC::FUN_ACTION2:
        case GC::FUN_ACTION3:
            if (!levelUp) return false;
            ExerciseHandler::getInstance().sendNewAction();
            return true;
        case GC::FUN_OFFER:
            if (levelUp) return false;
            // Daily tasks and the seven-day board skip the level gate.
            if ((achievement || source) && !gateOpen(code)) return true;
            // A where-to-get row records the last model before the view changes, the others after
            // it; both record the same screen, because current was read at the top.
            if (source) nav.setLastModel(current);
            nav.setCurrentView(&SacrificeUIView::getInstance(), current);
            if (!source) nav.setLastModel(current);
            return true;
        case GC::USE_EQU_COMP:
            if (!task) return false;
            if (!gateOpen(code)) return true;
            nav.setCurrentView(&SynthesisUIView::getInstance(), current);
            nav.setLastModel(&SynthesisUIView::getInstance());
            return true;
        case GC::USE_CALL_EXCHANGE:
            if (!achievement && !source) return false;
            HuanLingHandler::getInstance().sendOpenExchange();
            return true;
        case GC::USE_PVP_EXCHANGE:
            if (!achievement && !source) return false;
            // The flag goes up before the request that opens the ladder, so it is already set when
            // the reply comes.
            HightLadderExchangeUIView::getInstance().isGoToExchange = true;
            HighLadderHandler::getInstance().sendOpenLadder();
            return true;
        case GC::FUN_UPCARD: {
            if (!achievement && !source) return false;
            // An achievement uses the card on the hero last shown on the hero screen; with none there is nobody.
            const Ref<HeroRecord> target = source ? hero : HeroUIView::getInstance().data;
            // With no hero nothing is sent and the result is false; a where-to-get caller that
            // leaves out the hero argument ends here too.
            if (target) AttributeHandler::getInstance().sendJinHuaKa(target->gameID);
            return target != nullptr;
        }
        case GC::FUN_FRIEND:
            if (source) return false;
            FriendHandler::getInstance().SendOpenFriend();
            FriendHandler::getInstance().sendRecommendFriend();
            return true;
        case GC::FUN_TEAM:
            if (!levelUp) return false;
            if (!gateOpen(code, false)) return true;
            nav.setLastModel(current);
            nav.setCurrentView(&TeamUIView::getInstance(), current);
            return true;
        case GC::FUN_TASK:
        case GC::FUN_AUTOFIGHT:
            // The level-up board leads both to the daily task board.
            if (!levelUp) return false;
            // Both codes are gated by the level of FUN_TASK, even when FUN_AUTOFIGHT came in.
            if (!gateOpen(GC::FUN_TASK)) return true;
            // The map is recorded as the last model, not the current screen as in the cases around
            // it.
            nav.setLastModel(&FightWorldMapView::getInstance());
            TaskHandler::getInstance().sendOpen();
            return true;
        case GC::USE_ACHIEVEMENT_SORT:
            if (!levelUp) return false;
            nav.setLastModel(current);
            AchievementUI::getInstance().open(current);
            return true;
        default:
            return false;
    }
}
