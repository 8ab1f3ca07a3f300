#pragma once
// Pictures that a screen or board asks for as one group: single files, or pieces of one atlas. A picture that fails to
// load is reported by the loader and stays empty.
#include <functional>
#include <string>
#include <vector>

#include "framework/resources/picture_group.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_texture.h"

class ScreenPictures {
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
