/*
 * Drives the client's send path against a real loopback peer and checks the bytes that arrive.
 * sendMessage puts a request on a queue, MessageHanlder::update writes at most one of them per
 * call, and framesOf turns what the peer received back into plain fields. The connection, queue
 * and counter belong to singletons or statics that outlive a test, so SetUp puts them back to a
 * known state first. Nothing moves on the network unless the test pumps the event loop, so
 * expectations come after a pump.
 */
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/net/frame_cipher.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/socket_manager.h"
#include "game/login/login_handler.h"
#include "net/net_test_support.h"
#include "platform/aes_cipher.h"

namespace {

using nettest::fromHex;
using nettest::toHex;

const std::vector<uint8_t> KEY = fromHex("000102030405060708090a0b0c0d0e0f");
const std::vector<uint8_t> IV = fromHex("f0e0d0c0b0a090807060504030201000");
// Must stay below KEY and IV: globals of one source file are built in order of definition. The
// sender is configured with these settings and framesOf deciphers with them, starting each frame
// from the same IV, so no frame depends on the one before.
const platform::CipherSettings CIPHER{.name = "aes-128-cbc", .key = KEY, .iv = IV};

// One outgoing frame as the peer sees it: length, mark and counter come from the clear 4-byte
// header, module and command from the first four deciphered bytes.
struct Frame {
    int length;
    int mark;
    int counter;
    int module;
    int command;
};

// Splits what the peer got into frames and deciphers each.
std::vector<Frame> framesOf(const std::vector<uint8_t>& bytes) {
    std::vector<Frame> frames;
    size_t at = 0;
    while (at + 4 <= bytes.size()) {
        // Big-endian, and it counts the header too: 00 24 is 36, so 32 bytes of cipher text
        // follow.
        size_t length = (size_t{bytes[at]} << 8) | bytes[at + 1];
        // A length under 4 would make the subtraction below wrap round. A frame cut short ends the
        // split without a failure here, so callers check the number of frames.
        if (length < 4 || at + length > bytes.size()) break;
        auto plain = platform::decipher(CIPHER, std::span(bytes).subspan(at + 4, length - 4));
        EXPECT_TRUE(plain && plain->size() >= 4);
        if (!plain || plain->size() < 4) break;
        frames.push_back({static_cast<int>(length), bytes[at + 2], bytes[at + 3], ((*plain)[0] << 8) | (*plain)[1],
                          ((*plain)[2] << 8) | (*plain)[3]});
        at += length;
    }
    return frames;
}

// Builds a body of 2 + padding bytes. With the 2-byte module in front, an unpadded request is 4
// plain bytes, which encipher to one block of 16 and leave as a frame of 20; hence the frame(20)
// calls.
Ref<GBytesArray> request(int command, size_t padding = 0) {
    Ref<GBytesArray> body = takeBytesArray();
    body->writeShort(command);
    for (size_t i = 0; i < padding; ++i) body->writeByte(static_cast<int32_t>(i));
    return body;
}

class SendQueue : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(FrameCipher::configure(CIPHER));
        // Empties the queue an earlier test may have left. It does not touch the connection state,
        // so the flags are set by hand below.
        sockets.closeSocket();
        sockets.isClosed = SocketManager::NET_CONNECTING;
        sockets.isReConnect = false;
        // The counter is raised before it is written, so the first frame after this carries 1.
        sockets.setCheckoutID(0);
    }
    void connect() {
        sockets.initSocket("127.0.0.1", peer.port());
        // The client's own view is not enough: the peer must have accepted as well before it can
        // collect bytes.
        ASSERT_TRUE(nettest::pumpUntil([&] { return sockets.isNetConnected() && peer.accept(); }));
    }
    // Lets the queue run for one frame, and waits for what it wrote.
    void frame(size_t expectBytes) {
        // Taken before the update, so that the wait counts new bytes only. The wait's result is
        // ignored: if too little arrives, it runs out and the caller's expectations fail.
        size_t before = peer.received().size();
        MessageHanlder::update();
        nettest::pumpUntil([&] { return peer.received().size() >= before + expectBytes; }, 1000);
    }

    SocketManager& sockets = SocketManager::getInstance();
    nettest::LoopbackPeer peer;
};

