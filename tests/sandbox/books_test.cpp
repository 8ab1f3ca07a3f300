// The sandbox's books: what each action costs, what it refuses and how, what it gives, and what it pushes before
// its answer, read back from the frames it writes to the veteran's session.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <map>
#include <set>

#include "framework/net/g_bytes_array.h"
#include "game/campaign/player_messages.h"
#include "platform/clock.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "sandbox/task_state.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldReader;
using sandbox::FieldWriter;

// The balances of a top-bar refresh (8/4).
struct TopBar {
    int32_t diamonds = 0, gold = 0, energy = 0;
};

class Books : public SandboxFrames {
  protected:
    sandbox::PlayerState& veteran() { return server.account("veteran").player; }
    void ask(int module, int command, const FieldWriter& fields = {}) {
        out.clear();
        request(session, module, command, fields);
    }
    int32_t stack(int32_t code) { return sandbox::stackCount(veteran(), code); }
    sandbox::HeroState& hero(int32_t code) {
        for (sandbox::HeroState& h : veteran().heroes) {
            if (h.code == code) return h;
        }
        throw std::runtime_error("no such hero");
    }
    size_t indexOf(int module, int command) const {
        for (size_t i = 0; i < out.size(); ++i) {
            if (out[i].module == module && out[i].command == command) return i;
        }
        return out.size();
    }
    bool has(int module, int command) const { return indexOf(module, command) < out.size(); }
    // The flags of the post-login state, read by the client's reader.
    PlayerFlags loginFlags() {
        out.clear();
        sandbox::PlayerModule::sendGoHome(server, session);
        const size_t at = indexOf(3, 1);
        if (at == out.size()) throw std::runtime_error("no post-login state");
        GBytesArray in;
        in.writeBytes(out[at].fields);
        in.setPosition(0);
        return readGoHome(in).flags;
    }
    // The body of the refusal dialog, empty when there was none.
    // A friend request past a limit has no reply and no dialog: only the wait panel goes.
    bool refusedWithoutWord(int module, int command) const {
        return !has(module, command) && has(6, 1) && refusal().empty();
    }
    std::string refusal() const {
        const size_t at = indexOf(6, 2);
        if (at == out.size()) return {};
        FieldReader dialog(out[at].fields);
        dialog.i8();
        return dialog.text();
    }
    TopBar topBar() const {
        const size_t at = indexOf(8, 4);
        if (at == out.size()) throw std::runtime_error("no top-bar refresh");
        FieldReader in(out[at].fields);
        in.text();
        in.i16();
        in.i32();
        in.text();
        in.i16();
        in.i8();
        TopBar bar;
        bar.diamonds = in.i32();
        bar.gold = in.i32();
        for (int i = 0; i < 4; ++i) in.i32();
        in.text();
        in.text();
        bar.energy = in.i32();
        return bar;
    }
    // Item pushes (4/3) as code and the count they leave, 0 for a delete.
    std::vector<std::pair<int32_t, int32_t>> itemPushes() const {
        std::vector<std::pair<int32_t, int32_t>> list;
        for (const SandboxFrame& f : out) {
            if (f.module != 4 || f.command != 3) continue;
            FieldReader in(f.fields);
            const int32_t op = in.i8();
            const int32_t code = in.i32();
            if (op == 0) in.i32();
            list.push_back({code, op == 2 ? 0 : in.i32()});
        }
        return list;
    }
};

TEST_F(Books, ASweepPushesItsTicketsRewardsAndTheTopBarBeforeItsAnswer) {
    veteran().exp = "0";  // no level-up, whose energy and coins would blur the sums
    for (sandbox::HeroState& h : veteran().heroes) h.exp = 0;  // nor a hero's
    const int32_t gold = veteran().money, tickets = stack(10020014), potions = stack(10020001);
    ask(3, 35, FieldWriter().i32(3002).i32(2));
    const size_t answer = indexOf(3, 35);
    ASSERT_LT(answer, out.size());
    EXPECT_LT(indexOf(8, 4), answer) << "the sweep board reads the new energy when the answer comes";
    EXPECT_LT(indexOf(4, 3), answer);
    // The summary names what each sweep gave; the stage table's 340 gold coins for 3-2 among it.
    FieldReader summary(out[answer].fields);
    summary.i32();
    summary.i32();
    ASSERT_EQ(summary.i32(), 2);
    int32_t heroExp = 0, coins = 0;
    std::map<int32_t, int32_t> items;
    for (int k = 0; k < 2; ++k) {
        summary.i32();
        heroExp += summary.i32();
        coins += summary.i32();
        summary.i32();
        for (int32_t n = summary.i32(); n > 0; --n) {
            const int32_t code = summary.i32();
            summary.text();
            summary.i8();
            items[code] += summary.i32();
            summary.i16();
        }
    }
    EXPECT_EQ(coins, 2 * 340);
    EXPECT_FALSE(items.contains(10020014)) << "a sweep spends a ticket and gives none back";
    EXPECT_EQ(items[10020001], 4) << "the stage's potion, doubled by the veteran's double-drop event";
    const TopBar bar = topBar();
    EXPECT_EQ(bar.gold, gold + coins);
    EXPECT_EQ(bar.energy, 59 - 2 * 6);
    EXPECT_EQ(bar.diamonds, veteran().gold);
    auto pushes = itemPushes();
    EXPECT_NE(std::find(pushes.begin(), pushes.end(), std::pair{10020014, tickets - 2}), pushes.end());
    EXPECT_NE(std::find(pushes.begin(), pushes.end(), std::pair{10020001, potions + 4}), pushes.end());
    // The hero experience the summary lists goes to the line-up, pushed before the answer.
    const size_t exp = indexOf(4, 9);
    ASSERT_LT(exp, answer);
    FieldReader heroes(out[exp].fields);
    const int32_t n = heroes.i8();
    EXPECT_GT(n, 0);
    for (int32_t k = 0; k < n; ++k) {
        const sandbox::HeroState& h = hero(heroes.i32());
        EXPECT_GE(h.isInTeam, 0);
        EXPECT_EQ(heroes.text(), std::to_string(h.exp));
        heroes.text();
        EXPECT_EQ(heroes.i16(), h.level);
        EXPECT_EQ(h.exp, heroExp) << "the summary's two sweeps";
    }

    // Without tickets nothing is swept, spent or pushed: the answer's count of 0 is the refusal.
    veteran().items.erase(std::remove_if(veteran().items.begin(), veteran().items.end(),
                                         [](const sandbox::ItemState& i) { return i.code == 10020014; }),
                          veteran().items.end());
    ask(3, 35, FieldWriter().i32(3002).i32(1));
    EXPECT_EQ(commands(), (std::vector<std::pair<int, int>>{{3, 35}}));
    FieldReader none(out[0].fields);
    none.i32();
    none.i32();
    EXPECT_EQ(none.i32(), 0);
    EXPECT_EQ(veteran().money, gold + coins);
}

// A sweep is a clear: the stage's count, the daily task of normal clears, and the seven-day and achievement counts
// of normal and hard clears move by the sweeps done, as a won fight moves them.
TEST_F(Books, ASweepCountsAsClearsOfItsStage) {
    sandbox::TaskState& tasks = sandbox::taskState(server, "veteran");
    sandbox::DailyTaskState* daily = nullptr;
    for (sandbox::DailyTaskState& t : tasks.daily) {
        if (t.id == sandbox::DAILY_NORMAL_CLEARS) daily = &t;
    }
    ASSERT_TRUE(daily);
    daily->finished = daily->claimed = false;
    daily->done = daily->need - 2;
    const int32_t normal = tasks.counts[sandbox::COUNT_NORMAL_CLEARS], hard = tasks.counts[sandbox::COUNT_HARD_CLEARS];
    const auto stageOf = [&](std::vector<sandbox::ChapterState>& list, int32_t id) -> sandbox::StageState& {
        for (sandbox::ChapterState& c : list) {
            for (sandbox::StageState& st : c.stages) {
                if (st.id == id) return st;
            }
        }
        throw std::runtime_error("no such stage");
    };
    const int32_t clears = stageOf(veteran().normal, 3002).clears;
    ask(3, 35, FieldWriter().i32(3002).i32(2));
    EXPECT_EQ(stageOf(veteran().normal, 3002).clears, clears + 2);
    EXPECT_EQ(tasks.counts[sandbox::COUNT_NORMAL_CLEARS], normal + 2);
    EXPECT_TRUE(daily->finished) << "two clears finish the task";
    EXPECT_TRUE(has(8, 14)) << "the task button's count";
    EXPECT_EQ(tasks.counts[sandbox::COUNT_HARD_CLEARS], hard);

    // A hard stage's sweep counts as a hard clear.
    sandbox::StageState* three = nullptr;
    for (sandbox::ChapterState& c : veteran().hard) {
        for (sandbox::StageState& st : c.stages) {
            if (!three && st.stars == 3) three = &st;
        }
    }
    ASSERT_TRUE(three);
    three->used = 0;
    ask(3, 35, FieldWriter().i32(three->id).i32(1));
    EXPECT_EQ(tasks.counts[sandbox::COUNT_HARD_CLEARS], hard + 1);
    EXPECT_EQ(tasks.counts[sandbox::COUNT_NORMAL_CLEARS], normal + 2);
}

