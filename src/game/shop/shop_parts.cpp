/*
 * Builds two kinds of picture for the shop's screens, the left half of a two-face button strip and
 * an icon sized to a square, each taking or ignoring touches as the caller asks.
 */
#include "game/shop/shop_parts.h"

#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "game/home/title_ui.h"
#include "platform/utf8_text.h"

namespace shop_parts {

Ref<GBitmap> leftFace(const Ref<GTexture>& strip, bool tappable) {
    Ref<GTexture> face;
    if (strip && strip->texture) {
        // Half the width at full height: a 120 x 50 strip gives a 60 x 50 face. Without a loaded
        // texture, face stays null and goes to getGBitmap like that.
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
