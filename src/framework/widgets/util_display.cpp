/*
 * Makes the display objects that screens share and gives them back: text fields, stretched panels,
 * rows of images and digit strips, along with tints and mirroring. A panel starts as a picture
 * from Frames, is sliced by Tools and ends as a new texture. The row and digit makers place images
 * under a parent and store them in the caller's list, which the dispose helpers empty later. The
 * kind of disposal must match the texture: images over a shared texture are disposed alone, images
 * with a texture of their own together with it.
 */
#include <cmath>
#include <cstdlib>

#include "display/stage.h"
#include "framework/config/app_config.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/tools.h"
#include "framework/widgets/util.h"
#include "platform/utf8_text.h"

namespace {
constexpr uint32_t BLANK = 0x333333;
constexpr uint32_t NO_TINT = 0xFFFFFF;
// This leading goes into the caller's shared format record, while FIELD_LEADING goes only to the
// field being made, so changing one does not change the other.
constexpr int FORMAT_LEADING = 8;
constexpr int FIELD_LEADING = 6;

// Turns the raw parent pointer back into its owning reference before adding the child. A parent
// that no shared pointer holds yet, for example one still in its constructor, gives an empty
// reference; the child is then left without a parent and no error is reported.
void addTo(display::Container* parent, const Ref<display::Node>& child) {
    if (!parent) return;
    if (auto owner = std::static_pointer_cast<display::Container>(parent->weak_from_this().lock())) {
        owner->addChild(child);
    }
}

// Nine-slice a library picture into a new texture; the stretched pixels are not kept.
Ref<GTexture> nineSlice(const Ref<platform::Bitmap>& source, int w, int h, int l, int r, int t, int b) {
    // A missing picture gives a null texture, which the panel getters pass straight on, so their
    // callers must be ready for null.
    if (!source) return nullptr;
    // l and r are the columns where the repeated middle starts and ends, not cap widths, and Tools
    // takes the row limits first. With a picture 204 wide, l 100, r 104 and w 300, each cap keeps
    // 100 columns and the 4-column middle repeats 25 times over the remaining 100.
    platform::Bitmap stretched = Tools::getInstance().getCurBitmapData_XY(*source, w, h, t, b, l, r);
    return GTexture::fromGTextrueByBitmapData(stretched);
}
Ref<GTexture> threeSliceX(const Ref<platform::Bitmap>& source, int w, int h, int l, int r) {
    if (!source) return nullptr;
    // Only the width is stretched here. The result is exactly h high, whereas a nine-slice never
    // comes out shorter than its source.
    platform::Bitmap stretched = Tools::getInstance().getCurBitmapData_X(*source, w, h, l, r, 0);
    return GTexture::fromGTextrueByBitmapData(stretched);
}

// Maps a character to its cell index in the strip: "12:30%" gives 1, 2, 11, 3, 0, 12. A character
// without a cell, such as a space, also gives 0 and is therefore drawn like the digit zero.
int numberCell(char32_t c) {
    switch (c) {
        case U'/':
        case U'元':
            return 10;
        case U':':
            return 11;
        case U'%':
            return 12;
        case U'-':
            return 13;
        default:
            return c >= U'0' && c <= U'9' ? int(c - U'0') : 0;
    }
}
}  // namespace

void Util::disposeGBitmap(GBitmap* image) {
    if (image) image->disposeTrue();
}

// Use it only for lists whose images have textures of their own, such as those filled by
// getImgNumbers; a texture shared with other images would be disposed under them. Every slot must
// hold an image.
void Util::disposeGBitmapVector(std::vector<Ref<GBitmap>>* list) {
    if (!list) return;
    for (Ref<GBitmap>& image : *list) {
        image->disposeTrue();
        image = nullptr;
    }
    list->clear();
}

