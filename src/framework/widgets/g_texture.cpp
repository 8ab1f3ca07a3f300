/*
 * Makes GTextures and ties them to their display textures, so that a lost graphics context ends in
 * onRestore(). A kept bitmap is uploaded there at once; otherwise the url is handed to
 * RestoreTextureManager for a later pass.
 */
#include "framework/widgets/g_texture.h"

#include "framework/resources/restore_texture_manager.h"

Ref<GTexture> GTexture::create(Ref<display::Texture> texture) {
    Ref<GTexture> made = makeRef<GTexture>();
    made->texture = std::move(texture);
    if (made->texture) {
        // The hook sits on the root, which can outlive this object, so it holds a handle and tests
        // it on each call.
        Handle<GTexture> self(made);
        made->texture->setRestoreHook([self] {
            if (GTexture* owner = self.get()) owner->onRestore();
        });
    }
    return made;
}

Ref<GTexture> GTexture::fromGTextrueByBitmapData(const platform::Bitmap& bitmap) {
    return create(display::Texture::fromBitmap(bitmap));
}

Ref<GTexture> GTexture::fromGTextrueByGTexture(const Ref<GTexture>& parent, const display::Rect& rect) {
    Ref<GTexture> made = create(display::Texture::sub(parent->texture, rect));
    made->sub_ = true;
    return made;
}

Ref<display::Texture> GTexture::generateEmpty(int width, int height) {
    return display::Texture::blank(width, height);
}

void GTexture::setBitmapData(Ref<platform::Bitmap> bitmap) {
    bitmap_ = std::move(bitmap);
}

void GTexture::onRestore() {
    if (bitmap_ && texture) {
        texture->root().upload(*bitmap_);
        isLost = false;
        return;
    }
    isLost = true;
    RestoreTextureManager::addRestoreGTexture(url);
}

void GTexture::onDispose() {
    // Freeing through a sub-texture would take the memory from its whole atlas.
    if (texture && !sub_) texture->free();
    texture = nullptr;
    sub_ = false;
    name.clear();
    url = NO_URL;
    bitmap_ = nullptr;
    frame.reset();
    isLost = false;
    BaseObject::onDispose();
}
