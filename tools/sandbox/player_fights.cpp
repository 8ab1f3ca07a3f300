// Module 3, a stage's fight: the set-up of heroes and zombie waves, the rewards of a result, the closing dialogue.
// Written field by field from the sample tables' ids.
#include <algorithm>
#include <array>
#include <iterator>
#include <map>

#include "platform/numbers.h"
#include "sandbox/changes.h"
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int SKILL_SLOTS = 14;
constexpr int ATTRIBUTES = 34;
constexpr int GENERAL_MELEE = 9002, GENERAL_SHOT = 9001, GENERAL_BOLT = 9008;
constexpr int BITE = 9101, SPIT = 9102;
constexpr int CHARGE_SKILL = 9301, CLONE_SKILL = 9302;
constexpr int TICKET = 10020014;
constexpr int CAPTAIN = 3003, DOCTOR = 3002;  // the story speakers' portraits
// The showcase monsters' skills: charm, freeze, stun, summon and an aura; the summon effect calls two of IMP.
constexpr int CHARM = 9401, FREEZE = 9402, STUN = 9403, SUMMON = 9404, HORDE = 9405, HEAL = 9406, STONE_SKIN = 9407;
constexpr int SUMMON_EFFECT = 94041, IMP = 215;

// The effect rows of a skill in the sample table: the skill id times ten plus one, more for the taunts and two
// of the performances.
std::vector<int32_t> effectsOf(int32_t skill) {
    if (skill == 201 || skill == 701 || skill == 1001) return {skill * 10 + 1, skill * 10 + 2};
    // The four skill performances: the charge also knocks back and throws, the clones strike with their second.
    if (skill == CHARGE_SKILL) return {skill * 10 + 1, skill * 10 + 2, skill * 10 + 3};
    if (skill == CLONE_SKILL) return {skill * 10 + 1, skill * 10 + 2};
    // The freeze and the stun also hurt.
    if (skill == FREEZE || skill == STUN) return {skill * 10 + 1, skill * 10 + 2};
    return {skill * 10 + 1};
}

Fighter imp() {
    Fighter f;
    f.code = IMP;
    f.name = "小尸";
    f.level = 10;
    f.place = 0;
    f.resID = 201;
    f.monster = true;
    f.attack = 25;
    f.defence = 60;
    f.life = 9000;
    f.speed = 50;
    f.skills.push_back({BITE, 1});
    return f;
}

void writeFighterBody(FieldWriter& w, const Fighter& f);

void writeSkill(FieldWriter& w, int32_t skill, int32_t level) {
    w.i32(skill).i32(level);
    const std::vector<int32_t> effects = effectsOf(skill);
    w.i8(static_cast<int32_t>(effects.size()));
    for (int32_t e : effects) {
        w.i32(e).i32(level);
        // A summon effect carries the summoned monster: its code, then the fighter without it.
        if (e == SUMMON_EFFECT) {
            w.i32(IMP);
            writeFighterBody(w, imp());
        }
    }
}

void writeFighterBody(FieldWriter& w, const Fighter& f) {
    w.text(f.name).i16(f.level).i16(f.career).i8(f.place);
    for (int code = 1; code <= ATTRIBUTES; ++code) {
        int32_t v = 0;
        if (code == 1) v = f.attack;
        if (code == 10) v = f.magicAttack >= 0 ? f.magicAttack : f.attack;
        if (code == 4) v = f.defence;
        if (code == 13) v = f.magicDefence >= 0 ? f.magicDefence : f.defence;
        if (code == 22) v = 80;  // critical
        if (code == 23) v = f.dodge;
        if (code == 24) v = 100;  // attack speed
        if (code == 26 || code == 27) v = f.life;
        if (code == 28) v = 15000;  // critical multiple, ten-thousandths
        for (auto [at, value] : f.added) {
            if (at == code) v += value;
        }
        w.i32(v);
    }
    w.i16(f.resID);
    if (f.monster) {
        w.i32(f.boss ? 12000 : 10000);
    } else {
        w.i16(f.icon);
    }
    w.i32(f.speed).text(f.monster ? "2" : "1");
    if (f.monster) w.i8(f.boss ? 1 : 0);
    for (int slot = 0; slot < SKILL_SLOTS; ++slot) {
        if (slot >= static_cast<int>(f.skills.size())) {
            w.i32(0);
            continue;
        }
        writeSkill(w, f.skills[static_cast<size_t>(slot)].first, f.skills[static_cast<size_t>(slot)].second);
    }
}

}  // namespace

