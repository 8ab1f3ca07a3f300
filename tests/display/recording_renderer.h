/*
 * Keeps textures in a map and appends a record to a list for each drawTriangles call. A test reads
 * that list after the frame, since it stays filled until the next beginFrame. Nothing is
 * rasterised, so readPixels returns an empty bitmap.
 */
#pragma once
// A renderer that records what it is asked to draw, for tests of batching, clipping and restore without SDL.
#include <map>
#include <optional>
#include <vector>

#include "platform/renderer.h"

struct RecordedDraw {
    platform::TextureId texture;
    std::vector<platform::Vertex> vertices;
    size_t indices;
    platform::Blend blend;
    std::optional<platform::PixelRect> clip;
};

class RecordingRenderer : public platform::Renderer {
  public:
    platform::TextureId createTexture(const platform::Bitmap& bitmap, bool smoothing) override {
        // Ids count up from 1 and are not reused, even after forceContextLoss, so a stale id
        // cannot match a newer texture.
        platform::TextureId id = next_++;
        textures_[id] = {bitmap.width, bitmap.height, smoothing, bitmap};
        return id;
    }
    void updateTexture(platform::TextureId id, const platform::Bitmap& bitmap) override {
        if (textures_.count(id)) textures_[id].pixels = bitmap;
        // Counts calls, including those for an id that is not in the map.
        ++uploads;
    }
    void setSmoothing(platform::TextureId id, bool smoothing) override {
        if (textures_.count(id)) textures_[id].smoothing = smoothing;
    }
    void destroyTexture(platform::TextureId id) override { textures_.erase(id); }
    bool textureAlive(platform::TextureId id) const override { return textures_.count(id) != 0; }
    int textureWidth(platform::TextureId id) const override { return textures_.count(id) ? textures_.at(id).w : 0; }
    int textureHeight(platform::TextureId id) const override { return textures_.count(id) ? textures_.at(id).h : 0; }
    bool smoothing(platform::TextureId id) const { return textures_.count(id) && textures_.at(id).smoothing; }
    // Throws std::out_of_range for an unknown id, unlike the size getters, which answer 0.
    const platform::Bitmap& pixels(platform::TextureId id) const { return textures_.at(id).pixels; }

    void beginFrame(uint32_t) override { draws.clear(); }
    // The clip holds until the next setClip; beginFrame leaves it as it is.
    void setClip(std::optional<platform::PixelRect> clip) override { clip_ = clip; }
    void drawTriangles(platform::TextureId texture, std::span<const platform::Vertex> vertices,
                       std::span<const int> indices, platform::Blend blend) override {
        // The spans only borrow the caller's arrays, so the vertices are copied. Of the indices
        // only their number is kept.
        draws.push_back({texture, {vertices.begin(), vertices.end()}, indices.size(), blend, clip_});
    }
    void endFrame() override {}
    int drawCallsLastFrame() const override { return static_cast<int>(draws.size()); }
    void captureNextFrame() override {}
    platform::Bitmap readPixels() override { return {}; }
    int outputWidth() const override { return width; }
    int outputHeight() const override { return height; }
    void setContextLostListener(std::function<void()> listener) override { lost_ = std::move(listener); }
    void forceContextLoss() override {
        // The map is emptied before the listener runs, so textureAlive is already false inside it
        // and textures created there survive.
        textures_.clear();
        if (lost_) lost_();
    }

    std::vector<RecordedDraw> draws;
    int uploads = 0;
    int width = 960, height = 640;

  private:
    struct Entry {
        int w, h;
        bool smoothing;
        platform::Bitmap pixels;
    };
    std::map<platform::TextureId, Entry> textures_;
    platform::TextureId next_ = 1;
    std::optional<platform::PixelRect> clip_;
    std::function<void()> lost_;
};
