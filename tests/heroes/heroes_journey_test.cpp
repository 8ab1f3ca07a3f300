// The hero and line-up screens over a real connection: what a tap sends and what the reply changes on screen.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

#include "display/stage.h"
#include "display/text_field.h"
#include "framework/net/command_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/engine.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_progress_bar.h"
#include "game/fight/engine/role.h"
#include "game/heroes/badge_tip.h"
#include "game/heroes/clothes_tip.h"
#include "game/heroes/drop_tip.h"
#include "game/heroes/hero_skill_tip.h"
#include "game/heroes/hero_star_up_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/hero_value_tip.h"
#include "game/heroes/partner_ui_view.h"
#include "game/heroes/player_element.h"
#include "game/heroes/replace_tip.h"
#include "game/heroes/spar_tips.h"
#include "game/heroes/team_ui_view.h"
#include "game/home/home_view.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "platform/native/native_services.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"
#include "support/test_access.h"
#include "support/veteran_journey.h"

namespace {

using ::testing::Contains;

// The power figures as the sandbox's books make them.
std::string teamPowerText(sandbox::Sandbox& books) {
    return "团队战斗力 " + std::to_string(sandbox::teamPower(books, books.account("veteran").player));
}
std::string firstHeroLine(sandbox::Sandbox& books) {
    return "LV.32  战力" + std::to_string(sandbox::heroPower(books, books.account("veteran").player.heroes[0]));
}

class Heroes : public VeteranJourney {
  protected:
    void open(BaseView& view) {
        until([] { return !NavigateManager::getInstance().isLocked(); }, "the navigator free");
        NavigateManager::getInstance().setCurrentView(&view, NavigateManager::getInstance().getCurrentView());
        until([&] { return view.initLoadFinished; }, "the screen has slid in");
    }
    // A gear slot of the hero screen: 0 to 2 down the left column, 3 to 5 down the right.
    void tapGearSlot(int slot) {
        const Ref<display::Container>& slots = TestAccess::gearSlots(HeroUIView::getInstance());
        if (!slots || slot >= slots->numChildren()) stop("no gear slot " + std::to_string(slot));
        tapNode(*slots->childAt(slot), "gear slot " + std::to_string(slot));
    }
    // The bonus text of an attribute panel row (" +40"), empty when the row has none.
    std::string bonusOf(const std::string& label) {
        const std::vector<std::string> texts = textsUnder(HeroValueTip::getInstance());
        for (size_t i = 0; i + 2 < texts.size(); ++i) {
            if (texts[i] == label && texts[i + 2].starts_with(" +")) return texts[i + 2];
        }
        return "";
    }
    // Taps a node that a screen exports, or stops when it has none.
    void tapExported(const display::Node* node, const std::string& what) {
        if (!node) stop("no " + what);
        tapNode(*node, what);
    }
    // A press on one point, a slide to another and a release there, through the stage's touches.
    void drag(double fromX, double fromY, double toX, double toY) {
        stage().touch(display::TouchPhase::Began, toStage(fromX, fromY));
        frame();
        for (int step = 1; step <= 4; ++step) {
            stage().touch(display::TouchPhase::Moved,
                          toStage(fromX + (toX - fromX) * step / 4, fromY + (toY - fromY) * step / 4));
            frame();
        }
        stage().touch(display::TouchPhase::Ended, toStage(toX, toY));
        frame();
    }
    // Whether a text node on screen reads exactly this.
    bool showsExactlyText(const std::string& text) {
        bool found = false;
        forEachShown(stage(), [&](display::Node& node) { found = found || textOf(node) == text; });
        return found;
    }
    // The first skeleton actor under the node, depth first.
    static Role* findRole(display::Container& node) {
        for (int i = 0; i < node.numChildren(); ++i) {
            display::Node* child = node.childAt(i);
            if (auto* role = dynamic_cast<Role*>(child)) return role;
            if (auto* inner = dynamic_cast<display::Container*>(child))
                if (Role* role = findRole(*inner)) return role;
        }
        return nullptr;
    }
    static std::vector<int32_t> ints(const sandbox::Request& request) {
        sandbox::FieldReader in(request.fields);
        std::vector<int32_t> values;
        while (in.left() >= 4) values.push_back(in.i32());
        return values;
    }
};

TEST_F(Heroes, AnEmptyGearSlotIsFilledFromTheChooserAndTheAttributesShow) {
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(1);
    ASSERT_TRUE(hero);
    screen.data = hero;
    open(screen);
    EXPECT_TRUE(shows(firstHeroLine(server())));
    // The home screen's walkers loaded this hero's skeleton, so the model is built at once: it still faces left.
    Role* model = nullptr;
    for (const auto& layer : Scene::getInstance().layer)
        if (!model && layer) model = findRole(*layer);
    ASSERT_TRUE(model && model->getClipRole()) << "no hero model on the screen";
    EXPECT_LT(model->getClipRole()->scaleX(), 0) << "the hero's model faces right";
    // A tap on a locked spar slot first: the gear list after it still has gear rows.
    tapText("晶石");
    until([] { return SparTips::getInstance().initLoadFinished; }, "the spar slots");
    frames(15);
    tapExported(SparTips::getInstance().slot(2), "the third spar slot");
    EXPECT_EQ(ClothesTip::getInstance().equipType, 1);
    // Slot 2 (body armour) is empty; the pack holds a piece of that kind.
    tapGearSlot(2);
    ClothesTip& chooser = ClothesTip::getInstance();
    until([&] { return chooser.initLoadFinished; }, "the gear chooser");
    EXPECT_TRUE(shows("战甲"));
    // A reload, as a tap on another empty slot makes it: the rows come back and the loading indicator is gone.
    chooser.loadCur();
    until([] { return LoadingUI::getInstance().state() == LoadingUI::HIDDEN; }, "the indicator gone");
    EXPECT_TRUE(shows("战甲"));
    shot("heroes_gear_chooser");
    tapExported(TestAccess::listButton(chooser, 0), "the first gear row's button");
    const sandbox::Request& equip = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_EQUIP);
    sandbox::FieldReader in(equip.fields);
    EXPECT_EQ(in.i32(), 1);
    EXPECT_EQ(in.i32(), 20030002);
    EXPECT_EQ(in.i8(), 3);
    until([&] { return hero->equItemID[2].code == 20030002; }, "the slot filled");
    EXPECT_EQ(PackUIView::getInstance().findCodeCount(20030002), 0) << "the piece left the pack";
    until([] { return HeroValueTip::getInstance().initLoadFinished; }, "the attribute panel");
    EXPECT_TRUE(pictureBesideText(*Engine::getInstance().root(), "属性", "icon2_hero.png")) << "the attribute tab lit";
    EXPECT_TRUE(shows("力量"));
    // The bonuses are the worn pieces' rows of the equipment table: the sword's 40 physical attack, the cap's and
    // the armour's 15 + 50 physical defence, and life (3060 + 300) x (1 + 5%) - 3060 (律政佳人's 1200 at level 32).
    until([&] { return bonusOf("物理防御") == " +65"; }, "the armour's defence in the attribute panel");
    EXPECT_EQ(bonusOf("物理攻击"), " +40");
    EXPECT_EQ(bonusOf("生命"), " +468");
    EXPECT_EQ(bonusOf("魔法攻击"), "") << "no piece adds magic attack";
    const std::string attackBonus = bonusOf("物理攻击");
    until([&] { return shows(firstHeroLine(server())); }, "the power of the attribute push");
    shot("heroes_attributes");
    EXPECT_TRUE(shows(firstHeroLine(server()))) << "the drawn power line is the new one";
    {
        // Short of materials, the star-up button is greyed, not darkened as a locked feature is, so that its label
        // still reads on the face.
        const Ref<display::Container>& star = TestAccess::starButton(HeroUIView::getInstance());
        ASSERT_TRUE(star && !star->children().empty());
        auto face = std::dynamic_pointer_cast<GBitmap>(star->children().back());
        ASSERT_TRUE(face);
        EXPECT_EQ(face->color(), GBitmap::GRAY);
    }
    {
        // The first box's rows keep a margin from its edges: 力量 under its top, 生命 above its bottom.
        HeroValueTip& tip = HeroValueTip::getInstance();
        auto plateMargins = [&](const std::string& label) {
            const display::TextField* text = nullptr;
            forEachShown(tip, [&](display::Node& node) {
                auto* field = dynamic_cast<display::TextField*>(&node);
                if (!text && field && field->text().starts_with(label)) text = field;
            });
            if (!text) return std::pair{-1.0, -1.0};
            // The glyphs' box: a field's own box reaches a few points below its line.
            const display::Rect t = text->globalMatrix().applyBounds(text->inkBounds());
            std::optional<display::Rect> plate;
            forEachShown(tip, [&](display::Node& node) {
                if (!dynamic_cast<GBitmap*>(&node)) return;
                const display::Rect p = node.globalMatrix().applyBounds(node.localBounds());
                if (p.x > t.x || p.right() < t.right() || p.y > t.y || p.bottom() < t.bottom()) return;
                if (!plate || p.height < plate->height) plate = p;
            });
            if (!plate) return std::pair{-1.0, -1.0};
            return std::pair{t.y - plate->y, plate->bottom() - t.bottom()};
        };
        EXPECT_GE(plateMargins("力量").first, 3) << "力量 clear of its box's top";
        EXPECT_GE(plateMargins("生命").second, 3) << "生命 clear of its box's bottom";
    }
    // The arrow under the rows brings the last of the seventeen into view.
    frames(15);
    HeroValueTip& values = HeroValueTip::getInstance();
    const double rowsY = TestAccess::contentY(values);
    tapExported(TestAccess::downArrow(values).get(), "the arrow under the rows");
    until([&] { return TestAccess::contentY(values) <= rowsY - 84; }, "the last rows scrolled in");

