/*
 * Packs every role's part image into one texture and registers an atlas per role over it.
 * generateTextureAtlas drops the old pack, picks a size from the summed area and has place() try
 * it; generateOnceTexture then draws the images and registers the atlases. This relies on
 * contents, packRects_ and the packer's used rectangles having the same order. lastID records
 * which roles the last pack holds and decides whether a request needs a new one.
 */
#include "framework/resources/g_bone_part_atlas_manager.h"

#include <algorithm>

#include "framework/resources/load_manager.h"
#include "framework/resources/skeleton_extend_factory.h"
#include "platform/error.h"
#include "platform/numbers.h"

namespace {

struct PackSize {
    int32_t width, height;
};

// The size ladder: a summed area up to each bound takes that size. Each bound is the size's area less the allowance.
constexpr PackSize LADDER[] = {{1024, 512}, {1024, 1024}, {2048, 1024}, {2048, 2048}};

std::optional<size_t> rungFor(int64_t area) {
    for (size_t i = 0; i < std::size(LADDER); ++i) {
        // The first size allows 524288 - 262144 = 262144 of area, the next 786432, then 1835008
        // and 3932160. Above that there is no size.
        if (area <= int64_t(LADDER[i].width) * LADDER[i].height - GBonePartAtlasManager::ALLOWANCE) return i;
    }
    return std::nullopt;
}

}  // namespace

GBonePartAtlasManager& GBonePartAtlasManager::getInstance() {
    static Ref<GBonePartAtlasManager> instance = makeRef<GBonePartAtlasManager>();
    return *instance;
}

SkeletonExtendFactory& GBonePartAtlasManager::factory() {
    return factory_ ? *factory_ : *LoadManager::getInstance().factory;
}

int32_t GBonePartAtlasManager::idOf(const std::string& name) {
    // The id is the number after the first character, so "r12" gives 12. The test for an empty
    // name is needed because substr(1) throws on an empty view.
    return name.empty() ? 0 : toInt32(static_cast<double>(parseInt64(std::string_view(name).substr(1))));
}

void GBonePartAtlasManager::addContent(const Ref<GBonePartAtlas>& part) {
    contents.push_back(part);
}

Ref<GBonePartAtlas> GBonePartAtlasManager::getPartAtlasByName(const std::string& name) const {
    int index = getPartAtlasIndexByName(name);
    return index < 0 ? nullptr : contents[static_cast<size_t>(index)];
}

int GBonePartAtlasManager::getPartAtlasIndexByName(const std::string& name) const {
    for (size_t i = 0; i < contents.size(); ++i) {
        if (contents[i]->name == name) return static_cast<int>(i);
    }
    return -1;
}

void GBonePartAtlasManager::removeContentAndAtlasByName(const std::string& name) {
    int index = getPartAtlasIndexByName(name);
    if (index < 0) return;
    factory().disposeAtlasAndArmature(name);
    Ref<GBonePartAtlas> part = contents[static_cast<size_t>(index)];
    part->disposeTrue();
    contents.erase(contents.begin() + index);
    // Only this role leaves the last pack: refilling the list with every remaining role would claim roles that
    // were never packed, and a later request for them would build nothing.
    std::erase(lastID, idOf(name));
}

void GBonePartAtlasManager::generateTextureAtlas(const std::optional<std::vector<int32_t>>& ids) {
    // With {3, 5} packed, a request for {5} returns here, while {5, 7} repacks all of contents. An
    // id that contents lacks therefore causes a repack on each request.
    if (ids && !ids->empty() && std::all_of(ids->begin(), ids->end(), [&](int32_t id) {
            return std::find(lastID.begin(), lastID.end(), id) != lastID.end();
        })) {
        return;
    }
    clearBuffer();
    setLastID();
    if (contents.empty()) return;

    int64_t area = 0;
    for (const Ref<GBonePartAtlas>& part : contents) area += int64_t(part->content->width) * part->content->height;
    std::optional<size_t> rung = rungFor(area);
    // The area is only a first guess: images within the bound may still not fit by shape, so the
    // larger sizes are tried in turn.
    while (rung && !place(LADDER[*rung].width, LADDER[*rung].height)) {
        rung = *rung + 1 < std::size(LADDER) ? std::optional<size_t>(*rung + 1) : std::nullopt;
    }
    if (!rung) {
        // Nothing was packed: a later request must not take these roles for packed.
        lastID.clear();
        throw GError(TOO_LARGE);
    }
    generateOnceTexture();
}

bool GBonePartAtlasManager::place(int32_t width, int32_t height) {
    packWidth_ = width;
    packHeight_ = height;
    packer_.init(width, height, false);
    packRects_.clear();
    for (const Ref<GBonePartAtlas>& part : contents) {
        packRects_.push_back({0, 0, part->content->width, part->content->height});
    }
    packer_.insert2(packRects_, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit);
    // A used rectangle of width 0 marks an image that found no place. An image that itself has
    // width 0 would count the same way.
    return std::none_of(packer_.usedRectangles.begin(), packer_.usedRectangles.end(),
                        [](const BinRect& r) { return r.width == 0; });
}

void GBonePartAtlasManager::generateOnceTexture() {
    packBitmap_.emplace(packWidth_, packHeight_, 0u);
    for (size_t k = 0; k < contents.size(); ++k) {
        GBonePartAtlas& part = *contents[k];
        const BinRect& at = packer_.usedRectangles[k];
        // Both atlas data must be set by now; copyTargetPartAtlasData makes the target from the
        // origin. Places are computed from the origin, so repeated packs don't add up: an image
        // placed at x 512 puts a frame from x 10 at 522.
        auto& target = part.targetAtlasData->subTextures;
        const auto& origin = part.originAtlasData->subTextures;
        for (size_t s = 0; s < target.size() && s < origin.size(); ++s) {
            target[s].x = at.x + origin[s].x;
            target[s].y = at.y + origin[s].y;
        }
        packBitmap_->copyRect(*part.content, 0, 0, part.content->width, part.content->height, at.x, at.y);
    }
    packTextures_.push_back(SkeletonExtendFactory::generateAtlasTexture(*packBitmap_));
    packBitmap_.reset();
    const Ref<display::Texture>& texture = packTextures_.back();
    for (const Ref<GBonePartAtlas>& part : contents) factory().generatePartatlas(texture, *part->targetAtlasData);
}

void GBonePartAtlasManager::clearBuffer() {
    // The role atlases lie over the pack textures, so they are cleared before the textures are
    // freed.
    factory().clearRoleAtlas();
    packBitmap_.reset();
    for (const Ref<display::Texture>& texture : packTextures_) texture->free();
    packTextures_.clear();
}

void GBonePartAtlasManager::setLastID() {
    lastID.clear();
    for (const Ref<GBonePartAtlas>& part : contents) lastID.push_back(idOf(part->name));
}
