#pragma once
// The two frame layouts of the game connection. Incoming: a signed 32-bit length that counts the whole frame, two
// bytes nobody reads, the reply module number, then the command and its fields, all plain. Outgoing: a 16-bit length
// that counts the whole frame, the byte 65, the low byte of the message counter, then the enciphered message.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "framework/net/g_bytes_array.h"

// Reads incoming frames from whatever holds the received bytes.
class FrameReader {
  public:
    struct Source {
        virtual ~Source() = default;
        virtual size_t available() const = 0;
        virtual size_t read(std::span<uint8_t> dst) = 0;
    };
    enum class PassEnd {
        // Everything readable now has been read, or a zero length word ended the pass.
        Done,
        // A length word that cannot be a frame (negative, 1 to 9, or above MAX_FRAME): the connection must close.
        BadLength,
        // The dispatcher asked to stop (the connection changed under it).
        Stopped,
    };
    // Shortest frame: the length word, two unread bytes, the module and the command numbers.
    static constexpr int32_t MIN_FRAME = 10;
    // Longest frame taken: far above the largest reply (the post-login state is tens of KB), so that a bad word
    // closes the connection instead of making the client buffer up to 2 GB and wait for it.
    static constexpr int32_t MAX_FRAME = 16 * 1024 * 1024;

    // 0 waiting for a length word, 1 length known and waiting for the body, 2 a body being copied.
    int32_t readFlag = 0;
    int32_t datalenth = 0;

    // One reading pass. Each whole frame is handed over as a buffer of the bytes behind its length word, positioned
    // at its start; dispatch returns false to stop the pass.
    PassEnd readPass(Source& source, const std::function<bool(Ref<GBytesArray>)>& dispatch);
    void reset();
};

// The outgoing frame of an enciphered message, or nullopt when it would not fit the 16-bit length.
std::optional<std::vector<uint8_t>> makeOutgoingFrame(std::span<const uint8_t> enciphered, uint8_t counter);
constexpr size_t MAX_OUTGOING_FRAME = 0xFFFF;
constexpr uint8_t OUTGOING_MARK = 65;
