#pragma once
// zlib, Base64, hex and the message cipher. Every decoder refuses bad input with nullopt instead of guessing.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

using Bytes = std::vector<uint8_t>;

enum class ZFormat : uint8_t { Zlib, Raw };

// nullopt for cut or corrupt data, bytes after the end of the stream, or output beyond maxSize.
std::optional<Bytes> inflateBytes(std::span<const uint8_t> in, size_t maxSize, ZFormat format = ZFormat::Zlib);
Bytes deflateBytes(std::span<const uint8_t> in, int level = 9, ZFormat format = ZFormat::Zlib);

std::string base64Encode(std::span<const uint8_t> in);
// Standard alphabet with padding; nullopt for anything else.
std::optional<Bytes> base64Decode(std::string_view in);

std::string hexEncode(std::span<const uint8_t> in);
std::optional<Bytes> hexDecode(std::string_view in);  // even length, either case

// A block cipher by its OpenSSL name (such as "aes-128-cbc") with PKCS#7 padding.
class Cipher {
  public:
    // nullopt when the name is unknown or the key or IV has the wrong length; why says which, never the key.
    static std::optional<Cipher> create(std::string_view name, std::span<const uint8_t> key,
                                        std::span<const uint8_t> iv, std::string* why = nullptr);
    // Key and IV lengths the named cipher wants; nullopt when unknown.
    static std::optional<std::pair<int, int>> lengths(std::string_view name);

    Bytes encrypt(std::span<const uint8_t> plain) const;
    // nullopt when the length or the padding is wrong.
    std::optional<Bytes> decrypt(std::span<const uint8_t> sealed) const;

    Cipher(const Cipher&) = default;
    Cipher& operator=(const Cipher&) = default;
    ~Cipher();

  private:
    Cipher() = default;
    std::string name_;
    Bytes key_, iv_;
};

}  // namespace platform
