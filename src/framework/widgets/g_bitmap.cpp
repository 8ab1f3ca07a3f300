#include "framework/widgets/g_bitmap.h"

#include "display/container.h"
#include "framework/resources/load_file.h"
#include "framework/widgets/util.h"

GBitmap::GBitmap(Ref<GTexture> gtexture)
    : display::Image(gtexture ? gtexture->texture : nullptr), gtexture_(std::move(gtexture)) {
    // Owners switch touches on where they want them.
    setTouchableDefault(false);
}

GBitmap::~GBitmap() {
    freePlaceholder();
}

// With no texture, gtexture_ stays null and only the raw placeholder is shown, so disposeTrue()
// finds no GTexture to dispose and onDispose() frees the placeholder.
Ref<GBitmap> GBitmap::getGBitmap(Ref<GTexture> gtexture) {
    if (gtexture) return makeRef<GBitmap>(std::move(gtexture));
    Ref<GBitmap> image = makeRef<GBitmap>();
    image->placeholder_ = GTexture::generateEmpty(2, 2);
    image->setTexture(image->placeholder_);
    image->readjustSize();
    return image;
}

Ref<GBitmap> GBitmap::getGBitmapByBitmapData(const platform::Bitmap& bitmap) {
    return makeRef<GBitmap>(GTexture::fromGTextrueByBitmapData(bitmap));
}

// Corners run top left, top right, bottom left, bottom right. On a texture 64 wide, left 0.25 and
// right 0.75 select 32 pixels, so a width of 32 draws them unscaled.
void GBitmap::setCoordinateByNumber(double left, double top, double right, double bottom, double width, double height) {
    setTexCoords(0, left, top);
    setTexCoords(1, right, top);
    setTexCoords(2, left, bottom);
    setTexCoords(3, right, bottom);
    setWidth(width);
    setHeight(height);
}

void GBitmap::tint(uint32_t rgb) {
    for (int corner = 0; corner < 4; ++corner) setVertexColor(corner, rgb);
}

void GBitmap::setGray() {
    tint(GRAY);
    isGray = true;
}

void GBitmap::backToColor() {
    tint(NORMAL);
    isGray = false;
}

void GBitmap::checkGray() {
    if (isGray) {
        setGray();
    } else {
        backToColor();
    }
}

void GBitmap::freePlaceholder() {
    if (!placeholder_) return;
    // Detach the placeholder before freeing it, so the image never points at a freed texture.
    if (texture() == placeholder_) setTexture(nullptr);
    placeholder_->free();
    placeholder_ = nullptr;
}

// A null texture still drops the placeholder, but a texture set earlier stays shown.
void GBitmap::setGTexture(const Ref<GTexture>& gtexture) {
    freePlaceholder();
    if (!gtexture) return;
    gtexture_ = gtexture;
    setTexture(gtexture->texture);
    readjustSize();
}

void GBitmap::load(const std::string& fileUrl) {
    if (fileUrl == url) return;
    url = fileUrl;
    // Bound to this use of the image: an answer after its dispose goes nowhere, and the request still goes back.
    Util::loadOneResource(fileUrl, LoadFile::boundTo(Handle<GBitmap>(this), [](GBitmap& image, const Ref<LoadFile>& r) {
                              image.loadComHandler(r);
                          }));
}

void GBitmap::loadComHandler(const Ref<LoadFile>& request) {
    // After load("a") and then load("b"), the answer for "a" no longer matches url and is ignored;
    // the request is disposed either way.
    if (!active && request->url == url) {
        if (Ref<GTexture> file = request->result<GTexture>()) {
            setGTexture(file);
            if (isGray) setGray();
        }
    }
    request->dispose();
}

void GBitmap::setRotation(double degrees) {
    display::Image::setRotation(Util::getDegreesByRadians(degrees));
}

double GBitmap::getRotation() const {
    return Util::getRadiansByDegrees(rotation());
}

void GBitmap::disposeTrue() {
    if (active) return;
    // The texture goes first, because dispose() leads to onDispose(), which clears gtexture_.
    if (gtexture_) gtexture_->dispose();
    dispose();
}

void GBitmap::onDispose() {
    // The parent's reference may be the last one: keep the image until the frame ends.
    if (auto self = weak_from_this().lock()) keepUntilFrameEnd(self);
    removeFromParent();
    resetTexCoords();
    freePlaceholder();
    resetTransform(*this);
    setTouchableDefault(false);
    // This also empties url and clears isGray, so no mark of the last owner remains.
    static_cast<GBitmapMarks&>(*this) = {};
    gtexture_ = nullptr;
    setTexture(nullptr);
    active = true;
    display::Image::onDispose();
}
