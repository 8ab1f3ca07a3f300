#pragma once
// Collects the quads of one frame and hands them to the renderer: consecutive quads of one root texture, blending and
// clip make one draw call.
#include <optional>
#include <vector>

#include "display/geometry.h"
#include "platform/renderer.h"

namespace display {

class RenderBatch {
  public:
    explicit RenderBatch(platform::Renderer* renderer) : renderer_(renderer) {}
    void setRenderer(platform::Renderer* renderer) { renderer_ = renderer; }

    // Corners in order top-left, top-right, bottom-left, bottom-right, already in window pixels.
    void addQuad(platform::TextureId texture, const platform::Vertex (&corners)[4], platform::Blend blend);
    // The same, written in place: four vertices to fill, or null when nothing can show.
    platform::Vertex* beginQuad(platform::TextureId texture, platform::Blend blend);

    // Clip rectangles in window pixels; a pushed clip is intersected with the current one.
    void pushClip(const Rect& windowRect);
    void popClip();
    // The current clip is empty: nothing under it can show.
    bool clippedAway() const;

    void flush();
    // Starts a frame; the buffers keep their capacity, so a steady scene allocates nothing.
    void reset();
    int drawCalls() const { return drawCalls_; }
    int quads() const { return quads_; }

  private:
    platform::Renderer* renderer_;
    platform::TextureId texture_ = 0;
    platform::Blend blend_ = platform::Blend::Normal;
    std::vector<platform::Vertex> vertices_;  // the first quadsInBatch_ * 4 are this batch's; the rest is room
    std::vector<int> indices_;                // two triangles per quad, made once and kept for later frames
    size_t quadsInBatch_ = 0;
    std::vector<Rect> clips_;
    std::optional<platform::PixelRect> appliedClip_;
    int drawCalls_ = 0;
    int quads_ = 0;
};

}  // namespace display
