#pragma once
// SkeletonExtendFactory: the skeleton factory of the client. It makes no texture per role: each decoded part-atlas
// image goes to GBonePartAtlasManager, which packs all of them into one texture and builds the roles' atlases
// over it. It also keeps the animation config of every skeleton file.
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>

#include "display/skeleton/factory.h"
#include "platform/lifetime.h"

class SkeletonExtendFactory : public skeleton::Factory {
  public:
    using AnimationConfig = std::map<std::string, int32_t>;

    std::map<std::string, AnimationConfig> animationConfig;

    // Decodes a skeleton file's data; `done` runs once every atlas image of it is in, with false when the bytes
    // were not skeleton data.
    void decodeSkeletonData(std::span<const uint8_t> bytes, const std::function<void(bool)>& done);

    // Keeps the image as a part atlas when none of that name is held; otherwise the image is dropped.
    bool atlasImageDecoded(platform::Bitmap image, const skeleton::AtlasData& atlas) override;

    static Ref<display::Texture> generateAtlasTexture(const platform::Bitmap& bitmap);
    void generatePartatlas(const Ref<display::Texture>& texture, const skeleton::AtlasData& description);
    // Releases every role atlas (names with a "c"); they stay registered until a pack replaces them.
    void clearRoleAtlas();
    void disposeAtlasAndArmature(const std::string& name);

    void addAnimationConfig(const std::string& name, const AnimationConfig& config);
    const AnimationConfig* getAnimationConfig(const std::string& name) const;
};
