// The battlefield's questions: who is in the playfield, whom a fighter attacks or sees, who stands in an area,
// and whom a projectile or a charge runs into.
#include "framework/config/game_config.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/buff_effect.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"

#include <algorithm>
#include <cmath>

namespace {

// Answers who can be attacked, seen, hit by an area or run into. Single-target searches share one
// Search, which filters candidates and keeps the best so far; area queries collect everyone inside
// a box and draw from them at random; collisions return the first fighter that passes the hit
// test. Charmed fighters are kept in betrays and are looked at first, by the group they fight for
// now. Lists are walked from the end, which settles ties. Area queries share tempTars, so each one
// starts by clearing it.
double squaredDistance(const IntelligentPojo& a, const IntelligentPojo& b) {
    return Util::getDirectToPointNoSq(b.posx, b.posy, a.posx, a.posy);
}

double lifeRatio(const FighterState& f) {
    const int max = f.intellPojo->maxLife();
    // A maximum of 0 gives a ratio of 0 instead of a division by zero. The cast keeps the
    // fraction: 30 of 120 is 0.25, where whole numbers would give 0.
    return max == 0 ? 0 : static_cast<double>(f.intellPojo->curLife()) / max;
}

// One search's walk: the choice so far and the passes' shared arguments.
struct Search {
    const FighterState& seeker;
    // The group a candidate must fight for at present, so a charmed fighter matches its new side.
    int side;
    double range;
    bool forwardOnly;
    bool allowSelf;
    int priorityType;
    int priorityTarget;
    FighterState* choice = nullptr;
    // Stays at -1 while a priority makes the choice. No distance is below that, so offer cannot
    // replace the fighter with the best life by one that is merely nearer.
    int64_t chosenDis = -1;

    bool isAccordWithCondition(const FighterState& c, bool sameLane, bool fromBetrays) const {
        if (!c.intellPojo || !seeker.intellPojo) return false;
        if (!allowSelf && c.intellPojo == seeker.intellPojo) return false;
        if (c.groupType() != side) return false;
        if (c.getIsHideSelf()) return false;
        if (c.isDied != FighterState::IS_LIFE) return false;
        if (!FightManager::isInScreen(c.intellPojo->posx, c.intellPojo->posy)) return false;
        // Both sides are squared, which saves the root. The limit is inclusive: at range 100 a
        // candidate 60 across and 80 down gives 10000 and still counts.
        if (squaredDistance(*c.intellPojo, *seeker.intellPojo) > range * range) return false;
        if (sameLane && !FightManager::isInSameLine(*c.intellPojo, *seeker.intellPojo)) return false;
        // Forward means a larger x in whole numbers, so 300.9 is not ahead of 300.2. Charmed
        // candidates are exempt unless the search is for GROUP_OTHER.
        if (forwardOnly && (!fromBetrays || side == FightConfig::GROUP_OTHER) &&
            static_cast<int>(c.intellPojo->posx) <= static_cast<int>(seeker.intellPojo->posx))
            return false;
        return true;
    }

    FighterState* getPriorityRole(FighterState& c) const {
        if (priorityType == SkillPojo::PRIORITY_TYPE_CARRER) {
            auto matches = [this](const FighterState& f) {
                return GameConfig::getSuitCareer(priorityTarget, f.intellPojo->career);
            };
            // A fighter of the wanted career takes the place of one that is not. The answer is
            // null only while nobody is chosen and this candidate does not match, and offer then
            // goes by distance.
            FighterState* answer = choice;
            if (matches(c)) answer = &c;
            if (choice && matches(*choice) && matches(c)) {
                const double dc = squaredDistance(*c.intellPojo, *seeker.intellPojo);
                const double dh = squaredDistance(*choice->intellPojo, *seeker.intellPojo);
                answer = dc < dh ? choice : &c;
            }
            return answer;
        }
        if (priorityType == SkillPojo::PRIORITY_TYPE_LIFE) {
            // The first candidate is taken whatever its life, to have something to compare with.
            // The comparisons are strict, so on equal ratios the earlier choice stays.
            if (!choice) return &c;
            if (priorityTarget == SkillPojo::LIFE_LOW && lifeRatio(c) < lifeRatio(*choice)) return &c;
            if (priorityTarget == SkillPojo::LIFE_HIGH && lifeRatio(c) > lifeRatio(*choice)) return &c;
        }
        // Null hands the decision back to offer, which compares distances. For a life priority
        // that leaves the present choice in place.
        return nullptr;
    }