void writeFighter(FieldWriter& w, const Fighter& f) {
    w.i32(f.code);
    writeFighterBody(w, f);
}

void writeTalk(FieldWriter& w, int32_t npc, const std::vector<std::pair<std::string, std::string>>& lines) {
    w.i32(npc).i16(npc).i8(static_cast<int32_t>(lines.size()));
    // The captain and the doctor have portraits of their own; 3001 is the zombie lord's.
    for (const auto& [speaker, text] : lines) w.text(text).i16(speaker == "队长" ? CAPTAIN : DOCTOR).text(speaker);
}

HeroFigures heroFigures(const Sandbox& sandbox, const HeroState& h) {
    const HeroRow* found = sandbox.tables.hero(h.code);
    if (!found) found = sandbox.tables.heroOfFigure(h.resID);
    const HeroRow row = found ? *found : HeroRow{};
    // Level 1 with one star holds the table's figures. Each further level adds a twentieth of every figure; each
    // further star a tenth of the attacks and defences, the growth that the star-up board names.
    auto level = [&h](int64_t figure) { return figure * (19 + h.level) / 20; };
    auto star = [&h](int64_t figure) { return static_cast<int32_t>(figure * (9 + h.stars) / 10); };
    HeroFigures f{.life = static_cast<int32_t>(level(row.life)),
                  .strength = static_cast<int32_t>(level(row.strength)),
                  .intellect = static_cast<int32_t>(level(row.intellect)),
                  .physique = static_cast<int32_t>(level(row.physique))};
    // Strength drives the physical attack, intellect the magic one.
    f.physicalAttack = star(30 + 2 * f.strength);
    f.magicAttack = star(30 + 2 * f.intellect);
    f.physicalDefence = star(level(row.defence));
    f.magicDefence = star(level(row.magicDefence));
    return f;
}

std::vector<std::pair<int32_t, int32_t>> heroAttributes(const Sandbox& sandbox, const HeroState& h) {
    const HeroFigures f = heroFigures(sandbox, h);
    // Attribute codes: attacks, defences, the three singles, critical, attack speed and life.
    return {{1, f.physicalAttack}, {4, f.physicalDefence}, {7, f.strength}, {10, f.magicAttack}, {13, f.magicDefence},
            {16, f.intellect},     {21, f.physique},       {22, 80},        {24, 100},           {26, f.life}};
}

std::vector<std::pair<int32_t, int32_t>> gearAttributes(const Sandbox& sandbox, const HeroState& h) {
    std::map<int32_t, int32_t> sum;
    for (int32_t piece : h.gear) {
        if (piece == 0) continue;
        for (auto [code, value] : sandbox.tables.item(piece).attributes) {
            if (code >= 1 && code <= ATTRIBUTES) sum[code] += value;
        }
    }
    return {sum.begin(), sum.end()};
}

HeroTotals heroTotals(const Sandbox& sandbox, const HeroState& h) {
    std::array<double, ATTRIBUTES + 1> own{}, all{};
    for (auto [code, value] : heroAttributes(sandbox, h)) {
        own[static_cast<size_t>(code)] = value;
        all[static_cast<size_t>(code)] = value;
    }
    HeroTotals t;
    for (auto [code, value] : gearAttributes(sandbox, h)) all[static_cast<size_t>(code)] += value;
    auto at = [&](int code) { return all[static_cast<size_t>(code)]; };
    // base x (1 + rate / 10000) + flat, in this order.
    auto triple = [&](int base, int rate, int flat) { return at(base) * (1 + at(rate) / 10000) + at(flat); };
    t.physicalAttack = triple(1, 2, 3);
    t.physicalDefence = triple(4, 5, 6);
    t.magicAttack = triple(10, 11, 12);
    t.magicDefence = triple(13, 14, 15);
    t.life = triple(26, 29, 30);
    t.strength = at(7);
    t.intellect = at(16);
    t.physique = at(21);
    constexpr int FOLDED[] = {1, 2, 3, 4, 5, 6, 10, 11, 12, 13, 14, 15, 26, 27, 29, 30};
    for (int code = 1; code <= ATTRIBUTES; ++code) {
        const double gear = all[static_cast<size_t>(code)] - own[static_cast<size_t>(code)];
        if (gear == 0 || std::find(std::begin(FOLDED), std::end(FOLDED), code) != std::end(FOLDED)) continue;
        t.gearSingles.push_back({code, toInt32(gear)});
    }
    return t;
}

