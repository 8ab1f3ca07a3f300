#pragma once
// What the sandbox keeps of a player: enough for every screen to have something to show. The ids are those of the
// sample tables.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace sandbox {

struct HeroState {
    int32_t code = 0;  // the hero's instance id is its code
    int32_t isInTeam = -1;
    int32_t level = 1;
    int32_t exp = 0;  // experience within the level
    int32_t quality = 2;
    int32_t resID = 0;
    int32_t iconID = 0;
    int32_t stars = 1;
    std::vector<int32_t> skills;                // up to two skill ids
    std::vector<int32_t> gear;                  // up to ten item codes, 0 for an empty slot
    int32_t petcode = 0;                        // the hero it serves as a partner, 0 for none
    std::vector<int32_t> partners{0, 0, 0, 0};  // partner hero codes by slot
    std::vector<int32_t> skillLevels{3, 3};
    std::string name{};     // as the hero table has it, for the replies that carry a name
    int32_t evolution = 0;  // evolution points toward the next star
};

// A halo slot of the line-up: the level that opens it and the badge in it (0 for none).
struct HaloState {
    int32_t openLevel = 0;
    int32_t badge = 0;
};

struct ItemState {
    int32_t code = 0;
    int32_t counts = 0;
};

struct MailItemState {
    int32_t icon = 0;
    std::string name;
    int32_t quality = 2;
    int32_t code = 0;
    int32_t num = 0;
};

struct MailState {
    std::string id;
    std::string title;
    bool viewed = false;
    bool appendix = false;
    std::string time;
    std::string body;
    int32_t gold = 0;   // gold coins
    int32_t vcoin = 0;  // diamonds
    std::vector<MailItemState> items;
};

struct StageState {
    int32_t id = 0;
    bool open = false;
    int32_t used = 0;
    int32_t clears = 0;
    int32_t stars = 0;
};

struct ChapterState {
    int32_t id = 0;
    bool open = false;
    int32_t chest = 0;
    std::vector<StageState> stages;
};

struct PlayerState {
    std::string playerID;
    int32_t level = 1;
    int32_t vip = 0;
    std::string name;
    int32_t imageID = 1;
    int32_t gold = 0;
    int32_t money = 0;
    int32_t bossMoney = 0;
    int32_t purilMoney = 0;
    int32_t cityMoney = 0;
    std::string exp = "0";
    std::string maxExp = "100";
    // Energy: one point comes back every ENERGY_SECONDS while below the maximum.
    static constexpr int32_t ENERGY_SECONDS = 360;
    int32_t life = 60;
    int32_t maxLife = 60;
    int64_t nextPointAt = 0;  // sandbox clock, seconds
    // Feature code and the level that opens it.
    std::vector<std::pair<int32_t, int32_t>> unlocks;
    // The three settings switches: music, sound effects, chat.
    bool music = true, effects = true, chat = true;
    // Dots and counts of the post-login state.
    bool dots = false;
    // The normal stages' double-drop event runs for the account: the post-login flag and text say so, and the
    // normal stages' fights and sweeps pay twice their drops.
    bool doubleNormalDrops = false;
    int32_t purchasesToday = 0;
    std::set<std::string> giftCodes;
    std::vector<HeroState> heroes;
    std::vector<ItemState> items;
    std::vector<MailState> mails;
    std::vector<ChapterState> normal;
    std::vector<ChapterState> hard;
    int32_t sweepsToday = 0;
    // Hard stages bought back today, by stage.
    std::map<int32_t, int32_t> resetsToday;
    // The stage of the fight under way, 0 for none; it stands over a reconnect.
    int32_t fightStage = 0;
    std::vector<HaloState> halos{{10, 0}, {30, 0}, {60, 0}};
    int32_t evolutionCards = 3;  // owned evolution cards; five are needed
    // A new role on its first road: every clear up to level 17 is one level, and the summons, the first stage and
    // level 3 bring what the guided sections show.
    bool tutorialRoad = false;
    // The weak-hint flags the client sent back last, empty until it does.
    std::string hintFlags;
    static constexpr int32_t ROAD_EXP = 10;
    static constexpr int32_t ROAD_LAST_LEVEL = 17;

    // Brings energy up to now; returns the seconds to the next point, 0 when full.
    int32_t refreshEnergy(int64_t now);
    // Sets energy, starting the next point's clock when it drops below the maximum.
    void setLife(int32_t value, int64_t now);
};

PlayerState newPlayer(const std::string& roleName);
PlayerState veteranPlayer();

}  // namespace sandbox
