/*
 * Checks the skeleton payload both ways: what encodeSkeleton writes, decodeSkeleton must give back
 * unchanged or refuse with an empty result. One small valid rig is the base of all the tests,
 * which compare it after a round trip, damage its bytes, or break one rule in its data before
 * encoding. The encoder writes a broken rig without refusing it, so the rules rest on the decoder.
 */
#include <random>

#include "display/skeleton/skeleton_data.h"
#include "gtest/gtest.h"

namespace {

using namespace skeleton;

Bone bone(const char* name, int parent, Transform rest, const char* part, float pivotY, int drawOrder) {
    Bone b;
    b.name = name, b.parent = parent, b.rest = rest, b.part = part, b.partPivotX = 4, b.partPivotY = pivotY;
    b.drawOrder = drawOrder;
    return b;
}

SkeletonData tinyRig() {
    SkeletonData data;
    data.name = "c7";
    // A parent is an index into the same list and stands before its child; -1 marks the root. The
    // root's empty part name is accepted, unlike a name that the atlas lacks.
    data.bones = {bone("root", -1, {}, "", 0, 0), bone("torso", 0, {0, -30, 0, 1, 1}, "torso", 8, 2),
                  bone("head", 1, {0, -20, 10, 1, 1}, "head", 0, 3)};
    Animation idle;
    idle.name = "idle", idle.frames = 24, idle.frameRate = 24, idle.loop = true;
    Track track;
    track.bone = 2;
    // Each key holds a frame, a pose and an alpha. The last key may lie on frame 24, equal to the
    // length; 25 is refused further down.
    track.keys = {{0, {}, 1}, {12, {0, -2, 5, 1, 1.05f}, 0.5f}, {24, {}, 1}};
    idle.tracks.push_back(track);
    data.animations.push_back(idle);
    data.atlas.name = "c7";
    // The parts just fit the image of 4 by 3: the head starts at x 2 and is 2 wide, so a width of
    // 3 would end at 5.
    data.atlas.subTextures = {{"torso", 0, 0, 2, 3}, {"head", 2, 0, 2, 2}};
    data.atlasImage.width = 4;
    data.atlasImage.height = 3;
    // 4 * 3 = 12 pixels, each different and made of differing bytes, so that a shifted pixel or a
    // changed byte order shows.
    for (uint32_t i = 0; i < 12; ++i) data.atlasImage.pixels.push_back(0x01020304u * (i + 1));
    return data;
}

TEST(ContainerSkeleton, PayloadRoundTrips) {
    const SkeletonData rig = tinyRig();
    auto back = decodeSkeleton(encodeSkeleton(rig));
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "c7");
    ASSERT_EQ(back->bones.size(), 3u);
    EXPECT_EQ(back->bones[1].part, "torso");
    EXPECT_EQ(back->bones[1].partPivotY, 8);
    EXPECT_EQ(back->bones[2].parent, 1);
    EXPECT_EQ(back->bones[2].rest.rotation, 10);
    ASSERT_EQ(back->animations.size(), 1u);
    EXPECT_TRUE(back->animations[0].loop);
    ASSERT_EQ(back->animations[0].tracks[0].keys.size(), 3u);
    // Compared exactly, because the floats must come back without any rounding.
    EXPECT_EQ(back->animations[0].tracks[0].keys[1].pose.scaleY, 1.05f);
    EXPECT_EQ(back->animations[0].tracks[0].keys[1].alpha, 0.5f);
    EXPECT_EQ(back->atlas.subTextures[1].x, 2);
    EXPECT_EQ(back->atlasImage.pixels, rig.atlasImage.pixels);
}

TEST(ContainerSkeleton, CutPayloadsAreRefusedAtEveryLength) {
    const std::vector<uint8_t> bytes = encodeSkeleton(tinyRig());
    // Tries every prefix, from no bytes at all to one byte short of the whole.
    for (size_t length = 0; length < bytes.size(); ++length)
        EXPECT_FALSE(decodeSkeleton(std::span(bytes).first(length))) << length;
    // The fixed seed repeats the same changes on each run, so a failure can be reproduced.
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        std::vector<uint8_t> changed = bytes;
        // Changes one to four bytes, as round % 4 runs from 0 to 3. The result is not checked,
        // because some changes still leave a valid payload.
        for (int k = 0; k < 1 + round % 4; ++k) changed[random() % changed.size()] = uint8_t(random());
        decodeSkeleton(changed);  // must not crash, read out of bounds or allocate without bound
    }
    std::vector<uint8_t> longer = bytes;
    // A single extra byte is refused too: the payload must end exactly where its data ends.
    longer.push_back(0);
    EXPECT_FALSE(decodeSkeleton(longer));
}

TEST(ContainerSkeleton, BadReferencesAreRefused) {
    // Each case spoils one field of a fresh rig, so a refusal can only come from that field.
    // Moving the last key to frame 12 repeats the frame before it, which shows that frames must
    // rise strictly.
    const std::vector<std::pair<const char*, void (*)(SkeletonData&)>> cases = {
        {"parent after its child", [](SkeletonData& d) { d.bones[1].parent = 2; }},
        {"parent below -1", [](SkeletonData& d) { d.bones[1].parent = -2; }},
        {"track of a missing bone", [](SkeletonData& d) { d.animations[0].tracks[0].bone = 3; }},
        {"keys out of order", [](SkeletonData& d) { d.animations[0].tracks[0].keys[2].frame = 12; }},
        {"key past the end", [](SkeletonData& d) { d.animations[0].tracks[0].keys[2].frame = 25; }},
        {"no frames", [](SkeletonData& d) { d.animations[0].frames = 0; }},
        {"part outside the image", [](SkeletonData& d) { d.atlas.subTextures[1].width = 3; }},
        {"part not in the atlas", [](SkeletonData& d) { d.bones[2].part = "hat"; }},
        {"not a number", [](SkeletonData& d) { d.bones[0].rest.x = NAN; }},
    };
    for (const auto& [what, spoil] : cases) {
        SkeletonData rig = tinyRig();
        spoil(rig);
        EXPECT_FALSE(decodeSkeleton(encodeSkeleton(rig))) << what;
    }
    std::vector<uint8_t> bytes = encodeSkeleton(tinyRig());
    // Only the first byte differs, and the rest is a valid payload, so the decoder must check how
    // the bytes begin.
    bytes[0] = 'X';
    EXPECT_FALSE(decodeSkeleton(bytes));
}

}  // namespace
