// The tutorial's side of the sandbox: the scripted fight that answers a new account's login, what the first road
// gives (the summons' heroes, the first stage's sword, a hero at level 3, one level a clear), and the section that a
// login resumes, read from the account's state since the client reports none as it goes.
#include "sandbox/modules.h"

namespace sandbox {

namespace {
constexpr int32_t INTRO_TIME_LIMIT = 900;

// Section constants of the tutorial, as the login module's STORY_EVENT names them.
constexpr int32_t STEP_1_CALL = 1000, STEP_1_TEAM = 2000, STEP_1_FIGHT = 3000, STEP_1_EQUIP = 4000,
                  STEP_1_FIGHT2 = 4010, STEP_1_TEAM2 = 4004, STEP_1_FIGHT3 = 4100, STEP_1_CALL2 = 5000,
                  STEP_1_TEAM3 = 6000, STEP_1_FIGHT4 = 6002, STEP_1_LEVELUP = 7000, STEP_1_PVP_OK = 9000,
                  STEP_1_XJ = 14000, STEP_1_FRIEND = 9200, STEP_1_HARDSTAGE = 17000, STEP_1_HARDSTAGE_OK = 18000,
                  STEP_1_FARM = 11000;

// The heroes the road hands out: the first free summon of each supply and the level-3 hero.
struct RoadHero {
    int32_t code, quality, resID;
    const char* name;
};
constexpr RoadHero SUPPLY0_HERO{1, 3, 101, "律政佳人"};  // a warrior: the first place
constexpr RoadHero LEVEL3_HERO{3, 2, 103, "小恶魔"};     // a gunner: the third place
constexpr RoadHero SUPPLY1_HERO{4, 3, 104, "火莲"};      // a mage: the fourth place

const HeroState* heroOfCode(const PlayerState& p, int32_t code) {
    for (const HeroState& h : p.heroes)
        if (h.code == code) return &h;
    return nullptr;
}

bool cleared(const PlayerState& p, int32_t stage) {
    for (const ChapterState& c : p.normal)
        for (const StageState& s : c.stages)
            if (s.id == stage) return s.clears > 0;
    return false;
}

bool hardStageAsked(const PlayerState& p) {
    return !p.hard.empty() && !p.hard.front().stages.empty() &&
           (p.hard.front().stages.front().used > 0 || p.fightStage == p.hard.front().stages.front().id);
}

// Past stage 1-4 the level tells where the road stands: resting at a gate until the next board, or inside the
// section that the last board led into.
int32_t laterSectionOf(const PlayerState& p) {
    if (p.level < 11) return STEP_1_LEVELUP;
    if (p.level == 11) return STEP_1_PVP_OK;
    if (p.level == 12) return STEP_1_XJ;
    if (p.level == 13) return STEP_1_FRIEND;
    if (p.level < 17) return hardStageAsked(p) ? STEP_1_HARDSTAGE_OK : STEP_1_HARDSTAGE;
    return STEP_1_FARM;
}

bool inTeam(const PlayerState& p, int32_t code) {
    const HeroState* h = heroOfCode(p, code);
    return h && h->isInTeam >= 0;
}

Fighter introHero(const Sandbox& sandbox, int32_t code, int32_t place, int32_t resID, int32_t skill) {
    Fighter f;
    f.code = code;
    f.name = "英雄";
    f.level = 10;
    f.career = heroCareer(sandbox, code, resID);
    f.place = place;
    f.resID = resID;
    f.icon = resID;
    // Strong enough to stand, too weak to end the fight before the script does.
    f.attack = 30;
    f.defence = 200;
    f.life = 60000;
    f.skills = {{generalAttackOf(f.career), 1}, {skill, 1}};
    return f;
}

Fighter introBoss() {
    Fighter f;
    f.code = 203;
    f.name = "尸王";
    f.level = 20;
    f.place = 1;
    f.resID = 203;
    f.monster = true;
    f.boss = true;
    f.attack = 20;
    f.defence = 50;
    f.life = 900000;
    f.speed = 40;
    f.skills = {{9101, 1}, {401, 1}};
    return f;
}

void addHero(const Sandbox& sandbox, Session& session, PlayerState& p, const RoadHero& hero) {
    if (heroOfCode(p, hero.code)) return;
    HeroState added{.code = hero.code,
                    .isInTeam = -1,
                    .level = 1,
                    .quality = hero.quality,
                    .resID = hero.resID,
                    .iconID = hero.resID,
                    .stars = 1,
                    .skills = {hero.code * 100 + 1, hero.code * 100 + 2},
                    .gear = {},
                    .skillLevels = {1, 1},  // no higher than the hero's level, as every new hero's
                    .name = hero.name};
    giveHero(sandbox, session, p, added);
}
}  // namespace

void PlayerModule::sendIntroFight(Sandbox& sandbox, Session& session) {
    FieldWriter w;
    // No stage dialogues: the tutorial brings its own.
    for (int talk = 0; talk < 2; ++talk) w.i32(0).i16(0).i8(0);
    w.i32(1).i32(0).i16(1).i32(INTRO_TIME_LIMIT).i32(1).i32(0);
    w.i8(0);  // no badges
    w.i8(4);
    writeFighter(w, introHero(sandbox, 4001, 0, 101, 101));
    writeFighter(w, introHero(sandbox, 4002, 1, 102, 201));
    writeFighter(w, introHero(sandbox, 4004, 2, 103, 301));
    // The hero that the script moves stands at bar position 3.
    const int32_t mover = session.account.empty() ? 4003 : sandbox.account(session.account).introMover;
    writeFighter(w, introHero(sandbox, mover, 3, 104, 401));
    w.i8(1);
    writeFighter(w, introBoss());
    w.i8(0);  // no drops
    session.send(wire::LOGIN, wire::CREATE_FIGHT, w);
}

int32_t tutorialSectionOf(const PlayerState& p) {
    if (!p.tutorialRoad) return 0;
    if (!heroOfCode(p, SUPPLY0_HERO.code)) return STEP_1_CALL;
    if (!inTeam(p, SUPPLY0_HERO.code)) return STEP_1_TEAM;
    if (!cleared(p, 1001)) return STEP_1_FIGHT;
    const HeroState* first = heroOfCode(p, SUPPLY0_HERO.code);
    if (first && (first->gear.empty() || first->gear.front() == 0)) return STEP_1_EQUIP;
    if (!cleared(p, 1002)) return STEP_1_FIGHT2;
    if (!inTeam(p, LEVEL3_HERO.code)) return STEP_1_TEAM2;
    if (!cleared(p, 1003)) return STEP_1_FIGHT3;
    if (!heroOfCode(p, SUPPLY1_HERO.code)) return STEP_1_CALL2;
    if (!inTeam(p, SUPPLY1_HERO.code)) return STEP_1_TEAM3;
    if (!cleared(p, 1004)) return STEP_1_FIGHT4;
    return laterSectionOf(p);
}

void pushTutorialSection(Session& session, const PlayerState& p) {
    const int32_t section = tutorialSectionOf(p);
    if (section == 0) return;
    session.send(wire::LOGIN, wire::STORY_EVENT, FieldWriter().i32(1).i32(section));
}

bool roadSummon(const Sandbox& sandbox, Session& session, PlayerState& p, int32_t supply) {
    if (!p.tutorialRoad) return false;
    const RoadHero& hero = supply == 0 ? SUPPLY0_HERO : SUPPLY1_HERO;
    if (supply > 1 || heroOfCode(p, hero.code)) return false;
    addHero(sandbox, session, p, hero);
    return true;
}

const char* roadHeroName(int32_t supply) {
    return supply == 0 ? SUPPLY0_HERO.name : SUPPLY1_HERO.name;
}

void roadLevelUp(const Sandbox& sandbox, Session& session, PlayerState& p) {
    if (!p.tutorialRoad) return;
    if (p.level == 3) addHero(sandbox, session, p, LEVEL3_HERO);
}

}  // namespace sandbox
