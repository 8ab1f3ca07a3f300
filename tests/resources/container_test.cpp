/*
 * Builds resource files in memory, byte by byte, and checks that the readers return exact values
 * for well-formed ones and refuse damaged ones. Helpers nest to make a file: a text may get a
 * length prefix, is packed into a zlib stream, and is joined with a payload into a container. Each
 * test passes such bytes straight to a reader and looks at the result, which tests false when the
 * file is refused. Nothing here touches the disk or depends on an earlier test. Some streams are
 * stored uncompressed by hand, so those files do not rely on the compressor.
 */
#include <zlib.h>

#include <random>

#include "framework/resources/resource_container.h"
#include "framework/resources/serialized_object.h"
#include "gtest/gtest.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Most significant byte first, made with shifts so that the byte order of the host does not
// matter: 13 gives 00 00 00 0D.
Bytes be32(uint32_t v) {
    return {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
}

// Joins the parts in the order given; an empty part adds nothing.
Bytes cat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// A zlib stream of one stored block, written out by hand (no compressor involved).
Bytes storedZlib(const Bytes& data) {
    // Adler-32, the checksum that ends a zlib stream. The second sum must use the already updated
    // first one, hence the order around the comma. For the data 00 00, a stays 1 while b goes 1,
    // 2, so the stream ends in 00 02 00 01.
    uint32_t a = 1, b = 0;
    for (uint8_t byte : data) a = (a + byte) % 65521, b = (b + a) % 65521;
    // A stored block has a 16-bit length, so the data passed in must stay below 65536 bytes.
    const uint16_t len = uint16_t(data.size());
    // Two bytes of zlib header, then 01 for a final stored block, then the length and its
    // complement, low byte first: two bytes of data give 02 00 FD FF.
    Bytes out = {0x78, 0x01, 0x01, uint8_t(len), uint8_t(len >> 8), uint8_t(~len), uint8_t(uint16_t(~len) >> 8)};
    out.insert(out.end(), data.begin(), data.end());
    // The checksum goes high byte first, the reverse of the block length above.
    return cat({out, be32(b << 16 | a)});
}

Bytes deflated(const Bytes& data) {
    // compressBound gives the worst-case size. compress then overwrites size with the real one,
    // and the buffer has to be cut to it, or the stream would be followed by leftover zero bytes.
    uLongf size = compressBound(data.size());
    Bytes out(size);
    compress(out.data(), &size, data.data(), data.size());
    out.resize(size);
    return out;
}
// Takes the characters as raw bytes; neither a terminator nor a length prefix is added.
Bytes deflated(const std::string& text) {
    return deflated(Bytes(text.begin(), text.end()));
}

// Two sections, each led by a four-byte count. The first count is the size of the header as
// packed, not of the text inside it, and the payload is stored without compression.
Bytes container(const Bytes& zlibHeader, const Bytes& payload) {
    return cat({be32(uint32_t(zlibHeader.size())), zlibHeader, be32(uint32_t(payload.size())), payload});
}

// The length takes two bytes, high byte first, so the text may have at most 65535 bytes. "abc"
// becomes 00 03 61 62 63, and an empty text still takes two zero bytes.
Bytes prefixed(const std::string& text) {
    Bytes out = {uint8_t(text.size() >> 8), uint8_t(text.size())};
    for (char c : text) out.push_back(uint8_t(c));
    return out;
}

// Just the eight-byte PNG signature with no image behind it. That is enough here because the tests
// compare payload bytes and never look at pixels.
const Bytes PNG = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};

