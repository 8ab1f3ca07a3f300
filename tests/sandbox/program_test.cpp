/*
 * Starts the built sandbox binary as a separate process and judges it from outside: by its ports
 * file, an HTTP reply, its printed output and its exit status. The fixture gives a test a
 * temporary directory for the key, books and ports files and removes it afterwards. The good start
 * goes through fork, exec and SIGTERM; the two refused starts go through a shell pipe that
 * collects what is printed.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <optional>

#include "net/net_test_support.h"
#include "platform/http_client.h"

namespace {

namespace fs = std::filesystem;

// The program lies beside the test program.
fs::path sandboxProgram() {
    // The link names the running test binary whatever the working directory is. It needs Linux's
    // /proc.
    return fs::read_symlink("/proc/self/exe").parent_path() / "lastlane-sandbox";
}

class SandboxProgram : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test programs running at the same time apart; tests within one
        // process can share the name because TearDown removes the directory.
        dir = fs::temp_directory_path() / ("sandbox-program-" + std::to_string(::getpid()));
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path write(const std::string& name, const std::string& text) {
        // The temporary stream is destroyed at the end of this statement, so the text is flushed
        // and closed before a child can open the file.
        std::ofstream(dir / name) << text;
        return dir / name;
    }
    fs::path dir;
};

TEST_F(SandboxProgram, WritesItsPortsOnceListeningAndStopsOnTerm) {
    fs::path config =
        write("key", "cipher-key=000102030405060708090a0b0c0d0e0f\ncipher-iv=f0e0d0c0b0a090807060504030201000\n");
    fs::path ports = dir / "ports";
    pid_t child = ::fork();
    if (child == 0) {
        // In the child, a successful exec does not return. If it fails, _exit ends the copy of the
        // test program with 127 without running the parent's exit handlers.
        std::string program = sandboxProgram().string();
        ::execl(program.c_str(), program.c_str(), "--config", config.c_str(), "--ports-file", ports.c_str(), nullptr);
        ::_exit(127);
    }
    ASSERT_TRUE(nettest::pumpUntil([&] { return fs::exists(ports); }, 5000));
    std::ifstream in(ports);
    std::string login, update;
    std::getline(in, login);
    std::getline(in, update);
    ASSERT_TRUE(login.starts_with("login-port="));
    ASSERT_TRUE(update.starts_with("update-port="));

    std::optional<platform::HttpResponse> version;
    platform::HttpRequest get;
    // "update-port=" is 12 characters long, so "update-port=8080" leaves "8080".
    get.url = "http://127.0.0.1:" + update.substr(12) + "/halvoraclient/IOSAppVersion.xml";
    platform::httpSend(get, [&](const platform::HttpResponse& r) { version = r; });
    ASSERT_TRUE(nettest::pumpUntil([&] { return version.has_value(); }));
    EXPECT_TRUE(version->ok());

    ::kill(child, SIGTERM);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

TEST_F(SandboxProgram, ABadKeyIsOneClearLineAndAFailure) {
    fs::path config = write("key", "cipher-key=0011\ncipher-iv=f0e0d0c0b0a090807060504030201000\n");
    // popen reads standard output alone; 2>&1 adds standard error, so the line count below covers
    // both.
    std::string command = sandboxProgram().string() + " --config " + config.string() + " 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    int status = ::pclose(out);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("lastlane-sandbox:"), std::string::npos) << text;
    EXPECT_EQ(text.find("0011"), std::string::npos) << "the key must not be shown";
}

TEST_F(SandboxProgram, CutBooksAreOneClearLineAndAFailure) {
    fs::path config =
        write("key", "cipher-key=000102030405060708090a0b0c0d0e0f\ncipher-iv=f0e0d0c0b0a090807060504030201000\n");
    // The text stops inside a key, so it cannot be parsed as JSON.
    fs::path books = write("books.json", "{\"format\": \"lastlane-sandbox-books\", \"vers");
    std::string command =
        sandboxProgram().string() + " --config " + config.string() + " --books " + books.string() + " 2>&1";
    FILE* out = ::popen(command.c_str(), "r");
    ASSERT_NE(out, nullptr);
    std::string text;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, out)) text += buffer;
    int status = ::pclose(out);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1) << text;
    EXPECT_NE(text.find("lastlane-sandbox: the books " + books.string() + " are cut or corrupt"), std::string::npos)
        << text;
}

}  // namespace
