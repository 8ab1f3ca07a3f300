#pragma once
// The few columns of the packed data tables that the sandbox must agree on with the client: what a stage costs and
// gives, what an item is called, sells for and holds, what a piece of gear adds, and a chapter's chest. Read from the
// package the client reads.
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace sandbox {

struct StageRow {
    int32_t id = 0, type = 0, energy = 0, money = 0;
    int32_t limit = 0;  // attempts a day; 999 stands for no limit
};

struct ItemRow {
    std::string name;
    int32_t icon = 0, quality = 2;
    int32_t price = 0;   // what one piece sells for, 0 when it cannot be sold
    int32_t value1 = 0;  // a gift pack's drop group, a hero card's hero
    // What a piece of equipment adds when worn: attribute code and value, in the table's column order.
    std::vector<std::pair<int32_t, int32_t>> attributes{};
};

struct HeroRow {
    std::string name;
    int32_t quality = 2, resID = 0;
    int32_t career = 1;           // the career bits its logo shows
    std::vector<int32_t> skills;  // the two skill ids, 0 for none
    // The hero's figures at level 1 and one star, as the hero screen and the partner tip read them.
    int32_t strength = 20, intellect = 20, physique = 20, defence = 30, magicDefence = 30, life = 1200;
};

class Tables {
  public:
    // Reads txt/stage, txt/item and txt/equip of the package; throws std::runtime_error naming the file it cannot use.
    void load(const std::string& packageDir);
    bool loaded() const { return !stages_.empty(); }
    const StageRow* stage(int32_t id) const;
    // Items and equipment; a code in neither reads as a nameless row.
    ItemRow item(int32_t code) const;
    // An item's picture, or the fallback when no package was read.
    int32_t icon(int32_t code, int32_t fallback) const;
    // A drop group's items by code and count, in the table's order.
    std::vector<std::pair<int32_t, int32_t>> dropGroup(int32_t group) const;
    // The item a chapter's chest gives, 0 for none.
    int32_t chapterReward(int32_t chapter) const;
    const HeroRow* hero(int32_t code) const;
    // The first hero drawn with that figure, for a fighter that is no hero of the table (a bot, the intro's).
    const HeroRow* heroOfFigure(int32_t resID) const;

  private:
    std::map<int32_t, StageRow> stages_;
    std::map<int32_t, ItemRow> items_;
    std::map<int32_t, std::vector<std::pair<int32_t, int32_t>>> drops_;
    std::map<int32_t, int32_t> chapterRewards_;
    std::map<int32_t, HeroRow> heroes_;
};

}  // namespace sandbox