    void offer(FighterState& c) {
        if (FighterState* named = getPriorityRole(c)) {
            choice = named;
            return;
        }
        // Compared as whole numbers and strictly, so of two fighters equally far away the one met
        // first stays, which is the later one on the list.
        const auto d = static_cast<int64_t>(squaredDistance(*c.intellPojo, *seeker.intellPojo));
        if (!choice || chosenDis > d) {
            choice = &c;
            chosenDis = d;
        }
    }

    void pass(const RoleList& list, bool sameLane, bool fromBetrays) {
        // On a copy from the end: the list may change under a caller, never under the walk.
        RoleList walk = list;
        // The index is unsigned, so it is tested before the decrement; a loop on i >= 0 would
        // never end.
        for (size_t i = walk.size(); i-- > 0;) {
            FighterState* c = walk[i]->state.get();
            if (c && isAccordWithCondition(*c, sameLane, fromBetrays)) offer(*c);
        }
    }
};

// The area test, bounds inclusive: a box centred on the reference point, or for an area placed from the caster one
// reaching forward from it by twice the half-width.
bool getArea(int x, int y, int rx, int ry, int a, int b, int skillTargetType, bool forwardRight) {
    // With rx 400 and a 50 the centred box covers 350 to 450. Placed from the caster it covers 400
    // to 500 facing right and 300 to 400 facing left.
    bool inX = false;
    if (skillTargetType == SkillPojo::TARGET_NO_TAR)
        inX = forwardRight ? (rx <= x && x <= rx + 2 * a) : (rx - 2 * a <= x && x <= rx);
    else
        inX = rx - a <= x && x <= rx + a;
    return inX && ry - b <= y && y <= ry + b;
}

bool inSkipList(const FighterState& f, const FighterList& skip) {
    return std::any_of(skip.begin(), skip.end(), [&f](const Ref<FighterState>& s) { return s.get() == &f; });
}

}  // namespace

bool FightManager::isInScreen(double x, double y) {
    // The left bound is exclusive and the right one inclusive. Searches drop fighters outside, so
    // a monster still walking in cannot be picked.
    return Grid::BOUND_OFFSETX < x && x <= OWNER_LINEX && y > 2;
}

int FightManager::getInScreenPosx(double x) {
    // Positions outside are moved to the nearer limit; those inside lose their fraction.
    if (x < Grid::BOUND_OFFSETX) return Grid::BOUND_OFFSETX;
    if (x > OWNER_LINEX_INNER) return OWNER_LINEX_INNER;
    return static_cast<int>(x);
}

bool FightManager::isInSameLine(const IntelligentPojo& a, const IntelligentPojo& b) {
    return Grid::checkIsSameLine(a.posy, b.posy);
}

FighterState* FightManager::isAttackAndLine(const FighterState& seeker, const RoleList& list, int range, bool sameLine,
                                            bool forwardOnly, bool allowSelf, int side, int priorityType,
                                            int priorityTarget) {
    Search search{.seeker = seeker,
                  .side = side,
                  .range = static_cast<double>(range),
                  .forwardOnly = forwardOnly,
                  .allowSelf = allowSelf,
                  .priorityType = priorityType,
                  .priorityTarget = priorityTarget};
    // The whole betrays list is offered, and Search keeps only those who now fight for the wanted
    // side.
    search.pass(betrays, sameLine, true);
    // The seeker's own lane is tried first even when other lanes are allowed, so a fighter in the
    // lane is preferred to a nearer one outside it. A life priority skips this step, since the
    // lowest or highest life has to be compared across lanes.
    if (priorityType != SkillPojo::PRIORITY_TYPE_LIFE) search.pass(list, true, false);
    // Runs only when nothing has been chosen yet, and takes in other lanes if sameLine permits.
    if (!search.choice) search.pass(list, sameLine, false);
    return search.choice;
}

