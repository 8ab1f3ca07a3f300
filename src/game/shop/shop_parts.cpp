#include "game/shop/shop_parts.h"

#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "game/home/title_ui.h"
#include "platform/utf8_text.h"

namespace shop_parts {

void Pictures::load(const std::vector<std::string>& urls, const std::string& atlas, std::function<void()> done,
                    bool releaseAtlas) {
    dispose();
    atlas_ = atlas;
    releaseAtlas_ = releaseAtlas;
    group_.clear();
    for (const std::string& url : urls) group_.addFrom(url, atlas);
    group_.start(std::move(done));
}

Ref<GTexture> Pictures::get(const std::string& url) const {
    return group_.get(url);
}

Ref<GBitmap> Pictures::image(const std::string& url, bool tappable) const {
    Ref<GBitmap> picture = GBitmap::getGBitmap(get(url));
    picture->setTouchable(tappable);
    return picture;
}

void Pictures::dispose() {
    group_.dispose();
    if (!atlas_.empty() && releaseAtlas_) LoadManager::getInstance().disposeByUrl(atlas_);
    atlas_.clear();
}

Ref<GBitmap> leftFace(const Ref<GTexture>& strip, bool tappable) {
    Ref<GTexture> face;
    if (strip && strip->texture) {
        face = GTexture::fromGTextrueByGTexture(
            strip, display::Rect{0, 0, strip->texture->width() / 2.0, static_cast<double>(strip->texture->height())});
    }
    Ref<GBitmap> picture = GBitmap::getGBitmap(face);
    picture->setTouchable(tappable);
    return picture;
}

Ref<GBitmap> icon(int32_t iconId, double side, bool tappable) {
    Ref<GBitmap> picture = GBitmap::getGBitmap(TitleUI::getIconGTexture(iconId));
    picture->setWidth(side);
    picture->setHeight(side);
    picture->setTouchable(tappable);
    return picture;
}

}  // namespace shop_parts
