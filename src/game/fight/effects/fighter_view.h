#pragma once
// What the effects read and move of a fighter and of the fight around it: the fighter's record and figure, its actor,
// the battle controller's queries and the fight screen's textures. One place, so that every effect asks the same way.
#include <vector>

#include "platform/lifetime.h"

class FighterState;
class GTexture;
class IntelligentRole;
class Role;
class SkillPojo;
class EffectPojo;
namespace display {
class Container;
class Node;
}  // namespace display

class FighterView {
  public:
    FighterView() = delete;

    // The fighter's actor, or null once it has been released.
    static IntelligentRole* actor(const FighterState& fighter);
    // The fighter still has its record and its actor is in use.
    static bool exists(const FighterState* fighter);
    static bool alive(const FighterState* fighter);

    static double x(const FighterState& fighter);
    static double y(const FighterState& fighter);
    static int width(const FighterState& fighter);
    static int height(const FighterState& fighter);
    // The top of the figure as a negative offset from the feet.
    static int topy(const FighterState& fighter);
    // Facing: L of Util 0, R of Util 1.
    static int direct(const FighterState& fighter);
    static int action(const FighterState& fighter);
    static void setPos(FighterState& fighter, double x, double y);
    // The height at which the fighter's actor is drawn; a throw into the air moves it while its record stays.
    static double spriteY(const FighterState& fighter);
    static void setSpriteY(FighterState& fighter, double y);
    static void setAction(FighterState& fighter, int action);
    // Replays the hurt action 1 ("isattack") or 2 ("isattack2") from its start.
    static void playHurt(FighterState& fighter, int which);

    // The chant's pop: zoom the figure towards 1.4 times, or set it to 1.4 times and shrink it back.
    static void scaleMax(FighterState& fighter);
    static void scaleMin(FighterState& fighter);

    // The skeleton figure's display, none before it has loaded; its y is the figure's height within the fighter.
    static display::Node* figure(const FighterState& fighter);
    // The container that holds the fighter's actor.
    static display::Container* holder(const FighterState& fighter);
    // The attack key times and the launching hit numbers of the fighter's skeleton.
    static std::vector<int> keyTimes(const FighterState& fighter);
    static std::vector<int> launches(const FighterState& fighter);
    // A plain display copy of the fighter's figure at its feet, with its shadow and without fight logic.
    static Ref<Role> copyOf(const FighterState& fighter);
    // The copy's skeleton has the animation of the action.
    static bool hasAction(const Role& role, int action);

    // The battle controller.
    static bool isMaskShow();
    // Makes the caster the holder of the pause mask and raises it.
    static void addPauseMask(FighterState& caster);
    static void removePauseMaskByRole(FighterState& caster);
    static FighterState* collideByLine(int side, double x, double y, double halfWidth, double laneY,
                                       const std::vector<Handle<FighterState>>& skip);
    static FighterState* collideByRect(int side, double x, double y, double width, double height, double laneY,
                                       const std::vector<Handle<FighterState>>& skip);
    // x of BOUND of Grid: the battlefield's left edge.
    static double battlefieldLeft();
    static double inScreenPosx(double x);
    static bool isInScreen(double x, double y);
    // The skill's first damage effect on enemies (types 10, 20, 25), its effects sorted by order first.
    static EffectPojo* getFightEffPojo(SkillPojo& skill);
    // PVP 1, PVE 0.
    static int isDuplicate();
    // Flag 2 of the pause board's settings: skill animations on.
    static bool skillAnimations();

    // The fight screen's textures: the HUD texture and the enemy area warning.
    static Ref<GTexture> hudTexture();
    static Ref<GTexture> warningTexture();
};
