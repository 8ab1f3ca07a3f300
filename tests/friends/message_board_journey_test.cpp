// The message board, opened by the server's push: writing, deleting and blocking on one's own board, the blacklist
// and its removal; on another player's board only one's own notes can be chosen.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/friends/player_info_tip.h"
#include "game/friends/player_info_ui_view.h"
#include "game/friends/player_jin_tip.h"
#include "home/home_journey.h"
#include "sandbox/modules.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;

// Drives the message board over the test server: a push opens it, taps act on it, and each request
// is read back field by field before the screen is checked. The board, the write board and the
// blacklist are singletons, so what one step leaves open or loaded is what the next step finds.
// Waits therefore look for the state a step brings about, such as a row count, a name or a closed
// board, before the next tap relies on it.
class BoardJourney : public HomeJourney {
  protected:
    static playerInfoUIView& board() { return playerInfoUIView::getInstance(); }
    // An empty owner opens the account's own board, a name that player's. The wait is enough only
    // for a first opening: with a board already up, initLoadFinished is true at once, so callers
    // that switch boards must also wait for the new data.name.
    void openBoard(const std::string& owner = "") {
        server().pushToAll(C::TYPE_FRIEND, C::PLAYER_NOTE_VIEW, sandbox::writeNoteBoard(server(), "veteran", owner));
        until([] { return board().initLoadFinished; }, "the message board");
    }
    // Rows count from 0 at the top, and at() throws when the row is not there instead of tapping
    // something else.
    void tapRow(size_t i) { tapNode(TestAccess::rows(board()).at(i)->bubble(), "note " + std::to_string(i)); }
};

