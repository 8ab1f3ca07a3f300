#pragma once
// The byte buffer of one message: big-endian integers, strings as a 16-bit byte count and UTF-8 bytes, booleans as
// one byte. Every read is checked against the end; a short or malformed message throws MessageError, which only the
// dispatcher catches.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/lifetime.h"

class MessageError : public GError {
  public:
    explicit MessageError(const std::string& message) : GError(message) {}
};

class GBytesArray : public BaseObject {
  public:
    // True while the buffer lies free in the pool.
    bool active = true;
    // Show the waiting overlay when this message is written.
    bool sendNetShow = true;
    // Queue this message at the head instead of the tail.
    bool insertFirst = false;
    // Let the waiting overlay end its wait with the network-failure toast.
    bool isShowFailNet = true;

    size_t length() const { return bytes_.size(); }
    size_t position() const { return position_; }
    void setPosition(size_t position);
    size_t bytesAvailable() const { return bytes_.size() - position_; }
    std::span<const uint8_t> bytes() const { return bytes_; }

    // Writes at the position, growing the buffer; the position moves past what was written.
    void writeByte(int32_t value);
    void writeShort(int32_t value);
    void writeInt(int32_t value);
    void writeUnsignedInt(uint32_t value);
    void writeBoolean(bool value);
    // A 16-bit byte count and the UTF-8 bytes; a text longer than 65,535 bytes throws MessageError.
    void writeUTF(std::string_view text);
    void writeBytes(std::span<const uint8_t> data);

    int32_t readByte();
    int32_t readShort();
    uint32_t readUnsignedShort();
    int32_t readInt();
    uint32_t readUnsignedInt();
    bool readBoolean();
    std::string readUTF();
    std::vector<uint8_t> readBytes(size_t count);

    // A list count: a byte, a 16-bit or a 32-bit integer. Negative counts and counts that the bytes left cannot hold
    // (each entry taking at least minEntryBytes) throw MessageError.
    size_t readCountByte(size_t minEntryBytes = 1);
    size_t readCountShort(size_t minEntryBytes = 1);
    size_t readCountInt(size_t minEntryBytes = 1);

  protected:
    void onDispose() override;

  private:
    const uint8_t* take(size_t count);
    uint8_t* place(size_t count);
    size_t boundedCount(int64_t count, size_t minEntryBytes);

    std::vector<uint8_t> bytes_;
    size_t position_ = 0;
};

// Takes a message buffer from the pool; its dispose() gives it back.
Ref<GBytesArray> takeBytesArray();
