#include "display/container.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/config/string_config.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/util.h"

namespace {
// The all-careers text box; the field sizes itself to the text first.
constexpr int ALL_CAREERS_W = 120;
constexpr int ALL_CAREERS_H = 30;

std::string allCareersText() {
    const std::string* text = AppConfig::getAppLanString().get(GameConfig::ALL_CAREERS_TEXT);
    return text ? *text : std::string();
}

// The one icon of the mask's lowest career, kept as entry 0 of the caller's list.
void placeIcon(const Ref<display::Container>& container, std::vector<Ref<GBitmap>>& images, const Ref<GTexture>& icon,
               double x, double y) {
    Ref<GBitmap> image = GBitmap::getGBitmap(icon);
    image->setPosition(x, y);
    if (container) container->addChild(image);
    if (images.empty()) {
        images.push_back(image);
    } else {
        images[0] = image;
    }
}
}  // namespace

Ref<GTexture> GameConfig::getCareerLogoIndex(int career) {
    Frames& lib = Frames::getInstance();
    switch (careerIconIndex(career)) {
        case 0:
            return lib.getCareerImg0();
        case 1:
            return lib.getCareerImg1();
        case 2:
            return lib.getCareerImg2();
        case 3:
            return lib.getCareerImg3();
        default:
            return nullptr;
    }
}

int GameConfig::setCareerLogo(const Ref<display::Container>& container, std::vector<Ref<GBitmap>>& images, double x,
                              double y, int mask, GTextField*) {
    const CareerLogo logo = careerLogo(mask);
    if (logo.result == 7) {
        Ref<GTextField> text =
            Util::getGTextField(toInt32(x - ALL_CAREERS_TEXT_SHIFT), toInt32(y), ALL_CAREERS_W, ALL_CAREERS_H,
                                AppConfig::getAppLanFormat().get(ALL_CAREERS_FORMAT), container.get(), "left");
        text->setText(allCareersText());
    } else if (logo.result == 1) {
        if (Ref<GTexture> icon = getCareerLogoIndex(logo.iconCareer)) placeIcon(container, images, icon, x, y);
    }
    return logo.result;
}

int GameConfig::setCareerLogobyGTexture(const Ref<display::Container>& container, std::vector<Ref<GBitmap>>& images,
                                        const std::array<Ref<GTexture>, 4>& textures, double x, double y, int mask,
                                        GBitmapTextField* text, const Ref<display::Container>& textContainer) {
    const CareerLogo logo = careerLogo(mask);
    if (logo.result == 7) {
        if (text) {
            text->setParent(textContainer);
            text->setX(x - ALL_CAREERS_TEXT_SHIFT);
            text->setText(allCareersText());
        }
    } else if (logo.result == 1) {
        const int i = careerIconIndex(logo.iconCareer);
        if (i >= 0 && textures[size_t(i)]) placeIcon(container, images, textures[size_t(i)], x, y);
    }
    return logo.result;
}
