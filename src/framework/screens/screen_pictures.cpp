/*
 * Loads pictures as one group, hands out their textures or new images, and on dispose releases the
 * atlas if this object is to do so.
 */
#include "framework/screens/screen_pictures.h"

#include "framework/resources/load_manager.h"

void ScreenPictures::load(const std::vector<std::string>& urls, const std::string& atlas, std::function<void()> done,
                          bool releaseAtlas) {
    // Must come before the new values are stored: dispose still needs the old atlas and its
    // release flag.
    dispose();
    atlas_ = atlas;
    releaseAtlas_ = releaseAtlas;
    group_.clear();
    for (const std::string& url : urls) group_.addFrom(url, atlas);
    group_.start(std::move(done));
}

Ref<GTexture> ScreenPictures::get(const std::string& url) const {
    return group_.get(url);
}

Ref<GBitmap> ScreenPictures::image(const std::string& url, bool tappable) const {
    Ref<GBitmap> picture = GBitmap::getGBitmap(get(url));
    picture->setTouchable(tappable);
    return picture;
}

void ScreenPictures::dispose() {
    group_.dispose();
    if (!atlas_.empty() && releaseAtlas_) LoadManager::getInstance().disposeByUrl(atlas_);
    atlas_.clear();
}
