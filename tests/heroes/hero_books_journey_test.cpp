// The veteran's hero screen against the sandbox's books: a skill raise is paid in gold coins, a star takes its
// points and souls, a refused star shows why, and a worn piece is no longer in the pack.
#include <gtest/gtest.h>

#include <algorithm>

#include "framework/net/command_config.h"
#include "framework/screens/navigate_manager.h"
#include "game/heroes/hero_skill_tip.h"
#include "game/heroes/hero_star_up_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/items/pack_ui_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/books_journey.h"

namespace {

class HeroBooks : public BooksJourney {
  protected:
    sandbox::HeroState& booksHero(int32_t code) {
        for (sandbox::HeroState& h : server().account("veteran").player.heroes) {
            if (h.code == code) return h;
        }
        throw std::runtime_error("no such hero");
    }
    Ref<HeroRecord> openHero(int32_t code) {
        HeroUIView& screen = HeroUIView::getInstance();
        Ref<HeroRecord> hero = PackUIView::getInstance().getDataObjectByID(code);
        if (!hero) stop("no hero record");
        screen.data = hero;
        until([] { return !NavigateManager::getInstance().isLocked(); }, "the navigator free");
        NavigateManager::getInstance().setCurrentView(&screen, NavigateManager::getInstance().getCurrentView());
        until([&] { return screen.initLoadFinished; }, "the hero screen");
        until([] { return HeroSkillTip::getInstance().initLoadFinished; }, "the skill panel");
        return hero;
    }
    void tapStarUp() { tapPicture("icon12_hero.png"); }
};

TEST_F(HeroBooks, ASkillRaiseAndAStarArePaidAndAStarWithoutPointsIsRefused) {
    // The first hero, at three stars, holds the thirty points and thirty souls of its fourth.
    booksHero(1).evolution = 30;
    server().account("veteran").player.items.push_back({sandbox::STAR_MATERIAL, 30});
    enterAsVeteran();
    Ref<HeroRecord> hero = openHero(1);
    expectBarHoldsBooks("opening the hero screen");

    const int32_t level = hero->skill[0].level;
    const Ref<display::Container>& raise = HeroSkillTip::getInstance().skillUP1;
    if (!raise) stop("no first skill button");
    tapNode(*raise, "the first skill's button");
    untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_SKILL_UP);
    until([&] { return hero->skill[0].level == level + 1; }, "the skill one level up");
    expectBarHoldsBooks("a skill raise");
    EXPECT_EQ(server().account("veteran").player.money, 56800 - sandbox::SKILL_RAISE_GOLD);

    EXPECT_EQ(packCount(sandbox::STAR_MATERIAL), 30);
    tapStarUp();
    untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_UP_QIAN_LEVEL);
    HeroStarUPTip& result = HeroStarUPTip::getInstance();
    until([&] { return result.initLoadFinished; }, "the star-up result board");
    until([&] { return hero->starUP == 4; }, "the hero with its fourth star");
    EXPECT_EQ(packCount(sandbox::STAR_MATERIAL), 0) << "the souls left the pack";
    EXPECT_EQ(booksCount(sandbox::STAR_MATERIAL), 0);
    EXPECT_EQ(hero->evolutionCurLV, 0);
    EXPECT_EQ(hero->evolutionMaxLV, 40);
    // The board's figures are the hero's own before and after, and the pushed record holds the new ones.
    const auto books = sandbox::heroAttributes(server(), booksHero(1));
    ASSERT_EQ(result.heroData.data.size(), 4u) << "a star raises the attacks and defences";
    for (const StarUpRecord::Growth& g : result.heroData.data) {
        EXPECT_LT(g.oldVale, g.newVale) << g.type;
        const auto inBooks = std::find_if(books.begin(), books.end(), [&](const auto& a) { return a.first == g.type; });
        ASSERT_NE(inBooks, books.end()) << g.type;
        EXPECT_EQ(g.newVale, inBooks->second) << g.type;
        const auto shown = std::find_if(hero->Attribute.begin(), hero->Attribute.end(),
                                        [&](const AttributeValue& a) { return a.Type == g.type; });
        ASSERT_NE(shown, hero->Attribute.end()) << g.type;
        EXPECT_EQ(shown->value, g.newVale) << "the pushed record holds the new figure";
    }
    frames(15);
    tapPicture("ui/game/icons/icon458.png");
    until([&] { return result.initState == 0; }, "the result board closed");

    // Nothing left for the fifth: the sandbox says so, and the stars stay.
    tapStarUp();
    untilSent(CommandConfig::TYPE_PET, CommandConfig::PET_UP_QIAN_LEVEL);
    until([&] { return shows("进化度不足"); }, "the refusal");
    waitMs(300);
    shot("heroes_star_refused");
    EXPECT_EQ(hero->starUP, 4);
    EXPECT_EQ(booksHero(1).stars, 4);
    tapText("确定");
    until([&] { return !shows("进化度不足"); }, "the refusal closed");
}

}  // namespace
