#include "framework/net/frame_cipher.h"

namespace {
std::optional<platform::CipherSettings>& current() {
    static std::optional<platform::CipherSettings> settings;
    return settings;
}
}  // namespace

bool FrameCipher::configure(platform::CipherSettings settings, std::string* why) {
    std::optional<std::string> problem = platform::cipherSettingsProblem(settings);
    if (problem) {
        if (why) *why = *problem;
        current().reset();
        return false;
    }
    current() = std::move(settings);
    return true;
}

bool FrameCipher::configured() {
    return current().has_value();
}

std::optional<std::vector<uint8_t>> FrameCipher::encipher(std::span<const uint8_t> plain) {
    if (!current()) return std::nullopt;
    return platform::encipher(*current(), plain);
}
