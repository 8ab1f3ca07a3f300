/*
 * Runs the byte and text codecs against fixed vectors, round trips and malformed input. The
 * decoders report refusal through an empty result, so EXPECT_FALSE on such a call means the input
 * was turned away, while a comparison with plain Bytes also proves that a result is present. The
 * cipher tests build keys, ivs and vectors through hexDecode, so a fault there shows up in them as
 * well. No state is shared between the tests, and they can run in any order.
 */
#include "platform/codecs.h"
#include "platform/aes_cipher.h"
#include "platform/json.h"
#include "platform/xml.h"

#include <gtest/gtest.h>

namespace {

using namespace platform;

// The length comes from the view, so a literal passed as const char* ends at its first NUL.
Bytes bytesOf(std::string_view s) {
    return Bytes(s.begin(), s.end());
}

// value() throws when the digits do not decode, so a mistyped vector fails its test at once and is
// not compared as empty bytes.
Bytes hex(std::string_view s) {
    return hexDecode(s).value();
}

TEST(Zlib, RoundTripsBothFormatsAndHoldsToTheBound) {
    Bytes text;
    // The eight letters repeat for 100,000 bytes, input that deflate shrinks easily; the check
    // below asks for less than 10,000.
    for (int i = 0; i < 100000; ++i) text.push_back(uint8_t("lastlane"[i % 8]));
    for (ZFormat format : {ZFormat::Zlib, ZFormat::Raw}) {
        const Bytes packed = deflateBytes(text, 9, format);
        EXPECT_LT(packed.size(), text.size() / 10);
        // The bound is inclusive: exactly 100,000 bytes of output pass with a bound of 100,000,
        // and 99,999 refuses the same stream. The format must match the one used for packing.
        EXPECT_EQ(inflateBytes(packed, text.size(), format), text);
        EXPECT_FALSE(inflateBytes(packed, text.size() - 1, format)) << "one byte over the bound";
    }
    // Packing nothing still yields a stream that inflates within a bound of zero. Its result is
    // present but empty, which is not the same as a refusal.
    const Bytes empty = deflateBytes({});
    EXPECT_EQ(inflateBytes(empty, 0), Bytes{});
}

TEST(Zlib, CutCorruptAndPaddedStreamsAreRefused) {
    const Bytes text = bytesOf("a small table\r\nwith two rows\r\n");
    const Bytes packed = deflateBytes(text);
    // Shows that the undamaged stream is good; without this, the refusals of the damaged copies
    // below would prove nothing.
    ASSERT_EQ(inflateBytes(packed, 1000), text);

    Bytes flipped = packed;
    flipped[flipped.size() / 2] ^= 0x55;
    Bytes checksum = packed;
    // A zlib stream ends with an Adler-32 of the output, so changing the last byte leaves the
    // compressed data intact and only the checksum comparison can notice.
    checksum.back() ^= 1;
    Bytes trailing = packed;
    trailing.push_back(0);
    struct Case {
        const char* name;
        Bytes in;
    } cases[] = {
        {"nothing", {}},
        {"header only", Bytes(packed.begin(), packed.begin() + 2)},
        {"cut by one", Bytes(packed.begin(), packed.end() - 1)},
        {"cut in half", Bytes(packed.begin(), packed.begin() + packed.size() / 2)},
        {"a flipped byte", flipped},
        {"a wrong checksum", checksum},
        {"bytes after the end", trailing},
        {"not zlib", bytesOf("plain text, not compressed")},
    };
    // The text is 30 bytes long, so a bound of 1000 leaves ample room and the cut streams are
    // refused for being incomplete, not for their size.
    for (const Case& c : cases) EXPECT_FALSE(inflateBytes(c.in, 1000)) << c.name;
}

TEST(Zlib, ABombStopsAtTheBound) {
    const Bytes zeros(50'000'000, 0);
    const Bytes bomb = deflateBytes(zeros);
    // Confirms that the input really is a bomb: under 100,000 bytes that would expand to
    // 50,000,000, about 48 times the bound of 1,048,576 used next.
    ASSERT_LT(bomb.size(), 100'000u);
    EXPECT_FALSE(inflateBytes(bomb, 1 << 20));
}

TEST(Base64, KnownValuesAndRefusals) {
    // Plain lengths of one to four bytes cover each padding form: two signs, one, none, then two
    // again. The last text is six bytes of UTF-8, so it fills eight characters without padding.
    struct Case {
        const char* plain;
        const char* encoded;
    } cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"确定", "56Gu5a6a"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(base64Encode(bytesOf(c.plain)), c.encoded);
        EXPECT_EQ(base64Decode(c.encoded), bytesOf(c.plain)) << c.encoded;
    }
    const Bytes all = [] {
        Bytes b;
        // The counter is an int because a uint8_t would wrap from 255 to 0 and the loop would not
        // end.
        for (int i = 0; i < 256; ++i) b.push_back(uint8_t(i));
        return b;
    }();
    EXPECT_EQ(base64Decode(base64Encode(all)), all);
    // Decoding is strict: padding must be present and of the right length, nothing may follow it,
    // and spaces are not skipped. "Zm9v!A==" has a proper length, so only the foreign character
    // can be at fault, and "Zg==Zg==" is two good encodings joined.
    for (const char* bad : {"Zg=", "Zg", "Z===", "Zm9v!A==", "Zg==Zg==", "=Zg=", "Zm 9v"})
        EXPECT_FALSE(base64Decode(bad)) << bad;
}

TEST(Hex, RoundTripsAndRefuses) {
    EXPECT_EQ(hexEncode(Bytes{0x00, 0xAB, 0x7f}), "00ab7f");
    // Decoding takes both letter cases, while encoding writes lower case. The parentheses around
    // Bytes{...} keep the macro from splitting its arguments at the commas.
    EXPECT_EQ(hexDecode("00AB7f"), (Bytes{0x00, 0xAB, 0x7f}));
    EXPECT_EQ(hexDecode(""), Bytes{});
    // An odd digit count, a letter outside a-f, an 0x prefix and a leading space are all refused;
    // nothing is skipped or trimmed.
    for (const char* bad : {"0", "0g", "zz", "0x00", " 00"}) EXPECT_FALSE(hexDecode(bad)) << bad;
}

// Expected values from `openssl enc -aes-128-cbc -K ... -iv ...`; the first block of the NIST case is the one
// published for CBC-AES128 (SP 800-38A, F.2.1), the second is the padding block.
TEST(Cipher, Aes128CbcMatchesKnownVectors) {
    // Padding adds 1 to 16 bytes, so the sealed text is always longer than the plain. Empty input
    // and "hello" give one block, a full 16 bytes gives two, and the 22-byte UTF-8 text also gives
    // two.
    struct Case {
        const char* key;
        const char* iv;
        Bytes plain;
        const char* sealed;
    } cases[] = {
        {"000102030405060708090a0b0c0d0e0f",
         "0f0e0d0c0b0a09080706050403020100",
         {},
         "efddc425a6fa0c5f25e444092eb0f503"},
        {"000102030405060708090a0b0c0d0e0f", "0f0e0d0c0b0a09080706050403020100", bytesOf("hello"),
         "181547ce6a5438cb22241856b35cc489"},
        {"000102030405060708090a0b0c0d0e0f", "0f0e0d0c0b0a09080706050403020100", bytesOf("0123456789abcdef"),
         "ff14dbe405cc0ee24d0de41289f0fc988680054fc9016bbf4f4067cd27826cdb"},
        {"000102030405060708090a0b0c0d0e0f", "0f0e0d0c0b0a09080706050403020100", bytesOf("确定要退出游戏?"),
         "2303206516c955fe38f68e8cc5725948783947f8765c32f39ba6034dc3dab1d6"},
        {"2b7e151628aed2a6abf7158809cf4f3c", "000102030405060708090a0b0c0d0e0f",
         hex("6bc1bee22e409f96e93d7e117393172a"), "7649abac8119b246cee98e9b12e9197d8964e0b149c10b7b682e6e39aaeb731c"},
    };
    for (const Case& c : cases) {
        const CipherSettings cipher{"aes-128-cbc", hex(c.key), hex(c.iv)};
        // An empty answer means the settings are usable; text in it would be the reason they are
        // not.
        ASSERT_FALSE(cipherSettingsProblem(cipher));
        auto sealed = encipher(cipher, c.plain);
        ASSERT_TRUE(sealed);
        EXPECT_EQ(hexEncode(*sealed), c.sealed);
        // Deciphering starts from the listed vector and not from the result above, so matching
        // mistakes in the two directions cannot cancel out.
        EXPECT_EQ(decipher(cipher, hex(c.sealed)), c.plain);
    }
}

TEST(Cipher, WrongLengthsPaddingOrNamesAreRefusedWithoutShowingTheKey) {
    const Bytes key = hex("000102030405060708090a0b0c0d0e0f");
    const Bytes iv = hex("0f0e0d0c0b0a09080706050403020100");
    const CipherSettings cipher{"aes-128-cbc", key, iv};
    Bytes sealed = encipher(cipher, bytesOf("hello")).value();
    EXPECT_FALSE(decipher(cipher, Bytes(sealed.begin(), sealed.end() - 1))) << "not a whole block";
    EXPECT_FALSE(decipher(cipher, Bytes{})) << "no block at all";
    // A changed last block spoils the padding (with this key and text the check is certain to fail).
    sealed.back() ^= 0x01;
    EXPECT_FALSE(decipher(cipher, sealed));

    struct Case {
        CipherSettings settings;
        // Text the message must contain: the required length for a bad key or iv, the given name
        // for an unknown cipher.
        const char* mentions;
    } cases[] = {
        {{"aes-128-cbc", Bytes(15, 1), iv}, "16"},
        {{"aes-128-cbc", key, Bytes(8, 1)}, "16"},
        {{"no-such-cipher", key, iv}, "no-such-cipher"},
    };
    for (const Case& c : cases) {
        auto why = cipherSettingsProblem(c.settings);
        ASSERT_TRUE(why) << c.mentions;
        EXPECT_NE(why->find(c.mentions), std::string::npos) << *why;
        EXPECT_EQ(why->find(hexEncode(key)), std::string::npos) << *why;
        // encipher refuses bad settings itself, even when the caller has not asked
        // cipherSettingsProblem first.
        EXPECT_FALSE(encipher(c.settings, bytesOf("x")));
    }

    // A 256-bit key takes 32 bytes, but the iv stays at 16 because the AES block size does not
    // change.
    const CipherSettings wide{"aes-256-cbc", Bytes(32, 7), iv};
    EXPECT_EQ(decipher(wide, encipher(wide, bytesOf("x")).value()), bytesOf("x"));
}

TEST(JsonGuard, RefusesNestingDeepEnoughToExhaustTheStack) {
    auto nested = [](size_t depth, const char* inside) {
        std::string deep(depth, '[');
        deep.append(inside);
        deep.append(depth, ']');
        return deep;
    };
    EXPECT_TRUE(jsonNestsTooDeep(nested(1'000'000, "")));
    EXPECT_TRUE(jsonNestsTooDeep(nested(500'000, "{\"a\":1}")));
    // The limit lies exactly here: 256 levels pass and 257 are refused.
    EXPECT_TRUE(jsonNestsTooDeep(nested(257, "")));
    EXPECT_FALSE(jsonNestsTooDeep(nested(256, "")));
    EXPECT_FALSE(jsonNestsTooDeep(nested(100, "{\"a\":1}")));
    // Brackets inside strings, escaped quotes included, do not count.
    EXPECT_FALSE(jsonNestsTooDeep("[\"" + std::string(1000, '[') + "\\\"" + std::string(1000, '{') + "\"]"));
}

TEST(XmlTree, ReadsAnAtlasTable) {
    auto atlas = parseXml(R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="icons.png">
  <SubTexture name="icon400" x="0" y="0" width="64" height="64"/>
  <SubTexture name="确定" x="64" y="0" width="32" height="16" frameX="-2"/>
  <note>two &amp; more</note>
</TextureAtlas>)");
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->name, "TextureAtlas");
    EXPECT_EQ(atlas->attributeOr("imagePath", ""), "icons.png");
    // Only elements count as children; the line breaks and indentation between them do not.
    ASSERT_EQ(atlas->children.size(), 3u);
    const XmlElement& second = atlas->children[1];
    EXPECT_EQ(second.attribute("name"), "确定");
    EXPECT_EQ(second.attribute("frameX"), "-2");
    // attribute() gives an empty result for a missing name, so absent and empty can be told apart;
    // attributeOr() supplies a fallback instead.
    EXPECT_FALSE(second.attribute("frameY"));
    // Attributes keep the order in which the document lists them.
    EXPECT_EQ(second.attributes.front().first, "name");
    ASSERT_TRUE(atlas->child("note"));
    EXPECT_EQ(atlas->child("note")->text, "two & more");
    EXPECT_FALSE(atlas->child("missing"));
}

TEST(XmlTree, RefusesWhatIsNotWellFormed) {
    // Covers empty input, bare text, an unclosed and a mismatched tag, an unquoted attribute value
    // and two root elements.
    for (const char* bad : {"", "just text", "<a>", "<a></b>", "<a x=1/>", "<a/><b/>"})
        EXPECT_FALSE(parseXml(bad)) << bad;

    auto nested = [](size_t depth) {
        std::string text;
        for (size_t i = 0; i < depth; ++i) text += "<a>";
        for (size_t i = 0; i < depth; ++i) text += "</a>";
        return text;
    };
    EXPECT_FALSE(parseXml(nested(500'000))) << "nesting that would run the stack out";
    // Ordinary depth must still parse. The test fixes no exact limit, only that it lies between
    // 100 and 500,000 levels.
    EXPECT_TRUE(parseXml(nested(100)));
}

}  // namespace
