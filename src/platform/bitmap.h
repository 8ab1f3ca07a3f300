#pragma once
// A CPU picture: straight (not premultiplied) RGBA, one uint32_t per pixel as 0xAABBGGRR in memory order R,G,B,A.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row-major, width * height

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0);
    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    uint32_t& at(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    // Copies src's rectangle (sx, sy, w, h) to (dx, dy); parts outside either bitmap are clipped.
    void copyRect(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy);
    // Fills this bitmap by repeating src from the origin.
    void tile(const Bitmap& src);
};

// Pixel helpers.
constexpr uint32_t rgba(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return uint32_t(r) | (uint32_t(g) << 8) | (uint32_t(b) << 16) | (uint32_t(a) << 24);
}
constexpr uint8_t red(uint32_t p) {
    return p & 0xFF;
}
constexpr uint8_t green(uint32_t p) {
    return (p >> 8) & 0xFF;
}
constexpr uint8_t blue(uint32_t p) {
    return (p >> 16) & 0xFF;
}
constexpr uint8_t alpha(uint32_t p) {
    return (p >> 24) & 0xFF;
}

// PNG or JPEG bytes to a bitmap; nullopt when the bytes are not a picture.
std::optional<Bitmap> decodeImage(std::span<const uint8_t> bytes);
// A bitmap as PNG bytes (for screenshots and the packer).
std::vector<uint8_t> encodePng(const Bitmap& bitmap);
std::vector<uint8_t> encodeJpeg(const Bitmap& bitmap, int quality = 90);

}  // namespace platform
