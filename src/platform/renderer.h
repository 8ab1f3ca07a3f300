#pragma once
// The GPU side of drawing: textures and batches of textured, tinted triangles. The display layer is its only caller.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>

#include "platform/bitmap.h"

namespace platform {

using TextureId = uint32_t;  // 0 is no texture

struct Vertex {
    float x, y;      // window pixels
    uint32_t color;  // rgba(): the tint, multiplied with the texture
    float u, v;      // 0..1
};

enum class Blend : uint8_t { Normal, Opaque, Additive };

struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
};

class Renderer {
  public:
    virtual ~Renderer() = default;

    virtual TextureId createTexture(const Bitmap& bitmap, bool smoothing) = 0;
    virtual void updateTexture(TextureId texture, const Bitmap& bitmap) = 0;
    virtual void setSmoothing(TextureId texture, bool smoothing) = 0;
    virtual void destroyTexture(TextureId texture) = 0;
    // False for a destroyed texture and for every texture after a lost context, until it is created again.
    virtual bool textureAlive(TextureId texture) const = 0;
    virtual int textureWidth(TextureId texture) const = 0;
    virtual int textureHeight(TextureId texture) const = 0;

    // Clears to 0xRRGGBB and leaves the drawing unclipped.
    virtual void beginFrame(uint32_t clearRgb) = 0;
    virtual void setClip(std::optional<PixelRect> clip) = 0;
    // One draw call. texture 0 draws untextured (the tint alone).
    virtual void drawTriangles(TextureId texture, std::span<const Vertex> vertices, std::span<const int> indices,
                               Blend blend) = 0;
    virtual void endFrame() = 0;  // presents
    virtual int drawCallsLastFrame() const = 0;

    // The next endFrame keeps its picture for readPixels (the back buffer is gone once presented).
    virtual void captureNextFrame() = 0;
    // The last captured frame as a bitmap (for shots and pixel checks); empty when none was captured.
    virtual Bitmap readPixels() = 0;
    virtual int outputWidth() const = 0;
    virtual int outputHeight() const = 0;

    // Loss of the graphics context: every texture reads as not alive, and the listener runs once per loss so that
    // the owners create their textures again.
    virtual void setContextLostListener(std::function<void()> listener) = 0;
    virtual void forceContextLoss() = 0;
};

// A renderer over a hidden window of that size, for tests and benchmarks that draw without a display. Uses the
// SDL_VIDEODRIVER and SDL_RENDER_DRIVER of the environment; throws GError when SDL cannot draw.
std::unique_ptr<Renderer> makeHeadlessRenderer(int width, int height);

}  // namespace platform