TEST_F(Books, AStarNeedsItsPointsAndMaterialAndTakesBoth) {
    sandbox::HeroState& h = hero(1);  // three stars: 30 points and 30 souls for the fourth
    struct Case {
        int32_t points, souls;
        const char* refusal;
    };
    const Case cases[] = {{15, 0, "进化度不足"}, {30, 29, "献祭之魂不足"}};
    for (const Case& c : cases) {
        h.evolution = c.points;
        veteran().items.push_back({sandbox::STAR_MATERIAL, c.souls});
        ask(5, 23, FieldWriter().i32(1));
        EXPECT_EQ(refusal(), c.refusal);
        EXPECT_FALSE(has(5, 23));
        EXPECT_EQ(h.stars, 3);
        std::erase_if(veteran().items, [](const sandbox::ItemState& i) { return i.code == sandbox::STAR_MATERIAL; });
    }
    h.evolution = 35;
    veteran().items.push_back({sandbox::STAR_MATERIAL, 30});
    ask(5, 23, FieldWriter().i32(1));
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(h.stars, 4);
    EXPECT_EQ(h.evolution, 5);
    EXPECT_EQ(stack(sandbox::STAR_MATERIAL), 0);
    EXPECT_EQ(itemPushes(), (std::vector<std::pair<int32_t, int32_t>>{{sandbox::STAR_MATERIAL, 0}}));
    EXPECT_LT(indexOf(4, 4), indexOf(5, 23)) << "the hero with its new star before the result board";
    // The result board shows the attributes the star raised, before and after, as the hero's record now has them.
    sandbox::HeroState earlier = h;
    earlier.stars = 3;
    const auto before = sandbox::heroAttributes(server, earlier), after = sandbox::heroAttributes(server, h);
    auto valueOf = [](const std::vector<std::pair<int32_t, int32_t>>& list, int32_t code) {
        for (const auto& [c, v] : list)
            if (c == code) return v;
        return -1;
    };
    FieldReader board(out[indexOf(5, 23)].fields);
    const int n = board.i8();
    ASSERT_EQ(n, 4) << "a star raises the attacks and defences, the growth the board names";
    std::vector<int32_t> codes;
    for (int i = 0; i < n; ++i) {
        const int32_t code = board.i32(), old = board.i32(), now = board.i32();
        codes.push_back(code);
        EXPECT_EQ(old, valueOf(before, code)) << code;
        EXPECT_EQ(now, valueOf(after, code)) << code;
        EXPECT_GT(now, old) << code;
    }
    EXPECT_EQ(codes, (std::vector<int32_t>{1, 4, 10, 13}));
}

TEST_F(Books, AnEquippedPieceLeavesThePackAndComesBackWhenTakenOff) {
    ASSERT_EQ(stack(20030002), 1);
    ask(5, 1, FieldWriter().i32(1).i32(20030002).i8(3));
    EXPECT_EQ(stack(20030002), 0);
    EXPECT_EQ(itemPushes(), (std::vector<std::pair<int32_t, int32_t>>{{20030002, 0}}));
    // The same piece cannot go onto a second hero.
    ask(5, 1, FieldWriter().i32(2).i32(20030002).i8(3));
    EXPECT_EQ(refusal(), "背包中没有这件装备");
    EXPECT_EQ(hero(2).gear.size() > 2 ? hero(2).gear[2] : 0, 0);
    // A piece of the wrong kind does not fit.
    ask(5, 1, FieldWriter().i32(2).i32(20020002).i8(3));
    EXPECT_EQ(refusal(), "这件装备不能穿在这个装备栏");
    // Replaced, the worn sword goes back into the pack.
    ask(5, 1, FieldWriter().i32(1).i32(20010002).i8(1));
    EXPECT_EQ(stack(20010002), 0);
    EXPECT_EQ(stack(20010001), 1);
    ask(5, 2, FieldWriter().i32(1).i8(3));
    EXPECT_EQ(stack(20030002), 1);
    EXPECT_EQ(itemPushes(), (std::vector<std::pair<int32_t, int32_t>>{{20030002, 1}}));
    ask(5, 2, FieldWriter().i32(1).i8(3));
    EXPECT_EQ(refusal(), "这个装备栏是空的");
}

// A crystal goes only into a spar slot that the hero's quality and stars open, as the post-login state tells them.
TEST_F(Books, ACrystalGoesOnlyIntoASparSlotTheHeroHasOpened) {
    veteran().items.push_back({29000003, 1});
    const int32_t crystals = stack(29000001);
    ASSERT_GT(crystals, 0);
    const sandbox::HeroRow* row = server.tables.hero(1);
    ASSERT_TRUE(row);
    ASSERT_LT(row->quality, sandbox::SPAR_SLOTS[2].quality) << "the third slot needs a better hero";
    ask(5, 27, FieldWriter().i8(23).i32(29000003).i32(1));
    EXPECT_EQ(refusal(), "这个脑洞尚未开启");
    EXPECT_EQ(stack(29000003), 1);
    EXPECT_FALSE(has(5, 27));
    ask(5, 27, FieldWriter().i8(21).i32(29000001).i32(1));
    EXPECT_TRUE(has(5, 27)) << "the first slot is open";
    EXPECT_EQ(stack(29000001), crystals - 1);
}

TEST_F(Books, ASkillRaiseCostsGoldCoinsAndStopsAtTheHerosLevel) {
    const int32_t gold = veteran().money;
    ask(5, 3, FieldWriter().i32(1).i8(1));
    EXPECT_EQ(topBar().gold, gold - sandbox::SKILL_RAISE_GOLD);
    EXPECT_LT(indexOf(8, 4), indexOf(5, 3));
    hero(5).skillLevels[0] = 12;  // past the hero's level 12
    ask(5, 3, FieldWriter().i32(5).i8(1));
    EXPECT_EQ(refusal(), "技能已达到最高等级");
    veteran().money = 100;
    ask(5, 3, FieldWriter().i32(1).i8(2));
    EXPECT_EQ(refusal(), "金币不足");
    EXPECT_EQ(hero(1).skillLevels[1], 3);
}

TEST_F(Books, AChapterChestIsClaimedOnceAndOnlyWithThreeStarsEverywhere) {
    // The third chapter has unbeaten stages, the second is three stars everywhere and waits.
    veteran().normal[2].chest = 1;
    ask(3, 11, FieldWriter().i32(3));
    EXPECT_EQ(refusal(), "全部关卡3星通关后才能领取");
    FieldReader first(out[indexOf(3, 11)].fields);
    first.i8();
    first.i32();
    EXPECT_EQ(first.i8(), 0) << "the map is told the chest is not earned";
    EXPECT_EQ(stack(10010010), 0);

    ask(3, 11, FieldWriter().i32(2));
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(stack(11030002), 1) << "the chapter table's reward";
    EXPECT_EQ(itemPushes(), (std::vector<std::pair<int32_t, int32_t>>{{11030002, 1}}));
    EXPECT_TRUE(has(4, 13)) << "the received-rewards list";
    EXPECT_EQ(veteran().normal[1].chest, 2);
    ask(3, 11, FieldWriter().i32(2));
    EXPECT_EQ(refusal(), "该章节奖励已领取");
    EXPECT_EQ(stack(11030002), 1);
}

TEST_F(Books, AThirdStarOnTheLastStageEarnsTheChest) {
    sandbox::ChapterState& third = veteran().normal[2];
    for (sandbox::StageState& s : third.stages) s = {s.id, true, 0, 1, 3};
    third.stages.back().stars = 2;
    ask(3, 6, FieldWriter().i32(third.stages.back().id));
    ask(3, 5, FieldWriter().i32(third.stages.back().id).i8(2).i8(3).i32(0).i32(100).i32(30000));
    EXPECT_EQ(third.chest, 1);
    const size_t at = indexOf(3, 12);
    ASSERT_LT(at, out.size());
    FieldReader star(out[at].fields);
    EXPECT_EQ(star.i8(), 0);
    EXPECT_EQ(star.i32(), 3);
    EXPECT_EQ(star.i8(), 1);
    EXPECT_EQ(star.i32(), 3) << "the last chapter names itself, as the client applies it only with a chapter";
}

