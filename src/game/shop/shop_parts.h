#pragma once
// The shapes the shop's screens and boards share: the framework's picture group under the shop's name, a two-face
// strip's free face and an icon by id; the rest is the board kit's.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "display/container.h"
#include "framework/screens/screen_pictures.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/g_texture.h"

class LoadFilesGroup;

namespace shop_parts {

// The shop's name for the framework's picture group.
using Pictures = ScreenPictures;

// The left face of a two-face button picture, as one image.
Ref<GBitmap> leftFace(const Ref<GTexture>& strip, bool tappable);
// The icon picture of an icon id from the shared icon atlases, sized to side x side.
Ref<GBitmap> icon(int32_t iconId, double side, bool tappable = false);

}  // namespace shop_parts
