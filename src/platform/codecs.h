#pragma once
// zlib, Base64 and hex. Every decoder refuses bad input with nullopt instead of guessing. (The message cipher is
// aes_cipher.h.)
#include <cstdint>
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

}  // namespace platform
