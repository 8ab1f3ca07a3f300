// Short rounds as the veteran over the real client and sandbox: after each claim or charge the top bar and the pack
// show what the sandbox's books hold, and the books hold what the screen shows.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "framework/net/command_config.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/events/qian_dao_tip.h"
#include "game/explore/explore_default_view.h"
#include "game/explore/explore_reward_tips.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/mail/mail_tip.h"
#include "game/mail/mail_tip1.h"
#include "game/recruit/exchange_tips.h"
#include "game/tasks/task_tips.h"
#include "game/tower/clear_up_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "sandbox/task_state.h"
#include "support/books_journey.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;
// Item codes, used as keys both for the pack on the screen and for the sandbox's books.
constexpr int32_t TICKET = 10020014, POTION = 10020001, ENERGY_POTION = 10030001;

// Each round plays one claim or charge and checks its own sums; the parameterised test below
// compares bar and pack afterwards. The methods are public because the ROUNDS table takes their
// addresses from outside the class.
class BooksRounds : public BooksJourney {
  public:
    // A reference to the live state, so a balance has to be copied into a local before the tap
    // that changes it.
    sandbox::PlayerState& veteran() { return server().account("veteran").player; }
    void tapBar(TitleUI::Button which, const std::string& what) {
        const display::Node* node = TitleUI::getInstance().button(which);
        // The dereference below relies on stop() not returning.
        if (!node) stop(what + " does not exist");
        tapNode(*node, what);
    }
    // Takes a lookup instead of a node because the node may not exist yet: the lookup is polled
    // until it finds one, then asked again for the tap.
    void tapOn(const std::function<display::Node*()>& node, const std::string& what) {
        until([&] { return node() != nullptr; }, what);
        tapNode(*node(), what);
    }

