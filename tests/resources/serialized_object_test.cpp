#include "framework/resources/serialized_object.h"
#include "gtest/gtest.h"

namespace {

using Bytes = std::vector<uint8_t>;
using Type = SerializedValue::Type;

SerializedDocument decode(const Bytes& bytes) {
    auto document = decodeSerializedObject(bytes);
    EXPECT_TRUE(document);
    return document ? *document : SerializedDocument{};
}

TEST(SerializedObject, Scalars) {
    struct Case {
        Bytes bytes;
        Type type;
        double number;
    };
    const Case cases[] = {
        {{0x00}, Type::Undefined, 0},
        {{0x01}, Type::Null, 0},
        {{0x02}, Type::False, 0},
        {{0x03}, Type::True, 0},
        {{0x04, 0x7F}, Type::Integer, 127},
        {{0x04, 0x81, 0x00}, Type::Integer, 128},
        {{0x04, 0x81, 0x80, 0x00}, Type::Integer, 16384},
        {{0x04, 0x80, 0xC0, 0x80, 0x00}, Type::Integer, 1 << 21},        // four bytes: the last gives 8 bits
        {{0x04, 0xBF, 0xFF, 0xFF, 0xFF}, Type::Integer, (1 << 28) - 1},  // largest positive
        {{0x04, 0xFF, 0xFF, 0xFF, 0xFF}, Type::Integer, -1},             // 29-bit two's complement
        {{0x04, 0xC0, 0x80, 0x80, 0x00}, Type::Integer, -(1 << 28)},
        {{0x05, 0x3F, 0xF8, 0, 0, 0, 0, 0, 0}, Type::Real, 1.5},
    };
    for (const Case& c : cases) {
        SerializedDocument d = decode(c.bytes);
        EXPECT_EQ(d.root.type, c.type);
        if (c.type == Type::Integer || c.type == Type::Real) {
            EXPECT_EQ(d.root.number(), c.number);
        }
    }
}

TEST(SerializedObject, TextsEnterAndComeFromTheStringTable) {
    // A list of: "ab", "" (not entered), a reference to string 0, and "c" (string 1) then a reference to it.
    const Bytes bytes = {0x09, 0x0B, 0x01, 0x06, 0x05, 'a', 'b', 0x06, 0x01, 0x06, 0x00, 0x06, 0x03, 'c', 0x06, 0x02};
    SerializedDocument d = decode(bytes);
    ASSERT_EQ(d.root.type, Type::List);
    const auto& items = d.objects[size_t(d.root.object)].indexed;
    ASSERT_EQ(items.size(), 5u);
    const char* expected[] = {"ab", "", "ab", "c", "c"};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(items[i].text, expected[i]);
}

TEST(SerializedObject, ListsWithNamedElementsAndObjectReferences) {
    // A list with one named element "k" = 1 and two indexed elements: a record with extra members, then a
    // reference to the record (object 1) and one to the list itself (object 0).
    const Bytes bytes = {0x09, 0x07, 0x03, 'k', 0x04, 0x01, 0x01,  // list of 3, "k": 1, end of names
                         0x0A, 0x1B, 0x03, 'T', 0x03, 'm',         // record: 1 member, extra members, type "T"
                         0x04, 0x05, 0x03, 'e', 0x03, 0x01,        // m = 5, extra "e" = true, end
                         0x0A, 0x02, 0x09, 0x00};                  // object 1, object 0
    SerializedDocument d = decode(bytes);
    ASSERT_EQ(d.objects.size(), 2u);
    const SerializedObject& list = d.objects[0];
    ASSERT_EQ(list.named.size(), 1u);
    EXPECT_EQ(list.named[0].first, "k");
    ASSERT_EQ(list.indexed.size(), 3u);
    const SerializedObject& record = d.objects[size_t(list.indexed[0].object)];
    EXPECT_TRUE(record.isRecord);
    EXPECT_EQ(record.typeName, "T");
    ASSERT_TRUE(record.member("m"));
    EXPECT_EQ(record.member("m")->integer, 5);
    ASSERT_TRUE(record.member("e"));
    EXPECT_EQ(record.member("e")->type, Type::True);
    EXPECT_EQ(list.indexed[1].object, 1);
    EXPECT_EQ(list.indexed[2].object, 0);
}

TEST(SerializedObject, BadBytesAreRefused) {
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"unknown marker", {0x07}},
        {"integer cut", {0x04, 0x81}},
        {"real cut", {0x05, 0, 0, 0}},
        {"text longer than the bytes", {0x06, 0x07, 'a'}},
        {"string reference out of range", {0x06, 0x00}},
        {"list count beyond the bytes", {0x09, 0xFF, 0xFF, 0xFF, 0x7F, 0x01}},
        {"object reference out of range", {0x09, 0x02}},
        {"record reference to a list", {0x09, 0x03, 0x01, 0x0A, 0x00}},
        {"layout reference out of range", {0x0A, 0x05}},
        {"externalised record", {0x0A, 0x07, 0x01}},
        {"member count beyond the bytes", {0x0A, 0xFF, 0xFF, 0xFF, 0x73, 0x01}},
        {"missing member value", {0x0A, 0x13, 0x01, 0x03, 'a'}},
        {"extra members never ended", {0x0A, 0x0B, 0x01, 0x03, 'a', 0x01}},
    };
    for (const auto& [what, bytes] : cases) EXPECT_FALSE(decodeSerializedObject(bytes)) << what;

    Bytes deep;
    for (int i = 0; i < 100000; ++i) deep.insert(deep.end(), {0x09, 0x03, 0x01});
    deep.push_back(0x01);
    EXPECT_FALSE(decodeSerializedObject(deep));  // nesting is bounded, not a stack overflow
}

}  // namespace