int32_t heroPower(const Sandbox& sandbox, const HeroState& h) {
    const HeroTotals t = heroTotals(sandbox, h);
    // Both attacks and both defences count by their mean, so that a piece of either kind raises it.
    const double attack = (t.physicalAttack + t.magicAttack) / 2, defence = (t.physicalDefence + t.magicDefence) / 2;
    return toInt32(attack * 3 + defence * 2 + t.life / 10 + t.strength + t.intellect + t.physique);
}

int32_t teamPower(const Sandbox& sandbox, const PlayerState& p) {
    int32_t sum = 0;
    for (const HeroState* h : lineUpOf(p))
        if (h) sum += heroPower(sandbox, *h);
    return sum;
}

int32_t heroCareer(const Sandbox& sandbox, int32_t code, int32_t resID) {
    constexpr int32_t WARRIOR = 2;
    if (const HeroRow* row = sandbox.tables.hero(code)) return row->career;
    if (const HeroRow* row = sandbox.tables.heroOfFigure(resID)) return row->career;
    return WARRIOR;
}

int32_t generalAttackOf(int32_t career) {
    constexpr int32_t GUNNER = 1, MAGE = 8;
    return career == GUNNER ? GENERAL_SHOT : (career == MAGE ? GENERAL_BOLT : GENERAL_MELEE);
}

Fighter heroOf(const Sandbox& sandbox, const HeroState& h) {
    Fighter f;
    f.code = h.code;
    f.name = "英雄" + std::to_string(h.code);
    f.level = h.level;
    f.career = heroCareer(sandbox, h.code, h.resID);
    f.place = h.isInTeam;
    f.resID = h.resID;
    f.icon = h.iconID;
    const HeroTotals t = heroTotals(sandbox, h);
    f.attack = toInt32(t.physicalAttack);
    f.defence = toInt32(t.physicalDefence);
    f.life = toInt32(t.life);
    if (toInt32(t.magicAttack) != f.attack) f.magicAttack = toInt32(t.magicAttack);
    if (toInt32(t.magicDefence) != f.defence) f.magicDefence = toInt32(t.magicDefence);
    f.added = t.gearSingles;
    f.skills.push_back({generalAttackOf(f.career), 1});
    for (size_t i = 0; i < h.skills.size(); ++i) {
        f.skills.push_back({h.skills[i], i < h.skillLevels.size() ? h.skillLevels[i] : 1});
    }
    return f;
}

namespace {
Fighter zombie(int32_t code, int32_t place, int wave, bool boss) {
    Fighter f;
    f.code = code;
    f.name = boss ? "屠夫" : "丧尸";
    f.level = 3 + wave;
    f.place = place;
    f.resID = code;
    f.monster = true;
    f.boss = boss;
    f.attack = boss ? 70 : 40;
    f.defence = 10;
    f.life = boss ? 900 : 380;
    f.speed = 45;
    f.skills.push_back({code == 202 ? SPIT : BITE, 1});
    return f;
}
}  // namespace

void writeLineUpFighters(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p) {
    w.i8(4);
    for (const HeroState* h : lineUpOf(p)) {
        if (!h) {
            w.i32(0);
            continue;
        }
        writeFighter(w, heroOf(sandbox, *h));
    }
}

void writeZombieWave(FieldWriter& w, int wave, bool last) {
    w.i8(3);
    w.i32(0);  // an empty place
    writeFighter(w, zombie(201, 1, wave, false));
    writeFighter(w, zombie(last ? 203 : 202, 4, wave, last));
}

void writeSetupDrops(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, int32_t stageID) {
    const FightRewards r = stageRewards(sandbox, p, stageID);
    w.i8(static_cast<int32_t>(r.drops.size()));
    for (auto [code, count] : r.drops) w.i32(code).i32(count);
}

void writeStageFightSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, int32_t stageID) {
    writeTalk(w, CAPTAIN, {{"队长", "前面的街口全是丧尸，跟紧我！"}, {"医生", "小心，它们闻到血味会发狂。"}});
    writeTalk(w, DOCTOR, {{"医生", "最后一波了，那个大块头交给你们！"}});
    const int waves = 2;
    w.i32(waves).i32(stageID).i16(1).i32(stageTimeLimit).i32(1).i32(0);
    w.i8(0);  // no badges
    writeLineUpFighters(w, sandbox, p);
    for (int wave = 1; wave <= waves; ++wave) writeZombieWave(w, wave, wave == waves);
    writeSetupDrops(w, sandbox, p, stageID);
}

namespace {
Fighter showcaseMonster(int32_t code, const char* name, int32_t place, int32_t resID, int32_t life,
                        std::vector<std::pair<int32_t, int32_t>> skills) {
    Fighter f;
    f.code = code;
    f.name = name;
    f.level = 12;
    f.place = place;
    f.resID = resID;
    f.monster = true;
    f.attack = 30;
    f.defence = 10;
    f.life = life;
    f.speed = 45;
    f.skills = std::move(skills);
    return f;
}
}  // namespace

void writeShowcaseFightSetup(FieldWriter& w, const Sandbox& sandbox, const PlayerState& p, int32_t stageID) {
    // No dialogues: the fight starts at once.
    for (int talk = 0; talk < 2; ++talk) w.i32(0).i16(0).i8(0);
    // Time for every skill to come round.
    w.i32(1).i32(stageID).i16(1).i32(std::max(stageTimeLimit, 240)).i32(1).i32(0);
    w.i8(0);  // no badges
    writeLineUpFighters(w, sandbox, p);
    w.i8(5);
    writeFighter(w, showcaseMonster(211, "妖姬", 0, 201, 2600, {{BITE, 1}, {CHARM, 1}}));
    writeFighter(w, showcaseMonster(212, "冰尸", 1, 203, 2600, {{SPIT, 1}, {FREEZE, 1}}));
    // The healer dodges often, may heal its side as it attacks, and turns its skin to stone.
    Fighter healer = showcaseMonster(216, "巫医", 2, 203, 2400, {{SPIT, 1}, {HEAL, 1}, {STONE_SKIN, 1}});
    healer.dodge = 300;
    writeFighter(w, healer);
    writeFighter(w, showcaseMonster(213, "重锤", 3, 202, 3200, {{BITE, 1}, {STUN, 1}}));
    Fighter lord = showcaseMonster(214, "尸王", 4, 202, 3200, {{BITE, 1}, {SUMMON, 1}, {HORDE, 1}});
    lord.boss = true;
    writeFighter(w, lord);
    writeSetupDrops(w, sandbox, p, stageID);
}

int32_t skipFightRecords(FieldReader& in) {
    const int32_t count = in.i32();
    for (int64_t i = 0; i < int64_t{count} * 11; ++i) in.i32();
    return count;
}

namespace {
// The gear a stage's boss or a hard stage drops, one piece for each chapter.
constexpr int32_t CHAPTER_GEAR[] = {20010001, 20020001, 20030001};
constexpr int32_t POTION = 10020001;
// The first stage drops the sword that the tutorial then puts on.
constexpr int32_t FIRST_STAGE = 1001;
constexpr int32_t HERO_EXP_PER_PLAYER_EXP = 4;
constexpr int32_t LEVEL_UP_DIAMONDS = 20, LEVEL_UP_GOLD = 3000, LEVEL_UP_ENERGY = 10, LEVEL_UP_POTIONS = 2;
constexpr int32_t LINE_UP_PLACES = 4, NO_FEATURE = -1;

int32_t chapterOf(int32_t stageID) {
    return std::clamp(stageID / 1000, 1, 3);
}
bool hardStage(int32_t stageID) {
    return stageID % 1000 >= 100;
}
}  // namespace

