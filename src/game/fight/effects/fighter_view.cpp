#include "game/fight/effects/fighter_view.h"

#include <algorithm>

#include "display/skeleton/armature.h"
#include "framework/widgets/g_bone_clip.h"
#include "framework/widgets/util.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_world.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/skill_pojo.h"
#include "game/fight/screen/pause_board.h"

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}

bool skipped(const FighterState& f, const std::vector<Handle<FighterState>>& skip) {
    return std::any_of(skip.begin(), skip.end(), [&](const Handle<FighterState>& h) { return h.get() == &f; });
}

// The charmed fighters of a side first, then the side's own list from its end.
template <class Match>
FighterState* firstOf(int side, const std::vector<Handle<FighterState>>& skip, Match match) {
    auto search = [&](const RoleList& list, bool charmedOnly) -> FighterState* {
        for (size_t i = list.size(); i-- > 0;) {
            IntelligentRole* role = list[i].get();
            if (!role || !role->state || !role->state->intellPojo) continue;
            FighterState& f = *role->state;
            if (charmedOnly && f.groupType() != side) continue;
            if (!charmedOnly && f.intellPojo->isBetray) continue;
            if (skipped(f, skip) || f.isHideSelf || !f.isAlive()) continue;
            if (match(*role, f)) return &f;
        }
        return nullptr;
    };
    if (FighterState* f = search(fm().betrays, true)) return f;
    return search(side == FightConfig::GROUP_OWN ? fm().owners : fm().monsters, false);
}
}  // namespace

IntelligentRole* FighterView::actor(const FighterState& fighter) {
    return fm().roleOf(fighter);
}

bool FighterView::exists(const FighterState* fighter) {
    if (!fighter || !fighter->intellPojo) return false;
    IntelligentRole* role = actor(*fighter);
    return role && !role->active;
}

bool FighterView::alive(const FighterState* fighter) {
    return fighter && fighter->intellPojo && fighter->isDied == FighterState::IS_LIFE;
}

double FighterView::x(const FighterState& f) {
    return f.intellPojo->posx;
}
double FighterView::y(const FighterState& f) {
    return f.intellPojo->posy;
}
int FighterView::width(const FighterState& f) {
    return f.intellPojo->width;
}
int FighterView::height(const FighterState& f) {
    return f.intellPojo->height;
}
int FighterView::topy(const FighterState& f) {
    IntelligentRole* role = actor(f);
    // A fighter run without a screen has no figure: its record's height stands for it.
    if (!role || role->figureless) return -f.intellPojo->height;
    return role->getTopy();
}

int FighterView::direct(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->getDirect() : Util::R;
}

int FighterView::action(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->getAction() : FighterState::STAND;
}

void FighterView::setPos(FighterState& f, double x, double y) {
    if (IntelligentRole* role = actor(f)) {
        role->setPos(x, y);
    } else if (f.intellPojo) {
        f.intellPojo->posx = x;
        f.intellPojo->posy = y;
    }
}

double FighterView::spriteY(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->y() : f.intellPojo->posy;
}

void FighterView::setSpriteY(FighterState& f, double y) {
    if (IntelligentRole* role = actor(f)) role->setY(y);
}

void FighterView::setAction(FighterState& f, int a) {
    if (IntelligentRole* role = actor(f)) role->setAction(a, a == Role::STAND);
}

void FighterView::playHurt(FighterState& f, int which) {
    IntelligentRole* role = actor(f);
    if (!role) return;
    if (which == 2)
        role->setIsAtt2(true);
    else
        role->setIsAtt(true);
}

void FighterView::scaleMax(FighterState&) {}

void FighterView::scaleMin(FighterState&) {}

display::Node* FighterView::figure(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->getClipRole() : nullptr;
}

display::Container* FighterView::holder(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->parent() : nullptr;
}

std::vector<int> FighterView::keyTimes(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->vatt : std::vector<int>{};
}

std::vector<int> FighterView::launches(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->vajj : std::vector<int>{};
}

