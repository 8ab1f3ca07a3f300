#include "framework/net/frame_cipher.h"

#include "platform/codecs.h"

namespace {
std::optional<platform::Cipher>& current() {
    static std::optional<platform::Cipher> cipher;
    return cipher;
}
}  // namespace

bool FrameCipher::configure(std::string_view name, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                            std::string* why) {
    current() = platform::Cipher::create(name, key, iv, why);
    return current().has_value();
}

bool FrameCipher::configured() {
    return current().has_value();
}

std::optional<std::vector<uint8_t>> FrameCipher::encipher(std::span<const uint8_t> plain) {
    if (!current()) return std::nullopt;
    return current()->encrypt(plain);
}