FightRewards stageRewards(const Sandbox& sandbox, int32_t stageID) {
    FightRewards r;
    const StageRow* row = sandbox.tables.stage(stageID);
    r.gold = row ? row->money : 0;
    // Later chapters teach more, and a hard stage twice its normal one.
    const int32_t chapter = chapterOf(stageID), index = std::clamp(stageID % 100, 1, 4);
    r.playerExp = 25 * chapter - 10 + 5 * index;
    if (hardStage(stageID)) r.playerExp *= 2;
    r.heroExp = r.playerExp * HERO_EXP_PER_PLAYER_EXP;
    // A ticket for every win, so that a cleared stage can be swept; the boss stages and hard stages add gear.
    r.drops = {{TICKET, 1}, {POTION, 1}};
    if (hardStage(stageID) || stageID % 1000 == 4 || stageID == FIRST_STAGE)
        r.drops.push_back({CHAPTER_GEAR[chapter - 1], 1});
    return r;
}

FightRewards stageRewards(const Sandbox& sandbox, const PlayerState& p, int32_t stageID) {
    FightRewards r = stageRewards(sandbox, stageID);
    if (p.doubleNormalDrops && !hardStage(stageID)) {
        for (auto& drop : r.drops) drop.second *= 2;
    }
    return r;
}

FightRewards activityRewards(const Sandbox& sandbox, int32_t stageID, int32_t point) {
    // The difficulty is the client's word: held to the three that the activities offer.
    point = std::clamp(point, 1, 3);
    FightRewards r;
    const StageRow* row = sandbox.tables.stage(stageID);
    r.gold = row ? row->money : 0;
    r.playerExp = 150 * point;
    r.heroExp = 200 * point;
    r.drops = {{TICKET, point}, {CHAPTER_GEAR[0], 1}};
    return r;
}

void writeStageRewardList(FieldWriter& w, const Sandbox& sandbox, int32_t stageID) {
    const FightRewards r = stageRewards(sandbox, stageID);
    w.i32(static_cast<int32_t>(r.drops.size()));
    for (auto [code, count] : r.drops) w.i32(code).i32(count);
}

namespace {
// The features that the level-up board names, or leads to with no caption by design (sacrifice, the fourth line-up
// place; the line-up, the trial and the daily tasks head a new system over an empty line and still lead there); any
// other code would leave a blank caption, so its level's board only congratulates.
bool boardAnnounces(int32_t code) {
    static constexpr int32_t ANNOUNCED[] = {1, 2, 3, 4, 5, 9, 10, 11, 14, 15, 16, 24, 25, 26, 28, 29, 31, 32, 33};
    return std::find(std::begin(ANNOUNCED), std::end(ANNOUNCED), code) != std::end(ANNOUNCED);
}
}  // namespace

int64_t playerLevelNeed(const PlayerState& p) {
    // On a new role's first road every clear is one level, so that each of its boards comes in turn.
    if (p.tutorialRoad && p.level < PlayerState::ROAD_LAST_LEVEL) return PlayerState::ROAD_EXP;
    return int64_t{p.level} * 10;
}

void gainExperience(Changes& changes, int32_t gained) {
    if (gained <= 0) return;
    PlayerState& p = changes.player();
    changes.topBar();
    int64_t exp = parseInt64(p.exp) + gained;
    const int64_t need = parseInt64(p.maxExp);
    if (exp < need) {
        p.exp = std::to_string(exp);
        return;
    }
    // One level a fight at most: the level-up board and the tutorial's level gates come one by one.
    Sandbox& sandbox = changes.sandbox();
    p.refreshEnergy(sandbox.now());
    const int32_t before = p.level, energyBefore = p.life;
    p.level += 1;
    p.maxExp = std::to_string(playerLevelNeed(p));
    p.exp = std::to_string(std::min(exp - need, playerLevelNeed(p) - 1));
    changes.energy(LEVEL_UP_ENERGY);
    changes.diamonds(LEVEL_UP_DIAMONDS);
    changes.gold(LEVEL_UP_GOLD);
    changes.items(POTION, LEVEL_UP_POTIONS);
    int32_t feature = NO_FEATURE;
    for (auto [code, level] : p.unlocks) {
        if (level == p.level && boardAnnounces(code)) {
            feature = code;
            break;
        }
    }
    const ItemRow potion = sandbox.tables.item(POTION);
    FieldWriter w;
    w.i32(before)
        .i32(p.level)
        .i32(energyBefore)
        .i32(p.life)
        .i8(LINE_UP_PLACES)
        .i32(LEVEL_UP_DIAMONDS)
        .i32(LEVEL_UP_GOLD);
    // The board draws each reward as an icon without its count, so each potion given is an entry of its own.
    w.i8(feature).i32(LEVEL_UP_POTIONS);
    for (int32_t i = 0; i < LEVEL_UP_POTIONS; ++i)
        w.i32(POTION).text(potion.name).i16(potion.icon).i8(potion.quality).i32(1);
    roadLevelUp(changes.sandbox(), changes.session(), p);
    changes.session().send(wire::PLAYER, wire::UPDATE_LIFEXP_LEVELUP, w);
}

