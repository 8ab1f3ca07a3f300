#include "packer/roles.h"

#include <cmath>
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

struct Look {
    uint32_t skin, body, trim, limb, boot, weapon, eye;
    bool zombie;
};

const std::map<std::string, Look>& looks() {
    static const std::map<std::string, Look> table = {
        {"hero/knight", {0xF1C9A0, 0x3A6EA5, 0xE8B33A, 0x2D4F78, 0x5A3A22, 0xD9DEE5, 0x1B1B1B, false}},
        {"hero/ranger", {0xE8B98E, 0x4C7A34, 0xC9A25A, 0x3B5E28, 0x4A3020, 0xB58B4A, 0x1B1B1B, false}},
        {"hero/mage", {0xF3D2B3, 0x6A3F8F, 0xF0C85A, 0x4E2D6C, 0x3A2A40, 0x9FD8FF, 0x1B1B1B, false}},
        {"zombie/rotten", {0x8DB870, 0x5B5346, 0x7A6A50, 0x78A05E, 0x3E3A33, 0x8A7F70, 0xE0201A, true}},
        {"zombie/brute", {0x7C9CA8, 0x4A3B3B, 0x6B5A4A, 0x6A8A96, 0x2E2A28, 0x6E5C48, 0xF0C020, true}},
    };
    return table;
}

const Look& lookOf(const RoleSpec& entry) {
    auto it = looks().find(entry.kind + "/" + entry.look);
    if (it == looks().end()) throw std::runtime_error("unknown look \"" + entry.kind + "/" + entry.look + "\"");
    return it->second;
}

// Part sizes in pixels and their pivots (the point that sits on the bone).
struct PartShape {
    const char* name;
    int w, h;
    float pivotX, pivotY;
};
constexpr PartShape kParts[] = {
    {"head", 30, 32, 15, 29}, {"torso", 28, 40, 14, 37}, {"arm", 11, 30, 5.5f, 4},
    {"leg", 13, 36, 6.5f, 3}, {"weapon", 12, 54, 6, 46},
};

void drawPart(Canvas& c, const std::string& name, const Look& look) {
    cairo_t* cr = c.cr();
    const double w = c.width(), h = c.height();
    auto fillEdge = [&](uint32_t fill) {
        setColour(cr, hexColour(fill));
        cairo_fill_preserve(cr);
        setColour(cr, hexColour(0x14100C, 0.85));
        cairo_set_line_width(cr, 1.5);
        cairo_stroke(cr);
    };
    if (name == "head") {
        cairo_arc(cr, w / 2, h / 2 + 1, w / 2 - 1.5, 0, 2 * M_PI);
        fillEdge(look.skin);
        if (look.zombie) {  // torn scalp and a stitched mouth
            cairo_move_to(cr, 6, 8), cairo_line_to(cr, 12, 4), cairo_line_to(cr, 17, 7), cairo_line_to(cr, 24, 5);
            setColour(cr, hexColour(0x3B4A2E));
            cairo_set_line_width(cr, 2);
            cairo_stroke(cr);
            cairo_move_to(cr, 17, 23), cairo_line_to(cr, 26, 22);
            cairo_set_line_width(cr, 1.2);
            cairo_stroke(cr);
        } else {  // hair and helmet rim over the back of the head
            cairo_arc(cr, w / 2 - 2, h / 2, w / 2 - 2, M_PI * 0.95, M_PI * 1.85);
            cairo_close_path(cr);
            fillEdge(look.trim);
        }
        cairo_arc(cr, 21, 15, 2.4, 0, 2 * M_PI);  // the eye looks right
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
        fillEdge(look.zombie ? look.skin : look.limb);
        cairo_arc(cr, w / 2, h - 5, 3.5, 0, 2 * M_PI);  // hand
        setColour(cr, hexColour(look.skin));
        cairo_fill(cr);
    } else if (name == "leg") {
        roundedRect(cr, 1.5, 1, w - 3, h - 8, 4);
        fillEdge(look.limb);
        roundedRect(cr, 1, h - 10, w - 1, 9, 3);  // boot, toe forward
        fillEdge(look.boot);
    } else {  // weapon: a blade for heroes, a bone club for zombies; grip at the bottom
        if (look.zombie) {
            roundedRect(cr, 3, 10, w - 6, h - 12, 3);
            fillEdge(look.weapon);
            cairo_arc(cr, w / 2, 9, 5.5, 0, 2 * M_PI);
            fillEdge(0xE8E0C8);
        } else {
            cairo_move_to(cr, w / 2, 1.5), cairo_line_to(cr, w - 2.5, 9), cairo_line_to(cr, w - 2.5, h - 14);
            cairo_line_to(cr, 2.5, h - 14), cairo_line_to(cr, 2.5, 9), cairo_close_path(cr);
            fillEdge(look.weapon);
            cairo_rectangle(cr, 0.5, h - 14, w - 1, 3.5);  // guard
            fillEdge(look.trim);
            cairo_rectangle(cr, w / 2 - 2, h - 10, 4, 9);  // grip
            fillEdge(0x5A3A22);
        }
    }
}

