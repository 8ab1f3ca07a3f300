// The friend module's readers, the records the screen keeps while it is closed, and the note header.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "game/friends/chat_element.h"
#include "game/friends/friend_handler.h"
#include "game/friends/friend_messages.h"
#include "game/friends/friend_ui_view.h"
#include "game/friends/player_info_ui_view.h"

namespace {

using C = CommandConfig;

// Invitations and friends both start with these seven fields, so a change here shifts everything
// behind it in both parts of the list. The name is built from the id: i0 is called 名i0.
void writePlayer(GBytesArray& out, const std::string& id) {
    out.writeUTF(id);
    out.writeShort(3);
    out.writeUTF("名" + id);
    out.writeInt(20);
    out.writeInt(9000);
    out.writeInt(12);
    out.writeInt(1);
}

// The invitation count goes out as an int but the friend count as a short. Ids count up from zero,
// so two invitations and three friends give i0, i1, then f0, f1, f2.
void writeList(GBytesArray& out, int invites, int friends, int helperFriend = 1) {
    out.writeShort(C::FRIEND_VIEW);
    out.writeInt(helperFriend);
    out.writeInt(0);
    out.writeInt(invites);
    for (int i = 0; i < invites; ++i) writePlayer(out, "i" + std::to_string(i));
    // Exactly five ints separate the two groups; with one more or fewer the friend count would be
    // read from the wrong bytes.
    for (int v : {10, 1, 5, 3, 50}) out.writeInt(v);
    out.writeShort(friends);
    for (int i = 0; i < friends; ++i) {
        writePlayer(out, "f" + std::to_string(i));
        out.writeByte(0);
        out.writeByte(1);
        out.writeBoolean(true);
        out.writeUTF("");
    }
}

// The list as the handler reads it, without the navigation that its reply also does.
void applyList(int invites, int friends, int helperFriend = 1) {
    GBytesArray in;
    writeList(in, invites, friends, helperFriend);
    // Writing left the position at the end. After the rewind, the short dropped next is the
    // command number, which readFriendList does not take.
    in.setPosition(0);
    in.readShort();
    FriendUIView::getInstance().applyFriendList(readFriendList(in));
}

// The body has to write its command number first, because the handler tells the messages apart by
// it. The change is in place on return, so the tests check the records without waiting.
void receive(const std::function<void(GBytesArray&)>& body) {
    GBytesArray in;
    body(in);
    in.setPosition(0);
    FriendHandler::getInstance().receiveMessage(in);
}

TEST(FriendMessages, AShorterListLeavesNothingBehindAndReusesTheRecords) {
    FriendUIView& view = FriendUIView::getInstance();
    applyList(2, 3);
    ASSERT_EQ(view.friends().friendArr.size(), 3u);
    // Kept across the second, shorter list to compare with the record that then stands in the
    // first slot.
    const Ref<FriendEntry> kept = view.friends().friendArr[0];
    EXPECT_EQ(view.friends().friendArr[2]->getEnergy, 1);
    applyList(0, 1, 0);
    EXPECT_EQ(view.friends().friendArr.size(), 1u);
    EXPECT_EQ(view.friends().friendArr[0], kept);
    EXPECT_EQ(view.friends().inviteArrLen, 0);
    EXPECT_TRUE(view.friends().inviteArr.empty());
    EXPECT_EQ(view.smallhelper().smallhelperisfriend, 0);
}

TEST(FriendMessages, ACutListChangesNothingAndACountBeyondTheBytesIsRefused) {
    FriendUIView& view = FriendUIView::getInstance();
    applyList(1, 2);
    GBytesArray cut;
    writeList(cut, 1, 2);
    GBytesArray in;
    // Dropping three bytes cuts into the last friend's record, after the first friend has been
    // read in full. The reader runs before applyFriendList is entered, so its exception leaves the
    // two friends of the earlier list in place.
    in.writeBytes(std::span<const uint8_t>(cut.bytes().data(), cut.bytes().size() - 3));
    in.setPosition(0);
    in.readShort();
    EXPECT_THROW(view.applyFriendList(readFriendList(in)), MessageError);
    EXPECT_EQ(view.friends().friendArr.size(), 2u);
    GBytesArray big;
    big.writeShort(C::RECOMMEND_FRIEND);
    // The count announces 100000 players and no byte follows, so the reader has to refuse it
    // rather than trust it.
    big.writeInt(100000);
    big.setPosition(0);
    EXPECT_THROW(FriendHandler::getInstance().receiveMessage(big), MessageError);
}

TEST(FriendMessages, DeletingGivingAndCollectingChangeTheRecordWhileTheScreenIsClosed) {
    FriendUIView& view = FriendUIView::getInstance();
    applyList(1, 3);
    receive([](GBytesArray& out) {
        out.writeShort(C::FRIEND_DEL);
        out.writeUTF("f0");
    });
    receive([](GBytesArray& out) {
        out.writeShort(C::FRIEND_SEND_ENERGY);
        out.writeUTF("f1");
    });
    receive([](GBytesArray& out) {
        out.writeShort(C::FRIEND_ACCEPT_ENERGY);
        out.writeUTF("f2");
        out.writeInt(4);
    });
    receive([](GBytesArray& out) {
        out.writeShort(C::FRIEND_REFUSE);
        out.writeUTF("i0");
    });
    // With f0 deleted the others move up: f1 is at 0 with its gift given, f2 at 1 with its gift
    // collected. The 4 sent with f2 becomes the collected total as it stands; it is not added to
    // the old one.
    const FriendSection& f = view.friends();
    ASSERT_EQ(f.friendCurNum, 2);
    EXPECT_EQ(f.friendArr[0]->id, "f1");
    EXPECT_EQ(f.friendArr[0]->send, 1);
    EXPECT_EQ(f.friendArr[1]->getEnergy, 0);
    EXPECT_EQ(f.acceptEnergyCurNum, 4);
    EXPECT_EQ(f.inviteArrLen, 0);
    // The same command with the helper's id changes the helper's own record, not the friend list.
    // Its getEnergy ends at 1 after collecting, where a friend's ends at 0.
    receive([](GBytesArray& out) {
        out.writeShort(C::FRIEND_ACCEPT_ENERGY);
        out.writeUTF(FriendUIView::HELPER_ID);
        out.writeInt(5);
    });
    EXPECT_EQ(view.smallhelper().getEnergy, 1);
}

TEST(FriendMessages, TenAndThirteenComingInAreTheMessageBoards) {
    playerInfoUIView& board = playerInfoUIView::getInstance();
    // The board is a singleton, so notes left by another test would spoil the counts below.
    board.data = {};
    // A note before any board makes a one-note list; a deletion removes every note of that index.
    receive([](GBytesArray& out) {
        out.writeShort(C::PLAYER_NOTE_WRITE);
        out.writeUTF("p1");
        out.writeUTF("阿强");
        out.writeUTF("你好");
    });
    ASSERT_EQ(board.data.LiuMianArr.size(), 1u);
    EXPECT_EQ(board.data.LiuMianArr[0].index, -1);
    receive([](GBytesArray& out) {
        out.writeShort(C::PLAYER_NOTE_WRITE);
        out.writeUTF("p2");
        out.writeUTF("小雪");
        out.writeUTF("第二条");
    });
    // The newer note goes to the front. Both notes carry index -1, so the one deletion below
    // empties the list.
    EXPECT_EQ(board.data.LiuMianArr[0].PlayerName, "小雪");
    receive([](GBytesArray& out) {
        out.writeShort(C::PLAYER_NOTE_DEL);
        out.writeInt(-1);
    });
    EXPECT_TRUE(board.data.LiuMianArr.empty());
}

TEST(FriendMessages, ANotesHeaderShowsTheNameLiterally) {
    EXPECT_EQ(ChatElement::headerHtml("阿强", 0), "<font color='#00fcff'>阿强：</font>");
    // The name's markup is escaped, so it shows as typed. With 2 instead of 0 the name changes
    // colour and a V2 run comes between it and the colon, which then needs its own font run in the
    // name's colour.
    EXPECT_EQ(ChatElement::headerHtml("<b>x</b>&", 2),
              "<font color='#81c417'>&lt;b&gt;x&lt;/b&gt;&amp;</font><font color='#e0271b'>（V2）</font>"
              "<font color='#81c417'>：</font>");
}

}  // namespace
