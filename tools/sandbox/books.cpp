#include "sandbox/books.h"

#include <zlib.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <stdexcept>

#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

// Every field by name. A field the file lacks keeps its sample value, so that books written before a field was
// added still read; a field of the wrong type makes the whole text unreadable.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HeroState, code, isInTeam, level, exp, quality, resID, iconID, stars,
                                                skills, gear, petcode, partners, skillLevels, name, evolution)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HaloState, openLevel, badge)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ItemState, code, counts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MailItemState, icon, name, quality, code, num)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(MailState, id, title, viewed, appendix, time, body, gold, vcoin, items)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(StageState, id, open, used, clears, stars)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChapterState, id, open, chest, stages)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PlayerState, playerID, level, vip, name, imageID, gold, money,
                                                bossMoney, purilMoney, cityMoney, exp, maxExp, life, maxLife,
                                                nextPointAt, unlocks, music, effects, chat, dots, purchasesToday,
                                                giftCodes, heroes, items, mails, normal, hard, sweepsToday, resetsToday,
                                                fightStage, halos, evolutionCards, tutorialRoad, hintFlags,
                                                doubleNormalDrops)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(Account, name, hasRole, roleName, activated, hintFlags, guideRecords,
                                                introMover, player, day)

// What the features keep of a player besides the account.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(LadderBot, id, icon, name, level, power, rank)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ArenaRecord, otherId, otherName, icon, won, rankState, change, time)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ArenaPlayer, rank, best, attemptsLeft, cooldownEnds, merit, resets,
                                                bought, records, newRecords, fighting)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WarRecordRow, id, name, icon, won, streak, time, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WarMember, city, points, maxPoints, regainFrom, streak, cooldownEnds,
                                                bought, fighting, records)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ExploreRegionSample, id, state, heroes, startedAt, collectedAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ExploreSandbox, isDouble, layer, regions, exploreSeconds, rewardSeconds,
                                                coinsPerHour, diamondsPerHour, lordBeaten, fighting, dot, lordTimeLimit)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TowerReward, code, name, icon, quality, num)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TowerSandbox, floors, floorIcons, curLayer, bestLayer, isDouble,
                                                isComplete, money, exp, resetMax, resetsLeft, isReward, singleLayerTime,
                                                fastCost, timeLimit, sweepStartedAt, sweepEndsAt, sweepFrom, fighting,
                                                rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DailyTaskState, id, name, descrip, mark, goTo, imageID, type, finished,
                                                claimed, money, gold, done, need, opensWith)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SevenDayTaskState, id, day, type, content, progress, finished, claimed,
                                                goTo, stage, money, gold, measure, need)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AchievementState, id, name, content, progress, finished, claimed, goTo,
                                                stage, money, gold, measure, need)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(TaskState, personal, daily, sevenDay, activityEnds, claimEnds, counts)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventReward, icon, name, quality, code, num)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(SignInDayState, code, day, rewards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(DifficultyState, id, open)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ActivityState, id, name, descrip, left, perDay, difficulties)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(AnnouncementState, id, name, desp, toType, awards)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(EventsState, signedToday, days, isDouble, activities, activityStage,
                                                fightActivity, fightPoint, onlineAward, onlineAt, onlineSeconds,
                                                announcements)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(PromotionsState, rechargedToday, dayClaimed, cardClaimed, fundBought,
                                                fundClaimed, welfareClaimed, giftsClaimed)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FriendLink, id, send, getEnergy, online, timeToNow)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(NoteState, index, writerId, writerName, text)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(FriendsState, helperIsFriend, helperCollected, invites, friends,
                                                giveMax, giveCur, acceptMax, acceptCur, friendMax, round, notes,
                                                lastNote, blacklist)

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(RecruitState, freeLeft, free0At, free1At, serum, refreshes, bought)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ChatAccount, freeCount, consumeCount, privateRead)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ServerAimState, id, imageId, name, content, finished, collected,
                                                finisher, award1, award2, worshipped, mine)

