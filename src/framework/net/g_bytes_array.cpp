/*
 * Turns integers, booleans, strings and raw bytes into big-endian bytes and back, at one position
 * that reads and writes share. Writes obtain their room from place and reads obtain their bytes
 * from take, and both move the position on. A buffer that has just been written therefore has to
 * be set back to position 0 before it can be read from its start. The count readers pass through
 * boundedCount, which refuses a count the remaining bytes cannot hold before a caller loops or
 * allocates by it.
 */
#include "framework/net/g_bytes_array.h"

#include <cstring>

#include <fmt/core.h>

#include "framework/pool/core_pool.h"

// The position may equal the length: that is the end, where writes append and a read of one byte
// throws.
void GBytesArray::setPosition(size_t position) {
    if (position > bytes_.size()) throw MessageError(fmt::format("position {} beyond {} bytes", position, length()));
    position_ = position;
}

// Overwrites what lies at the position and grows the buffer just by what is lacking: at position 4
// of 6 bytes, place(4) resizes to 8. The pointer holds until the next growth, so callers fill it
// at once.
uint8_t* GBytesArray::place(size_t count) {
    if (position_ + count > bytes_.size()) bytes_.resize(position_ + count);
    uint8_t* at = bytes_.data() + position_;
    position_ += count;
    return at;
}

const uint8_t* GBytesArray::take(size_t count) {
    // Compared with the bytes left rather than by adding to the position, so a huge count cannot
    // wrap round. A refused read leaves the position where it was.
    if (count > bytesAvailable())
        throw MessageError(fmt::format("read of {} bytes at {} of {}", count, position_, bytes_.size()));
    const uint8_t* at = bytes_.data() + position_;
    position_ += count;
    return at;
}

void GBytesArray::writeByte(int32_t value) {
    place(1)[0] = static_cast<uint8_t>(value);
}

// Keeps the low 16 bits, high byte first: 258 is written as 1, 2, and -2 as 255, 254.
void GBytesArray::writeShort(int32_t value) {
    uint8_t* at = place(2);
    at[0] = static_cast<uint8_t>(value >> 8);
    at[1] = static_cast<uint8_t>(value);
}

void GBytesArray::writeInt(int32_t value) {
    writeUnsignedInt(static_cast<uint32_t>(value));
}

void GBytesArray::writeUnsignedInt(uint32_t value) {
    uint8_t* at = place(4);
    at[0] = static_cast<uint8_t>(value >> 24);
    at[1] = static_cast<uint8_t>(value >> 16);
    at[2] = static_cast<uint8_t>(value >> 8);
    at[3] = static_cast<uint8_t>(value);
}

void GBytesArray::writeBoolean(bool value) {
    writeByte(value ? 1 : 0);
}

void GBytesArray::writeUTF(std::string_view text) {
    // The count goes out as 16 bits, so a longer text would carry a wrapped count and the reader
    // would lose its place.
    if (text.size() > 0xFFFF) throw MessageError(fmt::format("text of {} bytes", text.size()));
    writeShort(static_cast<int32_t>(text.size()));
    writeBytes({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
}

void GBytesArray::writeBytes(std::span<const uint8_t> data) {
    if (data.empty()) return;
    // data may lie in this buffer: copy before growing.
    std::vector<uint8_t> copy(data.begin(), data.end());
    std::memcpy(place(copy.size()), copy.data(), copy.size());
}

int32_t GBytesArray::readByte() {
    // The cast to int8_t restores the sign: byte 255 reads as -1.
    return static_cast<int8_t>(take(1)[0]);
}

int32_t GBytesArray::readShort() {
    return static_cast<int16_t>(readUnsignedShort());
}

uint32_t GBytesArray::readUnsignedShort() {
    const uint8_t* at = take(2);
    return (uint32_t{at[0]} << 8) | at[1];
}

int32_t GBytesArray::readInt() {
    return static_cast<int32_t>(readUnsignedInt());
}

uint32_t GBytesArray::readUnsignedInt() {
    const uint8_t* at = take(4);
    return (uint32_t{at[0]} << 24) | (uint32_t{at[1]} << 16) | (uint32_t{at[2]} << 8) | at[3];
}

bool GBytesArray::readBoolean() {
    return take(1)[0] != 0;
}

std::string GBytesArray::readUTF() {
    size_t count = readUnsignedShort();
    // The two count bytes are already consumed if the text itself turns out short and this throws.
    const uint8_t* at = take(count);
    return std::string(reinterpret_cast<const char*>(at), count);
}

std::vector<uint8_t> GBytesArray::readBytes(size_t count) {
    const uint8_t* at = take(count);
    return std::vector<uint8_t>(at, at + count);
}

size_t GBytesArray::boundedCount(int64_t count, size_t minEntryBytes) {
    if (count < 0) throw MessageError(fmt::format("negative count {}", count));
    // Dividing avoids the overflow that multiplying count by entry size could bring. With 10 bytes
    // left and entries of at least 4, 10 / 4 gives 2, so a count of 3 throws. A minimum of 0 skips
    // this check.
    if (minEntryBytes > 0 && static_cast<uint64_t>(count) > bytesAvailable() / minEntryBytes)
        throw MessageError(fmt::format("count {} beyond the {} bytes left", count, bytesAvailable()));
    return static_cast<size_t>(count);
}

size_t GBytesArray::readCountByte(size_t minEntryBytes) {
    // The byte is signed, so 127 is the largest count; 128 reads as -128 and throws.
    return boundedCount(readByte(), minEntryBytes);
}

size_t GBytesArray::readCountShort(size_t minEntryBytes) {
    return boundedCount(readShort(), minEntryBytes);
}

size_t GBytesArray::readCountInt(size_t minEntryBytes) {
    return boundedCount(readInt(), minEntryBytes);
}

void GBytesArray::onDispose() {
    bytes_.clear();
    position_ = 0;
    // Back to the header's defaults, so the next user of a pooled buffer does not inherit the
    // flags of the last message.
    sendNetShow = true;
    insertFirst = false;
    isShowFailNet = true;
    active = true;
    BaseObject::onDispose();
}

Ref<GBytesArray> takeBytesArray() {
    return CorePool::getInstance().getInstanceFromPool<GBytesArray>();
}
