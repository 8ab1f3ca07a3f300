/*
 * Carries one cast's fighters and skill, and computes damage, rolls and cures from fighters'
 * values. Physical and magic damage share one formula: each packs its own fields into SideValues,
 * and attackValue works on that shape. The overloads for fighters look up the level factors and
 * the fight's rate, then call those for plain values.
 */
#include "game/fight/engine/attack.h"

#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "platform/numbers.h"

#include <algorithm>
#include <cmath>

void Attack::createAttack(FighterState* host, FighterState* target, const Ref<SkillPojo>& skill,
                          std::vector<Handle<FighterState>> targets) {
    hostRole = handleOf(host);
    tarRole = handleOf(target);
    tarRoleS = std::move(targets);
    attackSkill = skill;
    // An attackProcessEffID other than -1 makes the attack a far one; a missing skill counts as
    // near.
    attackType = skill && skill->attackProcessEffID != -1 ? FightConfig::FAR_ATTACK : FightConfig::NEAR_ATTACK;
}

void Attack::onDispose() {
    // Back to the values of a new attack. createAttack does not set takeValue and takeType, so old
    // ones would otherwise leak into the next cast.
    active = true;
    hostRole.reset();
    tarRole.reset();
    tarRoleS.clear();
    attackType = -1;
    attackSkill.reset();
    takeValue = 0;
    takeType = -1;
    BaseObject::onDispose();
}

int Attack::getPlayerType(const FighterState& fighter) {
    // A fighter without a world counts as outside PVE and so gets PLAYER_TYPE.
    bool pve = fighter.world && fighter.world->isPVE();
    return pve && !fighter.isPlayerRole ? FightConfig::MONSTER_TYPE : FightConfig::PLAYER_TYPE;
}

namespace {
struct SideValues {
    double attack, attackMu, attackAdd, define, defineMu, defineAdd, stat, penetration, skillMu;
};

SideValues physical(const IntelligentPojo& p) {
    return {static_cast<double>(p.phyAttack), p.phyAttackMu,     static_cast<double>(p.phyAttackAdd),
            static_cast<double>(p.phyDefine), p.phyDefineMu,     static_cast<double>(p.phyDefineAdd),
            static_cast<double>(p.strength),  p.phyAttackAddPer, p.phySkillMu};
}

SideValues magic(const IntelligentPojo& p) {
    return {static_cast<double>(p.magicAttack),  p.magicAttackMu,     static_cast<double>(p.magicAttackAdd),
            static_cast<double>(p.magicDefine),  p.magicDefineMu,     static_cast<double>(p.magicDefineAdd),
            static_cast<double>(p.intelligence), p.magicAttackAddPer, p.magicSkillMu};
}

// The shared shape of physical and magic damage, in the written order.
int attackValue(const SideValues& a, int aLevel, int aFactor, const SideValues& d, int dLevel, int dFactor, int rate) {
    // Only the higher side gains: level 12 against 10 with factor and rate 1 gives the attacker
    // 0.12 and the defender 0.
    double bonusA = std::max(0.0, static_cast<double>(aLevel) - dLevel) * 0.06 * aFactor * rate;
    // The rates scale the base value alone and the flat part comes after: 1000 * (1 + 0.1 + 0.12)
    // + 50 = 1270.
    double A = a.attack * (1 + a.attackMu + bonusA) + a.attackAdd;
    double bonusD = std::max(0.0, static_cast<double>(dLevel) - aLevel) * 0.06 * dFactor * rate;
    double D = d.define * (1 + d.defineMu + bonusD) + d.defineAdd;
    // Each point of lead is worth 0.2%: 500 ahead doubles the damage, 1000 ahead reaches the cap
    // of 3, 450 behind the floor of 0.1.
    double S = std::min(3.0, std::max(0.1, 1 + (a.stat - d.stat) * 0.002));
    double K = std::max(0.5, 1 + a.skillMu);
    // With A 1270, D 200, penetration 20 and S and K at 1, this is 127000 / 280, rounded up to
    // 454. The floor of 40 keeps the divisor positive when penetration far exceeds defence.
    double damage = std::max(1.0, A) * 100 / std::max(40.0, D - a.penetration + 100) * S * K;
    return toInt32(std::ceil(damage));
}
}  // namespace

int Attack::getPhyAttackValue(const IntelligentPojo& a, int aFactor, const IntelligentPojo& d, int dFactor,
                              int bonusRate) {
    return attackValue(physical(a), a.level, aFactor, physical(d), d.level, dFactor, bonusRate);
}

int Attack::getMagicAttackValue(const IntelligentPojo& a, int aFactor, const IntelligentPojo& d, int dFactor,
                                int bonusRate) {
    return attackValue(magic(a), a.level, aFactor, magic(d), d.level, dFactor, bonusRate);
}

int Attack::getPhyAttackValue(const FighterState& a, const FighterState& d) {
    // Both fighters need an intellPojo and the attacker a world; they are read without a test.
    return getPhyAttackValue(*a.intellPojo, getPlayerType(a), *d.intellPojo, getPlayerType(d),
                             a.world->fightPlayerRate());
}

int Attack::getMagicAttackValue(const FighterState& a, const FighterState& d) {
    return getMagicAttackValue(*a.intellPojo, getPlayerType(a), *d.intellPojo, getPlayerType(d),
                               a.world->fightPlayerRate());
}

int Attack::getUniqueAttackValue(const IntelligentPojo& a, const IntelligentPojo& d) {
    // The lead is capped at 5, reached 2000 points ahead. An attack of 300 against 100 with 250
    // points of lead gives 200 * 1.5 = 300.
    double lead = std::min(5.0, std::max(0.1, 1 + (static_cast<double>(a.physical) - d.physical) * 0.002));
    double value = std::max(1.0, static_cast<double>(a.uniqueAttack) - d.uniqueDefine) * lead;
    return toInt32(std::ceil(value));
}

bool Attack::getIsDodge(FightWorld& world, const IntelligentPojo& a, const IntelligentPojo& d) {
    // Capped at 900, so even a huge dodge leaves the attacker a chance. Dodge 350 against Crit 100
    // gives 250.
    double chance = std::min(std::max(0.0, static_cast<double>(d.dodge) - a.Crit), 900.0);
    // Drawn even when the chance is 0, so each call takes one number and the dice sequence does
    // not depend on the fighters' values.
    int r = world.getRandomValue(1000);
    return chance > 0 && r < chance;
}

bool Attack::getIsCrit(FightWorld& world, const IntelligentPojo& a, const IntelligentPojo& d) {
    // Unlike the dodge chance, this one has no upper cap.
    double chance = std::max(0.0, static_cast<double>(a.Crit) - d.dodge);
    int r = world.getRandomValue(1000);
    return chance > 0 && r < chance;
}

int Attack::getCritValue(int value) {
    return toInt32(std::ceil(1.5 * value));
}

int Attack::getCureValue(const IntelligentPojo& h) {
    // Only the healer's values count: 200 * 1.1 + 30 = 250; with cureRate 0.5, intelligence 40 and
    // cureRate2 2 the cure is 125 + 80 = 205.
    double attack = h.magicAttack * (1 + h.magicAttackMu) + h.magicAttackAdd;
    return toInt32(std::ceil(attack * h.cureRate + h.intelligence * h.cureRate2));
}
