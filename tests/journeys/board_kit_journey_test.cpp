// The board kit in the real client: the frame is drawn from the shared library, its red close is a picture that a
// tap reaches through the hit test, a label too long for its button shrinks inside the face, and an inert button is
// greyed and coloured again.
#include "display/image.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "support/journey.h"
#include "support/test_screens.h"

namespace {

// Built on the first call and kept until the process ends, so each caller gets the same screen
// object.
TestScreen& homeScreen() {
    static TestScreen* view = new TestScreen("主城", 0x35506e, {"txt/stage.txb"});
    return *view;
}

// These numbers leave a caption 130 - 2 * 12 = 106 across; the checks below allow 1 over on each
// side, so it may run from 11 to 119.
constexpr double W = 420, H = 260, BUTTON_W = 130, BUTTON_H = 48, MARGIN = 12;

class BoardKit : public Journey {
  protected:
    Ref<display::Container> board = makeRef<display::Container>();

    // Each test calls this first: the kit draws from the shared library, which therefore has to be
    // in before a frame or button is made.
    void open() {
        start({.firstScreen = [] { NavigateManager::getInstance().setCurrentView(&homeScreen()); }});
        until([] { return homeScreen().initLoadFinished; }, "the screen has slid in");
        loadLibraryAsPreloaded();
        board->setPosition(270, 190);
        Scene::getInstance().layer[3]->addChild(board);
    }
};

TEST_F(BoardKit, TheFrameIsTheLibrarysArtAndItsRedCloseTakesTheTap) {
    open();
    const kit::Frame frame = kit::boardFrame(*board, W, H, "标题");
    EXPECT_EQ(frame.page->width(), W) << "a page, not the 2 x 2 stand-in of a missing library";
    EXPECT_EQ(frame.page->height(), H);
    bool closed = false;
    kit::onTap(*frame.closeBtn, [&] { closed = true; });
    // The close picture's size is read only after these frames, which give it time to arrive.
    frames(2);
    EXPECT_EQ(frame.closeBtn->width(), kit::CLOSE_SIZE) << "the shared close has arrived";
    EXPECT_TRUE(shows("标题"));
    shot("board_kit_frame");
    tapPicture(kit::CLOSE_URL);
    EXPECT_TRUE(closed);
}

TEST_F(BoardKit, ALongLabelKeepsItsMarginAndAnInertButtonIsGreyed) {
    open();
    kit::boardFrame(*board, W, H, "", false);
    struct Case {
        std::string label;
        bool shrinks;
    };
    const Case cases[] = {{"确定", false}, {"这是一段放不下的很长按钮文字", true}};
    double y = 40;
    for (const Case& c : cases) {
        Ref<display::Container> button = kit::button(c.label, "F8", BUTTON_W, BUTTON_H);
        button->setPosition(40, y);
        board->addChild(button);
        // One step is 48 + 20 = 68, so the two buttons stand at y 40 and 108 without overlapping.
        y += BUTTON_H + 20;
        // Child 0 is the face and child 1 the caption; the assertion stops the test before
        // childAt(1) is dereferenced.
        ASSERT_EQ(button->numChildren(), 2);
        const display::Node& caption = *button->childAt(1);
        EXPECT_GE(caption.x(), MARGIN - 1) << c.label;
        EXPECT_LE(caption.x() + caption.width(), BUTTON_W - MARGIN + 1) << c.label;
        EXPECT_EQ(caption.scaleX() < 1, c.shrinks) << c.label;
        EXPECT_TRUE(shows(c.label));
    }
    Ref<display::Container> inert = kit::button("提升", "F117", BUTTON_W, BUTTON_H);
    board->addChild(inert);
    auto* plate = dynamic_cast<display::Image*>(inert->childAt(0));
    ASSERT_NE(plate, nullptr);
    inert->setPosition(220, 40);
    kit::setInert(*inert, true);
    // 0xFFFFFF is the colour of an active face, so any other value counts as greyed.
    EXPECT_NE(plate->color(), 0xFFFFFFu);
    kit::setInert(*inert, false);
    EXPECT_EQ(plate->color(), 0xFFFFFFu);
    shot("board_kit_buttons");
}

}  // namespace
