/*
 * Builds a role from code alone: nine bones in a fixed rig, a set of keyed animations, and an
 * atlas of five part pictures drawn with cairo in the colours and gear of a look. A RoleSpec's
 * kind and look select the entry in the looks table, and buildRole then joins the bones, the
 * animations and the packed pictures. Parts are tied to bones by name, and tracks to bones by
 * their index in BoneId, so the tables must change together. roleConfig gives the matching sizes
 * and hit values, scaled by the same percentage as the root bone.
 */
#include "packer/roles.h"

#include <cmath>
#include <functional>
#include <stdexcept>

#include "framework/resources/max_rects_bin_pack.h"
#include "packer/canvas.h"

namespace pack {
namespace {

using skeleton::Animation;
using skeleton::Bone;
using skeleton::Key;
using skeleton::SkeletonData;
using skeleton::Track;
using skeleton::Transform;

enum class Hair { Bald, Short, Long, Spiky };
enum class Hat { None, Helmet, Hood, Band, Pointed, Crown };
enum class Arm { Sword, Dagger, Axe, Spear, Staff, Hammer, Bow, Club, Gun };

// The looks table fills these fields by position, so a field added or moved here shifts the values
// in its entries. Colours are 0xRRGGBB. The limb colour serves the arms, the legs and the hood;
// trim serves the belt, the weapon fittings and most hats.
struct Look {
    uint32_t skin, body, trim, limb, boot, weapon, eye;
    // A zombie gets a torn scalp and a mouth instead of front hair and a hat, bare arms, a deeper
    // lean, its own arm swing when running, and no jump in roleConfig.
    bool zombie;
    Hair hair = Hair::Short;
    uint32_t hairColour = 0x3A2A1A;
    Hat hat = Hat::None;
    Arm arm = Arm::Sword;
};

// One rig, and a look for each hero of the sample tables: their colours, what they wear on the head and what they
// carry tell them apart on the field and at home.
const std::map<std::string, Look>& looks() {
    using H = Hair;
    // Keyed by kind, a slash and look, the string that lookOf and isRoleLook put together. Built
    // once on the first call and never changed, so the references that lookOf returns stay valid.
    // A bald look's hair colour is never read.
    static const std::map<std::string, Look> table = {
        {"hero/knight",
         {0xF1C9A0, 0x3A6EA5, 0xE8B33A, 0x2D4F78, 0x5A3A22, 0xD9DEE5, 0x1B1B1B, false, H::Short, 0x6A4A2A,
          Hat::Helmet}},
        {"hero/ranger",
         {0xE8B98E, 0x4C7A34, 0xC9A25A, 0x3B5E28, 0x4A3020, 0xB58B4A, 0x1B1B1B, false, H::Short, 0x4A3020, Hat::Hood,
          Arm::Bow}},
        {"hero/brawler",
         {0xEAC09A, 0xB8352E, 0x2A2A2A, 0x3A3A44, 0x2A1E16, 0xCFD6DE, 0x1B1B1B, false, H::Short, 0x1E1A18, Hat::Band}},
        // A heroine in a wine-red suit with gold trim and long dark hair.
        {"hero/advocate",
         {0xF6D2B8, 0x8E2440, 0xE8B040, 0x2A2230, 0x1A1418, 0xE0E4EA, 0x3A1A2A, false, H::Long, 0x2A1610, Hat::None,
          Arm::Dagger}},
        {"hero/guard",
         {0xF0C6A0, 0x5A6E80, 0xA8B4C0, 0x3E4C5A, 0x2E2A26, 0xC8D0D8, 0x1B1B1B, false, H::Short, 0x3A2A1A, Hat::Helmet,
          Arm::Axe}},
        // The youngest, a girl with the steadiest aim: a purple coat, red-pink hair and a rifle.
        {"hero/imp",
         {0xF6D6C0, 0x6A2A7A, 0xE83A5A, 0x3A1A44, 0x2A1420, 0x5A5E66, 0x8A1030, false, H::Long, 0xD8487A, Hat::Band,
          Arm::Gun}},
        {"hero/flame",
         {0xF4D0B0, 0xE0702A, 0xFFD24A, 0x9A3A1A, 0x4A2418, 0xFF8A2A, 0x3A1A0A, false, H::Long, 0xC8302A, Hat::Crown,
          Arm::Staff}},
        {"hero/smasher",
         {0xD8A27A, 0x7A5230, 0xC89A48, 0x4E3820, 0x2E2014, 0x8A8E96, 0x1B1B1B, false, H::Bald, 0x000000, Hat::None,
          Arm::Hammer}},
        {"hero/bulwark",
         {0xEEC8A4, 0x7E8A94, 0x5A4A3A, 0x5E6A74, 0x3A2E24, 0xA07A4A, 0x1B1B1B, false, H::Short, 0x5A3A22, Hat::Band,
          Arm::Hammer}},
        {"hero/frost",
         {0xF8E0D0, 0x4AA8D8, 0xE8F4FF, 0x2E78A8, 0x284A66, 0xB8ECFF, 0x1A3A6A, false, H::Long, 0xE8F0FF, Hat::Crown,
          Arm::Staff}},
        {"hero/reaver",
         {0xE2B48C, 0x2A2A34, 0xC02A2A, 0x1E1E26, 0x141418, 0xE8E8F0, 0x8A1010, false, H::Spiky, 0xD83A1A, Hat::None,
          Arm::Axe}},
        {"hero/aegis",
         {0xF0C8A0, 0xC8A030, 0xFFF0B0, 0x8A6A1A, 0x4A3418, 0xF0D070, 0x1B1B1B, false, H::Short, 0x3A2A1A, Hat::Helmet,
          Arm::Spear}},
        {"hero/archer",
         {0xF2CCA8, 0xE8E4DA, 0x3A8A4A, 0x8A7A5A, 0x4A3A28, 0x8A5A2A, 0x1B1B1B, false, H::Long, 0xF0D060, Hat::Band,
          Arm::Bow}},
        {"hero/thunder",
         {0xECC49C, 0x5A3A9A, 0xFFE040, 0x3A2468, 0x241838, 0xFFE860, 0x1B1B1B, false, H::Spiky, 0xF8E048, Hat::None,
          Arm::Hammer}},
        {"zombie/rotten",
         {0x8DB870, 0x5B5346, 0x7A6A50, 0x78A05E, 0x3E3A33, 0x8A7F70, 0xE0201A, true, H::Bald, 0, Hat::None,
          Arm::Club}},
        {"zombie/brute",
         {0x7C9CA8, 0x4A3B3B, 0x6B5A4A, 0x6A8A96, 0x2E2A28, 0x6E5C48, 0xF0C020, true, H::Bald, 0, Hat::None,
          Arm::Club}},
    };
    return table;
}

// Throws for an unknown look rather than falling back to another one, so buildRole and roleConfig
// both stop before producing anything. isRoleLook tells beforehand whether this will succeed.
const Look& lookOf(const RoleSpec& entry) {
    auto it = looks().find(entry.kind + "/" + entry.look);
    if (it == looks().end()) throw std::runtime_error("unknown look \"" + entry.kind + "/" + entry.look + "\"");
    return it->second;
}

// Part sizes in pixels and their pivots (the point that sits on the bone). The head's picture leaves room above the
// face for a hat.
struct PartShape {
    // The link between tables: bone() looks up pivots by this name, drawPart chooses the drawing
    // by it, and the atlas entry carries it.
    const char* name;
    int w, h;
    float pivotX, pivotY;
};
// The pivot is measured from the picture's top left corner. The head's (18, 39) lies near the
// bottom of its 42 px, so the head rises from the neck; the arm's (5.5, 4) lies near the top, so
// the arm hangs from the shoulder. buildRole uses the order here as the index of the packed
// rectangles.
constexpr PartShape PARTS[] = {
    {"head", 36, 42, 18, 39}, {"torso", 28, 40, 14, 37}, {"arm", 11, 30, 5.5f, 4},
    {"leg", 13, 36, 6.5f, 3}, {"weapon", 16, 56, 8, 48},
};
// The face's circle in the head's picture.
constexpr double HEAD_X = 18, HEAD_Y = 27, HEAD_R = 13.5;

// Called twice for a living head: with behind set before the face is painted, for hair that the
// face must cover, and again afterwards for the cap on top. Only long hair has a back part, and it
// gets the cap as well.
void drawHair(cairo_t* cr, const Look& look, bool behind, const std::function<void(uint32_t)>& fillEdge) {
    const double cx = HEAD_X, cy = HEAD_Y, r = HEAD_R;
    if (look.hair == Hair::Bald) return;
    if (behind) {
        if (look.hair == Hair::Long) {  // down the back, behind the head
            roundedRect(cr, cx - r - 1.5, cy - r + 2, r + 5, 2 * r + 2, 5);
            fillEdge(look.hairColour);
        }
        return;
    }
    // With y down, angles grow clockwise, so this arc runs from the left over the top to the
    // right, and closing it cuts the cap off with a straight line above the face.
    cairo_arc(cr, cx - 1.5, cy - 0.5, r, M_PI * 0.92, M_PI * 1.88);
    cairo_close_path(cr);
    fillEdge(look.hairColour);
    if (look.hair == Hair::Spiky) {
        // Offsets of the spikes from the face's centre, used with a further shift of 10 - r in y.
        // The third tip stands at y 27 - 16 - 13.5 + 10 = 7.5 over a base at 17.5, so it is 10 px
        // tall, while the first is only 2 px.
        const double tips[][2] = {{-11, -8}, {-5, -15}, {2, -16}, {9, -12}};
        for (const auto& t : tips) {
            cairo_move_to(cr, cx + t[0] - 4, cy - r + 4);
            cairo_line_to(cr, cx + t[0], cy + t[1] - r + 10);
            cairo_line_to(cr, cx + t[0] + 4, cy - r + 4);
            cairo_close_path(cr);
            fillEdge(look.hairColour);
        }
    }
}

// Drawn after the hair, so a hat covers what lies under it. Sizes follow from the face's radius,
// so a change of HEAD_R moves the hats along with the head.
void drawHat(cairo_t* cr, const Look& look, const std::function<void(uint32_t)>& fillEdge) {
    const double cx = HEAD_X, cy = HEAD_Y, r = HEAD_R;
    switch (look.hat) {
        case Hat::None:
            return;
        case Hat::Helmet:  // a dome with a brim and a nose guard
            // From pi to 2 pi is the upper half, since y points down: a dome from x 3 to 33 with
            // its top at y 11.
            cairo_arc(cr, cx, cy - 1, r + 1.5, M_PI, 2 * M_PI);
            cairo_close_path(cr);
            fillEdge(look.trim);
            cairo_rectangle(cr, cx - r - 2, cy - 3, 2 * r + 4, 3.5);
            fillEdge(look.trim);
            // The guard is right of the centre, at x 25.5 to 28.5, because the face looks right.
            cairo_rectangle(cr, cx + r - 6, cy - 2, 3, 8);
            fillEdge(look.trim);
            return;
        case Hat::Hood:  // over the top and the back, the face left open
            // The arc starts just past the bottom and goes round the back and over the top to the
            // right; the two lines then cut back in, which leaves the front of the face uncovered.
            cairo_arc(cr, cx - 1, cy, r + 2, M_PI * 0.55, M_PI * 1.95);
            cairo_line_to(cr, cx + 3, cy - 4);
            cairo_line_to(cr, cx - 2, cy + r);
            cairo_close_path(cr);
            fillEdge(look.limb);
            return;
        case Hat::Band:  // a cloth band across the forehead, its ends behind
            cairo_rectangle(cr, cx - r, cy - 8, 2 * r, 4);
            fillEdge(look.trim);
            cairo_move_to(cr, cx - r, cy - 7), cairo_line_to(cr, cx - r - 5, cy - 1),
                cairo_line_to(cr, cx - r - 1, cy - 4);
            cairo_close_path(cr);
            fillEdge(look.trim);
            return;
        case Hat::Pointed:  // a wide brim and a tall crown bent back
            cairo_move_to(cr, cx - r + 1, cy - 8);
            cairo_curve_to(cr, cx - 6, cy - 18, cx - 10, cy - 22, cx - 14, 1.5);
            cairo_line_to(cr, cx + r - 3, cy - 8);
            cairo_close_path(cr);
            fillEdge(look.body);
            cairo_save(cr);
            cairo_translate(cr, cx, cy - 8);
            cairo_scale(cr, 1, 0.25);
            cairo_arc(cr, 0, 0, r + 4, 0, 2 * M_PI);
            // The path keeps its flattened shape after the restore, as cairo stores points already
            // transformed. Restoring before fillEdge keeps the outline evenly thick instead of
            // squashed to a quarter in height.
            cairo_restore(cr);
            fillEdge(look.trim);
            return;
        case Hat::Crown:  // a small circlet with three points
            cairo_move_to(cr, cx - 8, cy - r + 3);
            cairo_line_to(cr, cx - 8, cy - r - 5), cairo_line_to(cr, cx - 4, cy - r - 1);
            cairo_line_to(cr, cx, cy - r - 7), cairo_line_to(cr, cx + 4, cy - r - 1);
            cairo_line_to(cr, cx + 8, cy - r - 5), cairo_line_to(cr, cx + 8, cy - r + 3);
            cairo_close_path(cr);
            fillEdge(look.trim);
            return;
    }
}

// The grip is at the bottom, on the hand; the tip points away from it.
void drawWeapon(cairo_t* cr, const Look& look, double w, double h, const std::function<void(uint32_t)>& fillEdge) {
    constexpr uint32_t WOOD = 0x6B4A2A, GRIP = 0x5A3A22;
    const double mid = w / 2;
    // Drawn before the weapon's head, which then hides the upper end of the shaft.
    auto haft = [&](double top) {
        cairo_rectangle(cr, mid - 1.75, top, 3.5, h - top - 1);
        fillEdge(WOOD);
    };
    // A pointed blade from its tip down to the guard, then the guard and the grip.
    auto blade = [&](double tip, double shoulder, double half) {
        // With h = 56 the guard starts at 42 and the grip runs from 46 to 55, around the pivot at
        // y 48. Sword and dagger share these and differ only in the blade above: 40.5 px long
        // against 20.
        const double guardY = h - 14;
        cairo_move_to(cr, mid, tip), cairo_line_to(cr, mid + half, shoulder), cairo_line_to(cr, mid + half, guardY);
        cairo_line_to(cr, mid - half, guardY), cairo_line_to(cr, mid - half, shoulder), cairo_close_path(cr);
        fillEdge(look.weapon);
        cairo_rectangle(cr, 1.5, guardY, w - 3, 3.5);
        fillEdge(look.trim);
        cairo_rectangle(cr, mid - 2, guardY + 4, 4, h - guardY - 5);
        fillEdge(GRIP);
    };
    switch (look.arm) {
        case Arm::Sword:
            blade(1.5, 9, 5);
            return;
        case Arm::Dagger:
            blade(22, 28, 4);
            return;
        case Arm::Axe:
            haft(3);
            // The large cutting edge bulges to the right, and the smaller back edge below goes to
            // the left; both start on the shaft's middle line, so they join over it.
            cairo_move_to(cr, mid, 5), cairo_curve_to(cr, w, 0, w + 1, 20, w - 0.5, 24);
            cairo_curve_to(cr, w - 4, 20, mid + 2, 19, mid, 19), cairo_close_path(cr);
            fillEdge(look.weapon);
            cairo_move_to(cr, mid, 8), cairo_line_to(cr, 1, 6), cairo_line_to(cr, 2, 16), cairo_line_to(cr, mid, 14);
            cairo_close_path(cr);
            fillEdge(look.weapon);
            return;
        case Arm::Spear:
            haft(12);
            cairo_move_to(cr, mid, 0.5), cairo_line_to(cr, mid + 4.5, 13), cairo_line_to(cr, mid - 4.5, 13);
            cairo_close_path(cr);
            fillEdge(look.weapon);
            cairo_rectangle(cr, mid - 4, 13, 8, 2.5);
            fillEdge(look.trim);
            return;
        case Arm::Staff:
            haft(10);
            // The wider disc goes first and is filled without an outline, so it shows as a glow
            // around the outlined orb of radius 4.5.
            cairo_arc(cr, mid, 8, 6.5, 0, 2 * M_PI);
            setColour(cr, hexColour(look.weapon, 0.35));
            cairo_fill(cr);
            cairo_arc(cr, mid, 8, 4.5, 0, 2 * M_PI);
            fillEdge(look.weapon);
            return;
        case Arm::Hammer:
            haft(10);
            // The head covers y 2 to 16, and so hides the top of the shaft, which starts at 10.
            roundedRect(cr, 1, 2, w - 2, 14, 2.5);
            fillEdge(look.weapon);
            cairo_rectangle(cr, 1, 7.5, w - 2, 3);
            fillEdge(look.trim);
            return;
        case Arm::Bow:  // the limbs bend forward; the string runs straight down the grip
            cairo_move_to(cr, mid - 2, 2);
            cairo_curve_to(cr, w + 6, 12, w + 6, h - 22, mid - 2, h - 8);
            cairo_set_line_width(cr, 3.5);
            setColour(cr, hexColour(0x14100C, 0.85));
            // Keeps the path so that the same curve can be stroked again: 3.5 px dark, then 2 px
            // in the weapon's colour, which leaves an edge of 0.75 px on each side. fillEdge can't
            // do this, because it would fill the bow's open curve.
            cairo_stroke_preserve(cr);
            cairo_set_line_width(cr, 2);
            setColour(cr, hexColour(look.weapon));
            cairo_stroke(cr);
            cairo_move_to(cr, mid - 2, 2), cairo_line_to(cr, mid - 2, h - 8);
            cairo_set_line_width(cr, 0.8);
            setColour(cr, hexColour(0xF0E8D8));
            cairo_stroke(cr);
            cairo_rectangle(cr, mid - 3.5, h - 12, 4, 11);
            fillEdge(GRIP);
            return;
        case Arm::Gun:  // a rifle: the barrel up from the hand, the receiver and magazine over the grip
            // The pieces overlap so that no gap shows: the barrel ends at y 33 under the receiver,
            // which starts at 30, and the grip starts at 43 over the receiver's end at 44.
            cairo_rectangle(cr, mid - 1.5, 1, 3, h - 24);
            fillEdge(look.weapon);
            roundedRect(cr, mid - 4, h - 26, 8, 14, 1.5);
            fillEdge(look.weapon);
            cairo_rectangle(cr, mid + 3, h - 22, 4, 7);
            fillEdge(look.trim);
            roundedRect(cr, mid - 3, h - 13, 6, 12, 2);
            fillEdge(GRIP);
            return;
        case Arm::Club:  // a bone club
            roundedRect(cr, mid - 3, 10, 6, h - 12, 3);
            fillEdge(look.weapon);
            cairo_arc(cr, mid, 9, 5.5, 0, 2 * M_PI);
            fillEdge(0xE8E0C8);
            return;
    }
}

// Paints one part on a canvas of exactly the part's size. A name other than head, torso, arm or
// leg falls through to the weapon, so a new entry in PARTS needs a branch of its own.
void drawPart(Canvas& c, const std::string& name, const Look& look) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    // Fills the current path and then outlines it. The fill must preserve the path for the stroke;
    // the stroke clears it, so the next shape starts afresh and cairo_arc draws no joining line
    // from the last one. Half of the 1.5 px line falls outside the path, which is why shapes keep
    // a margin from the picture's edge.
    auto fillEdge = [&](uint32_t fill) {
        setColour(cr, hexColour(fill));
        cairo_fill_preserve(cr);
        setColour(cr, hexColour(0x14100C, 0.85));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    };
    if (name == "head") {
        drawHair(cr, look, true, fillEdge);
        cairo_arc(cr, HEAD_X, HEAD_Y, HEAD_R, 0, 2 * M_PI);
        fillEdge(look.skin);
        if (look.zombie) {  // torn scalp and a stitched mouth
            // The offsets below count from (3, 10), so the mouth runs from (20, 33) to (29, 32).
            // It keeps the colour set for the scalp and changes only the line width.
            const double x = HEAD_X - 15, y = HEAD_Y - 17;
            cairo_move_to(cr, x + 6, y + 8), cairo_line_to(cr, x + 12, y + 4), cairo_line_to(cr, x + 17, y + 7);
            cairo_line_to(cr, x + 24, y + 5);
            setColour(cr, hexColour(0x3B4A2E));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_move_to(cr, x + 17, y + 23), cairo_line_to(cr, x + 26, y + 22);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        } else {
            drawHair(cr, look, false, fillEdge);
            drawHat(cr, look, fillEdge);
        }
        // Painted last so that neither hair nor hat can cover it. Its x of 24 against the face's
        // centre at 18 is what makes the figure face right.
        cairo_arc(cr, HEAD_X + 6, HEAD_Y - 2, 2.4, 0, 2 * M_PI);  // the eye looks right
        setColour(cr, hexColour(look.eye));
        cairo_fill(cr);
    } else if (name == "torso") {
        roundedRect(cr, 1.5, 1.5, w - 3, h - 3, 7);
        fillEdge(look.body);
        cairo_rectangle(cr, 2.5, h * 0.62, w - 5, 5);  // belt
        setColour(cr, hexColour(look.trim));
        cairo_fill(cr);
        if (look.zombie) {
            cairo_move_to(cr, 8, 10), cairo_line_to(cr, 14, 16), cairo_line_to(cr, 9, 22);
            setColour(cr, hexColour(0x2A241C));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
        }
    } else if (name == "arm") {
        roundedRect(cr, 1, 1, w - 2, h - 2, (w - 2) / 2);
        // Zombies have bare arms, so the sleeve takes the skin's colour.
        fillEdge(look.zombie ? look.skin : look.limb);
        // The hand's centre is at y 25 of the picture. The weapon bone hangs 25 px below the arm's
        // pivot at y 4, so at y 29, by the hand's lower edge; moving one calls for moving the
        // other.
        cairo_arc(cr, w / 2, h - 5, 3.5, 0, 2 * M_PI);  // hand
        setColour(cr, hexColour(look.skin));
        cairo_fill(cr);
    } else if (name == "leg") {
        roundedRect(cr, 1.5, 1, w - 3, h - 8, 4);
        fillEdge(look.limb);
        // Starts at y 26 and covers the end of the leg, which reaches 29.
        roundedRect(cr, 1, h - 10, w - 1, 9, 3);  // boot, toe forward
        fillEdge(look.boot);
    } else {
        drawWeapon(cr, look, w, h, fillEdge);
    }
}

// Bones in parent order; names are what the tracks below refer to.
enum BoneId { Root, Hip, LegBack, LegFront, Torso, ArmBack, Head, ArmFront, Weapon, BoneCount };

// Copies the pivot of the named part from PARTS. An empty part name matches nothing, so the root
// and the hip keep the default pivot and are not drawn.
Bone bone(const char* name, int parent, Transform rest, const char* part, int drawOrder) {
    Bone b;
    b.name = name, b.parent = parent, b.rest = rest, b.part = part, b.drawOrder = drawOrder;
    for (const PartShape& p : PARTS)
        if (b.part == p.name) b.partPivotX = p.pivotX, b.partPivotY = p.pivotY;
    return b;
}

// A key's pose from offsets (x, y, rotation) and a scale factor.
Key key(int frame, float rotation, float x = 0, float y = 0, float scaleY = 1, float alpha = 1) {
    // Offsets are relative to the rest pose, and the scale multiplies it, so 1 changes nothing;
    // scaleX is not keyed here. Rotation, in degrees, comes before x and y in the parameters:
    // key(4, 0, 0, -3) is frame 4, no turn, 3 px up.
    return {frame, Transform{x, y, rotation, 1, scaleY}, alpha};
}

class AnimationBuilder {
  public:
    AnimationBuilder(const char* name, int frames, bool loop) {
        animation.name = name, animation.frames = frames, animation.loop = loop;
    }
    // Keys are stored as given, without sorting, so they must be listed in rising frame order.
    // Returns the builder itself for chaining; the finished animation is copied out of the
    // temporary within the same statement.
    AnimationBuilder& track(BoneId bone, std::vector<Key> keys) {
        animation.tracks.push_back(Track{int(bone), std::move(keys)});
        return *this;
    }
    Animation animation;
};

// Positive rotation is clockwise, so a positive lean tips the torso forward, to the right, while a
// negative turn swings a hanging arm or leg forward. A bone without a track stays in its rest
// pose, so the lean shows only where Torso has keys.
std::vector<Animation> animations(bool zombie) {
    const float lean = zombie ? 14 : 4;  // zombies walk hunched
    std::vector<Animation> out;
    // Looping animations end on the same pose as they start, so the repeat shows no jump. The
    // torso's stretch to 1.03 also moves the head and arms, which are its children.
    out.push_back(AnimationBuilder("idle", 24, true)
                      .track(Torso, {key(0, lean), key(12, lean + 2, 0, 0, 1.03f), key(24, lean)})
                      .track(Head, {key(0, 0), key(12, 0, 0, -1), key(24, 0)})
                      .track(ArmFront, {key(0, -10), key(12, -14), key(24, -10)})
                      .track(ArmBack, {key(0, 10), key(12, 14), key(24, 10)})
                      .animation);
    out.push_back(AnimationBuilder("idle2", 36, true)
                      .track(Torso, {key(0, lean), key(18, lean - 3), key(36, lean)})
                      .track(Head, {key(0, 0), key(9, -10), key(27, 10), key(36, 0)})
                      .track(ArmFront, {key(0, -10), key(18, -40), key(36, -10)})
                      .animation);
    // The legs swing in opposition, and the hip rises at frames 4 and 12, when they pass each
    // other. A living figure's front arm swings against its front leg. A zombie's stays stretched
    // forward: -80 to -95 on top of the rest pose's -10 gives -90 to -105 from the torso.
    out.push_back(AnimationBuilder("run", 16, true)
                      .track(Hip, {key(0, 0), key(4, 0, 0, -3), key(8, 0), key(12, 0, 0, -3), key(16, 0)})
                      .track(Torso, {key(0, lean + 8), key(16, lean + 8)})
                      .track(LegFront, {key(0, -30), key(8, 30), key(16, -30)})
                      .track(LegBack, {key(0, 30), key(8, -30), key(16, 30)})
                      .track(ArmFront, {key(0, zombie ? -80.f : 25.f), key(8, zombie ? -95.f : -25.f),
                                        key(16, zombie ? -80.f : 25.f)})
                      .track(ArmBack, {key(0, zombie ? -75.f : -25.f), key(8, zombie ? -90.f : 25.f),
                                       key(16, zombie ? -75.f : -25.f)})
                      .animation);
    // Attacks: the front arm draws back and swings down across the body.
    out.push_back(AnimationBuilder("gattack1", 14, false)
                      .track(ArmFront, {key(0, -10), key(5, -160), key(9, -40), key(14, -10)})
                      .track(Torso, {key(0, lean), key(5, lean - 8), key(9, lean + 12), key(14, lean)})
                      .animation);
    // A thrust: the arm's reach, the hip's shift of 6 px and the step of the front leg all peak at
    // frame 8.
    out.push_back(AnimationBuilder("gattack2", 14, false)
                      .track(ArmFront, {key(0, -10), key(4, -60), key(8, -95, 4), key(14, -10)})
                      .track(Hip, {key(0, 0), key(8, 0, 6), key(14, 0)})
                      .track(LegFront, {key(0, 0), key(8, -25), key(14, 0)})
                      .animation);
    // The arm is raised at frames 4 and 11 and comes down by 8 and 15. The hit times in roleConfig
    // follow these swings, so changing the keys calls for changing them too.
    out.push_back(
        AnimationBuilder("gattack3", 18, false)
            .track(ArmFront, {key(0, -10), key(4, -170), key(8, -60), key(11, -170), key(15, -50), key(18, -10)})
            .track(Torso, {key(0, lean), key(8, lean + 10), key(15, lean + 12), key(18, lean)})
            .animation);
    // Skills: a leap with an overhead strike, and a charge with a thrust.
    out.push_back(AnimationBuilder("isattack", 22, false)
                      .track(Root, {key(0, 0), key(8, 0, 4, -26), key(14, 0, 10, 0), key(22, 0)})
                      .track(ArmFront, {key(0, -10), key(8, -190), key(14, -50), key(22, -10)})
                      .track(ArmBack, {key(0, 10), key(8, -150), key(14, 30), key(22, 10)})
                      .track(LegFront, {key(0, 0), key(8, -40), key(14, 0)})
                      .track(LegBack, {key(0, 0), key(8, 30), key(14, 0)})
                      .animation);
    // The root carries the whole figure 24 px forward by frame 10 and back by 22. The arm holds
    // its thrust from 10 to 16 because both keys have the same angle.
    out.push_back(AnimationBuilder("isattack2", 22, false)
                      .track(Root, {key(0, 0), key(10, 0, 24), key(22, 0)})
                      .track(Torso, {key(0, lean), key(10, lean + 18), key(22, lean)})
                      .track(ArmFront, {key(0, -10), key(6, -20), key(10, -100), key(16, -100), key(22, -10)})
                      .track(LegFront, {key(0, 0), key(10, -35), key(22, 0)})
                      .track(LegBack, {key(0, 0), key(10, 35), key(22, 0)})
                      .animation);
    // Falls backwards (to the left) and lies still.
    out.push_back(AnimationBuilder("die", 24, false)
                      .track(Root, {key(0, 0), key(6, -15, -2, -6), key(16, -90, -6, -18), key(24, -90, -6, -18)})
                      .track(Head, {key(0, 0), key(16, 12), key(24, 12)})
                      .track(ArmFront, {key(0, -10), key(16, -120), key(24, -120)})
                      .track(LegFront, {key(0, 0), key(16, -20), key(24, -20)})
                      .animation);
    out.push_back(AnimationBuilder("chant", 24, true)
                      .track(ArmFront, {key(0, -150), key(12, -165), key(24, -150)})
                      .track(ArmBack, {key(0, -140), key(12, -155), key(24, -140)})
                      .track(Head, {key(0, -8), key(12, -12), key(24, -8)})
                      .track(Root, {key(0, 0), key(12, 0, 0, -3), key(24, 0)})
                      .animation);
    // Equal keys at 6 and 12 hold the raised pose between the rise and the return.
    out.push_back(
        AnimationBuilder("buff", 18, false)
            .track(ArmFront, {key(0, -10), key(6, -120), key(12, -120), key(18, -10)})
            .track(ArmBack, {key(0, 10), key(6, -110), key(12, -110), key(18, 10)})
            .track(Torso, {key(0, lean), key(6, lean - 4, 0, 0, 1.08f), key(12, lean - 4, 0, 0, 1.08f), key(18, lean)})
            .track(Root, {key(0, 0), key(6, 0, 0, -6), key(12, 0, 0, -6), key(18, 0)})
            .animation);
    return out;
}

}  // namespace

