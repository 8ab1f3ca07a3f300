#pragma once
// The resource container that every file kind but ".txt" is made of, and the header of each kind. A file is read whole
// and checked before anything is taken from it: a length beyond the bytes, a header that does not inflate, bad JSON or
// a bad table reference makes the whole file unreadable (nullopt), never a crash or a partial result.
#include <cstdint>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

enum class FileKind { Picture, Atlas, LargeAtlas, SpriteSheet, Skeleton, GlyphTable, PackedText, PlainText, Unknown };

// The kind named by the url's extension (from its last "."): ".jpg" and ".png" are pictures.
FileKind fileKindOf(std::string_view url);

// Inflated headers and packed texts are refused beyond this size.
constexpr size_t MAX_INFLATED_BYTES = size_t(64) << 20;

struct ResourceContainer {
    std::vector<uint8_t> header;   // inflated
    std::vector<uint8_t> payload;  // as stored
};

// The container layout: n, the zlib header of n bytes, m, the payload of m bytes; bytes after it are ignored.
std::optional<ResourceContainer> readContainer(std::span<const uint8_t> bytes);
// A length-prefixed text that makes up the whole of a header (bytes after it are ignored, as after a container).
std::optional<std::string> readHeaderText(std::span<const uint8_t> header);

// ".jpg", ".png": the picture bytes, PNG or JPEG (the decoder tells them apart).
std::optional<std::vector<uint8_t>> readPicture(std::span<const uint8_t> file);

struct AtlasFrame {
    std::string filename;  // with its extension, as image requests name it
    int32_t x = 0, y = 0, w = 0, h = 0;
};
struct AtlasFile {
    std::vector<AtlasFrame> frames;  // in file order; the first keeps the whole picture when pixels are kept
    std::vector<uint8_t> picture;
};
// ".apj" (a length-prefixed frame list) and ".aupj" (the whole header is the frame list).
std::optional<AtlasFile> readAtlas(std::span<const uint8_t> file, bool large);
// True when every frame lies inside a picture of that size (checked once the picture is decoded).
bool framesInside(const std::vector<AtlasFrame>& frames, int width, int height);

struct SheetFrame {
    int32_t i = 0;  // the frame, from 1, at which the image starts to show; as stored, not doubled
    double x = 0, y = 0, w = 0, h = 0;
    double a = 0, b = 0;  // the image's top-left corner inside the frame box
};
struct SheetDescription {
    double w = 0, h = 0;
    std::vector<SheetFrame> f;
    double offsetX = 0, offsetY = 0;
    std::optional<double> scale;  // present and not 0
};
struct SheetFile {
    SheetDescription description;
    std::vector<uint8_t> picture;
};
// ".cconfig": the frame numbers must start at 1 or later and increase along the list.
std::optional<SheetFile> readSpriteSheet(std::span<const uint8_t> file);

// "key:value,key:value": values are decimal text turned into 32-bit integers, junk giving 0. Later keys win.
std::map<std::string, int32_t> parseAnimationConfig(std::string_view text);
struct SkeletonFile {
    std::map<std::string, int32_t> config;
    std::vector<uint8_t> skeletonData;  // handed to the skeleton decoder unchanged
};
// ".fca".
std::optional<SkeletonFile> readSkeletonFile(std::span<const uint8_t> file);

struct GlyphRecord {
    std::string n;  // one character
    double x = 0, y = 0, w = 0, h = 0;
};
struct GlyphTableFile {
    std::vector<GlyphRecord> glyphs;  // in table order; the first match wins
    std::vector<uint8_t> picture;
};
// ".tbm": a list of records with the members n, x, y, w, h in the serialised-object encoding.
std::optional<GlyphTableFile> readGlyphTable(std::span<const uint8_t> file);

// ".txb": one zlib stream around a container whose payload is UTF-8 text; a byte-order mark is dropped.
std::optional<std::string> readPackedText(std::span<const uint8_t> file);

// zlib stream to bytes; nullopt when it is cut, corrupt or inflates beyond the limit.
std::optional<std::vector<uint8_t>> inflateZlib(std::span<const uint8_t> bytes, size_t limit = MAX_INFLATED_BYTES);
