/*
 * Builds a whole skeleton in code, so drawing tests can run without any packed data. makeRole
 * paints the body parts into one atlas image, names their rectangles, hangs bones on them by index
 * and adds one animation for each entry of ACTIONS. A Look changes only the colours, so two roles
 * made here share their geometry and motion.
 */
#pragma once
// Hand-made roles for drawing tests: one jointed rig (head, torso, arms, legs, weapon) with every action, in two
// looks. The packed roles replace these once the package has them.
#include <cmath>
#include <string>

#include "display/skeleton/skeleton_data.h"

namespace figures {

// The order matters: makeRole loops the first three and derives the swing angles from the position
// in this list.
inline const char* const ACTIONS[] = {"idle",     "idle2",     "run", "gattack1", "gattack2", "gattack3",
                                      "isattack", "isattack2", "die", "chant",    "buff"};

struct Look {
    uint32_t skin, body, legs, weapon;
};

// Overwrites without blending and does no clipping of its own, so the rectangle has to lie inside
// the bitmap.
inline void fillRect(platform::Bitmap& b, int x, int y, int w, int h, uint32_t c) {
    for (int yy = y; yy < y + h; ++yy)
        for (int xx = x; xx < x + w; ++xx) b.at(xx, yy) = c;
}

// Tests the square of side 2r + 1 around the centre. With centre 9 and radius 8 it covers pixels 1
// to 17, which stays inside the 18 x 18 head area.
inline void fillCircle(platform::Bitmap& b, int cx, int cy, int r, uint32_t c) {
    for (int y = cy - r; y <= cy + r; ++y)
        for (int x = cx - r; x <= cx + r; ++x)
            if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r) b.at(x, y) = c;
}

// Parts laid out in a 64 x 64 atlas image.
inline skeleton::SkeletonData makeRole(const std::string& name, const Look& look) {
    using namespace skeleton;
    SkeletonData d;
    d.name = name;
    d.atlasImage = platform::Bitmap(64, 64, 0);
    fillCircle(d.atlasImage, 9, 9, 8, look.skin);       // head 0,0 18x18
    fillRect(d.atlasImage, 20, 0, 16, 24, look.body);   // torso
    fillRect(d.atlasImage, 38, 0, 6, 18, look.skin);    // arm
    fillRect(d.atlasImage, 46, 0, 7, 20, look.legs);    // leg
    fillRect(d.atlasImage, 0, 26, 4, 30, look.weapon);  // weapon
    // These rectangles have to match the fills above; a part moved in one place only would show
    // the wrong pixels.
    d.atlas = {.name = name,
               .subTextures = {{"head", 0, 0, 18, 18},
                               {"torso", 20, 0, 16, 24},
                               {"arm", 38, 0, 6, 18},
                               {"leg", 46, 0, 7, 20},
                               {"weapon", 0, 26, 4, 30}}};
    // The parent is an index into d.bones, with -1 for the root. The pivot is a point in the
    // part's own pixels, such as the top middle of a leg (3.5, 0), about which it swings.
    auto bone = [](const char* n, int parent, Transform rest, const char* part, float px, float py, int order) {
        return Bone{.name = n,
                    .parent = parent,
                    .rest = rest,
                    .part = part,
                    .partPivotX = px,
                    .partPivotY = py,
                    .drawOrder = order};
    };
    // List positions are used as numbers below: 1 is the hip, 2 and 3 the legs, 5 and 7 the arms.
    // Inserting a bone in the middle means renumbering both the parents and the tracks.
    d.bones = {
        bone("root", -1, {0, 0, 0, 1, 1}, "", 0, 0, 0),
        bone("hip", 0, {0, -40, 0, 1, 1}, "", 0, 0, 0),
        bone("legBack", 1, {-3, 0, 0, 1, 1}, "leg", 3.5f, 0, 1),
        bone("legFront", 1, {3, 0, 0, 1, 1}, "leg", 3.5f, 0, 5),
        bone("torso", 1, {0, 0, 0, 1, 1}, "torso", 8, 24, 3),
        bone("armBack", 4, {-2, -20, 0, 1, 1}, "arm", 3, 2, 2),
        bone("head", 4, {0, -24, 0, 1, 1}, "head", 9, 16, 4),
        bone("armFront", 4, {2, -20, 0, 1, 1}, "arm", 3, 2, 7),
        bone("weapon", 7, {0, 16, 0, 1, 1}, "weapon", 2, 26, 6),
    };
    // Each action swings the limbs its own way; attacks and casts raise the front arm, "die" falls over.
    auto swing = [](int boneIndex, float from, float to, int frames) {
        // The first and last keys are equal, so a looping action closes without a jump. With 12
        // frames the keys fall at 0, 6 and 12.
        return Track{.bone = boneIndex,
                     .keys = {{.frame = 0, .pose = {0, 0, from, 1, 1}},
                              {.frame = frames / 2, .pose = {0, 0, to, 1, 1}},
                              {.frame = frames, .pose = {0, 0, from, 1, 1}}}};
    };
    int i = 0;
    for (const char* action : ACTIONS) {
        Animation a{.name = action, .frames = 12, .frameRate = 24, .loop = i < 3, .tracks = {}};
        // Gives each action its own angles: gattack1 has k = 3, so its front arm goes from -50 to
        // -115 and back.
        float k = float(i);
        a.tracks.push_back(swing(7, -20 - 10 * k, -100 - 5 * k, a.frames));
        a.tracks.push_back(swing(5, 10 + 5 * k, 40, a.frames));
        a.tracks.push_back(swing(2, -15 - k, 20, a.frames));
        a.tracks.push_back(swing(3, 15 + k, -20, a.frames));
        if (std::string(action) == "die") {
            // The rest of the body hangs from the hip, so this one track tips the whole figure.
            // Its last key is written as 12 and has to follow a.frames.
            a.tracks.push_back(Track{.bone = 1,
                                     .keys = {{.frame = 0, .pose = {0, 0, 0, 1, 1}},
                                              {.frame = 12, .pose = {0, 30, 80, 1, 1}, .alpha = 0.6f}}});
        }
        d.animations.push_back(a);
        ++i;
    }
    return d;
}

inline const Look HERO{platform::rgba(240, 200, 160), platform::rgba(40, 90, 200), platform::rgba(60, 60, 80),
                       platform::rgba(220, 220, 230)};
inline const Look ZOMBIE{platform::rgba(120, 180, 90), platform::rgba(90, 70, 50), platform::rgba(70, 60, 40),
                         platform::rgba(150, 100, 60)};

}  // namespace figures
