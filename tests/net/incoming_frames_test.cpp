/*
 * Feeds hand-built byte streams to SocketManager::readFrames and checks what reaches the module
 * handlers, what is reported as an error and what closes the connection. Bytes go from arrive()
 * into a FedSource, the frame reader cuts them into frames, and the module code in a frame selects
 * the handler registered for it. The handler reads the command and the fields and releases the
 * buffer. The manager is a single shared instance, so the fixture resets its state before a test,
 * and handlers that live in a test are unregistered before they go out of scope.
 */
#include <gtest/gtest.h>

#include <climits>

#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "net/net_test_support.h"
#include "platform/error.h"

namespace {

using nettest::concat;
using nettest::fromHex;

// The defaulted comparison lets the tests compare whole vectors, order included.
struct Received {
    int command;
    int32_t value;
    std::string text;
    bool operator==(const Received&) const = default;
};

// Reads a command, an integer and a text, as a module handler would, and releases the buffer.
struct RecordingHandler : MessageHanlder {
    std::vector<Received> got;
    std::vector<Handle<GBytesArray>> buffers;
    void receiveMessage(GBytesArray& in) override {
        // The handle is taken before the first read, so the buffer of a message that throws
        // halfway is recorded as well. A handle tests false once its buffer has been released.
        buffers.push_back(handleOf(&in));
        int command = in.readShort();
        // Initializers in braces are evaluated from left to right, so the integer is read before
        // the text, as they lie in the frame.
        Received r{.command = command, .value = in.readInt(), .text = in.readUTF()};
        got.push_back(r);
        in.dispose();
    }
};

// A reply frame of the arena module: length, two spare bytes, 0x800D, the command, an integer and a text.
std::vector<uint8_t> arenaFrame(int command, int32_t value, const std::string& text) {
    GBytesArray body;
    body.writeByte(0);
    body.writeByte(0);
    body.writeShort(CommandConfig::TYPE_PVPOUT);
    body.writeShort(command);
    body.writeInt(value);
    body.writeUTF(text);
    GBytesArray frame;
    // The length word counts itself, hence the 4. FIRST has a body of 2 + 2 + 2 + 4 + 2 + 6 = 18
    // bytes, so its length is 22.
    frame.writeInt(static_cast<int32_t>(body.length() + 4));
    frame.writeBytes(body.bytes());
    return {frame.bytes().begin(), frame.bytes().end()};
}

// The 10 is the length word, two spare bytes, the module code and the text's own length word: 4 +
// 2 + 2 + 2. No command follows the code, unlike in an arena frame.
std::vector<uint8_t> debugFrame(const std::string& text) {
    GBytesArray frame;
    frame.writeInt(static_cast<int32_t>(text.size() + 10));
    frame.writeShort(0);
    frame.writeShort(CommandConfig::DEBUG_TEXT);
    frame.writeUTF(text);
    return {frame.bytes().begin(), frame.bytes().end()};
}

class IncomingFrames : public ::testing::Test {
  protected:
    void SetUp() override {
        sockets.closeSocket();
        sockets.frameReader().reset();
        // Set by hand, since no real socket stands behind these tests; the bytes come from the fed
        // source.
        sockets.isClosed = SocketManager::NET_CONNECTED;
        sockets.isReConnect = false;
        sockets.setModuleHandler(CommandConfig::TYPE_PVPOUT, &handler);
        previous = setErrorHandler([this](const std::string& message) { errors.push_back(message); });
    }
    void TearDown() override {
        // The manager outlives the fixture, so it must not keep a pointer to the fixture's
        // handler.
        sockets.setModuleHandler(CommandConfig::TYPE_PVPOUT, nullptr);
        setErrorHandler(previous);
    }
    // Runs one read pass over whatever is waiting, including bytes left from earlier calls. An
    // empty span gives a pass without new data.
    void arrive(std::span<const uint8_t> bytes) {
        source.feed(bytes);
        sockets.readFrames(source);
    }

