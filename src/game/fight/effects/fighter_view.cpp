/*
 * Static lookups and moves through which effects reach a fighter's record, actor and fight. Calls
 * about the figure resolve the actor through the fight manager and, when there is none, fall back
 * to the record, a fixed default or doing nothing. Battlefield queries go on to the fight manager,
 * with coordinates converted to 32-bit integers and handles turned into counted references. No
 * state is kept here, so an answer is only as fresh as the record or actor behind it. The plain
 * position and size getters read the record unchecked, so a caller has to establish that it is
 * there first.
 */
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
#include "platform/numbers.h"

namespace {
FightManager& fm() {
    return FightManager::getInstance();
}

// Holds the fighters by counted reference for the length of the query. One that has been released
// since is left out, so the result can be shorter than the list passed in.
FighterList refsOf(const std::vector<Handle<FighterState>>& list) {
    FighterList out;
    for (const Handle<FighterState>& h : list)
        if (Ref<FighterState> f = h.lock()) out.push_back(f);
    return out;
}
}  // namespace

IntelligentRole* FighterView::actor(const FighterState& fighter) {
    return fm().roleOf(fighter);
}

// A true active flag makes the actor count as absent, the same sense in which the effects' update
// methods return early on their own flag. Death is not looked at: a dead fighter whose actor is in
// use still exists.
bool FighterView::exists(const FighterState* fighter) {
    if (!fighter || !fighter->intellPojo) return false;
    IntelligentRole* role = actor(*fighter);
    return role && !role->active;
}

// Reads the record alone, so it says nothing about whether an actor is left; code that needs both
// asks exists as well.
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
// The result is negative because y grows downwards: a record height of 120 gives -120.
int FighterView::topy(const FighterState& f) {
    IntelligentRole* role = actor(f);
    // A fighter run without a screen has no figure: its record's height stands for it.
    if (!role || role->figureless) return -f.intellPojo->height;
    return role->getTopy();
}

// A fighter without an actor counts as facing right, so a direction worked out from this is still
// defined.
int FighterView::direct(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->getDirect() : Util::R;
}

int FighterView::action(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->getAction() : FighterState::STAND;
}

// The record is written directly only when no actor is there to take the move. With neither, the
// call does nothing.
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

// Has no fallback, unlike spriteY: without an actor the height is dropped and spriteY goes on
// answering with the record's y.
void FighterView::setSpriteY(FighterState& f, double y) {
    if (IntelligentRole* role = actor(f)) role->setY(y);
}

void FighterView::setAction(FighterState& f, int a) {
    if (IntelligentRole* role = actor(f)) role->setAction(a, a == Role::STAND);
}

// Any number other than 2 replays the first hurt action.
void FighterView::playHurt(FighterState& f, int which) {
    IntelligentRole* role = actor(f);
    if (!role) return;
    if (which == 2)
        role->setIsAtt2(true);
    else
        role->setIsAtt(true);
}

void FighterView::scaleMax(FighterState& f) {
    if (IntelligentRole* role = actor(f)) role->scaleMax();
}

void FighterView::scaleMin(FighterState& f) {
    if (IntelligentRole* role = actor(f)) role->scaleMin();
}

display::Node* FighterView::figure(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->getClipRole() : nullptr;
}

display::Container* FighterView::holder(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->parent() : nullptr;
}

// Returned by value, so the caller's list stays valid even if the actor is released while it is
// being walked.
std::vector<int> FighterView::keyTimes(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->vatt : std::vector<int>{};
}

std::vector<int> FighterView::launches(const FighterState& f) {
    IntelligentRole* role = actor(f);
    return role ? role->vajj : std::vector<int>{};
}

// Gives null when the record, its figure address, the fight host or the host's figures are
// lacking, so callers must be ready to go on without a copy.
Ref<Role> FighterView::copyOf(const FighterState& f) {
    if (!f.intellPojo || f.intellPojo->res_url.empty() || !fm().host || !fm().host->figures) return nullptr;
    return Role::getDupRole(f.intellPojo->res_url, f.intellPojo->posx, f.intellPojo->posy);
}

// The range test has to come before the name table is indexed, as the action number is used
// directly as its index.
bool FighterView::hasAction(const Role& role, int a) {
    if (!role.clip || a < 0 || a >= Role::ACTION_COUNT) return false;
    const skeleton::AnimationState* animation = role.clip->getAnimation();
    return animation && animation->hasAnimation(Role::ACTION_NAME[a]);
}

bool FighterView::isMaskShow() {
    return fm().isMaskShow();
}

void FighterView::addPauseMask(FighterState& caster) {
    IntelligentRole* role = actor(caster);
    if (!role) return;
    // The holder is noted before the mask is raised, so it is already set while addPauseMask runs.
    fm().tempIntelligentRole = Handle<IntelligentRole>(role);
    fm().addPauseMask(*role);
}

void FighterView::removePauseMaskByRole(FighterState& caster) {
    if (caster.world) caster.world->removePauseMaskByRole(caster);
}

FighterState* FighterView::collideByLine(int side, double x, double y, double halfWidth, double laneY,
                                         const std::vector<Handle<FighterState>>& skip) {
    return fm().getCollideRoleByLine(side, toInt32(x), toInt32(y), toInt32(halfWidth), toInt32(laneY), refsOf(skip));
}

FighterState* FighterView::collideByRect(int side, double x, double y, double w, double h, double laneY,
                                         const std::vector<Handle<FighterState>>& skip) {
    return fm().getCollideRoleByRect(side, toInt32(x), toInt32(y), toInt32(w), toInt32(h), toInt32(laneY),
                                     refsOf(skip));
}

double FighterView::battlefieldLeft() {
    return Grid::BOUND.x;
}

// Input beyond a bound comes back as that bound; MoveEffect passes -1e9 and 1e9 to read the two
// edges.
double FighterView::inScreenPosx(double x) {
    // The bounds of getInScreenPosx, kept in doubles: a slide's goal must not creep by its truncation.
    return std::clamp(x, double(Grid::BOUND_OFFSETX), double(FightManager::OWNER_LINEX_INNER));
}

bool FighterView::isInScreen(double x, double y) {
    return FightManager::isInScreen(x, y);
}

EffectPojo* FighterView::getFightEffPojo(SkillPojo& skill) {
    return fm().getFightEffPojo(skill);
}

int FighterView::isDuplicate() {
    return fm().host ? fm().host->isDuplicate : 0;
}

// A settings list too short to hold flag 2 counts as on. Once the flag is there, only the value 1
// means on.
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