// The steps build on each other: the written note moves the older ones down a row, and the block
// adds an entry to the blacklist that is counted later.
TEST_F(BoardJourney, WriteDeleteBlockAndUnblockOnTheOwnBoard) {
    loginAs("veteran");
    openBoard();
    EXPECT_EQ(board().type, 0);
    ASSERT_EQ(TestAccess::rows(board()).size(), 2u);
    EXPECT_TRUE(shows("大佬带带我！"));
    shot("board");

    tapNode(TestAccess::writeButton(board()), "留言");
    until([] { return playerInfoTip::getInstance().initLoadFinished; }, "the write board");
    waitMs(300);
    EXPECT_EQ(TestAccess::field(playerInfoTip::getInstance())->text(), "请输入内容");
    // The prompt is the field's actual text, so the tap has to empty it first; otherwise the typed
    // note would be mixed with the prompt.
    tapNode(TestAccess::field(playerInfoTip::getInstance()), "the field");
    EXPECT_EQ(TestAccess::field(playerInfoTip::getInstance())->text(), "");
    TestAccess::field(playerInfoTip::getInstance())->typeText("欢迎来我的留言板");
    shot("board_write");
    waitMs(300);
    tapNode(TestAccess::sendButton(playerInfoTip::getInstance()), "the send button");
    const sandbox::Request& write = untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_WRITE);
    sandbox::FieldReader w(write.fields);
    // The reader moves on with each call, so the checks must follow the order of the fields: the
    // board owner's id first, then the note.
    EXPECT_EQ(w.text(), server().account("veteran").player.playerID);
    EXPECT_EQ(w.text(), "欢迎来我的留言板");
    until([] { return TestAccess::rows(board()).size() == 3; }, "the new note on top");
    // No close button is tapped here: sending closes the write board by itself.
    until([] { return playerInfoTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the write board closes");
    EXPECT_EQ(board().data.LiuMianArr.front().index, -1);

    // One's own note offers no block button; another's offers both.
    tapRow(0);
    EXPECT_TRUE(TestAccess::groupShown(board()));
    EXPECT_FALSE(TestAccess::blockShown(board()));
    tapRow(1);
    EXPECT_TRUE(TestAccess::blockShown(board()));
    shot("board_selected");
    tapNode(TestAccess::blockButton(board()), "禁言");
    const sandbox::Request& block = untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_ADD);
    sandbox::FieldReader b(block.fields);
    EXPECT_EQ(b.text(), "p1002");
    EXPECT_EQ(b.text(), "小雪");
    // Blocking a player leaves the notes already written, so there are still three rows here and
    // the deletion brings them to two.
    tapRow(1);
    tapNode(TestAccess::deleteButton(board()), "删除");
    const sandbox::Request& del = untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_DEL);
    EXPECT_EQ(sandbox::FieldReader(del.fields).i32(), 1);
    until([] { return TestAccess::rows(board()).size() == 2; }, "the note goes");
    EXPECT_FALSE(shows("大佬带带我！"));

    // Entered in the sandbox before the button is tapped, because the list comes with the reply.
    // One entry from the start, the player just blocked and this one make the three expected
    // below.
    sandbox::friendsState("veteran").blacklist.emplace_back("p1010", std::string(60, 'W'));
    tapNode(TestAccess::blacklistButton(board()), "禁言名单");
    untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_VIEW);
    until([] { return playerJinTip::getInstance().initLoadFinished; }, "the blacklist");
    EXPECT_EQ(playerJinTip::getInstance().arr.size(), 3u);
    EXPECT_TRUE(shows("糖糖"));
    for (const auto& row : TestAccess::rows(playerJinTip::getInstance())) {
        EXPECT_LE(row->width(), 300) << "a long name stays inside its row, clear of the remove button";
    }
    // A list pushed while the board is open redraws it.
    sandbox::FieldWriter pushed;
    // The count comes first, then an id and a name for each entry.
    pushed.i32(1).text("p1006").text("老王");
    server().pushToAll(C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_VIEW, pushed);
    until([] { return playerJinTip::getInstance().arr.size() == 1; }, "the pushed blacklist");
    // The wait above sees only the data change; the rows are given two frames to be redrawn from
    // it.
    frames(2);
    EXPECT_EQ(TestAccess::rows(playerJinTip::getInstance()).size(), 1u) << "the rows follow the list";
    EXPECT_TRUE(shows("老王"));
    EXPECT_FALSE(shows("糖糖"));
    tapNode(TestAccess::closeButton(playerJinTip::getInstance()), "the close button");
    until([] { return playerJinTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the blacklist closes");
    // The push changed the client's list but not the sandbox's, so opening the blacklist again
    // brings back the three entries, with 糖糖 first.
    tapNode(TestAccess::blacklistButton(board()), "禁言名单");
    untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_VIEW);
    until([] { return playerJinTip::getInstance().initLoadFinished; }, "the blacklist again");
    tapNode(TestAccess::rows(playerJinTip::getInstance())[0].get(), "糖糖's row");
    EXPECT_TRUE(TestAccess::removeShown(playerJinTip::getInstance()));
    shot("board_blacklist");
    tapNode(TestAccess::removeButton(playerJinTip::getInstance()), "移除");
    const sandbox::Request& unblock = untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_DEL);
    EXPECT_EQ(sandbox::FieldReader(unblock.fields).text(), "p1008");
    until([] { return playerJinTip::getInstance().arr.size() == 2; }, "the entry goes");
    // The chosen entry is gone, so the remove button must go too and not stay for a row that no
    // longer exists.
    EXPECT_FALSE(TestAccess::removeShown(playerJinTip::getInstance()));
    tapNode(TestAccess::closeButton(playerJinTip::getInstance()), "the close button");
    until([] { return playerJinTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the blacklist closes");
}

TEST_F(BoardJourney, OnAnotherPlayersBoardOnlyOnesOwnNotesAreChosenAndANameShowsLiterally) {
    loginAs("veteran", [](sandbox::PlayerState&) {});
    sandbox::friendsState("veteran").notes.push_back({7, "p1004", "<b>红名</b>", "<font color='#ff0000'>刷屏</font>"});
    // The sandbox shows these notes on the other player's board as well. Two notes are there
    // already, so number 7 lands in row 2 and number 8, the account's own, in row 3.
    sandbox::friendsState("veteran").notes.push_back(
        {8, server().account("veteran").player.playerID, server().account("veteran").player.name, "我来过"});
    openBoard();
    EXPECT_EQ(board().type, 0) << "the player's own board first";
    openBoard("夜行者");
    // openBoard returns at once here because the own board is already loaded; only the name tells
    // that the data has changed.
    until([] { return board().data.name == "夜行者"; }, "another player's board while the own one is shown");
    frames(2);
    EXPECT_EQ(board().type, 1);
    EXPECT_EQ(TestAccess::rows(board()).size(), board().data.LiuMianArr.size()) << "the rows follow the new board";
    EXPECT_EQ(board().QiTaID, "") << "the own board's id is not carried over";
    EXPECT_TRUE(shows("<b>红名</b>：")) << "the name is no markup";
    EXPECT_TRUE(shows("<font color='#ff0000'>刷屏</font>"));
    tapRow(0);
    EXPECT_FALSE(TestAccess::groupShown(board()));
    tapRow(3);
    EXPECT_TRUE(TestAccess::groupShown(board()));
    EXPECT_FALSE(TestAccess::blockShown(board()));
    shot("board_other");
    {
        // A board whose owner has a very long name keeps its titles on their panels.
        sandbox::FieldWriter w;
        // Written by hand so that the long name reaches only the client and no account has to be
        // changed. The fields must keep the order in which the client reads a board.
        w.i16(1).i32(0).text(std::string(80, 'W')).i16(3).i8(1).i32(100).i32(0).i32(0).i32(0);
        server().pushToAll(C::TYPE_FRIEND, C::PLAYER_NOTE_VIEW, w);
        // The record keeps all 80 letters; only the drawn titles are shortened with "…".
        until([] { return board().data.name.size() == 80; }, "the long-named board");
        frames(2);
        EXPECT_TRUE(shows("…的留言板"));
        tapNode(TestAccess::writeButton(board()), "留言");
        until([] { return playerInfoTip::getInstance().initLoadFinished; }, "the write board");
        EXPECT_TRUE(shows("…留言"));
        shot("board_long_owner");
        waitMs(300);
        tapNode(TestAccess::closeButton(playerInfoTip::getInstance()), "the write board's close button");
        until([] { return playerInfoTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the write board closes");
        openBoard("夜行者");
        until([] { return board().data.name == "夜行者"; }, "the other board again");
        frames(2);
        // The pushes since the first choice have replaced the rows, so the note is chosen again
        // before it is deleted.
        tapRow(3);
    }
    tapNode(TestAccess::deleteButton(board()), "删除");
    const sandbox::Request& del = untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_DEL);
    sandbox::FieldReader d(del.fields);
    // The request carries the note's own number, 8, and not its row, 3.
    EXPECT_EQ(d.i32(), 8);
    EXPECT_NE(d.text(), server().account("veteran").player.playerID) << "never a deletion on the player's own board";
}

// Neither board carries an id that keeps it open, so a tap beside it closes it as it closes any other board.
TEST_F(BoardJourney, TheWriteBoardAndTheBlacklistCloseOnATapBesideThem) {
    loginAs("veteran");
    openBoard();
    tapNode(TestAccess::writeButton(board()), "留言");
    until([] { return playerInfoTip::getInstance().initLoadFinished; }, "the write board");
    // A board does not close within its first 300 ms, so a tap made earlier would be lost.
    waitMs(300);
    tapOutsideBoards();
    until([] { return playerInfoTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the write board closes");
    // One tap closes just the top board, and the next step needs the message board's blacklist
    // button.
    EXPECT_TRUE(board().isOpen()) << "the message board under it stays";

    tapNode(TestAccess::blacklistButton(board()), "禁言名单");
    untilSent(C::TYPE_FRIEND, C::PLAYER_NOTE_BLACK_VIEW);
    until([] { return playerJinTip::getInstance().initLoadFinished; }, "the blacklist");
    waitMs(300);
    tapOutsideBoards();
    until([] { return playerJinTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the blacklist closes");
    EXPECT_TRUE(playerJinTip::getInstance().arr.empty()) << "the list goes with the board, as by its close button";
    EXPECT_TRUE(board().isOpen());
}

}  // namespace
