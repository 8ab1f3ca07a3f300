/*
 * Turns message fields into big-endian bytes and back. Every read goes through one bounds-checked
 * step that moves a shared cursor, so fields must be read in the order they were written. Writers
 * append to one buffer and return themselves for chaining.
 */
#include "sandbox/wire.h"

namespace sandbox {

const uint8_t* FieldReader::take(size_t n) {
    // Checked before the cursor moves, so a failed take leaves at_ unchanged.
    if (n > left()) throw BadRequest("request ends " + std::to_string(n - left()) + " bytes short");
    const uint8_t* p = bytes_.data() + at_;
    at_ += n;
    return p;
}

int32_t FieldReader::i8() {
    return static_cast<int8_t>(take(1)[0]);
}

uint32_t FieldReader::u16() {
    const uint8_t* p = take(2);
    return (uint32_t{p[0]} << 8) | p[1];
}

int32_t FieldReader::i16() {
    // Bytes FF FF give -1 here but 65535 from u16.
    return static_cast<int16_t>(u16());
}

int32_t FieldReader::i32() {
    const uint8_t* p = take(4);
    return static_cast<int32_t>((uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | p[3]);
}

bool FieldReader::flag() {
    return take(1)[0] != 0;
}

std::string FieldReader::text() {
    // The length prefix is unsigned and counts bytes, not characters.
    size_t n = u16();
    const uint8_t* p = take(n);
    return std::string(reinterpret_cast<const char*>(p), n);
}

void FieldReader::end() const {
    if (left() != 0) throw BadRequest(std::to_string(left()) + " bytes left over");
}

FieldWriter& FieldWriter::i8(int32_t v) {
    bytes_.push_back(static_cast<uint8_t>(v));
    return *this;
}

// Keeps only the low 16 bits: 70000 goes out as 4464.
FieldWriter& FieldWriter::i16(int32_t v) {
    bytes_.push_back(static_cast<uint8_t>(v >> 8));
    bytes_.push_back(static_cast<uint8_t>(v));
    return *this;
}

FieldWriter& FieldWriter::i32(int32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        bytes_.push_back(static_cast<uint8_t>(static_cast<uint32_t>(v) >> shift));
    return *this;
}

FieldWriter& FieldWriter::flag(bool v) {
    return i8(v ? 1 : 0);
}

FieldWriter& FieldWriter::text(std::string_view v) {
    i16(static_cast<int32_t>(v.size()));
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
}

FieldWriter& FieldWriter::raw(const std::vector<uint8_t>& v) {
    bytes_.insert(bytes_.end(), v.begin(), v.end());
    return *this;
}

std::vector<uint8_t> replyFrame(int module, int command, const std::vector<uint8_t>& fields) {
    FieldWriter w;
    // The 10 is the header including the length itself, 4+1+1+2+2, so three field bytes give 13;
    // module 19 becomes 0x8013.
    w.i32(static_cast<int32_t>(fields.size() + 10)).i8(0).i8(0).i16(module | 0x8000).i16(command).raw(fields);
    return w.bytes();
}

}  // namespace sandbox
