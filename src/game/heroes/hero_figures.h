#pragma once
// The seventeen figures of the hero attribute panel, unrounded. The names are the record's own: phyDefine holds the
// magic attack figure and magicAttack the physical defence one.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "game/items/inventory_records.h"

struct HeroFigures {
    double strength = 0;
    double intelligence = 0;
    double physical = 0;
    double hp = 0;
    double phyAttack = 0;
    double phyDefine = 0;
    double magicAttack = 0;
    double magicDefine = 0;
    double attackSpeed = 0;
    double Crit = 0;
    double dodge = 0;
    double phyAttackAddPer = 0;
    double magicAttackAddPer = 0;
    double attPhysicsHP = 0;
    double attMagicHP = 0;
    double attPhysicsRebound = 0;
    double attMagicRebound = 0;
};

// One row of the panel: its label and the figure it reads, top to bottom.
struct FigureRow {
    const char* label;
    double HeroFigures::*figure;
};
extern const std::array<FigureRow, 17> FIGURE_ROWS;

// The text of a row: the label, a blank, the figure truncated toward zero, and " +" with the truncated bonus when
// the unrounded bonus is not 0. ownEnd is the byte offset just after the written figure.
struct FigureRowText {
    std::string text;
    size_t labelEnd = 0;
    size_t ownEnd = 0;
};
FigureRowText figureRowText(const FigureRow& row, const HeroFigures& own, const HeroFigures& bonus);

// Two 35-slot arrays by attribute code and the two figure records computed from them.
class HeroArithmetic {
  public:
    std::array<double, 35> attributePojo1{};
    std::array<double, 35> additionalPojo1{};
    HeroFigures attributePojo;
    HeroFigures additionalPojo;

    // Selector 0 stores into attributePojo1, 1 into additionalPojo1; codes outside 1 to 34 are skipped.
    void Attribute(const std::vector<AttributeValue>& list, int selector);
    void SetData();
    // Clears both arrays, stores the hero's two lists, recomputes.
    void compute(const HeroRecord& hero);
};
