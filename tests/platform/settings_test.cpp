/*
 * Feeds argument lists to parseSettings and checks the outcome: either settings, or a message with
 * an exit code. The fixture supplies a temporary folder and a smallest working command line, which
 * the tests extend, replace with a config file or spoil one option at a time. Error messages must
 * name the faulty setting without revealing the cipher key.
 */
#include "platform/settings.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using namespace platform;
namespace fs = std::filesystem;

// 32 hex digits, so 16 bytes, the key length aes-128-cbc needs. The byte pairs all differ, which
// lets a test check a single position.
const std::string KEY = "00112233445566778899aabbccddeeff";
const std::string IV = "0f0e0d0c0b0a09080706050403020100";

class SettingsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root = fs::temp_directory_path() / ("lastlane-settings-" + std::to_string(::getpid()));
        fs::remove_all(root);
        // Only the package folder is made here. Storage is left out on purpose of the defaults
        // test, which expects parseSettings to create it.
        fs::create_directories(root / "package");
    }
    void TearDown() override { fs::remove_all(root); }

    // The least that runs, then the case's own arguments (later ones win).
    std::vector<std::string> base(std::vector<std::string> more = {}) {
        std::vector<std::string> args = {"--cipher-key", KEY,
                                         "--cipher-iv",  IV,
                                         "--package",    (root / "package").string(),
                                         "--storage",    (root / "storage").string()};
        // Appending is what lets a case override a default: its own --package comes after the one
        // above and replaces it.
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
    fs::path root;
};

TEST_F(SettingsTest, DefaultsAndEveryFlag) {
    SettingsOutcome plain = parseSettings(base());
    // Stops the test before the empty settings would be dereferenced, and prints the parser's
    // reason.
    ASSERT_TRUE(plain.settings) << plain.message;
    const Settings& d = *plain.settings;
    EXPECT_EQ(d.loginPort, 8080);
    EXPECT_EQ(d.updatePort, 80);
    EXPECT_EQ(d.cipher, "aes-128-cbc");
    EXPECT_EQ(d.cipherKey.size(), 16u);
    EXPECT_EQ(d.cipherKey[1], 0x11);
    EXPECT_EQ(d.width, 960);
    EXPECT_EQ(d.height, 640);
    EXPECT_EQ(d.channel, "no");
    EXPECT_TRUE(fs::is_directory(root / "storage")) << "storage is made when missing";

    // The ports, the width and the channel differ from the defaults checked above, so an ignored
    // flag would show.
    SettingsOutcome all = parseSettings(
        base({"--login-host", "login.test", "--login-port", "9001", "--update-host", "update.test", "--update-port",
              "9002", "--size", "1136x640", "--os", "iPhone OS 8.0", "--channel", "halvora", "--account", "veteran"}));
    ASSERT_TRUE(all.settings) << all.message;
    const Settings& s = *all.settings;
    EXPECT_EQ(s.loginHost, "login.test");
    EXPECT_EQ(s.loginPort, 9001);
    EXPECT_EQ(s.updateHost, "update.test");
    EXPECT_EQ(s.updatePort, 9002);
    EXPECT_EQ(s.width, 1136);
    EXPECT_EQ(s.height, 640);
    EXPECT_EQ(s.os, "iPhone OS 8.0");
    EXPECT_EQ(s.channel, "halvora");
    EXPECT_EQ(s.account, "veteran");
    EXPECT_EQ(s.packageDir, root / "package");
}

TEST_F(SettingsTest, AConfigFileUsesTheFlagNamesAndFlagsWin) {
    {
        // The enclosing block closes the stream, so the whole file is on disk before parseSettings
        // opens it. Its keys are the flag names without the dashes, and the first line is a
        // comment to be skipped.
        std::ofstream config(root / "client.conf");
        config << "# made by ./run\n"
               << "cipher-key=" << KEY << "\n"
               << "cipher-iv=" << IV << "\n"
               << "login-port=7000\n"
               << "account=new\n"
               << "package=" << (root / "package").string() << "\n"
               << "storage=" << (root / "storage").string() << "\n";
    }
    // No other argument is given, so the key, the iv and both folders have to come from the file.
    SettingsOutcome fromFile = parseSettings({"--config", (root / "client.conf").string()});
    ASSERT_TRUE(fromFile.settings) << fromFile.message;
    EXPECT_EQ(fromFile.settings->loginPort, 7000);
    EXPECT_EQ(fromFile.settings->account, "new");
    EXPECT_EQ(fromFile.settings->cipherIv.size(), 16u);

    SettingsOutcome overridden = parseSettings({"--config", (root / "client.conf").string(), "--login-port", "7100"});
    ASSERT_TRUE(overridden.settings) << overridden.message;
    // The file still says 7000, so 7100 can only come from the flag.
    EXPECT_EQ(overridden.settings->loginPort, 7100);
}

