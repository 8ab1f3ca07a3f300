#pragma once
// The cipher of outgoing messages, set once from the settings.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/aes_cipher.h"

class FrameCipher {
  public:
    // False, with the reason in why (never the key), when the settings make no usable cipher; nothing is sent then.
    static bool configure(platform::CipherSettings settings, std::string* why = nullptr);
    static bool configured();
    // nullopt when no usable cipher is configured.
    static std::optional<std::vector<uint8_t>> encipher(std::span<const uint8_t> plain);
};