    // The filled slot opens the side panel on the piece; "卸下" takes it off.
    tapGearSlot(2);
    PackTip& panel = PackTip::getInstance();
    until([&] { return panel.initLoadFinished; }, "the side panel on the piece");
    shot("heroes_gear_side_panel");
    {
        // The score tag stands on the icon's corner, inside its rim.
        const display::Node* tag = nullptr;
        const display::Node* icon = nullptr;
        const std::string iconFile = std::to_string(panel.data.item->imageID) + ".png";
        forEachShown(panel, [&](display::Node& node) {
            if (pictureFileOf(node).ends_with("icon11.png")) tag = &node;
            if (pictureFileOf(node) == iconFile) icon = &node;
        });
        ASSERT_TRUE(tag && icon) << "the score tag and the piece's icon";
        const display::Rect t = tag->boundsIn(nullptr), i = icon->boundsIn(nullptr);
        EXPECT_GE(t.x - i.x, 4) << "the tag clear of the icon's left rim";
        EXPECT_GE(t.y - i.y, 4) << "the tag clear of the icon's top rim";
        // The score's figures (13-point cells on the tag's row) start right of the wider score label, not on its
        // last character.
        std::optional<double> firstFigure;
        forEachShown(panel, [&](display::Node& node) {
            if (!dynamic_cast<GBitmap*>(&node)) return;
            const display::Rect b = node.boundsIn(nullptr);
            if (std::abs(b.width - 13) > 0.5 || b.y < t.y - 4 || b.y > t.bottom()) return;
            if (!firstFigure || b.x < *firstFigure) firstFigure = b.x;
        });
        ASSERT_TRUE(firstFigure) << "the score's figures";
        EXPECT_GE(*firstFigure, t.right()) << "the figures clear of 评分";
    }
    frames(15);
    tapText("卸下");
    const sandbox::Request& off = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_UNLOAD);
    sandbox::FieldReader out(off.fields);
    EXPECT_EQ(out.i32(), 1);
    EXPECT_EQ(out.i8(), 3);
    until([&] { return hero->equItemID[2].code == 0; }, "the slot empty again");
    EXPECT_EQ(PackUIView::getInstance().findCodeCount(20030002), 1) << "back in the pack";
    until([&] { return shows(firstHeroLine(server())); }, "the power without the piece");
    // The worn sword's own panel says what the attribute panel added for it.
    frames(15);
    tapGearSlot(0);
    until([&] { return panel.initLoadFinished && shows("铁剑"); }, "the side panel on the sword");
    EXPECT_THAT(textsUnder(panel), Contains("物理攻击" + attackBonus)) << "the gear tip and the hero's list agree";
    frames(15);
    shot("heroes_gear_sword");
    // The close button leads home.
    tapPicture("ui/game/icons/icon30.png");
    until([] { return NavigateManager::getInstance().getCurrentView() == &HomeView::getInstance(); }, "home");
    EXPECT_EQ(HeroValueTip::getInstance().initState, 0);
}

