/*
 * Turns skeleton bytes into registered skeleton data and steers the atlas images on the way.
 * decodeSkeletonData hands the parsed data to the base factory, whose atlas image comes back
 * through the atlasImageDecoded override and is kept under the atlas name. The textures made over
 * those parts enter the factory later through generatePartatlas.
 */
#include "framework/resources/skeleton_extend_factory.h"

#include <optional>
#include <utility>

#include "framework/resources/g_bone_part_atlas.h"
#include "framework/resources/g_bone_part_atlas_manager.h"

void SkeletonExtendFactory::decodeSkeletonData(std::span<const uint8_t> bytes, const std::function<void(bool)>& done) {
    std::optional<skeleton::SkeletonData> data = skeleton::decodeSkeleton(bytes);
    if (!data) {
        done(false);
        return;
    }
    // Decoding is synchronous here, so the one atlas image is in once parseSkeleton returns.
    parseSkeleton(std::move(*data));
    done(true);
}

// The first image of a name wins. For a repeated name the by-value bitmap is simply destroyed on
// return, and false tells the caller that nothing was kept.
bool SkeletonExtendFactory::atlasImageDecoded(platform::Bitmap image, const skeleton::AtlasData& atlas) {
    GBonePartAtlasManager& manager = GBonePartAtlasManager::getInstance();
    if (manager.getPartAtlasByName(atlas.name)) return false;
    Ref<GBonePartAtlas> part = makeRef<GBonePartAtlas>();
    part->content = std::make_shared<platform::Bitmap>(std::move(image));
    part->originAtlasData = atlas;
    part->name = atlas.name;
    part->copyTargetPartAtlasData();
    manager.addContent(part);
    return true;
}

Ref<display::Texture> SkeletonExtendFactory::generateAtlasTexture(const platform::Bitmap& bitmap) {
    return display::Texture::fromBitmap(bitmap);
}

void SkeletonExtendFactory::generatePartatlas(const Ref<display::Texture>& texture,
                                              const skeleton::AtlasData& description) {
    addAtlas(description, texture);
}

void SkeletonExtendFactory::clearRoleAtlas() {
    for (const std::string& name : atlasNames()) {
        // The match is case-sensitive and takes a "c" at any position in the name.
        if (name.find('c') != std::string::npos) releaseAtlas(name);
    }
}

// Skeleton data and atlas go by the same name; the entry in animationConfig stays.
void SkeletonExtendFactory::disposeAtlasAndArmature(const std::string& name) {
    removeSkeletonData(name);
    removeAtlas(name);
}

void SkeletonExtendFactory::addAnimationConfig(const std::string& name, const AnimationConfig& config) {
    animationConfig[name] = config;
}

// The pointer leads into the map, so adding other names leaves it valid, while adding the same
// name again changes what it shows.
const SkeletonExtendFactory::AnimationConfig* SkeletonExtendFactory::getAnimationConfig(const std::string& name) const {
    auto it = animationConfig.find(name);
    return it == animationConfig.end() ? nullptr : &it->second;
}
