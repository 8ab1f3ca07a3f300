/*
 * Decodes a PNG held in memory with cairo and returns its pixels as straight RGBA. Cairo pulls the
 * bytes through readBytes, whose position lives in a Source on decodePng's stack, and yields
 * premultiplied pixels, which are then divided by their alpha. A picture cairo can't read gives
 * nullopt.
 */
#include "packer/png_read.h"

#include <cairo.h>

#include <algorithm>
#include <cstring>

namespace pack {
namespace {

struct Source {
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

cairo_status_t readBytes(void* closure, unsigned char* data, unsigned int length) {
    auto* source = static_cast<Source*>(closure);
    // Too few bytes left is an error, not a partial read, and pos moves only after a full copy.
    if (source->bytes.size() - source->pos < length) return CAIRO_STATUS_READ_ERROR;
    std::memcpy(data, source->bytes.data() + source->pos, length);
    source->pos += length;
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace

std::optional<platform::Bitmap> decodePng(std::span<const uint8_t> bytes) {
    Source source{bytes};
    cairo_surface_t* surface = cairo_image_surface_create_from_png_stream(readBytes, &source);
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return std::nullopt;
    }
    cairo_surface_flush(surface);
    platform::Bitmap out;
    out.width = cairo_image_surface_get_width(surface);
    out.height = cairo_image_surface_get_height(surface);
    out.pixels.resize(size_t(out.width) * out.height);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const bool hasAlpha = cairo_image_surface_get_format(surface) == CAIRO_FORMAT_ARGB32;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            const uint32_t p = reinterpret_cast<const uint32_t*>(data + size_t(y) * stride)[x];
            const uint32_t a = hasAlpha ? p >> 24 : 255;
            // Undoes the premultiplying with rounding: a stored 64 at alpha 128 becomes (64 * 255
            // + 64) / 128 = 128. Alpha 0 gives 0 without dividing.
            auto straight = [a](uint32_t c) { return uint8_t(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0); };
            out.pixels[size_t(y) * out.width + x] =
                platform::rgba(straight(p >> 16 & 0xFF), straight(p >> 8 & 0xFF), straight(p & 0xFF), uint8_t(a));
        }
    cairo_surface_destroy(surface);
    return out;
}

}  // namespace pack