// Of the shared wholes, only what play changes; the rest stays the sample's.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ArenaState, bots, players, settledDay)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WarState, camps, members, owners)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(BossDamageRow, name, roleID, power, level, imageID, vip, hurt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(WorldBossSandbox, life, used, coolEnds, returnAt, hurtOf, settledDay,
                                                bandOwed, table, othersAt)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(HomeState, boundPhones, energyPacksBought)
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE_WITH_DEFAULT(ShopState, boughtToday, recharged, firstRechargeDone, monthCard,
                                                yearCard, lifeCard, claimedVipGifts, onceBought, tradesToday)

namespace {
constexpr const char* FORMAT = "lastlane-sandbox-books";
constexpr int VERSION = 1;

// A sum over the kept text, so that a changed byte is caught even where the text still reads.
uint32_t sumOf(const nlohmann::json& accounts, const nlohmann::json* world) {
    const std::string text = accounts.dump() + (world ? world->dump() : std::string());
    return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

template <typename T>
void take(const nlohmann::json& from, const char* key, T& into) {
    if (from.contains(key)) from.at(key).get_to(into);
}

// The world as the features hold it: the ladder, the camp war, the boss, the shop's per-account records, and each
// account's exploration, tower, tasks, events, promotions, friends, recruitment, chat, all-server achievements and
// home services.
nlohmann::json worldOf(Sandbox& sandbox) {
    return {
        {"arena", sandbox.arena},
        {"war", sandbox.war},
        {"boss", worldBossState()},
        {"shop", sandbox.shop},
        {"explore", exploreStates()},
        {"tower", towerStates()},
        {"tasks", taskStates(sandbox)},
        {"events", eventsStates()},
        {"promotions", promotionsStates()},
        {"friends", friendsStates()},
        {"recruit", recruitStates()},
        {"chat", chatStates()},
        {"serverAims", serverAimStates(sandbox)},
        {"home", sandbox.home},
    };
}

// The ladder's bots are the sample's players: books written while the ladder was shorter keep their places and take
// each bot's name, level and picture from the sample, the sample's other bots join them at their own places, and
// where two would share a place the ladder closes up in its order: the books' accounts first, then their bots.
void completeLadder(ArenaState& arena) {
    const ArenaState sample;
    for (const LadderBot& b : sample.bots) {
        auto kept = std::ranges::find_if(arena.bots, [&](const LadderBot& k) { return k.id == b.id; });
        if (kept == arena.bots.end()) {
            arena.bots.push_back(b);
            arena.bots.back().rank = -b.rank;  // marked as the sample's, placed below
        } else {
            *kept = {b.id, b.icon, b.name, b.level, b.power, kept->rank};
        }
    }
    std::vector<int32_t*> places;
    for (auto& [name, p] : arena.players) places.push_back(&p.rank);
    for (LadderBot& b : arena.bots) places.push_back(&b.rank);
    const auto key = [](const int32_t* r) { return std::pair{std::abs(*r), *r < 0}; };
    std::ranges::stable_sort(places, [&](const int32_t* a, const int32_t* b) { return key(a) < key(b); });
    for (size_t i = 0; i < places.size(); ++i) *places[i] = static_cast<int32_t>(i + 1);
}

// Read whole into copies first, so that a text that fails halfway changes nothing.
void putWorld(const nlohmann::json& world, Sandbox& sandbox) {
    ArenaState arena = sandbox.arena;
    WarState war = sandbox.war;
    WorldBossSandbox boss = worldBossState();
    ShopState shop = sandbox.shop;
    HomeState home = sandbox.home;
    auto explore = exploreStates();
    auto tower = towerStates();
    auto tasks = taskStates(sandbox);
    auto events = eventsStates();
    auto promotions = promotionsStates();
    auto friends = friendsStates();
    auto recruit = recruitStates();
    auto chat = chatStates();
    auto aims = serverAimStates(sandbox);
    take(world, "arena", arena);
    completeLadder(arena);
    take(world, "war", war);
    take(world, "boss", boss);
    take(world, "shop", shop);
    take(world, "home", home);
    take(world, "explore", explore);
    take(world, "tower", tower);
    take(world, "tasks", tasks);
    // Books written before the daily tasks last changed keep the day's progress under today's definitions.
    for (auto& [account, state] : tasks) state.daily = currentDailyTasks(state.daily);
    take(world, "events", events);
    take(world, "promotions", promotions);
    take(world, "friends", friends);
    take(world, "recruit", recruit);
    take(world, "chat", chat);
    take(world, "serverAims", aims);
    // The boss's life never stands above its most, whatever sample the books were written under.
    boss.life = std::clamp<int64_t>(boss.life, 0, boss.maxLife);
    // Books written while the table's players had ids of the accounts' kind (numbers) give them the sample's own,
    // so that no role stands in one of their rows.
    for (size_t i = 0; i < boss.table.size(); ++i) {
        std::string& id = boss.table[i].roleID;
        if (id.find_first_not_of("0123456789") == std::string::npos) id = "wb" + std::to_string(i + 1);
    }

    sandbox.arena = std::move(arena);
    sandbox.war = std::move(war);
    worldBossState() = std::move(boss);
    sandbox.shop = std::move(shop);
    sandbox.home = std::move(home);
    exploreStates() = std::move(explore);
    towerStates() = std::move(tower);
    taskStates(sandbox) = std::move(tasks);
    eventsStates() = std::move(events);
    promotionsStates() = std::move(promotions);
    friendsStates() = std::move(friends);
    recruitStates() = std::move(recruit);
    chatStates() = std::move(chat);
    serverAimStates(sandbox) = std::move(aims);
}
}  // namespace

std::string writeBooks(const std::map<std::string, Account>& accounts, Sandbox& world) {
    // Reports that come before the connect names an account land on a nameless one: that is no player to keep.
    std::map<std::string, Account> named = accounts;
    named.erase("");
    const nlohmann::json list = named;
    const nlohmann::json features = worldOf(world);
    nlohmann::json books = {{"format", FORMAT},
                            {"version", VERSION},
                            {"sum", sumOf(list, &features)},
                            {"accounts", list},
                            {"world", features}};
    return books.dump(1);
}

namespace {
// Books written before every new role had an id of its own gave each the same one; to the ladder and the friends
// lists those would be one player. The first holder keeps the id, each other takes the next free number.
void giveOwnIds(std::map<std::string, Account>& accounts) {
    std::set<std::string> taken;
    for (const auto& [name, account] : accounts) taken.insert(account.player.playerID);
    std::set<std::string> held;
    for (auto& [name, account] : accounts) {
        std::string& id = account.player.playerID;
        if (id.empty() || held.insert(id).second) continue;
        if (id.find_first_not_of("0123456789") != std::string::npos) continue;
        for (int64_t n = std::stoll(id) + 1;; ++n) {
            if (taken.insert(std::to_string(n)).second) {
                id = std::to_string(n);
                break;
            }
        }
        held.insert(id);
    }
}
}  // namespace

std::map<std::string, Account> readBooks(const std::string& text, Sandbox& world) {
    try {
        const nlohmann::json books = nlohmann::json::parse(text);
        if (books.at("format") != FORMAT) throw std::runtime_error("not the sandbox's books");
        if (books.at("version") != VERSION) throw std::runtime_error("books of another version");
        // Books written before the features were kept hold the accounts alone.
        const nlohmann::json* features = books.contains("world") ? &books.at("world") : nullptr;
        if (books.at("sum").get<uint32_t>() != sumOf(books.at("accounts"), features))
            throw std::runtime_error("cut or corrupt (its sum does not match)");
        auto accounts = books.at("accounts").get<std::map<std::string, Account>>();
        giveOwnIds(accounts);
        if (features) putWorld(*features, world);
        return accounts;
    } catch (const nlohmann::json::exception& error) {
        throw std::runtime_error(std::string("cut or corrupt (") + error.what() + ")");
    }
}

void saveBooksFile(const std::string& path, const std::map<std::string, Account>& accounts, Sandbox& world) {
    const std::string text = writeBooks(accounts, world);
    const std::string temporary = path + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        out.flush();
        if (!out) throw std::runtime_error("cannot write " + temporary);
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) throw std::runtime_error("cannot write " + path + ": " + ec.message());
}

}  // namespace sandbox
