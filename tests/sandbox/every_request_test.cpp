// Every request the client can send, written by the client's own sender, reaches the real sandbox and is answered:
// on the reply number of its module and command unless its message says otherwise, or by no reply where the message
// has none. The table follows the senders of each module handler, one line each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <optional>

#include "framework/net/command_config.h"
#include "game/arena/high_ladder_handler.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/campaign/player_module_handler.h"
#include "game/campaign/team_fight_handler.h"
#include "game/chat/chat_handler.h"
#include "game/events/exercise_handler.h"
#include "game/explore/explore_handler.h"
#include "game/fight/engine/attack_record.h"
#include "game/fight/engine/fight_host.h"
#include "game/friends/friend_handler.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/customer_service_handler.h"
#include "game/items/pack_handler.h"
#include "game/items/phagocytosis_handler.h"
#include "game/login/create_role_handler.h"
#include "game/login/login_handler.h"
#include "game/login/login_messages.h"
#include "game/mail/mail_handler.h"
#include "game/ranking/ranking_handler.h"
#include "game/recruit/huan_ling_handler.h"
#include "game/shop/platform_order_handler.h"
#include "game/shop/web_shop_handler.h"
#include "game/tasks/task_handler.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox_rig.h"

namespace {

using C = CommandConfig;
using sandboxtest::SandboxRig;

// The veteran's region that has been out for most of a day.
constexpr int32_t kExploringRegion = 3;

struct Reply {
    int module = 0;  // the request form; 0 for a request with no reply
    int command = 0;
};

struct Case {
    Case(const char* sender, int module, int command, std::function<void()> send, std::optional<Reply> reply = {})
        : sender(sender), module(module), command(command), send(std::move(send)), reply(reply) {}
    const char* sender;
    int module, command;
    std::function<void()> send;
    std::optional<Reply> reply;  // where it differs from the request's own module and command
};

// One tutorial record as the guide writes it: its eleven fields in wire order.
struct GuideSample {
    void sendRecordBytes(GBytesArray& out) const {
        out.writeInt(1);
        out.writeUTF("first fight");
        out.writeInt(2);
        out.writeInt(9);
        out.writeUTF("2026-01-01 10:00:00");
        for (int i = 0; i < 6; ++i) out.writeInt(i);
    }
};

const std::vector<std::shared_ptr<GuideSample>>& guideRecords() {
    static const std::vector<std::shared_ptr<GuideSample>> records{std::make_shared<GuideSample>()};
    return records;
}

UserConnect loginOf(const std::string& account) {
    UserConnect login;
    login.account = account;
    login.serverId = "2";
    login.sign = "sign-" + account;
    login.platformId = "pf-sandbox";
    login.deviceModel = "desktop";
    login.platformName = "ad";
    return login;
}

class EveryRequest : public SandboxRig {
  protected:
    void SetUp() override {
        SandboxRig::SetUp();
        if (HasFatalFailure()) return;
        for (int module = 1; module <= 27; ++module) sockets.setModuleHandler(module | C::REPLY_BIT, &replies[module]);
    }
    void TearDown() override {
        for (int module = 1; module <= 27; ++module) sockets.setModuleHandler(module | C::REPLY_BIT, nullptr);
        SandboxRig::TearDown();
    }

    std::vector<Case> cases();
    std::string firstInvite();
    std::string firstFriend();
    int32_t idleRegion();
    std::string lastOrder();

    size_t requestIndex(int module, int command, size_t from) const {
        const auto& seen = server.requests();
        for (size_t i = from; i < seen.size(); ++i)
            if (seen[i].module == module && seen[i].command == command) return i;
        return seen.size();
    }