// The gear slots are built before the opening slide ends, but take taps only once it has.
TEST_F(Heroes, AGearSlotTakesNoTapBeforeTheScreenHasSlidIn) {
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    screen.data = PackUIView::getInstance().getDataObjectByID(1);
    ASSERT_TRUE(screen.data);
    until([] { return !NavigateManager::getInstance().isLocked(); }, "the navigator free");
    NavigateManager::getInstance().setCurrentView(&screen, NavigateManager::getInstance().getCurrentView());
    until([&] { return TestAccess::gearSlots(screen) && TestAccess::gearSlots(screen)->numChildren() == 6; },
          "the gear slots built");
    ASSERT_FALSE(screen.initLoadFinished);
    auto tapSlot = [&] {
        const display::Rect box = TestAccess::gearSlots(screen)->children()[2]->boundsIn(nullptr);
        const display::Point p{box.x + box.width / 2, box.y + box.height / 2};
        stage().touch(display::TouchPhase::Began, p);
        stage().touch(display::TouchPhase::Ended, p);
        frame();
    };
    tapSlot();  // the empty armour slot, mid-slide
    frames(2);
    EXPECT_EQ(ClothesTip::getInstance().initState, 0) << "the chooser opened before the slide ended";
    until([&] { return screen.initLoadFinished; }, "the screen has slid in");
    tapSlot();
    until([] { return ClothesTip::getInstance().initLoadFinished; }, "the gear chooser");
}

