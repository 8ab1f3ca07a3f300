// The name rules of role creation: twelve characters and twelve GB2312 bytes.
#include <gtest/gtest.h>

#include "game/login/create_role_ui_view.h"

namespace {

TEST(RoleName, GbBytesCountTwoForEveryChineseCharacter) {
    EXPECT_EQ(CreateRoleUIView::gbByteCount(""), 0);
    EXPECT_EQ(CreateRoleUIView::gbByteCount("abc12"), 5);
    EXPECT_EQ(CreateRoleUIView::gbByteCount("英雄"), 4);
    EXPECT_EQ(CreateRoleUIView::gbByteCount("英雄ab"), 6);
}

}  // namespace