TEST_F(Books, AHardStageIsBoughtBackForDiamondsAsOftenAsTheVipLevelAllows) {
    const int32_t diamonds = veteran().gold;
    ask(3, 19, FieldWriter().i32(1102));
    EXPECT_EQ(refusal(), "挑战次数尚未用完");
    for (int i = 0; i < veteran().vip; ++i) {
        veteran().hard[0].stages[0].used = 3;
        ask(3, 19, FieldWriter().i32(1101));
        EXPECT_EQ(refusal(), "");
        EXPECT_EQ(topBar().diamonds, diamonds - 50 * (i + 1));
        EXPECT_TRUE(has(3, 10)) << "the stage update";
    }
    veteran().hard[0].stages[0].used = 3;
    ask(3, 18, FieldWriter().i32(1101));
    EXPECT_EQ(refusal(), "今日重置次数已用完");
    veteran().resetsToday.clear();
    veteran().gold = 10;
    ask(3, 19, FieldWriter().i32(1101));
    EXPECT_TRUE(has(14, 17)) << "the recharge prompt";
    EXPECT_EQ(veteran().hard[0].stages[0].used, 3);
}

TEST_F(Books, ShopPurchasesArePaidInTheirCurrencyAndPutIntoThePack) {
    const int32_t potions = stack(10030001), diamonds = veteran().gold;
    ask(14, 2, FieldWriter().i32(1).i32(2));
    EXPECT_EQ(topBar().diamonds, diamonds - 100);
    EXPECT_EQ(stack(10030001), potions + 2);
    EXPECT_LT(indexOf(8, 4), indexOf(14, 2));
    struct Case {
        int32_t goods;
        std::function<void(sandbox::PlayerState&)> poorer;
        const char* refusal;
    };
    const Case cases[] = {
        {3, [](sandbox::PlayerState& p) { p.money = 10; }, "金币不足"},
        {4, [](sandbox::PlayerState& p) { p.bossMoney = 10; }, "BOSS徽章不足"},
        {1, [](sandbox::PlayerState&) {}, "今日已达购买上限"},
    };
    ask(14, 2, FieldWriter().i32(1).i32(3));  // the day's five
    for (const Case& c : cases) {
        c.poorer(veteran());
        ask(14, 2, FieldWriter().i32(c.goods).i32(1));
        EXPECT_EQ(refusal(), c.refusal);
        EXPECT_FALSE(has(14, 2));
    }
    // A count past the day's limit by any margin is the limit's refusal, not a sum that wraps round it.
    ask(14, 2, FieldWriter().i32(1).i32(std::numeric_limits<int32_t>::max()));
    EXPECT_EQ(refusal(), "今日已达购买上限");
    veteran().gold = 0;
    ask(14, 2, FieldWriter().i32(2).i32(1));
    EXPECT_TRUE(has(14, 17));
    EXPECT_EQ(stack(10010005), 1);
}

TEST_F(Books, APackageMarkedOnceIsNotSoldTwice) {
    auto order = [&] {
        FieldWriter w;
        for (int i = 0; i < 15; ++i) w.text(i == 7 ? "101" : "x");
        ask(23, 1, w);
    };
    order();
    FieldReader id(out.at(0).fields);
    const std::string first = id.text();
    const auto listed = [&] {
        // The recharge list after the first recharge's offer: three card texts, then the packages.
        FieldReader list(out.at(indexOf(14, 8)).fields);
        for (int i = 0; i < 4; ++i) list.i32();
        EXPECT_FALSE(list.flag());
        for (int i = 0; i < 3; ++i) list.text();
        std::vector<int32_t> ids(static_cast<size_t>(list.i32()));
        for (int32_t& getId : ids) {
            getId = list.i32();
            for (int i = 0; i < 3; ++i) list.i32();
            list.flag();
            for (int i = 0; i < 3; ++i) list.i32();
            list.text();
            list.text();
        }
        return ids;
    };
    server.shop.firstRechargeDone["veteran"] = true;
    ask(14, 8);
    EXPECT_EQ(listed().front(), 101);
    ask(23, 4, FieldWriter().text("paid:" + first));
    EXPECT_EQ(veteran().gold, 1280 + 60);
    ASSERT_TRUE(has(14, 8));
    const std::vector<int32_t> after = listed();
    EXPECT_EQ(std::count(after.begin(), after.end(), 101), 0) << "a package sold once is gone once bought";
    EXPECT_EQ(after.size(), server.shop.packages.size() - 1);
    ask(14, 8);
    EXPECT_EQ(listed(), after);
    order();
    EXPECT_EQ(refusal(), "该充值项目限购一次，您已经购买过了");
    EXPECT_FALSE(has(23, 1));

    // Two iOS orders made before either is paid: the second is refused, and still closed so that iOS may order again.
    server.shop.onceBought.clear();
    const int32_t gold = veteran().gold;
    std::vector<std::string> ids;
    for (int k = 0; k < 2; ++k) {
        FieldWriter w;
        for (int i = 0; i < 15; ++i) w.text(i == 7 ? "101" : "x");
        ask(23, 2, w);
        FieldReader reply(out.at(0).fields);
        ids.push_back(reply.text());
    }
    ask(23, 4, FieldWriter().text("paid:" + ids[0]));
    EXPECT_EQ(veteran().gold, gold + 60);
    ask(23, 4, FieldWriter().text("paid:" + ids[1]));
    EXPECT_EQ(refusal(), "该充值项目限购一次，您已经购买过了");
    EXPECT_EQ(veteran().gold, gold + 60);
    ASSERT_TRUE(has(23, 3));
    FieldReader closed(out[indexOf(23, 3)].fields);
    EXPECT_EQ(closed.text(), ids[1]);
}

// A personal, a daily and a seven-day task: a finished one pays once, the bar's refresh before the answer.
TEST_F(Books, AFinishedTaskPaysOnceAndTheBarShowsItBeforeTheAnswer) {
    struct Case {
        int command;
        FieldWriter request;
        int32_t money, diamonds;
    };
    const Case cases[] = {
        {2, FieldWriter().i32(301).i32(0), 10000, 0},
        {3, FieldWriter().i32(102), 5000, 10},
        {16, FieldWriter().i32(201), 8000, 0},
    };
    for (const Case& c : cases) {
        const int32_t money = veteran().money, diamonds = veteran().gold;
        ask(8, c.command, c.request);
        ASSERT_TRUE(has(8, 4)) << c.command;
        EXPECT_EQ(topBar().gold, money + c.money) << c.command;
        EXPECT_EQ(topBar().diamonds, diamonds + c.diamonds) << c.command;
        EXPECT_EQ(veteran().money, money + c.money);
        const size_t answer = c.command == 2 ? indexOf(8, 1) : indexOf(8, c.command);
        EXPECT_LT(indexOf(8, 4), answer) << c.command;
        ask(8, c.command, c.request);
        EXPECT_EQ(veteran().money, money + c.money) << c.command << " pays once";
        EXPECT_FALSE(has(8, 4)) << c.command << ": nothing moved, no refresh";
    }
    // An unfinished task pays nothing.
    const int32_t money = veteran().money;
    ask(8, 16, FieldWriter().i32(202));
    EXPECT_EQ(veteran().money, money);
}

