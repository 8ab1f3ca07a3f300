/*
 * Checks the static helpers of GameConfig with fixed inputs: career bit masks, the choice of
 * career logo, image offsets by id and server state names. Masks add the career values 1, 2, 4 and
 * 8. The offset test shares a static table with the program, so it clears that table before it
 * parses its own text.
 */
#include "framework/config/game_config.h"

#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"

namespace {

// 13 is 8 + 4 + 1 and splits into {1, 4, 8} in ascending order. Bit 16 belongs to no career, so a
// mask of 16 gives an empty list. In the suit checks 6 is 4 + 2, which contains 4 but not 8.
TEST(GameConfig, CareersOfAMask) {
    struct Case {
        int mask;
        std::vector<int> careers;
    } cases[] = {{0, {}}, {4, {4}}, {13, {1, 4, 8}}, {15, {1, 2, 4, 8}}, {16, {}}};
    for (const Case& c : cases) EXPECT_EQ(GameConfig::getMoreCareer(c.mask), c.careers) << c.mask;

    for (int career : {1, 8}) EXPECT_TRUE(GameConfig::isFarCarrer(career)) << career;
    for (int career : {2, 4, 15}) EXPECT_FALSE(GameConfig::isFarCarrer(career)) << career;
    EXPECT_TRUE(GameConfig::getSuitCareer(6, 4));
    EXPECT_FALSE(GameConfig::getSuitCareer(6, 8));
}

// A mask with several careers but not the full set shows its lowest one: 12 is 8 + 4 and gives
// icon 4. 31 counts as the full set because its low four bits are set.
TEST(GameConfig, CareerLogoDrawsOneIconOrTheAllCareersText) {
    struct Case {
        int mask;
        int result;
        int iconCareer;
    } cases[] = {{2, 1, 2}, {0, 0, 0}, {15, 7, 0}, {12, 1, 4}, {31, 7, 0}, {16, 0, 0}};
    for (const Case& c : cases) {
        GameConfig::CareerLogo logo = GameConfig::careerLogo(c.mask);
        EXPECT_EQ(logo.result, c.result) << c.mask;
        EXPECT_EQ(logo.iconCareer, c.iconCareer) << c.mask;
    }
    EXPECT_EQ(*AppConfig::getAppLanString().get(GameConfig::ALL_CAREERS_TEXT), "全职业");
    EXPECT_EQ(AppConfig::getAppLanFormat().get(GameConfig::ALL_CAREERS_FORMAT)->color, 0xFFF8AFu);

    int textures[4] = {10, 20, 40, 80};
    std::array<int*, 4> list = {&textures[0], &textures[1], &textures[2], &textures[3]};
    // Career 4 is the third bit, hence the third pointer. 3 is two careers at once, so no texture
    // matches.
    EXPECT_EQ(GameConfig::getCareerLogoIndexByGTextures(4, list), &textures[2]);
    EXPECT_EQ(GameConfig::getCareerLogoIndexByGTextures(3, list), nullptr);
}

TEST(GameConfig, RoleImageOffsetTakesTheLastRowOfAnId) {
    GameConfig::ROLE_IMG_CONFIG.clear();
    EXPECT_EQ(GameConfig::getOffsetByImgID(7).x, 0) << "nothing before the data load";
    // "007" and "7" read as the same id, so the later row with -5 and 6 wins. The blank line
    // between them adds nothing.
    GameConfig::parseRoleImgConfig("id\tx\ty\r\n7\t3\t4\r\n\r\n007\t-5\t6\r\n9\t1\t1\r\n");
    // Held by reference on purpose: the lookup of the unknown id 8 below changes what this name
    // refers to. Callers that need the values longer must copy them.
    const GameConfig::Offset& point = GameConfig::getOffsetByImgID(7);
    EXPECT_EQ(point.x, -5);
    EXPECT_EQ(point.y, 6);
    GameConfig::getOffsetByImgID(8);
    EXPECT_EQ(point.x, 0) << "one shared point, reset by every call";
    EXPECT_EQ(point.y, 0);
}

TEST(GameConfig, ServerStateNames) {
    EXPECT_EQ(std::string("一区") + std::string(GameConfig::serverStateName(GameConfig::SERVER_STATE_RECOMMEND)),
              "一区 推荐");
    EXPECT_EQ(GameConfig::serverStateName(0), "");
    EXPECT_EQ(GameConfig::serverStateName(4), "");
    EXPECT_EQ(GameConfig::serverStateName(-1), "");
}

}  // namespace