TEST_F(SendQueue, AnOutgoingFrameIsTheLengthTheMarkTheCounterAndTheEncipheredMessage) {
    connect();
    Ref<GBytesArray> body = takeBytesArray();
    body->writeShort(CommandConfig::PVP_CLEAR_CD);
    body->writeInt(7);
    body->writeUTF("挑战");
    MessageHanlder::sendMessage(CommandConfig::TYPE_PVP, body);
    // The plain message is 2 + 2 + 4 + 2 + 6 = 16 bytes. Padding adds a whole block to an exact
    // multiple of 16, giving 32, and the header makes 36.
    frame(36);
    // The cipher block as `openssl enc -aes-128-cbc` makes it from 000d000a000000070006e68c91e68898 with this key and
    // IV.
    EXPECT_EQ(toHex(peer.received()),
              "00244101"
              "74ca4f5a067541fa14b11216c43e718937394be7f97310d79d7fd5ebbdc59692");
}

TEST_F(SendQueue, OneMessageLeavesPerFrameInTheOrderOfTheCalls) {
    connect();
    for (int command : {11, 12, 13}) MessageHanlder::sendMessage(CommandConfig::TYPE_LOGIN, request(command));
    frame(20);
    // Gives a second message time to show up, in case one update had written more than one.
    nettest::pumpFor(30);
    ASSERT_EQ(framesOf(peer.received()).size(), 1u);
    frame(20);
    frame(20);
    std::vector<Frame> frames = framesOf(peer.received());
    ASSERT_EQ(frames.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(frames[i].length, 20);
        EXPECT_EQ(frames[i].mark, 65);
        EXPECT_EQ(frames[i].counter, i + 1);
        EXPECT_EQ(frames[i].module, CommandConfig::TYPE_LOGIN);
        EXPECT_EQ(frames[i].command, 11 + i);
    }
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
}

TEST_F(SendQueue, TutorialRecordsLeaveAsOneLoginMessageAndStayListed) {
    // SendGuideRecord accepts this local type, so a record needs no common base class, just
    // sendRecordBytes.
    struct Record {
        int32_t id;
        void sendRecordBytes(GBytesArray& out) const { out.writeInt(id); }
    };
    std::vector<std::unique_ptr<Record>> records;
    records.push_back(std::make_unique<Record>(Record{3}));
    records.push_back(std::make_unique<Record>(Record{4}));
    connect();
    LoginHandler::getInstance().SendGuideRecord(records);
    frame(20);
    std::vector<Frame> frames = framesOf(peer.received());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].module, CommandConfig::TYPE_LOGIN);
    EXPECT_EQ(frames[0].command, CommandConfig::ROLE_GUIDE);
    // The plain bytes are 2 + 2 + 4 + 4 + 4 = 16, again an exact block that gains a full block of
    // padding.
    EXPECT_EQ(frames[0].length, 4 + 32) << "module, command, count and two ids: one block and its padding";
    EXPECT_EQ(records.size(), 2u);
}

TEST_F(SendQueue, TheCounterByteWrapsAndAHeadRequestGoesFirst) {
    connect();
    // The next two frames take 255 and 256; the header holds the low byte, so the second shows 0
    // while checkoutID itself goes on to 256.
    sockets.setCheckoutID(254);
    MessageHanlder::sendMessage(CommandConfig::TYPE_PACK, request(1));
    Ref<GBytesArray> urgent = request(2);
    urgent->insertFirst = true;
    MessageHanlder::sendMessage(CommandConfig::TYPE_PACK, urgent);
    frame(20);
    frame(20);
    std::vector<Frame> frames = framesOf(peer.received());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].command, 2);
    // The urgent request was queued second yet has the lower counter: numbers are given when a
    // frame is written, not when it is queued.
    EXPECT_EQ(frames[0].counter, 255);
    EXPECT_EQ(frames[1].command, 1);
    EXPECT_EQ(frames[1].counter, 0);
    EXPECT_EQ(sockets.checkoutID(), 256);
}

