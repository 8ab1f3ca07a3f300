// 2,000 moving, rotated images of one atlas in nested containers: one draw call, and a frame at most 1.15 times as
// long as handing the same quads straight to the renderer's one geometry call.
#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "display/container.h"
#include "display/image.h"
#include "display/stage.h"
#include "forwarding_renderer.h"
#include "platform/error.h"

namespace {

using Clock = std::chrono::steady_clock;

// Forwards to the real renderer and keeps a copy of the last draw, so that the baseline replays the same quads.
class Tap : public ForwardingRenderer {
  public:
    explicit Tap(platform::Renderer& r) : ForwardingRenderer(r) {}
    void drawTriangles(platform::TextureId t, std::span<const platform::Vertex> v, std::span<const int> i,
                       platform::Blend b) override {
        drawAt = Clock::now();
        if (record) {
            texture = t;
            vertices.assign(v.begin(), v.end());
            indices.assign(i.begin(), i.end());
        }
        r_.drawTriangles(t, v, i, b);
    }

    bool record = false;
    Clock::time_point drawAt;  // when the frame's draw call came
    platform::TextureId texture = 0;
    std::vector<platform::Vertex> vertices;
    std::vector<int> indices;
};

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main() {
    std::unique_ptr<platform::Renderer> real;
    try {
        real = platform::makeHeadlessRenderer(960, 640);
    } catch (const GError& e) {
        fmt::print(stderr, "bench-display: {}\n", e.what());
        return 1;
    }
    Tap tap(*real);
    display::Stage stage(&tap, 960, 640);

    platform::Bitmap pixels(256, 256);
    for (int y = 0; y < 256; ++y)
        for (int x = 0; x < 256; ++x) pixels.at(x, y) = platform::rgba(uint8_t(x), uint8_t(y), 128, 255);
    auto atlas = display::Texture::fromBitmap(pixels);
    std::vector<Ref<display::Texture>> parts;
    for (int i = 0; i < 16; ++i)
        parts.push_back(display::Texture::sub(atlas, {(i % 4) * 64.0, (i / 4) * 64.0, 64, 64}));

    // 20 groups of 10 containers of 10 images, each drawn at its own 64 x 64 pixels.
    std::vector<Ref<display::Image>> images;
    std::vector<Ref<display::Container>> inners;
    for (int g = 0; g < 20; ++g) {
        auto group = makeRef<display::Container>();
        group->setPosition(48 + (g % 5) * 190, 80 + (g / 5) * 150);
        stage.addChild(group);
        for (int c = 0; c < 10; ++c) {
            auto inner = makeRef<display::Container>();
            inner->setPosition((c % 5) * 20.0, (c / 5) * 40.0);
            group->addChild(inner);
            inners.push_back(inner);
            for (int k = 0; k < 10; ++k) {
                auto img = makeRef<display::Image>(parts[static_cast<size_t>(k + c) % parts.size()]);
                img->setPivot(32, 32);
                inner->addChild(img);
                images.push_back(img);
            }
        }
    }

    // The motion is the game's work; the frame timed is the scene graph's: transforms, batching and drawing.
    double t = 0;
    auto move = [&] {
        t += 0.016;
        for (size_t i = 0; i < images.size(); ++i) {
            double phase = t + double(i) * 0.37;
            images[i]->setPosition(40 * std::sin(phase), 40 * std::cos(phase * 0.7));
            images[i]->setRotation(phase);
        }
        for (size_t i = 0; i < inners.size(); ++i) inners[i]->setRotation(t * 0.2 + double(i));
    };
    auto sceneFrame = [&] {
        move();
        stage.renderFrame();
    };

    sceneFrame();  // warm-up, and the quads for the baseline
    tap.record = true;
    sceneFrame();
    tap.record = false;
    const int drawCalls = stage.drawCallsLastFrame();
    const size_t quads = tap.vertices.size() / 4;
    auto rawFrame = [&] {
        tap.beginFrame(0);
        real->drawTriangles(tap.texture, tap.vertices, tap.indices, platform::Blend::Normal);
        tap.endFrame();
    };
    for (int i = 0; i < 20; ++i) rawFrame(), sceneFrame();

    // Interleaved blocks, so that both see the same machine load (the cores are shared): each block compares the
    // medians of its own frames, and the figure is the median of those ratios.
    std::vector<double> scene, raw, ratios, walk;
    for (int block = 0; block < 40; ++block) {
        std::vector<double> s, r;
        for (int i = 0; i < 8; ++i) {
            move();
            auto a = Clock::now();
            stage.renderFrame();
            walk.push_back(std::chrono::duration<double, std::milli>(tap.drawAt - a).count());
            s.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
            a = Clock::now();
            rawFrame();
            r.push_back(std::chrono::duration<double, std::milli>(Clock::now() - a).count());
        }
        ratios.push_back(median(s) / median(r));
        scene.insert(scene.end(), s.begin(), s.end());
        raw.insert(raw.end(), r.begin(), r.end());
    }
    const double sceneMs = median(scene), rawMs = median(raw), ratio = median(ratios);
    bool ok = true;
    auto report = [&](const char* what, double value, const char* limit, bool pass) {
        fmt::print("{:<44} {:>10.3f}   limit {:<8} {}\n", what, value, limit, pass ? "ok" : "MISSED");
        ok = ok && pass;
    };
    fmt::print("bench-display: {} images, {} quads in the last draw\n", images.size(), quads);
    report("draw calls for 2,000 images of one atlas", drawCalls, "1", drawCalls == 1 && quads == images.size());
    report("scene frame, ms (median)", sceneMs, "-", true);
    report("same quads straight to the renderer, ms", rawMs, "-", true);
    report("scene frame until its draw call, ms", median(walk), "-", true);
    report("scene frame / straight frame", ratio, "1.15", ratio <= 1.15);
    return ok ? 0 : 1;
}