TEST(Container, ReadsAFileWrittenOutByHand) {
    // n = 13, a stored zlib stream of the empty length-prefixed text, m = 4, the payload, then two stray bytes.
    const Bytes file = {0x00, 0x00, 0x00, 0x0D, 0x78, 0x01, 0x01, 0x02, 0x00, 0xFD, 0xFF, 0x00, 0x00, 0x00,
                        0x02, 0x00, 0x01, 0x00, 0x00, 0x00, 0x04, 0x89, 'P',  'N',  'G',  0xEE, 0xEE};
    auto container = readContainer(file);
    ASSERT_TRUE(container);
    // The container level inflates the header but leaves the length prefix in place; taking it off
    // is left to the readers of each kind.
    EXPECT_EQ(container->header, (Bytes{0x00, 0x00}));
    // The count of 4 decides where the payload ends, so the two stray bytes neither join it nor
    // make the file unreadable.
    EXPECT_EQ(container->payload, (Bytes{0x89, 'P', 'N', 'G'}));
    auto picture = readPicture(file);
    ASSERT_TRUE(picture);
    EXPECT_EQ(*picture, (Bytes{0x89, 'P', 'N', 'G'}));
    // Checks the helper against the same hand-written stream, which covers bytes 4 to 16, so the
    // later tests can lean on storedZlib.
    EXPECT_EQ(storedZlib({0, 0}), Bytes(file.begin() + 4, file.begin() + 17));
}

TEST(Container, FileKindsFollowTheLastExtension) {
    // Rows to keep in mind when changing the rule: a dot in a folder name does not count, and of
    // two extensions the last decides, so "a.png.bak" is not a picture.
    const std::pair<const char*, FileKind> cases[] = {
        {"map/map3.jpg", FileKind::Picture},
        {"icon/1.png", FileKind::Picture},
        {"a/b.apj", FileKind::Atlas},
        {"icon/icon_p.aupj", FileKind::LargeAtlas},
        {"effect/mag1.cconfig", FileKind::SpriteSheet},
        {"role/c1.fca", FileKind::Skeleton},
        {"embeds/GBlankFont.tbm", FileKind::GlyphTable},
        {"txt/item.txb", FileKind::PackedText},
        {"a.b/readme.txt", FileKind::PlainText},
        {"a.png.bak", FileKind::Unknown},
        {"noext", FileKind::Unknown},
    };
    for (const auto& [url, kind] : cases) EXPECT_EQ(fileKindOf(url), kind) << url;
}

TEST(Container, AtlasFrameListsInBothKinds) {
    // The first frame carries "rotated" and the root carries "meta". Neither is checked below, but
    // their presence must not make the list unreadable.
    const std::string json =
        R"({"frames":[{"filename":"icon0.jpg","frame":{"x":0,"y":0,"w":54,"h":24},"rotated":false},)"
        R"({"filename":"icon0.png","frame":{"x":56,"y":0,"w":90,"h":40}}],"meta":{}})";
    // The flag picks the kind: false expects a length prefix before the JSON, true expects the
    // bare JSON.
    auto small = readAtlas(container(deflated(prefixed(json)), PNG), false);
    ASSERT_TRUE(small);
    ASSERT_EQ(small->frames.size(), 2u);
    EXPECT_EQ(small->frames[0].filename, "icon0.jpg");
    EXPECT_EQ(small->frames[1].x, 56);
    EXPECT_EQ(small->frames[1].h, 40);
    EXPECT_EQ(small->picture, PNG);
    // The second frame reaches from x 56 to 56 + 90 = 146 and down to 40, so a picture of 146 by
    // 40 just holds it and one of 145 is a pixel short.
    EXPECT_TRUE(framesInside(small->frames, 146, 40));
    EXPECT_FALSE(framesInside(small->frames, 145, 40));

    auto large = readAtlas(container(deflated(json), PNG), true);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->frames.size(), 2u);
    // Each kind refuses the other's header: the prefix is not JSON, and JSON is not a prefix of its own length.
    EXPECT_FALSE(readAtlas(container(deflated(json), PNG), false));
}

