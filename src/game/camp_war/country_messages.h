/*
 * Holds the value types that pass between the message functions and the camp war's views, together
 * with those functions' declarations. The structs own their strings and lists, so a view can keep
 * one after the stream is gone. Their defaults describe an empty message.
 */
#pragma once
// The camp war module's messages: bytes to values, nothing else. Readers start behind the command number; writers
// write the command, then the fields.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/net/g_bytes_array.h"

struct JoinRewardEntry {
    int32_t id = 0;    // the item code; 0 marks an empty entry
    int32_t name = 0;  // the count, only for a code other than 0
};

// The entries may include empty ones, so a user of the list has to test the id before using the
// count.
struct JoinReward {
    int32_t country = 0;
    int32_t monet = 0;
    int32_t vcion = 0;
    std::vector<JoinRewardEntry> reward;
};
JoinReward readJoinReward(GBytesArray& in);

struct WarCity {
    int32_t cityId = 0;
    // The owner as one of the TYPE_CAMP values of CountryFightHandler, 0 for a neutral city.
    int32_t cur_country = 0;
};

struct WarMap {
    int32_t country = 0;
    // -1 stands for no city, also by default; 0 would be looked up as a city id.
    int32_t curcity = -1;
    // RestTime and TickTime are starting values: the map counts down on copies of them.
    int32_t RestTime = 0, Warpoint = 0, MaxWarpoint = 0, TickTime = 0, countryMenoy = 0;
    std::vector<WarCity> cities;
};
WarMap readWarMap(GBytesArray& in);

struct CityPlayer {
    std::string playerid;
    int32_t Headimage = 0;
    int32_t Quality = 0;
    std::string Name;
    int32_t Rank = 0;
    int32_t Fightvalue = 0;
    int32_t Winnum = 0;
    bool playerType = false;
    bool FightAgain = false;
};

struct CityInfo {
    std::vector<CityPlayer> players;
    // Stands for the player himself, while the list holds the players shown in the city.
    int32_t MeWinnum = 0, MeFightvalue = 0, Warpoint = 0, MaxWarpoint = 0, cd = 0, cityid = 0;
};
CityInfo readCityInfo(GBytesArray& in);

struct WarRecord {
    std::string playerid;
    std::string name;
    int32_t Headimage = 0;
    bool isSuccessflag = false;
    int32_t Updown = 0;
    int32_t Winnum = 0;
    std::string timer;
    std::string Warpointstr;
};
std::vector<WarRecord> readWarRecords(GBytesArray& in);

struct CityShop {
    int32_t cityid = 0;
    int32_t flag = 0;  // 0 neither, 1 buying, 2 going
    int32_t id = 0;
    int32_t Down = 0;
    int32_t Pay = 0;
    int32_t ImageId = 0;
    std::string Name;
    int32_t Quality = 0;
    int32_t Code = 0;
    std::string Descrip;
    int32_t Valuetype = 0;
    int32_t curbugnum = 0;
    int32_t bugnum = 0;
    int32_t gotoP = 0;
};
CityShop readCityShop(GBytesArray& in);

struct ResultNotice {
    std::string message;
    // True sends the player to the home view when the notice is confirmed.
    bool resultType = false;
};
ResultNotice readResultNotice(GBytesArray& in);

void writeWarRequest(GBytesArray& out, int32_t command);
void writeWarCamp(GBytesArray& out, int32_t camp);
// The values go out as ints in the order given; a field of another width needs a writer of its
// own, as the camp and the result have.
void writeWarInts(GBytesArray& out, int32_t command, std::initializer_list<int32_t> values);
void writeWarPlayer(GBytesArray& out, int32_t command, const std::string& playerID);
void writeWarResult(GBytesArray& out, const std::string& playerID, int32_t result);
