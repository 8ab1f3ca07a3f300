/*
 * Gathers quads, four vertices each, and draws a run of them in one indexed call when the texture,
 * blending or clip changes. A frame starts with reset, adds quads between paired clip pushes and
 * pops, and ends with a flush; reset drops quads that were not flushed. Buffers and the last
 * applied clip carry over between batches.
 */
#include "display/render_batch.h"

#include <algorithm>
#include <cmath>

namespace display {

platform::Vertex* RenderBatch::beginQuad(platform::TextureId texture, platform::Blend blend) {
    if (!renderer_ || clippedAway()) return nullptr;
    if (quadsInBatch_ && (texture != texture_ || blend != blend_)) flush();
    texture_ = texture;
    blend_ = blend;
    size_t base = quadsInBatch_ * 4;
    // Growing can move the buffer, so a returned pointer holds only until the next beginQuad. The
    // 17th quad needs 68 vertices and makes room for 136.
    if (vertices_.size() < base + 4) vertices_.resize(std::max<size_t>(64, (base + 4) * 2));
    // Indices depend only on the quad's place in the batch, so earlier ones stay valid: the third
    // quad has v = 8 and gets 8, 9, 11, 8, 11, 10.
    if (indices_.size() < (quadsInBatch_ + 1) * 6) {
        int v = static_cast<int>(quadsInBatch_ * 4);
        // Split along the 0-3 diagonal: with the other one SDL's software renderer draws quarter-turned quads
        // mirrored.
        const int quad[6] = {v, v + 1, v + 3, v, v + 3, v + 2};
        indices_.insert(indices_.end(), quad, quad + 6);
    }
    ++quadsInBatch_;
    ++quads_;
    return vertices_.data() + base;
}

void RenderBatch::addQuad(platform::TextureId texture, const platform::Vertex (&corners)[4], platform::Blend blend) {
    if (platform::Vertex* v = beginQuad(texture, blend)) std::copy(corners, corners + 4, v);
}

void RenderBatch::pushClip(const Rect& windowRect) {
    // Quads gathered so far belong to the old clip and must be drawn under it.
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

void RenderBatch::reset() {
    quadsInBatch_ = 0;
    clips_.clear();
    appliedClip_.reset();  // beginFrame leaves the renderer unclipped
    drawCalls_ = 0;
    quads_ = 0;
}

void RenderBatch::flush() {
    if (quadsInBatch_ == 0 || !renderer_) return;
    std::optional<platform::PixelRect> clip;
    if (!clips_.empty()) {
        const Rect& r = clips_.back();
        // Rounds outward to keep partly covered pixels: x from 10.4 to 20.2 becomes 10 to 21,
        // width 11.
        int l = static_cast<int>(std::floor(r.x)), t = static_cast<int>(std::floor(r.y));
        int rr = static_cast<int>(std::ceil(r.right())), b = static_cast<int>(std::ceil(r.bottom()));
        clip = platform::PixelRect{l, t, rr - l, b - t};
    }
    bool same = clip.has_value() == appliedClip_.has_value() &&
                (!clip || (clip->x == appliedClip_->x && clip->y == appliedClip_->y && clip->w == appliedClip_->w &&
                           clip->h == appliedClip_->h));
    if (!same) {
        renderer_->setClip(clip);
        appliedClip_ = clip;
    }
    renderer_->drawTriangles(texture_, std::span<const platform::Vertex>(vertices_.data(), quadsInBatch_ * 4),
                             std::span<const int>(indices_.data(), quadsInBatch_ * 6), blend_);
    ++drawCalls_;
    quadsInBatch_ = 0;
}

}  // namespace display