// The cast comes before the division, so 150 gives 1.5 and the fraction is kept.
float scaleOf(const RoleSpec& entry) {
    return static_cast<float>(entry.sizePercent) / 100.0f;
}

bool isRoleLook(const std::string& kind, const std::string& look) {
    return looks().count(kind + "/" + look) != 0;
}

// Takes the look first, so an unknown one throws before anything is drawn. The scale goes only
// into the root bone and the root's moves; the pictures in the atlas stay the same size for every
// percentage.
SkeletonData buildRole(const RoleSpec& entry) {
    const Look& look = lookOf(entry);
    SkeletonData data;
    data.name = "c" + std::to_string(entry.id);
    // The leg's picture reaches 36 - 3 = 33 px below its pivot, so at scale 1 it ends at y -1 and
    // the feet stand at the registration point. A longer leg needs a higher hip.
    const float hipY = -34;
    // Must stay in the order of BoneId, because parents and tracks refer to bones by index, and
    // each parent must come before its children. The last number is the draw order: the back limbs
    // lie behind the torso, and the weapon (6) lies under the front arm (7), so the hand covers
    // the grip.
    data.bones = {
        bone("root", -1, {0, 0, 0, scaleOf(entry), scaleOf(entry)}, "", 0),
        bone("hip", Root, {0, hipY, 0, 1, 1}, "", 0),
        bone("legBack", Hip, {-4, 0, 0, 1, 1}, "leg", 1),
        bone("legFront", Hip, {4, 0, 0, 1, 1}, "leg", 3),
        bone("torso", Hip, {0, 2, 0, 1, 1}, "torso", 4),
        bone("armBack", Torso, {-2, -32, 10, 1, 1}, "arm", 2),
        bone("head", Torso, {1, -35, 0, 1, 1}, "head", 5),
        bone("armFront", Torso, {2, -32, -10, 1, 1}, "arm", 7),
        bone("weapon", ArmFront, {0, 25, 60, 1, 1}, "weapon", 6),
    };
    // The root's translation is applied outside its own scale, so its keyed moves don't grow by
    // themselves as those of the child bones do. The loop below therefore scales them: at 150
    // percent the leap of -26 becomes -39.
    data.animations = animations(look.zombie);
    // The root's own moves (leaps, the fall) grow with the figure, as its bones do under the root's scale.
    for (Animation& animation : data.animations)
        for (Track& track : animation.tracks)
            if (track.bone == Root)
                for (Key& k : track.keys) k.pose.x *= scaleOf(entry), k.pose.y *= scaleOf(entry);

    // The part atlas: five small pictures packed with a pixel of gap.
    MaxRectsBinPack packer;
    std::vector<BinRect> rects;
    // Two pixels larger each way, for a border of one pixel on every side: the head's 36 x 42
    // takes 38 x 44.
    for (const PartShape& p : PARTS) rects.push_back({0, 0, p.w + 2, p.h + 2});
    // The size must match the canvas below. The five bordered parts take 4962 of its 8192 pixels.
    packer.init(64, 128, false);
    packer.insert2(rects, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit);
    Canvas atlas(64, 128);
    data.atlas.name = data.name;
    for (size_t k = 0; k < std::size(PARTS); ++k) {
        // Relies on the packer listing its rectangles in the order they were given, so that index
        // k is the place of PARTS[k].
        const BinRect& place = packer.usedRectangles[k];
        // A zero width is taken as a part that found no room. The sizes are constants, so this
        // points to an error in PARTS or the atlas size, not in the content.
        if (place.width == 0) throw std::logic_error("role parts do not fit their atlas");
        Canvas part(PARTS[k].w, PARTS[k].h);
        drawPart(part, PARTS[k].name, look);
        // Skips the border pixel; the sub-texture recorded below must use the same shift, or the
        // part would be cut out one pixel off.
        atlas.paste(part, place.x + 1, place.y + 1);
        data.atlas.subTextures.push_back({PARTS[k].name, place.x + 1, place.y + 1, PARTS[k].w, PARTS[k].h});
    }
    data.atlasImage = atlas.bitmap();
    return data;
}

std::map<std::string, int32_t> roleConfig(const RoleSpec& entry) {
    // Throws for an unknown look, as buildRole does.
    const bool zombie = lookOf(entry).zombie;
    // The feet stand on the registration point; the figure is about 110 px tall. Hit times follow gattack3's swings;
    // the middle one throws, so that the last still finds the targets in the air.
    std::map<std::string, int32_t> config = {{"offsetX", 0},  {"offsetY", 0},          {"topy", 112}, {"width", 50},
                                             {"height", 112}, {"mattack", 3},          {"ma0", 330},  {"ma1", 620},
                                             {"ma2", 900},    {"jump", zombie ? 0 : 1}};
    // Set only together with jump = 1; a zombie's config lacks the name altogether.
    if (!zombie) config["mj0"] = 1;
    // Only the sizes grow with the figure; hit times and counts stay as they are. At 125 percent
    // the width becomes 62.5, which lround takes to 63, and the height 140. A name listed here
    // must be in the map above, since operator[] would otherwise add it as 0.
    for (const char* key : {"topy", "width", "height"})
        config[key] = static_cast<int32_t>(std::lround(config[key] * scaleOf(entry)));
    return config;
}

}  // namespace pack
