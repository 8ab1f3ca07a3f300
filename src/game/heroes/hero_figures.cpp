/*
 * Turns a hero's two attribute lists into the panel's figures and writes a figure as a row of
 * text. compute fills one 35-slot array per list, then SetData derives two records from them: the
 * hero's own figures and the bonus on top. FIGURE_ROWS ties each label to a field by member
 * pointer, so figureRowText reads the same row from both records.
 */
#include "game/heroes/hero_figures.h"

#include <cmath>

#include "platform/numbers.h"

// The order is the order on screen. HeroValueTip::buildRows gives the first four entries their own
// plate and label style, so a row moved across that border changes both.
const std::array<FigureRow, 17> FIGURE_ROWS = {{
    {"力量", &HeroFigures::strength},
    {"智力", &HeroFigures::intelligence},
    {"体质", &HeroFigures::physical},
    {"生命", &HeroFigures::hp},
    {"物理攻击", &HeroFigures::phyAttack},
    {"魔法攻击", &HeroFigures::phyDefine},
    {"物理防御", &HeroFigures::magicAttack},
    {"魔法防御", &HeroFigures::magicDefine},
    {"攻速", &HeroFigures::attackSpeed},
    {"暴击", &HeroFigures::Crit},
    {"闪避", &HeroFigures::dodge},
    {"物理穿透", &HeroFigures::phyAttackAddPer},
    {"魔法穿透", &HeroFigures::magicAttackAddPer},
    {"物理吸血", &HeroFigures::attPhysicsHP},
    {"魔法吸血", &HeroFigures::attMagicHP},
    {"物理反弹", &HeroFigures::attPhysicsRebound},
    {"魔法反弹", &HeroFigures::attMagicRebound},
}};

FigureRowText figureRowText(const FigureRow& row, const HeroFigures& own, const HeroFigures& bonus) {
    FigureRowText out;
    out.text = row.label;
    out.labelEnd = out.text.size();
    out.text += " " + std::to_string(toInt32(own.*row.figure));
    // With own 120.7 and bonus 15.5 the text ends as "力量 120 +15"; ownEnd falls right after 120,
    // so a caller can style the bonus apart.
    out.ownEnd = out.text.size();
    const double extra = bonus.*row.figure;
    // Only an exact 0 writes nothing: a bonus under 1 still reads " +0".
    if (extra != 0) out.text += " +" + std::to_string(toInt32(extra));
    return out;
}

void HeroArithmetic::Attribute(const std::vector<AttributeValue>& list, int selector) {
    if (selector != 0 && selector != 1) return;
    std::array<double, 35>& slots = selector == 0 ? attributePojo1 : additionalPojo1;
    for (const AttributeValue& entry : list) {
        if (entry.Type < 1 || entry.Type > 34) continue;
        // A code that occurs twice keeps its last value; nothing is added up.
        slots[static_cast<size_t>(entry.Type)] = entry.value;
    }
}

namespace {
// v(b) x (1 + v(r) / 10000) + v(f), in exactly this order.
template <class V>
double triple(V v, int b, int r, int f) {
    const double rate = v(r) / 10000;
    const double factor = 1 + rate;
    const double product = v(b) * factor;
    return product + v(f);
}
}  // namespace

void HeroArithmetic::SetData() {
    auto base = [this](int c) { return attributePojo1[static_cast<size_t>(c)]; };
    auto gear = [this](int c) { return additionalPojo1[static_cast<size_t>(c)]; };
    auto sum = [this](int c) {
        return attributePojo1[static_cast<size_t>(c)] + additionalPojo1[static_cast<size_t>(c)];
    };
    HeroFigures& a = attributePojo;
    HeroFigures& g = additionalPojo;
    auto single = [&](double HeroFigures::*field, int code) {
        a.*field = base(code);
        g.*field = gear(code);
    };
    auto three = [&](double HeroFigures::*field, int b, int r, int f) {
        a.*field = triple(base, b, r, f);
        // The bonus is the total minus the own figure, so the second list's rate also lifts the
        // hero's own base. Own 1000, 500, 30 gives 1000 x 1.05 + 30 = 1080; adding 200, 500, 0
        // gives 1200 x 1.10 + 30 = 1350, a bonus of 270.
        g.*field = triple(sum, b, r, f) - a.*field;
    };
    single(&HeroFigures::strength, 7);
    single(&HeroFigures::intelligence, 16);
    single(&HeroFigures::physical, 21);
    three(&HeroFigures::hp, 26, 29, 30);
    three(&HeroFigures::phyAttack, 1, 2, 3);
    three(&HeroFigures::phyDefine, 10, 11, 12);
    three(&HeroFigures::magicAttack, 4, 5, 6);
    three(&HeroFigures::magicDefine, 13, 14, 15);
    single(&HeroFigures::attackSpeed, 24);
    single(&HeroFigures::Crit, 22);
    single(&HeroFigures::dodge, 23);
    single(&HeroFigures::phyAttackAddPer, 8);
    single(&HeroFigures::magicAttackAddPer, 17);
    single(&HeroFigures::attPhysicsHP, 31);
    single(&HeroFigures::attMagicHP, 32);
    single(&HeroFigures::attPhysicsRebound, 33);
    single(&HeroFigures::attMagicRebound, 34);
}

void HeroArithmetic::compute(const HeroRecord& hero) {
    // Without the clearing, a code absent from this hero's lists would keep the previous hero's
    // value.
    attributePojo1.fill(0);
    additionalPojo1.fill(0);
    Attribute(hero.Attribute, 0);
    Attribute(hero.Additional, 1);
    SetData();
}
