#include "sandbox/config_file.h"

#include <fstream>
#include <optional>
#include <vector>

namespace sandbox {

namespace {

std::optional<std::vector<uint8_t>> fromHex(const std::string& text) {
    if (text.size() % 2 != 0) return std::nullopt;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < text.size(); i += 2) {
        int hi = digit(text[i]);
        int lo = digit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes.push_back(static_cast<uint8_t>(hi * 16 + lo));
    }
    return bytes;
}

std::string trim(const std::string& text) {
    size_t begin = text.find_first_not_of(" \t\r");
    size_t end = text.find_last_not_of(" \t\r");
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
        size_t equals = line.find('=');
        if (equals == std::string::npos) continue;
        std::string name = trim(line.substr(0, equals));
        std::string value = trim(line.substr(equals + 1));
        if (name == "cipher") {
            settings.name = value;
        } else if (name == "cipher-key" || name == "cipher-iv") {
            std::optional<std::vector<uint8_t>> bytes = fromHex(value);
            if (!bytes) {
                problem = name + " in " + path + " is not hexadecimal";
                return false;
            }
            (name == "cipher-key" ? settings.key : settings.iv) = *bytes;
        }
    }
    if (auto bad = platform::cipherSettingsProblem(settings)) {
        problem = *bad + " (in " + path + ")";
        return false;
    }
    return true;
}

}  // namespace sandbox