// Goes through disposeVec, so empty slots are allowed and each inner list is emptied from its last
// slot to its first.
void Util::disposeVectorVector(std::vector<std::vector<Ref<GBitmap>>>* lists) {
    if (!lists) return;
    for (auto& inner : *lists) disposeVec(inner);
    lists->clear();
}

void Util::disposeVectorVectorGBitmapTextField(std::vector<std::vector<Ref<GBitmapTextField>>>* lists) {
    if (!lists) return;
    for (auto& inner : *lists) disposeVec(inner);
    lists->clear();
}

void Util::disposeGenerateGTextureBitmapData(platform::Bitmap* bitmap) {
    if (!bitmap) return;
    bitmap->pixels.clear();
    // clear() alone keeps the vector's capacity, so this asks for the pixel memory back as well.
    // The bitmap object stays usable as an empty one of size 0 by 0.
    bitmap->pixels.shrink_to_fit();
    bitmap->width = bitmap->height = 0;
}

void Util::removeEventListener(display::Node* dispatcher, uint64_t listener) {
    if (dispatcher && dispatcher->hasTouchListeners()) dispatcher->removeTouchListener(listener);
}

Ref<GTextField> Util::getGTextField(int32_t x, int32_t y, int32_t w, int32_t h, TextFormat* format,
                                    display::Container* parent, const std::string& align) {
    Ref<GTextField> field = format ? makeRef<GTextField>(w, h, "", format->font, format->size, format->color)
                                   : makeRef<GTextField>(w, h, "");
    field->setPosition(x, y);
    display::TextFormat style;
    if (align == "left") style.align = display::TextAlign::Left;
    if (align == "right") style.align = display::TextAlign::Right;
    if (align == "center") style.align = display::TextAlign::Center;
    if (style.align) field->setBaseFormat(style);  // any other text keeps the field's own alignment
    field->setAutoSize(display::AutoSize::Both);
    field->setTouchableDefault(false);
    field->setFieldSize(w, h);
    if (format) {
        field->setDefaultTextFormat(format);
        format->leading = FORMAT_LEADING;  // the shared record: every later user sees it
    }
    // Comes after the format has been applied, so this field gets its own leading while the record
    // keeps the larger one.
    field->setLeading(FIELD_LEADING);
    addTo(parent, field);
    return field;
}

Ref<GBitmapTextField> Util::getGBitmapTextField(double x, double y, const TextFormat* format,
                                                const Ref<display::Container>& parent, int kind, double width,
                                                double lineGap) {
    Ref<GBitmapTextField> text;
    // width and lineGap matter only for MORE_LINE. Any other kind makes the single-line field and
    // ignores both, though type still records the value passed in.
    if (kind == MORE_LINE) {
        auto wrapping = makeRef<GBitmapLineTextField>();
        wrapping->setWidth(width);
        wrapping->setLineGap(lineGap);
        text = wrapping;
    } else {
        text = makeRef<GBitmapTextField>();
    }
    text->setX(x);
    text->setY(y);
    if (format) {
        text->setSize(format->size);
        text->setColor(format->color);
    }
    text->setParent(parent);
    text->type = kind;
    return text;
}

Ref<display::TextField> Util::getTextField(double x, double y, double w, double h, const TextFormat* format,
                                           display::Container* parent, bool embedFonts) {
    (void)embedFonts;  // every font name maps to the one embedded font
    Ref<display::TextField> field = makeRef<display::TextField>(w, h);
    if (format) {
        display::TextFormat style;
        style.font = format->font;
        style.size = format->size;
        style.color = format->color;
        // Leading is optional in the record and is copied only when set. A record that
        // getGTextField has used before carries the 8 written there, so the input field takes it
        // over too.
        if (format->leading) style.leading = *format->leading;
        field->setBaseFormat(style);
    }
    field->setPosition(x, y);
    field->setWordWrap(true);
    field->setInput(true);
    addTo(parent, field);
    return field;
}

