// The resource patch against the sandbox's update server.
#include "game/login/check_update_for_resource.h"

#include "display/text_field.h"
#include "framework/widgets/util.h"
#include "game/login/update_client_resource_ui_view.h"
#include "login/update_rig.h"

namespace {

using logintest::UpdateRig;
using PatchFile = sandbox::HttpState::PatchFile;

// Each test fills the sandbox's file list with list(), starts the patch with run() and pumps until
// the callback has counted in done. The patch, the view and the navigator are singletons, so the
// tests read results from them, from the stored files and from the paths the sandbox recorded.
class Patch : public UpdateRig {
  protected:
    CheckUpdateForResource& patch = CheckUpdateForResource::getInstance();
    int done = 0;

    // The counter goes back to 0 first, since finished() only asks for more than 0 and a second
    // run in the same test would otherwise pass at once on the first run's call.
    void run() {
        done = 0;
        patch.checkUpdate(root, [this] { ++done; });
    }
    bool finished() {
        return pumpUntil([this] { return done > 0; });
    }
    UpdateClientResourceUIView& view() { return UpdateClientResourceUIView::getInstance(); }
    bool viewShown() { return NavigateManager::getInstance().getCurrentView() == &view(); }
    void list(std::vector<PatchFile> files) {
        withHttp([&](sandbox::HttpState& http) { http.patchFiles = std::move(files); });
    }
    // Returns a copy taken inside withHttp, so a test can walk the paths while later requests are
    // still being added.
    std::vector<std::string> requests() {
        std::vector<std::string> out;
        withHttp([&](sandbox::HttpState& http) { out = http.patchRequests; });
        return out;
    }
};

// The order checked is the list, a.png, b.fca and the list again, which makes four requests.
// Storing the list last means an interrupted patch still has the old tags and starts over.
TEST_F(Patch, TwoNewFilesOverWifiShowTheirProgressAndTheListIsStoredLast) {
    list({{"ui/a.png", "1", "AAAA", 120}, {"role/b.fca", "1", std::string(3000, 'b'), 380}});
    std::vector<std::pair<std::string, std::string>> lines;
    run();
    ASSERT_TRUE(pumpUntil([&] { return viewShown(); }));
    EXPECT_EQ(view().loadText->text(), "请稍后。。正在等待更新");
    EXPECT_EQ(view().loadText2->text(), "");
    // Two files and the list itself make 3, and the list counts as 1 KB in the size: 120 + 380 + 1
    // = 501.
    EXPECT_EQ(patch.allCounts, 3);
    EXPECT_EQ(patch.allSize, 501);
    // Stops 50 ms short of the delay, so at this point the sandbox has seen the list's request and
    // no other.
    platform::clock::advance(450);
    platform::timers::tick();
    pumpFor(50);  // the real time that a request would take; the clock stands still meanwhile
    EXPECT_EQ(requests().size(), 1u) << "the first file waits 500 ms";
    ASSERT_TRUE(finished());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(stored("res/ui/a.png"), "AAAA");
    EXPECT_EQ(stored("res/role/b.fca"), std::string(3000, 'b'));
    EXPECT_NE(stored("res/txt/res.xml").find("role/b.fca"), std::string::npos);
    // 3000 bytes are 2 KB with the fraction dropped; the last file shown is the list, 2 of 3 before it.
    EXPECT_EQ(view().loadText->text(), "正在更新资源(2KB/501KB)");
    // The counter shows the files finished before the current one, so it ends at 2/3 and does not
    // reach 3/3.
    EXPECT_EQ(view().loadText2->text(), "2/3");
    EXPECT_TRUE(LogConfig::UpdateResult);
    const auto asked = requests();
    ASSERT_EQ(asked.size(), 4u);
    EXPECT_EQ(asked[1], "/patch/p1/ad/res/ui/a.png");
    EXPECT_EQ(asked[3], "/res/ad/res.xml");

    // Nothing changed: only the list is fetched, with no screen and no board.
    NavigateManager::getInstance().disposeCurView();
    // This run adds two requests, 4 to 6, because the list is asked for at both ends of a run even
    // when no file lies between them.
    run();
    ASSERT_TRUE(finished());
    EXPECT_FALSE(viewShown());
    EXPECT_EQ(requests().size(), 6u);
    EXPECT_EQ(board(), nullptr);
}

// All three files exist on disk, so what decides is the tag alone. Index 0 has tag 1 on both sides
// and is kept; index 1 has 2 against the stored 1 and is fetched; index 2 has no stored partner in
// a list of two and is fetched although its tag is also 1.
TEST_F(Patch, TagsAreComparedByPositionWithTheStoredList) {
    // Both files present; the stored list knows only the first entry, with the same tag.
    store("res/ui/a.png", "old a");
    store("res/ui/b.png", "old b");
    store("res/ui/c.png", "old c");
    store("res/txt/res.xml", "<p><reses><url v=\"1\">ui/a.png</url><url v=\"1\">ui/x.png</url></reses></p>");
    list({{"ui/a.png", "1", "new a", 1}, {"ui/b.png", "2", "new b", 1}, {"ui/c.png", "1", "new c", 1}});
    run();
    ASSERT_TRUE(finished());
    EXPECT_EQ(stored("res/ui/a.png"), "old a") << "same tag at its position";
    EXPECT_EQ(stored("res/ui/b.png"), "new b") << "another tag at its position";
    EXPECT_EQ(stored("res/ui/c.png"), "new c") << "beyond the end of the stored list";
}

// A missing list and a broken one lead to opposite results: without a list a file that exists is
// taken as current, while a list that cannot be parsed leaves no tag to match and the file is
// fetched.
TEST_F(Patch, PresentFilesWithoutAStoredListAreKeptAndAnUnreadableListFetchesThemAgain) {
    store("res/ui/a.png", "old a");
    list({{"ui/a.png", "1", "new a", 1}});
    run();
    ASSERT_TRUE(finished());
    EXPECT_EQ(stored("res/ui/a.png"), "old a");
    EXPECT_FALSE(viewShown());

    // Overwrites the list that the first run stored. The picture still holds "old a" here, so "new
    // a" afterwards can only come from the second run.
    store("res/txt/res.xml", "<not xml");
    run();
    ASSERT_TRUE(finished());
    EXPECT_EQ(stored("res/ui/a.png"), "new a");
}

// Seen from res, the first path would land in the storage folder and the third, one level down and
// two up, in the same place. The fourth is stored under its name without "?v=7".
TEST_F(Patch, PathsThatLeaveTheResourceFolderAreSkippedAndAQueryIsCut) {
    list({{"../escape.png", "1", "x", 1},
          {"/abs.png", "1", "x", 1},
          {"ui/../../up.png", "1", "x", 1},
          {"ui/q.png?v=7", "1", "queried", 1}});
    run();
    ASSERT_TRUE(finished());
    EXPECT_FALSE(std::filesystem::exists(storage / "escape.png"));
    // One level higher is checked too, in case the path were resolved from the storage folder and
    // not from res.
    EXPECT_FALSE(std::filesystem::exists(storage.parent_path() / "escape.png"));
    EXPECT_FALSE(std::filesystem::exists(storage / "up.png"));
    EXPECT_EQ(stored("res/ui/q.png"), "queried");
    // A skipped entry must not even be asked for, so the recorded requests are searched as well as
    // the disk.
    for (const std::string& path : requests()) EXPECT_EQ(path.find(".."), std::string::npos) << path;
}

// Files the list does not name are removed, folders included, so role/deep goes along with its
// file. The list is stored after the clearing, which is why txt is the one entry left in res, and
// nothing outside res is touched.
TEST_F(Patch, AnEmptyListEmptiesTheResourceFolderAndIsStored) {
    store("res/ui/a.png", "a");
    store("res/role/deep/b.fca", "b");
    store("keep.cok", "outside res");
    list({});
    run();
    ASSERT_TRUE(finished());
    EXPECT_EQ(platform::Files::listStored("res"), std::vector<std::string>{"txt"});
    EXPECT_TRUE(storedExists("res/txt/res.xml"));
    EXPECT_TRUE(storedExists("keep.cok"));
}

// The size on the board includes 1 KB for the list: 1535 + 1 = 1536 KB is 1.5 MB and reads 1MB
// with the fraction dropped, while 1022 + 1 = 1023 KB stays just below 1024 and is still given in
// KB.
TEST_F(Patch, OnMobileDataTheBoardAsksWithTheSizeFirst) {
    struct Case {
        int kilobytes;
        const char* size;
    };
    for (const Case& c : {Case{1535, "1MB"}, Case{1022, "1023KB"}}) {
        // Takes away the board of the previous round, without which the wait below would end at
        // once on the old text. The network state has to be set after this reset.
        platform::native::resetAll();
        platform::native::device().networkState = 3;
        list({{"ui/a.png", "1", "a", c.kilobytes}});
        // Without the stored files the picture counts as missing and the board has a download to
        // ask about.
        std::filesystem::remove_all(storage / "res");
        run();
        ASSERT_TRUE(pumpUntil([&] { return board() != nullptr; }));
        EXPECT_EQ(board()->text, std::string("非WiFi环境下更新会产生流量（约") + c.size + ")，是否确认并更新数据？");
        EXPECT_EQ(board()->buttons, (std::vector<std::string>{"退出", "确认"}));
        EXPECT_EQ(board()->eventCode, "np_updateRes");
    }
    // The right button with a network leads to the screen and the downloads.
    PlatformCore::getInstance().slots.checkNetAndGotoUpdateView = [this] { patch.checkNetAndGotoUpdateView(); };
    // Buttons are counted from 0, left to right, so 1 is 确认.
    platform::native::pressBoard(board()->id, 1);
    ASSERT_TRUE(finished());
    EXPECT_TRUE(viewShown());
    EXPECT_EQ(stored("res/ui/a.png"), "a");
}

// A plain file named ui/b stands where the folder for c.png would have to be, so that write cannot
// succeed. The stored tags stay at 0 against the server's 1, and the next check therefore finds
// both files outdated, a.png included.
TEST_F(Patch, AFailedWriteKeepsTheOldListSoTheFileIsFetchedAgain) {
    store("res/txt/res.xml", "<p><reses><url v=\"0\">ui/a.png</url><url v=\"0\">ui/b/c.png</url></reses></p>");
    store("res/ui/a.png", "old");
    store("res/ui/b", "a file where a folder must go");
    list({{"ui/a.png", "1", "new", 1}, {"ui/b/c.png", "1", "c", 1}});
    run();
    ASSERT_TRUE(finished());
    EXPECT_EQ(stored("res/ui/a.png"), "new") << "the chain goes on after the failure";
    EXPECT_FALSE(LogConfig::UpdateResult);
    EXPECT_NE(stored("res/txt/res.xml").find("v=\"0\""), std::string::npos) << "the old list stays";
}

TEST_F(Patch, AnUnreachableListOffersToTryAgain) {
    list({{"ui/a.png", "1", "a", 1}});
    run();
    patch.serverResDir = "http://127.0.0.1:1/res/";  // a dead port
    // Starts a second check in place of the first before anything is pumped, now with an address
    // where the list cannot be fetched.
    patch.checkUpdate(patch.serverResDir, [this] { ++done; });
    ASSERT_TRUE(pumpUntil([&] { return board() != nullptr; }));
    EXPECT_EQ(board()->eventCode, "np_retry");
    EXPECT_EQ(done, 0);
    // The retry reads the address from this field, so putting the sandbox's root back before the
    // press is what lets the second attempt succeed.
    patch.serverResDir = root;
    platform::native::pressBoard(board()->id, 1);
    ASSERT_TRUE(finished());
    EXPECT_EQ(stored("res/ui/a.png"), "a");
}

// The parts are joined without padding: 2026, 8, 1, 10, 0 and 0 give 2026811000, and nine seconds
// later the last part is 9. The length therefore changes with the time, and such stamps neither
// sort nor split back into their parts.
TEST_F(Patch, TheStampIsTheLocalTimeWithoutLeadingZeros) {
    // 1 August 2026, 10:00:00 in UTC+8, then 9 s later.
    EXPECT_EQ(Util::getDate(),
              "20268110"
              "00");
    platform::clock::advance(9000);
    EXPECT_EQ(Util::getDate(), "2026811009");
}

}  // namespace