TEST_F(SettingsTest, BadSettingsGiveOneLineWithoutTheKey) {
    // These two files serve the cases below: a config with an unknown name, and a plain file
    // standing where a folder is expected.
    std::ofstream(root / "extra.conf") << "no-such-setting=1\n";
    std::ofstream(root / "not-a-folder") << "x";
    struct Case {
        const char* name;
        // Added to a working command line, so each case is wrong in one option only. Dropping two
        // digits from KEY leaves 15 bytes and adding "00" to IV makes 17, while the "zz" key keeps
        // its 32 characters so that only the digits are at fault.
        std::vector<std::string> args;
        // Text the message must contain, so that the user can tell which setting or value was
        // refused.
        const char* mentions;
    } cases[] = {
        {"port zero", {"--login-port", "0"}, "login-port"},
        {"port too big", {"--update-port", "65536"}, "update-port"},
        {"port not a number", {"--login-port", "eighty"}, "login-port"},
        {"unknown flag", {"--colour", "red"}, "colour"},
        {"size without x", {"--size", "960"}, "--size"},
        {"size of zero", {"--size", "0x640"}, "--size"},
        {"size with junk", {"--size", "960x640px"}, "--size"},
        {"short key", {"--cipher-key", KEY.substr(2)}, "cipher-key"},
        {"key not hex", {"--cipher-key", "zz" + KEY.substr(2)}, "cipher-key"},
        {"long iv", {"--cipher-iv", IV + "00"}, "cipher-iv"},
        {"no key", {"--cipher-key", ""}, "cipher-key"},
        {"unknown cipher", {"--cipher", "rot13"}, "rot13"},
        {"missing package", {"--package", (root / "nowhere").string()}, "nowhere"},
        {"package is a file", {"--package", (root / "not-a-folder").string()}, "not-a-folder"},
        {"storage is a file", {"--storage", (root / "not-a-folder").string()}, "not-a-folder"},
        {"missing config", {"--config", (root / "none.conf").string()}, "none.conf"},
        {"unknown key in config", {"--config", (root / "extra.conf").string()}, "no-such-setting"},
    };
    for (const Case& c : cases) {
        SettingsOutcome outcome = parseSettings(base(c.args));
        // Adds the case name to every failure reported until the end of this pass of the loop.
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(outcome.settings);
        // Empty settings alone do not mean an error, since --help gives none either; the exit code
        // tells the two apart.
        EXPECT_NE(outcome.exitCode, 0);
        EXPECT_FALSE(outcome.message.empty());
        EXPECT_EQ(outcome.message.find('\n'), std::string::npos) << outcome.message;
        EXPECT_NE(outcome.message.find(c.mentions), std::string::npos) << outcome.message;
        EXPECT_EQ(outcome.message.find(KEY), std::string::npos) << "the key must never be shown";
        // The short and the non-hex key both contain KEY without its first byte. A message that
        // quoted the rejected value would pass the check for the full KEY, but not this one.
        EXPECT_EQ(outcome.message.find(KEY.substr(2)), std::string::npos) << "the key must never be shown";
    }
    // There is no built-in key.
    SettingsOutcome keyless =
        parseSettings({"--package", (root / "package").string(), "--storage", (root / "storage").string()});
    // The folders given are good, so the refusal comes from the absent cipher options.
    EXPECT_FALSE(keyless.settings);
    EXPECT_NE(keyless.message.find("cipher-key"), std::string::npos) << keyless.message;
}

TEST_F(SettingsTest, HelpListsEveryOptionAndExitsCleanly) {
    // No key or folder is given, so help has to be answered before the required settings are
    // checked.
    SettingsOutcome help = parseSettings({"--help"});
    EXPECT_FALSE(help.settings);
    EXPECT_EQ(help.exitCode, 0);
    // The last entry is not an option but the default login port: the help must show default
    // values too.
    for (const char* option :
         {"--login-host", "--login-port", "--update-host", "--update-port", "--cipher", "--cipher-key", "--cipher-iv",
          "--package", "--storage", "--size", "--os", "--channel", "--account", "--config", "8080"})
        EXPECT_NE(help.message.find(option), std::string::npos) << option;
}

}  // namespace
