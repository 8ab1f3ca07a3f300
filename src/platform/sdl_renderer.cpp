// The renderer over SDL_Renderer: one SDL_RenderGeometryRaw per draw call, straight from our vertex layout.
#include "platform/sdl_renderer.h"

#include <SDL.h>

#include <unordered_map>

#include "platform/error.h"
#include "platform/log.h"

namespace platform {
namespace {

static_assert(sizeof(Vertex) == 20, "vertex layout is read by SDL with strides");

// Normal leaves the switch and shares the last return, so a value outside the enum also blends
// normally.
SDL_BlendMode sdlBlend(Blend blend) {
    switch (blend) {
        case Blend::Opaque:
            return SDL_BLENDMODE_NONE;
        case Blend::Additive:
            return SDL_BLENDMODE_ADD;
        case Blend::Normal:
            break;
    }
    return SDL_BLENDMODE_BLEND;
}

// Owns the SDL renderer and the textures, but the window only when told so. Ids map to entries in
// textures_, and a missing entry is the one sign of a freed or lost texture. The object's address
// is registered with SDL, so it must stay where it was built.
class SdlRenderer : public Renderer {
  public:
    SdlRenderer(SDL_Window* window, SDL_Renderer* renderer, bool ownsWindow)
        : window_(window), renderer_(renderer), ownsWindow_(ownsWindow) {
        SDL_AddEventWatch(&SdlRenderer::watch, this);
        // A window of the offscreen driver presents into a buffer that nothing swaps, so nothing holds the program
        // back while the GL driver works through the frames it was handed: they pile up (hundreds of MB within a
        // minute of a fight). There each presented frame waits for its drawing, as a swap on a real window does.
        SDL_RendererInfo info{};
        const char* video = SDL_GetCurrentVideoDriver();
        // The prefix covers SDL's "opengl", "opengles" and "opengles2" drivers. With another
        // driver glFinish_ stays null and endFrame does not wait.
        if (video && SDL_strcmp(video, "offscreen") == 0 && SDL_GetRendererInfo(renderer_, &info) == 0 && info.name &&
            SDL_strncmp(info.name, "opengl", 6) == 0) {
            glFinish_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
        }
    }
    ~SdlRenderer() override {
        // The order matters: the watch goes first so that no event reaches a dying object,
        // textures go before the renderer that made them, and the renderer before its window. The
        // last call balances the SDL_InitSubSystem of makeHeadlessRenderer.
        SDL_DelEventWatch(&SdlRenderer::watch, this);
        for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
        SDL_DestroyRenderer(renderer_);
        if (ownsWindow_) {
            SDL_DestroyWindow(window_);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }

    TextureId createTexture(const Bitmap& bitmap, bool smoothing) override {
        // SDL refuses a texture without area, so an empty bitmap still gets a 1x1 texture and a
        // valid id; nothing is uploaded for it.
        int w = bitmap.width > 0 ? bitmap.width : 1, h = bitmap.height > 0 ? bitmap.height : 1;
        SDL_Texture* texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, w, h);
        if (!texture) {
            logf("texture of {}x{} not made: {}", w, h, SDL_GetError());
            return 0;
        }
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
        // The counter is not reset by a context loss, so an id kept from before the loss does not
        // name one of the textures created after it.
        TextureId id = nextId_++;
        textures_[id] = {texture, w, h, Blend::Normal};
        if (!bitmap.empty()) updateTexture(id, bitmap);
        return id;
    }
    void updateTexture(TextureId id, const Bitmap& bitmap) override {
        auto it = textures_.find(id);
        // A bitmap of another size is ignored, as is an unknown id: the texture keeps its pixels.
        // A picture that changes size needs a new texture.
        if (it == textures_.end() || bitmap.width != it->second.w || bitmap.height != it->second.h) return;
        SDL_UpdateTexture(it->second.texture, nullptr, bitmap.pixels.data(), bitmap.width * 4);
    }
    void setSmoothing(TextureId id, bool smoothing) override {
        auto it = textures_.find(id);
        if (it == textures_.end()) return;
        SDL_SetTextureScaleMode(it->second.texture, smoothing ? SDL_ScaleModeLinear : SDL_ScaleModeNearest);
    }
    void destroyTexture(TextureId id) override {
        auto it = textures_.find(id);
        if (it == textures_.end()) return;
        SDL_DestroyTexture(it->second.texture);
        textures_.erase(it);
    }
    bool textureAlive(TextureId id) const override { return textures_.count(id) != 0; }
    int textureWidth(TextureId id) const override {
        auto it = textures_.find(id);
        return it == textures_.end() ? 0 : it->second.w;
    }
    int textureHeight(TextureId id) const override {
        auto it = textures_.find(id);
        return it == textures_.end() ? 0 : it->second.h;
    }