TEST_F(SendQueue, RequestsWaitUntilTheConnectionIsUp) {
    sockets.initSocket("127.0.0.1", peer.port());
    MessageHanlder::sendMessage(CommandConfig::TYPE_PET, request(7));
    // The loop has not been pumped since initSocket, so the connection is still pending and this
    // update must leave the queue alone.
    MessageHanlder::update();
    EXPECT_EQ(MessageHanlder::bytesQueue().size(), 1u) << "written while connecting";
    ASSERT_TRUE(nettest::pumpUntil([&] { return sockets.isNetConnected() && peer.accept(); }));
    frame(20);
    std::vector<Frame> frames = framesOf(peer.received());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].module, CommandConfig::TYPE_PET);
}

TEST_F(SendQueue, AMessageTooLongForOneFrameIsDroppedUnwritten) {
    connect();
    // 65,532 plain bytes encipher to 65,536, which with the header overflows the 16-bit length.
    MessageHanlder::sendMessage(CommandConfig::TYPE_CHAT, request(2, 65528));
    MessageHanlder::sendMessage(CommandConfig::TYPE_CHAT, request(3));
    // Dropping the long message uses up this update, so request 3 waits for the next one. The
    // counter does not move either, and the peer sees no gap: request 3 arrives as 1.
    MessageHanlder::update();
    nettest::pumpFor(30);
    EXPECT_TRUE(peer.received().empty());
    EXPECT_EQ(sockets.checkoutID(), 0);
    frame(20);
    std::vector<Frame> frames = framesOf(peer.received());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, 3);
    EXPECT_EQ(frames[0].counter, 1);

    // The largest message that fits: 65,514 plain bytes encipher to 65,520 and the frame holds 65,524.
    MessageHanlder::sendMessage(CommandConfig::TYPE_CHAT, request(4, 65510));
    frame(65524);
    EXPECT_EQ(peer.received().size(), 20u + 65524u);
}

TEST_F(SendQueue, CloseSocketDropsTheQueueAndEveryRequestUntilTheNextConnection) {
    connect();
    MessageHanlder::sendMessage(CommandConfig::TYPE_MAIL, request(1));
    MessageHanlder::sendMessage(CommandConfig::TYPE_MAIL, request(2));
    sockets.closeSocket();
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
    EXPECT_TRUE(sockets.isNetConnected()) << "closeSocket leaves the state as it was";
    // Refused although the state still reads connected, so isNetConnected does not tell whether a
    // request will be queued.
    MessageHanlder::sendMessage(CommandConfig::TYPE_MAIL, request(3));
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
    MessageHanlder::update();  // no socket: nothing is written, nothing breaks

    // Frees the peer to accept a new client and forgets the old bytes, so that the frames below
    // come from the second connection alone.
    peer.closeClient();
    peer.clear();
    connect();
    MessageHanlder::sendMessage(CommandConfig::TYPE_MAIL, request(4));
    frame(20);
    std::vector<Frame> frames = framesOf(peer.received());
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0].command, 4);
}

TEST_F(SendQueue, AClosedConnectionWritesNothingAndKeepsTheQueue) {
    connect();
    peer.closeClient();
    // The peer's close is noticed only while the loop runs. Unlike after closeSocket, requests are
    // still queued from here on.
    ASSERT_TRUE(nettest::pumpUntil([&] { return sockets.isNetClosed(); }));
    MessageHanlder::sendMessage(CommandConfig::TYPE_WAR, request(1));
    MessageHanlder::update();
    EXPECT_EQ(MessageHanlder::bytesQueue().size(), 1u);
}

