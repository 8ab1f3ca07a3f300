/*
 * Decodes a binary value, as used by the glyph tables, into a tree whose lists and records sit in
 * one flat vector. Reader::value reads a marker byte and calls the method for that kind, which
 * calls value again for what is nested. Lists and records are named by their index in objects, so
 * shared and cyclic references need no pointers. Strings, traits and objects each have a table
 * filled in reading order, and later references count on that order. A failure anywhere makes the
 * whole decode return nullopt.
 */
#include "framework/resources/serialized_object.h"

#include <bit>
#include <cstring>

namespace {

// Bounds the recursion, so that deeply nested input cannot exhaust the stack. The root is at depth
// 0, and a value at depth 65 is refused.
constexpr int MAX_DEPTH = 64;

struct Trait {
    std::string typeName;
    bool dynamic = false;
    std::vector<std::string> members;
};

class Reader {
  public:
    explicit Reader(std::span<const uint8_t> in) : bytes(in) {}

    bool value(SerializedValue& out, int depth) {
        if (depth > MAX_DEPTH) return false;
        uint8_t marker;
        if (!byte(marker)) return false;
        switch (marker) {
            case 0x00:
                out.type = SerializedValue::Type::Undefined;
                return true;
            case 0x01:
                out.type = SerializedValue::Type::Null;
                return true;
            case 0x02:
                out.type = SerializedValue::Type::False;
                return true;
            case 0x03:
                out.type = SerializedValue::Type::True;
                return true;
            case 0x04: {
                uint32_t u;
                if (!u29(u)) return false;
                out.type = SerializedValue::Type::Integer;
                // The 29-bit number is signed, with bit 28 as its sign: 0x1FFFFFFF becomes -1 and
                // 0x10000000 becomes -268435456.
                out.integer = (u & 0x10000000u) ? int32_t(u) - 0x20000000 : int32_t(u);
                return true;
            }
            case 0x05: {
                if (left() < 8) return false;
                uint64_t bits = 0;
                // The eight bytes are stored with the highest first; shifting them in gives the
                // same bits on any machine.
                for (int i = 0; i < 8; ++i) bits = (bits << 8) | bytes[pos++];
                out.type = SerializedValue::Type::Real;
                out.real = std::bit_cast<double>(bits);
                return true;
            }
            case 0x06:
                out.type = SerializedValue::Type::Text;
                return text(out.text);
            case 0x09:
                out.type = SerializedValue::Type::List;
                return list(out, depth);
            case 0x0A:
                out.type = SerializedValue::Type::Record;
                return record(out, depth);
            default:
                return false;
        }
    }

    std::vector<SerializedObject> objects;

  private:
    size_t left() const { return bytes.size() - pos; }
    bool byte(uint8_t& b) {
        if (pos >= bytes.size()) return false;
        b = bytes[pos++];
        return true;
    }

    // Reads one to four bytes, highest bits first. The first three give 7 bits each and use the
    // top bit to say that another follows; a fourth gives all 8, for 29 in total. So 0x81 0x00 is
    // 128.
    bool u29(uint32_t& value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t b;
            if (!byte(b)) return false;
            if (i == 3) {
                value = (value << 8) | b;
                return true;
            }
            value = (value << 7) | (b & 0x7F);
            if (!(b & 0x80)) return true;
        }
        return true;
    }

    bool text(std::string& out) {
        uint32_t h;
        if (!u29(h)) return false;
        // The low bit tells new text from a reference: 0x07 means three bytes follow, 0x02 means
        // entry 1 of the string table.
        if (!(h & 1)) {
            if ((h >> 1) >= strings.size()) return false;
            out = strings[h >> 1];
            return true;
        }
        const size_t length = h >> 1;
        if (length > left()) return false;
        out.assign(reinterpret_cast<const char*>(bytes.data() + pos), length);
        pos += length;
        // Empty strings take no place in the table; adding one would shift the index of each later
        // string.
        if (!out.empty()) strings.push_back(out);
        return true;
    }

