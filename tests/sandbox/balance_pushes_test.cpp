// Every action that moves a balance the top bar shows tells the client before its answer: the top-bar refresh, and
// the pack's push for what went into it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "sandbox/modules.h"
#include "support/sandbox_replies.h"

namespace {

using sandbox::FieldWriter;
namespace wire = sandbox::wire;

// Command number looked for in frames of module wire::PACK; only a row with a packCode needs such
// a frame.
constexpr int PACK_UPDATE = 3;
constexpr int32_t POTION = 10030001;

// Frames land in `out` in the order they are written, so a position in it stands for time. Each
// test clears `out` before the request it measures, or positions would count frames of earlier
// requests.
class BalancePushes : public SandboxFrames {
  protected:
    // Looked up anew at each call, so a read after a request sees the balance which that request
    // left.
    sandbox::PlayerState& player() { return server.account("veteran").player; }
    // Where the first frame of that module and command stands, or -1.
    int indexOf(int module, int command) const {
        for (size_t i = 0; i < out.size(); ++i) {
            if (out[i].module == module && out[i].command == command) return static_cast<int>(i);
        }
        // -1 is smaller than any real position, so "refresh before answer" alone would pass with
        // no refresh at all; callers check for presence first.
        return -1;
    }
};

TEST_F(BalancePushes, EachActionThatMovesABalancePushesTheTopBarBeforeItsAnswer) {
    // One row is one action. `balance` is a function because rows watch different fields (gold,
    // life, bossMoney, cityMoney), and `delta` is signed, negative for spending. The answer can
    // have another module or command than the request: the helper's energy is asked with FRIEND 12
    // and answered with FRIEND 7.
    struct Case {
        const char* what;
        std::function<void()> prepare;
        int module, command;
        FieldWriter fields;
        std::function<int32_t()> balance;
        int32_t delta;
        int answerModule = 0, answerCommand = 0;  // the action's own answer, when it has one
        int32_t packCode = 0;                     // an item it puts in the pack
    };
    sandbox::Sandbox& s = server;
    auto diamonds = [&] { return player().gold; };
    // Prices inside the deltas are read while this table is built, before any row's request runs.
    // The rows then share one sandbox and one veteran, so a row's effects carry over to those
    // below it.
    const Case cases[] = {
        {"the online reward", [&] { sandbox::eventsState("veteran").onlineAt = s.now() - 1; }, wire::ACTION,
         wire::CMD_ACTION_GET_ONLINE_AWARD, FieldWriter(), diamonds, 20, wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM},
        {"a gift code", [] {}, wire::ACTION, wire::CMD_ACTION_GET_CODE, FieldWriter().text("VETERAN888"), diamonds, 100,
         wire::PACK, wire::CMD_MUCH_AWARD_NAME_NUM},
        {"a paid world line", [&] { sandbox::setChatCounts(s, "veteran", 0, 5); }, wire::CHAT, 2,
         FieldWriter().i8(1).text("大家好").text(""), diamonds, -5, wire::CHAT, 2},
        {"a friend's energy", [] {}, wire::FRIEND, 7, FieldWriter().text("p1001"), [&] { return player().life; }, 20,
         wire::FRIEND, 7},
        {"the helper's energy", [] { sandbox::friendsState("veteran").helperIsFriend = 1; }, wire::FRIEND, 12,
         FieldWriter(), [&] { return player().life; }, 20, wire::FRIEND, 7},
        {"an all-server award", [] {}, wire::LIST, 7, FieldWriter().i32(1), diamonds, 50, wire::LIST, 7},
        {"the fund", [] {}, wire::ACTION, wire::CMD_ACTION_BUY_FUNDS, FieldWriter(), diamonds,
         -sandbox::fundOffer().price, wire::ACTION, wire::CMD_ACTION_BUY_FUNDS},
        {"a gold trade's diamonds", [] {}, wire::VALUEADD, wire::CMD_GET_MONEY, FieldWriter(), diamonds,
         -s.shop.tradeDiamonds(0), wire::VALUEADD, wire::CMD_GET_MONEY},
        {"goods for world-boss coins", [&] { player().bossMoney = 500; }, wire::VALUEADD, wire::CMD_SHOP_BUY,
         FieldWriter().i32(4).i32(1), [&] { return player().bossMoney; }, -400, wire::VALUEADD, wire::CMD_SHOP_BUY},
        {"the camp war's cooldown", [&] { s.war.members["veteran"].cooldownEnds = s.now() + 100; }, wire::WAR,
         wire::CLEAR_CD, FieldWriter(), diamonds, -s.war.clearPrice, wire::WAR, wire::CLEAR_CD},
        // The own camp's first city sells.
        {"a city's good", [] {}, wire::WAR, wire::BUY_ITEM, FieldWriter().i32(1).i32(2),
         [&] { return player().cityMoney; }, -2 * s.war.good.price, wire::WAR, wire::BUY_ITEM, POTION},
    };
    for (const Case& c : cases) {
        // Has to run before the balance is read, since it may set that balance: the world-boss row
        // puts 500 coins in, `before` is 500, and a delta of -400 expects 100.
        c.prepare();
        const int32_t before = c.balance();
        const int32_t potions = sandbox::stackCount(player(), POTION);
        out.clear();
        request(session, c.module, c.command, c.fields);
        EXPECT_EQ(c.balance(), before + c.delta) << c.what;
        const int top = indexOf(wire::ACHIEVE, wire::C_UPDATE_TOP);
        EXPECT_GE(top, 0) << c.what << ": no top-bar refresh";
        const int answer = indexOf(c.answerModule, c.answerCommand);
        EXPECT_GE(answer, 0) << c.what << ": no answer";
        EXPECT_LT(top, answer) << c.what << ": the refresh comes after the answer";
        if (c.packCode != 0) {
            // The baseline was counted for POTION and the 2 is fixed, so a row with a packCode has
            // to use that item and buy two of it.
            EXPECT_EQ(sandbox::stackCount(player(), c.packCode), potions + 2) << c.what << ": into the pack";
            EXPECT_GE(indexOf(wire::PACK, PACK_UPDATE), 0) << c.what << ": no pack push";
        }
    }
}

// An order paid on the player's connection: the diamonds and the top bar follow before the recharge list.
TEST_F(BalancePushes, ARechargeCreditsThroughTheTopBar) {
    FieldWriter order;
    // The order is fifteen texts; only the eighth, the package 101, differs from the filler.
    for (int i = 0; i < 15; ++i) order.text(i == 7 ? "101" : "x");
    request(session, wire::CHARGE, wire::C_CHARGE, order);
    const auto reply = std::find_if(out.begin(), out.end(), [](const SandboxFrame& f) {
        return f.module == wire::CHARGE && f.command == wire::C_CHARGE;
    });
    // Stops the test here, as the end iterator must not be dereferenced below.
    ASSERT_NE(reply, out.end());
    sandbox::FieldReader in(reply->fields);
    // Copied out before `out` is cleared, which invalidates `reply`; the payment below names the
    // order by this id.
    const std::string id = in.text();
    const int32_t before = player().gold;
    out.clear();
    request(session, wire::CHARGE, wire::C_ANDROID_CHARGE, FieldWriter().text("paid:" + id));
    EXPECT_GT(player().gold, before);
    const int top = indexOf(wire::ACHIEVE, wire::C_UPDATE_TOP);
    ASSERT_GE(top, 0);
    // Also fails when the recharge list never comes: its position is then -1, and `top` is at
    // least 0.
    EXPECT_LT(top, indexOf(wire::VALUEADD, wire::CMD_VIEW_CHARGE));
}

}  // namespace

