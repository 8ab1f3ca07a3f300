// The camp war from joining to a city's fight: the join board, the map, a city's board with a purchase and a move,
// the city screen, a fight and its result, the cooldown and its clearing, the record dot and the records board.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "display/container.h"
#include "display/node.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/app_base.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/resources/resource_container.h"
#include "framework/screens/navigate_manager.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_text_field.h"
#include "game/camp_war/country_buy_tip.h"
#include "game/camp_war/country_fight_handler.h"
#include "game/camp_war/country_map.h"
#include "game/camp_war/country_sel.h"
#include "game/camp_war/fight_record_tip.h"
#include "game/camp_war/get_reward_tip.h"
#include "game/camp_war/one_country_pk.h"
#include "game/data/data_config.h"
#include "game/data/data_rows.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/heroes/value_name_config.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/descrip_control.h"
#include "game/login/pre_load_ui.h"
#include "platform/bitmap.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

class CampWarCity : public Journey {
  protected:
    // The packaged tables, as the login's loading leaves them: a fight needs its skill rows.
    static void parseTables() {
        const char* dir = std::getenv("LASTLANE_PACKAGE");
        ASSERT_TRUE(dir) << "LASTLANE_PACKAGE is not set: run through ./test";
        DataConfig::parseAll([dir](std::string_view url) -> std::optional<std::string> {
            std::ifstream in(std::filesystem::path(dir) / url, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return readPackedText(bytes);
        });
    }
    void connect() {
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        AppBase::getInstance().init();
        sandbox::PlayerState& p = server().account("").player;
        const std::string id = p.playerID;
        p = sandbox::veteranPlayer();
        // A player with no id is made afresh at the first top-bar refresh.
        if (!id.empty()) p.playerID = id;
        p.gold = 100;
        p.cityMoney = 200;
        loadLibraryAsPreloaded();
        loadIconAtlases();
        NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
    }
    // The centre of a city picture of the war map.
    void tapCity(size_t slot) {
        waitMs(400);
        const auto& pos = CountryMap::SLOT_POS[slot];
        tapAt(pos[0] + 36, pos[1] + 36);
    }
    void openShop(size_t slot) {
        tapCity(slot);
        untilSent(CommandConfig::TYPE_WAR, CommandConfig::BUY_ITEM_SHOP);
        until([] { return countryBuyTip::getInstance().initLoadFinished; }, "the city board");
    }
};

TEST_F(CampWarCity, JoinBuyEnterFightClearTheCooldownAndReadTheRecords) {
    parseTables();
    connect();
    CountrySel& choice = CountrySel::getInstance();
    choice.init();
    until([&] { return choice.initLoadFinished; }, "the camp choice");
    choice.choose(0);
    waitMs(400);
    const sandbox::PlayerState& books = server().account("").player;
    const int32_t coins = books.money, diamonds = books.gold;
    const int32_t potions = sandbox::stackCount(books, 10030001), drafts = sandbox::stackCount(books, 10020001);
    choice.join();

    GetRewardTip& greeting = GetRewardTip::getInstance();
    until([&] { return greeting.initLoadFinished; }, "the join board");
    // What the greeting shows is in the books.
    EXPECT_EQ(books.money, coins + 5000);
    EXPECT_EQ(books.gold, diamonds + 50);
    EXPECT_EQ(sandbox::stackCount(books, 10030001), potions + 2);
    EXPECT_EQ(sandbox::stackCount(books, 10020001), drafts + 5);
    EXPECT_TRUE(shows("欢迎加入"));
    EXPECT_TRUE(shows("幸存兄弟会"));
    EXPECT_TRUE(shows("奋战吧！兄弟！"));
    EXPECT_TRUE(shows("5000"));
    EXPECT_TRUE(shows("城战"));
    // An entry of no known item adds no place: a picture with no file would not be counted below.
    EXPECT_EQ(greeting.items.size(), 2u) << "the empty entry adds no place";
    size_t itemPictures = 0;
    for (int32_t id : greeting.items) itemPictures += countPicturesUnder(greeting, std::to_string(id) + ".png");
    EXPECT_EQ(itemPictures, 2u) << "the empty entry adds no picture, the third place stays empty";
    shot("camp_join");
    waitMs(400);
    tapText("立即前往");
    untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_VIEW);
    CountryMap& map = CountryMap::getInstance();
    until([&] { return map.initLoadFinished; }, "the war map");
    EXPECT_TRUE(greeting.items.empty()) << "the board let go of its pictures";

