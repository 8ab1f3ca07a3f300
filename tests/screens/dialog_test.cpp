/*
 * Opens dialogs through showCommonPopBoard, presses their buttons or taps beside them, and checks
 * what closes, which handler runs and which bytes are queued as a reply. The first fixture
 * collects handler calls in actions and reads the replies back from the queue of MessageHanlder.
 * The second builds on it and starts one step earlier: it writes a server message into a buffer
 * and lets TopUIHandler open the dialog. Replies are compared byte by byte, since their layout is
 * what the server reads.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board_fixture.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/top_ui_handler.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/top_ui.h"
#include "support/test_access.h"

namespace {

class Dialogs : public BoardStage {
  protected:
    // Written by the handlers of twoButtons; if it is empty, neither of them ran.
    std::vector<std::string> actions;

    Ref<TopUI> openDialog(CommonPopBoard args, int type = TopUI::TYPE1) {
        Ref<TopUI> dialog = showCommonPopBoard(type, std::move(args));
        // The length of the opening. Until it has passed a dialog refuses to close, so presses and
        // taps would be lost.
        frame(15);
        return dialog;
    }
    // The id -1 makes the dialog anonymous: it never counts as already open, so several can stand
    // at once.
    CommonPopBoard twoButtons(int id = -1) {
        return {.text = "确定要删除吗？",
                .leftLabel = "取消",
                .leftHandler = [this] { actions.push_back("left"); },
                .rightLabel = "确定",
                .rightHandler = [this] { actions.push_back("right"); },
                .id = id};
    }
    // A release on the button, as the stage hands it over; the pictures are not loaded here.
    bool press(const Ref<GSimpleButton>& button) {
        EXPECT_TRUE(button);
        // EXPECT_TRUE records the failure but goes on, so this return keeps the missing button
        // from being used below.
        if (!button) return false;
        display::TouchEvent release;
        release.phase = display::TouchPhase::Ended;
        // The event goes straight to the button without a hit test, so both targets have to be
        // filled in by hand.
        release.target = release.currentTarget = button.get();
        button->dispatchTouch(release);
        // The length of the closing: when press returns, a dialog that the button closes is gone.
        frame(14);
        return release.stopped;
    }
    // The queued messages, each as its module and the bytes that follow.
    static std::vector<std::pair<int, std::vector<uint8_t>>> queued() {
        std::vector<std::pair<int, std::vector<uint8_t>>> out;
        for (const Ref<GBytesArray>& m : MessageHanlder::bytesQueue()) {
            auto bytes = m->bytes();
            // The module is in the first two bytes, high byte first, so 0, 3 gives 3. Every queued
            // message must have at least these two bytes.
            int module = (bytes[0] << 8) | bytes[1];
            out.push_back({module, std::vector<uint8_t>(bytes.begin() + 2, bytes.end())});
        }
        return out;
    }
};

TEST_F(Dialogs, SameIdOpensOnceAnonymousDialogsStack) {
    EXPECT_TRUE(showCommonPopBoard(TopUI::TYPE1, twoButtons(77)));
    // The second dialog with id 77 is refused and null comes back, so only three are open at the
    // end: this one and two anonymous ones.
    EXPECT_FALSE(showCommonPopBoard(TopUI::TYPE1, twoButtons(77)));
    EXPECT_TRUE(TopUI::hasTop(77));
    EXPECT_FALSE(TopUI::hasTop(-1));
    showCommonPopBoard(TopUI::TYPE1, twoButtons());
    showCommonPopBoard(TopUI::TYPE1, twoButtons());
    EXPECT_EQ(TopUI::openTops().size(), 3u);
    EXPECT_EQ(TopUI::getTop(77)->id, 77);
}

TEST_F(Dialogs, ButtonRowPlacesAndFrameEndsSixtyBelowIt) {
    struct Case {
        const char* name;
        int type;
        bool left, right;
        // A 0 fills the place of a button that is not there and is not compared.
        double leftX, rightX;  // frame coordinates: the dialog's origin is the frame's centre
    };
    const Case cases[] = {
        {"plain, both", TopUI::TYPE1, true, true, 59, 220},
        {"plain, left alone is centred", TopUI::TYPE1, true, false, 142, 0},
        {"plain, right alone stays", TopUI::TYPE1, false, true, 0, 220},
        {"wide, both", TopUI::TYPE3, true, true, 35, 253},
        {"wide, right alone stays", TopUI::TYPE3, false, true, 0, 253},
    };
    for (const Case& c : cases) {
        CommonPopBoard args = twoButtons();
        // An empty label means no button at all, not a button without text.
        if (!c.left) args.leftLabel = "";
        if (!c.right) args.rightLabel = "";
        Ref<TopUI> d = openDialog(args, c.type);
        // Half the frame, cut to a whole number, turns positions around the centre into frame
        // coordinates. For a width of 370 it is 185, so a left button at x -126 gives the 59 of
        // the table.
        double halfW = static_cast<int>(TestAccess::frameWidth(*d) * 0.5),
               halfH = static_cast<int>(TestAccess::frameHeight(*d) * 0.5);
        EXPECT_EQ(TestAccess::frameWidth(*d), c.type == TopUI::TYPE3 ? 420 : 370) << c.name;
        EXPECT_EQ(TestAccess::bodyField(*d)->width(), c.type == TopUI::TYPE3 ? 350 : 300)
            << c.name << ": the body wraps there";
        EXPECT_EQ(TestAccess::bodyField(*d)->numLines(), 1) << c.name;
        ASSERT_EQ(bool(TestAccess::leftButton(*d)), c.left) << c.name;
        ASSERT_EQ(bool(TestAccess::rightButton(*d)), c.right) << c.name;
        // Either button will do for the row's height; with both present the left one is measured.
        const auto& any = c.left ? TestAccess::leftButton(*d) : TestAccess::rightButton(*d);
        EXPECT_EQ(TestAccess::frameHeight(*d) - (any->y() + halfH), 60) << c.name;
        if (c.left) {
            EXPECT_EQ(TestAccess::leftButton(*d)->x() + halfW, c.leftX) << c.name;
        }
        if (c.right) {
            EXPECT_EQ(TestAccess::rightButton(*d)->x() + halfW, c.rightX) << c.name;
        }
        EXPECT_EQ(d->x(), 480);
        EXPECT_EQ(d->y(), 320);
        // Anonymous dialogs stack, so without this each case would open over the ones before it.
        d->dispose();
    }
}

TEST_F(Dialogs, RichTextOnlyWithTheLiteralFontTag) {
    Ref<TopUI> rich = openDialog({.text = "消耗<font>50</font>钻石", .leftLabel = "确定"});
    // htmlText keeps the tags as written, while text gives the characters that remain to be shown.
    EXPECT_EQ(TestAccess::bodyField(*rich)->htmlText(), "消耗<font>50</font>钻石");
    EXPECT_EQ(TestAccess::bodyField(*rich)->display::TextField::text(), "消耗50钻石");
    // Any other tag leaves the text plain, so it appears with its angle brackets.
    Ref<TopUI> plain = openDialog({.text = "<b>粗体</b>", .leftLabel = "确定"});
    EXPECT_TRUE(TestAccess::bodyField(*plain)->htmlText().empty());
    EXPECT_EQ(TestAccess::bodyField(*plain)->display::TextField::text(), "<b>粗体</b>");
}

TEST_F(Dialogs, ButtonClosesThenRunsItsActionThenSendsItsReply) {
    CommonPopBoard args = twoButtons();
    // The module is in the high 16 bits and the command in the low 16: here module 3, command 10.
    args.rightCode = (3 << 16) | 10;
    args.params = std::vector<TopUIParam>{{.type = TopUI::TYPE_INT, .value = 5}, {.type = TopUI::TYPE_INT, .value = 7}};
    Ref<TopUI> d = openDialog(args);
    std::vector<std::string> seenQueue;
    // Put in place after the dialog has opened, so the press must use the handler the dialog holds
    // at that moment. It notes the queue's length, and 0 proves that the reply comes later.
    d->rightCHandler = [&] {
        actions.push_back("right");
        seenQueue.push_back(std::to_string(MessageHanlder::bytesQueue().size()));
    };
    press(TestAccess::rightButton(*d));
    EXPECT_EQ(actions, std::vector<std::string>{"right"});
    EXPECT_EQ(seenQueue, std::vector<std::string>{"0"}) << "the action runs before the reply is queued";
    auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 3);
    // The command 10 in two bytes, then 5 and 7 in four bytes each, high byte first.
    EXPECT_EQ(sent[0].second, (std::vector<uint8_t>{0, 10, 0, 0, 0, 5, 0, 0, 0, 7}));
    EXPECT_FALSE(TopUI::hasTop(-1));
    EXPECT_TRUE(TopUI::openTops().empty());
}

// twoButtons sets no codes, so the handler still runs and the dialog closes, but the queue stays
// empty.
TEST_F(Dialogs, NoReplyCodeSendsNothingButStillCloses) {
    Ref<TopUI> d = openDialog(twoButtons());
    press(TestAccess::leftButton(*d));
    EXPECT_EQ(actions, std::vector<std::string>{"left"});
    EXPECT_TRUE(MessageHanlder::bytesQueue().empty());
    EXPECT_TRUE(TopUI::openTops().empty());
}

TEST_F(Dialogs, ButtonPressIsNoOutsideTapForTheDialogBelow) {
    Ref<TopUI> lower = openDialog(twoButtons());
    Ref<TopUI> upper = openDialog({.text = "上层", .leftLabel = "知道了"});
    EXPECT_TRUE(press(TestAccess::leftButton(*upper))) << "the release stops on the button";
    // Enough time for the lower dialog to close, had the release reached it as an outside tap.
    frame(15);
    EXPECT_EQ(TopUI::openTops().size(), 1u);
    EXPECT_EQ(TopUI::openTops()[0], lower);
    EXPECT_TRUE(actions.empty());
}

TEST_F(Dialogs, OutsideTapClosesWithoutActionUnlessExemptOrGuided) {
    struct Case {
        const char* name;
        int id;
        bool guiding;
        bool closes;
    };
    const Case cases[] = {
        {"anonymous", -1, false, true},
        {"relogin", BasePopBoard::RE_LOGIN_ID, false, false},
        {"poor network", BasePopBoard::CONNECTSERVER_ID, false, false},
        {"exit question", 10000299, false, true},
        {"while guided", -1, true, false},
    };
    for (const Case& c : cases) {
        BasePopBoard::isGuding = [g = c.guiding] { return g; };
        CommonPopBoard args = twoButtons(c.id);
        // With a reply code set, a closing that wrongly went through the left button would show up
        // in the queue.
        args.leftCode = (3 << 16) | 1;
        openDialog(args);
        tap(10, 10);
        frame(15);
        EXPECT_EQ(TopUI::openTops().empty(), c.closes) << c.name;
        EXPECT_TRUE(actions.empty()) << c.name;
        EXPECT_TRUE(MessageHanlder::bytesQueue().empty()) << c.name;
        // The exempt dialogs are still open here and would spoil the next case's check for an
        // empty list.
        TopUI::removeAllTop();
    }
}

TEST_F(Dialogs, WithoutButtonsOnlyAnOutsideTapCloses) {
    openDialog({.text = "服务器维护中"});
    ASSERT_EQ(TopUI::openTops().size(), 1u);
    // The centre of the dialog, so the tap falls on its frame and must not close it.
    tap(480, 320);
    frame(15);
    EXPECT_EQ(TopUI::openTops().size(), 1u);
    tap(10, 10);
    frame(15);
    EXPECT_TRUE(TopUI::openTops().empty());
}

// This is a direct disposal: no button handler runs, and the dialogs leave the list of open boards
// as well as their own.
TEST_F(Dialogs, RemoveAllTopDisposesEveryDialogAndRunsNothing) {
    for (int i = 0; i < 3; ++i) openDialog(twoButtons());
    TopUI::removeAllTop();
    EXPECT_TRUE(TopUI::openTops().empty());
    EXPECT_TRUE(BasePopBoard::openBoards().empty());
    EXPECT_TRUE(actions.empty());
}

TEST_F(Dialogs, AReusedDialogKeepsNothingOfItsFormerUse) {
    CommonPopBoard args = twoButtons(55);
    // Fields are given values other than their defaults, so that anything left over in the reused
    // dialog is seen.
    args.title = "提示";
    args.leftCode = 99;
    args.width = 500;
    args.layer = 7;
    args.params = std::vector<TopUIParam>{{.type = TopUI::TYPE_STRING, .text = "x"}};
    Ref<TopUI> first = openDialog(args);
    // Kept only to compare addresses later; it holds no reference and so does not keep the dialog
    // out of the pool.
    TopUI* raw = first.get();
    first->dispose();
    // Both steps come before the pool is asked: the test's own reference is dropped, then those
    // kept for the frame. A dialog that is still referenced could not be handed out again.
    first = nullptr;
    releaseFrameKeeps();
    Ref<TopUI> again = CorePool::getInstance().getInstanceFromPool<TopUI>();
    ASSERT_EQ(again.get(), raw) << "the pool hands the same dialog out again";
    EXPECT_EQ(again->id, -1);
    EXPECT_EQ(again->type, 0);
    EXPECT_TRUE(again->title.empty() && again->desp.empty() && again->leftBtnText.empty());
    EXPECT_FALSE(again->leftCHandler || again->rightCHandler);
    EXPECT_EQ(again->leftCommon, -1);
    EXPECT_TRUE(again->params.empty());
    EXPECT_EQ(again->topWidth, 370);
    EXPECT_EQ(again->inLayer, 4);
    EXPECT_EQ(again->numChildren(), 0);
    EXPECT_EQ(again->scaleX(), 1);
    again->dispose();
}

// Server dialogs: module 6 as the connection hands it over, positioned after the module number.
class ServerDialogs : public Dialogs {
  protected:
    void receive(const std::function<void(GBytesArray&)>& write) {
        Ref<GBytesArray> in = takeBytesArray();
        write(*in);
        // Writing has moved the position to the end, and the handler must start reading at the
        // command number.
        in->setPosition(0);
        TopUIHandler::getInstance().receiveMessage(*in);
        EXPECT_TRUE(in->active) << "the handler releases the buffer";
        frame(15);
    }
    // The fields have no names in the message, so their order is the contract: command, a byte,
    // four strings, the left and right reply codes, two parameters and the id.
    static void writeCommand3(GBytesArray& out, int32_t leftCode, int32_t id) {
        out.writeShort(3);
        out.writeByte(0);
        out.writeUTF("标题");
        out.writeUTF("组队邀请");
        out.writeUTF("接受");
        out.writeUTF("拒绝");
        out.writeInt(leftCode);
        // The right button gets -1, the code for no reply.
        out.writeInt(-1);
        out.writeInt(5);
        out.writeInt(7);
        out.writeInt(id);
    }
};

TEST_F(ServerDialogs, CommandThreeRepliesWithBothParameters) {
    receive([](GBytesArray& out) { writeCommand3(out, (3 << 16) | 10, 999); });
    ASSERT_EQ(TopUI::openTops().size(), 1u);
    Ref<TopUI> d = TopUI::openTops()[0];
    EXPECT_EQ(d->id, 999);
    EXPECT_EQ(d->desp, "组队邀请");
    EXPECT_EQ(d->topWidth, 370);
    EXPECT_EQ(d->inLayer, 4);
    // The code and both numbers of the message come back in the reply: module 3, command 10, then
    // 5 and 7.
    press(TestAccess::leftButton(*d));
    auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 3);
    EXPECT_EQ(sent[0].second, (std::vector<uint8_t>{0, 10, 0, 0, 0, 5, 0, 0, 0, 7}));
}

TEST_F(ServerDialogs, CommandThreeWithAnOpenIdOpensNothing) {
    receive([](GBytesArray& out) { writeCommand3(out, -1, 999); });
    // The first dialog with id 999 is still open, so the second message is read without opening
    // another.
    receive([](GBytesArray& out) { writeCommand3(out, -1, 999); });
    EXPECT_EQ(TopUI::openTops().size(), 1u);
}

TEST_F(ServerDialogs, CommandTwoRepliesWithTheCommandAlone) {
    receive([](GBytesArray& out) {
        out.writeShort(2);
        out.writeByte(1);
        out.writeUTF("领取成功");
        out.writeUTF("确定");
        // The empty second label is what leaves the dialog without a right button.
        out.writeUTF("");
        out.writeInt((8 << 16) | 4);
        out.writeInt(-1);
    });
    ASSERT_EQ(TopUI::openTops().size(), 1u);
    Ref<TopUI> d = TopUI::openTops()[0];
    EXPECT_EQ(d->id, -1);
    EXPECT_FALSE(TestAccess::rightButton(*d));
    press(TestAccess::leftButton(*d));
    auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 8);
    // This message carries no parameters, so the reply ends after the two bytes of command 4.
    EXPECT_EQ(sent[0].second, (std::vector<uint8_t>{0, 4}));
}

TEST_F(ServerDialogs, CommandTwoWithoutLabelsHasNoButtons) {
    receive([](GBytesArray& out) {
        out.writeShort(2);
        out.writeByte(0);
        out.writeUTF("公告");
        out.writeUTF("");
        out.writeUTF("");
        out.writeInt(-1);
        out.writeInt(-1);
    });
    ASSERT_EQ(TopUI::openTops().size(), 1u);
    EXPECT_FALSE(TestAccess::leftButton(*TopUI::openTops()[0]) || TestAccess::rightButton(*TopUI::openTops()[0]));
}

TEST_F(ServerDialogs, OtherCommandsOnlyReleaseTheBuffer) {
    receive([](GBytesArray& out) {
        out.writeShort(9);
        out.writeInt(1);
    });
    EXPECT_TRUE(TopUI::openTops().empty());
}

// Values are cut to the width of their type: 0x1FF becomes the byte 0xFF and 0x12345 the two bytes
// 0x23, 0x45. The entry of type 9 writes nothing. The string is its length in bytes, 0, 3,
// followed by its three UTF-8 bytes.
TEST_F(ServerDialogs, EveryParameterTypeIsWrittenInOrder) {
    TopUIHandler::getInstance().sendEmptyMessage((14 << 16) | 3, {{.type = TopUI::TYPE_BOOLEAN, .value = 1},
                                                                  {.type = TopUI::TYPE_BYTE, .value = 0x1FF},
                                                                  {.type = TopUI::TYPE_SHORT, .value = 0x12345},
                                                                  {.type = 9, .value = 4},
                                                                  {.type = TopUI::TYPE_STRING, .text = "好"}});
    auto sent = queued();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].first, 14);
    EXPECT_EQ(sent[0].second, (std::vector<uint8_t>{0, 3, 1, 0xFF, 0x23, 0x45, 0, 3, 0xE5, 0xA5, 0xBD}));
}

}  // namespace
