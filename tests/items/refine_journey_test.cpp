// Combination and sacrifice against the sandbox: the one-click fill, the combination with its effect and the new
// piece's board; the sacrifice of a target whose needs are met, the hero board and a fresh sacrifice screen.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_simple_button.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_tip.h"
#include "game/items/pet_pack_ui_view.h"
#include "game/items/phagocytosis_handler.h"
#include "game/items/sacrifice_ui_view.h"
#include "game/items/synthesis_ui_view.h"
#include "game/recruit/show_hero_tip.h"
#include "items/items_journey.h"
#include "sandbox/modules.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

class RefineJourney : public ItemsJourney {};

TEST_F(RefineJourney, OneClickFillsTheSlotsAndTheCombinationShowsTheNewPiece) {
    enterAs("veteran", [](sandbox::PlayerState& p) {
        p.items.push_back({.code = 20010001, .counts = 3});
        p.items.push_back({.code = 20010003, .counts = 2});
        // More pieces of the same level than one combination takes: the list keeps showing what is left.
        for (int32_t code : {20010004, 20020001, 20030001, 20040001, 20050001, 20010005}) {
            p.items.push_back({.code = code, .counts = 1});
        }
        p.money = 50000;
    });
    PackUIView& pack = PackUIView::getInstance();
    pack.open(&HomeView::getInstance());
    until([&] { return pack.initLoadFinished; }, "the item pack");
    waitMs(250);  // the left strip slides in
    tapPicture("icon11_pack.png");
    SynthesisUIView& screen = SynthesisUIView::getInstance();
    untilSent(CommandConfig::TYPE_REFINE, CommandConfig::CMD_EQUIP_VIEW);
    until([&] { return screen.initLoadFinished; }, "the combination screen");
    EXPECT_TRUE(PhagocytosisHandler::getInstance().isHave);
    tapText("一键添加");
    EXPECT_EQ(screen.com_level, 1);
    EXPECT_EQ(screen.costText(), "1000");
    EXPECT_GT(countPlatesOnTheirIcons(stage()), 0u);
    // Nothing of the screen, its panels included, lies under the top bar's recruitment and shop column.
    TitleUI& bar = TitleUI::getInstance();
    ASSERT_TRUE(TestAccess::supplyButton(bar) && TestAccess::shopButton(bar));
    forEachShown(*screen.container, [&](display::Node& part) {
        if (&part == screen.container.get()) return;
        const std::string what = textOf(part).empty() ? pictureFileOf(part) : textOf(part);
        EXPECT_TRUE(layout::apart(part, *TestAccess::supplyButton(bar), what + " and the recruitment button"));
        EXPECT_TRUE(layout::apart(part, *TestAccess::shopButton(bar), what + " and the shop button"));
    });
    // The back button in the left panel's corner keeps off the ring of slots.
    display::Node* back = nullptr;
    display::Node* ring = nullptr;
    forEachShown(*screen.container, [&](display::Node& part) {
        if (pictureFileOf(part) == "ui/game/icons/icon33.png") back = &part;
        if (pictureFileOf(part) == "icon8_synthesis.png") ring = &part;
    });
    ASSERT_TRUE(back && ring);
    EXPECT_TRUE(layout::apart(*back, *ring, "the back button and the ring"));
    shot("items_combination");
    tapText("合成");
    EXPECT_TRUE(TestAccess::effectPlaying(screen));
    // The effect plays at 1.25 times its sheet's scale.
    ASSERT_TRUE(TestAccess::effectClip(screen)->config && TestAccess::effectClip(screen)->config->description.scale);
    EXPECT_DOUBLE_EQ(TestAccess::effectClip(screen)->scaleX(),
                     *TestAccess::effectClip(screen)->config->description.scale * 1.25);
    const sandbox::Request& mix = untilSent(CommandConfig::TYPE_REFINE, CommandConfig::CMD_EQUIP_MIX);
    sandbox::FieldReader in(mix.fields);
    EXPECT_EQ(in.i8(), 5);
    for (int i = 0; i < 5; ++i) EXPECT_NE(in.i32(), 0);
    until([] { return ItemTip::getInstance().initLoadFinished; }, "the new piece's board");
    EXPECT_TRUE(shows("精钢剑"));
    EXPECT_EQ(screen.com_level, 0) << "the picks are emptied";
    EXPECT_EQ(pack.findGoods(20010001), nullptr);
    EXPECT_NEAR(roomBelowParts(ItemTip::getInstance()), kit::FIT_MARGIN, 1) << "the board ends under its lines";
    shot("items_combination_result");
    // The piece's board closes by its own button, and the screen's back button leads to the pack.
    waitMs(300);
    tapPicture("ui/game/icons/icon458.png");
    until([] { return ItemTip::getInstance().initState == BasePopBoard::NO_INIT; }, "the piece's board closes");
    tapPicture("ui/game/icons/icon33.png");
    until([&] { return NavigateManager::getInstance().getCurrentView() == &pack && pack.initLoadFinished; },
          "the pack again");
}