    // The own camp's first city sells: three pieces within the limit of five.
    openShop(0);
    countryBuyTip& shop = countryBuyTip::getInstance();
    EXPECT_TRUE(TestAccess::buyShown(shop));
    EXPECT_FALSE(TestAccess::goShown(shop));
    EXPECT_TRUE(shows("北港"));
    EXPECT_TRUE(shows("今日可购买5/5个"));
    EXPECT_TRUE(shows("体力药水"));
    EXPECT_TRUE(shows("物品属性"));
    waitMs(400);
    tapNode(*TestAccess::minusButton(shop), "minus");
    EXPECT_EQ(TestAccess::count(shop), 1) << "the count never goes below 1";
    tapNode(*TestAccess::plusButton(shop), "plus");
    tapNode(*TestAccess::plusButton(shop), "plus");
    EXPECT_EQ(TestAccess::count(shop), 3);
    EXPECT_TRUE(shows("3"));
    // The buy button is the kit's amber one, as on every board: dark letters, which take the amber face.
    const auto* buyFace = dynamic_cast<const display::Container*>(TestAccess::buyButton(shop));
    ASSERT_NE(buyFace, nullptr);
    const auto* buyLabel = dynamic_cast<const display::TextField*>(buyFace->childAt(1));
    ASSERT_NE(buyLabel, nullptr);
    const uint32_t ink = buyLabel->baseFormat().color.value_or(0xFFFFFF);
    EXPECT_LT(((ink >> 16) & 0xFF) + ((ink >> 8) & 0xFF) + (ink & 0xFF), 3 * 0x80) << "light letters get a slate face";
    EXPECT_GE(contrastOf("购买"), 3);
    shot("city_shop_buy");
    tapNode(*TestAccess::buyButton(shop), "buy");
    const sandbox::Request& buy = untilSent(CommandConfig::TYPE_WAR, CommandConfig::BUY_ITEM);
    sandbox::FieldReader bought(buy.fields);
    EXPECT_EQ(bought.i32(), 1);
    EXPECT_EQ(bought.i32(), 3);
    until([this] { return server().account("").player.cityMoney == 140; }, "the purchase paid");
    until([&] { return shop.initState == BasePopBoard::NO_INIT; }, "the board closed");
    // The purchase's top-bar refresh carries the camp money to the open map.
    until([&] { return TestAccess::moneyText(map)->text() == "140"; }, "the map shows the new camp money");

    // Opening again starts at 1 and shows the day's rest.
    openShop(0);
    EXPECT_EQ(TestAccess::count(shop), 1);
    EXPECT_TRUE(shows("今日可购买2/5个"));
    waitMs(400);
    for (int i = 0; i < 7; ++i) tapNode(*TestAccess::plusButton(shop), "plus");
    EXPECT_EQ(TestAccess::count(shop), 5) << "capped by the day's limit, not by what is left of it";
    tapOutsideBoards();
    until([&] { return shop.initState == BasePopBoard::NO_INIT; }, "an outside tap closes the board");
    EXPECT_EQ(sent(CommandConfig::TYPE_WAR, CommandConfig::BUY_ITEM), 1) << "and sends nothing";