FighterState* FightManager::findAttackTarOther(const FighterState& seeker, int range, bool sameLine, bool forwardOnly,
                                               bool, int priorityType, int priorityTarget) {
    // The list follows the group the seeker fights for now. The seeker itself is never an answer
    // here, as allowSelf is passed as false.
    if (seeker.groupType() == FightConfig::GROUP_OWN)
        return isAttackAndLine(seeker, monsters, range, sameLine, forwardOnly, false, FightConfig::GROUP_OTHER,
                               priorityType, priorityTarget);
    return isAttackAndLine(seeker, owners, range, sameLine, forwardOnly, false, FightConfig::GROUP_OWN, priorityType,
                           priorityTarget);
}

FighterState* FightManager::findAttackTarOwner(const FighterState& seeker, int range, bool sameLine, bool forwardOnly,
                                               bool allowSelf, bool, int priorityType, int priorityTarget) {
    // The mirror of findAttackTarOther: it searches the seeker's own side, and allowSelf decides
    // whether the seeker may be the answer.
    if (seeker.groupType() == FightConfig::GROUP_OWN)
        return isAttackAndLine(seeker, owners, range, sameLine, forwardOnly, allowSelf, FightConfig::GROUP_OWN,
                               priorityType, priorityTarget);
    return isAttackAndLine(seeker, monsters, range, sameLine, forwardOnly, allowSelf, FightConfig::GROUP_OTHER,
                           priorityType, priorityTarget);
}

FighterState* FightManager::findVisibleTarOther(const FighterState& seeker, bool forwardOnly, int priorityType,
                                                int priorityTarget) {
    // Sight covers the seeker's own lane only. Without a pojo the range is 0.
    const int range = seeker.intellPojo ? seeker.intellPojo->visibileDis : 0;
    return findAttackTarOther(seeker, range, true, forwardOnly, true, priorityType, priorityTarget);
}

FighterState* FightManager::checkHasEnemyPVEAllLine(int side, const FighterState& seeker) {
    auto usable = [](const FighterState& f) {
        return f.intellPojo && f.isDied == FighterState::IS_LIFE && !f.getIsHideSelf() &&
               isInScreen(f.intellPojo->posx, f.intellPojo->posy);
    };
    std::vector<FighterState*> candidates;
    // Charmed fighters who now stand against the given side come first, ahead of the opposing
    // list.
    const int other = FightConfig::getOtherGroup(side);
    for (const Ref<IntelligentRole>& r : betrays)
        if (r->state && r->state->groupType() == other && usable(*r->state)) candidates.push_back(r->state.get());
    const RoleList& list = side == FightConfig::GROUP_OWN ? monsters : owners;
    for (size_t i = list.size(); i-- > 0;)
        if (FighterState* f = list[i]->state.get(); f && usable(*f)) candidates.push_back(f);
    if (candidates.empty()) return nullptr;
    // A charmed ally, or the charmed seeker itself, is no enemy: the first that is not on the seeker's side.
    for (FighterState* f : candidates)
        if (f->groupType() != seeker.groupType()) return f;
    // When every candidate is on the seeker's side the first is returned all the same, so a caller
    // must not take a result as proof of an enemy.
    return candidates.front();
}