Ref<GTexture> Util::getTopBG(int w, int h) {
    return nineSlice(Frames::getInstance().getTopFrame0(), w, h, 100, 104, 58, 62);
}
Ref<GTexture> Util::getActionTopBG(int w, int h) {
    return nineSlice(Frames::getInstance().getActionBG(), w, h, 100, 104, 58, 62);
}
Ref<GTexture> Util::getActionWhiteTopBG(int w, int h) {
    return nineSlice(Frames::getInstance().getActionWhiteBG(), w, h, 12, 18, 12, 18);
}
Ref<GTexture> Util::getTopBG1(int w, int h) {
    return nineSlice(Frames::getInstance().getTopFrame1(), w, h, 30, 50, 10, 14);
}
Ref<GTexture> Util::getTopBG2(int w, int h) {
    return nineSlice(Frames::getInstance().getBlankABGImg(), w, h, 30, 50, 10, 14);
}
Ref<GTexture> Util::getTopBG3(int w, int h) {
    return nineSlice(Frames::getInstance().getYellowWBGImg(), w, h, 30, 50, 10, 14);
}
Ref<GTexture> Util::getTopBG4(int w, int h) {
    return nineSlice(Frames::getInstance().getYellowWBGImg2(), w, h, 16, 20, 16, 20);
}
Ref<GTexture> Util::getGPanlBG(int w, int h) {
    return nineSlice(Frames::getInstance().getPanelBG(), w, h, 30, 40, 30, 40);
}
Ref<GTexture> Util::getGuideFrameBG(int w, int h) {
    return nineSlice(Frames::getInstance().getGuideFrame(), w, h, 16, 24, 15, 21);
}
Ref<GTexture> Util::getProgressBarBG(int w) {
    // The height is fixed at 24. The second 24 is the column where the repeated middle starts, and
    // it ends before column 30.
    return threeSliceX(Frames::getInstance().getProgressBarBG(), w, 24, 24, 30);
}
Ref<GTexture> Util::getChatBG(int w, int h) {
    return threeSliceX(Frames::getInstance().getChatImg(), w, h, 34, 40);
}
Ref<GTexture> Util::getItemIconBG() {
    return Frames::getInstance().getItemFrame0();
}
Ref<GTexture> Util::getItemCountBG() {
    return Frames::getInstance().getCountImg();
}

// With a texture 20 wide and the default gap, images stand at x, x + 24 and x + 48. Slots below n
// are overwritten without disposing what they held, and slots from n on keep their old images, so
// a caller that refills a list clears it first if the earlier images should go.
void Util::getLineStarByGTexture(int n, std::vector<Ref<GBitmap>>& list, double x, double y, display::Container* parent,
                                 const Ref<GTexture>& texture, double gap) {
    const double w = texture && texture->texture ? texture->texture->width() : 0;
    for (int i = 0; i < n; ++i) {
        Ref<GBitmap> star = GBitmap::getGBitmap(texture);
        star->setPosition(x + i * (w + gap), y);
        addTo(parent, star);
        if (size_t(i) < list.size()) {
            list[size_t(i)] = star;
        } else {
            list.push_back(star);
        }
    }
}

// Stacks downwards with no gap: the step is the texture's height alone. The list is filled by the
// same slot rules as in getLineStarByGTexture.
void Util::getRowStarByGTexture(int n, std::vector<Ref<GBitmap>>& list, double x, double y, display::Container* parent,
                                const Ref<GTexture>& texture) {
    const double h = texture && texture->texture ? texture->texture->height() : 0;
    for (int i = 0; i < n; ++i) {
        Ref<GBitmap> star = GBitmap::getGBitmap(texture);
        star->setPosition(x, y + i * h);
        addTo(parent, star);
        if (size_t(i) < list.size()) {
            list[size_t(i)] = star;
        } else {
            list.push_back(star);
        }
    }
}