TEST(Container, SpriteSheetDescription) {
    const std::string json =
        R"({"w":64,"h":32,"offsetX":16,"offsetY":30,"scale":2,"f":[)"
        R"({"i":1,"x":0,"y":0,"w":32,"h":32,"a":0,"b":0},{"i":3,"x":32,"y":0,"w":32,"h":32,"a":1,"b":2}]})";
    auto sheet = readSpriteSheet(container(deflated(prefixed(json)), PNG));
    ASSERT_TRUE(sheet);
    EXPECT_EQ(sheet->description.w, 64);
    EXPECT_EQ(sheet->description.offsetY, 30);
    EXPECT_EQ(sheet->description.scale, 2.0);
    ASSERT_EQ(sheet->description.f.size(), 2u);
    // Frame numbers may have gaps: the entry at position 1 carries number 3, so a position in f is
    // not a frame number.
    EXPECT_EQ(sheet->description.f[1].i, 3);
    EXPECT_EQ(sheet->description.f[1].b, 2);

    const std::string noScale = R"({"w":8,"h":8,"offsetX":0,"offsetY":0,"scale":0,"f":[]})";
    auto plain = readSpriteSheet(container(deflated(prefixed(noScale)), PNG));
    ASSERT_TRUE(plain);
    // A scale written as 0 tests false once read, and an empty frame list is accepted.
    EXPECT_FALSE(plain->description.scale);
}

TEST(Container, AnimationConfigPairs) {
    // Uses at() below, which throws for a missing key, so each check also proves that the pair was
    // kept.
    auto config = parseAnimationConfig("offsetX:12,offsetY:-3,mattack:2,ma0:100,ma1:250,topy:abc");
    EXPECT_EQ(config.at("offsetX"), 12);
    EXPECT_EQ(config.at("offsetY"), -3);
    EXPECT_EQ(config.at("mattack"), 2);
    EXPECT_EQ(config.at("ma0"), 100);
    EXPECT_EQ(config.at("ma1"), 250);
    // A value that is not a number reads as 0; the key stays in the map.
    EXPECT_EQ(config.at("topy"), 0);
    EXPECT_TRUE(parseAnimationConfig("").empty());

    const Bytes text = prefixed("width:60,height:110");
    // The header holds the settings and the payload the skeleton. Three arbitrary bytes pass, so
    // this reader hands the payload on without interpreting it.
    auto file = readSkeletonFile(container(storedZlib(text), {1, 2, 3}));
    ASSERT_TRUE(file);
    EXPECT_EQ(file->config.at("height"), 110);
    EXPECT_EQ(file->skeletonData, (Bytes{1, 2, 3}));
}

TEST(Container, PackedTextDropsTheByteOrderMark) {
    // The escape \xBF ends at the "i" because that is no hex digit. A first column starting with a
    // letter from a to f would be swallowed by the escape and change the bytes.
    const std::string table = "\xEF\xBB\xBFid\tname\r\n1\ta\r\n";
    // The text is the payload of an inner container, and the whole container is then compressed
    // once more, which gives two nested zlib streams.
    const Bytes inner = container(storedZlib(prefixed("")), Bytes(table.begin(), table.end()));
    auto text = readPackedText(deflated(inner));
    ASSERT_TRUE(text);
    // Three bytes go from the front; tabs and the CR LF line ends stay as they were.
    EXPECT_EQ(*text, "id\tname\r\n1\ta\r\n");
}

// A glyph table written out by hand: two records, the layout given in full in the first and referenced by the
// second, whose "n" is a reference into the string table (the member name "x").
const Bytes GLYPH_LIST = {
    0x09, 0x05, 0x01,                                           // list of 2, no named elements
    0x0A, 0x53, 0x01,                                           // record, layout of 5 members in full, no type name
    0x03, 'n',  0x03, 'x',  0x03, 'y',  0x03, 'w',  0x03, 'h',  // member names: strings 0..4
    0x06, 0x03, 'A',                                            // n = "A" (string 5)
    0x04, 0x00, 0x04, 0x00, 0x04, 0x10,                         // x 0, y 0, w 16
    0x05, 0x40, 0x34, 0,    0,    0,    0,    0,    0,          // h 20.0
    0x0A, 0x01,                                                 // record with layout 0
    0x06, 0x02,                                                 // n = string 1, "x"
    0x04, 0x10, 0x04, 0x00, 0x04, 0x81, 0x00, 0x04, 0x14,       // x 16, y 0, w 128, h 20
};