TEST_F(Heroes, AGearRowAboveTheHerosLevelSendsNothing) {
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    // A level-12 hero, and body armour that asks for level 15.
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(5);
    ASSERT_TRUE(hero);
    screen.data = hero;
    open(screen);
    tapGearSlot(2);
    ClothesTip& chooser = ClothesTip::getInstance();
    until([&] { return chooser.initLoadFinished; }, "the gear chooser");
    EXPECT_TRUE(shows("战甲"));
    shot("heroes_gear_above_level");
    tapText("装备");
    frames(10);
    EXPECT_EQ(sent(CommandConfig::TYPE_PET, CommandConfig::PET_EQUIP), 0);
    EXPECT_EQ(hero->equItemID[2].code, 0);
}

TEST_F(Heroes, ADragWithinARankSendsTheLineUpAndAcrossRanksOnlyAToast) {
    enterAsVeteran();
    TeamUIView& team = TeamUIView::getInstance();
    open(team);
    untilSent(CommandConfig::TYPE_PLAYERBASE, CommandConfig::CMD_VIEW_HALO);
    until([&] { return team.badgeData.AllData.size() == 3; }, "the halo slots");
    EXPECT_TRUE(shows(teamPowerText(server())));
    // The home screen loaded these skeletons already, so each figure is built inside getDupRole: it still faces left.
    int models = 0;
    for (const Ref<PlayerElement>& slot : team.playerObj) {
        if (!slot->palyerContainer) continue;
        for (int i = 0; i < slot->palyerContainer->numChildren(); ++i)
            if (auto* model = dynamic_cast<Role*>(slot->palyerContainer->childAt(i)); model && model->getClipRole()) {
                ++models;
                EXPECT_LT(model->getClipRole()->scaleX(), 0) << "slot " << slot->curPosID << " faces right";
            }
    }
    EXPECT_EQ(models, 4);
    shot("heroes_line_up");
    // Slot 1's hero dragged onto slot 3, the other rank: refused.
    drag(614, 340, 790, 330);
    EXPECT_TRUE(shows("不能移动至该位置"));
    EXPECT_EQ(sent(CommandConfig::TYPE_PET, CommandConfig::PET_TEAM_CHANGE), 0);
    // Slot 2's hero dragged onto slot 3: the two swap.
    waitMs(300);
    drag(772, 220, 790, 330);
    const sandbox::Request& change = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_TEAM_CHANGE);
    EXPECT_EQ(ints(change), (std::vector<int32_t>{1, 2, 4, 3, 0, 0}));
    until([&] { return !TestAccess::awaitingReply(team); }, "the reply rebuilds the slots");
    EXPECT_EQ(PackUIView::getInstance().getDataObjectByID(3)->isInTeam, 3);
    EXPECT_EQ(PackUIView::getInstance().getDataObjectByID(4)->isInTeam, 2);
}

TEST_F(Heroes, AHerosStoryBreaksItsLineAtTheTablesMark) {
    {
        std::lock_guard guard(server().lock());
        // 狂刀's story in the hero table: "双刀在手，越战越勇。$献祭三名英雄可获得。"
        server().account("veteran").player.heroes.push_back({.code = 9,
                                                             .level = 10,
                                                             .quality = 5,
                                                             .resID = 109,
                                                             .iconID = 109,
                                                             .skills = {901, 902},
                                                             .gear = {},
                                                             .name = "狂刀"});
    }
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    screen.data = PackUIView::getInstance().getDataObjectByID(9);
    ASSERT_TRUE(screen.data);
    open(screen);
    tapText("属性");
    until([] { return HeroValueTip::getInstance().initLoadFinished; }, "the attribute panel");
    EXPECT_THAT(textsUnder(HeroValueTip::getInstance()), Contains("双刀在手，越战越勇。\n献祭三名英雄可获得。"));
}