    // Today's sign-in: its coins and tickets.
    void signIn() {
        tapBar(TitleUI::Button::SignIn, "the sign-in button");
        QianDaoTip& board = QianDaoTip::getInstance();
        until([&] { return board.initLoadFinished; }, "the sign-in board");
        const int32_t coins = veteran().money;
        tapOn([&] { return TestAccess::claimButton(board); }, "the claim button");
        untilSent(C::TYPE_ACTION, C::CMD_ACTION_CHOOSE_REGIST_AWARD);
        // The sent request alone does not show that the claim was answered; the claim button going
        // away does, and only then are the coins compared.
        until([&] { return TestAccess::claimButton(board) == nullptr; }, "the claimed row goes");
        EXPECT_EQ(veteran().money, coins + 1000) << "the first day's coins";
    }
    // The arena mail's attachments: coins, diamonds and potions.
    void claimMail() {
        tapBar(TitleUI::Button::Mail, "the mail button");
        until([] { return MailTip::getInstance().initLoadFinished; }, "the mail board");
        tapOn([] { return TestAccess::row(MailTip::getInstance(), 0); }, "the first row");
        until([] { return MailTip1::getInstance().initLoadFinished; }, "the mail detail");
        // A press too soon after the opening can be refused, so the claim waits 300 ms.
        waitMs(300);
        // In the books, money holds the coins and gold the diamonds.
        const int32_t coins = veteran().money, diamonds = veteran().gold;
        tapText("领取");
        untilSent(C::TYPE_MAIL, C::CMD_GET_MAIL);
        until([] { return !MailTip1::getInstance().initLoadFinished; }, "the detail closes");
        EXPECT_EQ(veteran().money, coins + 30000) << "the attachment's coins";
        EXPECT_EQ(veteran().gold, diamonds + 100) << "and diamonds";
    }
    // A button of the menu, which stands behind its toggle until that opens it.
    void tapMenu(TitleUI::Button which, const std::string& what) {
        // Visibility is read only once the menu has had time to settle. The toggle is tapped only
        // if the button is hidden, since a tap on an open menu would close it; the second wait
        // lets the menu finish opening.
        waitMs(1100);
        if (!TitleUI::getInstance().button(which)->visible()) {
            tapBar(TitleUI::Button::Toggle, "the menu toggle");
            waitMs(1100);
        }
        tapBar(which, what);
    }
    // A finished daily task's coins and diamonds.
    void claimDailyTask() {
        tapMenu(TitleUI::Button::Tasks, "the tasks button");
        until([] { return TaskTips::getInstance().initLoadFinished; }, "the daily task board");
        const int32_t coins = veteran().money, diamonds = veteran().gold;
        tapPicture("icon609_task.png");
        // The tap goes to a picture, not to a chosen task, so the id of the claimed task is read
        // back from the request the client sent.
        const int32_t id = sandbox::FieldReader(untilSent(C::TYPE_ACHIEVE, C::C_GET_EVERY_TASK_AWARD).fields).i32();
        until([] { return TestAccess::rowCount(TaskTips::getInstance()) == 2; }, "the list without the claimed task");
        // The expected gain comes from the claimed task's own entry, so no sum is fixed here.
        for (const sandbox::DailyTaskState& task : sandbox::taskState(server(), "veteran").daily) {
            if (task.id != id) continue;
            EXPECT_TRUE(task.claimed);
            EXPECT_EQ(veteran().money, coins + task.money) << "the task's coins";
            EXPECT_EQ(veteran().gold, diamonds + task.gold) << "and diamonds";
        }
    }
    // What the third region gathered in its 23 hours out: coins, diamonds and tickets.
    void collectExploration() {
        until([] { return TitleUI::getInstance().menuState() == 3; }, "home with the menu open");
        tapNode(*HomeView::getInstance().exploreBtn, "the exploration entry");
        ExploreDefaultView& screen = ExploreDefaultView::getInstance();
        until([&] { return screen.initLoadFinished; }, "the exploration screen");
        // Regions count from zero, so index 2 is the third.
        tapNode(*TestAccess::regionButton(screen, 2), "the third region's reward button");
        ExploreRewardTips& board = ExploreRewardTips::getInstance();
        // The board can finish loading before its rewards are shown, so the wait also asks for a
        // cell. The same count falling to 0 later tells that the claim was answered.
        until([&] { return board.initLoadFinished && TestAccess::cells(board) > 0; }, "the reward board");
        waitMs(300);
        const int32_t coins = veteran().money;
        tapNode(*TestAccess::collectButton(board), "the collect button");
        untilSent(C::TYPE_JUNGLE, C::JUNGLE_ACHIEVE_AWARD);
        until([&] { return TestAccess::cells(board) == 0; }, "the board redrawn empty");
        EXPECT_GT(veteran().money, coins) << "the gathered coins";
    }
    // The arena: the challenge cooldown cleared for diamonds, then two energy potions for merit.
    void arena() {
        // Set before the arena opens, so that the screen comes up with a cooldown left to clear.
        server().arena.players["veteran"].cooldownEnds = server().now() + 300;
        tapMenu(TitleUI::Button::Arena, "the arena button");
        HightLadderUIView& view = HightLadderUIView::getInstance();
        until([&] { return view.initLoadFinished; }, "the arena", 1200);
        waitMs(300);
        const int32_t diamonds = veteran().gold;
        tapPicture("icon400_highladder.png");
        until([this] { return shows("钻石清除CD？"); }, "the clear dialog");
        waitMs(300);
        tapText("确定");
        untilSent(C::TYPE_PVP, C::PVP_CLEAR_CD);
        until([&] { return view.isRedTip; }, "the cleared cooldown");
        EXPECT_EQ(veteran().gold, diamonds - server().arena.clearCost);
        // Checked here too, because the test's own bar check comes only after the merit exchange.
        expectBarHoldsBooks("clearing the cooldown");

        const int32_t merit = server().arena.players["veteran"].merit;
        tapPicture("icon001_highladder.png");
        HightLadderExchangeUIView& exchange = HightLadderExchangeUIView::getInstance();
        until([&] { return exchange.initLoadFinished; }, "the merit exchange");
        waitMs(300);
        tapNode(*TestAccess::cellAt(exchange, 0), "the energy potions");
        ExchangeTips& board = ExchangeTips::getInstance();
        until([&] { return board.initLoadFinished; }, "the quantity board");
        tapNode(*TestAccess::countButton(board, true), "plus");
        tapText("兑换");
        untilSent(C::TYPE_PVP, C::PVP_AWARD_CHANGE);
        // The quantity starts at one and a single tap on plus makes it two, hence twice the price:
        // a merit of 500 and a price of 30 would leave 440.
        const int32_t left = merit - 2 * server().arena.goods[0].price;
        until([&] { return shows("我的战功：" + std::to_string(left)); }, "the merit after the exchange");
        EXPECT_EQ(server().arena.players["veteran"].merit, left);
    }
    // The tower: a sweep finished at once for diamonds, then the clear reward claimed.
    void tower() {
        until([] { return TitleUI::getInstance().menuState() == 3; }, "home with the menu open");
        tapNode(*HomeView::getInstance().clearBtn, "the purification button");
        ClearUpView& view = ClearUpView::getInstance();
        until([&] { return view.initLoadFinished; }, "the tower screen");
        waitMs(300);
        tapNode(*TestAccess::actionButton(view), "the sweep button");
        until([this] { return shows("是否确定扫荡至7层"); }, "the sweep question");
        waitMs(400);
        tapText("确定");
        // One button serves the whole sweep, and its label tells the stage: sweep, then
        // FAST_SWEEP, then CLAIM. Each tap waits for the label of its stage, or it would act on
        // the previous one.
        until([&] { return TestAccess::actionLabel(view) == ClearUpView::FAST_SWEEP; }, "the fast sweep button");
        const int32_t diamonds = veteran().gold;
        tapNode(*TestAccess::actionButton(view), "the fast sweep button");
        until([this] { return shows("花费20钻石立即完成扫荡？"); }, "the server's fast sweep question");
        waitMs(400);
        tapText("确定");
        until([&] { return TestAccess::actionLabel(view) == ClearUpView::CLAIM; }, "the claim button");
        // The charge is taken from the sandbox's own cost, which has to agree with the 20 in the
        // question above.
        EXPECT_EQ(veteran().gold, diamonds - sandbox::towerState("veteran").fastCost);
        expectBarHoldsBooks("the fast sweep");
        tapNode(*TestAccess::actionButton(view), "the claim button");
        untilSent(C::TYPE_CLEAN, C::CLEAN_GET_AWARD);
        until([this] { return shows("获得 经验药水X5 "); }, "the reward toast");
        // Zero marks the reward as taken in the books.
        EXPECT_EQ(sandbox::towerState("veteran").isReward, 0);
    }
};

