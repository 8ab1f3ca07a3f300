// The same seed gives the same fight: the first stage fought on auto on the real fight screen, twice, each run in a
// child process of its own, sends the very same result bytes.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "framework/net/command_config.h"
#include "framework/widgets/g_simple_button.h"
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/talk_ui2.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/screen/fight_view.h"
#include "game/fight/screen/talk_ui.h"
#include "sandbox/sandbox.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* OUT_VAR = "LASTLANE_RESULT_BYTES";
constexpr int FIGHT_FRAMES = 40 * 240;

class SeededResult : public VeteranJourney {};

// One run, started by the test below in a child process: the bytes of its one stage result go to the file it names.
TEST_F(SeededResult, OneRunWritesItsResult) {
    const char* out = std::getenv(OUT_VAR);
    if (!out) GTEST_SKIP() << "run by SameSeedSameResultBytes";
    enterAsVeteran();
    openFirstStageFight();
    readOpeningDialogue(FIGHT_FRAMES);
    TalkUI& talk = TalkUI::getInstance();
    tapNode(FightView::getInstance().getPveHandFightState() ? *FightView::getInstance().handFightBtn
                                                            : *FightView::getInstance().autoFightBtn,
            "the auto switch");
    ASSERT_FALSE(FightView::getInstance().getPveHandFightState());
    // The last wave opens with a dialogue of its own.
    for (int i = 0; i < FIGHT_FRAMES / 10 && sent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD) == 0;
         ++i) {
        if (talk.initLoadFinished) {
            waitMs(350);
            if (talk.initLoadFinished)
                tapText(TestAccess::shownPages(talk).talk[static_cast<size_t>(talk.pageIndex)].desp);
        } else {
            frames(10);
        }
    }
    const sandbox::Request& award = untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_FIGHT_AWARD, 1);
    std::ofstream file(out, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(award.fields.data()), static_cast<std::streamsize>(award.fields.size()));
    ASSERT_TRUE(file.good());
}

std::vector<uint8_t> runOnce(const fs::path& out) {
    pid_t child = ::fork();
    if (child == 0) {
        ::setenv(OUT_VAR, out.c_str(), 1);
        FILE* quiet = std::freopen("/dev/null", "w", stdout);
        (void)quiet;
        std::string program = fs::read_symlink("/proc/self/exe").string();
        std::string filter = "--gtest_filter=SeededResult.OneRunWritesItsResult";
        std::vector<char*> argv = {program.data(), filter.data(), nullptr};
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run failed";
    std::ifstream file(out, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(SeededResultTwice, SameSeedSameResultBytes) {
    if (std::getenv(OUT_VAR)) GTEST_SKIP();
    const fs::path dir = fs::temp_directory_path() / ("lastlane-seeded-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::vector<uint8_t> first = runOnce(dir / "first");
    const std::vector<uint8_t> second = runOnce(dir / "second");
    fs::remove_all(dir);
    // Stage id, result, stars, four hero records of eleven integers, the life lost and the duration.
    ASSERT_EQ(first.size(), 4u + 1 + 1 + 4 + 4 * 11 * 4 + 4 + 4);
    EXPECT_EQ(first[9], 4) << "four hero records";
    EXPECT_EQ(first[4], FightConfig::F_RESULT_SUCCSESS);
    EXPECT_EQ(first, second) << "the same seed gave other result bytes";
}

}  // namespace
