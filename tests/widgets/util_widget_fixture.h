#pragma once
// A stage without a renderer for touch tests, textures of a given size, and the loader over temporary folders.
#include <gtest/gtest.h>

#include "display/stage.h"
#include "framework/pool/core_pool.h"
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

struct WidgetTest : loadtest::LoaderTest {
    Ref<display::Stage> stage = makeRef<display::Stage>(nullptr, 960, 640);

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
