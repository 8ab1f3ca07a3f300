/*
 * Manages GPU textures as roots, which own the memory, and sub-textures, which only name a region
 * of a root. Smoothing, uploads and restore hooks act on the root and so affect every sub-texture
 * of it. A registry of live roots lets recreateAllAfterLoss() give them new GPU textures and then
 * run their hooks to refill them. GPU work is skipped while no renderer is set.
 */
#include "display/texture.h"

#include <algorithm>
#include <unordered_set>

namespace display {
namespace {

platform::Renderer* gRenderer = nullptr;
// Starts at 1, so a holder that begins at 0, as TextField does, matches no generation until it has
// drawn.
uint64_t gGeneration = 1;

// Never destroyed: textures held by other statics are freed after this file's statics are gone.
std::unordered_set<Texture*>& roots() {
    static auto* set = new std::unordered_set<Texture*>;
    return *set;
}

}  // namespace

void setCurrentRenderer(platform::Renderer* renderer) {
    gRenderer = renderer;
}

Texture::Texture() = default;

Texture::~Texture() {
    if (!root_) {
        roots().erase(this);
        if (gpu_ && gRenderer) gRenderer->destroyTexture(gpu_);
    }
}

Ref<Texture> Texture::fromBitmap(const platform::Bitmap& bitmap, bool smoothing) {
    auto t = makeRef<Texture>();
    t->width_ = std::max(bitmap.width, 0);
    t->height_ = std::max(bitmap.height, 0);
    t->region_ = {0, 0, double(t->width_), double(t->height_)};
    t->smoothing_ = smoothing;
    if (gRenderer) t->gpu_ = gRenderer->createTexture(bitmap, smoothing);
    // The registry holds a plain pointer and does not keep the texture alive; the destructor takes
    // it out again.
    roots().insert(t.get());
    return t;
}

Ref<Texture> Texture::blank(int width, int height) {
    return fromBitmap(platform::Bitmap(std::max(width, 1), std::max(height, 1), 0), true);
}

Ref<Texture> Texture::sub(const Ref<Texture>& parent, const Rect& pixels) {
    if (!parent) return nullptr;
    auto t = makeRef<Texture>();
    Rect inParent = pixels.intersection({0, 0, double(parent->width_), double(parent->height_)});
    // A sub-texture of a sub-texture points straight at the owner of the memory, and this
    // reference keeps that owner alive.
    t->root_ = parent->root_ ? parent->root_ : parent;
    // Regions are in root pixels: a part at (10, 5) of a parent whose region starts at (100, 50)
    // starts at (110, 55).
    t->region_ = {parent->region_.x + inParent.x, parent->region_.y + inParent.y, inParent.width, inParent.height};
    t->width_ = static_cast<int>(inParent.width);
    t->height_ = static_cast<int>(inParent.height);
    const Texture& root = *t->root_;
    // An empty root would mean dividing by zero.
    if (root.width_ > 0 && root.height_ > 0) {
        t->uv_[0] = t->region_.x / root.width_;
        t->uv_[1] = t->region_.y / root.height_;
        t->uv_[2] = t->region_.right() / root.width_;
        t->uv_[3] = t->region_.bottom() / root.height_;
    }
    return t;
}

bool Texture::smoothing() const {
    return root().smoothing_;
}

void Texture::setSmoothing(bool on) {
    Texture& r = root();
    if (r.smoothing_ == on) return;
    r.smoothing_ = on;
    if (r.gpu_ && gRenderer) gRenderer->setSmoothing(r.gpu_, on);
}

void Texture::free() {
    freed_ = true;
    if (root_) return;  // a sub-texture shares its root's memory
    if (gpu_ && gRenderer) gRenderer->destroyTexture(gpu_);
    // Cleared so that the destructor does not destroy the same GPU texture again.
    gpu_ = 0;
}

bool Texture::freed() const {
    return freed_ || root().freed_;
}

bool Texture::drawable() const {
    if (freed()) return false;
    const Texture& r = root();
    return r.gpu_ && gRenderer && gRenderer->textureAlive(r.gpu_);
}

void Texture::upload(const platform::Bitmap& bitmap) {
    Texture& r = root();
    // The size must match the root's exactly, even when called on a sub-texture; otherwise nothing
    // is uploaded.
    if (r.freed_ || !gRenderer || bitmap.width != r.width_ || bitmap.height != r.height_) return;
    if (!gRenderer->textureAlive(r.gpu_))
        r.gpu_ = gRenderer->createTexture(bitmap, r.smoothing_);
    else
        gRenderer->updateTexture(r.gpu_, bitmap);
}

void Texture::setRestoreHook(std::function<void()> hook) {
    root().restoreHook_ = std::move(hook);
}

platform::TextureId Texture::gpuTexture() const {
    return freed() ? 0 : root().gpu_;
}

uint64_t Texture::contextGeneration() {
    return gGeneration;
}

void Texture::recreateAllAfterLoss() {
    // Raised before the hooks run, so that a hook asking for the generation already sees the new
    // one.
    ++gGeneration;
    // Hooks may free or make textures: take the list first and keep each root alive while its hook runs.
    std::vector<Ref<Texture>> live;
    for (Texture* t : roots()) {
        // The lock fails for a texture whose last reference is gone, which is then left out.
        if (auto self = std::static_pointer_cast<Texture>(t->weak_from_this().lock())) live.push_back(self);
    }
    // All roots get blank memory before the first hook runs, so a hook may use other textures than
    // its own.
    for (const Ref<Texture>& t : live) {
        if (t->freed_ || !gRenderer) continue;
        t->gpu_ = gRenderer->createTexture(platform::Bitmap(std::max(t->width_, 1), std::max(t->height_, 1), 0),
                                           t->smoothing_);
    }
    for (const Ref<Texture>& t : live) {
        if (t->freed_ || !t->restoreHook_) continue;
        auto hook = t->restoreHook_;  // the hook may replace itself
        hook();
    }
}

size_t Texture::liveRootCount() {
    size_t n = 0;
    for (Texture* t : roots()) n += t->freed_ ? 0 : 1;
    return n;
}

void Texture::onDispose() {
    free();
    // Also releases whatever the hook captured.
    restoreHook_ = nullptr;
}

}  // namespace display
