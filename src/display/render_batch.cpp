#include "display/render_batch.h"

#include <cmath>

namespace display {

void RenderBatch::addQuad(platform::TextureId texture, const platform::Vertex (&corners)[4], platform::Blend blend) {
    if (!renderer_ || clippedAway()) return;
    if (!vertices_.empty() && (texture != texture_ || blend != blend_)) flush();
    texture_ = texture;
    blend_ = blend;
    int base = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), corners, corners + 4);
    // Split along the 0-3 diagonal: with the other one SDL's software renderer draws quarter-turned quads mirrored.
    const int quad[6] = {base, base + 1, base + 3, base, base + 3, base + 2};
    indices_.insert(indices_.end(), quad, quad + 6);
    ++quads_;
}

void RenderBatch::pushClip(const Rect& windowRect) {
    flush();
    clips_.push_back(clips_.empty() ? windowRect : clips_.back().intersection(windowRect));
}

void RenderBatch::popClip() {
    flush();
    if (!clips_.empty()) clips_.pop_back();
}

bool RenderBatch::clippedAway() const {
    return !clips_.empty() && clips_.back().empty();
}

void RenderBatch::flush() {
    if (vertices_.empty() || !renderer_) return;
    std::optional<platform::PixelRect> clip;
    if (!clips_.empty()) {
        const Rect& r = clips_.back();
        int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
        int rr = static_cast<int>(std::ceil(r.right())), b = static_cast<int>(std::ceil(r.bottom()));
        clip = platform::PixelRect{l, t, rr - l, b - t};
    }
    bool same = clip.has_value() == appliedClip_.has_value() &&
                (!clip || (clip->x == appliedClip_->x && clip->y == appliedClip_->y && clip->w == appliedClip_->w &&
                           clip->h == appliedClip_->h));
    if (!same || first_) {
        renderer_->setClip(clip);
        appliedClip_ = clip;
        first_ = false;
    }
    renderer_->drawTriangles(texture_, vertices_, indices_, blend_);
    ++drawCalls_;
    vertices_.clear();
    indices_.clear();
}

}  // namespace display
