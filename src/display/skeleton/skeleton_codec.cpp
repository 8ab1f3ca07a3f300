/*
 * Turns a SkeletonData into a byte payload and back. encodeSkeleton writes the fields through
 * Writer in one fixed order, and decodeSkeleton reads them through Reader in the same order, so a
 * change to one side needs the same change on the other, and in the smallest sizes that bound the
 * counts. Reader keeps a failure flag that stays down once a read fails; later reads then give
 * zeros and empty strings, and the decoder tests the flag at a few points instead of after each
 * read. References into the sub-texture table are checked last, because that table comes after the
 * bones.
 */
#include <algorithm>
#include <bit>
#include <cmath>

#include "display/skeleton/skeleton_data.h"

// Layout (big-endian): see "Skeleton payload" in ARCHITECTURE.md. The reader checks every length, count and index
// against the bytes and the tables read so far, so a cut or corrupt payload gives nullopt.
namespace skeleton {
namespace {

constexpr uint8_t MAGIC[4] = {'L', 'L', 'S', 'K'};
constexpr uint16_t VERSION = 1;

class Writer {
  public:
    std::vector<uint8_t> bytes;
    void u8(uint8_t v) { bytes.push_back(v); }
    void u16(uint16_t v) { u8(uint8_t(v >> 8)), u8(uint8_t(v)); }
    void u32(uint32_t v) { u16(uint16_t(v >> 16)), u16(uint16_t(v)); }
    void i32(int32_t v) { u32(uint32_t(v)); }
    void f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
    // A 16-bit byte count, then the bytes without a terminator. A longer string is cut at 65535
    // bytes, so the count always matches what follows it.
    void text(const std::string& s) {
        const size_t n = std::min<size_t>(s.size(), 0xFFFF);
        u16(uint16_t(n));
        bytes.insert(bytes.end(), s.begin(), s.begin() + static_cast<std::ptrdiff_t>(n));
    }
    void transform(const Transform& t) { f32(t.x), f32(t.y), f32(t.rotation), f32(t.scaleX), f32(t.scaleY); }
};

class Reader {
  public:
    explicit Reader(std::span<const uint8_t> in) : bytes(in) {}
    // Once false it is never set back, so one test after a group of reads covers them all.
    bool ok = true;
    size_t left() const { return bytes.size() - pos; }
    // Asks for n more bytes and moves nothing. Each read ends up here before it touches the span,
    // which is what keeps pos within it.
    bool have(size_t n) {
        if (!ok || left() < n) ok = false;
        return ok;
    }
    uint8_t u8() { return have(1) ? bytes[pos++] : 0; }
    uint16_t u16() {
        // The high byte is read in its own statement because the operands of | have no fixed order
        // of evaluation. The bytes 01 02 give 0x0102 = 258.
        const uint16_t hi = u8();
        return uint16_t(hi << 8 | u8());
    }
    uint32_t u32() {
        const uint32_t hi = u16();
        return hi << 16 | u16();
    }
    int32_t i32() { return int32_t(u32()); }
    float f32() {
        const float v = std::bit_cast<float>(u32());
        // NaN and infinity fail the payload here, so no position, scale or alpha of a decoded
        // skeleton is one of them.
        if (!std::isfinite(v)) ok = false;
        return v;
    }
    std::string text() {
        const size_t n = u16();
        if (!have(n)) return {};
        std::string s(reinterpret_cast<const char*>(bytes.data() + pos), n);
        pos += n;
        return s;
    }
    Transform transform() {
        Transform t;
        // The comma operator runs left to right, so the fields are read in the order
        // Writer::transform wrote them.
        t.x = f32(), t.y = f32(), t.rotation = f32(), t.scaleX = f32(), t.scaleY = f32();
        return t;
    }
    // A count of entries that each take at least `minBytes`: more than the bytes left can hold is corrupt.
    size_t count(size_t raw, size_t minBytes) {
        // Dividing avoids the overflow that raw * minBytes could have. With 100 bytes left and 38
        // per bone, 100 / 38 = 2, so a count of 3 fails. This runs before the resize, so a corrupt
        // count cannot ask for a huge allocation.
        if (ok && raw > left() / minBytes) ok = false;
        return ok ? raw : 0;
    }

