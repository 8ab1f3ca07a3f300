/*
 * Sends the camp war's requests and routes its replies to the screens and boards. A send method
 * takes a byte buffer, lets a writer from country_messages put the command and its fields into it,
 * and hands it to sendMessage under TYPE_WAR. Replies enter through receiveMessage, which takes
 * the command number off the stream and leaves the rest to a reader; the decoded values then go to
 * a view or tip singleton. A view gets its data before NavigateManager switches to it, because it
 * builds itself from that data. Between messages this class keeps one value, resultType.
 */
#include "game/camp_war/country_fight_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "game/arena/arena_messages.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/camp_war/country_buy_tip.h"
#include "game/camp_war/country_map.h"
#include "game/camp_war/country_pojo.h"
#include "game/camp_war/fight_record_tip.h"
#include "game/camp_war/get_reward_tip.h"
#include "game/camp_war/one_country_pk.h"
#include "game/campaign/my_home_handler.h"
#include "game/data/data_config.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"

CountryFightHandler& CountryFightHandler::getInstance() {
    static CountryFightHandler instance;
    return instance;
}

// Serves the requests that consist of the command number alone; those with fields fill their own
// buffer.
void CountryFightHandler::send(int32_t command) {
    Ref<GBytesArray> out = takeBytesArray();
    writeWarRequest(*out, command);
    sendMessage(CommandConfig::TYPE_WAR, out);
}

// No command is passed along: writeWarCamp writes WAR_SELECT itself, then the camp as one byte.
void CountryFightHandler::sendSelCountry(int32_t camp) {
    Ref<GBytesArray> out = takeBytesArray();
    writeWarCamp(*out, camp);
    sendMessage(CommandConfig::TYPE_WAR, out);
}

void CountryFightHandler::sendGotoMap() {
    send(CommandConfig::WAR_VIEW);
}

void CountryFightHandler::sendMapRandGo() {
    send(CommandConfig::WAR_ENTER_RANDOM);
}

void CountryFightHandler::sendGoto(int32_t cityId) {
    Ref<GBytesArray> out = takeBytesArray();
    writeWarInts(*out, CommandConfig::WAR_ENTER_SELECT, {cityId});
    sendMessage(CommandConfig::TYPE_WAR, out);
}

// Moving into a city takes two exchanges: an enter request is answered with a text, and confirming
// that text calls this. The CITY_INFO reply then opens the city screen.
void CountryFightHandler::sendGotoCountry() {
    send(CommandConfig::CITY_INFO);
}

void CountryFightHandler::sendGotoFight(const std::string& playerID) {
    Ref<GBytesArray> out = takeBytesArray();
    writeWarPlayer(*out, CommandConfig::WAR_FIGHT, playerID);
    sendMessage(CommandConfig::TYPE_WAR, out);
}

void CountryFightHandler::sendCountryFightResult(const std::string& playerID, int32_t result) {
    Ref<GBytesArray> out = takeBytesArray();
    writeWarResult(*out, playerID, result);
    sendMessage(CommandConfig::TYPE_WAR, out);
}

void CountryFightHandler::sendBuy(int32_t cityId, int32_t count) {
    Ref<GBytesArray> out = takeBytesArray();
    // The order in the braces is the order on the wire: the city first, then the count.
    writeWarInts(*out, CommandConfig::BUY_ITEM, {cityId, count});
    sendMessage(CommandConfig::TYPE_WAR, out);
}

void CountryFightHandler::sendClearCD() {
    send(CommandConfig::CLEAR_CD);
}

void CountryFightHandler::sendRepush() {
    send(CommandConfig::REFRESH_PLAYER);
}

void CountryFightHandler::sendFightRecord() {
    send(CommandConfig::FIGHT_RECORD);
}

// Nothing opens at the tap itself; the board appears when the reply under the same command reaches
// buyData.
void CountryFightHandler::sendChickCountry(int32_t cityId) {
    Ref<GBytesArray> out = takeBytesArray();
    writeWarInts(*out, CommandConfig::BUY_ITEM_SHOP, {cityId});
    sendMessage(CommandConfig::TYPE_WAR, out);
}

