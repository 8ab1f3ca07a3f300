// Module 3: the player's state and fights.
#include <algorithm>
#include <string>
#include <utility>

#include "platform/log.h"
#include "sandbox/modules.h"
#include "sandbox/task_state.h"

namespace sandbox {

namespace {
constexpr int TEAM_SKILL_SLOTS = 14;
constexpr int GEAR_SLOTS = 10;
constexpr int HERO_SKILL_SLOTS = 2;

// A new role's id: the first from the new players' range that no account holds, so that two players are never one
// to the ladder, friends or rankings.
std::string freePlayerID(const Sandbox& sandbox, const std::string& first) {
    for (int64_t n = std::stoll(first);; ++n) {
        const std::string id = std::to_string(n);
        if (std::ranges::none_of(sandbox.accounts(), [&](const auto& a) { return a.second.player.playerID == id; }))
            return id;
    }
}

PlayerState& stateOf(Sandbox& sandbox, Session& session) {
    Account& account = sandbox.account(session.account);
    if (account.player.playerID.empty()) {
        PlayerState made = newPlayer(account.roleName);
        made.playerID = freePlayerID(sandbox, made.playerID);
        account.player = std::move(made);
    }
    return account.player;
}

void writeEnergy(FieldWriter& w, PlayerState& p, int64_t now) {
    const int32_t back = p.refreshEnergy(now);
    w.i32(p.life).i32(p.maxLife).i32(back);
}

}  // namespace

void writePlayerBase(FieldWriter& w, PlayerState& p, int64_t now) {
    w.text(p.playerID).i16(p.level).i32(p.vip).text(p.name).i16(p.imageID).i8(4);
    w.i32(p.gold).i32(p.money).i32(0).i32(p.bossMoney).i32(p.purilMoney).i32(p.cityMoney);
    w.text(p.exp).text(p.maxExp);
    writeEnergy(w, p, now);
}

namespace {
// The hint flags the client sent back last, else the sample account's.
std::string weakHints(const PlayerState& p) {
    if (!p.hintFlags.empty()) return p.hintFlags;
    return p.dots ? "00" : "10";
}

// What waits for the player, each dot from the books of its feature.
struct LoginDots {
    bool explore = false;
    int32_t mail = 0;  // the mail board's state: 1 when a mail is unread
    int32_t freeRecruits = 0, tasks = 0, signIn = 0;
    int32_t personal = 0, allServer = 0;  // achievements to claim
    bool firstRechargeDone = false, vipGift = false, activities = false, campWar = false;
    bool onlineAward = false, sevenDayOpen = false;
    bool sacrifice = false, privateChat = false, arena = false, tower = false, arenaRecords = false;
    bool rechargeShown = false;
    std::vector<int32_t> sevenDayDays;  // days of the plan with something to claim
};

LoginDots loginDots(Sandbox& sandbox, const std::string& account) {
    const PlayerState& p = sandbox.account(account).player;
    const EventsState& events = eventsState(account);
    TaskState& tasks = taskState(sandbox, account);
    LoginDots d;
    d.explore = exploreRewardWaiting(sandbox, account);
    d.mail = std::ranges::any_of(p.mails, [](const MailState& m) { return !m.viewed; }) ? 1 : 0;
    d.freeRecruits = freeRecruitsNow(sandbox, account);
    d.tasks = dailyTasksReady(sandbox, account);
    d.signIn = events.signedToday || events.days.empty() ? 0 : 1;
    for (const AchievementState& a : tasks.personal) d.personal += a.finished && !a.claimed ? 1 : 0;
    d.allServer = allServerClaimable(sandbox, account);
    d.firstRechargeDone = sandbox.shop.firstRechargeDone[account];
    d.vipGift = vipGiftWaiting(sandbox, account, p.vip);
    d.activities = activityAttemptsLeft(events);
    if (auto it = sandbox.war.members.find(account); it != sandbox.war.members.end()) d.campWar = it->second.newRecords;
    d.onlineAward = events.onlineAward;
    d.sacrifice = sacrificeAvailable(sandbox, account);
    d.privateChat = privateLineUnread(account);
    d.arena = arenaChallengeReady(sandbox, account);
    d.arenaRecords = arenaRecordsUnseen(sandbox, account);
    d.rechargeShown = rechargeGiftsOffered();
    d.tower = towerRewardWaiting(sandbox, account);
    d.sevenDayOpen = !tasks.sevenDay.empty();
    for (const SevenDayTaskState& t : tasks.sevenDay) {
        if (t.finished && !t.claimed && (d.sevenDayDays.empty() || d.sevenDayDays.back() != t.day))
            d.sevenDayDays.push_back(t.day);
    }
    return d;
}

// The dots come from the books; the sample's setting (`dots`) keeps only the weak hints, which no feature here keeps.
void writeFlags(FieldWriter& w, const PlayerState& p, const LoginDots& dots, int64_t onlineLeft,
                const BossLoginState& boss, const PromotionDots& promotions, int32_t camp,
                const FriendCounts& friends) {
    // The camp the war keeps for the account, -1 before it joins one.
    const int32_t joined = camp != 0 ? camp : -1;
    w.i32(static_cast<int32_t>(p.unlocks.size()));
    for (auto [code, level] : p.unlocks) w.i8(code).i32(level);
    for (int32_t level : {10, 20, 30, 40}) w.i32(level);   // partner slots
    w.flag(dots.explore);                                  // exploration dot
    w.i8(dots.mail);                                       // mail state
    w.i32(friends.invites).i32(friends.gifts);             // friend requests, vitality gifts
    w.i32(dots.freeRecruits).i32(dots.tasks);              // free recruitments, finished tasks
    w.flag(dots.sacrifice);                                // sacrifice dot
    w.i32(dots.signIn);                                    // sign-in
    w.i32(dots.personal).i32(dots.allServer);              // achievements
    w.flag(dots.privateChat);                              // private chat
    w.flag(dots.arena).flag(dots.tower);                   // arena, purification
    w.flag(dots.arenaRecords);                             // arena records
    w.text(weakHints(p));                                  // weak hints
    w.i32(boss.used).i32(boss.maxNum).i32(boss.coolLeft);  // world boss tries, maximum, cool-down
    // The spar slots: the hero quality and the stars that open each, the same for every account.
    w.i32(static_cast<int32_t>(std::size(SPAR_SLOTS)));
    for (const SparSlot& s : SPAR_SLOTS) w.i32(s.position).text(s.name).i32(s.quality).i32(s.stars);
    w.flag(dots.firstRechargeDone).flag(dots.vipGift).flag(dots.activities);  // first recharge, VIP gift, activities
    w.i8(joined).flag(dots.campWar);                                          // camp, camp war dot
    w.flag(dots.onlineAward);                                                 // online reward waiting
    if (dots.onlineAward) w.text(std::to_string(onlineLeft));
    w.flag(dots.sevenDayOpen);                                                // seven-day plan
    w.flag(promotions.daily).flag(promotions.fund).flag(promotions.welfare);  // promotions, fund, all-server fund
    w.i32(static_cast<int32_t>(dots.sevenDayDays.size()));                    // seven-day dots
    for (int32_t day : dots.sevenDayDays) w.i32(day);
    w.flag(true).i32(10);                               // phone binding from level 10
    w.flag(promotions.gifts).flag(dots.rechargeShown);  // recharge gift, recharge shown
    // The double-drop event as the books hold it: normal stages only.
    w.flag(p.doubleNormalDrops).flag(false);
    w.text(p.doubleNormalDrops ? "本周末普通关卡掉落翻倍" : "");
}

void writeTeam(FieldWriter& w, const PlayerState& p) {
    w.i8(4);
    for (const HeroState* h : lineUpOf(p)) {
        if (!h) {
            w.i32(0);
            continue;
        }
        w.i32(h->code).i16(h->resID).i16(h->iconID);
        for (int slot = 0; slot < TEAM_SKILL_SLOTS; ++slot) {
            if (slot >= static_cast<int>(h->skills.size())) {
                w.i32(0);
                continue;
            }
            // No effect sheets of their own yet: -1 is no file.
            w.i32(h->skills[static_cast<size_t>(slot)]).i16(1).i16(-1).i16(-1).i16(0).i8(0);
        }
    }
}

// Each stage announces what a win gives, as the result then gives it.
void writeChapters(FieldWriter& w, const Sandbox& sandbox, const std::vector<ChapterState>& list) {
    w.i8(static_cast<int32_t>(list.size()));
    for (const ChapterState& c : list) {
        w.i32(c.id).flag(c.open).i8(c.chest).i32(static_cast<int32_t>(c.stages.size()));
        for (const StageState& s : c.stages) {
            const FightRewards rewards = stageRewards(sandbox, s.id);
            w.i32(s.id).flag(s.open).i32(s.used).i32(s.clears).i32(s.clears > 0 ? 0 : -1);
            w.i32(rewards.heroExp).i32(rewards.playerExp).i8(s.stars);
            writeStageRewardList(w, sandbox, s.id);
        }
    }
}

void writeAttributes(FieldWriter& w, const std::vector<std::pair<int32_t, int32_t>>& list) {
    w.i8(static_cast<int32_t>(list.size()));
    for (auto [type, value] : list) w.i32(type).i32(value);
}

// The hero's own attribute list, then what its worn gear adds, as the equipment table has each piece.
void writeAttributeBlock(FieldWriter& w, const Sandbox& sandbox, const HeroState& h) {
    writeAttributes(w, heroAttributes(sandbox, h));
    writeAttributes(w, gearAttributes(sandbox, h));
}

void writePack(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p) {
    w.i32(static_cast<int32_t>(p.heroes.size()));
    for (const HeroState& h : p.heroes) writeHero(w, sandbox, h);
    w.i32(static_cast<int32_t>(p.items.size()));
    for (const ItemState& item : p.items) w.i32(item.code).i32(item.code).i32(item.counts);
}
}  // namespace

bool sparSlotOpen(int slot, int32_t quality, int32_t stars) {
    if (slot < 0 || slot >= static_cast<int>(std::size(SPAR_SLOTS))) return false;
    const SparSlot& s = SPAR_SLOTS[static_cast<size_t>(slot)];
    return quality >= s.quality && stars >= s.stars;
}

int32_t equipmentIcon(int32_t code) {
    // The picture numbers of the sample equipment table: 3k0 + n for gear kind k + 1, 36n badges, 37n crystals.
    const int32_t prefix = code / 10000, n = code % 10;
    if (prefix >= 2001 && prefix <= 2006) return 300 + (prefix - 2001) * 10 + n;
    if (prefix == 2800) return 360 + n;
    if (prefix == 2900) return 370 + n;
    return 300;
}

void writeHero(FieldWriter& w, const Sandbox& sandbox, const HeroState& h) {
    w.i32(h.code).i32(h.code).i32(heroPower(sandbox, h)).i8(h.isInTeam).i16(h.level);
    w.text(std::to_string(h.exp)).text(std::to_string(heroExpNeeded(h.level)));
    writeAttributeBlock(w, sandbox, h);
    const int32_t points = starPointsNeeded(h.stars), material = starMaterialNeeded(h.stars);
    w.i32(h.stars).flag(h.evolution >= points).i32(0);
    w.i32(1).i16(216).text("献祭之魂").i8(4).i32(STAR_MATERIAL).i32(material);
    w.i32(h.evolution).i32(points).i32(MAX_STARS).i32(0).i32(0).flag(false);
    for (int slot = 0; slot < GEAR_SLOTS; ++slot) {
        const int32_t code = slot < static_cast<int>(h.gear.size()) ? h.gear[static_cast<size_t>(slot)] : 0;
        w.i32(code);
        if (code != 0) w.i16(equipmentIcon(code));
    }
    writeSkills(w, h);
    w.i32(h.petcode);
    for (int32_t partner : h.partners) w.i32(partner);
}

int32_t addHeroExp(HeroState& h, int32_t added, int32_t playerLevel) {
    h.exp += added;
    while (h.exp >= heroExpNeeded(h.level) && h.level < playerLevel) {
        h.exp -= heroExpNeeded(h.level);
        ++h.level;
    }
    // At the player's level a hero keeps no more than its level holds; what it could not take was not given.
    const int32_t cap = heroExpNeeded(h.level) - 1;
    if (h.level < playerLevel || h.exp <= cap) return added;
    const int32_t lost = h.exp - cap;
    h.exp = cap;
    return std::max(0, added - lost);
}

void writeSkills(FieldWriter& w, const HeroState& h) {
    for (int slot = 0; slot < HERO_SKILL_SLOTS; ++slot) {
        if (slot >= static_cast<int>(h.skills.size())) {
            w.i32(0);
            continue;
        }
        const size_t at = static_cast<size_t>(slot);
        w.i32(h.skills[at]).i32(at < h.skillLevels.size() ? h.skillLevels[at] : 3).i32(SKILL_LEVEL_MAX);
        w.i32(skillStarLevel(h.stars)).i8(skillStarLimit(h.stars)).i32(SKILL_RAISE_GOLD);
    }
}

void pushHero(const Sandbox& sandbox, Session& session, const HeroState& h) {
    FieldWriter w;
    w.i8(1);  // an update of a hero the client holds
    writeHero(w, sandbox, h);
    session.send(wire::PACK, wire::PET_PACKAGE_UPDATE, w);
}

HeroState tableHero(const Sandbox& sandbox, int32_t code) {
    HeroState h;
    h.code = code;
    // A skill rises no higher than its hero's level, so a new hero's start at 1.
    h.skillLevels = {1, 1};
    h.iconID = 100 + code;
    if (const HeroRow* row = sandbox.tables.hero(code)) {
        h.quality = row->quality;
        h.resID = row->resID;
        h.name = row->name;
        for (int32_t skill : row->skills) {
            if (skill != 0) h.skills.push_back(skill);
        }
    }
    return h;
}

HeroState& giveHero(const Sandbox& sandbox, Session& session, PlayerState& p, const HeroState& h) {
    p.heroes.push_back(h);
    FieldWriter w;
    w.i8(0);  // an addition
    writeHero(w, sandbox, h);
    session.send(wire::PACK, wire::PET_PACKAGE_UPDATE, w);
    return p.heroes.back();
}

std::array<const HeroState*, 4> lineUpOf(const PlayerState& p) {
    std::array<const HeroState*, 4> team{};
    for (const HeroState& h : p.heroes) {
        if (h.isInTeam >= 0 && h.isInTeam < 4) team[static_cast<size_t>(h.isInTeam)] = &h;
    }
    return team;
}

void pushHeroAttributes(const Sandbox& sandbox, Session& session, const HeroState& h) {
    FieldWriter w;
    w.i32(h.code).i32(heroPower(sandbox, h));
    writeAttributeBlock(w, sandbox, h);
    session.send(wire::PACK, wire::UPDATE_PLAYER_PET_ATT, w);
}

void pushTopBar(Sandbox& sandbox, Session& session) {
    FieldWriter w;
    writePlayerBase(w, stateOf(sandbox, session), sandbox.now());
    session.push(wire::ACHIEVE, wire::C_UPDATE_TOP, w);
}

void PlayerModule::sendGoHome(Sandbox& sandbox, Session& session) {
    PlayerState& p = stateOf(sandbox, session);
    FieldWriter w;
    writePlayerBase(w, p, sandbox.now());
    writeFlags(w, p, loginDots(sandbox, session.account), onlineSecondsLeft(sandbox, session.account),
               worldBossLogin(sandbox, session.account), promotionDots(sandbox, session.account),
               sandbox.war.camps[session.account], friendCounts(friendsState(session.account)));
    writeTeam(w, p);
    writeChapters(w, sandbox, p.normal);
    writeChapters(w, sandbox, p.hard);
    writePack(w, sandbox, p);
    session.send(wire::PLAYER, wire::GO_HOME, w);
    // Sound and chat stay off until the game settings arrive.
    pushGameSettings(sandbox, session);
    pushTutorialSection(session, p);
}

void PlayerModule::pushTeamImage(Sandbox& sandbox, Session& session) {
    FieldWriter w;
    writeTeam(w, stateOf(sandbox, session));
    session.send(wire::PLAYER, 50, w);
}

bool handlePlayerModule(Sandbox& sandbox, Session& session, int command, FieldReader& in) {
    PlayerState& p = stateOf(sandbox, session);
    switch (command) {
        case wire::ENERGY_RELIVE: {
            in.end();
            FieldWriter w;
            writeEnergy(w, p, sandbox.now());
            session.send(wire::PLAYER, wire::ENERGY_RELIVE, w);
            return true;
        }
        case wire::SET_PLAYER_HEAD:
            p.imageID = in.i16();
            in.end();
            session.send(wire::PLAYER, wire::SET_PLAYER_HEAD);
            return true;
        default:
            return handlePlayerFights(sandbox, session, p, command, in) ||
                   handlePlayerStages(sandbox, session, p, command, in);
    }
}

}  // namespace sandbox
