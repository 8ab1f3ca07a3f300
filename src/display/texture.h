#pragma once
// Textures of the scene graph. A root texture owns GPU memory; a sub-texture is a pixel rectangle of a root and shares
// it. After a lost graphics context every root comes back blank at its size, and its one restore hook runs.
#include <functional>
#include <memory>

#include "display/geometry.h"
#include "platform/bitmap.h"
#include "platform/lifetime.h"
#include "platform/renderer.h"

namespace display {

class Texture : public BaseObject {
  public:
    // Uploads a copy of the bitmap; the bitmap is neither kept nor freed. Without a renderer (logic tests) the
    // texture has its size but draws nothing.
    static Ref<Texture> fromBitmap(const platform::Bitmap& bitmap, bool smoothing = true);
    // A transparent texture of that size.
    static Ref<Texture> blank(int width, int height);
    // The pixel rectangle of parent (itself a root or a sub-texture), cut to the parent's area.
    static Ref<Texture> sub(const Ref<Texture>& parent, const Rect& pixels);

    int width() const { return width_; }  // pixels of the region
    int height() const { return height_; }
    bool isSub() const { return root_ != nullptr; }
    Texture& root() { return root_ ? *root_ : *this; }
    const Texture& root() const { return root_ ? *root_ : *this; }
    // The region inside the root, in pixels and in 0..1 coordinates of the root.
    const Rect& region() const { return region_; }
    double u0() const { return uv_[0]; }
    double v0() const { return uv_[1]; }
    double u1() const { return uv_[2]; }
    double v1() const { return uv_[3]; }

    bool smoothing() const;
    void setSmoothing(bool on);  // applies to the root, so to every sub-texture of it

    // Frees the root's GPU memory; a sub-texture frees nothing. A freed texture (or a sub-texture of a freed root)
    // draws nothing.
    void free();
    bool freed() const;
    // Drawable now: not freed and the GPU texture is alive.
    bool drawable() const;
    // Uploads pixels into the root again (restore after a lost context); a size other than the root's is ignored.
    void upload(const platform::Bitmap& bitmap);

    // The one restore hook of this texture's root; setting it replaces the previous one.
    void setRestoreHook(std::function<void()> hook);

    platform::TextureId gpuTexture() const;  // of the root; 0 when freed or without a renderer

    // Called by the stage when the renderer reports a lost context: blanks every root and runs the hooks.
    static void recreateAllAfterLoss();
    static size_t liveRootCount();
    // Counts lost contexts, so that owners of drawn textures can tell theirs are blank.
    static uint64_t contextGeneration();

    Texture();
    ~Texture() override;

  protected:
    void onDispose() override;

  private:
    Ref<Texture> root_;  // null for a root
    Rect region_;
    double uv_[4] = {0, 0, 1, 1};
    int width_ = 0, height_ = 0;
    // Root only:
    platform::TextureId gpu_ = 0;
    bool smoothing_ = true;
    bool freed_ = false;
    std::function<void()> restoreHook_;
};

// The renderer that textures are made on; the stage installs its own. Null in logic tests.
void setCurrentRenderer(platform::Renderer* renderer);

}  // namespace display
