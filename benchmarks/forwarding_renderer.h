/*
 * Stands in for a renderer: the calls it gets go on to the real one with the same arguments, and
 * the real one's results come back. A subclass that overrides a method to record it must still
 * call the version here, or the real renderer never gets that call.
 */
#pragma once
// A renderer that hands every call to a real one; a bench overrides what it records and keeps the rest.
#include <functional>
#include <optional>
#include <span>
#include <utility>

#include "platform/renderer.h"

class ForwardingRenderer : public platform::Renderer {
  public:
    // Only a reference is kept, so the real renderer must outlive this object.
    explicit ForwardingRenderer(platform::Renderer& r) : r_(r) {}
    platform::TextureId createTexture(const platform::Bitmap& b, bool s) override { return r_.createTexture(b, s); }
    void updateTexture(platform::TextureId t, const platform::Bitmap& b) override { r_.updateTexture(t, b); }
    void setSmoothing(platform::TextureId t, bool s) override { r_.setSmoothing(t, s); }
    void destroyTexture(platform::TextureId t) override { r_.destroyTexture(t); }
    bool textureAlive(platform::TextureId t) const override { return r_.textureAlive(t); }
    int textureWidth(platform::TextureId t) const override { return r_.textureWidth(t); }
    int textureHeight(platform::TextureId t) const override { return r_.textureHeight(t); }
    void beginFrame(uint32_t c) override { r_.beginFrame(c); }
    void setClip(std::optional<platform::PixelRect> c) override { r_.setClip(c); }
    void drawTriangles(platform::TextureId t, std::span<const platform::Vertex> v, std::span<const int> i,
                       platform::Blend b) override {
        r_.drawTriangles(t, v, i, b);
    }
    void endFrame() override { r_.endFrame(); }
    int drawCallsLastFrame() const override { return r_.drawCallsLastFrame(); }
    void captureNextFrame() override { r_.captureNextFrame(); }
    platform::Bitmap readPixels() override { return r_.readPixels(); }
    int outputWidth() const override { return r_.outputWidth(); }
    int outputHeight() const override { return r_.outputHeight(); }
    // The listener is moved on to the real renderer and no copy stays here, so this object takes
    // no part when it is called.
    void setContextLostListener(std::function<void()> l) override { r_.setContextLostListener(std::move(l)); }
    void forceContextLoss() override { r_.forceContextLoss(); }

  protected:
    // Open to subclasses, which can reach the real renderer without passing through their own
    // overrides.
    platform::Renderer& r_;
};
