/*
 * Drives the press, toggle and tab buttons and the two scale animations as a user would, with
 * touches sent through a fixture stage and the results read from the widgets' fields. A widget is
 * taken from the pool, given a texture directly or the name of a file, and put on the stage; a
 * packaged file arrives only when pump runs, which lets tests act in between. clicks() counts the
 * click sounds. Widgets are disposed at the end of their use, and several tests check that nothing
 * from an earlier use or a late file reaches the next holder.
 */
#include <gtest/gtest.h>

#include "framework/widgets/g_select_button.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_tab_button.h"
#include "platform/numbers.h"
#include "util_widget_fixture.h"

namespace {

using widgettest::blankTexture;
using Buttons = widgettest::WidgetTest;

TextFormat labelFormat() {
    TextFormat f;
    f.font = "ChinaGBK";
    f.size = 20;
    f.color = 0xFFFFFF;
    return f;
}

// The tints expected on upState. White is the plain look that a release or backToColor returns to.
constexpr uint32_t GRAY = 0x666666, PRESSED = 0x333333, WHITE = 0xFFFFFF;

// Leaves the pulse unconfigured, so the picture starts at the button's own position instead of
// being centred on it. A tap at (10, 10) therefore hits a button placed at (0, 0).
template <class B>
Ref<B> placed(display::Stage& stage, const Ref<GTexture>& texture, double x = 100, double y = 100) {
    Ref<B> button = CorePool::getInstance().getInstanceFromPool<B>();
    button->init2(texture);
    button->setPosition(x, y);
    stage.addChild(button);
    return button;
}

TEST_F(Buttons, AStripButtonShowsItsRightFaceWhilePressedAndClicksWhereverTheTouchEnds) {
    auto button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    button->setOrigitalScale(1, 1);
    button->setAbleClickScale(true);
    // The 200 px strip holds two faces side by side, so one face is 100 wide. The pulse is already
    // on at this point, and the picture ends up centred.
    button->init2(blankTexture(200, 50));
    button->setPosition(300, 300);
    stage->addChild(button);
    EXPECT_EQ(button->faceWidth(), 100);
    EXPECT_EQ(button->faceHeight(), 50);
    // With the pulse the picture is centred on the origin.
    EXPECT_EQ(button->upState->x(), -50);
    EXPECT_EQ(button->upState->y(), -25);
    std::vector<display::TouchPhase> seen;
    button->addTouchListener([&](display::TouchEvent& e) { seen.push_back(e.phase); });

    press(300, 300);
    // scrollrect is in fractions of the strip: 0 starts at the left face, 0.5 at the right one.
    EXPECT_EQ(button->scrollrect.x, 0.5);
    EXPECT_TRUE(button->isDowmMe);
    release(900, 600);  // far away
    EXPECT_EQ(button->scrollrect.x, 0);
    EXPECT_FALSE(button->isDowmMe);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(button->pulse()->state, 1);
    // The release at (900, 600) lies well outside the face, yet it is delivered to the button
    // where the touch began.
    EXPECT_EQ(seen, (std::vector{display::TouchPhase::Began, display::TouchPhase::Ended}));
    button->dispose();
}

TEST_F(Buttons, AForbiddenButtonKeepsItsLookButTheOwnerStillHears) {
    auto button = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    button->setOrigitalScale(1, 1);
    button->setAbleClickScale(true);
    button->init2(blankTexture(80, 80));
    button->setPosition(200, 200);
    stage->addChild(button);
    button->forbiddenClick = true;
    // Darkens the picture before the tap. A release that wrongly ran the normal path would turn it
    // white, so the check for PRESSED can tell the two apart.
    button->setBlank();
    int ended = 0;
    button->addTouchListener([&](display::TouchEvent& e) { ended += e.phase == display::TouchPhase::Ended; });
    tap(200, 200);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(button->upState->color(), PRESSED);
    EXPECT_TRUE(button->isDowmMe == false);
    EXPECT_EQ(button->pulse()->state, 0);
    EXPECT_EQ(clicks(), 0);
    // Not forbidden, the next release brightens it again.
    button->forbiddenClick = false;
    tap(200, 200);
    EXPECT_EQ(button->upState->color(), WHITE);
    button->dispose();
}

TEST_F(Buttons, SelectionModesHoldTheirLookThroughATap) {
    auto down = placed<GSimpleButton>(*stage, blankTexture(100, 40), 0, 0);
    // true holds the right face and false the left one, and neither a press nor a release moves
    // it. In isSelected the held right face is 1, the held left face 2, and 0 is the free state
    // that backSelectBtn restores.
    down->setSelectBtn(true);
    EXPECT_TRUE(down->getCurSelected());
    EXPECT_EQ(down->scrollrect.x, 0.5);
    tap(10, 10);
    EXPECT_EQ(down->scrollrect.x, 0.5);
    down->setSelectBtn(false);
    press(10, 10);
    EXPECT_EQ(down->scrollrect.x, 0);  // mode 2: no pressed look
    release(10, 10);
    EXPECT_EQ(down->scrollrect.x, 0);
    down->backSelectBtn();
    EXPECT_EQ(down->isSelected, 0);

    auto image = placed<GBitmapSimpleButton>(*stage, blankTexture(60, 60), 300, 0);
    image->setSelectBtn(true);
    tap(310, 10);
    // With a single picture the held look is the dark tint, which the release must not brighten
    // while a selection is set.
    EXPECT_EQ(image->upState->color(), PRESSED);
    down->dispose();
    image->dispose();
}

TEST_F(Buttons, GrayStaysOnAStripButtonButAnImageButtonLosesItOnRelease) {
    auto strip = placed<GSimpleButton>(*stage, blankTexture(100, 40), 0, 0);
    auto image = placed<GBitmapSimpleButton>(*stage, blankTexture(60, 60), 300, 0);
    strip->setGray();
    image->setGray();
    EXPECT_EQ(strip->upState->color(), GRAY);
    EXPECT_EQ(image->upState->color(), GRAY);
    // A strip shows its press by moving scrollrect and leaves the tint alone, so gray survives. An
    // image button uses the tint itself for its looks, and its release writes white over the gray.
    tap(10, 10);
    tap(310, 10);
    EXPECT_EQ(strip->upState->color(), GRAY);
    EXPECT_EQ(image->upState->color(), WHITE);
    strip->backToColor();
    EXPECT_EQ(strip->upState->color(), WHITE);
    strip->dispose();
    image->dispose();
}

TEST_F(Buttons, MirroringPutsTheStripFaceAtTwoFaceWidths) {
    auto strip = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    // Set before init2, which places the picture. 0 mirrors left to right, 1 top to bottom. The
    // strip's face is 50 wide, so x is 2 * 50 = 100; the image's y is its full height of 30, since
    // a flipped picture extends back from its origin.
    strip->isReversex = 0;
    strip->init2(blankTexture(100, 40));
    EXPECT_EQ(strip->upState->x(), 100);
    EXPECT_LT(strip->upState->scaleX(), 0);
    auto image = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
    image->isReversex = 1;
    image->init2(blankTexture(60, 30));
    EXPECT_EQ(image->upState->y(), 30);
    EXPECT_LT(image->upState->scaleY(), 0);
    strip->dispose();
    image->dispose();
}

TEST_F(Buttons, AnEmptyLabelTextLeavesTheShownLabel) {
    TextFormat format = labelFormat();
    auto button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    button->init2(blankTexture(240, 60), "确定", &format);
    ASSERT_TRUE(button->getButtonTextComp());
    // An empty string doesn't clear the label, so a caller can't use it to remove a text.
    button->setButtonText("");
    EXPECT_EQ(button->getButtonTextComp()->text(), "确定");
    button->setButtonText("取消");
    EXPECT_EQ(button->getButtonTextComp()->text(), "取消");
    button->dispose();
}

TEST_F(Buttons, ALabelGivenBeforeTheFileArrivesIsCentredWhenItComes) {
    packageFile("ui/game/icons/icon30.png", widgettest::packedPicture(240, 60));
    TextFormat format = labelFormat();
    auto button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    // The short name stands for the packaged ui/game/icons/icon30.png. No picture exists until
    // pump delivers the file, so the label can't be centred yet.
    button->init("30.png", "开始", &format);
    EXPECT_FALSE(button->upState);
    pump();
    ASSERT_TRUE(button->upState);
    auto label = button->getButtonTextComp();
    ASSERT_TRUE(label);
    // Centring is against one face of 120, not the strip of 240, and in whole points: a label 41
    // wide gives 79 >> 1 = 39.
    EXPECT_EQ(label->x(), toInt32(120 - label->textWidth()) >> 1);
    EXPECT_EQ(label->y(), toInt32(60 - label->textHeight()) >> 1);
    button->dispose();
}

TEST_F(Buttons, AFileThatArrivesAfterADisposeIsDropped) {
    packageFile("ui/game/icons/icon30.png", widgettest::packedPicture(240, 60));
    auto button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    GSimpleButton* first = button.get();
    button->init("30.png");
    button->dispose();
    // The pool can hand the object out again only when nobody holds it. That takes both dropping
    // this reference and releasing the ones kept until the end of the frame; first stays behind as
    // a bare address for comparison.
    button = nullptr;
    releaseFrameKeeps();  // a later frame
    // Taken again before the file comes: the new holder must not get the old picture.
    std::vector<Ref<GSimpleButton>> others;  // free buttons of earlier tests come first
    Ref<GSimpleButton> again;
    // Buttons that aren't the wanted one are kept in others, because letting them go could bring
    // the same ones round again. The limit of 64 ends the search if first never turns up, and the
    // assertion then reports it.
    while ((again = CorePool::getInstance().getInstanceFromPool<GSimpleButton>()).get() != first && others.size() < 64)
        others.push_back(again);
    ASSERT_EQ(again.get(), first);
    pump();
    EXPECT_FALSE(again->upState);
    EXPECT_EQ(again->numChildren(), 0);
    // The request went back to the pool.
    auto request = CorePool::getInstance().getInstanceFromPool<LoadFile>();
    // An empty url shows that the request was reset although its button no longer wanted the file.
    EXPECT_TRUE(request->url.empty());
    request->dispose();
    again->dispose();
    for (auto& other : others) other->dispose();
}

TEST_F(Buttons, AToggleCallsBackForEveryStateOnceItHasAPicture) {
    auto toggle = CorePool::getInstance().getInstanceFromPool<GSelectButton>();
    std::vector<std::pair<bool, int32_t>> told;
    toggle->selectHandler = [&](bool on, int32_t id) { told.emplace_back(on, id); };
    // The state is remembered without a call. Building the picture then reports it once, with the
    // selectID that was set in the meantime.
    toggle->setCurSelected(true);
    EXPECT_TRUE(told.empty());  // no picture yet
    toggle->selectID = 3;
    toggle->initByGTexture(blankTexture(80, 40));
    stage->addChild(toggle);
    EXPECT_EQ(told, (std::vector<std::pair<bool, int32_t>>{{true, 3}}));
    tap(10, 10);
    EXPECT_FALSE(toggle->getCurSelected());
    EXPECT_EQ(told.back(), (std::pair<bool, int32_t>{false, 3}));
    // With this flag off a tap neither flips the state nor calls back.
    toggle->isOpenHandler = false;
    tap(10, 10);
    EXPECT_FALSE(toggle->getCurSelected());
    toggle->dispose();
}

TEST_F(Buttons, ATabStripSelectsByTheReleasePosition) {
    // With the texture already cached, init builds the tabs at once and no pump is needed.
    cache("ui/game/icons/icon59.png", blankTexture(200, 40));
    TextFormat format = labelFormat();
    auto tabs = CorePool::getInstance().getInstanceFromPool<GTabButton>();
    std::vector<int32_t> told;
    tabs->init("ui/game/icons/icon59.png", &format, "甲,乙,丙", [&](int32_t i) { told.push_back(i); });
    tabs->setSelect(1);
    tabs->setPosition(100, 100);
    stage->addChild(tabs);
    ASSERT_EQ(tabs->tabCounts, 3);
    // One tab is half of the 200 px texture, so index 1 stands at 100. The selected tab's text
    // sits at tempy and the others 6 lower.
    EXPECT_EQ(tabs->selectState->x(), 100);
    EXPECT_EQ(tabs->tabTextsComp[1]->y(), tabs->tempy);
    EXPECT_EQ(tabs->tabTextsComp[0]->y(), tabs->tempy + 6);

    // Releases are read in the strip's space; touches begin on the strip.
    auto releaseAt = [&](double x) {
        press(150, 110);
        release(100 + x, 110);
        sounds.finishLoads();  // frames pass between taps
    };
    // The index is the release x divided by the tab width of 100 and cut toward zero. 250 gives 2,
    // and -50 gives 0, so up to a tab's width left of the strip still counts as the first tab. 300
    // gives 3 and -100 gives -1, both out of range and ignored.
    releaseAt(250);
    EXPECT_EQ(tabs->selectedIndex, 2);
    releaseAt(-50);
    EXPECT_EQ(tabs->selectedIndex, 0);
    releaseAt(300);
    releaseAt(-100);
    releaseAt(20);  // the current tab: not even the sound
    // The earlier setSelect(1) is absent from the list: selecting from code doesn't call back.
    EXPECT_EQ(told, (std::vector<int32_t>{2, 0}));
    EXPECT_EQ(clicks(), 2);
    tabs->dispose();
}

TEST_F(Buttons, VerticalTabsCallBackOnAChangeOnly) {
    auto tabs = CorePool::getInstance().getInstanceFromPool<GBitmapTabButton>();
    std::vector<int32_t> told;
    tabs->init([&](int32_t i) { told.push_back(i); }, {blankTexture(120, 50), blankTexture(120, 50)}, 10);
    stage->addChild(tabs);
    ASSERT_EQ(tabs->states.size(), 2u);
    // The first tab's height of 50 plus the gap of 10.
    EXPECT_EQ(tabs->states[1]->y(), 60);
    // The selected tab is held in mode 2, the one setSelectBtn(false) gives, so its left face is
    // the selected look. The others are in mode 1 with the right face.
    EXPECT_EQ(tabs->states[0]->isSelected, 2);  // selected: left face
    EXPECT_EQ(tabs->states[1]->isSelected, 1);
    tap(10, 10);
    EXPECT_TRUE(told.empty());
    EXPECT_EQ(clicks(), 1);  // the tab button's own
    tap(10, 70);
    EXPECT_EQ(told, (std::vector<int32_t>{1}));
    EXPECT_EQ(clicks(), 3);  // a change sounds twice
    EXPECT_EQ(tabs->states[1]->scrollrect.x, 0);
    EXPECT_EQ(tabs->states[0]->scrollrect.x, 0.5);
    tabs->dispose();
    EXPECT_TRUE(tabs->states.empty());
}

// Every button keeps its label clear of the face's sides: a label wider than the face less the margins shrinks into
// them, centred; one that fits keeps its size. A pooled button taken again keeps the rule.
TEST_F(Buttons, ALongLabelShrinksToKeepTheMarginInsideItsFace) {
    TextFormat format = labelFormat();
    struct Case {
        const char* label;
        bool strip;  // a two-face strip of 240 or one picture of 120: both faces are 120 wide
        bool shrinks;
    };
    // Eight characters at size 20 need about 160 points on a face of 120, while two need about 40.
    // The long labels come first, so a scale left behind on a reused button would fail the check
    // for exactly 1 in the later cases.
    for (const Case& c : {Case{"再次购买英雄卡片", true, true}, Case{"再次购买英雄卡片", false, true},
                          Case{"确定", true, false}, Case{"确定", false, false}}) {
        for (int taking = 0; taking < 2; ++taking) {
            Ref<PressButton> button;
            if (c.strip) {
                auto strip = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
                strip->init2(blankTexture(240, 60), c.label, &format);
                button = strip;
            } else {
                auto image = CorePool::getInstance().getInstanceFromPool<GBitmapSimpleButton>();
                image->init2(blankTexture(120, 60), c.label, &format);
                button = image;
            }
            auto label = button->getButtonTextComp();
            ASSERT_TRUE(label) << c.label;
            const std::string what = std::string(c.label) + (c.strip ? " on a strip" : " on a picture");
            if (c.shrinks) {
                // Measured in the button's space so that the label's shrinking is included; the
                // checks allow one point for rounding.
                const display::Rect shown = label->boundsIn(button.get());
                EXPECT_GE(shown.x, PressButton::LABEL_MARGIN - 1) << what;
                EXPECT_LE(shown.right(), 120 - PressButton::LABEL_MARGIN + 1) << what;
                EXPECT_LT(label->scaleX(), 1) << what;
            } else {
                EXPECT_EQ(label->scaleX(), 1) << what;
            }
            button->dispose();
        }
    }
}

}  // namespace