TEST_F(Heroes, TheFreeSlotsPlusOpensTheChooserAndAHeroJoins) {
    {
        std::lock_guard guard(server().lock());
        server().account("veteran").player.heroes[3].isInTeam = -1;  // the back rank's second slot stands empty
    }
    enterAsVeteran();
    TeamUIView& team = TeamUIView::getInstance();
    open(team);
    until([&] { return team.badgeData.AllData.size() == 3; }, "the halo slots");
    EXPECT_TRUE(shows(teamPowerText(server())));
    // The "+" of the one empty slot.
    const PlayerElement* empty = nullptr;
    for (const Ref<PlayerElement>& slot : team.playerObj)
        if (slot->plus() && slot->plus()->visible()) empty = slot.get();
    tapExported(empty ? empty->plus().get() : nullptr, "the empty slot's \"+\"");
    ReplaceTip& chooser = ReplaceTip::getInstance();
    until([&] { return chooser.initLoadFinished; }, "the hero chooser");
    EXPECT_TRUE(shows("后排可上阵"));
    // The header's career logos stand on its middle line, beside its text, not up against the plate's top edge.
    int logos = 0;
    forEachShown(chooser, [&](display::Node& node) {
        if (textOf(node) != "后排可上阵" || !node.parent()) return;
        // Design points: on a taller screen the stage's pixels are larger.
        const display::Node* design = Scene::getInstance().layer[2].get();
        const display::Rect text = node.boundsIn(design);
        forEachShown(*node.parent(), [&](display::Node& logo) {
            if (pictureFileOf(logo).find("_petTip.png") == std::string::npos) return;
            ++logos;
            const display::Rect r = logo.boundsIn(design);
            EXPECT_NEAR(r.y + r.height / 2, text.y + text.height / 2, 2) << pictureFileOf(logo);
        });
    });
    EXPECT_EQ(logos, 2);
    ASSERT_EQ(chooser.pets.size(), 2u);
    EXPECT_EQ(chooser.pets[0]->gameID, 4) << "the free ranged heroes by falling level";
    shot("heroes_line_up_chooser");
    frames(15);
    tapExported(TestAccess::listButton(chooser, 0), "the first row's button");
    const sandbox::Request& change = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_TEAM_CHANGE);
    EXPECT_EQ(ints(change), (std::vector<int32_t>{1, 2, 3, 4, 0, 0}));
    until([&] { return PackTip::getInstance().initState != 0; }, "the new hero selected");
    ASSERT_TRUE(team.proData);
    EXPECT_EQ(team.proData->gameID, 4);
    EXPECT_TRUE(shows(teamPowerText(server())));
    // Closed while the side panel is still opening: the panels go with the screen.
    tapPicture("ui/game/icons/icon30.png");
    until([&] { return team.initState == 0; }, "the line-up screen closed");
    EXPECT_EQ(PackTip::getInstance().initState, 0);
    EXPECT_EQ(chooser.initState, 0);
}

TEST_F(Heroes, ALineUpRequestThatIsNeverAnsweredShowsTheRecordsAgain) {
    enterAsVeteran();
    TeamUIView& team = TeamUIView::getInstance();
    open(team);
    {
        std::lock_guard guard(server().lock());
        server().fallSilent(true);
    }
    drag(772, 220, 790, 330);  // slot 2's hero onto slot 3
    untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_TEAM_CHANGE);
    EXPECT_TRUE(TestAccess::awaitingReply(team));
    allowError("network");
    until([&] { return !TestAccess::awaitingReply(team); }, "the overlay's time-out", 1500);
    EXPECT_EQ(team.curPosArray[2].gameID, 3) << "the swap that did not happen is undone";
    EXPECT_EQ(team.curPosArray[3].gameID, 4);
}

