// What a new login resets: the screens that belong to the old account, and every view's and board's data.
#include "framework/screens/base_pop_board.h"
#include "framework/screens/base_view.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/events/get_award.h"
#include "game/home/options_tips.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/login/login_platform_ui_view.h"
#include "game/tutorial/guide.h"

void LoginPlatformUIView::resetForNewLogin() {
    if (OptionsTips::getInstance().initLoadFinished) OptionsTips::getInstance().dispose();
    Guide::getInstance().dispose();
    TitleUI::getInstance().dispose();
}

void LoginPlatformUIView::clearAllData() {
    TitleUI::getInstance().updateData();
    GetAward::resetTimes();
    PackUIView::getInstance().updateData();
    FightWorldMapView::getInstance().updateData();
    for (BaseView* view : BaseView::baseViewClearVec()) view->updateData();
    for (BasePopBoard* board : BasePopBoard::boardClearVec()) board->updateData();
}
