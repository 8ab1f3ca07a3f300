#include "game/shop/shop_parts.h"

#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_parts.h"
#include "game/home/home_parts.h"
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

Ref<GTextField> text(std::string_view format, const std::string& content, int wrapWidth) {
    Ref<GTextField> field = board_parts::sharedText(format, content, wrapWidth);
    field->setTouchable(false);
    return field;
}

double place(display::Container& parent, const Ref<display::Node>& piece, double x, double y, double gap) {
    piece->setPosition(x, y);
    parent.addChild(piece);
    return x + piece->width() + gap;
}

std::string lanText(std::string_view key) {
    return home_parts::lanText(key);
}

Ref<GBitmap> icon(int32_t iconId, double side, bool tappable) {
    Ref<GBitmap> picture = GBitmap::getGBitmap(TitleUI::getIconGTexture(iconId));
    picture->setWidth(side);
    picture->setHeight(side);
    picture->setTouchable(tappable);
    return picture;
}

}  // namespace shop_parts
