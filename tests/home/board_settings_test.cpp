// The settings board: the switches, the settings file they share with the pause board, what the close sends, and
// where the service buttons stand on each platform.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "game/fight/screen/pause_board.h"
#include "game/home/home_view.h"
#include "game/home/ling_qu_li_pin_ma.h"
#include "game/home/options_tips.h"
#include "game/tasks/task_handler.h"
#include "home/home_files.h"
#include "screens/board_fixture.h"
#include "support/test_access.h"

namespace {

// One character per flag, '1' for on. The options board owns positions 1, 3 and 4 (sound, sound
// effect, chat), the pause board 0 and 2.
constexpr const char* SETTINGS_FILE = "txt/PBSet.cok";

// Gives each test an empty file map of its own and resets the state that outlives a test: the
// pause board's data and the static switches of the options board.
class Settings : public BoardStage {
  protected:
    std::map<std::string, std::vector<uint8_t>> files;

    void SetUp() override {
        BoardStage::SetUp();
        LoadManager::getInstance().setFiles(std::make_unique<StoredFiles>(files));
        // Comes after the swap of the files, so that the board cannot take up what an earlier test
        // stored.
        PauseBoard::getInstance().updateData();
        // All start off, so a test that finds a switch on knows that its own steps turned it on.
        OptionsTips::selectSound = OptionsTips::selectSoundEffect = OptionsTips::selectChat = false;
    }
    void TearDown() override {
        BoardStage::TearDown();
        // StoredFiles refers to the fixture's map, so the manager has to let go of it before the
        // fixture is destroyed.
        LoadManager::getInstance().setFiles(nullptr);
    }
    // Writes past both boards, as if the text had been there before; a board sees it only by
    // reading the file.
    void store(const std::string& text) { LoadManager::getInstance().writeText(text, SETTINGS_FILE); }
    void openBoard() {
        OptionsTips::getInstance().init();
        frame(20);
        ASSERT_TRUE(OptionsTips::getInstance().initLoadFinished);
    }
    // The body of the one queued request: module, command, then the fields.
    std::vector<int32_t> queuedInts(size_t count) {
        auto& queue = MessageHanlder::bytesQueue();
        // An ASSERT needs a function that returns void, so the size is only expected here, and the
        // check below keeps front() off an empty queue.
        EXPECT_EQ(queue.size(), 1u);
        std::vector<int32_t> values;
        if (queue.empty()) return values;
        GBytesArray& out = *queue.front();
        out.setPosition(0);
        values.push_back(out.readShort());
        values.push_back(out.readShort());
        for (size_t i = 0; i < count; ++i) values.push_back(out.readInt());
        return values;
    }
};

TEST_F(Settings, TheFileReadsAllOnWhenMissingOrEmptyAndKeepsFlagsBeyondItsText) {
    PauseBoard& board = PauseBoard::getInstance();
    EXPECT_EQ(board.getSound(1), 1);
    EXPECT_FALSE(files.contains(SETTINGS_FILE)) << "reading never writes";
    store("");
    EXPECT_EQ(board.getSound(4), 1);
    // Three characters cover flags 0 to 2. Flags 3 and 4 lie beyond them and keep the 1 they had
    // from the empty file.
    store("010");
    EXPECT_EQ(board.getSound(1), 1);
    EXPECT_EQ(board.getSound(0), 0);
    EXPECT_EQ(board.getSound(4), 1) << "a flag past a short text keeps its value in memory";
    EXPECT_EQ(board.getSound(7), 0) << "an absent flag reads as 0";
    // Writes all five flags, not just the changed one: 0, 1, 0 from the short text, the new 0 for
    // flag 3, and the 1 that flag 4 kept in memory.
    board.setSound(3, 0);
    EXPECT_EQ(storedText(files, SETTINGS_FILE), "01001");
}

TEST_F(Settings, ServerValuesSetTheSwitchesAndTheirThreePlacesInTheFile) {
    store("10101");
    // The arguments are sound, sound effect and chat, and any value but 0 tested here counts as
    // on: 2 is stored as '1'. They go to positions 1, 3 and 4, so "10101" becomes "10110".
    OptionsTips::setOption(0, 2, 0);
    EXPECT_FALSE(OptionsTips::selectSound);
    EXPECT_TRUE(OptionsTips::selectSoundEffect);
    EXPECT_FALSE(OptionsTips::selectChat);
    // Positions 0 and 2 belong to the pause board and stay as they were.
    EXPECT_EQ(storedText(files, SETTINGS_FILE), "10110");
}

TEST_F(Settings, OpeningWithNoFileTurnsAllOnAndWritesTheFile) {
    openBoard();
    EXPECT_TRUE(OptionsTips::selectSound);
    EXPECT_TRUE(OptionsTips::selectSoundEffect);
    EXPECT_TRUE(OptionsTips::selectChat);
    EXPECT_EQ(storedText(files, SETTINGS_FILE), "11111");
    EXPECT_FALSE(HomeView::getInstance().isMoving) << "home's chatter stands still under the board";
}

TEST_F(Settings, SwitchTapsWriteTheFileAtOnceAndTheCloseSendsWhatStands) {
    store("11111");
    openBoard();
    OptionsTips& board = OptionsTips::getInstance();
    // Switches 0 and 2 stand for file positions 1 and 4: the first flip gives "10111", and the two
    // below bring sound back and turn chat off, "11110".
    board.flipSwitch(0);
    EXPECT_EQ(storedText(files, SETTINGS_FILE), "10111");
    board.flipSwitch(0);
    board.flipSwitch(2);
    EXPECT_EQ(storedText(files, SETTINGS_FILE), "11110");
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty()) << "a switch sends nothing";
    board.closeAndSend();
    // The request is queued by the close itself, before the frames below let the board go. Its
    // fields are sound, sound effect and chat, the order of the switches and not file positions.
    EXPECT_EQ(queuedInts(3),
              (std::vector<int32_t>{CommandConfig::TYPE_ACHIEVE, CommandConfig::CMD_SET_GAMESET, 1, 1, 0}));
    frame(20);
    EXPECT_FALSE(board.initLoadFinished);
    EXPECT_TRUE(HomeView::getInstance().isMoving);
}