TEST_F(SendQueue, ConnectListenersQueueTheLoginBehindWhatWaitedAndHearOneConnectionEach) {
    int owner = 0;
    int heard = 0;
    auto listener = [&] {
        ++heard;
        EXPECT_TRUE(sockets.isNetConnected()) << "the state reads connected when CONNECT fires";
        // The dispatcher outlives this test while the listener refers to its locals, so it must
        // not stay registered. Removing it from inside its own call has to work.
        sockets.sockeDispatcher.removeEventListener(SocketManager::CONNECT, &owner);
        MessageHanlder::sendMessage(CommandConfig::TYPE_LOGIN, request(CommandConfig::USER_CONNECT));
    };
    // Added twice by two presses: one listener, one login.
    sockets.sockeDispatcher.addEventListener(SocketManager::CONNECT, &owner, listener);
    // The same event and owner count as one registration, which is why heard ends at 1.
    sockets.sockeDispatcher.addEventListener(SocketManager::CONNECT, &owner, listener);
    sockets.initSocket("127.0.0.1", peer.port());
    // Queued before the connection is up, so it leaves ahead of the login that the listener adds
    // on CONNECT.
    MessageHanlder::sendMessage(CommandConfig::TYPE_PACK, request(3));
    ASSERT_TRUE(nettest::pumpUntil([&] { return sockets.isNetConnected() && peer.accept(); }));
    frame(20);
    frame(20);
    std::vector<Frame> frames = framesOf(peer.received());
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].module, CommandConfig::TYPE_PACK);
    EXPECT_EQ(frames[1].module, CommandConfig::TYPE_LOGIN);
    EXPECT_EQ(heard, 1);
    EXPECT_FALSE(sockets.sockeDispatcher.hasEventListener(SocketManager::CONNECT, &owner));
}

TEST_F(SendQueue, AFailedConnectionLeavesTheStateAsItWas) {
    int deadPort = 0;
    {
        nettest::LoopbackPeer gone;
        // The port was just in use by a listener that closes at the end of this block, so a
        // connection to it finds nobody there.
        deadPort = gone.port();
    }
    sockets.initSocket("127.0.0.1", deadPort);
    MessageHanlder::sendMessage(CommandConfig::TYPE_LOGIN, request(CommandConfig::USER_CONNECT));
    // A fixed wait, because a failed connection changes no state that could be waited for.
    nettest::pumpFor(100);
    MessageHanlder::update();
    EXPECT_EQ(sockets.isClosed, SocketManager::NET_CONNECTING);
    EXPECT_FALSE(sockets.isReConnect);
    EXPECT_EQ(MessageHanlder::bytesQueue().size(), 1u) << "the request waits for a connection";
}

TEST_F(SendQueue, ANewSocketHearsNothingOfTheOldOneNorOfItsHalfReadFrame) {
    connect();
    // Half a frame from the old connection.
    nettest::FedSource source;
    // Incoming frames start with a 4-byte length that counts the whole frame: 0x20 promises 32
    // bytes and 8 are given, so the reader stops with readFlag at 1, waiting for the rest.
    source.feed(fromHex("00000020 0000 800d"));
    sockets.readFrames(source);
    ASSERT_EQ(sockets.frameReader().readFlag, 1);

    nettest::LoopbackPeer second;
    sockets.initSocket("127.0.0.1", second.port());
    // Without this reset the new connection's first bytes would be taken as the remainder of the
    // old frame.
    EXPECT_EQ(sockets.frameReader().readFlag, 0);
    // A complete frame of 10 bytes (4 + 2 + 2 + 2) and then a close, both on the replaced
    // connection; the pump below gives them time to do harm.
    peer.send(fromHex("0000000a 0000 8006 0001"));
    peer.closeClient();
    nettest::pumpFor(50);
    EXPECT_FALSE(sockets.isReConnect) << "the old socket's close reached the new connection";
    ASSERT_TRUE(nettest::pumpUntil([&] { return second.accept(); }));
    EXPECT_TRUE(sockets.isNetConnected());
}

}  // namespace
