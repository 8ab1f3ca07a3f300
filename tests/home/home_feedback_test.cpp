// The feedback screen: one category at most, the character counter, and what a submission posts.
#include <gtest/gtest.h>

#include "framework/screens/system_prompt.h"
#include "game/home/fankui_view.h"
#include "game/home/title_ui.h"
#include "screens/board_fixture.h"
#include "support/test_access.h"

namespace {

// Works on the one shared view, so each test builds the form in SetUp and disposes of it in
// TearDown.
class Feedback : public BoardStage {
  protected:
    FankuiView& view = FankuiView::getInstance();

    void SetUp() override {
        BoardStage::SetUp();
        NavigateManager::getInstance().setCurrentView(&view);
        for (int i = 0; i < 20; ++i) {
            frame();
            // The test drives the view's update itself, once after each frame, until the form has
            // loaded.
            view.update();
        }
        ASSERT_TRUE(view.initLoadFinished);
    }
    void TearDown() override {
        // Disposed of before the base class takes down the stage under it.
        view.dispose();
        BoardStage::TearDown();
    }
};

TEST_F(Feedback, TheBarShowsTheResourcesOfAFullScreen) {
    EXPECT_EQ(TestAccess::shownType(TitleUI::getInstance()), TitleUI::SHOW_TYPE1);
}

TEST_F(Feedback, AtMostOneCategoryIsChosen) {
    view.chooseCategory(1);
    view.chooseCategory(3);
    EXPECT_FALSE(TestAccess::isChosen(view, 1));
    EXPECT_TRUE(TestAccess::isChosen(view, 3));
    // Choosing the chosen category again clears it, which leaves none for the submission below.
    view.chooseCategory(3);
    EXPECT_FALSE(TestAccess::isChosen(view, 3));
    view.submit();
    EXPECT_FALSE(view.mesType.has_value()) << "no category, no post";
    EXPECT_TRUE(view.initLoadFinished) << "the form stays";
}

TEST_F(Feedback, TheCounterFollowsTheTextUpToTwoHundred) {
    EXPECT_EQ(view.counterText(), "问题描述：还可输入  200  字");
    view.clickField();
    EXPECT_EQ(TestAccess::infoTxt(view)->text(), "");
    TestAccess::infoTxt(view)->typeText("五个字符啊");
    // Counts characters and not bytes: the five typed take 15 bytes in UTF-8, yet 200 falls by 5
    // to 195.
    EXPECT_EQ(view.currentChar, 195);
    TestAccess::infoTxt(view)->typeText(std::string(300, 'x'));
    // Of the 300 more, 195 fit, so the counter stops at 0 and never goes negative.
    EXPECT_EQ(view.currentChar, 0);
}

TEST_F(Feedback, ASubmissionPostsTheLastChosenCategoryAndStartsAnEmptyForm) {
    view.chooseCategory(1);
    view.clickField();
    TestAccess::infoTxt(view)->typeText("充值没到账");
    // The post reads the two fields at the moment of the call; the rebuilt form forgets the category.
    view.submit();
    // The message outlives the submission while the category is reset, so the posted text can
    // still be read here.
    EXPECT_EQ(view.message, "充值没到账");
    EXPECT_FALSE(view.mesType.has_value());
    EXPECT_FALSE(TestAccess::isChosen(view, 1));
    EXPECT_EQ(TestAccess::infoTxt(view)->text(), "请输入内容......");
}

TEST_F(Feedback, AnUntouchedFieldPostsAnEmptyText) {
    view.chooseCategory(0);
    view.submit();
    // The field still shows its placeholder, which must not be posted as the player's words.
    EXPECT_EQ(view.message, "");
}

}  // namespace