    // A neutral city with players: the go button, then the server's question.
    openShop(3);
    EXPECT_TRUE(TestAccess::goShown(shop));
    EXPECT_FALSE(TestAccess::buyShown(shop));
    EXPECT_TRUE(TestAccess::refusalShown(shop));
    EXPECT_TRUE(shows("尚未占领此城池"));
    EXPECT_NE(
        textUnderMatching(stage(), [](const std::string& t) { return t.starts_with("前往 ") && t.ends_with(" 1"); }),
        "")
        << "the verb first, then the coin and what going costs";
    {
        // The cost of going reads with its currency: the city coin stands in the blanks before the figure.
        const display::Rect button = TestAccess::goButton(shop)->boundsIn(nullptr);
        bool coin = false;
        forEachShown(stage(), [&](display::Node& node) {
            if (pictureFileOf(node) != "ui/game/icons/icon623.png") return;
            const display::Rect r = node.boundsIn(nullptr);
            coin = coin ||
                   (r.x >= button.x && r.right() <= button.right() && r.y >= button.y && r.bottom() <= button.bottom());
        });
        EXPECT_TRUE(coin);
    }
    shot("city_shop_go");
    waitMs(400);
    tapNode(*TestAccess::goButton(shop), "go");
    const sandbox::Request& go = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_ENTER_SELECT);
    EXPECT_EQ(sandbox::FieldReader(go.fields).i32(), 4);
    until([this] { return shows("是否前往该城池？"); }, "the move question");
    waitMs(400);
    tapText("确定");
    untilSent(CommandConfig::TYPE_WAR, CommandConfig::CITY_INFO);

    OneCountryPK& city = OneCountryPK::getInstance();
    until([&] { return city.initLoadFinished; }, "the city screen");
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &city);
    EXPECT_EQ(city.preView, &HomeView::getInstance());
    EXPECT_EQ(TestAccess::countryNameStr(city), "中央城");
    EXPECT_EQ(TestAccess::rowCount(city), 3u);
    EXPECT_TRUE(shows("我的战斗力"));
    EXPECT_TRUE(shows("挑战值 10/10"));
    EXPECT_TRUE(shows("守城者"));
    EXPECT_TRUE(shows("连胜: 5"));
    EXPECT_FALSE(TestAccess::cooldownShown(city));
    EXPECT_FALSE(TestAccess::dotShown(city));
    frames(20);
    EXPECT_GE(contrastOf("中央城"), 3) << "the cyan city name stands on a dark plate";
    EXPECT_GE(contrastOf("当前连胜 0"), 3);
    shot("city_screen");

    tapNode(*TestAccess::fightButton(city, 0), "the first row's fight button");
    const sandbox::Request& fightAsk = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_FIGHT);
    EXPECT_EQ(sandbox::FieldReader(fightAsk.fields).text(), "w41");
    EXPECT_EQ(FightView::getInstance().enemyID, "w41");
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen");
    const sandbox::Request& upload = untilSent(CommandConfig::TYPE_WAR, CommandConfig::WAR_FIGHT_RESULT, 40 * 240);
    EXPECT_EQ(sandbox::FieldReader(upload.fields).text(), "w41");
    FightAccountView& result = FightAccountView::getInstance();
    until([&] { return result.initLoadFinished; }, "the result screen");
    waitMs(1500);
    tapText("确定");
    untilSent(CommandConfig::TYPE_WAR, CommandConfig::CITY_INFO);
    until([&] { return city.initLoadFinished; }, "the city screen again");
    EXPECT_TRUE(TestAccess::dotShown(city)) << "the record dot pushed after the fight";
    EXPECT_TRUE(TitleUI::getInstance().data.countryBall.value_or(false));
    EXPECT_TRUE(TestAccess::cooldownShown(city));
    ASSERT_TRUE(TestAccess::cooldownText(city));
    EXPECT_EQ(TestAccess::cooldownText(city)->text(), OneCountryPK::cdText(TestAccess::cdValue(city)));
    EXPECT_GT(TestAccess::cdValue(city), 200) << "the server's five minutes, less the fight";
    EXPECT_TRUE(shows("10 清除"));
    EXPECT_TRUE(shows("挑战值 9/10"));
    frames(20);
    shot("city_cooldown");

    tapNode(*TestAccess::clearButton(city), "clear");
    untilSent(CommandConfig::TYPE_WAR, CommandConfig::CLEAR_CD);
    until([&] { return !TestAccess::cooldownShown(city); }, "the cooldown cleared");
    EXPECT_EQ(TestAccess::cdValue(city), 0);
    EXPECT_EQ(server().account("").player.gold, 100 + 50 - 10) << "the join gave 50, the clearing took 10";

    tapNode(*TestAccess::recordButton(city), "records");
    untilSent(CommandConfig::TYPE_WAR, CommandConfig::FIGHT_RECORD);
    FightRecordTip& records = FightRecordTip::getInstance();
    until([&] { return records.initLoadFinished; }, "the records board");
    ASSERT_TRUE(records.data);
    ASSERT_EQ(records.data->size(), 1u);
    EXPECT_EQ(countTextsUnder(records, "挑战时间 "), 1u);
    const WarRecord& r = records.data->front();
    EXPECT_TRUE(shows(r.name));
    // The fight's local time (the journey's day starts at ten).
    EXPECT_EQ(r.timer, server().war.members[""].records.front().time);
    EXPECT_TRUE(r.timer.starts_with("10:")) << r.timer;
    EXPECT_TRUE(shows("挑战时间 " + r.timer));
    EXPECT_TRUE(shows(FightRecordTip::resultLine(r)));
    shot("city_records");
    // The client leaves the dot to the server, whose push takes it away once the records are seen.
    until([&] { return !TestAccess::dotShown(city); }, "the record dot gone");
    EXPECT_FALSE(TitleUI::getInstance().data.countryBall.value_or(true));
    waitMs(400);
    tapOutsideBoards();
    until([&] { return records.initState == BasePopBoard::NO_INIT; }, "an outside tap closes the records");
}