  private:
    std::span<const uint8_t> bytes;
    size_t pos = 0;
};

// Smallest encoded sizes, used to bound counts.
constexpr size_t BONE_BYTES = 2 + 2 + 20 + 2 + 8 + 4;
// The terms follow the write order, a text counting only its 2-byte length: name 2, frames 4, rate
// 2, loop 1, track count 2, in all 11. A sum above the true minimum would refuse good payloads;
// one below it only loosens the bound.
constexpr size_t ANIMATION_BYTES = 2 + 4 + 2 + 1 + 2;
constexpr size_t TRACK_BYTES = 2 + 4;
constexpr size_t KEY_BYTES = 4 + 20 + 4;
constexpr size_t SUB_TEXTURE_BYTES = 2 + 16;

}  // namespace

std::vector<uint8_t> encodeSkeleton(const SkeletonData& data) {
    Writer w;
    w.bytes.assign(std::begin(MAGIC), std::end(MAGIC));
    w.u16(VERSION);
    w.text(data.name);
    w.u16(uint16_t(data.bones.size()));
    for (const Bone& bone : data.bones) {
        w.text(bone.name);
        // The root's -1 is stored as 0xFFFF and comes back as -1 through the int16_t cast in the
        // decoder.
        w.u16(uint16_t(int16_t(bone.parent)));
        w.transform(bone.rest);
        w.text(bone.part);
        w.f32(bone.partPivotX), w.f32(bone.partPivotY);
        w.i32(bone.drawOrder);
    }
    w.u16(uint16_t(data.animations.size()));
    for (const Animation& animation : data.animations) {
        w.text(animation.name);
        w.i32(animation.frames);
        w.u16(uint16_t(animation.frameRate));
        w.u8(animation.loop ? 1 : 0);
        w.u16(uint16_t(animation.tracks.size()));
        for (const Track& track : animation.tracks) {
            w.u16(uint16_t(track.bone));
            w.u32(uint32_t(track.keys.size()));
            for (const Key& key : track.keys) {
                w.i32(key.frame);
                w.transform(key.pose);
                w.f32(key.alpha);
            }
        }
    }
    w.text(data.atlas.name);
    w.u16(uint16_t(data.atlas.subTextures.size()));
    for (const SubTexture& sub : data.atlas.subTextures) {
        w.text(sub.name);
        w.i32(sub.x), w.i32(sub.y), w.i32(sub.width), w.i32(sub.height);
    }
    w.u32(uint32_t(data.atlasImage.width));
    w.u32(uint32_t(data.atlasImage.height));
    for (uint32_t p : data.atlasImage.pixels)
        w.u8(platform::red(p)), w.u8(platform::green(p)), w.u8(platform::blue(p)), w.u8(platform::alpha(p));
    // A member of a local is not moved implicitly on return, so without std::move the whole buffer
    // would be copied.
    return std::move(w.bytes);
}

std::optional<SkeletonData> decodeSkeleton(std::span<const uint8_t> bytes) {
    Reader r(bytes);
    for (uint8_t m : MAGIC)
        if (r.u8() != m) return std::nullopt;
    if (r.u16() != VERSION) return std::nullopt;
    SkeletonData data;
    data.name = r.text();
    data.bones.resize(r.count(r.u16(), BONE_BYTES));
    for (size_t i = 0; i < data.bones.size() && r.ok; ++i) {
        Bone& bone = data.bones[i];
        bone.name = r.text();
        bone.parent = int16_t(r.u16());
        // Bone 0 can only have -1, and bone 2 can have -1, 0 or 1. This rules out cycles and lets
        // a single pass in order find each parent already handled.
        if (bone.parent < -1 || bone.parent >= int(i)) return std::nullopt;  // parents precede their children
        bone.rest = r.transform();
        bone.part = r.text();
        bone.partPivotX = r.f32(), bone.partPivotY = r.f32();
        bone.drawOrder = r.i32();
    }
    data.animations.resize(r.count(r.u16(), ANIMATION_BYTES));
    for (Animation& animation : data.animations) {
        // Leaving the loop is enough: the flag is down, and the test after the image size returns
        // nullopt.
        if (!r.ok) break;
        animation.name = r.text();
        animation.frames = r.i32();
        animation.frameRate = r.u16();
        const uint8_t loop = r.u8();
        if (animation.frames < 1 || animation.frameRate < 1 || loop > 1) return std::nullopt;
        animation.loop = loop == 1;
        animation.tracks.resize(r.count(r.u16(), TRACK_BYTES));
        for (Track& track : animation.tracks) {
            track.bone = r.u16();
            if (r.ok && size_t(track.bone) >= data.bones.size()) return std::nullopt;
            track.keys.resize(r.count(r.u32(), KEY_BYTES));
            for (size_t k = 0; k < track.keys.size() && r.ok; ++k) {
                Key& key = track.keys[k];
                key.frame = r.i32();
                // Frames must rise strictly and the end is included: with 24 frames, keys at 0 and
                // 24 are both valid. A repeated frame is refused, since it would leave two keys
                // with no distance between them.
                if (key.frame < 0 || key.frame > animation.frames || (k > 0 && key.frame <= track.keys[k - 1].frame))
                    return std::nullopt;
                key.pose = r.transform();
                key.alpha = r.f32();
            }
        }
    }
    data.atlas.name = r.text();
    data.atlas.subTextures.resize(r.count(r.u16(), SUB_TEXTURE_BYTES));
    for (SubTexture& sub : data.atlas.subTextures) {
        sub.name = r.text();
        sub.x = r.i32(), sub.y = r.i32(), sub.width = r.i32(), sub.height = r.i32();
    }
    const uint32_t width = r.u32(), height = r.u32();
    // The size limits are tested first, so the product stays small. The pixels must fill the rest
    // exactly: a 2 by 3 image needs 24 bytes left, and a trailing byte is refused just as a
    // missing one is.
    if (!r.ok || width > 4096 || height > 4096 || uint64_t(width) * height * 4 != r.left()) return std::nullopt;
    // The sums are made in 64 bits, so a large x plus a large width cannot wrap round and pass.
    for (const SubTexture& sub : data.atlas.subTextures)
        if (sub.x < 0 || sub.y < 0 || sub.width < 0 || sub.height < 0 || int64_t(sub.x) + sub.width > width ||
            int64_t(sub.y) + sub.height > height)
            return std::nullopt;
    for (const Bone& bone : data.bones)
        if (!bone.part.empty() && std::none_of(data.atlas.subTextures.begin(), data.atlas.subTextures.end(),
                                               [&](const SubTexture& s) { return s.name == bone.part; }))
            return std::nullopt;
    data.atlasImage.width = int(width);
    data.atlasImage.height = int(height);
    data.atlasImage.pixels.resize(size_t(width) * height);
    for (uint32_t& p : data.atlasImage.pixels) {
        const uint8_t red = r.u8(), green = r.u8(), blue = r.u8(), alpha = r.u8();
        p = platform::rgba(red, green, blue, alpha);
    }
    if (!r.ok) return std::nullopt;
    return data;
}

}  // namespace skeleton
