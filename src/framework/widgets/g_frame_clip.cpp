/*
 * Steps a sprite sheet's frames through one image by rewriting its texture coordinates, size and
 * position. init binds the sheet and draws frame 1; after that update leads to step, which wraps
 * the counter or plays the next number through playFromFrame and showFrame. currentf holds the
 * number to play next, while curFIndex remembers the picture drawn, so numbers that share a
 * picture cost no redraw.
 */
#include "framework/widgets/g_frame_clip.h"

#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/widgets/util.h"
#include "platform/numbers.h"

GFrameClip::~GFrameClip() = default;

int32_t GFrameClip::getRoleResID(const std::string& url) {
    return CorePool::getRoleResID(url);
}

void GFrameClip::init(const std::string& url) {
    Ref<GSheet> found = GSheetFactory::getInstance().getGSheetByUrl(url);
    if (!found || !found->config) return;
    // A clip given another sheet shows only that one.
    if (bitmap) bitmap->dispose();
    // Forgets the old sheet's picture: with the same index left here, showFrame would skip the
    // first draw.
    curFIndex = -1;
    sheet = found;
    config = found->config;
    res_url = url;
    const SheetDescription& d = config->description;
    offsetx = toInt32(-d.offsetX);
    offsety = toInt32(-d.offsetY);
    resID = getRoleResID(url);
    if (!d.f.empty()) maxf = d.f.back().i;
    if (d.scale) GSprite::setScale(*d.scale);
    cw = d.w;
    ch = d.h;
    bitmap = makeRef<GBitmap>(sheet->texture);
    addChild(bitmap);
    playFromFrame(1);
}

void GFrameClip::update() {
    if (!Scene::forcePart40S) {
        step();
        return;
    }
    // Outside fights the clip steps on every second call: the 3rd, 5th, 7th... after init.
    if (bfindex > 1) {
        bfindex = 0;
        // A step that ended early leaves 0 here, so the next one comes three calls later instead
        // of two.
        if (step()) ++bfindex;
    } else {
        ++bfindex;
    }
}

bool GFrameClip::step() {
    if (isStop) return false;
    // The last number only wraps: with maxf 8 the steps play 1 to 7, and the next one plays 1
    // again or, with a callback set, runs it and leaves frame 1 to the following step.
    if (currentf >= maxf) {
        currentf = 1;
        if (playOnceFunc) {
            // The callback may stop or dispose the clip: it runs on a copy.
            std::function<void()> onPass = playOnceFunc;
            onPass();
            return false;
        }
    }
    playFromFrame(currentf);
    ++currentf;
    return true;
}

void GFrameClip::playFromFrame(int32_t frame) {
    currentf = frame;
    isStop = false;
    showFrame(frame);
}

void GFrameClip::stopAtFrame(int32_t frame) {
    currentf = frame;
    isStop = true;
    showFrame(frame);
}

void GFrameClip::showFrame(int32_t frame) {
    if (!config || !bitmap || cw == 0 || ch == 0) return;
    const int32_t k = Util::getNearValueInVec(config->bitmapFrameIndex, frame);
    // As the sheets have always played: an index is compared with a frame number here.
    if (k < 0 || k == curFIndex || k >= maxf || size_t(k) >= config->description.f.size()) return;
    const SheetFrame& f = config->description.f[size_t(k)];
    // Corners run top left, top right, bottom left, bottom right, as fractions of the sheet: x 64
    // and w 64 on a sheet 256 wide give 0.25 to 0.5.
    bitmap->setTexCoords(0, f.x / cw, f.y / ch);
    bitmap->setTexCoords(1, (f.x + f.w) / cw, f.y / ch);
    bitmap->setTexCoords(2, f.x / cw, (f.y + f.h) / ch);
    bitmap->setTexCoords(3, (f.x + f.w) / cw, (f.y + f.h) / ch);
    bitmap->setQuadSize(f.w, f.h);
    bitmap->setPosition(f.a + offsetx, f.b + offsety);
    curFIndex = k;
}

void GFrameClip::setScale(double factor) {
    if (config && config->description.scale) GSprite::setScale(*config->description.scale * factor);
}

void GFrameClip::setMouseEnable(bool on) {
    GSprite::setMouseEnable(on);
    if (bitmap) bitmap->setTouchable(on);
}

void GFrameClip::onDispose() {
    isStop = true;
    if (bitmap) bitmap->dispose();
    bitmap = nullptr;
    playOnceFunc = nullptr;
    sheet = nullptr;
    config.reset();
    isSmothing = false;
    currentf = 1;
    maxf = 1;
    curFIndex = -1;
    bfindex = 0;
    GSprite::onDispose();
}
