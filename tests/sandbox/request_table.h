/*
 * Builds a list of deferred client requests, where a row pairs a send with the number it goes out
 * on and the number its answer is expected on. prepareVeteran has to stock the account before the
 * sends that spend from it, and the rows are meant to run in list order on a client connected to
 * the same sandbox. Building the list sends nothing. The small lookup functions read the sandbox's
 * books when a send runs, so a later row sees what earlier rows changed. All of them read the
 * account "veteran", which is also the one the login row signs in.
 */
#pragma once
// Every request the client can send, one line for each sender of each module handler, with the answer the sandbox
// gives it: on the reply number of its own module and command unless its message says otherwise, or none. Written by
// the client's own senders, so each is a well-formed sample.
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/net/command_config.h"
#include "game/arena/high_ladder_handler.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/campaign/my_home_handler.h"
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
#include "game/shop/p_halvora_order_handler.h"
#include "game/shop/platform_order_handler.h"
#include "game/shop/web_shop_handler.h"
#include "game/tasks/task_handler.h"
#include "game/tower/purification_handler.h"
#include "game/world_boss/boss_fight_handler.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"

namespace requesttable {

using C = CommandConfig;

// The veteran's region that has been out for most of a day.
inline constexpr int32_t EXPLORING_REGION = 3;

// Records just the number of an answer, not its content. Whether a row has one of these at all
// carries meaning too; see the reply member of Case.
struct Reply {
    // A login's answer is entered here as TYPE_PLAYER with GO_HOME, while login_dots_test.cpp
    // finds the same message in the received frames under TYPE_PLAYEROUT. Code that compares a row
    // with received frames has to turn the module into its reply form first.
    int module = 0;  // the request form; 0 for a request with no reply
    int command = 0;
};

// One row of the table. The braced list in everyRequest is copied into the returned vector, so a
// row has to stay copyable. That also holds for what a send captures: std::function does not
// accept a lambda that owns a move-only object such as a unique_ptr.
struct Case {
    // Not explicit, so that a row can be written as plain braces. The default {} is an optional
    // without a value, which differs from Reply{}: a row ending in {} would still expect an answer
    // on its own number, while a row ending in Reply{} expects none.
    Case(const char* who, int moduleNumber, int commandNumber, std::function<void()> sendIt,
         std::optional<Reply> answer = {})
        : sender(who), module(moduleNumber), command(commandNumber), send(std::move(sendIt)), reply(answer) {}
    // A borrowed pointer that is not copied, so it has to outlive the row; the table passes string
    // literals. The name is a label and not a key: sendEnterFight, sendGetReward and sendBuy each
    // stand in two rows, for different modules. Use the module and command as well to tell rows
    // apart.
    const char* sender;
    // Written by hand beside the send and not taken from it. When a sender starts to use another
    // number, the row has to change with it, or it describes a request that is no longer sent.
    int module, command;
    // Runs after everyRequest has returned, when that function's locals are gone. A capture by
    // reference to one of them would dangle, which is why the rows capture with [=]. It takes no
    // arguments: what a request names is either fixed in the lambda or looked up at the moment of
    // sending.
    std::function<void()> send;
    // Three cases. Without a value the answer comes on the request's own number: sendMainRank
    // expects TYPE_LIST with CMD_MAIN_NUM_RANK. With a module set it comes there instead:
    // sendOption goes out as CMD_SET_GAMESET and expects CMD_VIEW_GAMESET. With module 0, as in
    // sendRuoState, no answer is expected. Check for a value before reading the module, since "no
    // value" and "module 0" mean opposite things.
    std::optional<Reply> reply;  // where it differs from the request's own module and command
};

// One tutorial record as the guide writes it: its eleven fields in wire order.
struct GuideSample {
    // GuideSample has no base class, so the guide's sender can reach this writer just by its name
    // and signature; keep both as they are. It is const because the records are handed out as a
    // shared constant list.
    void sendRecordBytes(GBytesArray& out) const {
        out.writeInt(1);
        out.writeUTF("first fight");
        out.writeInt(2);
        out.writeInt(9);
        out.writeUTF("2026-01-01 10:00:00");
        // The five writes above and these six make the eleven fields; the six carry 0, 1, 2, 3, 4
        // and 5. The writes hold values without names, so a field left out or moved changes the
        // meaning of what follows it.
        for (int i = 0; i < 6; ++i) out.writeInt(i);
    }
};

// Returns a reference to a list that lives as long as the program, so a sender may hold on to it
// after the call. As the function is inline, the source files that include this header share one
// list.
inline const std::vector<std::shared_ptr<GuideSample>>& guideRecords() {
    // Built on the first call, and C++ guarantees that this happens once even when threads race
    // for it. The list holds a single record, so the guide request carries exactly one.
    static const std::vector<std::shared_ptr<GuideSample>> records{std::make_shared<GuideSample>()};
    return records;
}

// Builds the login for a given account; fields not set here keep the defaults of UserConnect. The
// table calls it with "veteran", and that name has to agree with the one the lookups below use.
// With another account signed in, the later rows would send invitations, friends and regions taken
// from a different player's books.
inline UserConnect loginOf(const std::string& account) {
    UserConnect login;
    login.account = account;
    // Sent as text, not as a number.
    login.serverId = "2";
    // Derived from the account, so the two stay in step: "veteran" gives "sign-veteran". It is
    // plain text and does not depend on the other login fields, which can change without touching
    // it.
    login.sign = "sign-" + account;
    login.platformId = "pf-sandbox";
    login.deviceModel = "desktop";
    login.platformName = "ad";
    return login;
}

// What the requests below name: the veteran's first invitation and friend, an idle exploration region, the last
// order that is not Apple's.
inline std::string firstInvite() {
    // Read anew on each call. The accepting row and the refusing row both call this, one after the
    // other, so the refusal names whatever heads the list once the acceptance has been handled,
    // not a name remembered from before.
    const auto& invites = sandbox::friendsState("veteran").invites;
    // The result is a copy, so it stays valid when the server then takes the invitation off the
    // list. With no invitations the name is empty and the request is still sent.
    return invites.empty() ? "" : invites.front();
}
// Used by three rows in this order: energy sent to the friend, energy collected from the friend,
// friend deleted. The deletion comes last because the other two need someone on the list. Moved
// ahead of them, it would make them name the next friend, or nobody.
inline std::string firstFriend() {
    const auto& friends = sandbox::friendsState("veteran").friends;
    // Takes the id and not the displayed name, as the friend requests go by id. An empty list
    // gives an empty id, so a caller has to make sure the sample has a friend if the request is to
    // mean anything.
    return friends.empty() ? "" : friends.front().id;
}
// Finds a region that an exploration can start in, for sendBeginJungle. The scan goes in list
// order and takes the first match, so the same books give the same region.
inline int32_t idleRegion(sandbox::Sandbox& server) {
    // Both conditions count: the region has to be in state 1 and have no heroes in it. A region
    // under way is in another state, as login_dots_test.cpp shows by setting state 2 together with
    // a start time, so EXPLORING_REGION is passed over while it is out.
    for (const auto& region : sandbox::exploreState(server, "veteran").regions)
        if (region.state == 1 && region.heroes.empty()) return region.id;
    // 0 stands for "none found". The exploration tests collect from regions 1 and 2 for the list's
    // indices 0 and 1, so ids there start above it. The caller does not check: with no idle region
    // the start request goes out naming region 0.
    return 0;
}
// Supplies the order number for sendAndroidOrderCheck. It has to be called at sending time, since
// the order it looks for is made by a row further up; looked up while the table is being built, it
// could not see that order.
inline std::string lastOrder(sandbox::Sandbox& server) {
    // Stops at the first order that is not marked ios, so the iteration order of the container
    // decides which one is returned when there are several. The Apple order requested just before
    // the check is skipped by its mark, not by its position.
    for (const auto& [id, order] : server.shop.orders)
        if (!order.ios) return id;
    // With no such order the check sends "paid:" with nothing behind it; with an order "A7" it
    // would send "paid:A7".
    return "";
}

// What a combination and a sacrifice of the sample tables consume, and the lifetime card whose daily reward is
// claimed; under the sandbox's lock.
inline void prepareVeteran(sandbox::Sandbox& sandbox) {
    // The reference matters: without the & the pushes would land in a copy and the account's pack
    // would stay as it was. The entries are appended and not merged with a stack of the same code,
    // so calling this function twice on one sandbox adds them twice.
    auto& items = sandbox.account("veteran").player.items;
    // Five pieces, because sendEquipMix names 20040001 five times. The stack covers that one
    // combination and leaves nothing over, so a second combination row would need a larger count
    // here.
    items.push_back({20040001, 5});
    // Souls for the sacrifice and for the first hero's fourth star, whose points it holds.
    items.push_back({10060001, 35});
    // Of the 35 souls above, the sacrifice of target 9 takes five, as login_dots_test.cpp shows,
    // and 30 remain for the star. This value is set and not added, so it replaces whatever points
    // the hero had. The index is not checked: the veteran's sample player has to be loaded, with
    // at least one hero, before this runs.
    sandbox.account("veteran").player.heroes[0].evolution = 30;
    // An assignment, so unlike the two pushes it can be repeated without changing the result.
    sandbox.shop.lifeCard["veteran"] = 1;
}

// Every sender once, in an order that lets each find what it names: a fight before its result, an order before its
// check. The sandbox is the one the client is connected to.
inline std::vector<Case> everyRequest(sandbox::Sandbox& sandbox) {
    // The rows capture this pointer. Capturing the parameter itself with [=] would copy the whole
    // sandbox, and the lookups would then read books the server no longer changes. The sandbox has
    // to outlive the returned rows. The parameter shares its name with the namespace, but a name
    // in front of :: is looked up among namespaces and types, so sandbox::fundOffer() below still
    // means the namespace.
    sandbox::Sandbox* server = &sandbox;
    // Pointers and not references for the same reason: [=] on a reference copies the object behind
    // it, so the rows would talk to copies of the handlers instead of the ones the client uses.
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
    // The login row comes after the registration rows and before those that act on a player, so
    // the requests after it go out as the veteran. A new row that needs a player belongs below it.
    auto* login = &LoginHandler::getInstance();
    // The lambdas outlive this call: they hold the singletons by pointer, and what else they read lives as long as the
    // program.
    static const std::vector<AttackRecord> none;
    // Six places, filled with 1 to 4 and two zeros, and sent unchanged by both sendTeamChange and
    // sendTeamChangeXiao. Being static, it is not captured: the lambdas refer to this one object,
    // and so they do for the empty list above, which the fight results pass as their attack
    // records.
    static const std::array<int32_t, 6> lineUp{1, 2, 3, 4, 0, 0};
    // Fifteen strings, the eighth of them "101" and the rest filler. The ordinary and the Apple
    // order request share them. The PHalvoraOrderHandler row passes fifteen as well, but "101" in
    // all places; its parentheses matter, since vector(15, "101") means fifteen copies.
    static const OrderStrings orderStrings{"s", "s", "s", "s", "s", "s", "s", "101", "s", "s", "s", "s", "s", "s", "s"};
    // Row order is part of the contract. A fight is entered before its result is reported, with
    // matching arguments: stage 1001, arena place 44, war opponent "w31". What is put on comes
    // before what is taken off, as with slot 1 of hero 5 or the halo. The robot becomes a friend
    // before its energy is accepted, and "p1005" is blocked before being unblocked. When adding a
    // row, look for what it uses up or removes, and place it after the rows that still need it.
    return {
        // Role registration and login.
        {"SendRandomName", C::TYPE_REGISTER, C::ROLE_RANDOM_NAME, [=] { role->SendRandomName(); }},
        {"SendFirstActive", C::TYPE_REGISTER, C::ROLE_ACTIVE,
         [=] {
             // A local of the lambda, so it is built afresh on each send and nothing has to be
             // kept alive for it. Two fields are filled, the time as text; the rest go out with
             // their defaults.
             RoleActive active;
             active.activeTime = "1785549000";
             active.deviceModel = "desktop";
             role->SendFirstActive(active);
         }},
        // The funnel report has no answer of its own: the overlay is taken away.
        {"SendLog", C::TYPE_REGISTER, C::ROLE_BRFORE_LOGIN, [=] { role->SendLog({.reachLoginTime = 10}); },
         Reply{C::TYPE_TOP, C::REMOVE_WAIT_PANEL}},
        // A login is answered with the player state of the role.
        {"sendLoginMess", C::TYPE_LOGIN, C::USER_CONNECT, [=] { login->sendLoginMess(loginOf("veteran")); },
         Reply{C::TYPE_PLAYER, C::GO_HOME}},
        {"sendRuoState", C::TYPE_LOGIN, C::STORY_EVENT_UPDATE, [=] { login->sendRuoState("0101"); }, Reply{}},
        {"SendGuideRecord", C::TYPE_LOGIN, C::ROLE_GUIDE, [=] { login->SendGuideRecord(guideRecords()); },
         Reply{C::TYPE_TOP, C::REMOVE_WAIT_PANEL}},
        // Player and stages.
        {"sendEnterFight", C::TYPE_PLAYER, C::MAP_NPC_ENTER_FIGHT, [=] { player->sendEnterFight(1001); }},
        {"sendAward", C::TYPE_PLAYER, C::MAP_NPC_FIGHT_AWARD, [=] { player->sendAward(1001, 1, 3, none, 0, 30); }},
        {"sendToFightOver", C::TYPE_PLAYER, C::MAP_NPC_ENTER_TALKEND, [=] { player->sendToFightOver(1001); }},
        {"sendExitFight", C::TYPE_PLAYER, C::MAP_NPC_QUIT_FIGHT, [=] { player->sendExitFight(); }},
        {"sendLife", C::TYPE_PLAYER, C::ENERGY_RELIVE, [=] { player->sendLife(); }},
        {"sendGetReward", C::TYPE_PLAYER, C::GET_WORLDMAP_AWARD, [=] { player->sendGetReward(1); }},
        {"sendSetTopit", C::TYPE_PLAYER, C::SET_PLAYER_HEAD, [=] { player->sendSetTopit(102); }},
        {"sendResetData", C::TYPE_PLAYER, C::RESET_STAGE_NUM_TIP, [=] { player->sendResetData(1101); }},
        {"sendReset", C::TYPE_PLAYER, C::RESET_STAGE_NUM, [=] { player->sendReset(1101); }},
        {"sendKillAutoFight", C::TYPE_PLAYER, C::FIGHT_KILL_AUTO, [=] { player->sendKillAutoFight(1001, 1); }},
        // Pack.
        // The stack's new count is the answer of a sale and of a use.
        {"sendSaleFromPack", C::TYPE_PACK, C::CMD_SELL_ITEM, [=] { pack->sendSaleFromPack(10020002, 1); },
         Reply{C::TYPE_PACK, C::CMD_PACKAGE_UPDATE}},
        {"sendUsePropS", C::TYPE_PACK, C::CMD_PACKAGE_USE, [=] { pack->sendUsePropS(10030001, 1); },
         Reply{C::TYPE_PACK, C::CMD_PACKAGE_UPDATE}},
        // Heroes.
        {"sendInstallItem", C::TYPE_PET, C::PET_EQUIP, [=] { hero->sendInstallItem(5, 20010002, 1); }},
        {"sendUnloadItem", C::TYPE_PET, C::PET_UNLOAD, [=] { hero->sendUnloadItem(5, 1); }},
        {"sendSkillUPlevel", C::TYPE_PET, C::PET_SKILL_UP, [=] { hero->sendSkillUPlevel(1, 1); }},
        {"sendTeamChange", C::TYPE_PET, C::PET_TEAM_CHANGE, [=] { hero->sendTeamChange(lineUp); }},
        {"sendInstallOther", C::TYPE_PET, C::PETOTHER_EQUIP, [=] { hero->sendInstallOther(1, 5, 0); }},
        {"sendUnloadOther", C::TYPE_PET, C::PETOTHER_UNLOAD, [=] { hero->sendUnloadOther(1, 0); }},
        {"sendTeamChangeXiao", C::TYPE_PET, C::PET_TEAM_CHANGE_HELP, [=] { hero->sendTeamChangeXiao(lineUp); }},
        {"sendUPJinHua", C::TYPE_PET, C::PET_UP_QIAN_LEVEL, [=] { hero->sendUPJinHua(1); }},
        {"sendJinHuaKa", C::TYPE_PET, C::PET_USE_QIAN_CARD, [=] { hero->sendJinHuaKa(1); }},
        {"sendExp", C::TYPE_PET, C::PET_USE_EXP_CARD, [=] { hero->sendExp(5, 10020001, 1); }},
        {"sendSparItem", C::TYPE_PET, C::CMD_GEMSTONE_EQUIP, [=] { hero->sendSparItem(1, 29000001, 21); }},
        // Halo and badge slots.
        {"sendHalo", C::TYPE_PLAYERBASE, C::CMD_VIEW_HALO, [=] { halo->sendHalo(); }},
        {"sendGuangZhuang", C::TYPE_PLAYERBASE, C::CMD_EQUIP_HALO, [=] { halo->sendGuangZhuang(28000001, 1); }},
        {"sendGuangXie", C::TYPE_PLAYERBASE, C::CMD_UNLOAD_HALO, [=] { halo->sendGuangXie(1); }},
        {"sendEvolve", C::TYPE_PLAYERBASE, C::CMD_VIEW_EVOLVE, [=] { halo->sendEvolve(1); }},
        {"sendPlayerID", C::TYPE_PLAYERBASE, C::CMD_PLAYER_INFO, [=] { halo->sendPlayerID(); }},
        // Recruitment.
        {"sendOpenZJHL", C::TYPE_HUANLING, C::C_VIEW_TRAVEL, [=] { recruit->sendOpenZJHL(); }},
        {"sendItemTravel", C::TYPE_HUANLING, C::C_ITEM_TRAVEL, [=] { recruit->sendItemTravel(0); }},
        {"sendOpenExchange", C::TYPE_HUANLING, C::C_CRYSTAL_LIST, [=] { recruit->sendOpenExchange(); }},
        {"sendUpdateExchange", C::TYPE_HUANLING, C::C_CRYSTAL_FRESH, [=] { recruit->sendUpdateExchange(); }},
        {"sendExchangeItem", C::TYPE_HUANLING, C::C_CRYSTAL_BUY, [=] { recruit->sendExchangeItem(1); }},
        // Tasks and settings.
        {"sendPlayerAchieve", C::TYPE_ACHIEVE, C::C_VIEW_TASK, [=] { tasks->sendPlayerAchieve(); }},
        // A claimed achievement comes back as the refreshed list.
        {"sendJuQingFinish", C::TYPE_ACHIEVE, C::C_GET_TASK_AWARD, [=] { tasks->sendJuQingFinish(1); },
         Reply{C::TYPE_ACHIEVE, C::C_VIEW_TASK}},
        {"sendOpen", C::TYPE_ACHIEVE, C::C_VIEW_EVERY_TASK, [=] { tasks->sendOpen(); }},
        {"sendRiChangFinish", C::TYPE_ACHIEVE, C::C_GET_EVERY_TASK_AWARD, [=] { tasks->sendRiChangFinish(1); }},
        {"sendOption", C::TYPE_ACHIEVE, C::CMD_SET_GAMESET, [=] { tasks->sendOption(1, 0, 1); },
         Reply{C::TYPE_ACHIEVE, C::CMD_VIEW_GAMESET}},
        {"sendQuestWindow", C::TYPE_ACHIEVE, C::C_VIEW_TIMELIMIT_TASK, [=] { tasks->sendQuestWindow(1); }},
        {"sendGetQuestWindow", C::TYPE_ACHIEVE, C::C_GET_TIMELIMIT_TASK_AWARD, [=] { tasks->sendGetQuestWindow(201); }},
        // Refining.
        {"sendQualityMoney", C::TYPE_REFINE, C::CMD_EQUIP_VIEW, [=] { refine->sendQualityMoney(); }},
        {"sendEquipMix", C::TYPE_REFINE, C::CMD_EQUIP_MIX,
         [=] {
             // The five codes match the stack of five that prepareVeteran adds; change the two
             // together. Without that preparation the request may name more pieces than the pack
             // holds.
             refine->sendEquipMix(5, {20040001, 20040001, 20040001, 20040001, 20040001});
         }},
        {"sendPetEat", C::TYPE_REFINE, C::CMD_VIEW_PET_EAT, [=] { refine->sendPetEat(); }},
        {"sendmoneyEat", C::TYPE_REFINE, C::CMD_MONEY_EAT_PET, [=] { refine->sendmoneyEat(1, 1); }},
        {"sendgoldEat", C::TYPE_REFINE, C::CMD_VCOIN_EAT_PET, [=] { refine->sendgoldEat(1, 1); }},
        {"sendSacrificePet", C::TYPE_REFINE, C::CMD_PET_SACRIFICE, [=] { refine->sendSacrificePet(); }},
        {"sendPetSacrifice", C::TYPE_REFINE, C::CMD_VIEW_ONEPET_SACRIFICE, [=] { refine->sendPetSacrifice(9); }},
        {"sendSacrifice", C::TYPE_REFINE, C::CMD_SACRIFICE, [=] { refine->sendSacrifice(9); }},
        {"sendSacrificeBall", C::TYPE_REFINE, C::CMD_SACRIFICE_RED_POINT, [=] { refine->sendSacrificeBall(); }},
        // Actions and events.
        {"SendVip", C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP, [=] { action->SendVip(); }},
        {"SendCheckVip", C::TYPE_ACTION, C::CMD_ACTION_VIEW_VIP_UPDATE, [=] { action->SendCheckVip(); }},
        {"SendgetVipBag", C::TYPE_ACTION, C::CMD_ACTION_GET_VIP_AWARD, [=] { action->SendgetVipBag(1); }},
        // The client reads no reply to a gift code or the online reward: what they bring comes as other messages.
        {"SendLiPinMa", C::TYPE_ACTION, C::CMD_ACTION_GET_CODE, [=] { action->SendLiPinMa("LASTLANE2024"); },
         Reply{C::TYPE_PACK, C::CMD_MUCH_AWARD_NAME_NUM}},
        {"SendQianDao", C::TYPE_ACTION, C::CMD_ACTION_VIEW_REGIST_AWARD, [=] { action->SendQianDao(); }},
        {"sendGetQian", C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD,
         [=] { action->sendGetQian(sandbox::eventsState("veteran").days.front().code); }},
        {"sendNewAction", C::TYPE_ACTION, C::CMD_ACTION_VIEW, [=] { action->sendNewAction(); }},
        {"sendNewActionPoint", C::TYPE_ACTION, C::CMD_ACTION_VIEW_STAGE, [=] { action->sendNewActionPoint(1); }},
        {"sendNewActionAwards", C::TYPE_ACTION, C::CMD_ACTION_AWARDS_VIEW, [=] { action->sendNewActionAwards(1, 1); }},
        {"sendFight", C::TYPE_ACTION, C::CMD_ACTION_FIGHT, [=] { action->sendFight(1, 1); }},
        {"sendFightResult", C::TYPE_ACTION, C::CMD_ACTION_FIGHT_AWARD,
         [=] { action->sendFightResult(1, 1, 1, 3, none, 0, 30); }},
        {"sendNewActionBall", C::TYPE_ACTION, C::CMD_ACTION_ACTION_POINT, [=] { action->sendNewActionBall(); }},
        {"sendGetAward", C::TYPE_ACTION, C::CMD_ACTION_GET_ONLINE_AWARD, [=] { action->sendGetAward(); },
         Reply{C::TYPE_TOP, C::REMOVE_WAIT_PANEL}},
        {"sendAllFund0", C::TYPE_ACTION, C::CMD_ACTION_VIEW_FUNDS, [=] { action->sendAllFund0(); }},
        {"sendAllFund1", C::TYPE_ACTION, C::CMD_ACTION_VIEW_SERVER_FUNDS, [=] { action->sendAllFund1(); }},
        {"sendBuyFund", C::TYPE_ACTION, C::CMD_ACTION_BUY_FUNDS, [=] { action->sendBuyFund(); }},
        {"sendGetFund", C::TYPE_ACTION, C::CMD_ACTION_GET_FUNDS_AWARD, [=] { action->sendGetFund(1); }},
        {"sendGetAllFund", C::TYPE_ACTION, C::CMD_ACTION_GET_SERVER_FUNDS_AWARD,
         [=] { action->sendGetAllFund(sandbox::fundOffer().welfare.front().id); }},
        {"sendSeeRecharge", C::TYPE_ACTION, C::CMD_ACTION_VIEW_CHARGE_GIFT, [=] { action->sendSeeRecharge(); }},
        {"sendGetRecharge", C::TYPE_ACTION, C::CMD_ACTION_GET_CHARGE_GIFT,
         [=] { action->sendGetRecharge(sandbox::fundOffer().gifts.front().id); }},
        {"SendHuoDong", C::TYPE_ACTION, C::CMD_ACTION_VIEW_MESSAGE, [=] { action->SendHuoDong(); }},
        {"SendMapNPCActive", C::TYPE_ACTION, C::CMD_ACTION_NPC_VIEW_MESSAGE, [=] { action->SendMapNPCActive(1001); }},
        // Chat.
        {"sendFreeCount", C::TYPE_CHAT, C::CMD_VIEW_CHAT, [=] { chat->sendFreeCount(); }},
        {"sendChatMessage", C::TYPE_CHAT, C::CMD_CHAT, [=] { chat->sendChatMessage(1, "大家好", ""); }},
        {"sendChatFriendMessage", C::TYPE_CHAT, C::CMD_FIND_FRIEND, [=] { chat->sendChatFriendMessage("p1001"); }},
        // The private tab has no reply of its own: the server clears its dot.
        {"sendViewPrivateChat", C::TYPE_CHAT, C::CMD_VIEW_PERSONAL_CHAT, [=] { chat->sendViewPrivateChat(); },
         Reply{C::TYPE_CHAT, C::CMD_PERSONAL_RED_POINT}},
        // Arena and trials.
        {"sendOpenLadder", C::TYPE_PVP, C::PVP_VIEW, [=] { arena->sendOpenLadder(); }},
        {"sendOpenTeams", C::TYPE_PVP, C::PVP_PLAYERINFO, [=] { arena->sendOpenTeams("bot1"); }},
        {"sendToPVPFight", C::TYPE_PVP, C::PVP_FIGHT, [=] { arena->sendToPVPFight(44); }},
        {"sendToPVPFightResult", C::TYPE_PVP, C::PVP_FIGHT_NEXT,
         [=] { arena->sendToPVPFightResult(44, 1, none, none, 30); }},
        {"sendOpenReward", C::TYPE_PVP, C::PVP_UPDATE_AWARD, [=] { arena->sendOpenReward(); }},
        {"sendUpdateIntegrate", C::TYPE_PVP, C::PVP_UPDATE_VALUE, [=] { arena->sendUpdateIntegrate(); }},
        {"sendExchange", C::TYPE_PVP, C::PVP_AWARD_CHANGE, [=] { arena->sendExchange(1, 1); }},
        {"clearCD", C::TYPE_PVP, C::PVP_CLEAR_CD, [=] { arena->clearCD(); }},
        {"resetNumTip", C::TYPE_PVP, C::PVP_RESET_USE_TOP, [=] { arena->resetNumTip(); }},
        {"SendResetPVPNum", C::TYPE_PVP, C::PVP_RESET_NUM, [=] { arena->SendResetPVPNum(); }},
        {"SendCheckReward", C::TYPE_PVP, C::PVP_REWARD, [=] { arena->SendCheckReward(); }},
        {"SendCheckFightRecord", C::TYPE_PVP, C::PVP_FIGHT_RECORD, [=] { arena->SendCheckFightRecord(); }},
        {"sendTraining", C::TYPE_PVP, C::TRIAL_VIEW, [=] { arena->sendTraining(); }},
        {"SendResetTrainingUI", C::TYPE_PVP, C::TRIAL_RESET, [=] { arena->SendResetTrainingUI(); }},
        {"SendRefreshFighter", C::TYPE_PVP, C::TRIAL_REFRESH, [=] { arena->SendRefreshFighter(); }},
        {"sendTrainingFightResult", C::TYPE_PVP, C::TRIAL_FIGHT_NEXT,
         [=] { arena->sendTrainingFightResult(1, 1, 100, none, 0, 30); }},
        {"SendOpenCheckProphetTip", C::TYPE_PVP, C::XZ_PLAYERINFO, [=] { arena->SendOpenCheckProphetTip("bot1"); }},
        // Shop.
        {"sendOpenList", C::TYPE_VALUEADD, C::CMD_SHOP_LIST, [=] { shop->sendOpenList(); }},
        {"sendBuy", C::TYPE_VALUEADD, C::CMD_SHOP_BUY, [=] { shop->sendBuy(1, 1); }},
        {"sendRecharge", C::TYPE_VALUEADD, C::CMD_FIRST_CHARGE_POINT, [=] { shop->sendRecharge(); }},
        {"sendBuyLiBao", C::TYPE_VALUEADD, C::CMD_GIFT_BUY, [=] { shop->sendBuyLiBao(1); }},
        {"sendOpenBuyVig", C::TYPE_VALUEADD, C::CMD_BUY_ENERGY_TOP, [=] { shop->sendOpenBuyVig(); }},
        {"sendBuyVig", C::TYPE_VALUEADD, C::CMD_BUY_ENERGY, [=] { shop->sendBuyVig(); }},
        {"SendCheckCharge", C::TYPE_VALUEADD, C::CMD_VIEW_CHARGE, [=] { shop->SendCheckCharge(); }},
        {"SendHandOfMidasTips", C::TYPE_VALUEADD, C::CMD_VIEW_GET_MONEY, [=] { shop->SendHandOfMidasTips(); }},
        {"SendHandOfMidasOnce", C::TYPE_VALUEADD, C::CMD_GET_MONEY, [=] { shop->SendHandOfMidasOnce(); }},
        {"SendHandOfMidasAll", C::TYPE_VALUEADD, C::CMD_GET_MORE_MONEY, [=] { shop->SendHandOfMidasAll(); }},
        {"sendSeeEveryday", C::TYPE_VALUEADD, C::CMD_VIEW_EVERYDAY_CHARGE_AWARD, [=] { shop->sendSeeEveryday(); }},
        {"sendEverydayAward", C::TYPE_VALUEADD, C::CMD_GET_DAY_CHARGE_AWARD, [=] { shop->sendEverydayAward(); }},
        {"sendAllEverydayAward", C::TYPE_VALUEADD, C::CMD_GET_HIGH_CHARGE_AWARD, [=] { shop->sendAllEverydayAward(); }},
        // Mail.
        {"sendOpenMail", C::TYPE_MAIL, C::CMD_MAILLIST, [=] { mail->sendOpenMail(); }},
        // The mail requests have no reply of their own: a new list shows what changed.
        {"sendViewed", C::TYPE_MAIL, C::CMD_MAIL_VIEW, [=] { mail->sendViewed("m2"); },
         Reply{C::TYPE_MAIL, C::CMD_MAILLIST}},
        {"sendGetMail", C::TYPE_MAIL, C::CMD_GET_MAIL, [=] { mail->sendGetMail("m2"); },
         Reply{C::TYPE_MAIL, C::CMD_MAILLIST}},
        {"sendGetAllMail", C::TYPE_MAIL, C::CMD_GET_ALL, [=] { mail->sendGetAllMail(); },
         Reply{C::TYPE_MAIL, C::CMD_MAILLIST}},
        // Friends and the message board.
        {"SendOpenFriend", C::TYPE_FRIEND, C::FRIEND_VIEW, [=] { friends->SendOpenFriend(); }},
        {"sendRecommendFriend", C::TYPE_FRIEND, C::RECOMMEND_FRIEND, [=] { friends->sendRecommendFriend(); }},
        // Four friend requests have no reply of their own (a reply on 10 or 13 would be read as the message board's): a
        // new recommendation, the energy collected and the friend list answer them.
        {"sendChangeRecommendFriend", C::TYPE_FRIEND, C::CHANGE_RECOMMEND_FRIEND,
         [=] { friends->sendChangeRecommendFriend(); }, Reply{C::TYPE_FRIEND, C::RECOMMEND_FRIEND}},
        {"SendFind", C::TYPE_FRIEND, C::FRIEND_SEARCH_VIEW, [=] { friends->SendFind("铁拳"); }},
        {"sendInviteFriend", C::TYPE_FRIEND, C::FRIEND_SEND, [=] { friends->sendInviteFriend("p1002"); }},
        {"SendOKInvite", C::TYPE_FRIEND, C::FRIEND_SEND_ACCEPT, [=] { friends->SendOKInvite(firstInvite()); }},
        {"sendRefuseInvite", C::TYPE_FRIEND, C::FRIEND_REFUSE, [=] { friends->sendRefuseInvite(firstInvite()); }},
        {"sendEnergyToFriend", C::TYPE_FRIEND, C::FRIEND_SEND_ENERGY,
         [=] { friends->sendEnergyToFriend(firstFriend()); }},
        {"SendGet", C::TYPE_FRIEND, C::FRIEND_ACCEPT_ENERGY, [=] { friends->SendGet(firstFriend()); }},
        {"SendDel", C::TYPE_FRIEND, C::FRIEND_DEL, [=] { friends->SendDel(firstFriend()); }},
        {"argeeRobotBeFriend", C::TYPE_FRIEND, C::FRIEND_SPE_FRIEND_ACCEPT, [=] { friends->argeeRobotBeFriend(); },
         Reply{C::TYPE_FRIEND, C::FRIEND_VIEW}},
        // Once the robot is a friend its vitality is given.
        {"acceptRobotEnergy", C::TYPE_FRIEND, C::FRIEND_SPE_EGY_ACCEPT, [=] { friends->acceptRobotEnergy(); },
         Reply{C::TYPE_FRIEND, C::FRIEND_ACCEPT_ENERGY}},
        {"SendPlayerInfoLiu", C::TYPE_FRIEND, C::PLAYER_NOTE_WRITE, [=] { friends->SendPlayerInfoLiu("", "留言"); }},
        {"SendPlayerDelLiu", C::TYPE_FRIEND, C::PLAYER_NOTE_DEL, [=] { friends->SendPlayerDelLiu(1, ""); }},
        {"SendPlayerJin", C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_VIEW, [=] { friends->SendPlayerJin(); }},
        {"SendInPlayerJin", C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_ADD,
         [=] { friends->SendInPlayerJin("p1005", "路人甲"); }},
        {"SendDelPlayerJin", C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_DEL, [=] { friends->SendDelPlayerJin("p1005"); }},
        // World boss.
        {"sendOpenWorldBossUI", C::TYPE_WORLDBOSS, C::CMD_BOSS_VIEW, [=] { boss->sendOpenWorldBossUI(); }},
        {"sendUpdateBoss", C::TYPE_WORLDBOSS, C::UPDATE_BOSS_VIEW, [=] { boss->sendUpdateBoss(); }},
        {"sendOpenWorldBossReward", C::TYPE_WORLDBOSS, C::CMD_BOSS_AWARD_VIEW,
         [=] { boss->sendOpenWorldBossReward(); }},
        {"sendOpenBossRank", C::TYPE_WORLDBOSS, C::WORLD_BOSS_RANK, [=] { boss->sendOpenBossRank(); }},
        {"sendOpenWorldBossMiji", C::TYPE_WORLDBOSS, C::WORLD_BOSS_MIJI, [=] { boss->sendOpenWorldBossMiji(); }},
        {"sendEnterWorldBossFight", C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT, [=] { boss->sendEnterWorldBossFight(1); }},
        {"sendAWardWorldBossFight", C::TYPE_WORLDBOSS, C::WORLD_BOSS_FIGHT_AWARD,
         [=] { boss->sendAWardWorldBossFight(1, 5000, 1, none, 0, 20); }},
        // Rankings and all-server achievements.
        {"sendPetRank", C::TYPE_LIST, C::CMD_PET_RANK, [=] { ranking->sendPetRank(); }},
        {"sendLevelRank", C::TYPE_LIST, C::CMD_LEVEL_RANK, [=] { ranking->sendLevelRank(); }},
        {"sendMainRank", C::TYPE_LIST, C::CMD_MAIN_NUM_RANK, [=] { ranking->sendMainRank(); }},
        {"sendSubRank", C::TYPE_LIST, C::CMD_SUB_NUM_RANK, [=] { ranking->sendSubRank(); }},
        {"sendServerAim", C::TYPE_LIST, C::CMD_VIW_SERVER_AIM, [=] { ranking->sendServerAim(); }},
        {"sendAchieveAllServerGiftRequest", C::TYPE_LIST, C::C_GET_ALLSERVER_AWARD,
         [=] { ranking->sendAchieveAllServerGiftRequest(1); }},
        {"sendAchieveAllMoBaiGiftRequest", C::TYPE_LIST, C::C_GET_AllMOBAI_AWARD,
         [=] { ranking->sendAchieveAllMoBaiGiftRequest(1); }},
        // Purification tower.
        {"SendPurificationView", C::TYPE_CLEAN, C::CLEAN_VIEW_DATA, [=] { tower->SendPurificationView(); }},
        {"sendEnterPuriFight", C::TYPE_CLEAN, C::CLEAN_FIGHT, [=] { tower->sendEnterPuriFight(); }},
        {"sendWardPuriFight", C::TYPE_CLEAN, C::CLEAN_FIGHT_AWARD, [=] { tower->sendWardPuriFight(1, none, 0, 30); }},
        {"SendResetView", C::TYPE_CLEAN, C::CLEAN_RESET, [=] { tower->SendResetView(); }},
        {"SendCheckRankList", C::TYPE_CLEAN, C::CLEAN_RANK_LIST, [=] { tower->SendCheckRankList(); }},
        {"SendWipeOut", C::TYPE_CLEAN, C::CLEAN_ATUO_FIGHT, [=] { tower->SendWipeOut(); }},
        {"SendWipeOutFastTips", C::TYPE_CLEAN, C::CLEAN_ATUO_FIGHT_FAST_TIP, [=] { tower->SendWipeOutFastTips(); }},
        {"SendGetReward", C::TYPE_CLEAN, C::CLEAN_GET_AWARD, [=] { tower->SendGetReward(); }},
        // Team fight.
        {"sendViewTeamInfo", C::TYPE_F_TEAM, C::CMD_TEAM_INFO, [=] { team->sendViewTeamInfo(); }},
        {"sendEndOneFight", C::TYPE_F_TEAM, C::CMD_TEAM_FIGHT_END, [=] { team->sendEndOneFight({}, true); }},
        // Recharge orders.
        {"SendOrderID", C::TYPE_CHARGE, C::C_CHARGE, [=] { order->SendOrderID(orderStrings); }},
        {"SendIOSOrderID", C::TYPE_CHARGE, C::C_APPLE_GETORDER, [=] { order->SendIOSOrderID(orderStrings); }},
        {"SendSuccessOrder", C::TYPE_CHARGE, C::C_APPLE_CHARGE,
         [=] {
             // Fixed texts, not looked up in the books like the order in the next row, so this
             // request does not depend on the number the Apple order row received. The row names
             // no other reply, so the answer is expected on the request's own number,
             // C_APPLE_CHARGE.
             order->SendSuccessOrder({"sn", "receipt"});
         }},
        // The client has no reader for this number: an order paid through the kit comes back as a recharge.
        {"sendAndroidOrderCheck", C::TYPE_CHARGE, C::C_ANDROID_CHARGE,
         [=] { order->sendAndroidOrderCheck("paid:" + lastOrder(*server)); },
         Reply{C::TYPE_VALUEADD, C::CMD_FIRST_CHARGE_POINT}},
        {"PHalvoraOrderHandler::SendOrderID", C::TYPE_HCHARGE, C::CHAL_CHARGE,
         [=] { PHalvoraOrderHandler::getInstance().SendOrderID(std::vector<std::string>(15, "101")); }},
        // Customer service.
        {"SendServiceTokenHttp", C::TYPE_HTTP, C::C_GET_TOKEN, [=] { service->SendServiceTokenHttp(); }},
        {"getMesIdentifyCodeHttp", C::TYPE_HTTP, C::C_SEND_MESSSAGE,
         [=] { service->getMesIdentifyCodeHttp("13800000000"); }},
        {"sendCheckIdentifyCodeHttp", C::TYPE_HTTP, C::C_CHECK_MESSAGE,
         [=] { service->sendCheckIdentifyCodeHttp("13800000000", "1234"); }},
        // Exploration.
        {"sendOpenJungleDefault", C::TYPE_JUNGLE, C::JUNGLE_DAYE_VIEW, [=] { explore->sendOpenJungleDefault(); }},
        {"sendBeginJungle", C::TYPE_JUNGLE, C::JUNGLE_START_DAYE,
         [=] { explore->sendBeginJungle(idleRegion(*server), {1}); }},
        {"sendCheckJungle", C::TYPE_JUNGLE, C::JUNGLE_SEND_PET_AWARD,
         [=] { explore->sendCheckJungle(EXPLORING_REGION); }},
        {"sendGetReward", C::TYPE_JUNGLE, C::JUNGLE_ACHIEVE_AWARD, [=] { explore->sendGetReward(EXPLORING_REGION); }},
        {"sendJungleBoss", C::TYPE_JUNGLE, C::JUNGLE_VIEW_BOSS, [=] { explore->sendJungleBoss(); }},
        {"sendEnterFight", C::TYPE_JUNGLE, C::JUNGLE_FIGHT, [=] { explore->sendEnterFight(); }},
        {"sendRewardFight", C::TYPE_JUNGLE, C::JUNGLE_FIGHT_AWARD, [=] { explore->sendRewardFight(1, none, 0, 30); }},
        // Camp war.
        // The veteran has a camp: its entry is answered with the map.
        {"sendSelCountry", C::TYPE_WAR, C::WAR_SELECT, [=] { war->sendSelCountry(1); },
         Reply{C::TYPE_WAR, C::WAR_VIEW}},
        {"sendGotoMap", C::TYPE_WAR, C::WAR_VIEW, [=] { war->sendGotoMap(); }},
        {"sendMapRandGo", C::TYPE_WAR, C::WAR_ENTER_RANDOM, [=] { war->sendMapRandGo(); }},
        {"sendGoto", C::TYPE_WAR, C::WAR_ENTER_SELECT, [=] { war->sendGoto(3); }},
        {"sendGotoCountry", C::TYPE_WAR, C::CITY_INFO, [=] { war->sendGotoCountry(); }},
        {"sendChickCountry", C::TYPE_WAR, C::BUY_ITEM_SHOP, [=] { war->sendChickCountry(3); }},
        {"sendBuy", C::TYPE_WAR, C::BUY_ITEM, [=] { war->sendBuy(1, 1); }},  // the own camp's city sells
        {"sendRepush", C::TYPE_WAR, C::REFRESH_PLAYER, [=] { war->sendRepush(); }},
        {"sendGotoFight", C::TYPE_WAR, C::WAR_FIGHT, [=] { war->sendGotoFight("w31"); }},
        {"sendCountryFightResult", C::TYPE_WAR, C::WAR_FIGHT_RESULT, [=] { war->sendCountryFightResult("w31", 1); }},
        {"sendClearCD", C::TYPE_WAR, C::CLEAR_CD, [=] { war->sendClearCD(); }},
        {"sendFightRecord", C::TYPE_WAR, C::FIGHT_RECORD, [=] { war->sendFightRecord(); }},
    };
}

}  // namespace requesttable