TEST_F(Settings, AnOutsideTapLeavesTheBoardOpen) {
    openBoard();
    // A board refuses every close shortly after it opens, so the tap waits for more frames;
    // otherwise that refusal could hide what an outside tap does.
    frame(20);
    tap(5, 5);
    frame(10);
    EXPECT_TRUE(OptionsTips::getInstance().initLoadFinished);
}

TEST_F(Settings, ServiceButtonsStandByPlatformAndChannel) {
    using C = OptionsTips::Cell;
    struct Case {
        const char* what;
        OptionsTips::Platform platform;
        C gift, service, logout, user;
    };
    const std::string ad(AppConfig::ANDROID), ios(AppConfig::IOS);
    // The rows fix these choices: the gift code shows on Android and not on iOS; a publisher
    // channel shows the user centre and hides the logout even where logout is true; on another
    // channel the logout takes the service button's cell when there is no service; on iOS, manager
    // decides between user centre and logout.
    const Case cases[] = {
        {"android, publisher",
         {.os = ad, .publisherChannel = true, .clientServer = true, .logout = true},
         C::A,
         C::B,
         C::Hidden,
         C::C},
        {"android, other channel, no service",
         {.os = ad, .clientServer = false, .logout = true},
         C::A,
         C::Hidden,
         C::B,
         C::Hidden},
        {"android, other channel, no logout",
         {.os = ad, .clientServer = true, .logout = false},
         C::A,
         C::B,
         C::Hidden,
         C::Hidden},
        {"ios, user centre",
         {.os = ios, .clientServer = true, .logout = true, .manager = true},
         C::Hidden,
         C::B,
         C::Hidden,
         C::A},
        {"ios, no user centre",
         {.os = ios, .clientServer = true, .logout = true, .manager = false},
         C::Hidden,
         C::B,
         C::C,
         C::Hidden},
    };
    for (const Case& c : cases) {
        OptionsTips::ServiceLayout layout = OptionsTips::layoutFor(c.platform);
        EXPECT_EQ(layout.giftCode, c.gift) << c.what;
        EXPECT_EQ(layout.service, c.service) << c.what;
        EXPECT_EQ(layout.logout, c.logout) << c.what;
        EXPECT_EQ(layout.userCentre, c.user) << c.what;
    }
    // The dot needs the tip and a user centre to carry it: the same tip on another channel, where
    // that button is hidden, gives none.
    EXPECT_TRUE(OptionsTips::layoutFor({.os = ad, .publisherChannel = true, .userCentreTip = true}).userCentreDot);
    EXPECT_FALSE(OptionsTips::layoutFor({.os = ad, .publisherChannel = false, .userCentreTip = true}).userCentreDot);
}

TEST_F(Settings, TheGiftCodeNeverSendsItsPlaceholder) {
    LingQuLiPinMa& board = LingQuLiPinMa::getInstance();
    board.init();
    frame(20);
    ASSERT_TRUE(board.initLoadFinished);
    EXPECT_EQ(TestAccess::field(board)->text(), "请输入礼品码");
    EXPECT_EQ(board.codeToSend(), "") << "an untouched field claims an empty code";
    board.clickField();
    EXPECT_EQ(TestAccess::field(board)->text(), "");
    // Typing past the limit cuts the text instead of refusing it whole: of 40 characters the first
    // 33 stay, and the claim sends just those.
    TestAccess::field(board)->typeText(std::string(40, 'A'));
    EXPECT_EQ(TestAccess::field(board)->text().size(), 33u) << "a 34th character is refused";
    board.claim();
    auto& queue = MessageHanlder::bytesQueue();
    // Asserted and not merely expected, since front() on an empty queue is undefined.
    ASSERT_EQ(queue.size(), 1u);
    GBytesArray& out = *queue.front();
    out.setPosition(0);
    EXPECT_EQ(out.readShort(), CommandConfig::TYPE_ACTION);
    EXPECT_EQ(out.readShort(), CommandConfig::CMD_ACTION_GET_CODE);
    EXPECT_EQ(out.readUTF(), std::string(33, 'A'));
}

}  // namespace
