#pragma once
// The cipher of outgoing messages, set once from the settings.
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/aes_cipher.h"

class FrameCipher {
  public:
    static void configure(platform::CipherSettings settings);
    // nullopt when no usable cipher is configured.
    static std::optional<std::vector<uint8_t>> encipher(std::span<const uint8_t> plain);

  private:
    static platform::CipherSettings& settings();
};
