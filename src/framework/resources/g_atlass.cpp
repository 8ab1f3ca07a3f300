/*
 * Finds sub-textures by a scan of the list, and on release disposes the main texture and the
 * sub-textures before it empties the atlas.
 */
#include "framework/resources/g_atlass.h"

Ref<GTexture> GAtlass::getSubTextureByName(const std::string& name) const {
    for (const Ref<GTexture>& sub : subTextures) {
        if (sub->name == name) return sub;
    }
    return nullptr;
}

void GAtlass::onDispose() {
    if (mainTexture) mainTexture->dispose();  // frees the GPU memory that every sub-texture shares
    mainTexture = nullptr;
    for (const Ref<GTexture>& sub : subTextures) sub->dispose();
    subTextures.clear();
    BaseObject::onDispose();
    active = true;
}