void writeFightResultBlock(FieldWriter& w, Sandbox& sandbox, Session& session, PlayerState& p, bool won, int32_t stars,
                           const FightRewards& rewards) {
    // What the answer says was given is in the books first, with the pushes that tell the client so. The player's
    // level comes first: it is the heroes' cap, and it may bring a hero (so the line-up is taken after it).
    Changes changes(sandbox, session);
    changes.baseInAnswer();
    if (won) {
        changes.gold(rewards.gold);
        for (auto [code, count] : rewards.drops) changes.items(code, count);
        gainExperience(changes, rewards.playerExp);
    }
    std::vector<HeroState*> team;
    for (HeroState& h : p.heroes)
        if (h.isInTeam >= 0 && h.isInTeam < 4) team.push_back(&h);
    std::vector<int32_t> before, gained(team.size(), 0);
    for (HeroState* h : team) before.push_back(h->level);
    if (won && rewards.heroExp > 0) {
        for (size_t i = 0; i < team.size(); ++i) {
            gained[i] = addHeroExp(*team[i], rewards.heroExp, p.level);
            changes.hero(team[i]->code);
        }
    }
    changes.push();
    w.flag(won);
    if (won) {
        w.i8(stars);
        writePlayerBase(w, p, sandbox.now());
    }
    w.i8(static_cast<int32_t>(team.size()));
    for (size_t i = 0; i < team.size(); ++i) {
        const HeroState& h = *team[i];
        // The experience the hero took: a hero at the player's level takes no more than its level holds.
        w.i16(h.iconID).i8(h.quality).i32(gained[i]);
        if (won) w.i32(h.code);
        w.i16(before[i]).i16(h.level);
    }
    if (won) {
        w.i8(static_cast<int32_t>(rewards.drops.size()));
        for (auto [code, count] : rewards.drops) {
            const ItemRow item = sandbox.tables.item(code);
            w.i32(code).text(item.name).i16(item.icon).i8(item.quality).i32(count);
        }
        w.i32(rewards.gold).i32(rewards.playerExp);
    }
}

bool handlePlayerFights(Sandbox& sandbox, Session& session, PlayerState& p, int command, FieldReader& in) {
    switch (command) {
        case wire::MAP_NPC_ENTER_FIGHT: {
            const int32_t stage = in.i32();
            in.end();
            if (!beginStageFight(sandbox, session, p, stage)) return true;
            FieldWriter w;
            if (stage == SHOWCASE_STAGE) {
                writeShowcaseFightSetup(w, sandbox, p, stage);
            } else {
                writeStageFightSetup(w, sandbox, p, stage);
            }
            session.send(wire::PLAYER, wire::MAP_NPC_ENTER_FIGHT, w);
            return true;
        }
        case wire::MAP_NPC_FIGHT_AWARD: {
            const int32_t stage = in.i32();
            const int32_t result = in.i8();
            const int32_t stars = in.i8();
            skipFightRecords(in);
            in.i32();  // life lost
            in.i32();  // duration
            in.end();
            const bool won = endStageFight(sandbox, session, p, stage, result != 1, stars);
            FieldWriter w;
            writeFightResultBlock(w, sandbox, session, p, won, stars, stageRewards(sandbox, p, stage));
            session.send(wire::PLAYER, wire::MAP_NPC_FIGHT_AWARD, w);
            return true;
        }
        case wire::MAP_NPC_ENTER_TALKEND: {
            in.i32();
            in.end();
            FieldWriter w;
            writeTalk(w, DOCTOR, {{"医生", "干得漂亮，下一个街区就靠你们了。"}});
            session.send(wire::PLAYER, wire::MAP_NPC_ENTER_TALKEND, w);
            return true;
        }
        default:
            return false;
    }
}

}  // namespace sandbox
