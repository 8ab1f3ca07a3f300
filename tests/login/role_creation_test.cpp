// Role creation: the name rules, the glyph rule, the refused names and the answers of the role module.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <unistd.h>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_files.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "game/login/create_role_handler.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/completions.h"
#include "screens/board_fixture.h"

namespace {

// The tests drive the one shared CreateRoleUIView and look at two results: the name it holds and
// the requests waiting in the static queue of MessageHanlder. Both outlive a test, so each test
// sets its name and clears the queue before it counts.
class RoleCreation : public BoardStage {
  protected:
    // One storage folder per process: CTest runs these side by side.
    std::filesystem::path storage =
        std::filesystem::temp_directory_path() / ("lastlane-role-" + std::to_string(::getpid()));

    void SetUp() override {
        const char* packed = std::getenv("LASTLANE_PACKAGE");
        if (!packed) GTEST_SKIP() << "needs the packed content (./test sets LASTLANE_PACKAGE)";
        BoardStage::SetUp();
        // The screen builds from its pictures once they have loaded.
        LoadManager::getInstance().setFiles(makeDiskResourceFiles(packed, storage.string()));
        // Opening the view starts the loading of its pictures, so the resource files have to be
        // set before this line.
        NavigateManager::getInstance().setCurrentView(&view, nullptr);
        // The number of rounds is bounded, so pictures that never arrive end in the assertion
        // below and not in an endless loop.
        for (int i = 0; i < 50 && !view.initLoadFinished; ++i) pumpCompletions(0.001);
        ASSERT_TRUE(view.initLoadFinished) << "the screen's pictures never arrived";
        // Building the screen can queue a request for a random name, which would otherwise be
        // counted by the tests.
        MessageHanlder::clearQueue();
        // The font knows just these seven glyphs. The "?" has to be among them as the replacement
        // for the others, and "z" is left out on purpose for the glyph test.
        GBitmapTextField::config.clear();
        for (const char* c : {"a", "b", "英", "雄", "老", "兵", "?"}) GBitmapTextField::config.push_back({.n = c});
    }
    void TearDown() override {
        // The view goes first, while the files it was loaded from are still set. The folder is
        // removed only after the loader has let go of them.
        NavigateManager::getInstance().disposeCurView();
        GBitmapTextField::config.clear();
        LoadManager::getInstance().setFiles(nullptr);
        std::filesystem::remove_all(storage);
        BoardStage::TearDown();
    }
    // Builds an answer as a handler reads it: the command number, then the text if there is one.
    // The position goes back to 0 because writing leaves it at the end.
    static Ref<GBytesArray> reply(int command, const std::string& text = "") {
        Ref<GBytesArray> in = takeBytesArray();
        in->writeShort(command);
        if (!text.empty()) in->writeUTF(text);
        in->setPosition(0);
        return in;
    }
    int queued(int command) {
        int n = 0;
        for (const Ref<GBytesArray>& out : MessageHanlder::bytesQueue()) {
            // Each queued request starts with its module and command numbers.
            auto bytes = out->bytes();
            // The command is the second big-endian pair: bytes 2 and 3 holding 0x01 and 0x2C give
            // 300. Shorter entries are passed over before those bytes are read.
            if (bytes.size() >= 4 && ((bytes[2] << 8) | bytes[3]) == command) ++n;
        }
        return n;
    }
    void empty() {
        view.setRandomName("");
        MessageHanlder::clearQueue();
    }
    CreateRoleUIView& view = CreateRoleUIView::getInstance();
};

// A Chinese character takes two bytes and a letter one. In the third case five characters make 10,
// "ab" fills up to 12, and the last character no longer fits, so that piece is dropped and the
// earlier text stays.
TEST_F(RoleCreation, ANameHoldsTwelveGbBytes) {
    struct Case {
        std::vector<std::string> typed;
        std::string kept;
    } cases[] = {
        {{"英雄英雄英雄", "英"}, "英雄英雄英雄"},
        {{"abababababab", "a"}, "abababababab"},
        {{"英雄英雄英", "ab", "雄"}, "英雄英雄英ab"},
    };
    for (const Case& c : cases) {
        empty();
        for (const std::string& typed : c.typed) view.typeText(typed);
        EXPECT_EQ(view.name(), c.kept);
    }
    // A random name replaces whatever was typed.
    Ref<GBytesArray> in = reply(CommandConfig::ROLE_RANDOM_NAME, "老兵");
    CreateRoleHandler::getInstance().receiveMessage(*in);
    EXPECT_EQ(view.name(), "老兵");
}

TEST_F(RoleCreation, CharactersTheFontLacksTurnIntoQuestionMarksOnTheNextFrame) {
    // setRandomName() takes the text as it is; the replacement happens in update(). Both "z" turn
    // into "?", while the characters in the glyph list keep their places.
    view.setRandomName("a英z雄z");
    view.update();
    EXPECT_EQ(view.name(), "a英?雄?");
}

TEST_F(RoleCreation, ATapAnywhereOnTheFieldsFrameTypesIntoTheName) {
    empty();
    // Near both ends of the 320-point frame, outside the 200-point text box in its middle, and at its centre.
    for (double x : {AppConfig::AppHALFW - 150, AppConfig::AppHALFW, AppConfig::AppHALFW + 150}) {
        // Without this the field would keep the focus from the previous tap, and the typing would
        // succeed even if the new tap had missed.
        stage.setFocus(nullptr);
        tap(x, 328);
        platform::InputEvent typed;
        typed.kind = platform::InputEvent::Kind::TextInput;
        typed.text = "a";
        EXPECT_TRUE(stage.handleInput(typed)) << "no field takes the typing after a tap at x " << x;
    }
    EXPECT_EQ(view.name(), "aaa");
}

TEST_F(RoleCreation, AnEmptyNameOrThePromptIsRefusedWithAToast) {
    for (const char* name : {"", CreateRoleUIView::PROMPT}) {
        view.setRandomName(name);
        // Cleared in every round, so the count below covers enterGame() alone.
        MessageHanlder::clearQueue();
        view.enterGame();
        EXPECT_EQ(queued(CommandConfig::ROLE_CREATE), 0) << name;
    }
    view.setRandomName("老兵");
    view.enterGame();
    // A proper name sends exactly one request, which shows that the refusals above came from the
    // name and not from the state of the screen.
    EXPECT_EQ(queued(CommandConfig::ROLE_CREATE), 1);
}

TEST_F(RoleCreation, ARoleCreateAnswerBuildsTheScreenAnewAndAsksForANewName) {
    view.setRandomName("老兵");
    MessageHanlder::clearQueue();
    // The answer carries no text, just the command number. The handler opens the same view again
    // with the server selection as its previous view, which drops the typed name and queues one
    // request for a random name.
    Ref<GBytesArray> in = reply(CommandConfig::ROLE_CREATE);
    CreateRoleHandler::getInstance().receiveMessage(*in);
    for (int i = 0; i < 50 && !view.initLoadFinished; ++i) pumpCompletions(0.001);
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &view);
    EXPECT_EQ(view.preView, &SelectServerUIView::getInstance());
    EXPECT_EQ(view.name(), "");
    EXPECT_EQ(queued(CommandConfig::ROLE_RANDOM_NAME), 1);
}

}  // namespace