    void run(const Case& c) {
        SCOPED_TRACE(c.sender);
        std::map<int, size_t> before;
        for (auto& [module, recorder] : replies) before[module] = recorder.replies.size();
        const size_t from = server.requests().size();
        c.send();
        ASSERT_TRUE(pumpUntil([&] {
            MessageHanlder::update();
            return requestIndex(c.module, c.command, from) < server.requests().size();
        })) << c.sender
            << " did not send " << c.module << "/" << c.command;
        const Reply want = c.reply.value_or(Reply{c.module, c.command});
        auto answered = [&] {
            auto& got = replies[want.module].replies;
            for (size_t i = before[want.module]; i < got.size(); ++i)
                if (got[i].command == want.command) return true;
            return false;
        };
        if (want.module != 0) {
            EXPECT_TRUE(pumpUntil(answered, 2000)) << c.sender << " (" << c.module << "/" << c.command << ") got no "
                                                   << want.module << "/" << want.command;
        } else {
            pumpFor(60);
        }
        if (std::getenv("LASTLANE_REQUEST_TRACE")) {
            std::cout << c.module << "/" << c.command << " " << c.sender << " ->";
            for (auto& [module, recorder] : replies)
                for (size_t i = before[module]; i < recorder.replies.size(); ++i)
                    std::cout << " " << module << "/" << recorder.replies[i].command;
            std::cout << "\n";
        }
    }
};

// What the requests below name: the veteran's first invitation and friend, an idle exploration region, the last
// order that is not Apple's.
std::string EveryRequest::firstInvite() {
    const auto& invites = sandbox::friendsState("veteran").invites;
    return invites.empty() ? "" : invites.front();
}
std::string EveryRequest::firstFriend() {
    const auto& friends = sandbox::friendsState("veteran").friends;
    return friends.empty() ? "" : friends.front().id;
}
int32_t EveryRequest::idleRegion() {
    for (const auto& region : sandbox::exploreState(server, "veteran").regions)
        if (region.state == 1 && region.heroes.empty()) return region.id;
    return 0;
}
std::string EveryRequest::lastOrder() {
    for (const auto& [id, order] : server.shop.orders)
        if (!order.ios) return id;
    return "";
}

std::vector<Case> EveryRequest::cases() {
    auto* player = &MyHomeHandler::getInstance();
    auto* pack = &PackHandler::getInstance();
    auto* hero = &AttributeHandler::getInstance();
    auto* halo = &XianZhiHandler::getInstance();
    auto* recruit = &HuanLingHandler::getInstance();
    auto* tasks = &TaskHandler::getInstance();
    auto* refine = &PhagocytosisHandler::getInstance();
    auto* action = &ExerciseHandler::getInstance();
    auto* chat = &ChatHandler::getInstance();
    auto* arena = &HighLadderHandler::getInstance();
    auto* shop = &WebShopHandler::getInstance();
    auto* mail = &MailHandler::getInstance();
    auto* friends = &FriendHandler::getInstance();
    auto* boss = &BossFightHandler::getInstance();
    auto* ranking = &RankingHandler::getInstance();
    auto* tower = &PurificationHandler::getInstance();
    auto* team = &TeamFightHandler::getInstance();
    auto* order = &PlatformOrderHandler::getInstance();
    auto* service = &CustomerServiceHandler::getInstance();
    auto* explore = &ExploreHandler::getInstance();
    auto* war = &CountryFightHandler::getInstance();
    auto* role = &CreateRoleHandler::getInstance();
    auto* login = &LoginHandler::getInstance();
    // The lambdas outlive this call: they hold the singletons by pointer, and what else they read lives as long as the
    // program.
    static const std::vector<AttackRecord> none;
    static const std::array<int32_t, 6> lineUp{1, 2, 3, 4, 0, 0};
    static const OrderStrings orderStrings{"s", "s", "s", "s", "s", "s", "s", "101", "s", "s", "s", "s", "s", "s", "s"};
    return {
        // Role registration and login->
        {"SendRandomName", C::TYPE_REGISTER, C::ROLE_RANDOM_NAME, [=, this] { role->SendRandomName(); }},
        {"SendFirstActive", C::TYPE_REGISTER, C::ROLE_ACTIVE,
         [=, this] {
             RoleActive active;
             active.activeTime = "1785549000";
             active.deviceModel = "desktop";
             role->SendFirstActive(active);
         }},
        // The funnel report has no answer of its own: the overlay is taken away.
        {"SendLog", C::TYPE_REGISTER, C::ROLE_BRFORE_LOGIN, [=, this] { role->SendLog({.reachLoginTime = 10}); },
         Reply{C::TYPE_TOP, C::REMOVE_WAIT_PANEL}},
        // A login is answered with the player state of the role->
        {"sendLoginMess", C::TYPE_LOGIN, C::USER_CONNECT, [=, this] { login->sendLoginMess(loginOf("veteran")); },
         Reply{C::TYPE_PLAYER, C::GO_HOME}},
        {"sendRuoState", C::TYPE_LOGIN, C::STORY_EVENT_UPDATE, [=, this] { login->sendRuoState("0101"); }, Reply{}},
        {"SendGuideRecord", C::TYPE_LOGIN, C::ROLE_GUIDE, [=, this] { login->SendGuideRecord(guideRecords()); },
         Reply{C::TYPE_TOP, C::REMOVE_WAIT_PANEL}},
        // Player and stages.
        {"sendEnterFight", C::TYPE_PLAYER, C::MAP_NPC_ENTER_FIGHT, [=, this] { player->sendEnterFight(1001); }},
        {"sendAward", C::TYPE_PLAYER, C::MAP_NPC_FIGHT_AWARD,
         [=, this] { player->sendAward(1001, 1, 3, none, 0, 30); }},
        {"sendToFightOver", C::TYPE_PLAYER, C::MAP_NPC_ENTER_TALKEND, [=, this] { player->sendToFightOver(1001); }},
        {"sendExitFight", C::TYPE_PLAYER, C::MAP_NPC_QUIT_FIGHT, [=, this] { player->sendExitFight(); }},
        {"sendLife", C::TYPE_PLAYER, C::ENERGY_RELIVE, [=, this] { player->sendLife(); }},
        {"sendGetReward", C::TYPE_PLAYER, C::GET_WORLDMAP_AWARD, [=, this] { player->sendGetReward(1); }},
        {"sendSetTopit", C::TYPE_PLAYER, C::SET_PLAYER_HEAD, [=, this] { player->sendSetTopit(102); }},
        {"sendResetData", C::TYPE_PLAYER, C::RESET_STAGE_NUM_TIP, [=, this] { player->sendResetData(1101); }},
        {"sendReset", C::TYPE_PLAYER, C::RESET_STAGE_NUM, [=, this] { player->sendReset(1101); }},
        {"sendKillAutoFight", C::TYPE_PLAYER, C::FIGHT_KILL_AUTO, [=, this] { player->sendKillAutoFight(1001, 1); }},
        // Pack.
        // The stack's new count is the answer of a sale and of a use.
        {"sendSaleFromPack", C::TYPE_PACK, C::CMD_SELL_ITEM, [=, this] { pack->sendSaleFromPack(10020002, 1); },
         Reply{C::TYPE_PACK, C::CMD_PACKAGE_UPDATE}},
        {"sendUsePropS", C::TYPE_PACK, C::CMD_PACKAGE_USE, [=, this] { pack->sendUsePropS(10030001, 1); },
         Reply{C::TYPE_PACK, C::CMD_PACKAGE_UPDATE}},
        // Heroes.
        {"sendInstallItem", C::TYPE_PET, C::PET_EQUIP, [=, this] { hero->sendInstallItem(5, 20010002, 1); }},
        {"sendUnloadItem", C::TYPE_PET, C::PET_UNLOAD, [=, this] { hero->sendUnloadItem(5, 1); }},
        {"sendSkillUPlevel", C::TYPE_PET, C::PET_SKILL_UP, [=, this] { hero->sendSkillUPlevel(1, 1); }},
        {"sendTeamChange", C::TYPE_PET, C::PET_TEAM_CHANGE, [=, this] { hero->sendTeamChange(lineUp); }},
        {"sendQianLi", C::TYPE_PET, C::PET_VIEW_QIAN, [=, this] { hero->sendQianLi(1); }},
        {"sendInstallOther", C::TYPE_PET, C::PETOTHER_EQUIP, [=, this] { hero->sendInstallOther(1, 5, 0); }},
        {"sendUnloadOther", C::TYPE_PET, C::PETOTHER_UNLOAD, [=, this] { hero->sendUnloadOther(1, 0); }},
        {"sendInstallZhuShou", C::TYPE_PET, C::PET_EQUIP_HELP, [=, this] { hero->sendInstallZhuShou(1, 5, 0); }},
        {"sendTeamChangeXiao", C::TYPE_PET, C::PET_TEAM_CHANGE_HELP, [=, this] { hero->sendTeamChangeXiao(lineUp); }},
        {"sendUPJinHua", C::TYPE_PET, C::PET_UP_QIAN_LEVEL, [=, this] { hero->sendUPJinHua(1); }},
        {"sendJinHuaKa", C::TYPE_PET, C::PET_USE_QIAN_CARD, [=, this] { hero->sendJinHuaKa(1); }},
        {"sendExp", C::TYPE_PET, C::PET_USE_EXP_CARD, [=, this] { hero->sendExp(5, 10020001, 1); }},
        {"sendSparItem", C::TYPE_PET, C::CMD_GEMSTONE_EQUIP, [=, this] { hero->sendSparItem(1, 29000001, 21); }},
        // Halo and badge slots.
        {"sendHalo", C::TYPE_PLAYERBASE, C::CMD_VIEW_HALO, [=, this] { halo->sendHalo(); }},
        {"sendGuangZhuang", C::TYPE_PLAYERBASE, C::CMD_EQUIP_HALO, [=, this] { halo->sendGuangZhuang(28000001, 1); }},
        {"sendGuangXie", C::TYPE_PLAYERBASE, C::CMD_UNLOAD_HALO, [=, this] { halo->sendGuangXie(1); }},
        {"sendEvolve", C::TYPE_PLAYERBASE, C::CMD_VIEW_EVOLVE, [=, this] { halo->sendEvolve(1); }},
        {"sendPlayerID", C::TYPE_PLAYERBASE, C::CMD_PLAYER_INFO, [=, this] { halo->sendPlayerID(); }},
        // Recruitment.
        {"sendOpenZJHL", C::TYPE_HUANLING, C::C_VIEW_TRAVEL, [=, this] { recruit->sendOpenZJHL(); }},
        {"sendItemTravel", C::TYPE_HUANLING, C::C_ITEM_TRAVEL, [=, this] { recruit->sendItemTravel(0); }},
        {"sendOpenExchange", C::TYPE_HUANLING, C::C_CRYSTAL_LIST, [=, this] { recruit->sendOpenExchange(); }},
        {"sendUpdateExchange", C::TYPE_HUANLING, C::C_CRYSTAL_FRESH, [=, this] { recruit->sendUpdateExchange(); }},
        {"sendExchangeItem", C::TYPE_HUANLING, C::C_CRYSTAL_BUY, [=, this] { recruit->sendExchangeItem(1); }},
        // Tasks and settings.
        {"sendPlayerAchieve", C::TYPE_ACHIEVE, C::C_VIEW_TASK, [=, this] { tasks->sendPlayerAchieve(); }},
        // A claimed achievement comes back as the refreshed list.
        {"sendJuQingFinish", C::TYPE_ACHIEVE, C::C_GET_TASK_AWARD, [=, this] { tasks->sendJuQingFinish(1); },
         Reply{C::TYPE_ACHIEVE, C::C_VIEW_TASK}},
        {"sendOpen", C::TYPE_ACHIEVE, C::C_VIEW_EVERY_TASK, [=, this] { tasks->sendOpen(); }},
        {"sendRiChangFinish", C::TYPE_ACHIEVE, C::C_GET_EVERY_TASK_AWARD, [=, this] { tasks->sendRiChangFinish(1); }},
        {"sendOptionData", C::TYPE_ACHIEVE, C::CMD_VIEW_GAMESET, [=, this] { tasks->sendOptionData(); }},
        {"sendOption", C::TYPE_ACHIEVE, C::CMD_SET_GAMESET, [=, this] { tasks->sendOption(1, 0, 1); },
         Reply{C::TYPE_ACHIEVE, C::CMD_VIEW_GAMESET}},
        {"sendQuestWindow", C::TYPE_ACHIEVE, C::C_VIEW_TIMELIMIT_TASK, [=, this] { tasks->sendQuestWindow(1); }},
        {"sendGetQuestWindow", C::TYPE_ACHIEVE, C::C_GET_TIMELIMIT_TASK_AWARD,
         [=, this] { tasks->sendGetQuestWindow(1); }},
        // Refining.
        {"sendQualityMoney", C::TYPE_REFINE, C::CMD_EQUIP_VIEW, [=, this] { refine->sendQualityMoney(); }},
        {"sendEquipMix", C::TYPE_REFINE, C::CMD_EQUIP_MIX,
         [=, this] {
             refine->sendEquipMix(5, {20040001, 20040001, 20040001, 20040001, 20040001});
         }},
        {"sendPetEat", C::TYPE_REFINE, C::CMD_VIEW_PET_EAT, [=, this] { refine->sendPetEat(); }},
        {"sendmoneyEat", C::TYPE_REFINE, C::CMD_MONEY_EAT_PET, [=, this] { refine->sendmoneyEat(1, 1); }},
        {"sendgoldEat", C::TYPE_REFINE, C::CMD_VCOIN_EAT_PET, [=, this] { refine->sendgoldEat(1, 1); }},
        {"sendSacrificePet", C::TYPE_REFINE, C::CMD_PET_SACRIFICE, [=, this] { refine->sendSacrificePet(); }},
        {"sendPetSacrifice", C::TYPE_REFINE, C::CMD_VIEW_ONEPET_SACRIFICE, [=, this] { refine->sendPetSacrifice(9); }},
        {"sendSacrifice", C::TYPE_REFINE, C::CMD_SACRIFICE, [=, this] { refine->sendSacrifice(9); }},
        {"sendSacrificeBall", C::TYPE_REFINE, C::CMD_SACRIFICE_RED_POINT, [=, this] { refine->sendSacrificeBall(); }},
        // Actions and events.
        {"SendVip", C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP, [=, this] { action->SendVip(); }},
        {"SendCheckVip", C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP_UPDATE, [=, this] { action->SendCheckVip(); }},
        {"SendgetVipBag", C::TYPE_ACTION, C::CMD_ACTION_GET_VIP_AWARD, [=, this] { action->SendgetVipBag(1); }},
        // The client reads no reply to a gift code or the online reward: what they bring comes as other messages.
        {"SendLiPinMa", C::TYPE_ACTION, C::CMD_ACTION_GET_CODE, [=, this] { action->SendLiPinMa("LASTLANE2024"); },
         Reply{C::TYPE_PACK, C::CMD_MUCH_AWARD_NAME_NUM}},
        {"SendQianDao", C::TYPE_ACTION, C::CMD_ACTION_VIEW_REGIST_AWARD, [=, this] { action->SendQianDao(); }},
        {"sendGetQian", C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD,
         [=, this] { action->sendGetQian(sandbox::eventsState("veteran").days.front().code); }},
        {"sendNewAction", C::TYPE_ACTION, C::CMD_ACTION_VIEW, [=, this] { action->sendNewAction(); }},
        {"sendNewActionPoint", C::TYPE_ACTION, C::CMD_ACTION_VIEW_STAGE, [=, this] { action->sendNewActionPoint(1); }},
        {"sendNewActionAwards", C::TYPE_ACTION, C::CMD_ACTION_AWARDS_VIEW,
         [=, this] { action->sendNewActionAwards(1, 1); }},
        {"sendFight", C::TYPE_ACTION, C::CMD_ACTION_FIGHT, [=, this] { action->sendFight(1, 1); }},
        {"sendFightResult", C::TYPE_ACTION, C::CMD_ACTION_FIGHT_AWARD,
         [=, this] { action->sendFightResult(1, 1, 1, 3, none, 0, 30); }},
        {"sendNewActionBall", C::TYPE_ACTION, C::CMD_ACTION_ACTION_POINT, [=, this] { action->sendNewActionBall(); }},
        {"sendGetAward", C::TYPE_ACTION, C::CMD_ACTION_GET_ONLINE_AWARD, [=, this] { action->sendGetAward(); },
         Reply{C::TYPE_TOP, C::REMOVE_WAIT_PANEL}},
        {"sendAllFund0", C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS, [=, this] { action->sendAllFund0(); }},
        {"sendAllFund1", C::TYPE_ACTION, C::CMD_ACTION_VIEW_SERVER_FUNDS, [=, this] { action->sendAllFund1(); }},
        {"sendBuyFund", C::TYPE_ACTION, C::CMD_ACTION_BUY_FUNDS, [=, this] { action->sendBuyFund(); }},
        {"sendGetFund", C::TYPE_ACTION, C::CMD_ACTION_GET_FUNDS_AWARD, [=, this] { action->sendGetFund(1); }},
        {"sendGetAllFund", C::TYPE_ACTION, C::CMD_ACTION_GET_SERVER_FUNDS_AWARD,
         [=, this] { action->sendGetAllFund(sandbox::fundOffer().welfare.front().id); }},
        {"sendSeeRecharge", C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT, [=, this] { action->sendSeeRecharge(); }},
        {"sendGetRecharge", C::TYPE_ACTION, C::CMD_ACTION_GET_CHARGE_GIFT,
         [=, this] { action->sendGetRecharge(sandbox::fundOffer().gifts.front().id); }},
        {"SendHuoDong", C::TYPE_ACTION, C::CMD_ACTION_VIEW_MESSAGE, [=, this] { action->SendHuoDong(); }},
        {"SendMapNPCActive", C::TYPE_ACTION, C::CMD_ACTION_NPC_VIEW_MESSAGE,
         [=, this] { action->SendMapNPCActive(1001); }},
        // Chat.
        {"sendFreeCount", C::TYPE_CHAT, C::CMD_VIEW_CHAT, [=, this] { chat->sendFreeCount(); }},
        {"sendChatMessage", C::TYPE_CHAT, C::CMD_CHAT, [=, this] { chat->sendChatMessage(1, "大家好", ""); }},
        {"sendChatFriendMessage", C::TYPE_CHAT, C::CMD_FIND_FRIEND,
         [=, this] { chat->sendChatFriendMessage("p1001"); }},
        // The private tab has no reply of its own: the server clears its dot.
        {"sendViewPrivateChat", C::TYPE_CHAT, C::CMD_VIEW_PERSONAL_CHAT, [=, this] { chat->sendViewPrivateChat(); },
         Reply{C::TYPE_CHAT, C::CMD_PERSONAL_RED_POINT}},
        // Arena and trials.
        {"sendOpenLadder", C::TYPE_PVP, C::PVP_VIEW, [=, this] { arena->sendOpenLadder(); }},
        {"sendOpenTeams", C::TYPE_PVP, C::PVP_PLAYERINFO, [=, this] { arena->sendOpenTeams("bot1"); }},
        {"sendToPVPFight", C::TYPE_PVP, C::PVP_FIGHT, [=, this] { arena->sendToPVPFight(44); }},
        {"sendToPVPFightResult", C::TYPE_PVP, C::PVP_FIGHT_NEXT,
         [=, this] { arena->sendToPVPFightResult(44, 1, none, none, 30); }},
        {"sendOpenReward", C::TYPE_PVP, C::PVP_UPDATE_AWARD, [=, this] { arena->sendOpenReward(); }},
        {"sendUpdateIntegrate", C::TYPE_PVP, C::PVP_UPDATE_VALUE, [=, this] { arena->sendUpdateIntegrate(); }},
        {"sendExchange", C::TYPE_PVP, C::PVP_AWARD_CHANGE, [=, this] { arena->sendExchange(1, 1); }},
        {"clearCD", C::TYPE_PVP, C::PVP_CLEAR_CD, [=, this] { arena->clearCD(); }},
        {"resetNumTip", C::TYPE_PVP, C::PVP_RESET_USE_TOP, [=, this] { arena->resetNumTip(); }},
        {"SendResetPVPNum", C::TYPE_PVP, C::PVP_RESET_NUM, [=, this] { arena->SendResetPVPNum(); }},
        {"SendCheckReward", C::TYPE_PVP, C::PVP_REWARD, [=, this] { arena->SendCheckReward(); }},
        {"SendCheckFightRecord", C::TYPE_PVP, C::PVP_FIGHT_RECORD, [=, this] { arena->SendCheckFightRecord(); }},
        {"sendTraining", C::TYPE_PVP, C::TRIAL_VIEW, [=, this] { arena->sendTraining(); }},
        {"SendResetTrainingUI", C::TYPE_PVP, C::TRIAL_RESET, [=, this] { arena->SendResetTrainingUI(); }},
        {"SendRefreshFighter", C::TYPE_PVP, C::TRIAL_REFRESH, [=, this] { arena->SendRefreshFighter(); }},
        {"sendTrainingFight", C::TYPE_PVP, C::TRIAL_FIGHT, [=, this] { arena->sendTrainingFight(1); }},
        {"sendTrainingFightResult", C::TYPE_PVP, C::TRIAL_FIGHT_NEXT,
         [=, this] { arena->sendTrainingFightResult(1, 1, 100, none, 0, 30); }},
        {"SendOpenCheckProphetTip", C::TYPE_PVP, C::XZ_PLAYERINFO,
         [=, this] { arena->SendOpenCheckProphetTip("bot1"); }},
        // Shop.
        {"sendOpenList", C::TYPE_VALUEADD, C::CMD_SHOP_LIST, [=, this] { shop->sendOpenList(); }},
        {"sendBuy", C::TYPE_VALUEADD, C::CMD_SHOP_BUY, [=, this] { shop->sendBuy(1, 1); }},
        {"sendRecharge", C::TYPE_VALUEADD, C::CMD_FIRST_CHARGE_POINT, [=, this] { shop->sendRecharge(); }},
        {"sendBuyLiBao", C::TYPE_VALUEADD, C::CMD_GIFT_BUY, [=, this] { shop->sendBuyLiBao(1); }},
        {"sendOpenBuyVig", C::TYPE_VALUEADD, C::CMD_BUY_ENERGY_TOP, [=, this] { shop->sendOpenBuyVig(); }},
        {"sendBuyVig", C::TYPE_VALUEADD, C::CMD_BUY_ENERGY, [=, this] { shop->sendBuyVig(); }},
        {"SendCheckCharge", C::TYPE_VALUEADD, C::CMD_VIEW_CHARGE, [=, this] { shop->SendCheckCharge(); }},
        {"SendHandOfMidasTips", C::TYPE_VALUEADD, C::CMD_VIEW_GET_MONEY, [=, this] { shop->SendHandOfMidasTips(); }},
        {"SendHandOfMidasOnce", C::TYPE_VALUEADD, C::CMD_GET_MONEY, [=, this] { shop->SendHandOfMidasOnce(); }},
        {"SendHandOfMidasAll", C::TYPE_VALUEADD, C::CMD_GET_MORE_MONEY, [=, this] { shop->SendHandOfMidasAll(); }},
        {"sendSeeEveryday", C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD,
         [=, this] { shop->sendSeeEveryday(); }},
        {"sendEverydayAward", C::TYPE_VALUEADD, C::CMD_GET_DAY_CHARGE_AWARD, [=, this] { shop->sendEverydayAward(); }},
        {"sendAllEverydayAward", C::TYPE_VALUEADD, C::CMD_GET_HIGH_CHARGE_AWARD,
         [=, this] { shop->sendAllEverydayAward(); }},
        // Mail.
        {"sendOpenMail", C::TYPE_MAIL, C::CMD_MAILLIST, [=, this] { mail->sendOpenMail(); }},
        // The mail requests have no reply of their own: a new list shows what changed.
        {"sendViewed", C::TYPE_MAIL, C::CMD_MAIL_VIEW, [=, this] { mail->sendViewed("m2"); },
         Reply{C::TYPE_MAIL, C::CMD_MAILLIST}},
        {"sendGetMail", C::TYPE_MAIL, C::CMD_GET_MAIL, [=, this] { mail->sendGetMail("m2"); },
         Reply{C::TYPE_MAIL, C::CMD_MAILLIST}},
        {"sendGetAllMail", C::TYPE_MAIL, C::CMD_GET_ALL, [=, this] { mail->sendGetAllMail(); },
         Reply{C::TYPE_MAIL, C::CMD_MAILLIST}},
        // Friends and the message board.
        {"SendOpenFriend", C::TYPE_FRIEND, C::FRIEND_VIEW, [=, this] { friends->SendOpenFriend(); }},
        {"sendRecommendFriend", C::TYPE_FRIEND, C::RECOMMEND_FRIEND, [=, this] { friends->sendRecommendFriend(); }},
        // Four friend requests have no reply of their own (a reply on 10 or 13 would be read as the message board's): a
        // new recommendation, the energy collected and the friend list answer them.
        {"sendChangeRecommendFriend", C::TYPE_FRIEND, C::CHANGE_RECOMMEND_FRIEND,
         [=, this] { friends->sendChangeRecommendFriend(); }, Reply{C::TYPE_FRIEND, C::RECOMMEND_FRIEND}},
        {"SendFind", C::TYPE_FRIEND, C::FRIEND_SEARCH_VIEW, [=, this] { friends->SendFind("铁拳"); }},
        {"sendInviteFriend", C::TYPE_FRIEND, C::FRIEND_SEND, [=, this] { friends->sendInviteFriend("p1002"); }},
        {"SendOKInvite", C::TYPE_FRIEND, C::FRIEND_SEND_ACCEPT, [=, this] { friends->SendOKInvite(firstInvite()); }},
        {"sendRefuseInvite", C::TYPE_FRIEND, C::FRIEND_REFUSE, [=, this] { friends->sendRefuseInvite(firstInvite()); }},
        {"sendEnergyToFriend", C::TYPE_FRIEND, C::FRIEND_SEND_ENERGY,
         [=, this] { friends->sendEnergyToFriend(firstFriend()); }},
        {"SendGet", C::TYPE_FRIEND, C::FRIEND_ACCEPT_ENERGY, [=, this] { friends->SendGet(firstFriend()); }},
        {"SendDel", C::TYPE_FRIEND, C::FRIEND_DEL, [=, this] { friends->SendDel(firstFriend()); }},
        {"acceptRobotEnergy", C::TYPE_FRIEND, C::FRIEND_SPE_EGY_ACCEPT, [=, this] { friends->acceptRobotEnergy(); },
         Reply{C::TYPE_FRIEND, C::FRIEND_ACCEPT_ENERGY}},
        {"argeeRobotBeFriend", C::TYPE_FRIEND, C::FRIEND_SPE_FRIEND_ACCEPT,
         [=, this] { friends->argeeRobotBeFriend(); }, Reply{C::TYPE_FRIEND, C::FRIEND_VIEW}},
        // No field tells the board's view from a new recommendation, which shares its number: it is answered as that.
        {"SendLiuMian", C::TYPE_FRIEND, C::PLAYER_NOTE_VIEW, [=, this] { friends->SendLiuMian(); },
         Reply{C::TYPE_FRIEND, C::RECOMMEND_FRIEND}},
        {"SendPlayerInfoLiu", C::TYPE_FRIEND, C::PLAYER_NOTE_WRITE,
         [=, this] { friends->SendPlayerInfoLiu("", "留言"); }},
        {"SendPlayerDelLiu", C::TYPE_FRIEND, C::PLAYER_NOTE_DEL, [=, this] { friends->SendPlayerDelLiu(1, ""); }},
        {"SendPlayerJin", C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_VIEW, [=, this] { friends->SendPlayerJin(); }},
        {"SendInPlayerJin", C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_ADD,
         [=, this] { friends->SendInPlayerJin("p1005", "路人甲"); }},
        {"SendDelPlayerJin", C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_DEL,
         [=, this] { friends->SendDelPlayerJin("p1005"); }},
        // World boss->
        {"sendOpenWorldBossUI", C::TYPE_WORLDBOSS, C::CMD_BOSS_VIEW, [=, this] { boss->sendOpenWorldBossUI(); }},
        {"sendUpdateBoss", C::TYPE_WORLDBOSS, C::UPDATE_BOSS_VIEW, [=, this] { boss->sendUpdateBoss(); }},
        {"sendOpenWorldBossReward", C::TYPE_WORLDBOSS, C::CMD_BOSS_AWARD_VIEW,
         [=, this] { boss->sendOpenWorldBossReward(); }},
        {"sendOpenBossRank", C::TYPE_WORLDBOSS, C::WORLD_BOSS_RANK, [=, this] { boss->sendOpenBossRank(); }},
        {"sendOpenWorldBossMiji", C::TYPE_WORLDBOSS, C::WORLD_BOSS_MIJI, [=, this] { boss->sendOpenWorldBossMiji(); }},
        {"sendEnterWorldBossFight", C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT,
         [=, this] { boss->sendEnterWorldBossFight(1); }},
        {"sendAWardWorldBossFight", C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT_AWARD,
         [=, this] { boss->sendAWardWorldBossFight(1, 5000, 1, none, 0, 20); }},
        // Rankings and all-server achievements.
        {"sendPetRank", C::TYPE_LIST, C::CMD_PET_RANK, [=, this] { ranking->sendPetRank(); }},
        {"sendLevelRank", C::TYPE_LIST, C::CMD_LEVEL_RANK, [=, this] { ranking->sendLevelRank(); }},
        {"sendMainRank", C::TYPE_LIST, C::CMD_MAIN_NUM_RANK, [=, this] { ranking->sendMainRank(); }},
        {"sendSubRank", C::TYPE_LIST, C::CMD_SUB_NUM_RANK, [=, this] { ranking->sendSubRank(); }},
        {"sendServerAim", C::TYPE_LIST, C::CMD_VIW_SERVER_AIM, [=, this] { ranking->sendServerAim(); }},
        {"sendAchieveAllServerGiftRequest", C::TYPE_LIST, C::C_GET_ALLSERVER_AWARD,
         [=, this] { ranking->sendAchieveAllServerGiftRequest(1); }},
        {"sendAchieveAllMoBaiGiftRequest", C::TYPE_LIST, C::C_GET_AllMOBAI_AWARD,
         [=, this] { ranking->sendAchieveAllMoBaiGiftRequest(1); }},
        // Purification tower->
        {"SendPurificationView", C::TYPE_CLEAN, C::CLEAN_VIEW_DATA, [=, this] { tower->SendPurificationView(); }},
        {"sendEnterPuriFight", C::TYPE_CLEAN, C::CLEAN_FIGHT, [=, this] { tower->sendEnterPuriFight(); }},
        {"sendWardPuriFight", C::TYPE_CLEAN, C::CLEAN_FIGHT_AWARD,
         [=, this] { tower->sendWardPuriFight(1, none, 0, 30); }},
        {"SendResetView", C::TYPE_CLEAN, C::CLEAN_RESET, [=, this] { tower->SendResetView(); }},
        {"SendCheckRankList", C::TYPE_CLEAN, C::CLEAN_RANK_LIST, [=, this] { tower->SendCheckRankList(); }},
        {"SendWipeOut", C::TYPE_CLEAN, C::CLEAN_ATUO_FIGHT, [=, this] { tower->SendWipeOut(); }},
        {"SendWipeOutFastTips", C::TYPE_CLEAN, C::CLEAN_ATUO_FIGHT_FAST_TIP,
         [=, this] { tower->SendWipeOutFastTips(); }},
        {"SendGetReward", C::TYPE_CLEAN, C::CLEAN_GET_AWARD, [=, this] { tower->SendGetReward(); }},
        // Team fight.
        {"sendViewTeamInfo", C::TYPE_F_TEAM, C::CMD_TEAM_INFO, [=, this] { team->sendViewTeamInfo(); }},
        {"sendEndOneFight", C::TYPE_F_TEAM, C::CMD_TEAM_FIGHT_END, [=, this] { team->sendEndOneFight({}, true); }},
        // Recharge orders.
        {"SendOrderID", C::TYPE_CHARGE, C::C_CHARGE, [=, this] { order->SendOrderID(orderStrings); }},
        {"SendIOSOrderID", C::TYPE_CHARGE, C::C_APPLE_GETORDER, [=, this] { order->SendIOSOrderID(orderStrings); }},
        {"SendSuccessOrder", C::TYPE_CHARGE, C::C_APPLE_CHARGE,
         [=, this] {
             order->SendSuccessOrder({"sn", "receipt"});
         }},
        // The client has no reader for this number: an order paid through the kit comes back as a recharge.
        {"sendAndroidOrderCheck", C::TYPE_CHARGE, C::C_ANDROID_CHARGE,
         [=, this] { order->sendAndroidOrderCheck("paid:" + lastOrder()); },
         Reply{C::TYPE_VALUEADD, C::CMD_FIRST_CHARGE_POINT}},
        {"PHalvoraOrderHandler::SendOrderID", C::TYPE_HCHARGE, C::CHAL_CHARGE,
         [=, this] { PHalvoraOrderHandler::getInstance().SendOrderID(std::vector<std::string>(15, "101")); }},
        // Customer service->
        {"SendServiceTokenHttp", C::TYPE_HTTP, C::C_GET_TOKEN, [=, this] { service->SendServiceTokenHttp(); }},
        {"SendServiceIOSTokenHttp", C::TYPE_HTTP, C::C_GET_IOS_TOKEN,
         [=, this] { service->SendServiceIOSTokenHttp(); }},
        {"getMesIdentifyCodeHttp", C::TYPE_HTTP, C::C_SEND_MESSSAGE,
         [=, this] { service->getMesIdentifyCodeHttp("13800000000"); }},
        {"sendCheckIdentifyCodeHttp", C::TYPE_HTTP, C::C_CHECK_MESSAGE,
         [=, this] { service->sendCheckIdentifyCodeHttp("13800000000", "1234"); }},
        // Exploration.
        {"sendOpenJungleDefault", C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW, [=, this] { explore->sendOpenJungleDefault(); }},
        {"sendBeginJungle", C::TYPE_JUNGLE, C::JUNGLE_START_DAYE,
         [=, this] { explore->sendBeginJungle(idleRegion(), {1}); }},
        {"sendCheckJungle", C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD,
         [=, this] { explore->sendCheckJungle(kExploringRegion); }},
        {"sendGetReward", C::TYPE_JUNGLE, C::JUNGLE_ACHIEVE_AWARD,
         [=, this] { explore->sendGetReward(kExploringRegion); }},
        {"sendJungleBoss", C::TYPE_JUNGLE, C::JUNGLE_VIEW_BOSS, [=, this] { explore->sendJungleBoss(); }},
        {"sendEnterFight", C::TYPE_JUNGLE, C::JUNGLE_FIGHT, [=, this] { explore->sendEnterFight(); }},
        {"sendRewardFight", C::TYPE_JUNGLE, C::JUNGLE_FIGHT_AWARD,
         [=, this] { explore->sendRewardFight(1, none, 0, 30); }},
        // Camp war->
        {"sendSelCountry", C::TYPE_WAR, C::WAR_SELECT, [=, this] { war->sendSelCountry(1); }},
        {"sendGotoMap", C::TYPE_WAR, C::WAR_VIEW, [=, this] { war->sendGotoMap(); }},
        {"sendMapRandGo", C::TYPE_WAR, C::WAR_ENTER_RANDOM, [=, this] { war->sendMapRandGo(); }},
        {"sendGoto", C::TYPE_WAR, C::WAR_ENTER_SELECT, [=, this] { war->sendGoto(3); }},
        {"sendGotoCountry", C::TYPE_WAR, C::CITY_INFO, [=, this] { war->sendGotoCountry(); }},
        {"sendChickCountry", C::TYPE_WAR, C::BUY_ITEM_SHOP, [=, this] { war->sendChickCountry(3); }},
        {"sendBuy", C::TYPE_WAR, C::BUY_ITEM, [=, this] { war->sendBuy(3, 1); }},
        {"sendRepush", C::TYPE_WAR, C::REFRESH_PLAYER, [=, this] { war->sendRepush(); }},
        {"sendGotoFight", C::TYPE_WAR, C::WAR_FIGHT, [=, this] { war->sendGotoFight("w31"); }},
        {"sendCountryFightResult", C::TYPE_WAR, C::WAR_FIGHT_RESULT,
         [=, this] { war->sendCountryFightResult("w31", 1); }},
        {"sendClearCD", C::TYPE_WAR, C::CLEAR_CD, [=, this] { war->sendClearCD(); }},
        {"sendFightRecord", C::TYPE_WAR, C::FIGHT_RECORD, [=, this] { war->sendFightRecord(); }},
    };
}

TEST_F(EveryRequest, EachRequestOfTheClientIsAnsweredByTheSandbox) {
    {
        // What a combination and a sacrifice of the sample tables consume, and the lifetime card whose daily reward
        // is claimed.
        std::lock_guard guard(server.lock());
        auto& items = server.account("veteran").player.items;
        items.push_back({20040001, 5});
        items.push_back({10060001, 5});
        server.shop.lifeCard["veteran"] = 1;
    }
    connect();
    for (const Case& c : cases()) {
        run(c);
        if (HasFatalFailure()) return;
    }
}

// The one request only a new account sends: its role, after the introductory fight that its login brings.
TEST_F(EveryRequest, ANewAccountsRoleIsAnsweredWithItsPlayerState) {
    connect();
    run({"sendLoginMess", C::TYPE_LOGIN, C::USER_CONNECT,
         [] { LoginHandler::getInstance().sendLoginMess(loginOf("new")); }, Reply{C::TYPE_LOGIN, C::CREATE_FIGHT}});
    if (HasFatalFailure()) return;
    run({"SendCreatePlayer", C::TYPE_REGISTER, C::ROLE_CREATE,
         [] {
             RoleCreate role;
             role.account = "new";
             role.serverId = "2";
             role.roleName = "林远航";
             role.deviceCode = "IE:8K:A2corvel_pakru";
             CreateRoleHandler::getInstance().SendCreatePlayer(role);
         },
         Reply{C::TYPE_PLAYER, C::GO_HOME}});
    EXPECT_TRUE(server.account("new").hasRole);
}

}  // namespace