// The city screen's cooldown counts by frames from its build: 61 frames a second, the hours left out, and the row
// hidden on the frame after it has shown 00:00.
TEST_F(CampWarCity, TheCooldownCountsSixtyOneFramesASecondFromTheBuild) {
    parseTables();
    connect();
    OneCountryPK& city = OneCountryPK::getInstance();
    auto openWith = [&](int32_t cd) {
        // A reply while the screen is current rebuilds it, once its slide has ended.
        if (NavigateManager::getInstance().getCurrentView() == &city) {
            until([&] { return city.initLoadFinished; }, "the city screen shown");
        }
        city.data = CityInfo{
            .players = {}, .MeWinnum = 0, .MeFightvalue = 0, .Warpoint = 1, .MaxWarpoint = 1, .cd = cd, .cityid = 1};
        NavigateManager::getInstance().setCurrentView(&city, &HomeView::getInstance());
        until([&] { return TestAccess::cooldownText(city) != nullptr; }, "the city screen built", 120);
    };
    openWith(3600 + 2 * 60 + 5);
    EXPECT_EQ(TestAccess::cooldownText(city)->text(), "CD 02:05");
    EXPECT_EQ(TestAccess::rowCount(city), 0u);
    EXPECT_EQ(TestAccess::scrollLength(city), OneCountryPK::ROW_PITCH);

    openWith(5);
    // The countdown runs while the screen slides in too: the frame sum starts with the build.
    const int32_t start = TestAccess::allFTimeIndex(city);
    frame();
    EXPECT_FALSE(city.initLoadFinished) << "still sliding in";
    EXPECT_EQ(TestAccess::allFTimeIndex(city), start + AppConfig::curMillTime);
    until([&] { return TestAccess::cdValue(city) == 4; }, "the first second", 70);
    EXPECT_EQ(TestAccess::cooldownText(city)->text(), "CD 00:04");
    frames(60);
    EXPECT_EQ(TestAccess::cdValue(city), 4);
    frame();
    EXPECT_EQ(TestAccess::cdValue(city), 3);
    until([&] { return TestAccess::cdValue(city) == 0; }, "the last second", 200);
    EXPECT_EQ(TestAccess::cooldownText(city)->text(), "CD 00:00");
    EXPECT_TRUE(TestAccess::cooldownShown(city));
    frame();
    EXPECT_FALSE(TestAccess::cooldownShown(city));
}