// The tower's state opens the tower when asked for, but not when the ask is the sweep countdown's own at its end.
TEST_F(Books, TheTowersStateOpensTheTowerExceptAtTheSweepsEnd) {
    sandbox::towerStates().erase("veteran");
    server.setClock(1'900'000'000);
    const auto opens = [&] {
        ask(21, 1);
        EXPECT_LT(indexOf(21, 1), indexOf(21, 2)) << "the floors come before the state";
        FieldReader view(out.at(indexOf(21, 2)).fields);
        view.flag();
        view.flag();
        for (int i = 0; i < 6; ++i) view.i32();
        view.i8();
        view.i32();
        view.i32();
        return view.flag();
    };
    EXPECT_TRUE(opens());
    ask(21, 7);
    ASSERT_TRUE(has(21, 7));
    const int64_t ends = sandbox::towerState("veteran").sweepEndsAt;
    ASSERT_GT(ends, 1'900'000'000);
    server.setClock(ends - 10);
    EXPECT_TRUE(opens()) << "an ask while the sweep runs comes from a way in";
    server.setClock(ends + 1);
    EXPECT_FALSE(opens()) << "the countdown's ask at the sweep's end";
    EXPECT_EQ(sandbox::towerState("veteran").curLayer, sandbox::towerState("veteran").bestLayer);
    EXPECT_TRUE(opens()) << "the next ask is a way in again";
}

// The arena's merit goods reach the pack; clearing the cooldown, buying attempts and the tower's fast sweep charge
// diamonds with the bar's refresh before the answer, and without the diamonds they lead to the recharge prompt.
TEST_F(Books, ArenaGoodsReachThePackAndDiamondChargesRefreshTheBar) {
    sandbox::ArenaPlayer& me = server.arena.players["veteran"];
    me.merit = 200;
    const int32_t potions = stack(10030001);
    ask(13, 6, FieldWriter().i32(1).i32(2));
    EXPECT_EQ(stack(10030001), potions + 2);
    EXPECT_EQ(me.merit, 100);
    EXPECT_LT(indexOf(4, 3), indexOf(13, 6)) << "the pack's push before the answer";
    struct Refusal {
        FieldWriter request;
        const char* why;
    };
    const Refusal refusals[] = {{FieldWriter().i32(1).i32(3), "战功不足"},
                                {FieldWriter().i32(1).i32(std::numeric_limits<int32_t>::max()), "今日已达兑换上限"},
                                {FieldWriter().i32(99).i32(1), "没有这件商品"}};
    for (const Refusal& r : refusals) {
        ask(13, 6, r.request);
        EXPECT_EQ(refusal(), r.why);
        EXPECT_FALSE(has(13, 6));
    }
    EXPECT_EQ(stack(10030001), potions + 2);

    server.setClock(1'900'000'000);
    sandbox::towerStates().erase("veteran");
    ask(21, 7);  // a sweep under way, to be finished at once
    struct Charge {
        int module, command;
        std::function<void()> ready;
        int32_t cost;
    };
    const Charge charges[] = {
        {13, 10, [&] { me.cooldownEnds = server.now() + 300; }, server.arena.clearCost},
        {13, 7, [] {}, server.arena.resetCost},
        {21, 9, [] {}, sandbox::towerState("veteran").fastCost},
    };
    for (const Charge& c : charges) {
        c.ready();
        const int32_t diamonds = veteran().gold;
        ask(c.module, c.command);
        EXPECT_EQ(topBar().diamonds, diamonds - c.cost) << c.module << "/" << c.command;
        EXPECT_LT(indexOf(8, 4), indexOf(c.module, c.command));
    }
    sandbox::towerState("veteran").curLayer = 3;
    ask(21, 7);
    ASSERT_TRUE(has(21, 7));
    veteran().gold = 5;
    for (const Charge& c : charges) {
        c.ready();
        ask(c.module, c.command);
        EXPECT_TRUE(has(14, 17)) << c.module << "/" << c.command << " leads to the recharge prompt";
        EXPECT_FALSE(has(c.module, c.command));
        EXPECT_EQ(veteran().gold, 5);
    }
}

TEST_F(Books, SummonsAndTheSerumRefreshChargeDiamondsAndRefuseWithoutThem) {
    sandbox::recruitState("veteran").free1At = server.now() + 1000;
    const int32_t diamonds = veteran().gold;
    ask(7, 3, FieldWriter().i32(1));
    EXPECT_EQ(topBar().diamonds, diamonds - 280);
    EXPECT_LT(indexOf(8, 4), indexOf(7, 3));
    ask(7, 18);
    EXPECT_EQ(topBar().diamonds, diamonds - 300);
    veteran().gold = 5;
    ask(7, 18);
    EXPECT_TRUE(has(14, 17));
    EXPECT_FALSE(has(7, 19));
    ask(7, 3, FieldWriter().i32(2));
    EXPECT_TRUE(has(14, 17));
    EXPECT_FALSE(has(7, 3));
}

TEST_F(Books, OpeningAPackGivesItsContentsAndSellingPaysTheTablesPrice) {
    const int32_t gold = veteran().money, swords = stack(20010001), potions = stack(10020001);
    ask(4, 12, FieldWriter().i32(11030001).i32(1));
    EXPECT_EQ(stack(11030001), 1);
    EXPECT_EQ(stack(10020001), potions + 5);
    EXPECT_EQ(stack(20010001), swords + 1);
    EXPECT_TRUE(has(4, 13));
    ask(4, 2, FieldWriter().i32(20030002).i32(1));
    EXPECT_EQ(topBar().gold, gold + 150);
    EXPECT_EQ(stack(20030002), 0);
    ask(4, 2, FieldWriter().i32(20030002).i32(1));
    EXPECT_EQ(refusal(), "物品数量不足");
    ask(4, 12, FieldWriter().i32(10050001).i32(1));
    EXPECT_EQ(refusal(), "该物品不能直接使用");

    // A badge worn in a halo slot is still counted in the pack, but cannot be sold from under the slot.
    std::erase_if(veteran().items, [](const sandbox::ItemState& i) { return i.code == 28000001; });
    veteran().items.push_back({28000001, 2});
    veteran().halos[0].badge = 28000001;
    ask(4, 2, FieldWriter().i32(28000001).i32(2));
    EXPECT_EQ(refusal(), "装备中的徽章不能出售");
    EXPECT_EQ(stack(28000001), 2);
    ask(4, 2, FieldWriter().i32(28000001).i32(1));
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(stack(28000001), 1);

    // Price times count is summed wide: a sale worth more than the balance can hold fills it, not wraps it negative.
    veteran().items.push_back({20060002, 10'000'000});
    ask(4, 2, FieldWriter().i32(20060002).i32(10'000'000));
    EXPECT_EQ(veteran().money, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(stack(20060002), 0);
}

TEST_F(Books, ASacrificeWithoutItsMaterialIsRefusedAndAnOwnedTargetGivesPoints) {
    ask(9, 9, FieldWriter().i32(9));
    EXPECT_EQ(refusal(), "献祭所需材料不足");
    veteran().items.push_back({10060001, 10});
    ask(9, 9, FieldWriter().i32(9));
    EXPECT_EQ(refusal(), "");
    EXPECT_EQ(stack(10060001), 5);
    ask(9, 9, FieldWriter().i32(9));
    EXPECT_EQ(hero(9).evolution, 10) << "a hero owned already turns into evolution points";
}

// A trial fight's result pays once, and only after a trial fight: a repeated or unasked one gives nothing.
TEST_F(Books, ATrialResultPaysOnceAndOnlyAfterATrialFight) {
    const auto result = [] { return FieldWriter().i32(1).i8(2).i32(100).i32(0).i32(0).i32(30); };
    const int32_t coins = veteran().money;
    ask(13, 36, result());
    EXPECT_EQ(veteran().money, coins) << "no trial fight was under way";
    ask(13, 35, FieldWriter().i32(1));
    ask(13, 36, result());
    EXPECT_EQ(veteran().money, coins + 300);
    FieldReader answer(out[indexOf(13, 36)].fields);
    EXPECT_TRUE(answer.flag()) << "the win's layout";
    ask(13, 36, result());
    EXPECT_EQ(veteran().money, coins + 300) << "the same result again";
    EXPECT_FALSE(FieldReader(out[indexOf(13, 36)].fields).flag());
}

// With no bot on the ladder a trial has no one to fight: no set-up, the wait lifted, and its result pays nothing.
TEST_F(Books, ATrialWithNoBotToFightIsNoFight) {
    server.arena.bots.clear();
    const int32_t coins = veteran().money;
    ask(13, 35, FieldWriter().i32(1));
    EXPECT_FALSE(has(13, 35));
    EXPECT_TRUE(has(sandbox::wire::TOP, sandbox::wire::REMOVE_WAIT_PANEL));
    ask(13, 36, FieldWriter().i32(1).i8(2).i32(100).i32(0).i32(0).i32(30));
    EXPECT_EQ(veteran().money, coins);
}

// A challenge's record carries the local time it was fought, as the records board shows it.
TEST_F(Books, AChallengeRecordCarriesTheTimeItWasFought) {
    platform::setLocalOffsetSeconds(8 * 3600);
    server.setClock(1785549600 + 42 * 60);  // 2026-08-01 10:42 at UTC+8
    ask(13, 3, FieldWriter().i32(49));
    ask(13, 9, FieldWriter().i32(49).i8(2).i32(0).i32(0).i32(30));
    platform::setLocalOffsetSeconds(std::nullopt);
    ASSERT_FALSE(server.arena.players["veteran"].records.empty());
    EXPECT_EQ(server.arena.players["veteran"].records.front().time, "10:42");
}

// A challenge's result counts once, after its challenge; a new best rank's diamonds come by mail, as the reward
// rules say, and its board names the best held before and the rank reached.
TEST_F(Books, AChallengeResultCountsOnceAndItsBestRankDiamondsComeByMail) {
    const auto result = [](int32_t rank) { return FieldWriter().i32(rank).i8(2).i32(0).i32(0).i32(30); };
    const int32_t coins = veteran().money, diamonds = veteran().gold;
    const size_t mails = veteran().mails.size();
    ask(13, 9, result(49));
    EXPECT_EQ(veteran().money, coins) << "no challenge was under way";
    EXPECT_EQ(server.arena.players["veteran"].rank, 50);
    ask(13, 3, FieldWriter().i32(49));
    ask(13, 9, result(49));
    EXPECT_EQ(server.arena.players["veteran"].rank, 49);
    EXPECT_EQ(server.arena.players["veteran"].best, 49);
    EXPECT_EQ(veteran().money, coins + 300);
    EXPECT_EQ(veteran().gold, diamonds) << "the best rank's diamonds wait in the mail";
    ASSERT_EQ(veteran().mails.size(), mails + 1);
    const sandbox::MailState& mail = veteran().mails.back();
    EXPECT_EQ(mail.vcoin, 10) << "one place better than the best so far";
    EXPECT_TRUE(mail.appendix);
    EXPECT_FALSE(mail.viewed);
    ASSERT_TRUE(has(15, 6)) << "the mail button lights";
    EXPECT_LT(indexOf(15, 6), indexOf(13, 9));
    EXPECT_EQ(FieldReader(out[indexOf(15, 6)].fields).i8(), 1);
    // The answer's player block: won, stars, then the base with its diamonds and gold coins; then the best-rank
    // block: the best before the fight, the rank reached, the diamonds.
    FieldReader answer(out[indexOf(13, 9)].fields);
    ASSERT_TRUE(answer.flag());
    answer.i8();
    answer.text();
    answer.i16();
    answer.i32();
    answer.text();
    answer.i16();
    answer.i8();
    EXPECT_EQ(answer.i32(), diamonds);
    EXPECT_EQ(answer.i32(), coins + 300);
    const size_t records = server.arena.players["veteran"].records.size();
    // The mail's claim brings the diamonds to the bar.
    ask(15, 5, FieldWriter().text(mail.id));
    EXPECT_EQ(veteran().gold, diamonds + 10);
    ask(13, 9, result(49));
    EXPECT_EQ(veteran().money, coins + 300) << "the same result again";
    EXPECT_EQ(server.arena.players["veteran"].records.size(), records);
    EXPECT_EQ(veteran().mails.size(), mails + 1);
}

// A team fight pays once its last wave is won, and a result with no team fight under way pays nothing.
TEST_F(Books, ATeamFightPaysOnlyForTheLastWaveOfAFightUnderWay) {
    const auto end = [] { return FieldWriter().flag(true).i32(500).i8(0); };
    const int32_t coins = veteran().money;
    ask(22, 17, end());
    EXPECT_EQ(veteran().money, coins) << "no team fight was under way";
    EXPECT_FALSE(FieldReader(out[indexOf(22, 17)].fields).flag());
    sandbox::pushTeamFight(server, 2);
    ask(22, 17, end());
    EXPECT_TRUE(has(22, 16)) << "the next wave";
    EXPECT_EQ(veteran().money, coins);
    ask(22, 17, end());
    EXPECT_EQ(veteran().money, coins + 600);
    ask(22, 17, end());
    EXPECT_EQ(veteran().money, coins + 600) << "the same result again";
}

// A hero that a card, a summon or a sacrifice brings comes as the hero table has it: its name and its two skills.
TEST_F(Books, AHeroFromACardComesWithTheTablesNameAndSkills) {
    veteran().items.push_back({10010010, 1});
    ask(4, 12, FieldWriter().i32(10010010).i32(1));
    EXPECT_EQ(refusal(), "");
    const sandbox::HeroState& giant = hero(10);
    EXPECT_EQ(giant.name, "巨盾");
    EXPECT_EQ(giant.quality, 5);
    EXPECT_EQ(giant.skills, (std::vector<int32_t>{1001, 1002}));
    EXPECT_EQ(stack(10010010), 0);
}

// The first recharge brings the gifts its board lists, into the pack before the bar's refresh; a later one does not.
TEST_F(Books, TheFirstRechargeGivesTheGiftsItsBoardShowsOnce) {
    const auto pay = [&](const char* package) {
        FieldWriter w;
        for (int i = 0; i < 15; ++i) w.text(i == 7 ? package : "x");
        ask(23, 1, w);
        const std::string id = FieldReader(out.at(0).fields).text();
        ask(23, 4, FieldWriter().text("paid:" + id));
    };
    std::map<int32_t, int32_t> before;
    for (const sandbox::ShopReward& r : server.shop.firstRecharge) before[r.code] = stack(r.code);
    pay("102");
    ASSERT_EQ(refusal(), "");
    for (const sandbox::ShopReward& r : server.shop.firstRecharge) {
        EXPECT_EQ(stack(r.code), before[r.code] + r.num) << r.name;
        EXPECT_EQ(server.tables.item(r.code).name, r.name) << "the board names what the tables call " << r.code;
    }
    EXPECT_LT(indexOf(4, 3), indexOf(8, 4)) << "the pack's pushes come before the bar's refresh";
    pay("102");
    for (const sandbox::ShopReward& r : server.shop.firstRecharge) {
        EXPECT_EQ(stack(r.code), before[r.code] + r.num) << r.name << " only once";
    }
}

// The camp war's join pays what its greeting shows, and the login then tells the camp the account joined.
TEST_F(Books, TheJoinPaysItsGreetingAndTheLoginTellsTheCampJoined) {
    const auto loginCamp = [&] { return loginFlags().countryType; };
    EXPECT_EQ(loginCamp(), 1) << "the veteran stands in the first camp";
    server.war.camps["veteran"] = 0;
    EXPECT_EQ(loginCamp(), -1) << "no camp yet";
    ask(27, 1, FieldWriter().i8(3));
    EXPECT_EQ(refusal(), "没有这个阵营");
    EXPECT_EQ(loginCamp(), -1) << "only the two camps are joined";
    const int32_t coins = veteran().money, diamonds = veteran().gold;
    const int32_t potions = stack(10030001), drafts = stack(10020001);
    ask(27, 1, FieldWriter().i8(2));
    ASSERT_TRUE(has(27, 1));
    EXPECT_EQ(veteran().money, coins + 5000);
    EXPECT_EQ(veteran().gold, diamonds + 50);
    EXPECT_EQ(stack(10030001), potions + 2);
    EXPECT_EQ(stack(10020001), drafts + 5);
    EXPECT_EQ(topBar().gold, coins + 5000);
    EXPECT_LT(indexOf(8, 4), indexOf(27, 1)) << "the bar's refresh comes before the greeting";
    EXPECT_EQ(loginCamp(), 2);
    // A second join is answered with the map and pays nothing.
    ask(27, 1, FieldWriter().i8(2));
    EXPECT_TRUE(has(27, 2));
    EXPECT_EQ(veteran().money, coins + 5000);
}

// A city's goods are sold only by the own camp's cities, so many a day, for camp coins; a move costs its coin once
// it is confirmed.
TEST_F(Books, CityGoodsAndMovesAreCheckedPaidAndPushed) {
    veteran().cityMoney = 100;
    const int32_t potions = stack(10030001);
    struct Case {
        int32_t city, count;
        const char* refusal;
    };
    for (const Case& c : {Case{4, 1, "无法购买"}, Case{1, 0, "无法购买"}, Case{1, 6, "今日购买数量已达上限"}}) {
        ask(27, 9, FieldWriter().i32(c.city).i32(c.count));
        EXPECT_EQ(refusal(), c.refusal) << c.city << " x" << c.count;
        EXPECT_FALSE(has(27, 9));
    }
    EXPECT_EQ(veteran().cityMoney, 100);
    ask(27, 9, FieldWriter().i32(2).i32(4));
    ASSERT_TRUE(has(27, 9));
    EXPECT_EQ(veteran().cityMoney, 20);
    EXPECT_EQ(stack(10030001), potions + 4);
    EXPECT_EQ(itemPushes(), (std::vector<std::pair<int32_t, int32_t>>{{10030001, potions + 4}}));
    EXPECT_TRUE(has(8, 4)) << "the camp coins left reach the bar";
    ask(27, 9, FieldWriter().i32(1).i32(2));
    EXPECT_EQ(refusal(), "今日购买数量已达上限") << "four of five bought, and two more would pass the day's five";
    ask(27, 9, FieldWriter().i32(1).i32(1));
    EXPECT_TRUE(has(27, 9)) << "the fifth";
    EXPECT_EQ(veteran().cityMoney, 0);

    // A move: refused without the coin and to a city one cannot go to; asked, then paid with the city request.
    ask(27, 4, FieldWriter().i32(4));
    EXPECT_EQ(refusal(), "城战徽章不足");
    veteran().cityMoney = 5;
    ask(27, 4, FieldWriter().i32(1));
    EXPECT_EQ(refusal(), "无法前往该城池") << "the own camp's city sells, it is not gone to";
    ask(27, 5);
    EXPECT_EQ(server.war.members["veteran"].city, -1) << "a city request with no move asked moves nothing";
    EXPECT_EQ(veteran().cityMoney, 5);
    ask(27, 4, FieldWriter().i32(4));
    ASSERT_TRUE(has(27, 4));
    EXPECT_EQ(veteran().cityMoney, 5) << "nothing is paid before the confirmation";
    ask(27, 5);
    EXPECT_EQ(server.war.members["veteran"].city, 4);
    EXPECT_EQ(veteran().cityMoney, 4);
    EXPECT_LT(indexOf(8, 4), indexOf(27, 5));
    ask(27, 5);
    EXPECT_EQ(veteran().cityMoney, 4) << "a later city request pays nothing";
}

// A vitality gift's reply marks its row, so a gift not made is refused instead: given twice, or past the day's
// limit, or collected where none waits.
TEST_F(Books, VitalityGiftsPastTheirLimitsAreRefusedAndChangeNothing) {
    sandbox::FriendsState& s = sandbox::friendsState("veteran");
    const int32_t given = s.giveCur;
    ask(17, 6, FieldWriter().text("p1003"));
    ASSERT_TRUE(has(17, 6));
    EXPECT_EQ(s.giveCur, given + 1);
    ask(17, 6, FieldWriter().text("p1003"));
    EXPECT_TRUE(refusedWithoutWord(17, 6)) << "given twice";
    s.giveCur = s.giveMax;
    ask(17, 6, FieldWriter().text("p1001"));
    EXPECT_TRUE(refusedWithoutWord(17, 6)) << "past the day's gifts";
    EXPECT_EQ(s.giveCur, s.giveMax);

    const int32_t life = veteran().life;
    ask(17, 7, FieldWriter().text("p1003"));
    EXPECT_TRUE(refusedWithoutWord(17, 7)) << "none waits";
    s.acceptCur = s.acceptMax;
    ask(17, 7, FieldWriter().text("p1001"));
    EXPECT_TRUE(refusedWithoutWord(17, 7)) << "past the day's accepted gifts";
    EXPECT_EQ(veteran().life, life);
    s.acceptCur = 0;
    ask(17, 7, FieldWriter().text("p1001"));
    ASSERT_TRUE(has(17, 7));
    EXPECT_EQ(topBar().energy, life + 20);
}

// The helper robot's daily gift is one of the day's accepted gifts: its reply carries the count the header shows, and
// at the day's limit it gives nothing.
TEST_F(Books, TheRobotsGiftCountsAmongTheDaysAcceptedOnes) {
    EXPECT_EQ(sandbox::friendsState("a-new-role").acceptCur, 0) << "a new role has accepted no gift yet";
    sandbox::FriendsState& s = sandbox::friendsState("veteran");
    EXPECT_EQ(s.acceptCur, 3) << "the veteran's day";
    s.helperIsFriend = 1;
    s.acceptCur = s.acceptMax;
    const int32_t life = veteran().life;
    ask(17, 12);
    EXPECT_TRUE(refusedWithoutWord(17, 7));
    EXPECT_EQ(s.helperCollected, 0);
    EXPECT_EQ(veteran().life, life);

    s.acceptCur = 3;
    ask(17, 12);
    ASSERT_TRUE(has(17, 7));
    FieldReader reply(out[indexOf(17, 7)].fields);
    EXPECT_EQ(reply.text(), "10000");
    EXPECT_EQ(reply.i32(), 4);
    EXPECT_EQ(s.acceptCur, 4);
    EXPECT_EQ(s.helperCollected, 1);
    EXPECT_EQ(topBar().energy, life + 20);
}

// The friends button's dot counts what the books hold, at the login as in the pushes.
TEST_F(Books, TheLoginCountsTheInvitationsAndGiftsTheBooksHold) {
    sandbox::FriendsState& s = sandbox::friendsState("veteran");
    EXPECT_EQ(loginFlags().friendRequestNum, 2);
    EXPECT_EQ(loginFlags().canGetApNum, 1) << "铁拳阿强's gift";
    s.friends[2].getEnergy = 1;
    EXPECT_EQ(loginFlags().canGetApNum, 2);
    ask(17, 8, FieldWriter().text("p1005"));
    ask(17, 5, FieldWriter().text("p1001"));
    ASSERT_TRUE(has(17, 11)) << "a deleted friend's gift leaves the dot's count";
    FieldReader tip(out[indexOf(17, 11)].fields);
    EXPECT_EQ(tip.i32(), 1);
    EXPECT_EQ(tip.i32(), 1);
    const PlayerFlags flags = loginFlags();
    EXPECT_EQ(flags.friendRequestNum, 1);
    EXPECT_EQ(flags.canGetApNum, 1);
}

// An invitation is booked on the invited account, which lists it with the inviter's entry and can accept it.
TEST_F(Books, AnInvitationReachesTheInvitedAccount) {
    sandbox::PlayerState& rookie = server.account("rookie").player;
    rookie = sandbox::veteranPlayer();
    rookie.playerID = "30001";
    rookie.name = "新来的";
    sandbox::friendsStates().erase("rookie");
    sandbox::FriendsState& theirs = sandbox::friendsState("rookie");
    ask(17, 3, FieldWriter().text("30001"));
    ASSERT_TRUE(has(17, 3));
    ask(17, 3, FieldWriter().text("30001"));
    EXPECT_EQ(theirs.invites, std::vector<std::string>{veteran().playerID}) << "booked once";

    sandbox::Session other = connect();
    other.account = "rookie";
    out.clear();
    request(other, 17, 1, FieldWriter());
    ASSERT_TRUE(has(17, 1));
    FieldReader list(out[indexOf(17, 1)].fields);
    list.i32();
    list.i32();
    ASSERT_EQ(list.i32(), 1);
    EXPECT_EQ(list.text(), veteran().playerID);
    EXPECT_EQ(list.i16(), veteran().imageID);
    EXPECT_EQ(list.text(), veteran().name);
    EXPECT_EQ(list.i32(), veteran().level);

    // The rookie accepts the veteran: its friend row is the veteran's entry, and the veteran's next list holds the
    // rookie.
    out.clear();
    request(other, 17, 4, FieldWriter().text(veteran().playerID));
    EXPECT_TRUE(theirs.invites.empty());
    ASSERT_EQ(theirs.friends.size(), 1u);
    EXPECT_EQ(theirs.friends[0].id, veteran().playerID);
    const auto veteransFriends = [&] {
        ask(17, 1);
        FieldReader mine(out[indexOf(17, 1)].fields);
        mine.i32();
        mine.i32();
        for (int32_t n = mine.i32(); n > 0; --n) {
            mine.text();
            mine.i16();
            mine.text();
            for (int i = 0; i < 4; ++i) mine.i32();
        }
        for (int i = 0; i < 5; ++i) mine.i32();
        std::vector<std::string> ids;
        for (int32_t n = mine.i16(); n > 0; --n) {
            ids.push_back(mine.text());
            mine.i16();
            mine.text();
            for (int i = 0; i < 4; ++i) mine.i32();
            mine.i8();
            mine.i8();
            mine.flag();
            mine.text();
        }
        return ids;
    };
    const std::vector<std::string> listed = veteransFriends();
    EXPECT_EQ(std::ranges::count(listed, "30001"), 1) << "both lists";
    EXPECT_EQ(listed.size(), sandbox::friendsState("veteran").friends.size());

    // The veteran's gift to the rookie waits on the rookie's row, and the rookie collects it.
    sandbox::FriendsState& mine = sandbox::friendsState("veteran");
    mine.giveCur = 0;
    ask(17, 6, FieldWriter().text("30001"));
    ASSERT_TRUE(has(17, 6));
    ASSERT_EQ(theirs.friends.size(), 1u);
    EXPECT_EQ(theirs.friends[0].getEnergy, 1) << "the gift is on the rookie's books";
    const int32_t accepted = theirs.acceptCur;
    out.clear();
    request(other, 17, 7, FieldWriter().text(veteran().playerID));
    EXPECT_TRUE(has(17, 7));
    EXPECT_EQ(theirs.acceptCur, accepted + 1);
    EXPECT_EQ(theirs.friends[0].getEnergy, 0);

    // A friendship ended on one side ends on both.
    request(other, 17, 5, FieldWriter().text(veteran().playerID));
    EXPECT_TRUE(theirs.friends.empty());
    EXPECT_EQ(std::ranges::count(veteransFriends(), "30001"), 0);
}

// Two invitations crossed: one accept makes one friendship on each side and takes both invitations; the other's
// accept, and an accept of a player who is already a friend, book nothing more.
TEST_F(Books, CrossedInvitationsMakeOneFriendshipOnEachSide) {
    sandbox::PlayerState& rookie = server.account("rookie").player;
    rookie = sandbox::veteranPlayer();
    rookie.playerID = "30001";
    sandbox::friendsStates().erase("rookie");
    sandbox::FriendsState& theirs = sandbox::friendsState("rookie");
    sandbox::FriendsState& mine = sandbox::friendsState("veteran");
    const size_t friends = mine.friends.size(), invites = mine.invites.size();
    sandbox::Session other = connect();
    other.account = "rookie";
    ask(17, 3, FieldWriter().text("30001"));
    request(other, 17, 3, FieldWriter().text(veteran().playerID));
    ASSERT_EQ(mine.invites.size(), invites + 1);
    ASSERT_EQ(theirs.invites.size(), 1u);

    request(other, 17, 4, FieldWriter().text(veteran().playerID));
    ask(17, 4, FieldWriter().text("30001"));
    request(other, 17, 4, FieldWriter().text(veteran().playerID));
    const auto count = [](const sandbox::FriendsState& f, const std::string& id) {
        return std::ranges::count_if(f.friends, [&](const sandbox::FriendLink& l) { return l.id == id; });
    };
    EXPECT_EQ(count(mine, "30001"), 1);
    EXPECT_EQ(count(theirs, veteran().playerID), 1);
    EXPECT_EQ(mine.friends.size(), friends + 1);
    EXPECT_EQ(theirs.friends.size(), 1u);
    EXPECT_EQ(mine.invites.size(), invites) << "both invitations are answered";
    EXPECT_TRUE(theirs.invites.empty());

    // Friends already: a new invitation is not booked.
    ask(17, 3, FieldWriter().text("30001"));
    EXPECT_TRUE(theirs.invites.empty());
}

// The ladder's lists of one view: the ranking and the opponents, each as id and rank.
struct LadderView {
    std::vector<std::pair<std::string, int32_t>> ranking, opponents;
};
LadderView readLadder(const std::vector<uint8_t>& fields) {
    FieldReader in(fields);
    LadderView view;
    for (auto* list :
         {&view.ranking, static_cast<std::vector<std::pair<std::string, int32_t>>*>(nullptr), &view.opponents}) {
        for (int32_t n = in.i8(); n > 0; --n) {
            std::string id = in.text();
            in.i16();
            in.i8();
            const int32_t rank = in.i32();
            in.text();
            in.i16();
            in.i32();
            in.i32();
            if (list) list->push_back({std::move(id), rank});
        }
    }
    return view;
}

// Accounts stand on the ladder with the bots: each is in the other's ranking and, near enough, among its opponents;
// a won challenge swaps their ranks and the challenged account finds the fight among its records, not yet seen.
TEST_F(Books, AccountsStandOnTheLadderAndChallengeEachOther) {
    sandbox::Account& rookie = server.account("rookie");
    rookie.hasRole = true;
    rookie.player = sandbox::veteranPlayer();
    rookie.player.playerID = "30001";
    rookie.player.name = "新来的";
    sandbox::Session other = connect();
    other.account = "rookie";
    const std::string me = veteran().playerID;

    ask(13, 1);
    LadderView mine = readLadder(out[indexOf(13, 1)].fields);
    const auto rankIn = [](const std::vector<std::pair<std::string, int32_t>>& list, const std::string& id) {
        auto it = std::ranges::find_if(list, [&](const auto& e) { return e.first == id; });
        return it == list.end() ? -1 : it->second;
    };
    const int32_t foot = server.arena.players["rookie"].rank;
    EXPECT_EQ(foot, 61) << "below every bot and the veteran";
    // The rookie climbs to the place just below the veteran; the bot there takes the rookie's.
    for (sandbox::LadderBot& b : server.arena.bots)
        if (b.rank == 51) b.rank = foot;
    const int32_t rookieRank = server.arena.players["rookie"].rank = 51;
    ask(13, 1);
    mine = readLadder(out[indexOf(13, 1)].fields);
    EXPECT_EQ(rankIn(mine.ranking, me), 50) << "the ranking: the top fifty";
    EXPECT_EQ(rankIn(mine.opponents, "30001"), rookieRank) << "a crush row below the veteran";
    EXPECT_EQ(rankIn(mine.opponents, me), -1) << "never the player's own";

    out.clear();
    request(other, 13, 1, FieldWriter());
    EXPECT_EQ(rankIn(readLadder(out[indexOf(13, 1)].fields).opponents, me), 50);

    // The rookie's team board, as the veteran looks it up: its line-up's heroes.
    ask(13, 2, FieldWriter().text("30001"));
    FieldReader team(out[indexOf(13, 2)].fields);
    team.i32();
    EXPECT_EQ(team.text(), "30001");
    EXPECT_EQ(team.text(), "新来的");
    EXPECT_EQ(team.i8(), 4);
    const sandbox::HeroState* first = sandbox::lineUpOf(rookie.player)[0];
    ASSERT_TRUE(first);
    EXPECT_EQ(team.text(), first->name);
    team.i8();
    EXPECT_EQ(team.i32(), sandbox::heroPower(server, *first));
    EXPECT_EQ(team.i16(), first->iconID);
    const sandbox::HeroRow* row = server.tables.hero(first->code);
    ASSERT_TRUE(row);
    EXPECT_EQ(team.i16(), row->career) << "the career logo of the hero table";

    // The rookie challenges and wins: the ranks swap, and the veteran's books keep the record, with its dot.
    server.arena.players["veteran"].newRecords = false;
    out.clear();
    request(other, 13, 3, FieldWriter().i32(50));
    const std::vector<std::pair<int, int>> sentBack = commands();
    ASSERT_NE(std::ranges::find(sentBack, std::pair{13, 3}), sentBack.end()) << "the fight's set-up";
    request(other, 13, 9, FieldWriter().i32(50).i8(2).i32(0).i32(0).i32(30));
    EXPECT_EQ(server.arena.players["rookie"].rank, 50);
    EXPECT_EQ(server.arena.players["veteran"].rank, rookieRank);
    const sandbox::ArenaRecord& record = server.arena.players["veteran"].records.front();
    EXPECT_EQ(record.otherId, "30001");
    EXPECT_FALSE(record.won);
    EXPECT_EQ(record.rankState, 2) << "fell";
    EXPECT_EQ(record.change, rookieRank - 50);
    EXPECT_TRUE(loginFlags().pvpRecordRedBall);

    // The records board's count is a byte: a long past keeps only the newest fights, the defence just made first.
    const sandbox::ArenaRecord old = record;
    server.arena.players["veteran"].records.assign(130, old);
    server.arena.players["rookie"].attemptsLeft = 1;
    server.arena.players["rookie"].cooldownEnds = 0;
    out.clear();
    request(other, 13, 3, FieldWriter().i32(rookieRank));
    request(other, 13, 9, FieldWriter().i32(rookieRank).i8(1).i32(0).i32(0).i32(30));
    out.clear();
    ask(13, 13);
    FieldReader records(out[indexOf(13, 13)].fields);
    EXPECT_EQ(records.i8(), 20);
    EXPECT_EQ(records.text(), "30001");
    records.text();
    records.i16();
    EXPECT_TRUE(records.flag()) << "the veteran held its place";
    EXPECT_EQ(server.arena.players["veteran"].records.size(), 20u);
}

// The veteran moved to a place of the ladder, trading it with the one who held it.
void placeVeteran(sandbox::Sandbox& server, int32_t rank) {
    int32_t& mine = server.arena.players["veteran"].rank;
    for (sandbox::LadderBot& b : server.arena.bots)
        if (b.rank == rank) b.rank = mine;
    mine = rank;
}

// The opponents are the five places just above the player's and the next two below, in rank order; at either end of
// the ladder the other side makes up the seven. Higher places are further on: no lower level, more power.
TEST_F(Books, TheOpponentsAreThePlacesJustAboveAndTheNextBelowInRankOrder) {
    // The ranking, top first, reads like a ladder: each place below stands less far on than the one above.
    ask(13, 1);
    FieldReader in(out[indexOf(13, 1)].fields);
    int32_t lastRank = 0, lastLevel = std::numeric_limits<int32_t>::max(), lastPower = lastLevel;
    std::set<std::string> names;
    for (int32_t n = in.i8(); n > 0; --n) {
        const std::string id = in.text();
        in.i16();
        in.i8();
        const int32_t rank = in.i32();
        const std::string name = in.text();
        const int32_t level = in.i16(), power = in.i32();
        in.i32();
        EXPECT_EQ(rank, lastRank + 1) << "every place held once, in order";
        EXPECT_TRUE(names.insert(name).second) << name << " twice";
        if (id != veteran().playerID) {
            EXPECT_LT(level, lastLevel) << name;
            EXPECT_LT(power, lastPower) << name << ": no two places show one power";
            lastLevel = level;
            lastPower = power;
        }
        lastRank = rank;
    }
    EXPECT_EQ(lastRank, 50);
    const auto opponents = [&](int32_t rank) {
        placeVeteran(server, rank);
        ask(13, 1);
        std::vector<int32_t> ranks;
        for (const auto& [id, r] : readLadder(out[indexOf(13, 1)].fields).opponents) ranks.push_back(r);
        return ranks;
    };
    EXPECT_EQ(opponents(50), (std::vector<int32_t>{45, 46, 47, 48, 49, 51, 52})) << "the sample's own place";
    EXPECT_EQ(opponents(44), (std::vector<int32_t>{39, 40, 41, 42, 43, 45, 46})) << "after a climb, still some above";
    EXPECT_EQ(opponents(3), (std::vector<int32_t>{1, 2, 4, 5, 6, 7, 8}));
    EXPECT_EQ(opponents(1), (std::vector<int32_t>{2, 3, 4, 5, 6, 7, 8})) << "the top has only crush rows";
    EXPECT_EQ(opponents(60), (std::vector<int32_t>{53, 54, 55, 56, 57, 58, 59})) << "the foot has only challenges";
}

// At nine in the evening each account on the ladder in a band of the reward rules is mailed that band's reward, once
// a day; its session sees the mail button light, and the mail's attachments go into the books when claimed.
TEST_F(Books, TheDailyRankRewardComesByMailAtNineInTheEveningToEveryRankedAccount) {
    platform::setLocalOffsetSeconds(0);
    constexpr int64_t DAY = 1785542400;  // a local midnight
    const auto at = [&](int64_t day, int hour, int minute) {
        server.setClock(DAY + day * 86400 + hour * 3600 + minute * 60);
    };
    sandbox::Account& rich = server.account("rich");
    rich.hasRole = true;
    rich.player = sandbox::veteranPlayer();
    rich.player.playerID = "30002";
    server.account("rookie").hasRole = true;
    server.account("rookie").player = sandbox::newPlayer("新人");
    server.account("rookie").player.playerID = "30003";
    const auto dailyMails = [&](const std::string& account) {
        std::vector<sandbox::MailState> mails;
        for (const sandbox::MailState& m : server.account(account).player.mails)
            if (m.id.starts_with("pvp-day-")) mails.push_back(m);
        return mails;
    };
    const auto told = [&] { return std::ranges::count(commands(), std::pair{15, 6}); };

    at(0, 20, 59);
    ask(13, 1);
    const int32_t merit = server.arena.players["veteran"].merit;
    for (sandbox::LadderBot& b : server.arena.bots)
        if (b.rank == 1) b.rank = server.arena.players["rich"].rank;
    server.arena.players["rich"].rank = 1;
    EXPECT_TRUE(dailyMails("veteran").empty()) << "before nine";
    at(0, 21, 0);
    ask(13, 1);
    const std::vector<sandbox::MailState> mine = dailyMails("veteran");
    ASSERT_EQ(mine.size(), 1u);
    EXPECT_EQ(told(), 1) << "the veteran's session is told";
    const sandbox::MailState& m = mine.front();
    EXPECT_TRUE(m.appendix);
    EXPECT_FALSE(m.viewed);
    EXPECT_EQ(m.time, "08-01 21:00");
    EXPECT_NE(m.body.find("第50名"), std::string::npos) << m.body;
    EXPECT_EQ(m.gold, 30000) << "the 11-50 band";
    EXPECT_EQ(m.vcoin, 100);
    ASSERT_EQ(m.items.size(), 1u);
    EXPECT_EQ(m.items[0].code, 10020001);
    EXPECT_EQ(m.items[0].num, 2);
    ASSERT_EQ(dailyMails("rich").size(), 1u);
    EXPECT_EQ(dailyMails("rich").front().vcoin, 300) << "the top rank's band";
    EXPECT_TRUE(dailyMails("rookie").empty()) << "the foot of the ladder is past every band";
    // Every place earns its merit, the figure its entry shows; the foot's too.
    EXPECT_EQ(server.arena.players["veteran"].merit, merit + 120);
    EXPECT_NE(m.body.find("获得战功120"), std::string::npos) << m.body;
    const int32_t foot = server.arena.players["rookie"].rank;
    EXPECT_GT(foot, 60);
    EXPECT_EQ(server.arena.players["rookie"].merit, 220 - 2 * foot);
    // The merit held is pushed too, so that an open exchange shows it.
    ASSERT_EQ(std::ranges::count(commands(), std::pair{13, 4}), 1) << "the merit update";
    EXPECT_EQ(FieldReader(out[indexOf(13, 4)].fields).i32(), merit + 120);

    at(0, 23, 30);
    ask(13, 1);
    EXPECT_EQ(dailyMails("veteran").size(), 1u) << "once a day";
    EXPECT_EQ(server.arena.players["veteran"].merit, merit + 120);
    EXPECT_EQ(told(), 0);

    // Claimed: the gold coins, diamonds and potions are the account's.
    const int32_t coins = veteran().money, diamonds = veteran().gold, potions = stack(10020001);
    ask(15, 5, FieldWriter().text(m.id));
    EXPECT_EQ(veteran().money, coins + 30000);
    EXPECT_EQ(veteran().gold, diamonds + 100);
    EXPECT_EQ(stack(10020001), potions + 2);

    // The next evening pays again, by the rank held then.
    placeVeteran(server, 7);
    at(1, 21, 5);
    ask(13, 1);
    ASSERT_EQ(dailyMails("veteran").size(), 2u);
    EXPECT_NE(dailyMails("veteran").back().id, m.id);
    EXPECT_EQ(dailyMails("veteran").back().vcoin, 200) << "the 2-10 band";
    platform::setLocalOffsetSeconds(std::nullopt);
}

// Two new roles are two players, each with an id of its own.
TEST_F(Books, EveryNewRoleHasAPlayerIdOfItsOwn) {
    std::vector<std::string> ids;
    for (const char* name : {"new1", "new2"}) {
        sandbox::Session s = connect();
        s.account = name;
        server.account(name).hasRole = true;
        sandbox::PlayerModule::sendGoHome(server, s);
        ids.push_back(server.account(name).player.playerID);
    }
    EXPECT_NE(ids[0], ids[1]);
    EXPECT_NE(ids[0], veteran().playerID);
}

// At its limit the invitation stays and no friend is made; the module has no error reply, so no dialog opens.
TEST_F(Books, AnAcceptPastTheFriendLimitIsRefused) {
    sandbox::FriendsState& mine = sandbox::friendsState("veteran");
    mine.friendMax = static_cast<int32_t>(mine.friends.size());
    const size_t friends = mine.friends.size();
    ask(17, 4, FieldWriter().text("p1005"));
    EXPECT_TRUE(refusedWithoutWord(17, 4));
    EXPECT_EQ(mine.friends.size(), friends);
    EXPECT_EQ(std::ranges::count(mine.invites, "p1005"), 1);
    mine.friendMax = 50;
    ask(17, 4, FieldWriter().text("p1005"));
    EXPECT_TRUE(has(17, 4));
    EXPECT_EQ(mine.friends.size(), friends + 1);
}

// A player blocked twice, from two of their notes or the same one again, stands once on the blacklist.
TEST_F(Books, APlayerBlockedTwiceIsListedOnce) {
    sandbox::FriendsState& s = sandbox::friendsState("veteran");
    const size_t listed = s.blacklist.size();
    for (int time = 0; time < 2; ++time) {
        ask(17, 49, FieldWriter().text("p1002").text("小雪"));
        EXPECT_TRUE(has(17, 49));
    }
    EXPECT_EQ(std::ranges::count(s.blacklist, std::pair<std::string, std::string>{"p1002", "小雪"}), 1);
    EXPECT_EQ(s.blacklist.size(), listed + 1);
    ask(17, 48);
    ASSERT_TRUE(has(17, 48));
    EXPECT_EQ(FieldReader(out[indexOf(17, 48)].fields).i32(), static_cast<int32_t>(listed + 1));
}

}  // namespace
