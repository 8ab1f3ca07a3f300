#pragma once
// The shapes the shop's screens and boards share: a group of pictures loaded together, texts in a format, pieces set
// in a row, and a tap.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "framework/resources/picture_group.h"
#include "framework/screens/board_parts.h"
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
// A text in a built-in format that takes no touches; wrapped within wrapWidth when it is given.
Ref<GTextField> text(std::string_view format, const std::string& content, int wrapWidth = 0);
// Puts the piece at (x, y) in the parent and returns the x just after it plus the gap.
double place(display::Container& parent, const Ref<display::Node>& piece, double x, double y, double gap = 0);
using board_parts::onTap;
// A text of the current language's string table.
std::string lanText(std::string_view key);
// The icon picture of an icon id from the shared icon atlases, sized to side x side.
Ref<GBitmap> icon(int32_t iconId, double side, bool tappable = false);

}  // namespace shop_parts