Ref<Role> FighterView::copyOf(const FighterState& f) {
    if (!f.intellPojo || f.intellPojo->res_url.empty() || !fm().host || !fm().host->figures) return nullptr;
    return Role::getDupRole(f.intellPojo->res_url, f.intellPojo->posx, f.intellPojo->posy);
}

bool FighterView::hasAction(const Role& role, int a) {
    if (!role.clip || a < 0 || a >= Role::ACTION_COUNT) return false;
    const skeleton::AnimationState* animation = role.clip->getAnimation();
    return animation && animation->hasAnimation(Role::ACTION_NAME[a]);
}

bool FighterView::isMaskShow() {
    return false;
}

void FighterView::addPauseMask(FighterState&) {}

void FighterView::removePauseMaskByRole(FighterState& caster) {
    if (caster.world) caster.world->removePauseMaskByRole(caster);
}

FighterState* FighterView::collideByLine(int side, double x, double, double halfWidth, double laneY,
                                         const std::vector<Handle<FighterState>>& skip) {
    return firstOf(side, skip, [&](IntelligentRole&, FighterState& f) {
        return Grid::checkIsSameLine(f.intellPojo->posy, laneY) &&
               std::abs(f.intellPojo->posx - x) <= f.intellPojo->width / 2.0 + halfWidth;
    });
}

FighterState* FighterView::collideByRect(int side, double x, double y, double w, double h, double laneY,
                                         const std::vector<Handle<FighterState>>& skip) {
    const double cx[4] = {x, x + w, x, x + w};
    const double cy[4] = {y, y, y + h, y + h};
    return firstOf(side, skip, [&](IntelligentRole& role, FighterState& f) {
        if (!role.initLoadO || !Grid::checkIsSameLine(f.intellPojo->posy, laneY)) return false;
        const double left = f.intellPojo->posx - f.intellPojo->width / 2.0;
        const double right = f.intellPojo->posx + f.intellPojo->width / 2.0;
        const double top = f.intellPojo->posy + FighterView::topy(f);
        const double feet = f.intellPojo->posy;
        for (int k = 0; k < 4; ++k)
            if (left < cx[k] && cx[k] < right && top < cy[k] && cy[k] < feet) return true;
        return false;
    });
}

double FighterView::battlefieldLeft() {
    return Grid::BOUND.x;
}

double FighterView::inScreenPosx(double x) {
    return std::clamp(x, double(Grid::BOUND_OFFSETX), double(FightManager::OWNER_LINEX_INNER));
}

bool FighterView::isInScreen(double x, double y) {
    return Grid::BOUND_OFFSETX < x && x <= FightManager::OWNER_LINEX && y > 2;
}

EffectPojo* FighterView::getFightEffPojo(SkillPojo& skill) {
    std::stable_sort(
        skill.effects.begin(), skill.effects.end(),
        [](const Ref<EffectPojo>& a, const Ref<EffectPojo>& b) { return FighterState::sortEffect(*a, *b) < 0; });
    for (const Ref<EffectPojo>& e : skill.effects)
        if (e->attackTargetType == 1 &&
            (e->type == FightConfig::ATT_PHYSICS_SKILL_A || e->type == FightConfig::ATT_MAGIC_SKILL_A ||
             e->type == FightConfig::ATT_SKILL_HURT))
            return e.get();
    return nullptr;
}

int FighterView::isDuplicate() {
    return fm().host ? fm().host->isDuplicate : 0;
}

bool FighterView::skillAnimations() {
    const std::vector<int32_t>& flags = PauseBoard::getInstance().setArr;
    return flags.size() <= 2 || flags[2] == 1;
}

Ref<GTexture> FighterView::hudTexture() {
    return fm().host ? fm().host->hudTexture() : nullptr;
}

Ref<GTexture> FighterView::warningTexture() {
    return fm().host ? fm().host->bgTexture(FightHost::BG_WARNING_AREA) : nullptr;
}
