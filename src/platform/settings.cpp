/*
 * Turns command-line flags and an optional config file into checked settings, or into an exit code
 * with a message. CLI11 writes plain values straight into the settings, while size, key, IV and
 * folders arrive as text and are checked afterwards. The checks stop at the first problem, and the
 * storage folder comes last, so it is created only once everything else has passed. settingsOrExit
 * wraps this for main, printing the message and ending the program.
 */
#include "platform/settings.h"

#include <openssl/evp.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>

#include "platform/codecs.h"

namespace platform {

namespace fs = std::filesystem;

namespace {

fs::path defaultPackageDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    // When the link cannot be read, the folder is looked for relative to the working directory.
    if (ec) return "package";
    return exe.parent_path().parent_path() / "package";  // build/<preset>/bin/lastlane -> build/<preset>/package
}

fs::path defaultStorageDir() {
    // A variable that is set but empty counts as unset, so it cannot produce a path relative to
    // the working directory by accident.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data) return fs::path(data) / "lastlane";
    if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/lastlane";
    return "storage";
}

bool parseSize(const std::string& text, int& w, int& h) {
    const size_t x = text.find('x');
    if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
    auto number = [](std::string_view digits, int& out) {
        // At most five digits keeps the sum far inside an int before the range check. "960x640"
        // gives 960 and 640; "960x640x2" fails, because the second part contains an x.
        if (digits.size() > 5) return false;
        int value = 0;
        for (char c : digits) {
            if (c < '0' || c > '9') return false;
            value = value * 10 + (c - '0');
        }
        if (value < 1 || value > 16384) return false;
        out = value;
        return true;
    };
    return number(std::string_view(text).substr(0, x), w) && number(std::string_view(text).substr(x + 1), h);
}

SettingsOutcome fail(std::string line) {
    return {std::nullopt, 2, std::move(line)};
}

// The key and IV as bytes of the right length for the cipher. The texts never echo the value.
std::optional<std::string> readSecret(const std::string& option, const std::string& hex, int wanted,
                                      std::vector<uint8_t>& out) {
    // An empty result means success. A cipher that uses no IV wants 0 bytes, so leaving the option
    // out is right there; for any other length it is an error.
    if (hex.empty() && wanted == 0) return std::nullopt;
    if (hex.empty()) return "--" + option + " is missing: give " + std::to_string(wanted * 2) + " hex digits";
    auto bytes = hexDecode(hex);
    if (!bytes) return "--" + option + " must be hex digits";
    // Lengths are compared in bytes but reported in digits: a 16-byte key needs 32, and 30 digits
    // decode to 15 bytes and are refused.
    if (int(bytes->size()) != wanted)
        return "--" + option + " must be " + std::to_string(wanted * 2) + " hex digits, not " +
               std::to_string(hex.size());
    out = std::move(*bytes);
    return std::nullopt;
}

}  // namespace

SettingsOutcome parseSettings(const std::vector<std::string>& args) {
    Settings s;
    std::string size = "960x640", key, iv, package, storage;

    CLI::App app{"Lastlane, the game client.", "lastlane"};
    app.set_config("--config", "", "Read settings from FILE: key=value lines with the names of these options");
    // An unknown name in the config file is an error, so a misspelt setting does not go unnoticed.
    app.allow_config_extras(false);
    // Has to stand before the options are added, since each copies these defaults when it is
    // created.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);  // a later flag wins
    app.add_option("--login-host", s.loginHost, "Host of the login service")->capture_default_str();
    app.add_option("--login-port", s.loginPort, "Port of the login service")
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    app.add_option("--update-host", s.updateHost, "Host of the update service")->capture_default_str();
    app.add_option("--update-port", s.updatePort, "Port of the update service")
        ->check(CLI::Range(1, 65535))
        ->capture_default_str();
    app.add_option("--cipher", s.cipher, "Cipher of the game messages")->capture_default_str();
    app.add_option("--cipher-key", key, "Cipher key in hex (required; ./run makes a fresh one)");
    app.add_option("--cipher-iv", iv, "Cipher IV in hex (required)");
    app.add_option("--package", package, "Folder of the packed content (default: ../package beside the program)");
    app.add_option("--storage", storage, "Folder of the private storage (default: ~/.local/share/lastlane)");
    app.add_option("--size", size, "Window size in pixels, WxH")->capture_default_str();
    app.add_option("--os", s.os, "Operating-system string to report, such as \"iPhone OS 8.0\"")->capture_default_str();
    app.add_option("--channel", s.channel, "Platform channel id")->capture_default_str();
    app.add_option("--account", s.account, "Account to log in with");

    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11 takes them last first
    try {
        // The help and file exceptions both derive from ParseError, so its handler must stay last
        // or it would catch them too.
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        return {std::nullopt, 0, app.help()};
    } catch (const CLI::FileError& e) {
        return fail(std::string("--config: ") + e.what());
    } catch (const CLI::ParseError& e) {
        std::string line = e.what();
        if (line.empty()) line = e.get_name();
        // The message is promised as one line, so line breaks become spaces.
        for (char& c : line)
            if (c == '\n') c = ' ';
        return fail(line);
    }

    if (!parseSize(size, s.width, s.height)) return fail("--size must be WxH in pixels, such as 960x640");
    const EVP_CIPHER* named = EVP_get_cipherbyname(s.cipher.c_str());
    if (!named) return fail("--cipher " + s.cipher + " is not a cipher this build knows");
    // The chosen cipher decides how long the key and IV must be: aes-128-cbc wants 16 bytes of
    // each, so 32 hex digits.
    const int keyBytes = EVP_CIPHER_get_key_length(named), ivBytes = EVP_CIPHER_get_iv_length(named);
    if (auto why = readSecret("cipher-key", key, keyBytes, s.cipherKey)) return fail(*why);
    if (auto why = readSecret("cipher-iv", iv, ivBytes, s.cipherIv)) return fail(*why);
    // Runs after both secrets are stored, because it is given the name, key and IV together.
    if (auto why = cipherSettingsProblem(s.cipherSettings())) return fail("--cipher: " + *why);

    s.packageDir = package.empty() ? defaultPackageDir() : fs::path(package);
    std::error_code ec;
    // With an error code passed, a path that cannot be examined reads as no directory instead of
    // throwing.
    if (!fs::is_directory(s.packageDir, ec))
        return fail("no content package at " + s.packageDir.string() + " (./run packs it; or give --package DIR)");
    s.storageDir = storage.empty() ? defaultStorageDir() : fs::path(storage);
    // Makes missing parents too, and a folder that already exists is no error.
    fs::create_directories(s.storageDir, ec);
    if (ec || !fs::is_directory(s.storageDir))
        return fail("cannot use " + s.storageDir.string() + " as the storage folder: " + ec.message());
    return {std::move(s), 0, {}};
}

Settings settingsOrExit(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    SettingsOutcome outcome = parseSettings(args);
    if (outcome.settings) return std::move(*outcome.settings);
    // Code 0 without settings means help was asked for, which goes to standard output as it is;
    // errors go to standard error with the program's name in front.
    if (outcome.exitCode == 0) {
        std::fputs(outcome.message.c_str(), stdout);
    } else {
        std::fprintf(stderr, "lastlane: %s\n", outcome.message.c_str());
    }
    std::exit(outcome.exitCode);
}

}  // namespace platform
