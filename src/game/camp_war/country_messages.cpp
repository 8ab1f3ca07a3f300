/*
 * Turns the camp war's byte streams into plain structs and its requests into bytes. Nothing but
 * the order of the statements defines the format, so a read or write that is moved, added or left
 * out shifts the fields behind it. Lists start with a count, read together with the least number
 * of bytes one entry can take.
 */
#include "game/camp_war/country_messages.h"

#include "framework/net/command_config.h"

JoinReward readJoinReward(GBytesArray& in) {
    JoinReward r;
    r.country = in.readByte();
    r.monet = in.readInt();
    r.vcion = in.readInt();
    // 4 is the size of an empty entry, which is just its id; a filled one takes 8.
    r.reward.resize(in.readCountByte(4));
    for (JoinRewardEntry& e : r.reward) {
        e.id = in.readInt();
        // An empty entry carries nothing more.
        if (e.id != 0) e.name = in.readInt();
    }
    return r;
}

WarMap readWarMap(GBytesArray& in) {
    WarMap m;
    m.country = in.readByte();
    m.curcity = in.readInt();
    m.RestTime = in.readInt();
    m.Warpoint = in.readInt();
    m.MaxWarpoint = in.readInt();
    m.TickTime = in.readInt();
    m.countryMenoy = in.readInt();
    // One city is an int and a byte, so 12 cities take 60 bytes.
    m.cities.resize(in.readCountByte(4 + 1));
    for (WarCity& c : m.cities) {
        c.cityId = in.readInt();
        c.cur_country = in.readByte();
    }
    return m;
}

CityInfo readCityInfo(GBytesArray& in) {
    CityInfo c;
    // The terms follow the reads below, with 2 for the length in front of each string: at least 19
    // bytes per player. Keep the sum in step with the fields.
    c.players.resize(in.readCountInt(2 + 2 + 1 + 2 + 2 + 4 + 4 + 1 + 1));
    for (CityPlayer& p : c.players) {
        p.playerid = in.readUTF();
        p.Headimage = in.readShort();
        p.Quality = in.readByte();
        p.Name = in.readUTF();
        p.Rank = in.readShort();
        p.Fightvalue = in.readInt();
        p.Winnum = in.readInt();
        p.playerType = in.readBoolean();
        p.FightAgain = in.readBoolean();
    }
    // The player's own figures come after the list, so they can be read only once all entries have
    // been consumed.
    c.MeWinnum = in.readInt();
    c.MeFightvalue = in.readInt();
    c.Warpoint = in.readInt();
    c.MaxWarpoint = in.readInt();
    c.cd = in.readInt();
    c.cityid = in.readInt();
    return c;
}

std::vector<WarRecord> readWarRecords(GBytesArray& in) {
    // Again the least size, 16 bytes with empty strings; the count here is a byte, not an int as
    // for the city's players.
    std::vector<WarRecord> list(in.readCountByte(2 + 2 + 2 + 1 + 1 + 4 + 2 + 2));
    for (WarRecord& r : list) {
        r.playerid = in.readUTF();
        r.name = in.readUTF();
        r.Headimage = in.readShort();
        r.isSuccessflag = in.readBoolean();
        r.Updown = in.readByte();
        r.Winnum = in.readInt();
        r.timer = in.readUTF();
        r.Warpointstr = in.readUTF();
    }
    return list;
}

CityShop readCityShop(GBytesArray& in) {
    CityShop s;
    // Many neighbours here are ints, so swapping two reads would still run through and merely mix
    // up the values.
    s.cityid = in.readInt();
    s.flag = in.readByte();
    s.id = in.readInt();
    s.Down = in.readInt();
    s.Pay = in.readInt();
    s.ImageId = in.readShort();
    s.Name = in.readUTF();
    s.Quality = in.readByte();
    s.Code = in.readInt();
    s.Descrip = in.readUTF();
    s.Valuetype = in.readInt();
    s.curbugnum = in.readInt();
    s.bugnum = in.readInt();
    s.gotoP = in.readInt();
    return s;
}

ResultNotice readResultNotice(GBytesArray& in) {
    ResultNotice n;
    n.message = in.readUTF();
    n.resultType = in.readBoolean();
    return n;
}

void writeWarRequest(GBytesArray& out, int32_t command) {
    // A short, matching the readShort with which receiveMessage takes the command off a reply.
    out.writeShort(command);
}

void writeWarCamp(GBytesArray& out, int32_t camp) {
    out.writeShort(CommandConfig::WAR_SELECT);
    out.writeByte(camp);
}

void writeWarInts(GBytesArray& out, int32_t command, std::initializer_list<int32_t> values) {
    out.writeShort(command);
    // No count is written, so the receiver must know it from the command: {cityId, count} gives 2
    // + 4 + 4 = 10 bytes.
    for (int32_t v : values) out.writeInt(v);
}

void writeWarPlayer(GBytesArray& out, int32_t command, const std::string& playerID) {
    out.writeShort(command);
    out.writeUTF(playerID);
}

void writeWarResult(GBytesArray& out, const std::string& playerID, int32_t result) {
    out.writeShort(CommandConfig::WAR_FIGHT_RESULT);
    out.writeUTF(playerID);
    out.writeByte(result);
}
