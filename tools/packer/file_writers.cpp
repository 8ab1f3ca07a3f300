/*
 * Builds the bytes of the packer's output files in memory. The writers of the file kinds differ in
 * the header they prepare; they hand it with the payload to containerFile, which compresses the
 * header alone. Glyph tables take their header from ObjectWriter, whose string table lasts for one
 * list, so its calls must follow the order of the encoding.
 */
#include "packer/file_writers.h"

#include <zlib.h>

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <unordered_map>

namespace pack {
namespace {

// Highest byte first: 300 becomes 00 00 01 2C.
void put32(Bytes& out, uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(v >> shift));
}

// Writes values of the object encoding, reusing strings and the one record layout by reference.
class ObjectWriter {
  public:
    Bytes out;

    // Spreads a value over one to four bytes, highest bits first; a set top bit says that another
    // byte follows. 300 becomes 82 2C: 300 >> 7 is 2, and 44 is left. A fourth byte has no such
    // flag and carries eight bits, which gives 7 + 7 + 7 + 8 = 29.
    void u29(uint32_t v) {
        if (v >= 0x20000000u) throw std::out_of_range("value beyond 29 bits");
        if (v < 0x80) {
            out.push_back(uint8_t(v));
        } else if (v < 0x4000) {
            out.push_back(uint8_t(v >> 7 | 0x80)), out.push_back(uint8_t(v & 0x7F));
        } else if (v < 0x200000) {
            out.push_back(uint8_t(v >> 14 | 0x80)), out.push_back(uint8_t((v >> 7 & 0x7F) | 0x80));
            out.push_back(uint8_t(v & 0x7F));
        } else {
            out.push_back(uint8_t(v >> 22 | 0x80)), out.push_back(uint8_t((v >> 15 & 0x7F) | 0x80));
            out.push_back(uint8_t((v >> 8 & 0x7F) | 0x80)), out.push_back(uint8_t(v & 0xFF));
        }
    }
    // The lowest bit tells a text written here (1, with its byte length above it) from the index
    // of an earlier one (0). An empty text is just 1 and takes no index; counting it would shift
    // the later indexes.
    void text(const std::string& s) {
        if (s.empty()) return u29(1);
        auto it = strings.find(s);
        if (it != strings.end()) return u29(uint32_t(it->second) << 1);
        strings.emplace(s, strings.size());
        u29(uint32_t(s.size()) << 1 | 1);
        out.insert(out.end(), s.begin(), s.end());
    }
    // Negative values keep their low 29 bits in two's complement, so -1 goes out as FF FF FF FF.
    void integer(int32_t v) {
        if (v < -(1 << 28) || v >= (1 << 28)) throw std::out_of_range("integer beyond 29 bits");
        out.push_back(0x04);
        u29(uint32_t(v) & 0x1FFFFFFFu);
    }
    void textValue(const std::string& s) {
        out.push_back(0x06);
        text(s);
    }

  private:
    std::unordered_map<std::string, size_t> strings;
};

}  // namespace

Bytes zlibCompress(const Bytes& data) {
    // compress2 reads the buffer's capacity from size and leaves the number of bytes used there,
    // so the buffer starts at zlib's worst case and is cut afterwards.
    uLongf size = compressBound(data.size());
    Bytes out(size);
    if (compress2(out.data(), &size, data.data(), data.size(), 9) != Z_OK)
        throw std::runtime_error("zlib compression failed");
    out.resize(size);
    return out;
}

Bytes lengthPrefixed(const std::string& text) {
    if (text.size() > 0xFFFF) throw std::length_error("a length-prefixed text holds at most 65,535 bytes");
    Bytes out = {uint8_t(text.size() >> 8), uint8_t(text.size())};
    out.insert(out.end(), text.begin(), text.end());
    return out;
}

Bytes containerFile(const Bytes& header, const Bytes& payload) {
    const Bytes compressed = zlibCompress(header);
    Bytes out;
    out.reserve(compressed.size() + payload.size() + 8);
    put32(out, uint32_t(compressed.size()));
    out.insert(out.end(), compressed.begin(), compressed.end());
    put32(out, uint32_t(payload.size()));
    out.insert(out.end(), payload.begin(), payload.end());
    return out;
}

Bytes pictureFile(const Bytes& picture) {
    return containerFile(lengthPrefixed(""), picture);
}

Bytes atlasFile(const std::vector<FramePlace>& frames, const Bytes& picture, bool large) {
    nlohmann::json list = nlohmann::json::array();
    for (const FramePlace& f : frames)
        list.push_back({{"filename", f.filename}, {"frame", {{"x", f.x}, {"y", f.y}, {"w", f.w}, {"h", f.h}}}});
    const std::string json = nlohmann::json{{"frames", list}}.dump();
    return containerFile(large ? Bytes(json.begin(), json.end()) : lengthPrefixed(json), picture);
}

Bytes spriteSheetFile(int width, int height, const std::vector<SheetImage>& images, int offsetX, int offsetY,
                      std::optional<double> scale, const Bytes& picture) {
    nlohmann::json f = nlohmann::json::array();
    for (const SheetImage& s : images)
        f.push_back({{"i", s.i}, {"x", s.x}, {"y", s.y}, {"w", s.w}, {"h", s.h}, {"a", s.a}, {"b", s.b}});
    nlohmann::json sheet = {{"w", width}, {"h", height}, {"f", f}, {"offsetX", offsetX}, {"offsetY", offsetY}};
    if (scale) sheet["scale"] = *scale;
    return containerFile(lengthPrefixed(sheet.dump()), picture);
}

Bytes skeletonFile(const std::map<std::string, int32_t>& config, const skeleton::SkeletonData& data) {
    std::string text;
    for (const auto& [key, value] : config) text += (text.empty() ? "" : ",") + key + ":" + std::to_string(value);
    return containerFile(lengthPrefixed(text), skeleton::encodeSkeleton(data));
}

// Member names and glyph texts share one string table: n, x, y, w and h take the indexes 0 to 4,
// so a glyph whose text is x is written as the reference 1 << 1. An empty list writes no layout at
// all.
Bytes encodeGlyphList(const std::vector<Glyph>& glyphs) {
    ObjectWriter w;
    w.out.push_back(0x09);
    w.u29(uint32_t(glyphs.size()) << 1 | 1);
    w.text("");  // no named elements
    bool layoutGiven = false;
    for (const Glyph& g : glyphs) {
        w.out.push_back(0x0A);
        if (!layoutGiven) {
            w.u29(5 << 4 | 0x03);  // a layout in full: five members, no extra members
            w.text("");            // plain record
            for (const char* member : {"n", "x", "y", "w", "h"}) w.text(member);
            layoutGiven = true;
        } else {
            w.u29(0 << 2 | 0x01);  // layout 0
        }
        w.textValue(g.n);
        // In the order of the member names above, as the later records carry no names.
        for (int v : {g.x, g.y, g.w, g.h}) w.integer(v);
    }
    return std::move(w.out);
}

Bytes glyphTableFile(const std::vector<Glyph>& glyphs, const Bytes& picture) {
    return containerFile(encodeGlyphList(glyphs), picture);
}

Bytes packedTextFile(const std::string& text) {
    // containerFile leaves the payload as it is, so the whole container is compressed once more to
    // shrink the text.
    return zlibCompress(containerFile(lengthPrefixed(""), Bytes(text.begin(), text.end())));
}

}  // namespace pack
