// The sandbox's books in a file: a start over them goes on where the last stopped, a start without them begins from
// the sample accounts, and a file that is cut or corrupt is refused whole.
#include <gtest/gtest.h>
#include <unistd.h>
#include <zlib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>

#include "platform/clock.h"
#include "sandbox/events_state.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "sandbox/task_state.h"
#include "support/sandbox_replies.h"

namespace {

namespace fs = std::filesystem;
using sandbox::FieldWriter;

class BooksFile : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("sandbox-books-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    sandbox::Options options() const {
        return {.packageDir = testPackage(), .cipher = {}, .seed = 7, .booksFile = (dir / "books.json").string()};
    }
    // Requests of the veteran through the dispatcher, as a client sends them; the frames written go to `written`.
    static void veteranAsks(sandbox::Sandbox& server, int module, int command, const FieldWriter& fields,
                            std::vector<uint8_t>* written = nullptr) {
        sandbox::Session session;
        session.id = 1;
        session.account = "veteran";
        session.write = [written](std::vector<uint8_t> bytes) {
            if (written) written->insert(written->end(), bytes.begin(), bytes.end());
        };
        server.handle(session, {.session = 1,
                                .account = "veteran",
                                .module = module,
                                .command = command,
                                .counter = 0,
                                .fields = fields.bytes()});
    }
    // A stage won through the dispatcher, as a client's two requests bring it.
    static void winStage(sandbox::Sandbox& server, int32_t stage) {
        veteranAsks(server, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(stage));
        veteranAsks(server, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_FIGHT_AWARD,
                    FieldWriter().i32(stage).i8(2).i8(3).i32(0).i32(0).i32(30000));
    }
    std::string fileText() const {
        std::ifstream in(dir / "books.json", std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void writeFile(const std::string& text) const { std::ofstream(dir / "books.json", std::ios::binary) << text; }
    fs::path dir;
};

TEST_F(BooksFile, ASandboxStartedOverItsBooksGoesOnWhereTheLastStopped) {
    sandbox::PlayerState played;
    {
        sandbox::Sandbox first(options());
        first.account("player").hasRole = true;
        first.account("player").player = sandbox::newPlayer("新人");
        first.account("player").player.level = 9;
        first.account("").funnel = {10, 30};  // a report that came before the connect named an account
        winStage(first, 3003);
        played = first.account("veteran").player;
        ASSERT_EQ(played.level, 36) << "the win was taken";
    }
    sandbox::Sandbox second(options());
    const sandbox::PlayerState& kept = second.account("veteran").player;
    EXPECT_EQ(kept.level, played.level);
    EXPECT_EQ(kept.exp, played.exp);
    EXPECT_EQ(kept.money, played.money);
    EXPECT_EQ(kept.life, played.life);
    ASSERT_EQ(kept.items.size(), played.items.size());
    for (size_t i = 0; i < kept.items.size(); ++i) {
        EXPECT_EQ(kept.items[i].code, played.items[i].code);
        EXPECT_EQ(kept.items[i].counts, played.items[i].counts);
    }
    ASSERT_EQ(kept.heroes.size(), played.heroes.size());
    EXPECT_EQ(kept.heroes[0].level, played.heroes[0].level);
    EXPECT_EQ(kept.heroes[0].exp, played.heroes[0].exp);
    EXPECT_EQ(kept.normal[2].stages[2].clears, played.normal[2].stages[2].clears);
    ASSERT_TRUE(second.hasAccount("player")) << "an account made in the first start";
    EXPECT_TRUE(second.account("player").hasRole);
    EXPECT_EQ(second.account("player").player.level, 9);
    EXPECT_TRUE(second.account("player").player.tutorialRoad);
    EXPECT_FALSE(second.hasAccount("")) << "no nameless account is kept";
}

// The features' state lives beside the accounts, in the process: a new process begins with none of it.
void forgetFeatures(sandbox::Sandbox& server) {
    sandbox::worldBossState() = {};
    sandbox::exploreStates().clear();
    sandbox::towerStates().clear();
    sandbox::taskStates(server).clear();
    sandbox::eventsStates().clear();
    sandbox::promotionsStates().clear();
    sandbox::friendsStates().clear();
    sandbox::recruitStates().clear();
    sandbox::chatStates().clear();
    sandbox::serverAimStates(server).clear();
}

TEST_F(BooksFile, WhatEachFeatureKeepsOfAPlayerIsFoundAgainAfterARestart) {
    int64_t bossLife = 0;
    size_t blacklisted = 0;
    {
        sandbox::Sandbox first(options());
        first.arena.players["veteran"].rank = 12;
        first.arena.players["veteran"].attemptsLeft = 1;
        first.war.camps["veteran"] = 2;
        first.war.members["veteran"].points = 4;
        first.shop.onceBought["veteran"].insert(7);
        first.home.energyPacksBought["veteran"] = 3;
        sandbox::worldBossState().used["veteran"] = 2;
        sandbox::worldBossState().life -= 120000;
        bossLife = sandbox::worldBossState().life;
        sandbox::worldBossState().table[0].hurt = 0;  // the other rows as a reward time leaves them
        sandbox::exploreState(first, "veteran").layer = 2;
        sandbox::towerState("veteran").curLayer = 7;
        sandbox::taskState(first, "veteran").daily[0].claimed = true;
        sandbox::eventsState("veteran").signedToday = true;
        sandbox::promotionsState("veteran").fundBought = true;
        sandbox::friendsState("veteran").blacklist.push_back({"b1", "坏人"});
        blacklisted = sandbox::friendsState("veteran").blacklist.size();
        first.account("veteran").player.heroes[0].evolution = 7;
        first.account("veteran").player.resetsToday[1101] = 1;
        sandbox::recruitState("veteran").serum = 1234;
        sandbox::recruitState("veteran").freeLeft = 0;
        sandbox::recruitState("veteran").bought.insert(2);
        sandbox::setChatCounts(first, "veteran", 0, 5);
        sandbox::chatStates()["veteran"].privateRead = true;
        first.home.boundPhones["veteran"] = "13800000000";
        // The all-server achievement that the veteran finished, collected.
        veteranAsks(first, sandbox::wire::LIST, 7, FieldWriter().i32(1));
        ASSERT_TRUE(sandbox::serverAimStates(first)["veteran"].at(0).collected);
        winStage(first, 3003);  // any request writes the books
        forgetFeatures(first);
    }
    sandbox::Sandbox second(options());
    EXPECT_EQ(second.arena.players["veteran"].rank, 12) << "the ladder";
    EXPECT_EQ(second.arena.players["veteran"].attemptsLeft, 1);
    EXPECT_EQ(second.war.camps["veteran"], 2) << "the camp war";
    EXPECT_EQ(second.war.members["veteran"].points, 4);
    EXPECT_TRUE(second.shop.onceBought["veteran"].contains(7)) << "a pack sold once stays sold";
    EXPECT_EQ(second.home.energyPacksBought["veteran"], 3) << "the day's energy purchases";
    EXPECT_EQ(sandbox::worldBossState().used["veteran"], 2) << "the world boss";
    EXPECT_EQ(sandbox::worldBossState().life, bossLife);
    EXPECT_EQ(sandbox::worldBossState().table[0].hurt, 0);
    EXPECT_EQ(sandbox::exploreState(second, "veteran").layer, 2) << "exploration";
    EXPECT_EQ(sandbox::towerState("veteran").curLayer, 7) << "the tower";
    EXPECT_TRUE(sandbox::taskState(second, "veteran").daily[0].claimed) << "tasks";
    EXPECT_TRUE(sandbox::eventsState("veteran").signedToday) << "events";
    EXPECT_TRUE(sandbox::promotionsState("veteran").fundBought);
    ASSERT_EQ(sandbox::friendsState("veteran").blacklist.size(), blacklisted) << "friends";
    EXPECT_EQ(sandbox::friendsState("veteran").blacklist.back().second, "坏人");
    EXPECT_EQ(second.account("veteran").player.heroes[0].evolution, 7) << "a hero's evolution points";
    EXPECT_EQ(second.account("veteran").player.resetsToday[1101], 1);
    EXPECT_EQ(sandbox::recruitState("veteran").serum, 1234) << "recruitment's serum";
    EXPECT_EQ(sandbox::recruitState("veteran").freeLeft, 0) << "and its free summons";
    EXPECT_TRUE(sandbox::recruitState("veteran").bought.contains(2)) << "and the serum goods bought";
    EXPECT_EQ(sandbox::chatStates()["veteran"].freeCount, 0) << "the chat's free lines";
    EXPECT_TRUE(sandbox::chatStates()["veteran"].privateRead) << "the private line, opened";
    EXPECT_EQ(second.home.boundPhones["veteran"], "13800000000") << "the bound phone";
    // The collected achievement stays collected: a second claim pays nothing.
    const int32_t diamonds = second.account("veteran").player.gold;
    veteranAsks(second, sandbox::wire::LIST, 7, FieldWriter().i32(1));
    EXPECT_EQ(second.account("veteran").player.gold, diamonds) << "the all-server achievement's claim";
}

// Books written under an earlier sample whose boss had more life: the life read stays within the boss's most.
TEST_F(BooksFile, ABossLifeAboveTheBossesMostIsHeldToIt) {
    {
        sandbox::Sandbox first(options());
        sandbox::worldBossState().life = sandbox::worldBossState().maxLife * 400;
        winStage(first, 3003);
        forgetFeatures(first);
    }
    sandbox::Sandbox second(options());
    EXPECT_EQ(sandbox::worldBossState().life, sandbox::worldBossState().maxLife);
}

// Older books kept the boss table's players under account-like ids, the first of them a new role's: they take the
// sample's own again, so that no role stands in their rows.
TEST_F(BooksFile, OlderBooksWhoseBossRowsHoldAnAccountsIdGiveThemTheirOwn) {
    {
        sandbox::Sandbox first(options());
        sandbox::worldBossState().table.front().roleID = sandbox::newPlayer("x").playerID;
        winStage(first, 3003);
        forgetFeatures(first);
    }
    sandbox::Sandbox second(options());
    EXPECT_EQ(sandbox::worldBossState().table.front().roleID, sandbox::WorldBossSandbox{}.table.front().roleID);
    EXPECT_EQ(sandbox::worldBossState().table.front().name, sandbox::WorldBossSandbox{}.table.front().name);
}

// Books written while the ladder held eight bots around the veteran keep every place held, the climbed veteran's
// too; the sample's other players join them, and the ladder holds each place once.
TEST_F(BooksFile, OlderBooksWithAShortLadderKeepTheirPlacesAndTheSamplesPlayersJoinThem) {
    {
        sandbox::Sandbox first(options());
        first.arena.bots.resize(8);
        first.arena.bots[0].level = 40;  // the level the old sample gave it
        first.arena.bots[0].rank = 50;   // beaten by the veteran, who climbed to its place
        first.arena.players["veteran"].rank = 44;
        winStage(first, 3003);
        forgetFeatures(first);
    }
    sandbox::Sandbox second(options());
    const sandbox::ArenaState sample;
    ASSERT_EQ(second.arena.bots.size(), sample.bots.size());
    EXPECT_EQ(second.arena.players["veteran"].rank, 44);
    EXPECT_EQ(second.arena.bots[0].rank, 50);
    EXPECT_EQ(second.arena.bots[0].level, sample.bots[0].level) << "the sample's player, as the sample has it";
    std::set<int32_t> ranks;
    for (const sandbox::LadderBot& b : second.arena.bots) ranks.insert(b.rank);
    for (const auto& [name, p] : second.arena.players) ranks.insert(p.rank);
    EXPECT_EQ(ranks.size(), second.arena.bots.size() + second.arena.players.size()) << "no place shared";
    EXPECT_EQ(*ranks.begin(), 1);
    EXPECT_EQ(*ranks.rbegin(), static_cast<int32_t>(ranks.size())) << "no place empty";
}

// Books written under an older set of daily tasks (one task since gone, one not yet there, the sweep's opening
// feature not yet kept) read as today's set, each task with the day's progress and claim the books held for it.
TEST_F(BooksFile, OlderBooksKeepTheDaysProgressUnderTodaysDailyTasks) {
    const std::vector<sandbox::DailyTaskState> today = sandbox::newDayTasks();
    {
        sandbox::Sandbox first(options());
        std::vector<sandbox::DailyTaskState>& daily = sandbox::taskState(first, "veteran").daily;
        std::erase_if(daily, [](const sandbox::DailyTaskState& t) { return t.id == sandbox::DAILY_RECRUIT; });
        for (sandbox::DailyTaskState& t : daily) {
            if (t.id != sandbox::DAILY_SWEEP) continue;
            t.opensWith = -1;
            t.done = 1;
            t.finished = true;
            t.claimed = false;
        }
        daily.push_back({.id = 999, .name = "旧任务", .need = 2});
        winStage(first, 3003);
        forgetFeatures(first);
    }
    sandbox::Sandbox second(options());
    const std::vector<sandbox::DailyTaskState>& daily = sandbox::taskState(second, "veteran").daily;
    std::vector<int32_t> ids, expected;
    for (const sandbox::DailyTaskState& t : daily) ids.push_back(t.id);
    for (const sandbox::DailyTaskState& t : today) expected.push_back(t.id);
    EXPECT_EQ(ids, expected) << "today's tasks, the gone one left out";
    for (const sandbox::DailyTaskState& t : daily) {
        if (t.id == sandbox::DAILY_SWEEP) {
            EXPECT_EQ(t.opensWith, sandbox::FEATURE_SWEEP) << "offered from the level that opens sweeping";
            EXPECT_TRUE(t.finished && !t.claimed) << "the day's sweep, done and not claimed";
            EXPECT_EQ(t.mark, "1/1");
        }
        if (t.id == sandbox::DAILY_RECRUIT) {
            EXPECT_EQ(t.done, 0) << "new to these books: nothing done yet";
        }
    }
    forgetFeatures(second);
}

// The day that the counters belong to is kept with them: a restart within the day finds the sign-in spent, a start on
// a later day turns it at the first request.
TEST_F(BooksFile, TheBooksKeepTheDayOfTheirCounters) {
    platform::setLocalOffsetSeconds(8 * 3600);
    const int64_t morning = 1785549600;  // 2026-08-01 10:00 at UTC+8
    const auto signedIn = [] { return sandbox::eventsState("veteran").signedToday; };
    {
        sandbox::Sandbox first(options());
        first.setClock(morning);
        const int32_t code = sandbox::eventsState("veteran").days.front().code;
        veteranAsks(first, sandbox::wire::ACTION, sandbox::wire::CMD_ACTION_CHOOSE_REGIST_AWARD,
                    FieldWriter().i32(code));
        ASSERT_TRUE(signedIn());
        forgetFeatures(first);
    }
    {
        sandbox::Sandbox second(options());
        EXPECT_EQ(second.account("veteran").day, 20260801);
        second.setClock(morning + 3600);
        veteranAsks(second, sandbox::wire::ACTION, sandbox::wire::CMD_ACTION_VIEW_REGIST_AWARD, {});
        EXPECT_TRUE(signedIn()) << "a restart within the day";
        forgetFeatures(second);
    }
    sandbox::Sandbox third(options());
    ASSERT_TRUE(signedIn()) << "as the books hold it";
    third.setClock(morning + 86400);
    veteranAsks(third, sandbox::wire::ACTION, sandbox::wire::CMD_ACTION_VIEW_REGIST_AWARD, {});
    EXPECT_FALSE(signedIn()) << "the next day";
    EXPECT_EQ(third.account("veteran").day, 20260802);
    platform::setLocalOffsetSeconds(std::nullopt);
}

// A recharge in a fresh file: after the restart the first recharge is not offered again, the VIP total stands and a
// package sold once stays sold.
TEST_F(BooksFile, ARechargeIsFoundAgainAfterARestart) {
    int32_t recharged = 0, vip = 0;
    {
        sandbox::Sandbox first(options());
        const int32_t before = sandbox::rechargedOf(first, "veteran");
        std::vector<uint8_t> written;
        FieldWriter order;
        for (int i = 0; i < 15; ++i) order.text(i == 7 ? "101" : "x");
        veteranAsks(first, sandbox::wire::CHARGE, sandbox::wire::C_CHARGE, order, &written);
        const std::vector<SandboxReply> replies = splitFrames(written);
        const SandboxReply* id = findReply(replies, 0x8000 | sandbox::wire::CHARGE, sandbox::wire::C_CHARGE);
        ASSERT_NE(id, nullptr);
        veteranAsks(first, sandbox::wire::CHARGE, sandbox::wire::C_ANDROID_CHARGE,
                    FieldWriter().text("paid:" + id->body->readUTF()));
        recharged = sandbox::rechargedOf(first, "veteran");
        vip = first.account("veteran").player.vip;
        ASSERT_EQ(recharged, before + 60);
        ASSERT_TRUE(first.shop.firstRechargeDone["veteran"]);
        forgetFeatures(first);
    }
    sandbox::Sandbox second(options());
    EXPECT_EQ(sandbox::rechargedOf(second, "veteran"), recharged);
    EXPECT_EQ(second.account("veteran").player.vip, vip);
    EXPECT_TRUE(second.shop.firstRechargeDone["veteran"]) << "the first recharge's gifts are not offered again";
    EXPECT_TRUE(second.shop.onceBought["veteran"].contains(101));
}

// Books written before the features were kept, and before a hero's evolution points were: the accounts still read,
// the missing fields at their sample values.
TEST_F(BooksFile, EarlierBooksWithoutTheFeaturesOrANewerFieldStillRead) {
    // The sum is the earlier one: over the accounts' compact text alone.
    const std::string accounts =
        nlohmann::json::parse(
            R"({"old":{"name":"old","hasRole":true,"roleName":"旧人","player":{"level":21,"heroes":[{"code":2,"level":5}]}}})")
            .dump();
    const auto sum = static_cast<uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(accounts.data()), static_cast<uInt>(accounts.size())));
    writeFile(R"({"format": "lastlane-sandbox-books", "version": 1, "sum": )" + std::to_string(sum) +
              R"(, "accounts": )" + accounts + "}");
    sandbox::Sandbox server(options());
    ASSERT_TRUE(server.hasAccount("old"));
    const sandbox::PlayerState& p = server.account("old").player;
    EXPECT_EQ(p.level, 21);
    ASSERT_EQ(p.heroes.size(), 1u);
    EXPECT_EQ(p.heroes[0].level, 5);
    EXPECT_EQ(p.heroes[0].evolution, 0);
    EXPECT_EQ(server.account("old").day, 0) << "no day yet: its first request takes today's";
    EXPECT_EQ(server.account("old").roleName, "旧人");
    EXPECT_EQ(server.account("veteran").player.level, sandbox::veteranPlayer().level) << "the samples stand beside it";
}

