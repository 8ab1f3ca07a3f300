#pragma once
// The serialised-object encoding of glyph tables. Lists and records live in the document's object table and values
// refer to them by index, so references back to an object (even to one being read) need no ownership cycle.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

struct SerializedValue {
    enum class Type { Undefined, Null, False, True, Integer, Real, Text, List, Record };
    Type type = Type::Undefined;
    int32_t integer = 0;
    double real = 0;
    std::string text;
    int object = -1;  // index into SerializedDocument::objects for lists and records

    // The number held by an integer or a real; nullopt for anything else.
    std::optional<double> number() const;
};

struct SerializedObject {
    bool isRecord = false;
    std::string typeName;                                        // records only; empty for plain records
    std::vector<SerializedValue> indexed;                        // list elements
    std::vector<std::pair<std::string, SerializedValue>> named;  // record members, or a list's named elements

    const SerializedValue* member(std::string_view name) const;  // the first with that name
};

struct SerializedDocument {
    SerializedValue root;
    std::vector<SerializedObject> objects;
};

// One value from the bytes; nullopt when a length, count, marker or table reference is bad, or nesting is too deep.
// Bytes after the value are ignored.
std::optional<SerializedDocument> decodeSerializedObject(std::span<const uint8_t> bytes);