    bool reference(uint32_t h, SerializedValue& out, bool isRecord) {
        // Lists and records share one numbering, so the kind is checked too: a list marker that
        // refers to a record is refused.
        if ((h >> 1) >= objects.size() || objects[h >> 1].isRecord != isRecord) return false;
        out.object = int(h >> 1);
        return true;
    }

    bool namedPairs(int index, int depth) {
        for (;;) {
            std::string name;
            if (!text(name)) return false;
            // An empty name ends the pairs. Repeated names are all kept, in order.
            if (name.empty()) return true;
            SerializedValue v;
            if (!value(v, depth + 1)) return false;
            // The object is looked up again by index after its value is read, because nested
            // values may grow objects and move its elements.
            objects[index].named.emplace_back(std::move(name), std::move(v));
        }
    }

    bool list(SerializedValue& out, int depth) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out, false);
        const size_t count = h >> 1;
        if (count > left()) return false;  // every element takes at least one byte
        const int index = int(objects.size());
        // Registered before its contents are read, so that it gets its number ahead of nested
        // objects and can be referred to from inside itself.
        objects.emplace_back();
        out.object = index;
        if (!namedPairs(index, depth)) return false;
        for (size_t i = 0; i < count; ++i) {
            SerializedValue v;
            if (!value(v, depth + 1)) return false;
            objects[index].indexed.push_back(std::move(v));
        }
        return true;
    }

    bool record(SerializedValue& out, int depth) {
        uint32_t h;
        if (!u29(h)) return false;
        if (!(h & 1)) return reference(h, out, true);
        Trait trait;
        // Bit 1 clear means an earlier trait is used again, with its index in the bits above: 0x01
        // is trait 0, 0x05 is trait 1.
        if (!(h & 2)) {
            if ((h >> 2) >= traits.size()) return false;
            // A copy, since records nested in this one may add to traits and move its storage
            // while the members are being walked.
            trait = traits[h >> 2];
        } else {
            if (h & 4) return false;  // externalised records are not part of the encoding
            trait.dynamic = (h & 8) != 0;
            // For a new trait the bits from 4 up count the members: 0x13 is a fixed record with
            // one member, 0x0B a dynamic one with none.
            const size_t count = h >> 4;
            // Each name takes at least one byte, so this stops a false count before memory is set
            // aside for it.
            if (count > left()) return false;
            if (!text(trait.typeName)) return false;
            trait.members.resize(count);
            for (std::string& member : trait.members)
                if (!text(member)) return false;
            // Added before the member values are read, because a nested record may already refer
            // to this trait.
            traits.push_back(trait);
        }
        const int index = int(objects.size());
        objects.emplace_back();
        objects[index].isRecord = true;
        objects[index].typeName = trait.typeName;
        out.object = index;
        // Fixed members come first, as values in the trait's order without names; a dynamic record
        // then adds name and value pairs.
        for (const std::string& member : trait.members) {
            SerializedValue v;
            if (!value(v, depth + 1)) return false;
            objects[index].named.emplace_back(member, std::move(v));
        }
        return !trait.dynamic || namedPairs(index, depth);
    }

    std::span<const uint8_t> bytes;
    size_t pos = 0;
    std::vector<std::string> strings;
    std::vector<Trait> traits;
};

}  // namespace

// Both number encodings come out as double, so callers need not know which one was stored; other
// types give nullopt, not 0.
std::optional<double> SerializedValue::number() const {
    if (type == Type::Integer) return integer;
    if (type == Type::Real) return real;
    return std::nullopt;
}

// The first of several equal names wins. The pointer leads into named and lasts only while that
// vector is unchanged.
const SerializedValue* SerializedObject::member(std::string_view name) const {
    for (const auto& [key, value] : named)
        if (key == name) return &value;
    return nullptr;
}

std::optional<SerializedDocument> decodeSerializedObject(std::span<const uint8_t> bytes) {
    Reader reader(bytes);
    SerializedDocument document;
    if (!reader.value(document.root, 0)) return std::nullopt;
    // The indices held in root and in nested values refer to this vector, so it must travel with
    // them. Bytes after the root value are ignored.
    document.objects = std::move(reader.objects);
    return document;
}
