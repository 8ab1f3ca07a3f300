#pragma once
// A stage without a renderer for touch tests, textures of a given size, and the loader over temporary folders.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/pool/core_pool.h"
#include "framework/sound/sound_backend.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/g_texture.h"
#include "platform/bitmap.h"
#include "resources/load_fixture.h"

namespace widgettest {

inline Ref<GTexture> blankTexture(int w, int h) {
    return GTexture::create(display::Texture::blank(w, h));
}

// A PNG picture as the package holds it.
inline std::string packedPicture(int w, int h) {
    std::vector<uint8_t> png = platform::encodePng(platform::Bitmap(w, h, platform::rgba(200, 120, 40)));
    return loadtest::container(loadtest::prefixed(""), std::string(png.begin(), png.end()));
}

// Sounds that count how often each is played; loads finish when the test asks, as between frames.
struct CountingSounds : SoundBackend {
    struct Sound : LoadedSound {
        std::string path;
    };
    struct Channel : SoundChannel {
        double position() const override { return 0; }
        bool playing() const override { return false; }
        void stop() override {}
    };
    std::map<std::string, int> plays;
    std::vector<std::pair<std::string, std::function<void(std::shared_ptr<LoadedSound>)>>> pending;
    void load(const std::string& path, std::function<void(std::shared_ptr<LoadedSound>)> done) override {
        pending.emplace_back(path, std::move(done));
    }
    void finishLoads() {
        auto done = std::move(pending);
        pending.clear();
        for (auto& [path, fn] : done) {
            auto sound = std::make_shared<Sound>();
            sound->path = path;
            fn(sound);
        }
    }
    std::shared_ptr<SoundChannel> play(LoadedSound& sound, double, int, double) override {
        ++plays[static_cast<Sound&>(sound).path];
        return std::make_shared<Channel>();
    }
};

struct WidgetTest : loadtest::LoaderTest {
    Ref<display::Stage> stage = makeRef<display::Stage>(nullptr, 960, 640);
    CountingSounds sounds;

    void SetUp() override {
        loadtest::LoaderTest::SetUp();
        SoundManager::setBackend(&sounds);
        SoundManager::effectOption = [] { return true; };
        SoundManager& sm = SoundManager::getInstance();
        sm.soundOff_OnEff = sm.activeOn = true;
    }
    void TearDown() override {
        SoundManager::setBackend(nullptr);
        loadtest::LoaderTest::TearDown();
    }
    int clicks() {
        sounds.finishLoads();
        return sounds.plays["sound/204.mp3"];
    }

    void press(double x, double y) { stage->touch(display::TouchPhase::Began, {x, y}); }
    void move(double x, double y) { stage->touch(display::TouchPhase::Moved, {x, y}); }
    void release(double x, double y) { stage->touch(display::TouchPhase::Ended, {x, y}); }
    void tap(double x, double y) {
        press(x, y);
        release(x, y);
    }
    // Puts a texture into the loader's cache, so that a request for the url is answered inside the call.
    void cache(const std::string& url, const Ref<GTexture>& texture) { loader.loadFileInfo[url] = texture; }
};

}  // namespace widgettest
