#pragma once
// The symmetric cipher of outgoing game messages. Key and IV come from the settings; there is no built-in value.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct CipherSettings {
    // An OpenSSL cipher name such as "aes-128-cbc"; block ciphers pad with PKCS#7.
    std::string name = "aes-128-cbc";
    std::vector<uint8_t> key;
    std::vector<uint8_t> iv;
};

// Empty when the settings do not make a usable cipher.
std::optional<std::string> cipherSettingsProblem(const CipherSettings& settings);
// nullopt when the settings are unusable or, for decipher, the data is not a valid encipherment.
std::optional<std::vector<uint8_t>> encipher(const CipherSettings& settings, std::span<const uint8_t> plain);
std::optional<std::vector<uint8_t>> decipher(const CipherSettings& settings, std::span<const uint8_t> data);

}  // namespace platform