namespace {

TEST_F(Buttons, ThePulseStopsAtRestWhenTurnedOff) {
    auto sprite = CorePool::getInstance().getInstanceFromPool<ScaleClickAnimation>();
    sprite->clicked();  // no pulse yet: nothing
    EXPECT_EQ(sprite->scaleX(), 1);
    sprite->setOrigitalScale(1, 1);
    sprite->setAbleClickScale(true);
    sprite->clicked();
    for (int i = 0; i < 3; ++i) sprite->update();
    // Each update adds 0.04, so three reach 1.12. Had the second click continued instead of
    // restarting, the next update would give 1.16 rather than 1.04.
    EXPECT_NEAR(sprite->scaleX(), 1.12, 1e-9);
    sprite->clicked();  // restarts from rest
    sprite->update();
    EXPECT_NEAR(sprite->scaleX(), 1.04, 1e-9);
    sprite->setAbleClickScale(false);
    EXPECT_EQ(sprite->scaleX(), 1);
    sprite->update();
    EXPECT_EQ(sprite->scaleX(), 1);
    sprite->dispose();
    // The pulse is gone after dispose, so the next holder has to configure it again.
    EXPECT_FALSE(sprite->pulse());
}

TEST_F(Buttons, TheTargetMarkerShrinksFromFourToOne) {
    auto marker = CorePool::getInstance().getInstanceFromPool<ScaleCenterAniamtion>();
    marker->startScale();  // not configured: nothing
    int done = 0;
    marker->setOrigitalScale(4, 1, 300, [&] { ++done; });
    EXPECT_EQ(marker->scaleX(), 1);  // set, not started
    marker->startScale();
    EXPECT_EQ(marker->scaleX(), 4);
    // A duration of 300 takes 12 updates, 25 for each. The end scale is reached on the twelfth,
    // but the callback waits for the thirteenth, so the marker is seen at its final size before
    // done runs.
    for (int i = 0; i < 12; ++i) marker->update();
    EXPECT_DOUBLE_EQ(marker->scaleX(), 1);
    EXPECT_EQ(done, 0);
    marker->update();
    EXPECT_EQ(done, 1);
    marker->dispose();
}

TEST_F(Buttons, ALateFileReachesNoToggleOrTabStripThatWasGivenBack) {
    packageFile("ui/game/icons/icontoggle.png", widgettest::packedPicture(80, 40));
    packageFile("ui/game/icons/icon59.png", widgettest::packedPicture(300, 40));
    auto toggle = CorePool::getInstance().getInstanceFromPool<GSelectButton>();
    toggle->init("toggle.png");
    auto tabs = CorePool::getInstance().getInstanceFromPool<GTabButton>();
    // The tab strip takes the full path, while the toggle's init takes only the end of the file
    // name.
    tabs->init("ui/game/icons/icon59.png", nullptr, "甲,乙", [](int32_t) {});
    toggle->dispose();
    tabs->dispose();
    // Both files arrive after their widgets were disposed. The references are still held here,
    // which makes it possible to look for a picture that shouldn't be there.
    pump();
    EXPECT_FALSE(toggle->selectState);
    EXPECT_FALSE(tabs->selectState);
    EXPECT_EQ(tabs->numChildren(), 0);

    // In use, both are built when their files come.
    toggle = CorePool::getInstance().getInstanceFromPool<GSelectButton>();
    tabs = CorePool::getInstance().getInstanceFromPool<GTabButton>();
    toggle->init("toggle.png");
    TextFormat format = labelFormat();
    tabs->init("ui/game/icons/icon59.png", &format, "甲,乙", [](int32_t) {});
    pump();
    ASSERT_TRUE(toggle->selectState);
    EXPECT_EQ(toggle->w, 40);
    ASSERT_TRUE(tabs->selectState);
    EXPECT_EQ(tabs->tabCounts, 2);
    toggle->dispose();
    tabs->dispose();
}

}  // namespace
