#pragma once
// The skeleton payload of a ".fca" file, as decoded: bones, named key-framed animations, one part-atlas image and its
// sub-texture table. The byte layout is ours; it is written by the packer and read here (see ARCHITECTURE.md).
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace skeleton {

// A bone's local transform relative to its parent (rotation in degrees, clockwise, y down).
struct Transform {
    float x = 0, y = 0;
    float rotation = 0;
    float scaleX = 1, scaleY = 1;
};

struct Bone {
    std::string name;
    int parent = -1;       // index into SkeletonData::bones, -1 for the root; parents precede their children
    Transform rest;        // the set-up pose
    std::string part;      // sub-texture drawn on this bone, "" for none
    float partPivotX = 0;  // the part's pivot inside its sub-texture, in pixels
    float partPivotY = 0;
    int drawOrder = 0;  // lower draws first
};

struct Key {
    int frame = 0;   // frames at the animation's frame rate
    Transform pose;  // relative to the rest pose: offsets for x, y, rotation; factors for scale
    float alpha = 1;
};

struct Track {
    int bone = 0;           // index into bones
    std::vector<Key> keys;  // ascending frames; values between keys are interpolated linearly
};

struct Animation {
    std::string
        name;        // "idle", "idle2", "run", "gattack1".."gattack3", "isattack", "isattack2", "die", "chant", "buff"
    int frames = 1;  // length in frames
    int frameRate = 24;
    bool loop = false;  // the default when played with a count of 0
    std::vector<Track> tracks;
};

struct SubTexture {
    std::string name;
    int x = 0, y = 0, width = 0, height = 0;  // pixels of the atlas image
};

struct AtlasData {
    std::string name;  // the skeleton's name, "c" + the role's resource id
    std::vector<SubTexture> subTextures;
};

struct SkeletonData {
    std::string name;
    std::vector<Bone> bones;
    std::vector<Animation> animations;
    AtlasData atlas;
    platform::Bitmap atlasImage;
};

// Bytes of the ".fca" payload to a skeleton; nullopt on any bad length, count or reference.
std::optional<SkeletonData> decodeSkeleton(std::span<const uint8_t> bytes);
std::vector<uint8_t> encodeSkeleton(const SkeletonData& data);

}  // namespace skeleton
