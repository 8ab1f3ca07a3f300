#pragma once
// The shapes the shop's screens and boards share: a group of pictures loaded together, a two-face strip's free face
// and an icon by id; the rest is the board kit's.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "framework/resources/picture_group.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"

class LoadFilesGroup;

namespace shop_parts {

// Pictures asked for as one group: single files, or pieces of one atlas. A picture that fails to load is reported by
// the loader and stays empty.
class Pictures {
  public:
    // done runs once, when every picture has answered; never after dispose().
    // A board that borrows a screen's atlas leaves it in the cache with releaseAtlas false.
    void load(const std::vector<std::string>& urls, const std::string& atlas, std::function<void()> done,
              bool releaseAtlas = true);
    Ref<GTexture> get(const std::string& url) const;
    // A new image of the picture that takes no touches, or, with tappable, one that does.
    Ref<GBitmap> image(const std::string& url, bool tappable = false) const;
    // Stops a load in flight and forgets the pictures; the atlas leaves the file cache as well.
    void dispose();

  private:
    PictureGroup group_;
    std::string atlas_;
    bool releaseAtlas_ = true;
};

// The left face of a two-face button picture, as one image.
Ref<GBitmap> leftFace(const Ref<GTexture>& strip, bool tappable);
// The icon picture of an icon id from the shared icon atlases, sized to side x side.
Ref<GBitmap> icon(int32_t iconId, double side, bool tappable = false);

}  // namespace shop_parts
