#pragma once
// The sandbox's own reading and writing of message fields, kept apart from the client's code so that a layout that
// one side gets wrong shows up as a disagreement.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sandbox {

class BadRequest : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Reads the fields of one request; every read past the end throws BadRequest.
class FieldReader {
  public:
    explicit FieldReader(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
    int32_t i8();
    int32_t i16();
    uint32_t u16();
    int32_t i32();
    bool flag();
    std::string text();
    size_t left() const { return bytes_.size() - at_; }
    // Throws when fields are left over: the two sides disagree on the layout.
    void end() const;

  private:
    const uint8_t* take(size_t n);
    std::vector<uint8_t> bytes_;
    size_t at_ = 0;
};

// Writes the fields of one reply.
class FieldWriter {
  public:
    FieldWriter& i8(int32_t v);
    FieldWriter& i16(int32_t v);
    FieldWriter& i32(int32_t v);
    FieldWriter& flag(bool v);
    FieldWriter& text(std::string_view v);
    FieldWriter& raw(const std::vector<uint8_t>& v);
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// A reply frame as the client reads it: 32-bit length of the whole frame, two spare bytes, the module number with its
// top bit set, the command number, the fields.
std::vector<uint8_t> replyFrame(int module, int command, const std::vector<uint8_t>& fields);

}  // namespace sandbox
