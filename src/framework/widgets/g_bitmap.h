#pragma once
// GBitmap: an image that shows a GTexture, whole or in part, can be shown gray and can fetch its texture by url.
// It never frees the texture it shows, except its own 2 x 2 placeholder and through disposeTrue().
#include <cstdint>
#include <string>

#include "display/image.h"
#include "framework/widgets/g_texture.h"
#include "platform/bitmap.h"

class LoadFile;

// The owner's marks on an image, at a free image's values; the release resets them by one assignment.
struct GBitmapMarks {
    int32_t id = -1;
    int32_t index = -1;
    std::string url;          // the file most recently asked for by load()
    bool isSmothing = false;  // owners set it; nothing reads it
    bool isGray = false;
};

class GBitmap : public display::Image, public GBitmapMarks {
  public:
    static constexpr uint32_t GRAY = 0x666666;
    static constexpr uint32_t NORMAL = 0xFFFFFF;

    bool active = false;  // false while in use, true once disposed

    // An image of the texture at the texture's size; none gives an empty image.
    explicit GBitmap(Ref<GTexture> gtexture = nullptr);
    ~GBitmap() override;

    // An image of the texture; with none, of a blank 2 x 2 texture of its own, freed as soon as a real one comes.
    static Ref<GBitmap> getGBitmap(Ref<GTexture> gtexture = nullptr);
    // An image of a new texture made from the bitmap; the caller frees that texture (disposeTrue) and the bitmap.
    static Ref<GBitmap> getGBitmapByBitmapData(const platform::Bitmap& bitmap);

    // Shows the rectangle (left, top) to (right, bottom) of the texture, in 0..1 coordinates, drawn width x height.
    void setCoordinateByNumber(double left, double top, double right, double bottom, double width, double height);

    void setGray();
    void backToColor();
    void checkGray();

    // Frees the placeholder if still shown; a given texture is shown at its own size.
    void setGTexture(const Ref<GTexture>& gtexture);
    const Ref<GTexture>& getGTextrue() const { return gtexture_; }
    bool showsPlaceholder() const { return placeholder_ != nullptr; }

    // Asks the loader for the file, unless it is the url asked for last.
    void load(const std::string& fileUrl);
    void loadComHandler(const Ref<LoadFile>& request);

    // Degrees.
    void setRotation(double degrees);
    double getRotation() const;

    // Disposes the shown texture, then the image; only while the image is in use.
    void disposeTrue();

  protected:
    void onDispose() override;

  private:
    void freePlaceholder();
    void tint(uint32_t rgb);

    Ref<GTexture> gtexture_;
    Ref<display::Texture> placeholder_;  // the blank texture while it is still shown
};
