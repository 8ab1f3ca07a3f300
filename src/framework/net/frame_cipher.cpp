#include "framework/net/frame_cipher.h"

platform::CipherSettings& FrameCipher::settings() {
    static platform::CipherSettings current;
    return current;
}

void FrameCipher::configure(platform::CipherSettings settings) {
    FrameCipher::settings() = std::move(settings);
}

std::optional<std::vector<uint8_t>> FrameCipher::encipher(std::span<const uint8_t> plain) {
    return platform::encipher(settings(), plain);
}