// The city board's detail lines follow the kind of the item the city sells.
TEST_F(CampWarCity, TheCityBoardDescribesEquipmentGiftsAndPlainItemsByKind) {
    parseTables();
    connect();
    countryBuyTip& board = countryBuyTip::getInstance();
    auto open = [&](int32_t code) {
        if (board.initState != BasePopBoard::NO_INIT) board.dispose();
        board.initData(CityShop{.cityid = 1,
                                .flag = 1,
                                .id = 1,
                                .Down = 0,
                                .Pay = 20,
                                .ImageId = 301,
                                .Name = "货物",
                                .Quality = 2,
                                .Code = code,
                                .Descrip = "",
                                .Valuetype = 2,
                                .curbugnum = 0,
                                .bugnum = 5,
                                .gotoP = 1});
        until([&] { return board.initLoadFinished; }, "the city board");
    };
    // Equipment: the attributes, the percent code in hundredths, the skill, and the description cut at 25.
    EquipData* sword = DataConfig::findEquipRow(20010002);
    ASSERT_TRUE(sword);
    sword->descrip = "一二三四五六七八九十一二三四五六七八九十一二三四五六七";
    open(20010002);
    EXPECT_EQ(TestAccess::objType(board), GameConfig::TYPE_ANTIQUE);
    const std::string name1 = ValueNameConfig::getTypeName(1).value_or("?");
    const std::string name2 = ValueNameConfig::getTypeName(2).value_or("?");
    const std::vector<std::string> equipment{
        "物品属性",       name1 + " +90",      name2 + " +3%",
        sword->skillName, sword->skillDescrip, "一二三四五六七八九十一二三四五六七八九十一二三四五……"};
    EXPECT_EQ(TestAccess::detailLines(board), equipment);

    // A skill text of several lines pushes the description below it.
    EquipData* badge = DataConfig::findEquipRow(28000001);
    ASSERT_TRUE(badge);
    badge->skillDescrip =
        "佩戴者的物理攻击提升很多很多，并且在每一次受到攻击之后还会让防御再提升一些，直到战斗结束为止。";
    open(28000001);
    ASSERT_GE(TestAccess::detailParts(board).size(), 2u);
    auto glyphYs = [](const Ref<display::Node>& part) {
        std::vector<double> ys;
        for (const Ref<GBitmapTextField>& g : std::dynamic_pointer_cast<DescripControl>(part)->skillS_T)
            ys.push_back(g->y());
        return ys;
    };
    const std::vector<double> skillYs =
        glyphYs(TestAccess::detailParts(board)[TestAccess::detailParts(board).size() - 2]);
    const std::vector<double> textYs = glyphYs(TestAccess::detailParts(board).back());
    ASSERT_FALSE(skillYs.empty());
    ASSERT_FALSE(textYs.empty());
    EXPECT_GT(*std::max_element(skillYs.begin(), skillYs.end()), skillYs.front() + 20) << "the skill wraps";
    EXPECT_GE(*std::min_element(textYs.begin(), textYs.end()), *std::max_element(skillYs.begin(), skillYs.end()) + 20)
        << "the description stands below the skill's last line";
    {
        // The attribute's value reads on the slate board: its run's colour against the board's pixels beside it.
        const auto* attribute = dynamic_cast<const GTextField*>(TestAccess::detailParts(board)[1].get());
        ASSERT_NE(attribute, nullptr);
        ASSERT_FALSE(attribute->runs().empty());
        const uint32_t ink = attribute->runs().back().format.color.value_or(0);
        const platform::Bitmap frame = stage().shot();
        const display::Rect at = attribute->boundsIn(nullptr);
        const uint32_t behind = frame.at(static_cast<int>(at.x) - 6, static_cast<int>(at.y + at.height / 2));
        auto luminance = [](uint32_t rgb) {
            auto channel = [](uint32_t v) {
                const double c = static_cast<double>(v & 0xFF) / 255;
                return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
            };
            return 0.2126 * channel(rgb >> 16) + 0.7152 * channel(rgb >> 8) + 0.0722 * channel(rgb);
        };
        const double a = luminance(ink), b = luminance(behind & 0xFFFFFF);
        EXPECT_GE((std::max(a, b) + 0.05) / (std::min(a, b) + 0.05), 3) << std::hex << ink << " on " << behind;
    }
    shot("city_shop_equipment");

    // A hero card shows the hero's four values under their heading.
    open(10010005);
    EXPECT_EQ(TestAccess::objType(board), GameConfig::TYPE_PET);
    ASSERT_EQ(TestAccess::detailLines(board).size(), 5u);
    EXPECT_EQ(TestAccess::detailLines(board)[0], "英雄属性");
    EXPECT_EQ(TestAccess::detailLines(board)[4].rfind("最大生命值 ", 0), 0u) << TestAccess::detailLines(board)[4];
    EXPECT_NE(TestAccess::detailLines(board)[4], "最大生命值 0") << "the card's hero";

    // A gift pack has no detail lines; a plain item has the heading and its description with "$" as a break.
    open(11030001);
    EXPECT_EQ(TestAccess::objType(board), GameConfig::TYPE_GIFT);
    EXPECT_TRUE(TestAccess::detailLines(board).empty());
    TemplateData* potion = DataConfig::getItemData(10020001);
    ASSERT_TRUE(potion);
    potion->descrip = "为英雄增加经验。$可叠加。";
    open(10020001);
    EXPECT_EQ(TestAccess::objType(board), 0);
    EXPECT_EQ(TestAccess::detailLines(board), (std::vector<std::string>{"物品属性", "为英雄增加经验。\n可叠加。\n"}));
    board.dispose();
}

}  // namespace
