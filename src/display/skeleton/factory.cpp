/*
 * Stores skeletons and texture atlases by name and builds armatures from them. Adding or removing
 * an atlas raises a generation number, which armatures compare on their next step to fetch their
 * textures again. The factory frees an atlas's base texture only if it made that texture itself.
 */
#include "display/skeleton/factory.h"

#include "display/skeleton/armature.h"

namespace skeleton {

Factory::~Factory() = default;

void Factory::parseSkeleton(SkeletonData data) {
    // The pixels are taken out so that the shared skeleton data does not keep them; atlas and name
    // are copied before data is moved away.
    platform::Bitmap image = std::move(data.atlasImage);
    data.atlasImage = {};
    AtlasData atlas = data.atlas;
    std::string name = data.name;
    data_[name] = std::make_shared<const SkeletonData>(std::move(data));
    atlasImageDecoded(std::move(image), atlas);
}

bool Factory::atlasImageDecoded(platform::Bitmap image, const AtlasData& atlas) {
    Ref<display::Texture> texture = display::Texture::fromBitmap(image, true);
    ownTextures_.push_back(texture);
    addAtlas(atlas, texture);
    return true;
}

std::shared_ptr<const SkeletonData> Factory::skeletonData(const std::string& name) const {
    auto it = data_.find(name);
    return it == data_.end() ? nullptr : it->second;
}

void Factory::removeSkeletonData(const std::string& name) {
    // Armatures already built share the data and keep it alive.
    data_.erase(name);
}

void Factory::addAtlas(const AtlasData& table, const Ref<display::Texture>& texture) {
    auto old = atlases_.find(table.name);
    // Frees the old parts before the new atlas takes over the name.
    if (old != atlases_.end()) releaseAtlas(table.name);
    Atlas atlas;
    atlas.name = table.name;
    atlas.texture = texture;
    for (const SubTexture& s : table.subTextures) {
        atlas.parts[s.name] =
            display::Texture::sub(texture, {double(s.x), double(s.y), double(s.width), double(s.height)});
    }
    atlases_[table.name] = std::move(atlas);
    ++generation_;
}

const Atlas* Factory::atlas(const std::string& name) const {
    auto it = atlases_.find(name);
    return it == atlases_.end() ? nullptr : &it->second;
}

std::vector<std::string> Factory::atlasNames() const {
    std::vector<std::string> names;
    for (const auto& [name, atlas] : atlases_) names.push_back(name);
    return names;
}

void Factory::releaseAtlas(const std::string& name) {
    auto it = atlases_.find(name);
    if (it == atlases_.end()) return;
    // The entry stays, marked released, and the generation is left to the callers.
    for (auto& [part, texture] : it->second.parts) texture->free();
    it->second.released = true;
    // A texture this factory made for the atlas goes with it.
    for (size_t i = 0; i < ownTextures_.size(); ++i) {
        if (ownTextures_[i] == it->second.texture) {
            ownTextures_[i]->free();
            ownTextures_.erase(ownTextures_.begin() + static_cast<long>(i));
            break;
        }
    }
}

void Factory::removeAtlas(const std::string& name) {
    releaseAtlas(name);
    // Raised only if the atlas existed; armatures then find none and clear their textures.
    if (atlases_.erase(name)) ++generation_;
}

Ref<Armature> Factory::buildArmature(const std::string& name) {
    auto data = skeletonData(name);
    if (!data) return nullptr;
    // Works without an atlas too. The caller adds the armature to the clock.
    return makeRef<Armature>(*this, data);
}

}  // namespace skeleton