namespace {

// These requests put up the client's waiting overlay; a refusal's dialog alone would stay under it.
TEST_F(BalancePushes, APromotionRefusedShowsItsWordAndEndsTheWait) {
    struct Case {
        const char* what;
        int module, command;
        FieldWriter fields;
        const char* word;
    };
    const Case cases[] = {
        {"the day's reward before any recharge", wire::VALUEADD, wire::CMD_GET_DAY_CHARGE_AWARD, FieldWriter(),
         "今日尚未充值"},
        {"a fund row that is not there", wire::ACTION, wire::CMD_ACTION_GET_FUNDS_AWARD, FieldWriter().i32(9999),
         "条件未达成"},
        {"a cumulative gift that is not there", wire::ACTION, wire::CMD_ACTION_GET_CHARGE_GIFT, FieldWriter().i32(9999),
         "累计充值未达到"},
    };
    // The first row's refusal rests on this; the other two are refused for the id 9999.
    sandbox::promotionsState("veteran").rechargedToday = false;
    for (const Case& c : cases) {
        out.clear();
        request(session, c.module, c.command, c.fields);
        const int dialog = indexOf(wire::TOP, wire::CMD_UISYSTEM);
        // Must stop the test, because a -1 cast to size_t would index far outside `out`.
        ASSERT_GE(dialog, 0) << c.what;
        sandbox::FieldReader in(out[static_cast<size_t>(dialog)].fields);
        // Skips the byte that stands before the dialog's text; without this read the text would be
        // read from the wrong place.
        in.i8();
        EXPECT_EQ(in.text(), c.word) << c.what;
        EXPECT_GE(indexOf(wire::TOP, wire::REMOVE_WAIT_PANEL), 0) << c.what << ": the overlay stays";
    }
}

}  // namespace
