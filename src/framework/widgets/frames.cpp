#include "framework/widgets/frames.h"

#include "framework/resources/load_file.h"

const std::array<const char*, Frames::LIB_PIECES> Frames::LIB_FILES = {
    "icon0.jpg",   "icon0.png",  "icon1.jpg",  "icon1.png",  "icon14.png", "icon113.png", "icon120.png",
    "icon15.png",  "icon16.png", "icon17.png", "icon2.png",  "icon20.png", "icon21.png",  "icon22.png",
    "icon232.png", "icon24.png", "icon3.png",  "icon4.png",  "icon45.png", "icon46.png",  "icon47.png",
    "icon48.png",  "icon7.png",  "icon5.png",  "icon6.png",  "icon70.png", "icon73.png",  "icon74.png",
    "icon75.png",  "icon12.png", "icon80.png", "icon8.png",  "icon10.png", "icon13.png",  "icon_lib0.png",
    "icon11.png",  "icon19.png", "icon18.png", "icon23.png", "icon25.png", "icon26.png"};

namespace {

// The pieces kept as pixel copies; every other piece is held as the texture it came as.
constexpr std::array<int, 17> COPIED = {0, 1, 2, 7, 9, 11, 13, 16, 17, 18, 24, 29, 36, 37, 38, 39, 40};

}  // namespace

Frames& Frames::getInstance() {
    static Frames instance;
    return instance;
}

void Frames::initLib(const Ref<LoadFile>& result) {
    // Replaces everything; images made earlier keep the textures they were given.
    ++installs_;
    embedlibData = nullptr;
    textures_.fill(nullptr);
    bitmaps_.fill(nullptr);
    blocks_.fill(nullptr);
    if (!result) return;

    for (int entry = 0; entry < ENTRY_COUNT; ++entry)
        textures_[size_t(entry)] = result->result<GTexture>(size_t(entry));

    // The loader keeps the whole atlas picture on the first piece of the atlas file, which is entry 0.
    if (textures_[0]) embedlibData = textures_[0]->getBitmapData();

    if (const Ref<GTexture>& strip = textures_[BLOCK_ENTRY]; strip && strip->texture) {
        for (size_t i = 0; i < colors.size(); ++i) {
            display::Rect rect{double(BLOCK_PITCH * int(i) + 1), 1, BLOCK_SIZE, BLOCK_SIZE};
            blocks_[i] = GTexture::fromGTextrueByGTexture(strip, rect);
        }
    }

    if (!embedlibData) return;
    for (int entry : COPIED) {
        const Ref<GTexture>& piece = textures_[size_t(entry)];
        if (!piece || !piece->frame) continue;
        const display::Rect& f = *piece->frame;
        auto copy = makeRef<platform::Bitmap>(int(f.width), int(f.height), 0);
        copy->copyRect(*embedlibData, int(f.x), int(f.y), int(f.width), int(f.height), 0, 0);
        bitmaps_[size_t(entry)] = std::move(copy);
    }
}