TEST(Container, GlyphTableWrittenOutByHand) {
    auto table = readGlyphTable(container(storedZlib(GLYPH_LIST), PNG));
    ASSERT_TRUE(table);
    ASSERT_EQ(table->glyphs.size(), 2u);
    EXPECT_EQ(table->glyphs[0].n, "A");
    EXPECT_EQ(table->glyphs[0].w, 16);
    // The first record stores its height as a floating-point number and the second as an integer,
    // so both encodings must end up in the same field.
    EXPECT_EQ(table->glyphs[0].h, 20.0);
    EXPECT_EQ(table->glyphs[1].n, "x");
    EXPECT_EQ(table->glyphs[1].x, 16);
    // 128 takes two bytes in the table, while the other integers there take one, so this is the
    // check of multi-byte integers.
    EXPECT_EQ(table->glyphs[1].w, 128);
    EXPECT_EQ(table->picture, PNG);
}

// Every kind, cut short at every length and with bytes changed, is refused or read without a crash.
TEST(Container, CutFilesAreRefusedAtEveryLength) {
    const std::string frames = R"({"frames":[{"filename":"a.png","frame":{"x":0,"y":0,"w":1,"h":1}}]})";
    const std::string sheet =
        R"({"w":8,"h":8,"offsetX":0,"offsetY":0,"f":[{"i":1,"x":0,"y":0,"w":8,"h":8,"a":0,"b":0}]})";
    const Bytes inner = container(storedZlib(prefixed("")), {'h', 'i'});
    const std::vector<std::pair<std::string, Bytes>> files = {
        {"picture", container(storedZlib(prefixed("")), PNG)},
        {"atlas", container(storedZlib(prefixed(frames)), PNG)},
        {"large atlas", container(deflated(frames), PNG)},
        {"sheet", container(storedZlib(prefixed(sheet)), PNG)},
        {"skeleton", container(storedZlib(prefixed("width:1")), PNG)},
        {"glyphs", container(storedZlib(GLYPH_LIST), PNG)},
        {"packed text", deflated(inner)},
    };
    // Reduces each reader to accepted or refused. A name that matches no line falls through to
    // readPackedText, so a new kind in the list above needs its own line here.
    auto reads = [](const std::string& kind, std::span<const uint8_t> bytes) -> bool {
        if (kind == "picture") return bool(readPicture(bytes));
        if (kind == "atlas") return bool(readAtlas(bytes, false));
        if (kind == "large atlas") return bool(readAtlas(bytes, true));
        if (kind == "sheet") return bool(readSpriteSheet(bytes));
        if (kind == "skeleton") return bool(readSkeletonFile(bytes));
        if (kind == "glyphs") return bool(readGlyphTable(bytes));
        return bool(readPackedText(bytes));
    };
    // A fixed seed makes each run change the same bytes, so a failure can be repeated.
    std::mt19937 random(7);
    for (const auto& [kind, file] : files) {
        // The whole file must be readable first, otherwise the refusals below would prove nothing.
        ASSERT_TRUE(reads(kind, file)) << kind;
        // Runs from the empty file to one byte short. Even the last byte matters, because the
        // payload count then points past the end.
        for (size_t length = 0; length < file.size(); ++length)
            EXPECT_FALSE(reads(kind, std::span(file).first(length))) << kind << " cut at " << length;
        // Changes one, two or three bytes in turn. The outcome is not checked, because a changed
        // payload byte, or a byte replaced by its own value, can leave a readable file.
        for (int round = 0; round < 2000; ++round) {
            Bytes changed = file;
            for (int k = 0; k < 1 + round % 3; ++k) changed[random() % changed.size()] = uint8_t(random());
            reads(kind, changed);  // must not crash or read out of bounds
        }
    }
}

