// CPU bitmaps and the image codecs (SDL_image, which tells the kind of picture from its bytes).
#include "platform/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

// Pictures larger than this are refused rather than allocated.
constexpr int64_t MAX_PIXELS = 8192LL * 8192LL;

// The static local runs its initialiser on the first call only, so both encoders and the decoder
// can call this freely.
void initImage() {
    static bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

// An SDL stream that appends to a byte vector.
struct VectorStream {
    // Borrowed: the vector belongs to the caller and stays filled after the stream is closed.
    std::vector<uint8_t>* out;
    size_t pos = 0;
};

// The callbacks capture nothing, because SDL wants plain function pointers; they find their state
// through data1. The VectorStream must therefore outlive the returned stream.
SDL_RWops* openVectorStream(VectorStream& stream) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &stream;
    rw->size = [](SDL_RWops* ops) -> Sint64 {
        return static_cast<Sint64>(static_cast<VectorStream*>(ops->hidden.unknown.data1)->out->size());
    };
    rw->seek = [](SDL_RWops* ops, Sint64 offset, int whence) -> Sint64 {
        auto* s = static_cast<VectorStream*>(ops->hidden.unknown.data1);
        Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? Sint64(s->pos) : Sint64(s->out->size());
        Sint64 target = base + offset;
        if (target < 0) return -1;
        // The position may go past the end. A read there gives 0, and a write fills the gap with
        // zeros through resize.
        s->pos = static_cast<size_t>(target);
        return target;
    };
    rw->read = [](SDL_RWops* ops, void* ptr, size_t size, size_t num) -> size_t {
        auto* s = static_cast<VectorStream*>(ops->hidden.unknown.data1);
        if (size == 0 || s->pos >= s->out->size()) return 0;
        // Only whole items are counted, as in fread: with 10 bytes left and size 4, n is 2 and the
        // last 2 bytes stay unread.
        size_t n = std::min(num, (s->out->size() - s->pos) / size);
        std::memcpy(ptr, s->out->data() + s->pos, n * size);
        s->pos += n * size;
        return n;
    };
    rw->write = [](SDL_RWops* ops, const void* ptr, size_t size, size_t num) -> size_t {
        auto* s = static_cast<VectorStream*>(ops->hidden.unknown.data1);
        size_t bytes = size * num;
        // Grows only when the write passes the end, so an encoder that seeks back to patch a
        // header overwrites bytes and leaves the length alone.
        if (s->pos + bytes > s->out->size()) s->out->resize(s->pos + bytes);
        std::memcpy(s->out->data() + s->pos, ptr, bytes);
        s->pos += bytes;
        return num;
    };
    rw->close = [](SDL_RWops* ops) -> int {
        SDL_FreeRW(ops);
        return 0;
    };
    return rw;
}

// The surface borrows the bitmap's pixels without copying them, so the bitmap must outlive it and
// must not be resized meanwhile. SDL_FreeSurface leaves such pixels alone.
SDL_Surface* surfaceOf(const Bitmap& bitmap) {
    return SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(bitmap.pixels.data()), bitmap.width, bitmap.height,
                                              32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32);
}

}  // namespace

Bitmap::Bitmap(int w, int h, uint32_t fill) : width(std::max(w, 0)), height(std::max(h, 0)) {
    pixels.assign(static_cast<size_t>(width) * height, fill);
}