FighterList FightManager::getAreaTargets(int side, FighterState* target, int halfWidth, int halfHeight, int count,
                                         bool includeCaster, FighterState& caster, int effectKind, int skillTargetType,
                                         int conditionID, int conditionType) {
    // A single target with no area is returned as it is, without the tests for life, conditions or
    // position that the area search makes.
    if (halfWidth == 0 && halfHeight == 0 && count == 1 && target) return {selfRef(target)};
    const FighterState& ref = target ? *target : caster;
    if (!ref.intellPojo) return {};
    const IntelligentPojo& p = *ref.intellPojo;
    // The reference fighter's front edge, as the candidates are measured.
    const double x = direct(ref) == Util::L ? p.posx - p.width * 0.5 : p.posx + p.width * 0.5;
    // Half the height off posy: posy 300 with height 80 gives 260. Candidates are measured the
    // same way, so equal fighters side by side compare equal.
    const double y = p.posy - p.height * 0.5;
    return getAreaTargetsc(side, halfWidth, halfHeight, count, includeCaster, caster, static_cast<int>(x),
                           static_cast<int>(y), effectKind, skillTargetType, conditionID, conditionType);
}

FighterList FightManager::getAreaTargetsNoTar(int side, int halfWidth, int halfHeight, int count, bool includeCaster,
                                              FighterState& caster, int x, int y, int effectKind, int skillTargetType,
                                              int conditionID, int conditionType) {
    return getAreaTargetsc(side, halfWidth, halfHeight, count, includeCaster, caster, x, y, effectKind, skillTargetType,
                           conditionID, conditionType);
}

FighterList FightManager::getAreaTargetsc(int side, int a, int b, int count, bool includeCaster, FighterState& caster,
                                          int rx, int ry, int effectKind, int skillTargetType, int conditionID,
                                          int conditionType) {
    tempTars.clear();
    // Any other kind of effect finds nobody.
    if (effectKind != BuffEffect::B_ENEMY && effectKind != BuffEffect::B_OWNER_NO_SELF &&
        effectKind != BuffEffect::B_OWNER)
        return {};
    // The caster's facing matters only for areas placed from the caster, where it chooses the
    // direction of the box.
    const bool forwardRight = direct(caster) == Util::R;
    auto consider = [&](const Ref<FighterState>& c) {
        if (!c || !c->intellPojo || c->isDied != FighterState::IS_LIFE) return;
        if (!includeCaster && c.get() == &caster) return;
        // B_ONEFFECT demands the mark or the buff named by conditionID. A type of -1 or B_TCT sets
        // no condition, and any other type rejects every candidate.
        if (conditionType == BuffEffect::B_ONEFFECT) {
            if (!c->CheckCharMark(conditionID) && !c->hasBuffByID(conditionID)) return;
        } else if (conditionType != -1 && conditionType != BuffEffect::B_TCT) {
            return;
        }
        const IntelligentPojo& p = *c->intellPojo;
        // The front edge depends on the facing: posx 500 with width 60 gives 470 facing left and
        // 530 otherwise.
        const int x = static_cast<int>(direct(*c) == Util::L ? p.posx - p.width * 0.5 : p.posx + p.width * 0.5);
        const int y = static_cast<int>(p.posy - p.height * 0.5);
        if (getArea(x, y, rx, ry, a, b, skillTargetType, forwardRight)) tempTars.push_back(c);
    };
    for (const Ref<IntelligentRole>& r : betrays)
        if (r->state && r->state->groupType() == side) consider(r->state);
    const RoleList& list = side == FightConfig::GROUP_OTHER ? monsters : owners;
    // Charmed fighters are left out of this list, as they were considered above under their
    // present group. Otherwise one could be taken twice, or be hit as a member of the side it has
    // left.
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->state && !(list[i]->state->intellPojo && list[i]->state->intellPojo->isBetray))
            consider(list[i]->state);
    if (count <= 0) return {};
    // Uniform shuffle with the fight's own dice, so a seed replays the same choice.
    for (size_t i = tempTars.size(); i > 1; --i) {
        // The draw is capped at i - 1, so a value equal to the upper bound cannot index past the
        // end: with i at 3, a draw of 3 becomes 2.
        const auto j = static_cast<size_t>(getRandomValue(static_cast<double>(i)));
        std::swap(tempTars[i - 1], tempTars[std::min(j, i - 1)]);
    }
    // Takes the first count entries of the shuffled list, or all of them when fewer were found.
    FighterList out(tempTars.begin(), tempTars.begin() + std::min<size_t>(static_cast<size_t>(count), tempTars.size()));
    // Emptied after the result is copied, so the shared list does not keep fighters referenced
    // until the next query.
    tempTars.clear();
    return out;
}