TEST_F(BooksFile, AStartWithoutThemOrWithoutAFileBeginsFromTheSampleAccounts) {
    {
        sandbox::Sandbox first(options());
        winStage(first, 3003);
    }
    ASSERT_TRUE(fs::exists(dir / "books.json"));
    // What a fresh start does: the file is gone.
    fs::remove(dir / "books.json");
    sandbox::Sandbox fresh(options());
    EXPECT_EQ(fresh.account("veteran").player.level, sandbox::veteranPlayer().level);
    // A sandbox with no books file, as the tests start it, reads none and writes none.
    {
        sandbox::Sandbox first(options());
        winStage(first, 3003);
    }
    sandbox::Options memory = options();
    memory.booksFile.clear();
    sandbox::Sandbox inMemory(memory);
    EXPECT_EQ(inMemory.account("veteran").player.level, sandbox::veteranPlayer().level);
    winStage(inMemory, 3003);
}

TEST_F(BooksFile, ACutOrCorruptFileIsRefusedWithAWordAndNothingOfItIsTaken) {
    {
        sandbox::Sandbox first(options());
        winStage(first, 3003);
    }
    const std::string good = fileText();
    ASSERT_FALSE(good.empty());
    std::string changedDigit = good;
    const size_t level = changedDigit.find("\"level\": 36");
    ASSERT_NE(level, std::string::npos);
    changedDigit[level + 10] = '7';
    std::string wrongType = good;
    wrongType.replace(level, 11, "\"level\": \"x\"");
    struct Case {
        const char* what;
        std::string text;
    };
    const Case cases[] = {
        {"cut in half", good.substr(0, good.size() / 2)},
        {"cut by its last byte", good.substr(0, good.size() - 2)},
        {"empty", ""},
        {"not text", std::string("\x00\xff\x13", 3)},
        {"a changed digit", changedDigit},
        {"a field of the wrong type", wrongType},
        {"another format", "{\"format\": \"other\", \"version\": 1, \"sum\": 0, \"accounts\": {}}"},
    };
    for (const Case& c : cases) {
        writeFile(c.text);
        try {
            sandbox::Sandbox refused(options());
            ADD_FAILURE() << c.what << ": taken";
        } catch (const std::runtime_error& error) {
            const std::string word = error.what();
            EXPECT_NE(word.find((dir / "books.json").string()), std::string::npos) << c.what << ": " << word;
            EXPECT_NE(word.find("afresh"), std::string::npos) << c.what << ": " << word;
        }
    }
    // The refused file is left for the player to look at.
    EXPECT_EQ(fileText(), cases[std::size(cases) - 1].text);
}

// Books written when every new role was given the same id still read, each player then with an id of its own.
TEST_F(BooksFile, OlderBooksWhoseNewRolesShareAnIdGiveEachItsOwn) {
    {
        sandbox::Sandbox first(options());
        for (const char* name : {"ann", "bob"}) {
            first.account(name).hasRole = true;
            first.account(name).player = sandbox::newPlayer(name);
        }
        ASSERT_EQ(first.account("ann").player.playerID, first.account("bob").player.playerID);
        veteranAsks(first, sandbox::wire::PLAYER, sandbox::wire::MAP_NPC_ENTER_FIGHT, FieldWriter().i32(3003));
    }
    sandbox::Sandbox second(options());
    const std::string shared = sandbox::newPlayer("x").playerID;
    EXPECT_EQ(second.account("ann").player.playerID, shared) << "the first holder keeps it";
    const std::string bob = second.account("bob").player.playerID;
    EXPECT_NE(bob, shared);
    EXPECT_NE(bob, second.account("veteran").player.playerID);
    EXPECT_FALSE(bob.empty());
}

}  // namespace
