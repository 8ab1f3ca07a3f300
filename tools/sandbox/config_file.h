#pragma once
// The cipher settings from the settings file shared with the client ("cipher", "cipher-key", "cipher-iv" lines).
#include <cstdint>
#include <string>
#include <vector>

namespace sandbox {

struct CipherSettings {
    std::string name = "aes-128-cbc";
    std::vector<uint8_t> key;
    std::vector<uint8_t> iv;
};

// False, with the reason, when the file cannot be read or the settings do not make a usable cipher.
bool readCipherSettings(const std::string& path, CipherSettings& settings, std::string& problem);

}  // namespace sandbox