void Util::getLineStarGTexture(int n, std::vector<Ref<GBitmap>>& list, double x, double y, display::Container* parent,
                               const Ref<GTexture>& a, const Ref<GTexture>& b) {
    constexpr double STEP = 5.7;
    const double w = a && a->texture ? a->texture->width() : 0;
    const int count = n <= 5 ? n : 5;
    // For n = 7 this gives 2, so two images of a are followed by three of b. At 5 or below all are
    // b, and from 10 on the cap of 5 makes all of them a.
    const int ofA = n <= 5 ? 0 : std::min(n - 5, 5);
    for (int i = 0; i < count; ++i) {
        Ref<GBitmap> star = GBitmap::getGBitmap(i < ofA ? a : b);
        // The step uses the width of a for both kinds, so b should be equally wide for even
        // spacing.
        star->setPosition(x + i * (w + STEP), y);
        addTo(parent, star);
        if (size_t(i) < list.size()) {
            list[size_t(i)] = star;
        } else {
            list.push_back(star);
        }
    }
}

Ref<display::Container> Util::getImgNumbers(const Ref<GTexture>& strip, int cellWidth, const std::string& text,
                                            const Ref<display::Container>& container, std::vector<Ref<GBitmap>>& list,
                                            double scale) {
    // The old digits go first, with their textures, so the same list can be passed again for each
    // new text. An empty text just clears it.
    disposeGBitmapVector(&list);
    const double stripH = strip && strip->texture ? strip->texture->height() : 0;
    const std::vector<char32_t> chars = toCodepoints(text);
    for (size_t i = 0; i < chars.size(); ++i) {
        const int cell = numberCell(chars[i]);
        // Each digit gets a texture of its own cut from the strip, which is why the list is
        // disposed together with its textures. With cells 20 wide, "%" is cell 12 and starts at x
        // = 240.
        Ref<GBitmap> digit = GBitmap::getGBitmap(
            strip ? GTexture::fromGTextrueByGTexture(
                        strip, display::Rect{double(cellWidth * cell), 0, double(cellWidth), stripH})
                  : nullptr);
        digit->setPosition(double(i) * cellWidth * scale, 0);
        digit->setWidth(cellWidth);
        digit->setHeight(stripH);
        // Multiplies the current scale instead of replacing it, so whatever scale the size calls
        // above have left is kept. The position already includes the factor: at cell width 20 and
        // scale 0.5 the third character stands at x = 20.
        digit->setScaleX(digit->scaleX() * scale);
        digit->setScaleY(digit->scaleY() * scale);
        list.push_back(digit);
        if (container) container->addChild(digit);
    }
    return container;
}

// Switching off writes plain white, so it also removes a tint set earlier through setGBColor.
void Util::setBlank(GBitmap* image, bool on) {
    if (image) image->setColor(on ? BLANK : NO_TINT);
}

void Util::setGBColor(GBitmap* image, uint32_t color) {
    if (image) image->setColor(color);
}

void Util::mirror(display::Node* node, bool horizontal) {
    if (!node) return;
    if (horizontal) {
        // Taking the absolute value first makes repeated calls harmless: 0.5 becomes -0.5 and
        // stays there, and mirrorBack restores 0.5 with the size unchanged.
        node->setScaleX(-std::abs(node->scaleX()));
    } else {
        node->setScaleY(-std::abs(node->scaleY()));
    }
}

void Util::mirrorBack(display::Node* node, bool horizontal) {
    if (!node) return;
    if (horizontal) {
        node->setScaleX(std::abs(node->scaleX()));
    } else {
        node->setScaleY(std::abs(node->scaleY()));
    }
}

void Util::setPartFightBG(GBitmap* image) {
    if (!image) return;
    // Both scales are set outright, so calling again does not add up, but an earlier mirror is
    // lost. A 1024 by 512 picture comes out AppMAXW wide and 640 high, the vertical factor being
    // 1.25.
    image->setScaleX(AppConfig::AppMAXW / 1024.0);
    image->setScaleY(640.0 / 512);
    image->setBlend(platform::Blend::Opaque);
}
