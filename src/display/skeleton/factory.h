#pragma once
// The registries of the skeletal animation: skeleton data and atlases by name, and the armatures built from them.
// An atlas is a sub-texture table over a texture that may be shared by many atlases.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "display/skeleton/skeleton_data.h"
#include "display/texture.h"

namespace skeleton {

class Armature;

struct Atlas {
    std::string name;
    Ref<display::Texture> texture;  // the texture it was built over (not owned: the caller frees it)
    std::map<std::string, Ref<display::Texture>> parts;  // sub-textures by part name
    bool released = false;
};

class Factory {
  public:
    virtual ~Factory();

    // Keeps the bones and animations under data.name (replacing), then hands the atlas image to atlasImageDecoded.
    void parseSkeleton(SkeletonData data);
    // The default makes a texture of the image and registers an atlas over it; an override may keep the bitmap
    // instead and build atlases later (packing many into one texture). Returns whether the image was taken.
    virtual bool atlasImageDecoded(platform::Bitmap image, const AtlasData& atlas);

    std::shared_ptr<const SkeletonData> skeletonData(const std::string& name) const;
    // Forgets the data; armatures already built keep theirs.
    void removeSkeletonData(const std::string& name);

    // Registers an atlas of sub-textures of the texture by the table, replacing one of that name. Armatures built
    // from the name draw from the new atlas from their next frame on.
    void addAtlas(const AtlasData& table, const Ref<display::Texture>& texture);
    const Atlas* atlas(const std::string& name) const;
    std::vector<std::string> atlasNames() const;
    // Frees the atlas's sub-textures; it stays registered (and draws nothing) until replaced.
    void releaseAtlas(const std::string& name);
    // Releases it and forgets it.
    void removeAtlas(const std::string& name);
    // Counts registrations; armatures compare it to pick up a new atlas.
    uint64_t atlasGeneration() const { return generation_; }

    // An armature of the skeleton data under the name, drawing from the atlas of the same name; null without data.
    Ref<Armature> buildArmature(const std::string& name);

  private:
    std::map<std::string, std::shared_ptr<const SkeletonData>> data_;
    std::map<std::string, Atlas> atlases_;
    std::vector<Ref<display::Texture>> ownTextures_;  // made by the default atlasImageDecoded
    uint64_t generation_ = 1;
};

}  // namespace skeleton
