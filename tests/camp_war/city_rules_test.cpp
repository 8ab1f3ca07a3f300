// The camp war boards' rules that need no screen: cut descriptions, the cooldown text, the price icons, the item
// kinds, the attribute values, the record lines and the camp texts.
#include <gtest/gtest.h>

#include "framework/config/game_config.h"
#include "game/camp_war/country_buy_tip.h"
#include "game/camp_war/fight_record_tip.h"
#include "game/camp_war/get_reward_tip.h"
#include "game/camp_war/one_country_pk.h"
#include "game/data/data_rows.h"

namespace {

// Joins whole copies, so repeat("城", 38) is 38 characters but 114 bytes in UTF-8; zero or fewer
// times gives an empty string.
std::string repeat(const std::string& piece, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += piece;
    return out;
}

// Each board has its own limit, 38 and 20 characters. A text exactly at the limit stays whole; one
// character more is dropped and six dots are put behind the kept part, so a cut text ends up
// longer than the limit. Counting bytes would already cut the 38 characters.
TEST(CampWarTexts, DescriptionsAreCutByCharactersNotBytes) {
    EXPECT_EQ(OneCountryPK::shortDescrip(repeat("城", 38)), repeat("城", 38));
    EXPECT_EQ(OneCountryPK::shortDescrip(repeat("城", 39)), repeat("城", 38) + "......");
    EXPECT_EQ(countryBuyTip::shortDescrip(repeat("雾", 20)), repeat("雾", 20));
    EXPECT_EQ(countryBuyTip::shortDescrip(repeat("雾", 21)), repeat("雾", 20) + "......");
    EXPECT_EQ(OneCountryPK::shortDescrip(""), "");
}

TEST(CampWarTexts, TheCooldownDropsTheHours) {
    EXPECT_EQ(OneCountryPK::cdText(5), "CD 00:05");
    // 3725 seconds are 1:02:05; the hour is left out, so this reads the same as 125 seconds would.
    EXPECT_EQ(OneCountryPK::cdText(3600 + 125), "CD 02:05");
    EXPECT_EQ(OneCountryPK::cdText(0), "CD 00:00");
}

TEST(CampWarShop, PriceIconsByCurrency) {
    const std::string diamond = "ui/game/icons/icon460_buytip.png";
    // 0 and 7 lie just outside the codes 1 to 6 and must fall back to the diamond picture, not to
    // an empty path.
    const std::pair<int32_t, std::string> cases[] = {{1, diamond},
                                                     {2, "ui/game/icons/icon602.png"},
                                                     {3, "ui/game/icons/icon625_buytip.png"},
                                                     {4, "ui/game/icons/icon623_buytip.png"},
                                                     {5, "ui/game/icons/icon624_buytip.png"},
                                                     {6, "ui/game/icons/icon623.png"},
                                                     {0, diamond},
                                                     {7, diamond}};
    for (const auto& [type, url] : cases) EXPECT_EQ(countryBuyTip::currencyPicture(type), url) << type;
}

TEST(CampWarShop, AttributeValuesOfThePercentCodesAreHundredths) {
    // Codes 2, 5, 11, 14 and 29 divide by 100 and drop trailing zeros, so 300 gives 3%; codes 1
    // and 3 print the number as it is. The long values guard the formatting: six significant
    // digits, a stream's default, would turn 12345.67 into 12345.7 and 1000000 into 1e+06.
    const std::tuple<int32_t, int32_t, std::string> cases[] = {{2, 1250, "12.5%"}, {5, 300, "3%"},
                                                               {11, 1, "0.01%"},   {14, 1250, "12.5%"},
                                                               {29, 50, "0.5%"},   {1, 1250, "1250"},
                                                               {3, 7, "7"},        {2, 1234567, "12345.67%"},
                                                               {5, -250, "-2.5%"}, {11, 100000000, "1000000%"}};
    for (const auto& [code, value, text] : cases) {
        EXPECT_EQ(countryBuyTip::attributeValue(code, value), text) << code << " " << value;
    }
}

TEST(CampWarShop, ItemKindsFromTheTableRecord) {
    // Sets just the two fields the kinds are told apart by here; the rest keep their defaults.
    auto row = [](int32_t mainType, int32_t code) {
        TemplateData r;
        r.mainType = mainType;
        r.code = code;
        return r;
    };
    // The next three share one main type, so the code alone must make 11030001 a gift, 10010005 a
    // pet and 10030001 the plain kind 0.
    const TemplateData gift = row(GameConfig::TYPE_ITEM, 11030001);
    const TemplateData card = row(GameConfig::TYPE_ITEM, 10010005);
    const TemplateData plain = row(GameConfig::TYPE_ITEM, 10030001);
    const TemplateData equip = row(GameConfig::TYPE_ANTIQUE, 20010001);
    const TemplateData hero = row(GameConfig::TYPE_PET, 101);
    const TemplateData jewel = row(GameConfig::TYPE_JEWEL, 30010001);
    EXPECT_EQ(countryBuyTip::objTypeOf(&gift), GameConfig::TYPE_GIFT);
    EXPECT_EQ(countryBuyTip::objTypeOf(&card), GameConfig::TYPE_PET);
    EXPECT_EQ(countryBuyTip::objTypeOf(&plain), 0);
    EXPECT_EQ(countryBuyTip::objTypeOf(&equip), GameConfig::TYPE_ANTIQUE);
    EXPECT_EQ(countryBuyTip::objTypeOf(&hero), GameConfig::TYPE_PET);
    // A jewel has a main type of its own and still counts as plain, unlike the antique and the
    // pet, whose main type is returned unchanged.
    EXPECT_EQ(countryBuyTip::objTypeOf(&jewel), 0);
    EXPECT_EQ(countryBuyTip::objTypeOf(nullptr), 0) << "an unknown item is the plain kind";
}

TEST(CampWarRecords, AWinShowsTheStreakALossTheServersText) {
    WarRecord won;
    won.isSuccessflag = true;
    // The text is filled in to prove that a win passes over it; the 0 in the expected line is the
    // untouched Winnum.
    won.Warpointstr = "ignored";
    EXPECT_EQ(FightRecordTip::resultLine(won), "连胜次数     0");
    WarRecord lost;
    // A streak on a lost record must not show. The loss itself comes from the default of
    // isSuccessflag, which is not set here.
    lost.Winnum = 4;
    lost.Warpointstr = "失去1点挑战值";
    EXPECT_EQ(FightRecordTip::resultLine(lost), "失去1点挑战值");
    // Without a server text a loss gives an empty line; it does not fall back to the streak.
    lost.Warpointstr.clear();
    EXPECT_EQ(FightRecordTip::resultLine(lost), "");
}

TEST(CampWarJoin, CampOneHasItsOwnGreetingEveryOtherValueTheSecond) {
    EXPECT_EQ(GetRewardTip::campName(1), "幸存兄弟会");
    EXPECT_EQ(GetRewardTip::slogan(1), "奋战吧！兄弟！");
    // 2 is joined by values on both sides of the valid pair, so the choice must be "1 or anything
    // else", not a lookup that fails on 0, 3 or -1.
    for (int32_t camp : {2, 0, 3, -1}) {
        EXPECT_EQ(GetRewardTip::campName(camp), "变异者联盟") << camp;
        EXPECT_EQ(GetRewardTip::slogan(camp), "一切为了联盟！") << camp;
    }
}

}  // namespace
