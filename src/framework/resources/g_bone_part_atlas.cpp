/*
 * Copies a role's frame rectangles into the target data that a pack then moves, and empties the
 * object on release.
 */
#include "framework/resources/g_bone_part_atlas.h"

void GBonePartAtlas::copyTargetPartAtlasData() {
    if (!originAtlasData) return;
    if (!targetAtlasData) targetAtlasData.emplace();
    targetAtlasData->name = originAtlasData->name;
    const auto& origin = originAtlasData->subTextures;
    auto& target = targetAtlasData->subTextures;
    // The target only grows, so it may keep extra entries from a longer, earlier origin.
    if (target.size() < origin.size()) target.resize(origin.size());
    for (size_t k = 0; k < origin.size(); ++k) {
        target[k].name = origin[k].name;
        target[k].x = origin[k].x;
        target[k].y = origin[k].y;
        target[k].width = origin[k].width;
        target[k].height = origin[k].height;
    }
}

void GBonePartAtlas::disposeTrue() {
    if (content) {
        // clear() alone keeps the memory, hence the shrink; other holders of the bitmap then see a
        // 0 x 0 image.
        content->pixels.clear();
        content->pixels.shrink_to_fit();
        content->width = content->height = 0;
    }
    dispose();
}

void GBonePartAtlas::onDispose() {
    name.clear();
    content = nullptr;
    targetAtlasData.reset();
    originAtlasData.reset();
    BaseObject::onDispose();
    active = true;
}
