// The local settings flags: the default, one flag written, and what a read leaves in memory.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "framework/resources/load_manager.h"
#include "game/fight/screen/pause_board.h"
#include "platform/files.h"

namespace {

struct SettingsFile : ::testing::Test {
    // One folder per process: the same test may run at the same time from another checkout on this machine.
    std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("lastlane-settings-file-test-" + std::to_string(::getpid()));
    void SetUp() override {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root);
        platform::Files::setStorageRoot(root);
        PauseBoard::getInstance().updateData();
    }
    void TearDown() override { std::filesystem::remove_all(root); }
};

TEST_F(SettingsFile, NoFileReadsAllOnAndOneWriteKeepsTheOthers) {
    PauseBoard& board = PauseBoard::getInstance();
    EXPECT_EQ(board.getSound(1), 1);
    EXPECT_FALSE(platform::Files::storedExists(PauseBoard::SETTINGS_FILE)) << "reading never writes the file";
    board.setSound(0, 0);
    EXPECT_EQ(LoadManager::getInstance().readText(PauseBoard::SETTINGS_FILE), "01111");
    board.setSound(3, 0);
    board.updateData();
    EXPECT_EQ(board.getSound(3), 0) << "read back from the file";
    EXPECT_EQ(board.getSound(4), 1);
}

}  // namespace
