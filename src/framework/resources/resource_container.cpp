/*
 * Turns the raw bytes of resource files into plain structures, without touching textures or the
 * cache. Most kinds share one container, a compressed header followed by a payload:
 * readContainer() splits it, a reader for the kind interprets the header, and the payload is
 * passed on undecoded. Packed text wraps that container in one more compressed layer. Sizes and
 * numbers are checked before use, and a file that breaks a rule gives an empty optional as a
 * whole, never a partial result.
 */
#include "framework/resources/resource_container.h"

#include <zlib.h>

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "framework/resources/serialized_object.h"
#include "platform/json.h"
#include "platform/numbers.h"
#include "platform/utf8_text.h"

namespace {

using Json = nlohmann::json;

// Reads four bytes, highest first: 00 00 01 02 gives 258. The bound is tested by subtraction
// because pos + 4 could wrap, and the bytes are widened to unsigned before shifting so that a high
// first byte does not overflow an int.
bool readInt32(std::span<const uint8_t> bytes, size_t pos, int32_t& out) {
    if (pos > bytes.size() || bytes.size() - pos < 4) return false;
    out = int32_t(uint32_t(bytes[pos]) << 24 | uint32_t(bytes[pos + 1]) << 16 | uint32_t(bytes[pos + 2]) << 8 |
                  uint32_t(bytes[pos + 3]));
    return true;
}

// Nesting depth is checked on the text before the parser builds anything. Syntax errors come back
// as a discarded value, not as an exception.
std::optional<Json> parseJson(std::string_view text) {
    if (platform::jsonNestsTooDeep(text)) return std::nullopt;
    Json json = Json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return std::nullopt;
    return json;
}

// A JSON number that is finite; whole numbers in range when `whole` is asked.
bool jsonNumber(const Json& object, const char* key, double& out) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return false;
    out = it->get<double>();
    return std::isfinite(out);
}

// The range is checked while the value is still a double, before it is narrowed; jsonNumber() has
// already refused infinities.
bool jsonPixel(const Json& object, const char* key, int32_t& out) {
    double value;
    if (!jsonNumber(object, key, value) || value < 0 || value > std::numeric_limits<int32_t>::max()) return false;
    out = toInt32(value);
    return true;
}

// One malformed element rejects the whole list. Keys that are not asked for are ignored, and an
// empty array is a valid list without frames.
std::optional<std::vector<AtlasFrame>> readFrameList(std::string_view text) {
    auto json = parseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    auto list = json->find("frames");
    if (list == json->end() || !list->is_array()) return std::nullopt;
    std::vector<AtlasFrame> frames;
    frames.reserve(list->size());
    for (const Json& element : *list) {
        if (!element.is_object()) return std::nullopt;
        auto name = element.find("filename");
        auto frame = element.find("frame");
        if (name == element.end() || !name->is_string() || frame == element.end() || !frame->is_object())
            return std::nullopt;
        AtlasFrame out{.filename = name->get<std::string>()};
        if (!jsonPixel(*frame, "x", out.x) || !jsonPixel(*frame, "y", out.y) || !jsonPixel(*frame, "w", out.w) ||
            !jsonPixel(*frame, "h", out.h))
            return std::nullopt;
        frames.push_back(std::move(out));
    }
    return frames;
}

// The size and the frame list are required. The offsets and the scale may be absent, but once
// present they must be numbers.
std::optional<SheetDescription> readSheetDescription(std::string_view text) {
    auto json = parseJson(text);
    if (!json || !json->is_object()) return std::nullopt;
    SheetDescription sheet;
    if (!jsonNumber(*json, "w", sheet.w) || !jsonNumber(*json, "h", sheet.h) || sheet.w <= 0 || sheet.h <= 0)
        return std::nullopt;
    if (json->contains("offsetX") && !jsonNumber(*json, "offsetX", sheet.offsetX)) return std::nullopt;
    if (json->contains("offsetY") && !jsonNumber(*json, "offsetY", sheet.offsetY)) return std::nullopt;
    double scale = 0;
    if (json->contains("scale")) {
        if (!jsonNumber(*json, "scale", scale)) return std::nullopt;
        // A scale of 0 is treated like an absent one and leaves the default of SheetDescription.
        if (scale != 0) sheet.scale = scale;
    }
    auto list = json->find("f");
    if (list == json->end() || !list->is_array()) return std::nullopt;
    int32_t last = 0;
    for (const Json& element : *list) {
        if (!element.is_object()) return std::nullopt;
        SheetFrame frame;
        double i;
        // Indices must be whole, start at 1 or higher and rise strictly: 1, 2, 5 passes, while 0
        // or a repeated 2 rejects the sheet. The upper limit leaves room for makeSheet(), which
        // doubles them. jsonNumber() has to come first, since it is what sets i.
        if (!jsonNumber(element, "i", i) || i != std::floor(i) || i <= last || i > (1 << 29)) return std::nullopt;
        frame.i = last = int32_t(i);
        if (!jsonNumber(element, "x", frame.x) || !jsonNumber(element, "y", frame.y) ||
            !jsonNumber(element, "w", frame.w) || !jsonNumber(element, "h", frame.h) ||
            !jsonNumber(element, "a", frame.a) || !jsonNumber(element, "b", frame.b))
            return std::nullopt;
        // Frames are held to the stated sheet size, not the picture's; makeSheet() later requires
        // the two to be equal. Only the position and size are limited, so a and b may be negative.
        if (frame.x < 0 || frame.y < 0 || frame.w < 0 || frame.h < 0 || frame.x + frame.w > sheet.w ||
            frame.y + frame.h > sheet.h)
            return std::nullopt;
        sheet.f.push_back(frame);
    }
    return sheet;
}