void Bitmap::copyRect(const Bitmap& src, int sx, int sy, int w, int h, int dx, int dy) {
    // Cut the rectangle to the source, then to the destination, moving both corners together.
    if (sx < 0) w += sx, dx -= sx, sx = 0;
    if (sy < 0) h += sy, dy -= sy, sy = 0;
    // With dx = -3, w = 10 and sx = 0, three columns fall off the left edge: w becomes 7, sx 3 and
    // dx 0.
    if (dx < 0) w += dx, sx -= dx, dx = 0;
    if (dy < 0) h += dy, sy -= dy, dy = 0;
    // A corner beyond the right or bottom edge makes the remaining size zero or negative, which
    // the test below turns into no copy.
    w = std::min({w, src.width - sx, width - dx});
    h = std::min({h, src.height - sy, height - dy});
    if (w <= 0 || h <= 0) return;
    if (&src == this && sy < dy) {  // overlapping copy downwards: go bottom up
        // With sy = 0, dy = 1 and h = 3, row 2 goes to 3, then 1 to 2, then 0 to 1. Top down, row
        // 1 would be overwritten before it was read. Sideways overlap within a row is left to
        // memmove.
        for (int row = h - 1; row >= 0; --row) {
            std::memmove(&at(dx, dy + row), src.pixels.data() + size_t(sy + row) * src.width + sx, size_t(w) * 4);
        }
        return;
    }
    for (int row = 0; row < h; ++row)
        std::memmove(&at(dx, dy + row), src.pixels.data() + size_t(sy + row) * src.width + sx, size_t(w) * 4);
}

void Bitmap::tile(const Bitmap& src) {
    // An empty src would give a step of 0, and the loops below would not end.
    if (src.empty() || empty()) return;
    for (int y = 0; y < height; y += src.height) {
        // copyRect cuts the last column and row: a width of 10 with a tile 4 wide copies at 0, 4
        // and 8, the last one 2 pixels wide.
        for (int x = 0; x < width; x += src.width) copyRect(src, 0, 0, src.width, src.height, x, y);
    }
}

std::optional<Bitmap> decodeImage(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    initImage();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(std::min<size_t>(bytes.size(), INT32_MAX)));
    if (!rw) return std::nullopt;
    // The 1 hands the stream over to SDL_image, which closes it on failure too, so there is no
    // close here.
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) return std::nullopt;
    std::optional<Bitmap> result;
    // Multiplied in 64 bits so that large sides cannot overflow int. 8192 x 8192 still passes.
    if (int64_t(decoded->w) * decoded->h <= MAX_PIXELS) {
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0);
        if (rgba) {
            Bitmap bitmap(rgba->w, rgba->h);
            SDL_LockSurface(rgba);
            // Copied row by row because a surface's pitch may be longer than width * 4, while
            // Bitmap rows have no padding.
            for (int y = 0; y < rgba->h; ++y) {
                std::memcpy(&bitmap.at(0, y), static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
                            size_t(rgba->w) * 4);
            }
            SDL_UnlockSurface(rgba);
            SDL_FreeSurface(rgba);
            result = std::move(bitmap);
        }
    }
    SDL_FreeSurface(decoded);
    return result;
}

// The encoder writes through the stream into out. An empty result means an empty bitmap or a
// failure, since partial output is cleared.
std::vector<uint8_t> encodePng(const Bitmap& bitmap) {
    std::vector<uint8_t> out;
    if (bitmap.empty()) return out;
    initImage();
    SDL_Surface* surface = surfaceOf(bitmap);
    if (!surface) return out;
    VectorStream stream{&out};
    if (SDL_RWops* rw = openVectorStream(stream)) {
        // The 1 makes SDL_image close the stream, which frees the SDL_RWops but not out.
        if (IMG_SavePNG_RW(surface, rw, 1) != 0) out.clear();
    }
    SDL_FreeSurface(surface);
    return out;
}

// Takes the same path as encodePng, with the same empty result on failure; quality is passed on as
// given.
std::vector<uint8_t> encodeJpeg(const Bitmap& bitmap, int quality) {
    std::vector<uint8_t> out;
    if (bitmap.empty()) return out;
    initImage();
    SDL_Surface* surface = surfaceOf(bitmap);
    if (!surface) return out;
    VectorStream stream{&out};
    if (SDL_RWops* rw = openVectorStream(stream)) {
        if (IMG_SaveJPG_RW(surface, rw, 1, quality) != 0) out.clear();
    }
    SDL_FreeSurface(surface);
    return out;
}

}  // namespace platform
