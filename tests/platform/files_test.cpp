/*
 * Runs Files against a real folder tree under the system's temporary directory: a package with one
 * image, an empty storage folder, and a file outside both that must stay out of reach. The two
 * roots are static state in Files, so the fixture points them at a fresh tree before each test.
 * Synchronous calls are checked by their result and by what is on disk, asynchronous ones by the
 * answers that pumpCompletions delivers.
 */
#include "platform/files.h"

#include <gtest/gtest.h>

#include <fstream>

#include "platform/completions.h"

namespace {

using namespace platform;
namespace fs = std::filesystem;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folders.
        // The remove_all after it clears what an earlier run with the same id may have left.
        root = fs::temp_directory_path() / ("lastlane-files-" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root / "package/ui");
        fs::create_directories(root / "storage");
        // The unnamed stream closes at the end of the statement, so the contents are written out
        // before a test reads them.
        std::ofstream(root / "package/ui/bg.jpg", std::ios::binary) << "JPEG";
        std::ofstream(root / "secret.txt") << "outside";
        Files::setPackageRoot(root / "package");
        Files::setStorageRoot(root / "storage");
    }
    void TearDown() override {
        // Repeats until the pump reports zero, so no queued answer carries over into the next test
        // and no pending work meets a removed folder.
        while (pumpCompletions(1000) > 0) {
        }
        fs::remove_all(root);
    }
    static Bytes bytesOf(std::string_view s) { return Bytes(s.begin(), s.end()); }
    fs::path root;
};

TEST_F(FilesTest, PathsThatLeaveTheirRootAreRefused) {
    // A path is accepted only if it is relative and has no empty, "." or ".." segment. Dots inside
    // a name, as in a..b, are fine, while "ui/.." is refused although it would not leave the root.
    struct Case {
        const char* path;
        bool safe;
    } cases[] = {
        {"ui/bg.jpg", true},
        {"txt/cookies.cok", true},
        {"a..b/c.txt", true},
        {"", false},
        {"/etc/passwd", false},
        {"../secret.txt", false},
        {"ui/../../secret.txt", false},
        {"ui/..", false},
        {"./ui/bg.jpg", false},
        {"ui//bg.jpg", false},
        {"ui/", false},
        {"ui\\..\\..\\secret.txt", false},
    };
    for (const Case& c : cases) EXPECT_EQ(Files::safeRelativePath(c.path), c.safe) << c.path;
    // The explicit length of 11 takes in the NUL and the x after the nine path characters. Without
    // it the view would stop at the NUL and look like a good path.
    EXPECT_FALSE(Files::safeRelativePath(std::string_view("ui/bg.jpg\0x", 11))) << "a NUL inside";

    EXPECT_TRUE(Files::readPackaged("ui/bg.jpg"));
    EXPECT_FALSE(Files::readPackaged("../secret.txt"));
    EXPECT_FALSE(Files::readStored("../secret.txt"));
    EXPECT_FALSE(Files::writeStored("../escaped.txt", bytesOf("x")));
    // A false result is not enough: the disk must also show that nothing was created or removed
    // outside the root.
    EXPECT_FALSE(fs::exists(root / "escaped.txt"));
    EXPECT_FALSE(Files::removeStored("../secret.txt"));
    EXPECT_TRUE(fs::exists(root / "secret.txt"));
}

TEST_F(FilesTest, PackagedFilesReadWholeAndMissingOnesAreNothing) {
    EXPECT_EQ(Files::readPackaged("ui/bg.jpg"), bytesOf("JPEG"));
    EXPECT_TRUE(Files::packagedExists("ui/bg.jpg"));
    EXPECT_FALSE(Files::readPackaged("ui/none.jpg"));
    EXPECT_FALSE(Files::readPackaged("ui")) << "a folder is not a file";
    EXPECT_FALSE(Files::packagedExists("ui"));
}

TEST_F(FilesTest, StorageWritesMakeFoldersReplaceWholeAndLeaveNoTemporaryFile) {
    ASSERT_TRUE(Files::writeStored("res/ui/game/icon409.png", bytesOf("first, longer contents")));
    // The second text is shorter than the first, so a write that left the old tail in place would
    // show up in the comparison.
    ASSERT_TRUE(Files::writeStored("res/ui/game/icon409.png", bytesOf("second")));
    EXPECT_EQ(Files::readStored("res/ui/game/icon409.png"), bytesOf("second"));
    ASSERT_TRUE(Files::writeStored("txt/empty.cok", {}));
    // An empty file reads as present but empty bytes, unlike a missing one, which gives no result.
    EXPECT_EQ(Files::readStored("txt/empty.cok"), Bytes{});
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root / "storage"))
        if (entry.is_regular_file()) names.push_back(fs::relative(entry.path(), root / "storage").string());
    // Directory iteration has no fixed order, so the names are sorted before the exact comparison.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"res/ui/game/icon409.png", "txt/empty.cok"}));
    EXPECT_TRUE(Files::removeStored("txt/empty.cok"));
    EXPECT_FALSE(Files::storedExists("txt/empty.cok"));
}

TEST_F(FilesTest, AFailedWriteKeepsTheOldFile) {
    ASSERT_TRUE(Files::writeStored("txt/PBSet.cok", bytesOf("old")));
    // A folder in the way of the target makes the rename fail after the temporary file was written.
    fs::create_directories(root / "storage/txt/blocked.cok/inside");
    EXPECT_FALSE(Files::writeStored("txt/blocked.cok", bytesOf("new")));
    EXPECT_TRUE(fs::is_directory(root / "storage/txt/blocked.cok/inside"));
    EXPECT_EQ(Files::readStored("txt/PBSet.cok"), bytesOf("old"));
    size_t files = 0;
    // Adds 0 or 1 per entry. The folder blocked.cok adds nothing, so PBSet.cok is the one file
    // expected.
    for (const auto& entry : fs::directory_iterator(root / "storage/txt")) files += entry.is_regular_file();
    EXPECT_EQ(files, 1u) << "the temporary file was cleaned up";
}

TEST_F(FilesTest, AsyncCallsAnswerAtThePumpNeverInsideTheCall) {
    std::vector<std::string> answers;
    Files::readPackagedAsync("ui/bg.jpg", [&](std::optional<Bytes> b) { answers.push_back(b ? "read" : "none"); });
    Files::readPackagedAsync("ui/missing.jpg", [&](std::optional<Bytes> b) { answers.push_back(b ? "read" : "none"); });
    Files::writeStoredAsync("a/b.txt", bytesOf("hi"), [&](bool ok) { answers.push_back(ok ? "wrote" : "failed"); });
    // Queued after the write to the same path, this read must see its contents, so requests take
    // effect in the order they were made.
    Files::readStoredAsync("a/b.txt", [&](std::optional<Bytes> b) {
        answers.push_back(b && *b == bytesOf("hi") ? "read back" : "not yet");
    });
    Files::writeStoredAsync("../out.txt", bytesOf("x"), [&](bool ok) { answers.push_back(ok ? "wrote" : "failed"); });
    // Nothing may have answered yet, not even the refused path; a caller can rely on its callback
    // not running inside the call.
    EXPECT_TRUE(answers.empty());
    pumpCompletions(1000);
    EXPECT_EQ(answers, (std::vector<std::string>{"read", "none", "wrote", "read back", "failed"}));
}

}  // namespace