// The header is a serialized list of records. Nested values are stored as indices into
// document->objects, so the type of a value is checked before its index is followed.
std::optional<std::vector<GlyphRecord>> readGlyphs(std::span<const uint8_t> header) {
    auto document = decodeSerializedObject(header);
    if (!document || document->root.type != SerializedValue::Type::List) return std::nullopt;
    const SerializedObject& list = document->objects[size_t(document->root.object)];
    std::vector<GlyphRecord> glyphs;
    glyphs.reserve(list.indexed.size());
    for (const SerializedValue& element : list.indexed) {
        if (element.type != SerializedValue::Type::Record) return std::nullopt;
        const SerializedObject& record = document->objects[size_t(element.object)];
        const SerializedValue* n = record.member("n");
        if (!n || n->type != SerializedValue::Type::Text || charCount(n->text) != 1) return std::nullopt;
        GlyphRecord glyph{.n = n->text};
        // The two arrays run in parallel, so their order must stay the same.
        double* fields[] = {&glyph.x, &glyph.y, &glyph.w, &glyph.h};
        const char* names[] = {"x", "y", "w", "h"};
        for (int k = 0; k < 4; ++k) {
            const SerializedValue* v = record.member(names[k]);
            auto number = v ? v->number() : std::nullopt;
            if (!number || !std::isfinite(*number) || *number < 0) return std::nullopt;
            *fields[k] = *number;
        }
        glyphs.push_back(std::move(glyph));
    }
    return glyphs;
}

}  // namespace

// Only the part from the last dot counts, and case matters: "a.b.png" is a picture, "a.PNG" is
// unknown. A dot in a directory name before a file without a suffix also ends as unknown, because
// the rest of the path is compared with it.
FileKind fileKindOf(std::string_view url) {
    const size_t dot = url.rfind('.');
    if (dot == std::string_view::npos) return FileKind::Unknown;
    const std::string_view ext = url.substr(dot);
    if (ext == ".jpg" || ext == ".png") return FileKind::Picture;
    if (ext == ".apj") return FileKind::Atlas;
    if (ext == ".aupj") return FileKind::LargeAtlas;
    if (ext == ".cconfig") return FileKind::SpriteSheet;
    if (ext == ".fca") return FileKind::Skeleton;
    if (ext == ".tbm") return FileKind::GlyphTable;
    if (ext == ".txb") return FileKind::PackedText;
    if (ext == ".txt") return FileKind::PlainText;
    return FileKind::Unknown;
}

// Succeeds only when the stream reaches its own end, so input that was cut short fails even if
// part of it was unpacked. Output above the limit fails as well, which bounds the memory a small
// input can claim.
std::optional<std::vector<uint8_t>> inflateZlib(std::span<const uint8_t> bytes, size_t limit) {
    // zlib counts its input in uInt; a longer buffer is refused because the cast below would
    // silently shorten it.
    if (bytes.size() > std::numeric_limits<uInt>::max()) return std::nullopt;
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) return std::nullopt;
    stream.next_in = const_cast<Bytef*>(bytes.data());
    stream.avail_in = uInt(bytes.size());
    std::vector<uint8_t> out;
    uint8_t chunk[16384];
    int status;
    do {
        stream.next_out = chunk;
        stream.avail_out = sizeof chunk;
        status = inflate(&stream, Z_NO_FLUSH);
        if (status != Z_OK && status != Z_STREAM_END) break;  // corrupt, or cut short (no progress possible)
        const size_t produced = sizeof chunk - stream.avail_out;
        if (out.size() + produced > limit) {
            // Overwrites the status because this very chunk may have ended the stream, and
            // Z_STREAM_END would then pass as success below.
            status = Z_MEM_ERROR;
            break;
        }
        out.insert(out.end(), chunk, chunk + produced);
    } while (status != Z_STREAM_END);
    // Both the normal end and the breaks arrive here, so zlib's state is freed on each path.
    inflateEnd(&stream);
    if (status != Z_STREAM_END) return std::nullopt;
    return out;
}