TEST_F(RefineJourney, ASacrificeShowsTheHeroAndOpensAFreshScreen) {
    enterAs("veteran", [](sandbox::PlayerState& p) {
        for (sandbox::HeroState& h : p.heroes) h.stars = 4;
        p.heroes.push_back({.code = 6,
                            .isInTeam = -1,
                            .level = 10,
                            .quality = 4,
                            .resID = 106,
                            .iconID = 106,
                            .stars = 4,
                            .skills = {},
                            .gear = {}});
        p.items.push_back({.code = 10060001, .counts = 10});
    });
    PetPackUIView& heroes = PetPackUIView::getInstance();
    heroes.open(&HomeView::getInstance());
    until([&] { return heroes.guideFinOk(); }, "the hero pack");
    // The left strip slides in and stays: its button lies where the tutorial frames it, 10 points in from the
    // visible left edge and 100 down, at any screen width.
    waitMs(250);
    const display::Rect button = TestAccess::sacrificeButton(heroes)->boundsIn(Engine::getInstance().root().get());
    EXPECT_NEAR(button.x, AppConfig::App_LEFT + 10, 0.5);
    EXPECT_NEAR(button.y, 100, 0.5);  // a scaled root leaves a rounding error
    tapNode(*TestAccess::sacrificeButton(heroes), "the sacrifice button");
    SacrificeUIView& screen = SacrificeUIView::getInstance();
    until([&] { return screen.guideFinOk(); }, "the sacrifice screen");
    EXPECT_TRUE(shows("从右侧英雄图鉴列表中选择目标英雄开始献祭"));
    // The three lines keep clear of the top bar's recruitment and shop column.
    ASSERT_EQ(TestAccess::hintLines(screen).size(), 3u);
    TitleUI& bar = TitleUI::getInstance();
    ASSERT_TRUE(TestAccess::supplyButton(bar) && TestAccess::shopButton(bar));
    for (const Ref<GTextField>& line : TestAccess::hintLines(screen)) {
        EXPECT_TRUE(layout::apart(*line, *TestAccess::supplyButton(bar), "a hint line and the recruitment button"));
        EXPECT_TRUE(layout::apart(*line, *TestAccess::shopButton(bar), "a hint line and the shop button"));
    }
    EXPECT_TRUE(bar.data.isHaveSacrificeBall.value_or(false)) << "ten souls make a sacrifice";
    SacrificePet* target = screen.getDataIndexByCode(9);
    ASSERT_NE(target, nullptr);
    EXPECT_TRUE(target->isCan);
    EXPECT_EQ(SacrificeUIView::obj().pets.front().get(), target) << "a possible target comes first";
    tapNode(*TestAccess::firstTargetIcon(screen), "the first target");
    EXPECT_EQ(screen.indexID, 9);
    EXPECT_TRUE(shows("10/5"));
    ASSERT_NE(TestAccess::targetName(screen), nullptr);
    EXPECT_TRUE(layout::apart(*TestAccess::targetName(screen), *TestAccess::targetFrame(screen),
                              "the target's name and its frame"));
    // Nothing of the screen, its panels included, lies under the top bar's recruitment and shop column.
    forEachShown(*screen.container, [&](display::Node& part) {
        if (&part == screen.container.get()) return;
        const std::string what = textOf(part).empty() ? pictureFileOf(part) : textOf(part);
        EXPECT_TRUE(layout::apart(part, *TestAccess::supplyButton(bar), what + " and the recruitment button"));
        EXPECT_TRUE(layout::apart(part, *TestAccess::shopButton(bar), what + " and the shop button"));
    });
    shot("items_sacrifice");
    tapText("献祭");
    const sandbox::Request& sent = untilSent(CommandConfig::TYPE_REFINE, CommandConfig::CMD_SACRIFICE);
    EXPECT_EQ(ints(sent), (std::vector<int32_t>{9}));
    ShowHeroTip& board = ShowHeroTip::getInstance();
    until([&] { return board.guideFinOK(); }, "the hero board");
    EXPECT_TRUE(shows("获得了一个新英雄")) << "the store did not hold the hero when it was asked for";
    EXPECT_FALSE(TestAccess::hasBuyAgain(board));
    EXPECT_EQ(screen.stateOf(*target).heroLevel, 1);
    EXPECT_EQ(target->level, 10) << "the target's level gate stays";
    shot("items_sacrifice_hero");
    tapNode(*TestAccess::okButton(board), "the hero board's OK button");
    until([&] { return screen.guideFinOk(); }, "a fresh sacrifice screen");
    EXPECT_EQ(screen.indexID, -1);
    EXPECT_EQ(screen.preView, &HomeView::getInstance());
    // Again, now that the store holds the hero: the board says so.
    tapNode(*TestAccess::firstTargetIcon(screen), "the first target");
    ASSERT_EQ(screen.indexID, 9);
    tapText("献祭");
    untilSent(CommandConfig::TYPE_REFINE, CommandConfig::CMD_SACRIFICE);
    until([&] { return board.guideFinOK(); }, "the hero board again");
    EXPECT_TRUE(shows("拥有该英雄,已转化为进化度"));
    // Both sacrifices took their souls from the pack; a third, with none left, is refused with the server's word.
    EXPECT_EQ(PackUIView::getInstance().findCodeCount(10060001), 0);
    EXPECT_EQ(sandbox::stackCount(server().account("veteran").player, 10060001), 0);
    EXPECT_FALSE(bar.data.isHaveSacrificeBall.value_or(true)) << "the hero menu's sacrifice dot went out with them";
    tapNode(*TestAccess::okButton(board), "the hero board's OK button");
    until([&] { return screen.guideFinOk(); }, "a fresh sacrifice screen again");
    tapNode(*TestAccess::firstTargetIcon(screen), "the first target");
    ASSERT_EQ(screen.indexID, 9);
    frames(30);
    tapText("献祭");
    untilSent(CommandConfig::TYPE_REFINE, CommandConfig::CMD_SACRIFICE);
    until([&] { return shows("献祭所需材料不足"); }, "the refusal");
    // The toasts of the earlier taps rise away first.
    until([] { return TestAccess::currentToast(SystemPrompt::getInstance()) == nullptr; }, "the toasts gone", 2400);
    // The dialog has popped in: caught in its first frame it is only its mask.
    until([] { return !TopUI::openTops().empty() && TopUI::openTops().back()->showState == BasePopBoard::SHOWED; },
          "the refusal dialog shown");
    shot("items_sacrifice_refused");
    EXPECT_FALSE(board.initState) << "no hero board";
}

}  // namespace
