#pragma once
// GTexture: one texture of the scene graph with what it needs to come back after a lost graphics context. Every
// GTexture made over a texture becomes the restore hook of that texture's root, so among the sub-textures of one
// atlas the one made last answers for the atlas.
#include <optional>
#include <string>

#include "display/texture.h"
#include "platform/bitmap.h"
#include "platform/lifetime.h"

class GTexture : public BaseObject {
  public:
    static inline const std::string NO_URL = "no";

    std::string name;  // a sub-texture's frame name in its atlas
    Ref<display::Texture> texture;
    std::optional<display::Rect> frame;  // where a sub-texture lies in its atlas image, when the atlas kept pixels
    std::string url = NO_URL;            // the file the texture was made from
    bool isLost = false;

    // Wraps the texture (or none) and installs the restore hook on its root.
    static Ref<GTexture> create(Ref<display::Texture> texture = nullptr);
    // Uploads the bitmap into a new texture; the bitmap is neither kept nor freed.
    static Ref<GTexture> fromGTextrueByBitmapData(const platform::Bitmap& bitmap);
    // The pixel rectangle of the parent's texture; it shares the parent's GPU memory and never frees it.
    static Ref<GTexture> fromGTextrueByGTexture(const Ref<GTexture>& parent, const display::Rect& rect);
    static Ref<display::Texture> generateEmpty(int width, int height);

    // Keeps the bitmap (dropping one kept before); with it, a lost context restores the texture by itself.
    void setBitmapData(Ref<platform::Bitmap> bitmap);
    const Ref<platform::Bitmap>& getBitmapData() const { return bitmap_; }
    bool isSubTexture() const { return sub_; }

    // The restore hook: upload the kept bitmap, or mark the texture lost and ask for a restore pass.
    void onRestore();

    GTexture() = default;

  protected:
    void onDispose() override;

  private:
    bool sub_ = false;
    Ref<platform::Bitmap> bitmap_;
};