// The layout is a 4-byte length n, n bytes of compressed header, a 4-byte length m and m bytes of
// payload. With n 20, the second length sits at offset 24 and the payload starts at 28. Bytes
// after the payload are ignored.
std::optional<ResourceContainer> readContainer(std::span<const uint8_t> bytes) {
    int32_t n, m;
    // The order of the tests matters: a successful readInt32() proves that at least 4 bytes exist,
    // so the subtraction cannot wrap. The next line relies on the same for 8 + n.
    if (!readInt32(bytes, 0, n) || n < 0 || size_t(n) > bytes.size() - 4) return std::nullopt;
    if (!readInt32(bytes, 4 + size_t(n), m) || m < 0 || size_t(m) > bytes.size() - 8 - size_t(n)) return std::nullopt;
    auto header = inflateZlib(bytes.subspan(4, size_t(n)));
    if (!header) return std::nullopt;
    const auto payload = bytes.subspan(8 + size_t(n), size_t(m));
    return ResourceContainer{std::move(*header), {payload.begin(), payload.end()}};
}

// The text follows a 2-byte length, high byte first, so 01 02 announces 258 bytes. Anything after
// the text is ignored.
std::optional<std::string> readHeaderText(std::span<const uint8_t> header) {
    if (header.size() < 2) return std::nullopt;
    const size_t length = size_t(header[0]) << 8 | header[1];
    if (length > header.size() - 2) return std::nullopt;
    return std::string(reinterpret_cast<const char*>(header.data() + 2), length);
}

// The header text must be readable for the file to count as a picture, though its content is not
// used.
std::optional<std::vector<uint8_t>> readPicture(std::span<const uint8_t> file) {
    auto container = readContainer(file);
    if (!container || !readHeaderText(container->header)) return std::nullopt;
    return std::move(container->payload);
}

std::optional<AtlasFile> readAtlas(std::span<const uint8_t> file, bool large) {
    auto container = readContainer(file);
    if (!container) return std::nullopt;
    std::optional<std::string> text;
    // A large atlas uses the whole header as its text, without the 2-byte length, and so is not
    // bound to that prefix's 65535 bytes.
    if (large)
        text.emplace(container->header.begin(), container->header.end());
    else
        text = readHeaderText(container->header);
    if (!text) return std::nullopt;
    auto frames = readFrameList(*text);
    if (!frames) return std::nullopt;
    return AtlasFile{std::move(*frames), std::move(container->payload)};
}

// Checks only the right and bottom edges, since jsonPixel() lets no negative value through. A
// frame may end exactly at the edge; the sum is 64-bit because two int32_t values can overflow.
bool framesInside(const std::vector<AtlasFrame>& frames, int width, int height) {
    for (const AtlasFrame& f : frames)
        if (int64_t(f.x) + f.w > width || int64_t(f.y) + f.h > height) return false;
    return true;
}

std::optional<SheetFile> readSpriteSheet(std::span<const uint8_t> file) {
    auto container = readContainer(file);
    if (!container) return std::nullopt;
    auto text = readHeaderText(container->header);
    if (!text) return std::nullopt;
    auto description = readSheetDescription(*text);
    if (!description) return std::nullopt;
    return SheetFile{std::move(*description), std::move(container->payload)};
}

// "a:8,b:6" gives a = 8 and b = 6. Pieces without a colon are skipped, so an empty text gives an
// empty map; a repeated name keeps its last value, and the first colon of a piece separates name
// from number.
std::map<std::string, int32_t> parseAnimationConfig(std::string_view text) {
    std::map<std::string, int32_t> config;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find(',', start);
        if (end == std::string_view::npos) end = text.size();
        const std::string_view pair = text.substr(start, end - start);
        const size_t colon = pair.find(':');
        if (colon != std::string_view::npos)
            config[std::string(pair.substr(0, colon))] = toInt32(parseDouble(pair.substr(colon + 1)));
        start = end + 1;
    }
    return config;
}

std::optional<SkeletonFile> readSkeletonFile(std::span<const uint8_t> file) {
    auto container = readContainer(file);
    if (!container) return std::nullopt;
    auto text = readHeaderText(container->header);
    if (!text) return std::nullopt;
    return SkeletonFile{parseAnimationConfig(*text), std::move(container->payload)};
}

// The header is the serialized list itself, with no length before it. Whether the glyphs lie
// inside the picture is checked in makeGlyphTable(), once the picture is decoded.
std::optional<GlyphTableFile> readGlyphTable(std::span<const uint8_t> file) {
    auto container = readContainer(file);
    if (!container) return std::nullopt;
    auto glyphs = readGlyphs(container->header);
    if (!glyphs) return std::nullopt;
    return GlyphTableFile{std::move(*glyphs), std::move(container->payload)};
}

// The file is inflated once to reveal the container, whose header is then inflated again by
// readContainer(). The payload is the text; the header only has to be readable.
std::optional<std::string> readPackedText(std::span<const uint8_t> file) {
    auto inflated = inflateZlib(file);
    if (!inflated) return std::nullopt;
    auto container = readContainer(*inflated);
    if (!container || !readHeaderText(container->header)) return std::nullopt;
    std::string text(container->payload.begin(), container->payload.end());
    // Drops the UTF-8 byte order mark, which in a data table would otherwise become part of the
    // first column's name.
    if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
    return text;
}