TEST_F(Heroes, SkillsToTheirLimitThenSourcesACardAndAStarAndTheNextHero) {
    // The first hero holds what its fourth star takes.
    sandbox::PlayerState& veteran = server().account("veteran").player;
    veteran.heroes[0].evolution = 30;
    veteran.items.push_back({10060001, 30});
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(1);
    ASSERT_TRUE(hero);
    screen.data = hero;
    open(screen);
    HeroSkillTip& skills = HeroSkillTip::getInstance();
    until([&] { return skills.initLoadFinished; }, "the skill panel opens with the screen");
    // The first skill climbs one level a reply until its maximum greys its button.
    for (int step = 0; step < 12 && hero->skill[0].level < hero->skill[0].levelMAX; ++step) {
        const int32_t before = hero->skill[0].level;
        const int requests = sent(CommandConfig::TYPE_PET, CommandConfig::PET_SKILL_UP);
        tapExported(skills.skillUP1.get(), "the first skill's button");
        const sandbox::Request& up = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_SKILL_UP);
        EXPECT_EQ(sent(CommandConfig::TYPE_PET, CommandConfig::PET_SKILL_UP), requests + 1);
        sandbox::FieldReader in(up.fields);
        EXPECT_EQ(in.i32(), 1);
        EXPECT_EQ(in.i8(), 1);
        until([&] { return hero->skill[0].level == before + 1; }, "the skill one level up");
    }
    EXPECT_EQ(hero->skill[0].level, hero->skill[0].levelMAX);
    EXPECT_TRUE(shows("已达到最高等级"));
    shot("heroes_skills");

    // Where the hero comes from: two stages and the evolution card.
    tapExported(TestAccess::evolveIcon(screen).get(), "the hero's own icon beside the materials");
    const sandbox::Request& sources = untilSent(CommandConfig::TYPE_PLAYERBASE, CommandConfig::CMD_VIEW_EVOLVE);
    EXPECT_EQ(ints(sources), std::vector<int32_t>{1});
    DropTip& drop = DropTip::getInstance();
    until([&] { return drop.initLoadFinished; }, "the sources list");
    EXPECT_TRUE(shows("获得途径:关卡掉落") || shows("关卡掉落"));
    EXPECT_TRUE(shows("英雄进化卡"));
    EXPECT_TRUE(shows("3/5"));
    EXPECT_TRUE(shows("暂未开启")) << "the hard stage that cannot be fought yet has no button";
    shot("heroes_sources");
    tapText("使用");
    const sandbox::Request& card = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_USE_QIAN_CARD);
    EXPECT_EQ(ints(card), std::vector<int32_t>{1});
    until([&] { return shows("2/5"); }, "the card count of the reply");
    // The hero screen behind the list shows the card's points that the books now hold.
    int32_t points = 0;
    {
        std::lock_guard guard(server().lock());
        const sandbox::HeroState& first = server().account("veteran").player.heroes.front();
        ASSERT_EQ(first.code, 1);
        points = first.evolution;
    }
    ASSERT_GT(points, 0);
    until([&] { return hero->evolutionCurLV == points && showsExactlyText(std::to_string(points)); },
          "the evolution points redrawn");
    EXPECT_TRUE(drop.isOpen()) << "the list stays open after a card";
    frames(20);  // past the board's first 300 ms, within which it does not close
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return drop.initState == 0; }, "the list closed");

    // The star-up button sends whatever its look; the reply opens the result board.
    const int32_t stars = hero->starUP;
    tapPicture("icon12_hero.png");
    const sandbox::Request& star = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_UP_QIAN_LEVEL);
    EXPECT_EQ(ints(star), std::vector<int32_t>{1});
    HeroStarUPTip& result = HeroStarUPTip::getInstance();
    until([&] { return result.initLoadFinished; }, "the star-up result board");
    EXPECT_TRUE(shows("进化"));
    EXPECT_EQ(result.heroData.data.size(), 4u) << "a star raises the attacks and defences";
    for (const char* growth : {"物攻成长", "魔攻成长", "物防", "魔防"}) EXPECT_TRUE(shows(growth)) << growth;
    until([&] { return hero->starUP == stars + 1; }, "the pushed hero with one star more");
    EXPECT_TRUE(TestAccess::starsInside(result));
    shot("heroes_star_up");
    frames(15);
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return result.initState == 0; }, "the board closed");
    // The widest rows: five stars before and five (one raised) after.
    result.heroData.starUP = 5;
    result.initData();
    until([&] { return result.initLoadFinished; }, "the board for a five-star hero");
    EXPECT_TRUE(TestAccess::starsInside(result)) << "a row of five stars spills over the board's frame";
    shot("heroes_star_up_five");
    frames(15);
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return result.initState == 0; }, "the board closed again");

    // The right arrow shows the next stored hero.
    const size_t at = static_cast<size_t>(screen.temporary);
    tapPicture("icon407_hero.png");
    until([&] { return screen.initChangeState == 0 && screen.data != hero; }, "the next hero");
    EXPECT_EQ(screen.data, screen.obj[(at + 1) % screen.obj.size()]);
    EXPECT_TRUE(shows(screen.data->name));
    // Taps on the model cycle attack 1, attack 2 and the buff; the count survives browsing.
    const int before = screen.count;
    for (int tap = 0; tap < 4; ++tap) tapExported(TestAccess::modelArea(screen).get(), "the model");
    EXPECT_EQ(screen.count, (before + 4) % 3);
}

