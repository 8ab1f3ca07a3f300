// The lastlane program's start: help, and one clear line with a non-zero exit when it cannot run.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Serves as both key and IV in good(); the refusal test also searches the error text for it.
const char* KEY = "000102030405060708090a0b0c0d0e0f";

// code is -1 when the program did not exit by itself, as when a signal ended it.
struct Outcome {
    int code = -1;
    std::string out, err;
};

std::string readAll(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Program : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's
        // directories.
        dir = fs::temp_directory_path() / ("lastlane-program-" + std::to_string(::getpid()));
        fs::create_directories(dir / "package");
        fs::create_directories(dir / "storage");
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs the program beside this test program, with one more environment variable when given.
    Outcome run(std::vector<std::string> args, const char* videoDriver = "offscreen") {
        // Files, unlike pipes, need no reader while the child runs, so long output cannot block
        // it.
        const fs::path out = dir / "out", err = dir / "err";
        pid_t child = ::fork();
        if (child == 0) {
            ::setenv("SDL_VIDEODRIVER", videoDriver, 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            // The redirected descriptors survive execv(), so the program's output lands in these
            // files.
            FILE* o = std::freopen(out.c_str(), "w", stdout);
            FILE* e = std::freopen(err.c_str(), "w", stderr);
            // _exit() skips the exit handlers and buffered output copied from the test process.
            // 126 means that the redirection failed, 127 below that the program could not be
            // started.
            if (!o || !e) ::_exit(126);
            // Found through the test's own path, so the working directory does not matter.
            std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "lastlane").string();
            std::vector<char*> argv = {program.data()};
            for (std::string& a : args) argv.push_back(a.data());
            // execv() finds the end of the list by this null. The other pointers lead into program
            // and args, which must stay unchanged until the call.
            argv.push_back(nullptr);
            ::execv(program.c_str(), argv.data());
            ::_exit(127);
        }
        int status = 0;
        ::waitpid(child, &status, 0);
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, readAll(out), readAll(err)};
    }
    std::vector<std::string> good() {
        return {"--cipher-key", KEY,
                "--cipher-iv",  KEY,
                "--package",    (dir / "package").string(),
                "--storage",    (dir / "storage").string()};
    }
    fs::path dir;
};

TEST_F(Program, HelpListsTheSettings) {
    Outcome o = run({"--help"});
    EXPECT_EQ(o.code, 0);
    EXPECT_NE(o.out.find("--size"), std::string::npos);
    EXPECT_NE(o.out.find("--config"), std::string::npos);
    EXPECT_EQ(o.err, "");
}

TEST_F(Program, RefusesToRunWithOneClearLine) {
    const struct {
        std::vector<std::string> extra;
        bool withGood;
        const char* says;
    } cases[] = {
        {{"--size", "9x"}, true, "--size must be WxH"},
        {{}, false, "--cipher-key is missing"},
        {{"--package", "/nonexistent/lastlane"}, true, "no content package at /nonexistent/lastlane"},
        {{"--config", "/nonexistent/lastlane.conf"}, true, "--config"},
        {{"--login-port", "70000"}, true, "--login-port"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> args = c.withGood ? good() : std::vector<std::string>{};
        // The extras come last: the --package case repeats an option that good() already gave and
        // expects the later value to win.
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        SCOPED_TRACE(c.says);
        Outcome o = run(args);
        EXPECT_NE(o.code, 0);
        EXPECT_TRUE(o.err.starts_with("lastlane: ")) << o.err;
        EXPECT_NE(o.err.find(c.says), std::string::npos) << o.err;
        EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
        EXPECT_EQ(o.err.find(KEY), std::string::npos) << "the key is never shown";
    }
}

TEST_F(Program, SaysSoWhenThereIsNoDisplay) {
    // The settings are good and only the video driver's name is unknown to SDL, so start-up gets
    // as far as opening the window, whose error supplies the words after the prefix.
    Outcome o = run(good(), "nonesuch");
    EXPECT_EQ(o.code, 1);
    EXPECT_TRUE(o.err.starts_with("lastlane: no display")) << o.err;
    EXPECT_EQ(std::count(o.err.begin(), o.err.end(), '\n'), 1) << o.err;
}

}  // namespace