    void beginFrame(uint32_t clearColor) override {  // 0xRRGGBB
        // A reported loss is handled before anything of this frame is drawn, so textures the
        // listener creates again are ready for the frame's first draw call.
        if (lossPending_) loseContext();
        drawCalls_ = 0;
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_SetRenderDrawColor(renderer_, (clearColor >> 16) & 0xFF, (clearColor >> 8) & 0xFF, clearColor & 0xFF, 255);
        SDL_RenderClear(renderer_);
    }
    void setClip(std::optional<PixelRect> clip) override {
        if (!clip) {
            SDL_RenderSetClipRect(renderer_, nullptr);
            return;
        }
        SDL_Rect r{clip->x, clip->y, clip->w, clip->h};
        SDL_RenderSetClipRect(renderer_, &r);
    }
    void drawTriangles(TextureId id, std::span<const Vertex> vertices, std::span<const int> indices,
                       Blend blend) override {
        if (vertices.empty()) return;
        SDL_Texture* texture = nullptr;
        if (id != 0) {
            auto it = textures_.find(id);
            if (it == textures_.end()) return;  // freed or lost: draws nothing
            texture = it->second.texture;
            // SDL keeps the blend mode on the texture itself, so it is set only when it differs
            // from the one last used. A texture drawn Normal, Normal, Additive changes mode once.
            if (it->second.blend != blend) {
                SDL_SetTextureBlendMode(texture, sdlBlend(blend));
                it->second.blend = blend;
            }
        } else {
            // Without a texture, SDL takes the blend mode from the renderer's draw state instead.
            SDL_SetRenderDrawBlendMode(renderer_, sdlBlend(blend));
        }
        const Vertex* v = vertices.data();
        // SDL reads positions, colours and texture coordinates from the one vertex array, stepping
        // sizeof(Vertex) each time. The colour must therefore lie in memory as r, g, b, a bytes.
        // The final 4 is the size of an index; with no indices the vertices are taken in order,
        // three to a triangle.
        SDL_RenderGeometryRaw(renderer_, texture, &v->x, sizeof(Vertex), reinterpret_cast<const SDL_Color*>(&v->color),
                              sizeof(Vertex), &v->u, sizeof(Vertex), static_cast<int>(vertices.size()),
                              indices.empty() ? nullptr : indices.data(), static_cast<int>(indices.size()), 4);
        // Calls that returned early, for no vertices or a dead texture, are not counted.
        ++drawCalls_;
    }
    void endFrame() override {
        if (capture_) {
            // Cleared before the read, so one request means one attempt. If the read fails, the
            // picture of an earlier capture stays in captured_.
            capture_ = false;
            int w = outputWidth(), h = outputHeight();
            Bitmap shot(w, h);
            if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, shot.pixels.data(), w * 4) == 0) {
                captured_ = std::move(shot);
            } else {
                logf("frame not read: {}", SDL_GetError());
            }
        }
        SDL_RenderPresent(renderer_);
        if (glFinish_) glFinish_();
    }
    int drawCallsLastFrame() const override { return drawCalls_; }

    void captureNextFrame() override { capture_ = true; }
    // Returns a copy, so the same capture can be read repeatedly.
    Bitmap readPixels() override { return captured_; }
    int outputWidth() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return w;
    }
    int outputHeight() const override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        return h;
    }

    void setContextLostListener(std::function<void()> listener) override { lostListener_ = std::move(listener); }
    // Unlike a loss reported by SDL, this one happens at once: the listener has run by the time
    // the call returns.
    void forceContextLoss() override { loseContext(); }

  private:
    // SDL reports a reset from inside its event pump; the textures are dropped at the next frame's start.
    static int SDLCALL watch(void* self, SDL_Event* event) {
        if (event->type == SDL_RENDER_DEVICE_RESET || event->type == SDL_RENDER_TARGETS_RESET) {
            // Only a flag is raised, so a device reset and a targets reset arriving before the
            // same frame make one loss and one call of the listener.
            static_cast<SdlRenderer*>(self)->lossPending_ = true;
        }
        return 0;
    }
    void loseContext() {
        // The flag and the map are cleared before the listener runs. It then sees the old ids as
        // not alive, and the textures it creates are not swept away with the old ones.
        lossPending_ = false;
        for (auto& [id, entry] : textures_) SDL_DestroyTexture(entry.texture);
        textures_.clear();
        if (lostListener_) lostListener_();
    }

    struct Entry {
        SDL_Texture* texture;
        int w, h;
        // Mirrors the mode set on the SDL texture; code that changes one must change the other.
        Blend blend;
    };
    SDL_Window* window_;
    SDL_Renderer* renderer_;
    bool ownsWindow_;
    void (*glFinish_)() = nullptr;
    std::unordered_map<TextureId, Entry> textures_;
    // Starts at 1 because 0 means no texture, both as a failed creation and as an untextured draw.
    TextureId nextId_ = 1;
    int drawCalls_ = 0;
    bool capture_ = false;
    bool lossPending_ = false;
    Bitmap captured_;
    std::function<void()> lostListener_;
};

}  // namespace

// The window stays the caller's and must outlive the renderer, whose destructor still uses it
// through SDL.
std::unique_ptr<Renderer> makeSdlRenderer(SDL_Window* window) {
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) throw GError(fmt::format("no renderer for the window: {}", SDL_GetError()));
    return std::make_unique<SdlRenderer>(window, renderer, false);
}

std::unique_ptr<Renderer> makeHeadlessRenderer(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw GError(fmt::format("no video: {}", SDL_GetError()));
    SDL_Window* window = SDL_CreateWindow("Lastlane", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, width, height,
                                          SDL_WINDOW_HIDDEN);
    if (!window) {
        // The error text is copied first, because the clean-up calls may replace what SDL_GetError
        // returns. Each failure undoes the steps before it in reverse; on success the true below
        // hands window and video subsystem to the renderer.
        std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GError("no window: " + error);
    }
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
    if (!renderer) {
        std::string error = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw GError("no renderer: " + error);
    }
    return std::make_unique<SdlRenderer>(window, renderer, true);
}

}  // namespace platform
