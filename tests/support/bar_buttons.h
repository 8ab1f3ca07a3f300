#pragma once
// What each of the top bar's buttons does from home: the request it sends, or the view it opens and the bar's mode
// that view sets. The home journey checks these; steady counts opens them round after round.
#include <vector>

#include "framework/net/command_config.h"
#include "framework/screens/base_view.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "game/items/pet_pack_ui_view.h"

struct BarButtonAct {
    TitleUI::Button button;
    int module = 0, command = 0;  // the request, or 0
    BaseView* view = nullptr;     // the view, or null
    int mode = -1;                // the bar's mode that the view sets, or -1
};

inline std::vector<BarButtonAct> barButtonActs() {
    using B = TitleUI::Button;
    using C = CommandConfig;
    return {
        {B::Mail, C::TYPE_MAIL, C::CMD_MAILLIST},
        {B::Arena, C::TYPE_PVP, C::PVP_VIEW},
        {B::Supply, C::TYPE_HUANLING, C::C_VIEW_TRAVEL},
        {B::Shop, C::TYPE_VALUEADD, C::CMD_SHOP_LIST},
        {B::Money, C::TYPE_VALUEADD, C::CMD_VIEW_GET_MONEY},
        {B::Gold, C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP},
        {B::CampWar, C::TYPE_WAR, C::WAR_SELECT},
        {B::Tasks, C::TYPE_ACHIEVE, C::C_VIEW_EVERY_TASK},
        {B::Friends, C::TYPE_FRIEND, C::FRIEND_VIEW},
        {B::Chat, C::TYPE_CHAT, C::CMD_VIEW_CHAT},
        {B::WorldMap, 0, 0, &FightWorldMapView::getInstance(), TitleUI::SHOW_TYPE2},
        {B::Heroes, 0, 0, &PetPackUIView::getInstance(), TitleUI::SHOW_TYPE1},
        {B::Items, 0, 0, &PackUIView::getInstance(), TitleUI::SHOW_TYPE1},
        {B::Team, 0, 0, &TeamUIView::getInstance(), TitleUI::SHOW_TYPE1},
        {B::SignIn, C::TYPE_ACTION, C::CMD_ACTION_VIEW_REGIST_AWARD},
        {B::Activities, C::TYPE_ACTION, C::CMD_ACTION_VIEW},
        {B::Announce, C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD},
        {B::Achievements, C::TYPE_ACHIEVE, C::C_VIEW_TASK},
    };
}
