#pragma once
// The client's settings, from flags or a --config file of key=value lines with the flags' names.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/aes_cipher.h"

namespace platform {

struct Settings {
    std::string loginHost = "127.0.0.1";
    int loginPort = 8080;
    std::string updateHost = "127.0.0.1";
    int updatePort = 80;
    std::string cipher = "aes-128-cbc";
    std::vector<uint8_t> cipherKey;  // a secret: never log or show it
    std::vector<uint8_t> cipherIv;
    std::filesystem::path packageDir;
    std::filesystem::path storageDir;
    int width = 960;  // the window, standing for the device's screen
    int height = 640;
    std::string os = "Linux";  // the operating-system string the device reports, such as "iPhone OS 8.0"
    std::string channel = "no";
    std::string account;  // the account to log in with; empty keeps the desktop kit's own uid, "player"

    CipherSettings cipherSettings() const { return {cipher, cipherKey, cipherIv}; }
};

struct SettingsOutcome {
    std::optional<Settings> settings;  // present when the program should run
    int exitCode = 0;
    std::string message;  // the help text, or one line saying what is wrong
};

// args without the program's name. Creates the storage folder when it is missing.
SettingsOutcome parseSettings(const std::vector<std::string>& args);
// For main(): prints the help or the error and exits when the program should not run.
Settings settingsOrExit(int argc, char** argv);

}  // namespace platform