void CountryFightHandler::receiveMessage(GBytesArray& in) {
    // Reading the command moves the stream on, so each case starts at the first field of its
    // message.
    switch (in.readShort()) {
        case CommandConfig::WAR_SELECT:
            GetRewardData(in);
            break;
        case CommandConfig::WAR_VIEW:
            CountryMapData(in);
            break;
        case CommandConfig::WAR_ENTER_RANDOM: {
            const std::string message = in.readUTF();
            Util::showCommonPopBoard2({.text = message, .leftLabel = "确定", .leftHandler = [] {
                                           CountryFightHandler::getInstance().sendGotoCountry();
                                       }});
            break;
        }
        case CommandConfig::WAR_ENTER_SELECT: {
            const std::string message = in.readUTF();
            // The left button has a label but no handler here, so only the right one goes on to
            // request the city.
            Util::showCommonPopBoard2({.text = message, .leftLabel = "取消", .rightLabel = "确定", .rightHandler = [] {
                                           CountryFightHandler::getInstance().sendGotoCountry();
                                       }});
            break;
        }
        case CommandConfig::CITY_INFO:
            cityInfo(in);
            break;
        case CommandConfig::NOTICE_RESULT_PLAYER: {
            const ResultNotice notice = readResultNotice(in);
            // The flag is kept in the member and not captured by the handler. If a notice with
            // false is still open when one with true arrives, confirming either of them leads to
            // the home view.
            resultType = notice.resultType;
            // Every open notice follows the latest flag when it is confirmed.
            Util::showCommonPopBoard2({.text = notice.message, .leftLabel = "确定", .leftHandler = [] {
                                           if (CountryFightHandler::getInstance().resultType) {
                                               NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
                                           }
                                       }});
            break;
        }
        case CommandConfig::BUY_ITEM:
            // Both numbers are taken off the stream and dropped; this reply changes no view.
            in.readInt();
            in.readInt();
            break;
        case CommandConfig::CLEAR_CD:
            // No field is read: the arrival of the reply is itself the signal.
            OneCountryPK::getInstance().setTimeState(false);
            break;
        case CommandConfig::FIGHT_RECORD:
            fightRecordData(in);
            break;
        case CommandConfig::WAR_FIGHT_RECORD_RED: {
            const bool dot = in.readBoolean();
            // setCountryRed takes no argument, so the flag is stored in the title's data before
            // the call.
            TitleUI::getInstance().data.countryBall = dot;
            OneCountryPK::getInstance().setRed(dot);
            TitleUI::getInstance().setCountryRed();
            break;
        }
        case CommandConfig::BUY_ITEM_SHOP:
            buyData(in);
            break;
        case CommandConfig::WAR_FIGHT:
            fightData(in);
            break;
        case CommandConfig::WAR_FIGHT_RESULT:
            // The stream is handed over behind the command number; the home handler reads the
            // result fields itself.
            MyHomeHandler::getInstance().fightResultPVPTrain(in);
            break;
        default:
            break;
    }
    // Every message of this module ends the wait, also one without a case.
    SendNetLoadingUI::getInstance().hide();
}

void CountryFightHandler::GetRewardData(GBytesArray& in) {
    const JoinReward reward = readJoinReward(in);
    TitleUI::getInstance().data.countryType = reward.country;
    GetRewardTip& board = GetRewardTip::getInstance();
    // The record is refilled and the pictures appended even while the board is open; an open board ignores the
    // opening and lets the pictures go when it closes.
    for (const JoinRewardEntry& entry : reward.reward) {
        // Empty entries stay in the reward record but add no picture, so the two lists can differ
        // in length: codes 5, 0, 7 give three entries and, if the table knows both items, two
        // pictures. Don't pair them by index.
        if (entry.id == 0) continue;
        // A code the item table lacks adds no picture.
        if (TemplateData* row = DataConfig::getItemData(entry.id)) board.items.push_back(row->imageID);
    }
    board.initData(reward);
}

void CountryFightHandler::CountryMapData(GBytesArray& in) {
    const WarMap map = readWarMap(in);
    CountryMap& view = CountryMap::getInstance();
    // Without this the records of the last map would stay in front, and the new cities would fall
    // on the wrong slots.
    view.clearData();
    for (const WarCity& city : map.cities) {
        Ref<CountryPojo> record = CorePool::getInstance().getInstanceFromPool<CountryPojo>();
        record->fill(DataConfig::getCountryFDataById(city.cityId));
        // The table record gives the city's fixed values. The owner comes from the message and is
        // set after fill, so that the server's value stands.
        record->cur_country = city.cur_country;
        view.pushcountryPojo(record);
    }
    // Must come before the view change: build reads the current city, the points and both
    // countdowns from data.
    view.data = map;
    NavigateManager::getInstance().setCurrentView(&view, &HomeView::getInstance());
}

void CountryFightHandler::cityInfo(GBytesArray& in) {
    CityInfo city = readCityInfo(in);
    OneCountryPK& view = OneCountryPK::getInstance();
    // The city is a non-const local so that its player list can be moved into the view instead of
    // copied.
    view.data = std::move(city);
    CountryMap::getInstance().dispose();
    NavigateManager::getInstance().setCurrentView(&view, &HomeView::getInstance());
}

void CountryFightHandler::fightRecordData(GBytesArray& in) {
    FightRecordTip::getInstance().initData(readWarRecords(in));
}

void CountryFightHandler::buyData(GBytesArray& in) {
    countryBuyTip::getInstance().initData(readCityShop(in));
}

void CountryFightHandler::fightData(GBytesArray& in) {
    // The arena's set-up, field for field; a running fight is left alone.
    if (NavigateManager::getInstance().getCurrentView() == &FightView::getInstance()) return;
    // Country fights share the arena's set-up and map; the COUNTRYFIGHT mode and the text tell
    // them apart. The message is decoded only once the check above has passed.
    HighLadderHandler::applyPvpFightSetup(readPvpFightSetup(in), FightConfig::COUNTRYFIGHT, HightLadderUIView::MAP_ID,
                                          "城战仅可以自动战斗");
}
