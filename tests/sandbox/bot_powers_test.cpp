// The players the sandbox plays show one power by one rule: a chat or friend bot, a camp war city player and a player
// of the world boss's table of a level show what the arena's player of that level shows, whose team the arena fights.
#include <gtest/gtest.h>

#include <map>

#include "framework/net/g_bytes_array.h"
#include "game/arena/arena_messages.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "sandbox/wire.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldReader;
using sandbox::FieldWriter;

class BotPowers : public SandboxFrames {
  protected:
    // The fields of the last frame of that module and command.
    FieldReader last(int module, int command) {
        for (auto f = out.rbegin(); f != out.rend(); ++f) {
            if (f->module == module && f->command == command) return FieldReader(f->fields);
        }
        ADD_FAILURE() << "no reply " << module << "/" << command;
        return FieldReader({});
    }
    // Level to power, as the arena's lists show its players.
    std::map<int32_t, int32_t> ladderPowers() {
        out.clear();
        request(session, sandbox::wire::PVP, 1, FieldWriter());
        const LadderState state = readLadderState(*bodyOf(sandbox::wire::PVP, 1));
        std::map<int32_t, int32_t> powers;
        for (const auto* list : {&state.teams, &state.attacks, &state.toFights})
            for (const LadderEntry& e : *list) powers[e.expLV] = e.fightPower;
        return powers;
    }
};

TEST_F(BotPowers, ChatFriendAndCityPlayersShowThePowerOfTheArenasPlayerOfTheirLevel) {
    // Placed low, the veteran's opponents run down to level 21.
    server.arena.players["veteran"].rank = 58;
    std::map<int32_t, int32_t> ladder = ladderPowers();
    server.arena.players["veteran"].rank = 50;
    for (auto [level, power] : ladderPowers()) ladder[level] = power;
    ASSERT_TRUE(ladder.contains(21) && ladder.contains(28) && ladder.contains(32));

    std::map<std::string, std::pair<int32_t, int32_t>> shown;  // name: level, power
    out.clear();
    request(session, sandbox::wire::FRIEND, 2, FieldWriter().text(""));
    FieldReader found = last(sandbox::wire::FRIEND, 2);
    for (int32_t n = found.i32(); n > 0; --n) {
        found.text();
        found.i16();
        const std::string name = found.text();
        const int32_t level = found.i32(), power = found.i32();
        found.i32();
        found.i32();
        shown[name] = {level, power};
    }
    EXPECT_EQ(shown.size(), sandbox::botPlayers().size());
    for (const char* id : {"p1001", "p1007"}) {
        out.clear();
        request(session, sandbox::wire::CHAT, 4, FieldWriter().text(id));
        FieldReader card = last(sandbox::wire::CHAT, 4);
        card.text();
        const int32_t level = card.i16();
        card.i32();
        card.i32();
        const std::string name = card.text();
        EXPECT_EQ(card.i32(), shown[name].second) << name << ": the chat card shows the friend list's power";
        EXPECT_EQ(level, shown[name].first);
    }
    server.war.members["veteran"].city = 4;
    out.clear();
    request(session, sandbox::wire::WAR, sandbox::wire::CITY_INFO, FieldWriter());
    FieldReader city = last(sandbox::wire::WAR, sandbox::wire::CITY_INFO);
    for (int32_t n = city.i32(); n > 0; --n) {
        city.text();
        city.i16();
        city.i8();
        const std::string name = city.text();
        const int32_t level = city.i16(), power = city.i32();
        city.i32();
        city.flag();
        city.flag();
        shown[name] = {level, power};
    }
    // The world boss's damage table, as its ranking shows it.
    out.clear();
    request(session, sandbox::wire::WORLDBOSS, sandbox::wire::WORLD_BOSS_RANK, FieldWriter());
    FieldReader rank = last(sandbox::wire::WORLDBOSS, sandbox::wire::WORLD_BOSS_RANK);
    int boss = 0;
    for (int32_t n = rank.i32(); n > 0; --n) {
        const std::string name = rank.text();
        const std::string id = rank.text();
        const int32_t power = rank.i32(), level = rank.i32();
        rank.i16();
        rank.i32();
        rank.text();
        rank.i32();
        if (id.rfind("wb", 0) != 0) continue;  // an account's row
        shown["boss:" + name] = {level, power};
        ++boss;
    }
    EXPECT_EQ(boss, 5);
    int matched = 0;
    for (const auto& [name, figures] : shown) {
        const auto [level, power] = figures;
        EXPECT_GT(power, 0) << name;
        if (!ladder.contains(level)) continue;
        EXPECT_EQ(power, ladder[level]) << name << " at level " << level;
        ++matched;
    }
    EXPECT_GE(matched, 12) << "the chat bots from level 20 up, every city player and the boss table but its level 30";
    // Below the ladder's foot (level 20) the teams stand at its level-1 heroes: never stronger with fewer levels.
    EXPECT_GT(shown["夜行者"].second, shown["路人甲"].second) << "level 40 against level 12";
    EXPECT_GE(shown["老王"].second, shown["路人甲"].second) << "level 22 against level 12";
}

}  // namespace
