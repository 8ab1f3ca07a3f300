#pragma once
// The cipher settings from the settings file shared with the client ("cipher", "cipher-key", "cipher-iv" lines).
#include <string>

#include "platform/aes_cipher.h"

namespace sandbox {

// False, with the reason, when the file cannot be read or the settings do not make a usable cipher.
bool readCipherSettings(const std::string& path, platform::CipherSettings& settings, std::string& problem);

}  // namespace sandbox
