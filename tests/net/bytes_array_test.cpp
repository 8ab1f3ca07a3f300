/*
 * Pins down the byte format and the failure behaviour of GBytesArray by comparing written bytes
 * with hex and by reading them back. The read tests take their buffers from holding(), which fills
 * one from hex and rewinds it. A test that writes first has to rewind with setPosition() before it
 * reads.
 */
#include "framework/net/g_bytes_array.h"

#include <gtest/gtest.h>

#include "net/net_test_support.h"

namespace {

using nettest::fromHex;
using nettest::toHex;

Ref<GBytesArray> holding(std::string_view hex) {
    auto in = makeRef<GBytesArray>();
    in->writeBytes(fromHex(hex));
    // Positions then count from the first byte of the hex, which positionAfter relies on.
    in->setPosition(0);
    return in;
}

TEST(GBytesArray, IntegersAreBigEndianAndSignedWhereAsked) {
    GBytesArray out;
    out.writeByte(-1);
    out.writeShort(0x8001);
    out.writeInt(-2);
    out.writeUnsignedInt(0xFEDCBA98u);
    out.writeBoolean(true);
    out.writeUTF("区");
    EXPECT_EQ(toHex(out.bytes()),
              "ff8001fffffffefedcba9801"
              "0003e58cba");
    out.setPosition(0);
    EXPECT_EQ(out.readByte(), -1);
    // 0x8001 is 32769, so as a signed short it reads as 32769 - 65536 = -32767.
    EXPECT_EQ(out.readShort(), -32767);
    EXPECT_EQ(out.readInt(), -2);
    EXPECT_EQ(out.readUnsignedInt(), 0xFEDCBA98u);
    EXPECT_TRUE(out.readBoolean());
    EXPECT_EQ(out.readUTF(), "区");
    EXPECT_EQ(out.bytesAvailable(), 0u);
    out.setPosition(1);
    EXPECT_EQ(out.readUnsignedShort(), 0x8001u);
}

TEST(GBytesArray, ReadsPastTheEndThrow) {
    struct Case {
        const char* bytes;
        std::function<void(GBytesArray&)> read;
        // Where the read position stands after the failed read.
        size_t positionAfter;
    };
    // A fixed-size read that fails leaves the position alone. readUTF has already taken its
    // two-byte length when the text proves short, hence 2; with the lone ff the length itself is
    // incomplete, hence 0.
    const std::vector<Case> cases = {
        {"", [](GBytesArray& in) { in.readByte(); }, 0},
        {"00", [](GBytesArray& in) { in.readShort(); }, 0},
        {"000000", [](GBytesArray& in) { in.readInt(); }, 0},
        {"0005 61626364", [](GBytesArray& in) { in.readUTF(); }, 2},  // the text says 5 bytes, 4 are left
        {"ff", [](GBytesArray& in) { in.readUTF(); }, 0},
        {"0001", [](GBytesArray& in) { in.readBytes(3); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bytes);
        Ref<GBytesArray> in = holding(c.bytes);
        EXPECT_THROW(c.read(*in), MessageError);
        EXPECT_EQ(in->position(), c.positionAfter);
    }
}

TEST(GBytesArray, ACountIsBoundedByTheBytesLeft) {
    // Four entries of at least four bytes fit in sixteen bytes; five do not.
    EXPECT_EQ(holding("00000004"
                      "00000000000000000000000000000000")
                  ->readCountInt(4),
              4u);
    // Five entries need 5 * 4 = 20 bytes, and 16 are left behind the count.
    EXPECT_THROW(holding("00000005"
                         "00000000000000000000000000000000")
                     ->readCountInt(4),
                 MessageError);
    EXPECT_THROW(holding("ffffffff")->readCountInt(), MessageError);
    EXPECT_EQ(holding("02 0000")->readCountByte(1), 2u);
    EXPECT_THROW(holding("ff 0000")->readCountByte(1), MessageError);
    EXPECT_THROW(holding("7fffffff 00")->readCountInt(1), MessageError);
}

TEST(GBytesArray, DisposeEmptiesTheBufferAndRestoresItsFlags) {
    GBytesArray buffer;
    // Each flag gets the opposite of the value expected after dispose(), so one left untouched
    // fails the test.
    buffer.active = false;
    buffer.sendNetShow = false;
    buffer.insertFirst = true;
    buffer.isShowFailNet = false;
    buffer.writeInt(5);
    buffer.dispose();
    buffer.dispose();
    EXPECT_EQ(buffer.length(), 0u);
    EXPECT_EQ(buffer.position(), 0u);
    EXPECT_TRUE(buffer.active);
    EXPECT_TRUE(buffer.sendNetShow);
    EXPECT_FALSE(buffer.insertFirst);
    EXPECT_TRUE(buffer.isShowFailNet);
}

}  // namespace