struct Round {
    const char* name;
    // A pointer to member, so the table needs no fixture object; the test binds it to its own
    // instance.
    void (BooksRounds::*act)();
    std::vector<int32_t> codes;  // the stacks the round gives
};

// GoogleTest finds this by argument-dependent lookup and prints the round's name for the parameter
// instead of its raw bytes.
void PrintTo(const Round& round, std::ostream* os) {
    *os << round.name;
}

// A round with an empty list, such as DailyTask, skips the stack checks and is held to its own
// sums and the bar.
const Round ROUNDS[] = {
    {"SignIn", &BooksRounds::signIn, {TICKET}},
    {"MailAttachments", &BooksRounds::claimMail, {POTION}},
    {"DailyTask", &BooksRounds::claimDailyTask, {}},
    {"Exploration", &BooksRounds::collectExploration, {TICKET}},
    {"Arena", &BooksRounds::arena, {ENERGY_POTION}},          // merit goods
    {"Tower", &BooksRounds::tower, {POTION, ENERGY_POTION}},  // the clear reward
};

// Adds the parameter to the fixture that holds the rounds; deriving from it is what lets a table
// entry be called on this object.
class BooksRound : public BooksRounds, public ::testing::WithParamInterface<Round> {};

TEST_P(BooksRound, TheBarAndThePackHoldWhatTheBooksHoldAfterTheClaim) {
    const Round& round = GetParam();
    enterAsVeteran();
    // Taken before the round runs; before[i] belongs to codes[i], so both lists keep the same
    // order.
    std::vector<int32_t> before;
    for (int32_t code : round.codes) before.push_back(booksCount(code));
    (this->*round.act)();
    expectBarHoldsBooks(round.name);
    for (size_t i = 0; i < round.codes.size(); ++i) {
        const int32_t code = round.codes[i];
        // The pack may catch up later than the books, hence the wait. Equality would also hold if
        // nothing had been given, so the next check asks for growth.
        until([&] { return packCount(code) == booksCount(code); }, "the pack holds the books' stack");
        EXPECT_GT(booksCount(code), before[i]) << code << " was given";
    }
    waitMs(300);
    shot(std::string("books_round_") + round.name);
}

// The round's name becomes the end of the test name, as in Claims/BooksRound.<test>/SignIn, so
// names in the table must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Claims, BooksRound, ::testing::ValuesIn(ROUNDS),
                         [](const ::testing::TestParamInfo<Round>& round) { return std::string(round.param.name); });

}  // namespace