// Bones in parent order; names are what the tracks below refer to.
enum BoneId { Root, Hip, LegBack, LegFront, Torso, ArmBack, Head, ArmFront, Weapon, BoneCount };

Bone bone(const char* name, int parent, Transform rest, const char* part, int drawOrder) {
    Bone b;
    b.name = name, b.parent = parent, b.rest = rest, b.part = part, b.drawOrder = drawOrder;
    for (const PartShape& p : kParts)
        if (b.part == p.name) b.partPivotX = p.pivotX, b.partPivotY = p.pivotY;
    return b;
}

// A key's pose from offsets (x, y, rotation) and a scale factor.
Key key(int frame, float rotation, float x = 0, float y = 0, float scaleY = 1, float alpha = 1) {
    return {frame, Transform{x, y, rotation, 1, scaleY}, alpha};
}

class AnimationBuilder {
  public:
    AnimationBuilder(const char* name, int frames, bool loop) {
        animation.name = name, animation.frames = frames, animation.loop = loop;
    }
    AnimationBuilder& track(BoneId bone, std::vector<Key> keys) {
        animation.tracks.push_back(Track{int(bone), std::move(keys)});
        return *this;
    }
    Animation animation;
};

std::vector<Animation> animations(bool zombie) {
    const float lean = zombie ? 14 : 4;  // zombies walk hunched
    std::vector<Animation> out;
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
    out.push_back(AnimationBuilder("gattack2", 14, false)
                      .track(ArmFront, {key(0, -10), key(4, -60), key(8, -95, 4), key(14, -10)})
                      .track(Hip, {key(0, 0), key(8, 0, 6), key(14, 0)})
                      .track(LegFront, {key(0, 0), key(8, -25), key(14, 0)})
                      .animation);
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

float scaleOf(const RoleSpec& entry) {
    return static_cast<float>(entry.sizePercent) / 100.0f;
}

bool isRoleLook(const std::string& kind, const std::string& look) {
    return looks().count(kind + "/" + look) != 0;
}

SkeletonData buildRole(const RoleSpec& entry) {
    const Look& look = lookOf(entry);
    SkeletonData data;
    data.name = "c" + std::to_string(entry.id);
    const float hipY = -34;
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
    data.animations = animations(look.zombie);
    // The root's own moves (leaps, the fall) grow with the figure, as its bones do under the root's scale.
    for (Animation& animation : data.animations)
        for (Track& track : animation.tracks)
            if (track.bone == Root)
                for (Key& k : track.keys) k.pose.x *= scaleOf(entry), k.pose.y *= scaleOf(entry);

    // The part atlas: five small pictures packed with a pixel of gap.
    MaxRectsBinPack packer;
    std::vector<BinRect> rects;
    for (const PartShape& p : kParts) rects.push_back({0, 0, p.w + 2, p.h + 2});
    packer.init(64, 128, false);
    packer.insert2(rects, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit);
    Canvas atlas(64, 128);
    data.atlas.name = data.name;
    for (size_t k = 0; k < std::size(kParts); ++k) {
        const BinRect& place = packer.usedRectangles[k];
        if (place.width == 0) throw std::logic_error("role parts do not fit their atlas");
        Canvas part(kParts[k].w, kParts[k].h);
        drawPart(part, kParts[k].name, look);
        atlas.paste(part, place.x + 1, place.y + 1);
        data.atlas.subTextures.push_back({kParts[k].name, place.x + 1, place.y + 1, kParts[k].w, kParts[k].h});
    }
    data.atlasImage = atlas.bitmap();
    return data;
}

std::map<std::string, int32_t> roleConfig(const RoleSpec& entry) {
    const bool zombie = lookOf(entry).zombie;
    // The feet stand on the registration point; the figure is about 110 px tall. Hit times follow gattack3's swings;
    // the middle one throws, so that the last still finds the targets in the air.
    std::map<std::string, int32_t> config = {{"offsetX", 0},  {"offsetY", 0},          {"topy", 112}, {"width", 50},
                                             {"height", 112}, {"mattack", 3},          {"ma0", 330},  {"ma1", 620},
                                             {"ma2", 900},    {"jump", zombie ? 0 : 1}};
    if (!zombie) config["mj0"] = 1;
    for (const char* key : {"topy", "width", "height"})
        config[key] = static_cast<int32_t>(std::lround(config[key] * scaleOf(entry)));
    return config;
}

}  // namespace pack