// Each hero browsed to gets its own experience bar from the pool; the one it replaces goes back, so browsing on
// takes no more bars (the frame that drew the old bar still holds it while the next is taken, hence two).
TEST_F(Heroes, BrowsingHeroesGivesEachReplacedExperienceBarBackToThePool) {
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    screen.data = PackUIView::getInstance().getDataObjectByID(1);
    ASSERT_TRUE(screen.data);
    open(screen);
    ASSERT_GT(screen.obj.size(), 1u);
    size_t bars = 0;
    for (int step = 0; step < 5; ++step) {
        const Ref<HeroRecord> before = screen.data;
        tapPicture("icon407_hero.png");
        until([&] { return screen.initChangeState == 0 && screen.data != before; }, "the next hero");
        EXPECT_TRUE(shows(screen.data->exp + "/" + screen.data->maxExp)) << "the new hero's experience";
        if (step == 0) bars = CorePool::getInstance().pooledCount<GProgressBar>();
    }
    EXPECT_EQ(CorePool::getInstance().pooledCount<GProgressBar>(), bars);
    EXPECT_LE(bars, 2u);
}

// The spar slots come with every login, not only with the sample's dot setting: the board names all four slots and
// what each still asks of this hero.
TEST_F(Heroes, TheSparSlotsComeWhateverTheSampleSetting) {
    server().account("veteran").player.dots = false;
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    screen.data = PackUIView::getInstance().getDataObjectByID(1);
    ASSERT_TRUE(screen.data);
    open(screen);
    tapText("晶石");
    SparTips& spars = SparTips::getInstance();
    until([&] { return spars.initLoadFinished; }, "the spar slots");
    for (const char* name : {"脑洞一", "脑洞二"}) EXPECT_TRUE(shows(name)) << name;
    EXPECT_TRUE(shows("英雄达到紫色开启"));
    EXPECT_TRUE(shows("英雄达到橙色开启"));
    waitMs(300);
    shot("heroes_spars_every_account");
}

TEST_F(Heroes, ACrystalGoesIntoAnOpenSparSlotAndComesOut) {
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(1);
    ASSERT_TRUE(hero);
    screen.data = hero;
    open(screen);
    tapText("晶石");
    SparTips& spars = SparTips::getInstance();
    until([&] { return spars.initLoadFinished; }, "the spar slots");
    EXPECT_TRUE(shows("尚未装备对应晶石"));
    EXPECT_TRUE(shows("英雄达到紫色开启")) << "a blue hero below the third slot's quality";
    EXPECT_TRUE(shows("英雄达到橙色开启"));
    shot("heroes_spars");
    // The first slot is open and the pack holds a crystal of its kind.
    frames(15);
    tapExported(spars.slot(0), "the first spar slot");
    ClothesTip& chooser = ClothesTip::getInstance();
    until([&] { return chooser.initLoadFinished; }, "the crystal chooser");
    EXPECT_EQ(chooser.posID, 20);
    frames(15);
    tapText("装备");
    const sandbox::Request& set = untilSent(CommandConfig::TYPE_PET, CommandConfig::CMD_GEMSTONE_EQUIP);
    sandbox::FieldReader in(set.fields);
    EXPECT_EQ(in.i8(), 21);
    EXPECT_EQ(in.i32(), 29000001);
    EXPECT_EQ(in.i32(), 1);
    until([&] { return hero->equItemID[6].code == 29000001; }, "the crystal in the slot");
    until([] { return HeroValueTip::getInstance().initLoadFinished; }, "the attribute panel instead of the slots");
    // Back to the slots: the filled one opens the side panel, whose "卸下" sends the spar slot's byte.
    tapText("晶石");
    until([&] { return spars.initLoadFinished && shows("红晶"); }, "the spar slots again");
    frames(15);
    tapExported(spars.slot(0), "the first spar slot");
    until([] { return PackTip::getInstance().initLoadFinished; }, "the side panel on the crystal");
    frames(15);
    tapText("卸下");
    const sandbox::Request& off = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_UNLOAD);
    sandbox::FieldReader out(off.fields);
    EXPECT_EQ(out.i32(), 1);
    EXPECT_EQ(out.i8(), 21);
    until([&] { return hero->equItemID[6].code == 0; }, "the slot empty again");
    until([&] { return spars.initLoadFinished; }, "the spar slots come back");
}

