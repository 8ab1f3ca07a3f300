/*
 * Reads name=value lines into the cipher settings and checks the result only after the last line,
 * so the order of the lines does not matter and a repeated name takes its last value.
 */
#include "sandbox/config_file.h"

#include <fstream>

#include <optional>
#include <vector>
#include "platform/codecs.h"

namespace sandbox {

namespace {

std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    size_t end = text.find_last_not_of(" \t\r");
    // Text of blanks alone gives an empty string. The carriage return of a Windows line ending
    // goes too.
    return begin == std::string::npos ? std::string() : text.substr(begin, end - begin + 1);
}

}  // namespace

bool readCipherSettings(const std::string& path, platform::CipherSettings& settings, std::string& problem) {
    std::ifstream in(path);
    if (!in) {
        problem = "cannot read the settings file " + path;
        return false;
    }
    std::string line;
    while (std::getline(in, line)) {
        line = trim(line);
        if (line.empty() || line[0] == '#') continue;
        // Split at the first equals sign; names other than the three below are passed over.
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string name = trim(line.substr(0, equals));
        std::string value = trim(line.substr(equals + 1));
        if (name == "cipher") {
            settings.name = value;
        } else if (name == "cipher-key" || name == "cipher-iv") {
            std::optional<std::vector<uint8_t>> bytes = platform::hexDecode(value);
            if (!bytes) {
                // The message gives the setting's name, not its value, so a key is not printed.
                problem = name + " in " + path + " is not hexadecimal";
                return false;
            }
            (name == "cipher-key" ? settings.key : settings.iv) = *bytes;
        }
    }
    if (auto why = platform::cipherSettingsProblem(settings)) {
        problem = *why + " (in " + path + ")";
        return false;
    }
    return true;
}

}  // namespace sandbox
