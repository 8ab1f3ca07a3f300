#pragma once
// The cipher of outgoing messages, set once from the settings.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class FrameCipher {
  public:
    // False, with the reason in why (never the key), when the settings make no usable cipher; the old one is dropped.
    static bool configure(std::string_view name, std::span<const uint8_t> key, std::span<const uint8_t> iv,
                          std::string* why = nullptr);
    static bool configured();
    // nullopt when no usable cipher is configured.
    static std::optional<std::vector<uint8_t>> encipher(std::span<const uint8_t> plain);
};