TEST_F(Heroes, ABadgeGoesIntoAHaloSlotAndComesOut) {
    enterAsVeteran();
    TeamUIView& team = TeamUIView::getInstance();
    open(team);
    until([&] { return team.badgeData.AllData.size() == 3; }, "the halo slots");
    // The first halo slot is open and empty.
    tapExported(TestAccess::haloSlot(team, 0), "the first halo slot");
    BadgeTip& picker = BadgeTip::getInstance();
    until([&] { return picker.initLoadFinished; }, "the badge picker");
    EXPECT_TRUE(shows("勇气徽章"));
    EXPECT_TRUE(shows("不可装备重复的徽章"));
    // The badge's skill reads with its figure, through the same fill as a hero's skills.
    EXPECT_TRUE(shows("佩戴者的物理攻击提升10%。"));
    EXPECT_FALSE(shows("提升X%"));
    shot("heroes_badges");
    frames(15);
    tapText("装备");
    const sandbox::Request& equip = untilSent(CommandConfig::TYPE_PLAYERBASE, CommandConfig::CMD_EQUIP_HALO);
    EXPECT_EQ(ints(equip), (std::vector<int32_t>{28000001, 1}));
    until([&] { return team.badgeData.AllData[0].isHave; }, "the badge in the slot");
    until([&] { return picker.initState == 0; }, "the picker closed by the reply");
    // The filled slot opens the side panel on the badge; "卸下" empties it.
    tapExported(TestAccess::haloSlot(team, 0), "the first halo slot");
    until([] { return PackTip::getInstance().initLoadFinished; }, "the side panel on the badge");
    frames(15);
    shot("heroes_badge_side_panel");
    tapText("卸下");
    const sandbox::Request& off = untilSent(CommandConfig::TYPE_PLAYERBASE, CommandConfig::CMD_UNLOAD_HALO);
    EXPECT_EQ(ints(off), std::vector<int32_t>{1});
    until([&] { return !team.badgeData.AllData[0].isHave; }, "the slot empty again");
    EXPECT_EQ(team.badgeData.AllData[0].code, -1);
}

TEST_F(Heroes, APartnerJoinsHasItsSkillRaisedAndLeaves) {
    enterAsVeteran();
    HeroUIView& screen = HeroUIView::getInstance();
    Ref<HeroRecord> main = PackUIView::getInstance().getDataObjectByID(3);
    ASSERT_TRUE(main);
    screen.data = main;
    open(screen);
    frames(10);  // the left strip slides in
    tapPicture("icon11_hero.png");
    PartnerUIView& partners = PartnerUIView::getInstance();
    until([&] { return partners.initLoadFinished; }, "the partner screen");
    EXPECT_TRUE(shows("主英雄30级开启")) << "a level-28 hero has two open slots";
    // The empty first slot opens the chooser on free ranged heroes.
    tapExported(TestAccess::slotTap(partners, 0), "the first partner slot");
    ReplaceTip& chooser = ReplaceTip::getInstance();
    until([&] { return chooser.initLoadFinished; }, "the hero chooser in partner mode");
    EXPECT_EQ(chooser.posID, 2);
    shot("heroes_partner_chooser");
    frames(15);
    tapText("加入");
    const sandbox::Request& join = untilSent(CommandConfig::TYPE_PET, CommandConfig::PETOTHER_EQUIP);
    sandbox::FieldReader in(join.fields);
    EXPECT_EQ(in.i32(), 3);
    EXPECT_EQ(in.i32(), 5);
    EXPECT_EQ(in.i8(), 0);
    until([&] { return main->petothercode[0] == 5; }, "the partner in slot 0");
    until([&] { return chooser.initState == 0; }, "the chooser closed by the reply");
    EXPECT_TRUE(shows("属性加成"));
    shot("heroes_partners");
    // The partner's skill: the panel shows its second skill only.
    tapExported(TestAccess::skillTap(partners, 0), "the first partner's skill");
    HeroSkillTip& skills = HeroSkillTip::getInstance();
    until([&] { return skills.initLoadFinished; }, "the partner's skill");
    frames(15);
    tapText("提升");
    const sandbox::Request& up = untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_SKILL_UP);
    sandbox::FieldReader skill(up.fields);
    EXPECT_EQ(skill.i32(), 5);
    EXPECT_EQ(skill.i8(), 2);
    // The portrait opens the side panel on the partner; "卸下" sends the slot.
    tapExported(TestAccess::slotTap(partners, 0), "the first partner slot");
    PackTip& panel = PackTip::getInstance();
    until([&] { return panel.initLoadFinished; }, "the side panel on the partner");
    frames(15);
    tapText("卸下");
    const sandbox::Request& leave = untilSent(CommandConfig::TYPE_PET, CommandConfig::PETOTHER_UNLOAD);
    sandbox::FieldReader out(leave.fields);
    EXPECT_EQ(out.i32(), 3);
    EXPECT_EQ(out.i8(), 0);
    until([&] { return main->petothercode[0] <= 0; }, "the slot empty again");
    EXPECT_TRUE(shows("装备搭档提供"));
    // Back to the hero screen, on the same hero.
    frames(15);
    tapPicture("ui/game/icons/icon33.png");
    until([&] { return NavigateManager::getInstance().getCurrentView() == &screen && screen.initLoadFinished; },
          "the hero screen again");
    EXPECT_EQ(screen.data, main);
    EXPECT_EQ(PackTip::getInstance().initState, 0) << "the partner screen took its side panel with it";
}

}  // namespace