    SocketManager& sockets = SocketManager::getInstance();
    RecordingHandler handler;
    nettest::FedSource source;
    std::vector<std::string> errors;
    ErrorHandler previous;
};

const Received FIRST{CommandConfig::PVP_CLEAR_CD, 7, "挑战"};
// Covers a negative value and an empty text, which is a bare zero length.
const Received SECOND{CommandConfig::PVP_FIGHT, -1, ""};

TEST_F(IncomingFrames, AFrameSplitAtAnyByteIsDispatchedOnceItIsWhole) {
    std::vector<uint8_t> stream = concat({arenaFrame(FIRST.command, FIRST.value, FIRST.text), debugFrame("调试"),
                                          arenaFrame(SECOND.command, SECOND.value, SECOND.text)});
    const size_t firstEnd = arenaFrame(FIRST.command, FIRST.value, FIRST.text).size();
    // Number of arena frames complete after cut bytes. The frames take 22, 16 and 16 bytes, so
    // cuts 0 to 21 give 0, cuts 22 to 53 give 1 and cut 54 gives 2. The debug frame, whole at 38,
    // adds nothing because it reaches no handler.
    auto wholeIn = [&](size_t cut) { return (cut >= firstEnd ? 1u : 0u) + (cut == stream.size() ? 1u : 0u); };
    for (size_t cut = 0; cut <= stream.size(); ++cut) {
        SCOPED_TRACE(cut);
        handler.got.clear();
        arrive(std::span(stream).first(cut));
        EXPECT_EQ(handler.got.size(), wholeIn(cut));
        arrive(std::span(stream).subspan(cut));
        EXPECT_EQ(handler.got, (std::vector<Received>{FIRST, SECOND}));
        EXPECT_EQ(source.available(), 0u);
    }
    // One byte per arrival.
    handler.got.clear();
    for (uint8_t b : stream) arrive(std::span(&b, 1));
    EXPECT_EQ(handler.got, (std::vector<Received>{FIRST, SECOND}));
    for (const auto& buffer : handler.buffers) EXPECT_FALSE(buffer) << "a buffer was not released";
    EXPECT_TRUE(errors.empty());
}

TEST_F(IncomingFrames, AZeroLengthWordEndsThePassAndTheNextFrameWaitsForMoreData) {
    arrive(concat({fromHex("00000000"), arenaFrame(FIRST.command, FIRST.value, FIRST.text)}));
    EXPECT_TRUE(handler.got.empty());
    // No byte is added: the frame was already waiting, and a second pass is enough to deliver it.
    arrive({});
    EXPECT_EQ(handler.got, (std::vector<Received>{FIRST}));
}

TEST_F(IncomingFrames, AMessageThatFailsToDecodeIsGivenUpAndTheNextFrameStillArrives) {
    // The text of the first frame is cut short: its length says 9 bytes, 2 are there.
    std::vector<uint8_t> broken = fromHex("00000012 0000 800d 000a 00000007 0009 e68c");
    // The counter lives in the shared manager and may carry failures of earlier tests, so only its
    // change is checked.
    int before = sockets.badMessages();
    arrive(concat({broken, arenaFrame(SECOND.command, SECOND.value, SECOND.text)}));
    EXPECT_EQ(handler.got, (std::vector<Received>{SECOND}));
    EXPECT_EQ(sockets.badMessages(), before + 1);
    ASSERT_EQ(errors.size(), 1u);
    // Both messages reached the handler; the first threw inside readUTF, before the handler's own
    // dispose(), so its release has to come from the reading side.
    ASSERT_EQ(handler.buffers.size(), 2u);
    EXPECT_FALSE(handler.buffers[0]) << "the broken message's buffer was not released";
    EXPECT_EQ(sockets.isClosed, SocketManager::NET_CONNECTED);
}

TEST_F(IncomingFrames, AnotherErrorOfAHandlerIsReportedAndTheFramesBehindItAreStillRead) {
    struct Failing : MessageHanlder {
        Handle<GBytesArray> buffer;
        void receiveMessage(GBytesArray& in) override {
            buffer = handleOf(&in);
            // Thrown without disposing the buffer. Unlike a decoding failure, this error must
            // reach the error handler with its text unchanged and leave badMessages() as it was.
            throw GError("missing file: ui/nothing.png");
        }
    } failing;
    sockets.setModuleHandler(CommandConfig::TYPE_TOPOUT, &failing);
    int before = sockets.badMessages();
    arrive(concat({fromHex("0000000a 0000 8006 0001"), arenaFrame(FIRST.command, FIRST.value, FIRST.text)}));
    sockets.setModuleHandler(CommandConfig::TYPE_TOPOUT, nullptr);
    EXPECT_EQ(handler.got, (std::vector<Received>{FIRST}));
    EXPECT_EQ(errors, (std::vector<std::string>{"missing file: ui/nothing.png"}));
    EXPECT_EQ(sockets.badMessages(), before);
    EXPECT_FALSE(failing.buffer) << "the buffer was not released";
}

TEST_F(IncomingFrames, DebugTextsAndUnknownModulesAreConsumedWithoutAHandler) {
    // A well-formed frame of 4 + 2 + 2 + 2 + 4 = 14 bytes, for module 0x8010, which has no handler
    // here. It must be skipped by its full length, or the arena frame behind it would be misread.
    std::vector<uint8_t> unknown = fromHex("0000000e 0000 8010 0001 00000000");
    arrive(concat({debugFrame("只是调试"), unknown, arenaFrame(FIRST.command, FIRST.value, FIRST.text)}));
    EXPECT_EQ(handler.got, (std::vector<Received>{FIRST}));
    EXPECT_TRUE(errors.empty());
}

TEST_F(IncomingFrames, TheShortestFrameHoldsTheModuleAndTheCommand) {
    struct CommandOnly : MessageHanlder {
        int command = 0;
        void receiveMessage(GBytesArray& in) override {
            command = in.readShort();
            in.dispose();
        }
    } commandOnly;
    sockets.setModuleHandler(CommandConfig::TYPE_TOPOUT, &commandOnly);
    // Ten bytes: length, spare bytes, module and command, with no field behind them.
    arrive(fromHex("0000000a 0000 8006 0001"));
    sockets.setModuleHandler(CommandConfig::TYPE_TOPOUT, nullptr);
    EXPECT_EQ(commandOnly.command, CommandConfig::REMOVE_WAIT_PANEL);
}

TEST_F(IncomingFrames, SteadyTrafficReusesThePooledBuffers) {
    std::vector<uint8_t> broken = fromHex("0000000e 0000 800d 000a 00000007");
    std::vector<uint8_t> debug = debugFrame("调试");
    std::vector<uint8_t> good = arenaFrame(FIRST.command, FIRST.value, FIRST.text);
    // The first round fills the pool, so the count taken next is that of steady running. After it,
    // each round has to return as many buffers as it takes for the count to hold, on the failing
    // and debug paths too.
    arrive(concat({good, broken, debug}));
    size_t pooled = CorePool::getInstance().pooledCount<GBytesArray>();
    for (int i = 0; i < 100; ++i) arrive(concat({good, broken, debug}));
    EXPECT_EQ(handler.got.size(), 101u);
    EXPECT_EQ(CorePool::getInstance().pooledCount<GBytesArray>(), pooled);
}

TEST_F(IncomingFrames, ALengthWordThatCannotBeAFrameClosesTheConnection) {
    // 1 and 9 are below the ten-byte minimum, the negative values cannot be sizes, and the last
    // two exceed the limit. Zero is absent because it merely ends a pass.
    for (int32_t length : {1, 9, -1, INT_MIN, FrameReader::MAX_FRAME + 1, INT_MAX}) {
        SCOPED_TRACE(length);
        // The previous length closed the connection, so it has to be marked as connected again;
        // the source is emptied below because the frame behind a bad length may still lie in it.
        SetUp();
        handler.got.clear();
        source.bytes.clear();
        GBytesArray word;
        word.writeInt(length);
        arrive(
            concat({{word.bytes().begin(), word.bytes().end()}, arenaFrame(FIRST.command, FIRST.value, FIRST.text)}));
        EXPECT_TRUE(handler.got.empty());
        EXPECT_EQ(sockets.isClosed, SocketManager::NET_CLOSED);
        EXPECT_TRUE(sockets.isReConnect);
        EXPECT_EQ(sockets.getSocket(), nullptr);
        EXPECT_EQ(sockets.frameReader().readFlag, 0);
    }
}

TEST_F(IncomingFrames, TheLongestFrameIsStillAwaited) {
    GBytesArray word;
    word.writeInt(FrameReader::MAX_FRAME);
    std::vector<uint8_t> start(word.bytes().begin(), word.bytes().end());
    start.resize(start.size() + 64);
    arrive(start);
    EXPECT_EQ(sockets.isClosed, SocketManager::NET_CONNECTED);
    // 1 means that the length has been read and the body is still awaited; after a refused length
    // the flag is back at 0.
    EXPECT_EQ(sockets.frameReader().readFlag, 1);
    EXPECT_EQ(sockets.frameReader().datalenth, FrameReader::MAX_FRAME);
}

}  // namespace