void FightManager::NoFight(FighterList& list, bool dropOffScreen) {
    // Filters the caller's list in place. Null entries are kept, so a caller still has to check
    // for them. With dropOffScreen set, a fighter without a pojo is removed too, as it has no
    // position.
    std::erase_if(list, [dropOffScreen](const Ref<FighterState>& f) {
        if (!f) return false;
        if (f->isDied != FighterState::IS_LIFE) return true;
        if (f->getIsHideSelf()) return true;
        return dropOffScreen && (!f->intellPojo || !isInScreen(f->intellPojo->posx, f->intellPojo->posy));
    });
}

EffectPojo* FightManager::getFightEffPojo(SkillPojo& skill) {
    // Sorts the skill's own effects in place, so the loop below returns the damage effect that
    // ranks first. The pointer belongs to the skill.
    std::stable_sort(
        skill.effects.begin(), skill.effects.end(),
        [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return FighterState::sortEffect(*a, *b) < 0; });
    for (const Ref<EffectPojo>& e : skill.effects) {
        if (e->attackTargetType != BuffEffect::B_ENEMY) continue;
        if (e->type == FightConfig::ATT_PHYSICS_SKILL_A || e->type == FightConfig::ATT_MAGIC_SKILL_A ||
            e->type == FightConfig::ATT_SKILL_HURT)
            return e.get();
    }
    return nullptr;
}

template <class Hit>
FighterState* FightManager::collide(int side, int laneY, const FighterList& skip, Hit hit) {
    auto test = [&](IntelligentRole& r) -> bool {
        FighterState* f = r.state.get();
        // The cheap tests come before the hit test, so hit is called only for living, visible
        // fighters with a pojo who stand in the lane and are not on the skip list.
        if (!f || !f->intellPojo || inSkipList(*f, skip) || f->getIsHideSelf()) return false;
        if (f->isDied != FighterState::IS_LIFE) return false;
        if (!Grid::checkIsSameLine(f->intellPojo->posy, laneY)) return false;
        return hit(r);
    };
    // Copies are walked, so a change to the lists during a hit test cannot upset the loop.
    RoleList charmed = betrays;
    for (size_t i = charmed.size(); i-- > 0;)
        if (charmed[i]->state && charmed[i]->state->groupType() == side && test(*charmed[i]))
            return charmed[i]->state.get();
    RoleList list = side == FightConfig::GROUP_OWN ? owners : monsters;
    for (size_t i = list.size(); i-- > 0;)
        if (test(*list[i])) return list[i]->state.get();
    return nullptr;
}

FighterState* FightManager::getCollideRoleByRect(int side, int x, int y, int w, int h, int laneY,
                                                 const FighterList& skip) {
    // A hit needs at least one corner of the rectangle inside the fighter's own box.
    return collide(side, laneY, skip, [=](IntelligentRole& r) {
        return r.isContainerMe(x, y) || r.isContainerMe(x + w, y) || r.isContainerMe(x + w, y + h) ||
               r.isContainerMe(x, y + h);
    });
}

FighterState* FightManager::getCollideRoleByLine(int side, int x, int, int reach, int laneY, const FighterList& skip) {
    return collide(side, laneY, skip, [=](IntelligentRole& r) {
        // The pojo can be read without a check because collide has already turned away fighters
        // that lack one.
        const IntelligentPojo& p = *r.state->intellPojo;
        // Half the width in whole numbers plus the reach, inclusive: at posx 500 with width 60 and
        // reach 20, any x from 450 to 550 hits.
        return std::abs(p.posx - x) <= (p.width >> 1) + reach;
    });
}