TEST(Container, CorruptLayoutsAreRefused) {
    // A good header shared by the length cases, so that each of them is refused for its length
    // alone.
    const Bytes header = storedZlib(prefixed(""));
    // 0xFFFFFFF0 and 0x80000000 have the top bit set: as signed 32-bit numbers they are -16 and
    // the lowest value there is. The last row announces 9 bytes of text but holds one.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"negative header length", cat({be32(0xFFFFFFF0), header, be32(1), {0}})},
        {"header length past the end", cat({be32(1000), header, be32(1), {0}})},
        {"negative payload length", cat({be32(uint32_t(header.size())), header, be32(0x80000000)})},
        {"payload length past the end", cat({be32(uint32_t(header.size())), header, be32(2), {0}})},
        {"header not zlib", container({1, 2, 3, 4}, PNG)},
        {"zlib checksum wrong",
         [&] {
             Bytes h = header;
             // The last byte of the stream is the low byte of the checksum, 01 here. Flipping it
             // to 00 leaves the data itself intact, so the checksum alone can cause the refusal.
             h.back() ^= 1;
             return container(h, PNG);
         }()},
        {"prefix longer than the header", container(storedZlib({0, 9, 'a'}), PNG)},
    };
    // readPicture wants just the payload, yet it must still refuse a file whose header is faulty.
    for (const auto& [what, file] : cases) EXPECT_FALSE(readPicture(file)) << what;

    const std::vector<std::pair<const char*, std::string>> badFrames = {
        {"not JSON", "{frames:"},
        {"no list", R"({"frames":{}})"},
        {"no name", R"({"frames":[{"frame":{"x":0,"y":0,"w":1,"h":1}}]})"},
        {"negative x", R"({"frames":[{"filename":"a","frame":{"x":-1,"y":0,"w":1,"h":1}}]})"},
        {"text size", R"({"frames":[{"filename":"a","frame":{"x":0,"y":0,"w":"1","h":1}}]})"},
        {"invalid UTF-8", "{\"frames\":[{\"filename\":\"\xFF\",\"frame\":{\"x\":0,\"y\":0,\"w\":1,\"h\":1}}]}"},
    };
    // Read as the large kind, so the text reaches the JSON parser without a prefix that could be
    // refused first.
    for (const auto& [what, json] : badFrames) EXPECT_FALSE(readAtlas(container(deflated(json), PNG), true)) << what;
    // The brackets balance, so this is valid JSON a million levels deep. A parser that calls
    // itself for each level could run out of stack, so the depth has to end in a refusal.
    std::string deep(1'000'000, '[');
    deep.append(1'000'000, ']');
    EXPECT_FALSE(readAtlas(container(deflated("{\"frames\":" + deep + "}"), PNG), true)) << "deep nesting";

    // Frame numbers start at 1 and must strictly increase, so a repeated 2 is refused. In the row
    // outside the sheet, 4 + 5 = 9 exceeds the width of 8.
    const std::vector<std::pair<const char*, std::string>> badSheets = {
        {"frames not increasing", R"({"w":8,"h":8,"f":[{"i":2,"x":0,"y":0,"w":1,"h":1,"a":0,"b":0},)"
                                  R"({"i":2,"x":0,"y":0,"w":1,"h":1,"a":0,"b":0}]})"},
        {"frame 0", R"({"w":8,"h":8,"f":[{"i":0,"x":0,"y":0,"w":1,"h":1,"a":0,"b":0}]})"},
        {"outside the sheet", R"({"w":8,"h":8,"f":[{"i":1,"x":4,"y":0,"w":5,"h":1,"a":0,"b":0}]})"},
        {"missing b", R"({"w":8,"h":8,"f":[{"i":1,"x":0,"y":0,"w":1,"h":1,"a":0}]})"},
        {"no size", R"({"f":[]})"},
    };
    for (const auto& [what, json] : badSheets) {
        const Bytes text = prefixed(json);
        EXPECT_FALSE(readSpriteSheet(container(storedZlib(text), PNG))) << what;
    }

    EXPECT_FALSE(readPackedText(Bytes{1, 2, 3}));
    // The second argument is an inclusive limit on the inflated size: 5000 bytes are refused at
    // 4999 and accepted at 5000.
    EXPECT_FALSE(inflateZlib(deflated(std::string(5000, 'a')), 4999));
    EXPECT_TRUE(inflateZlib(deflated(std::string(5000, 'a')), 5000));
}

}  // namespace
