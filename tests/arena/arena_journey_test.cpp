// The arena screen over a real connection to the sandbox: the ladder, the cooldown, attempts and the records.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "display/stage.h"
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
#include "framework/screens/time_trigger.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/scroll_controller.h"
#include "game/arena/check_prophet_tip.h"
#include "game/arena/check_pvp_reward_tip.h"
#include "game/arena/check_team_tip.h"
#include "game/arena/fight_record_tips.h"
#include "game/arena/high_ladder_handler.h"
#include "game/arena/hight_ladder_exchange_ui_view.h"
#include "game/arena/hight_ladder_rank_ui_view.h"
#include "game/arena/hight_ladder_ui_view.h"
#include "game/arena/pvp_extrareward.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/player_messages.h"
#include "game/data/data_config.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/screen/fight_account_view.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/tool_tip.h"
#include "game/login/pre_load_ui.h"
#include "game/mail/mail_tip.h"
#include "game/recruit/exchange_tips.h"
#include "sandbox/arena_state.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/layout_checks.h"
#include "support/sandbox_replies.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

// Each test calls connect() first, then changes the sandbox's state, then opens the arena.
// connect() replaces the account's whole player, so diamonds or a line-up given before it would be
// lost, and the ladder has to be asked for after the changes so that its reply carries them. The
// account's key is the empty string throughout, in the sandbox's accounts and in its arena players
// alike.
class Arena : public Journey {
  protected:
    // The packaged tables, as the login's loading leaves them: a fight needs its skill rows.
    static void parseTables() {
        // The ASSERT macros return from the function they stand in, so a helper that uses them has
        // to return void. The message points to the runner because the tables' directory comes
        // only from the environment.
        const char* dir = std::getenv("LASTLANE_PACKAGE");
        ASSERT_TRUE(dir) << "LASTLANE_PACKAGE is not set: run through ./test";
        // Each table is read as raw bytes, in binary mode so that no byte is translated, and
        // unpacked before parsing. A file that does not open yields an empty byte vector, which
        // still goes through readPackedText.
        DataConfig::parseAll([dir](std::string_view url) -> std::optional<std::string> {
            std::ifstream in(std::filesystem::path(dir) / url, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return readPackedText(bytes);
        });
    }
    // The veteran's line-up under this connection's account.
    void asVeteran() {
        // The assignment overwrites every field of the account's player, its id included. The id
        // is therefore copied out first and put back afterwards, so the connection keeps the
        // "fighter" that connect() gave it while heroes and level come from the veteran.
        sandbox::PlayerState& p = server().account("").player;
        const std::string id = p.playerID;
        p = sandbox::veteranPlayer();
        p.playerID = id;
    }
    void connect() {
        // The socket is opened from the first-screen callback, so the client is already running
        // when it connects. AppBase is initialised only after the connection stands.
        start({.firstScreen = [this] { SocketManager::getInstance().initSocket("127.0.0.1", server().gamePort()); }});
        until([] { return SocketManager::getInstance().isNetConnected(); }, "connected to the sandbox");
        AppBase::getInstance().init();
        // A role as a player has it at the arena's door: the new role's hero in its line-up.
        sandbox::Account& account = server().account("");
        // The role is written straight into the sandbox's books, with no login exchange. The id
        // set here is the one asVeteran() later preserves.
        account.hasRole = true;
        account.player = sandbox::newPlayer("斗士");
        account.player.playerID = "fighter";
        // What its login would have left on the client: the post-login state, read and applied as the login reads it.
        sandbox::Session login;
        std::vector<uint8_t> written;
        // This session writes into a local buffer instead of the socket. The go-home reply is thus
        // built by the sandbox's own code but never travels over the connection, and the client
        // state it sets is complete when connect() returns, with no waiting.
        login.write = [&written](std::vector<uint8_t> bytes) {
            written.insert(written.end(), bytes.begin(), bytes.end());
        };
        login.owner = &server();
        login.account = "";
        sandbox::PlayerModule::sendGoHome(server(), login);
        const std::vector<SandboxReply> frames = splitFrames(written);
        // Replies are found by the module's type with the 0x8000 bit set, together with the
        // command. The null check has to come before the next line, which dereferences the reply's
        // body.
        const SandboxReply* state = findReply(frames, 0x8000 | CommandConfig::TYPE_PLAYER, CommandConfig::GO_HOME);
        ASSERT_NE(state, nullptr);
        MyHomeHandler::applyGoHome(readGoHome(*state->body));
        // The shared library, as the preload leaves it.
        loadLibraryAsPreloaded();
        loadIconAtlases();
    }
    // The wait is for the arena view itself. When the exchange's go-to flag is set, the same
    // request ends on another screen, so the exchange test sends it by hand and waits for that
    // screen instead.
    void openArena() {
        HighLadderHandler::getInstance().sendOpenLadder();
        until([] { return HightLadderUIView::getInstance().initLoadFinished; }, "the arena");
    }
};

// One whole challenge is followed from the tap to the board after it: request, automatic fight,
// uploaded statistics, result screen, fresh ladder, best rank board. The tables are parsed before
// the fight needs them, and the veteran's line-up is put in before the ladder is read.
TEST_F(Arena, AChallengeFightsByItselfUploadsBothSidesAndComesBackWithTheBestRankBoardOnce) {
    parseTables();
    connect();
    asVeteran();
    openArena();
    HightLadderUIView& arena = HightLadderUIView::getInstance();
    ASSERT_FALSE(arena.rows().empty());
    // Copied by value, because the arena is left and opened again before the last checks, which
    // still compare with the rank and id the row had when it was tapped.
    const LadderEntry first = *arena.rows().front().entry;
    // The books are held by reference and so show the live state after the fight, while the best
    // rank, the diamonds and the mail count are copied now as the values to compare with.
    const sandbox::PlayerState& books = server().account("").player;
    const int32_t bestBefore = server().arena.players[""].best, diamondsBefore = books.gold;
    const size_t mailsBefore = books.mails.size();
    tapNode(*arena.rows().front().button, "the first row's challenge button");
    const sandbox::Request& challenge = untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_FIGHT);
    EXPECT_EQ(sandbox::FieldReader(challenge.fields).i32(), first.sortRank);
    FightView& fight = FightView::getInstance();
    EXPECT_EQ(fight.enemyID, first.playerID);
    EXPECT_EQ(fight.enemySortRank, first.sortRank);

    until([&] { return fight.initLoadFinished; }, "the fight screen", 600);
    EXPECT_EQ(fight.isDuplicate, FightConfig::PVP);
    EXPECT_EQ(fight.duplicateModel, FightConfig::GENERAY);
    EXPECT_EQ(fight.curMapUrlIndex, HightLadderUIView::MAP_ID);
    EXPECT_EQ(fight.allFCounts, 1);
    EXPECT_TRUE(shows("竞技场仅可以自动战斗"));
    ASSERT_NE(TestAccess::maskDespText(fight), nullptr);
    const display::Node& band = *TestAccess::maskDespText(fight);
    EXPECT_NEAR(band.x() + band.width() / 2, AppConfig::AppHALFW, 1) << "the band's text stands in the middle";
    waitMs(1500);
    shot("arena_fight");

    // Nothing is tapped during the fight: it has to run to its end by itself, so this wait gets a
    // far larger limit, 40 * 240 = 9600, than the 600 for loading the screen.
    const sandbox::Request& upload = untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_FIGHT_NEXT, 40 * 240);
    // The fields are read strictly in the order they were written. The two loops must skip exactly
    // 4 * 11 = 44 and 3 * 11 = 33 numbers, or the enemy count and the time after them would be
    // read from the wrong place. A change to the size of a statistics block has to be made in both
    // loops.
    sandbox::FieldReader in(upload.fields);
    EXPECT_EQ(in.i32(), first.sortRank);
    EXPECT_EQ(in.i8(), 2) << "the line-up beats the bot's three before the time runs out";
    EXPECT_EQ(in.i32(), 4) << "one statistics block per hero of the line-up";
    for (int i = 0; i < 4 * 11; ++i) in.i32();
    EXPECT_EQ(in.i32(), 3) << "one per enemy hero";
    for (int i = 0; i < 3 * 11; ++i) in.i32();
    EXPECT_GT(in.i32(), 1000) << "the time since the challenge";
    in.end();

    FightAccountView& result = FightAccountView::getInstance();
    until([&] { return result.initLoadFinished; }, "the result screen");
    EXPECT_TRUE(TestAccess::wonLayout(result));
    ASSERT_TRUE(PVPExtrareward::getInstance().data);
    // The flag is set while the result screen stands and the board is still to come. It is checked
    // again after the board has opened, when it must have dropped.
    EXPECT_TRUE(PVPExtrareward::getInstance().data->isExtraTIP);
    EXPECT_EQ(PVPExtrareward::getInstance().data->newRank, first.sortRank);
    // The shot waits out the stars' pop-in (1000 ms), in which a star is three times its size.
    waitMs(1100);
    shot("arena_fight_result");
    waitMs(1500);
    tapText("确定");
    // Confirming the result asks the server for the ladder anew, since the fight has changed the
    // ranks. Only with that reply do the arena and then the best rank board load.
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_VIEW);
    until([&] { return arena.initLoadFinished; }, "the arena again");
    until([] { return PVPExtrareward::getInstance().initLoadFinished; }, "the best rank board");
    EXPECT_TRUE(shows("我的排名 " + std::to_string(first.sortRank)));
    waitMs(300);  // the arena's tab panel slides in over 200 ms
    shot("arena_best_rank_after_fight");
    EXPECT_FALSE(PVPExtrareward::getInstance().data->isExtraTIP) << "shown once";
    // The board names the best held before the fight and the rise to the rank reached, as the books hold them; the
    // diamonds it names wait in the mail, as the reward rules say.
    const PVPExtrarewardData& shown = *PVPExtrareward::getInstance().data;
    EXPECT_EQ(shown.maxRank, bestBefore);
    EXPECT_EQ(server().arena.players[""].best, first.sortRank);
    // A smaller rank is a better one, so the rise is the old best minus the new. A best of 50
    // followed by rank 45, for example, would read 5.
    EXPECT_TRUE(shows("(   " + std::to_string(bestBefore - first.sortRank) + ")"));
    EXPECT_EQ(books.gold, diamondsBefore);
    // Exactly one mail has been added, so the last one is the reward. The assertion also guards
    // the back() call on the next line.
    ASSERT_EQ(books.mails.size(), mailsBefore + 1);
    EXPECT_EQ(books.mails.back().vcoin, shown.coin);
    ASSERT_TRUE(MailTip::getInstance().data);
    EXPECT_EQ(MailTip::getInstance().data->mailState, MailTip::ISNEW) << "the mail's push";
}

// Giving up has to leave two traces absent: no result upload, and no ladder request while the
// player's level is below the arena's. Both are shown by counting the requests the sandbox
// received.
TEST_F(Arena, AGivenUpFightSendsNoResultAndReturnsOnlyWhenTheArenaIsOpen) {
    // The limit is set before the challenge so that the fight is still going on when the exit is
    // sent. A fight that reached its end would upload its result, and the last check wants no
    // upload at all.
    sandbox::arenaTimeLimit = 600;
    parseTables();
    connect();
    asVeteran();
    openArena();
    // The challenge goes straight through the handler with the first row's rank, because the
    // button's path is covered by the test before.
    HighLadderHandler::getInstance().sendToPVPFight(HightLadderUIView::getInstance().rows().front().entry->sortRank);
    FightView& fight = FightView::getInstance();
    until([&] { return fight.initLoadFinished; }, "the fight screen", 600);
    // The arena is closed for this player: the quit reply toasts its opening level and asks for nothing.
    TitleUI::getInstance().data.expLevel = 1;
    // The function list is replaced by a single entry that opens the arena at level 20. With the
    // player's level set to 1 just above, the arena counts as closed, and the 20 is what the toast
    // must name.
    TitleUI::getInstance().data.funcs = std::vector<UnlockEntry>{{.code = GameConfig::FUN_PVP, .openLevel = 20}};
    // Counted before the exit is sent, because opening the arena has already made such a request.
    // The comparison comes after the toast, which shows that the quit reply has been handled and
    // that a new ladder request would have gone out by then.
    const int32_t ladders = sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_VIEW);
    MyHomeHandler::getInstance().sendExitFight();
    untilSent(CommandConfig::TYPE_PLAYER, CommandConfig::MAP_NPC_QUIT_FIGHT);
    until([this] { return shows("20级开启"); }, "the opening level toast");
    EXPECT_EQ(sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_VIEW), ladders);
    EXPECT_EQ(sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_FIGHT_NEXT), 0);
}

TEST_F(Arena, TheLadderShowsOpponentsAndTheCooldownIsClearedForDiamonds) {
    connect();
    server().account("").player.gold = 100;
    sandbox::ArenaPlayer& me = server().arena.players[""];
    // 75 seconds show as 01:15. The check further down leaves off the last digit, so it holds from
    // 01:15 down to 01:10 and does not depend on how long the screen took to load.
    me.cooldownEnds = server().now() + 75;
    openArena();
    HightLadderUIView& view = HightLadderUIView::getInstance();
    EXPECT_EQ(view.data.init, 2);
    EXPECT_EQ(view.data.rewards.size(), 2u) << "the goods came first";
    EXPECT_EQ(NavigateManager::getInstance().getLastModel(), &HomeView::getInstance());
    EXPECT_TRUE(shows("我的排名 50"));
    EXPECT_TRUE(shows("挑战次数5/5"));
    // The expected power is worked out by the sandbox from the same player, so no number here has
    // to follow changes in the tables. The check above zero keeps two zeros from passing as
    // agreement.
    const int32_t power = sandbox::teamPower(server(), server().account("").player);
    EXPECT_GT(power, 0);
    EXPECT_TRUE(shows("战力" + std::to_string(power))) << "the line-up's power, as the books hold it";
    EXPECT_TRUE(shows("夜枭")) << "the fifth place above, the list's first";
    ASSERT_FALSE(view.rows().empty());
    // Opponents ranked above the player are challenged, those below are crushed.
    EXPECT_EQ(view.rows().front().kind, HightLadderUIView::TYPE2);
    EXPECT_EQ(view.rows().back().kind, HightLadderUIView::TYPE3);
    // Both rectangles are taken in stage coordinates, so a button and its row can be compared
    // whatever containers they sit in.
    for (const HightLadderUIView::Row& row : view.rows()) {
        const display::Rect back = row.background->boundsIn(nullptr);
        const display::Rect button = row.button->boundsIn(nullptr);
        EXPECT_LE(button.x + button.width, back.x + back.width) << "the row's button ends on its row";
    }
    // The red tip means that a challenge is possible now: it is off while the cooldown runs and
    // comes on once it is cleared, which is why the wait after the purchase watches it.
    EXPECT_FALSE(view.isRedTip);
    ASSERT_TRUE(TestAccess::cdLine(view));
    EXPECT_TRUE(shows("CD 01:1"));
    waitMs(300);  // the tab panel slides in from the left over 200 ms
    shot("arena");

    EXPECT_TRUE(shows("20 清除"));
    tapPicture("icon400_highladder.png");
    // The tap on the clear button only opens a question. The request goes out after the
    // confirmation.
    until([this] { return shows("钻石清除CD？"); }, "the clear dialog");
    waitMs(300);
    tapText("确定");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_CLEAR_CD);
    until([&] { return view.isRedTip; }, "the cleared cooldown");
    EXPECT_FALSE(TestAccess::cdLine(view));
    // 100 diamonds less the price of 20 that stood on the button leave 80 on the client's side.
    EXPECT_EQ(TitleUI::getInstance().data.gold, 80);
}

// A player new to the ladder joins below everyone on it: no bot and no other player shares its place.
TEST_F(Arena, ANewcomerJoinsTheLadderBelowEveryoneOnIt) {
    // Nothing is written to this player's ladder entry before the screen opens, unlike in the
    // cooldown test, where the same line shows place 50.
    connect();
    openArena();
    int32_t last = 50;  // the veteran's place
    // The search starts from the veteran's 50, so that place counts even when every bot stands
    // above it. With the lowest bot at 53 the newcomer would be expected at 54, and with none
    // below 50 at 51.
    for (const sandbox::LadderBot& b : server().arena.bots) last = std::max(last, b.rank);
    EXPECT_TRUE(shows("我的排名 " + std::to_string(last + 1)));
    EXPECT_FALSE(shows("我的排名 50"));
    waitMs(300);  // the tab panel slides in from the left over 200 ms
    shot("arena_newcomer");
}

TEST_F(Arena, WithNoAttemptsLeftTheResetDialogRestoresThem) {
    connect();
    server().account("").player.gold = 100;
    // The attempts are used up while no cooldown runs, so the two states can be told apart: the
    // reset button shows, the red tip stays on and there is no cooldown line.
    server().arena.players[""].attemptsLeft = 0;
    openArena();
    HightLadderUIView& view = HightLadderUIView::getInstance();
    ASSERT_TRUE(TestAccess::resetButton(view));
    EXPECT_TRUE(TestAccess::resetButton(view)->visible());
    EXPECT_TRUE(view.isRedTip) << "no cooldown";
    EXPECT_FALSE(TestAccess::cdLine(view));
    HighLadderHandler::getInstance().resetNumTip();
    until([this] { return shows("是否花费50钻石重置挑战次数？"); }, "the reset dialog");
    waitMs(300);
    tapText("确定");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_RESET_NUM);
    until([this] { return shows("挑战次数5/5"); }, "the attempts back");
    // After the reset the button still exists and is merely hidden, so its visibility is checked.
    // The cooldown line, by contrast, is checked by whether it is there at all.
    EXPECT_FALSE(TestAccess::resetButton(view)->visible());
}

TEST_F(Arena, TheRecordsOpenTheirBoardOrAToastWhenThereAreNone) {
    connect();
    // The mark is set before the arena opens so that the button has its dot when it is first
    // looked at.
    TitleUI::getInstance().data.pvpRecordRedBall = true;
    openArena();
    // The dot stands on the button's top right corner, not over the first glyph of its label.
    const GSimpleButton& records = *TestAccess::recordButton(HightLadderUIView::getInstance());
    // The tip has to be shown before its image is dereferenced on the next line, hence the
    // assertion instead of an expectation.
    ASSERT_TRUE(records.tipShown());
    const GBitmap& dot = *records.tipImage();
    EXPECT_GT(dot.x(), records.faceWidth() / 2);
    EXPECT_LT(dot.y(), 0);
    tapPicture("icon432_highladder.png");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_FIGHT_RECORD);
    until([this] { return shows("暂无比赛记录"); }, "the toast");
    EXPECT_EQ(FightRecordTips::getInstance().initState, BasePopBoard::NO_INIT);

    auto record = [](std::string name, bool won, int32_t state, int32_t change, std::string time) {
        // The counter is static, so it keeps its value between calls and each record gets its own
        // icon: 101, 102 and 103, in the order the list below is written.
        static int32_t icon = 101;
        sandbox::ArenaRecord r;
        r.icon = icon++;
        r.otherName = std::move(name);
        r.won = won;
        r.rankState = state;
        r.change = change;
        r.time = std::move(time);
        return r;
    };
    // The three records cover the three rank states: a win with a change of 3, a loss that leaves
    // the rank as it was, and a loss with a change of 2. The second must show the unchanged line
    // instead of a number.
    server().arena.players[""].records = {record("铁拳", true, 1, 3, "10:05"), record("夜枭", false, 0, 0, "09:40"),
                                          record("灰狼", false, 2, 2, "09:00")};
    // Set again, so that finding it off at the end is the work of this opening, whatever the first
    // tap left behind.
    TitleUI::getInstance().data.pvpRecordRedBall = true;
    waitMs(300);  // a player's second tap comes after the toast has begun to rise
    tapPicture("icon432_highladder.png");
    until([] { return FightRecordTips::getInstance().initLoadFinished; }, "the records board");
    EXPECT_FALSE(shows("暂无比赛记录")) << "the board ends the toast that said there were none";
    EXPECT_TRUE(shows("排名变化  3"));
    EXPECT_TRUE(shows("排名保持不变"));
    EXPECT_TRUE(shows("挑战时间 09:00"));
    // An unset mark is read as true, so the check passes only when the mark was explicitly turned
    // off.
    EXPECT_FALSE(TitleUI::getInstance().data.pvpRecordRedBall.value_or(true));
    shot("arena_records");
}

TEST_F(Arena, TheMeritExchangeOpensByTheGoToAndShowsTheMeritDropAfterAPurchase) {
    connect();
    // The home screen is made current first, because the exchange records the view it was reached
    // from and returns there.
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
    HightLadderExchangeUIView& exchange = HightLadderExchangeUIView::getInstance();
    // With this flag set, the reply to the ordinary ladder request opens the exchange instead of
    // the arena. It must be set before the request is sent.
    exchange.isGoToExchange = true;
    server().arena.players[""].merit = 300;  // earned in challenges before
    HighLadderHandler::getInstance().sendOpenLadder();
    until([&] { return exchange.initLoadFinished; }, "the merit exchange");
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &exchange);
    EXPECT_EQ(exchange.preView, &HomeView::getInstance()) << "back leads where the go-to came from";
    EXPECT_TRUE(shows("我的战功：300"));
    EXPECT_TRUE(shows("每日限购5"));
    EXPECT_EQ(HightLadderExchangeUIView::limitLine(*HightLadderUIView::getInstance().data.rewards[1]), "")
        << "no limit line without a daily limit";
    EXPECT_EQ(TestAccess::cellCount(exchange), 2u);
    EXPECT_TRUE(
        layout::apart(*TestAccess::cellAt(exchange, 0), *TestAccess::backButton(exchange), "the first good and 返回"));
    EXPECT_LE(layout::onStage(*exchange.container).bottom(), stage().stageHeight())
        << "the merit plate stands wholly on the screen";
    // The two parts are of different types, so each is cast to the common base pointer to let one
    // loop check both.
    for (const display::Node* part : {static_cast<const display::Node*>(TestAccess::meritWell(exchange).get()),
                                      static_cast<const display::Node*>(TestAccess::meritLine(exchange).get())}) {
        const display::Rect panel = layout::onStage(*exchange.panel()), line = layout::onStage(*part);
        EXPECT_LE(line.bottom(), panel.bottom()) << "the merit line stays inside the panel";
        EXPECT_GE(line.y, panel.y);
    }
    shot("arena_exchange");
    // A drag that ends on a good still reaches the list, which springs back and takes taps again.
    const display::Rect box = TestAccess::cellAt(exchange, 0)->boundsIn(nullptr);
    display::Point finger{box.x + box.width / 2, box.y + box.height / 2};
    stage().touch(display::TouchPhase::Began, finger);
    frame();
    // The finger moves 6 * 20 = 120 down, with a frame after every step so that the list follows
    // the movement gradually instead of seeing one jump.
    for (int i = 0; i < 6; ++i) {
        finger.y += 20;
        stage().touch(display::TouchPhase::Moved, finger);
        frame();
    }
    stage().touch(display::TouchPhase::Ended, finger);
    frame();
    // Standing still is not enough: the offset has to be back at 0 as well, or the tap that
    // follows could land on a list still pulled away from its place.
    until([&] { return !exchange.grid()->isMoving() && exchange.grid()->offset() == 0; }, "the list at rest");
    // A tap on the first good opens the quantity board in merit mode; two of it go out through its buy button.
    tapNode(*TestAccess::cellAt(exchange, 0), "the first good");
    ExchangeTips& board = ExchangeTips::getInstance();
    until([&] { return board.initLoadFinished; }, "the quantity board");
    EXPECT_TRUE(board.meritKind);
    tapNode(*TestAccess::countButton(board, true), "plus");
    tapText("兑换");
    const sandbox::Request& buy = untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_AWARD_CHANGE);
    sandbox::FieldReader in(buy.fields);
    // The second number is the quantity. The board starts at one, and the single tap on plus makes
    // it two.
    EXPECT_EQ(in.i32(), 1);
    EXPECT_EQ(in.i32(), 2);
    // Two of the good take the merit from 300 to 200, that is 50 for each. The client's own count
    // of the good rises to 2 along with it.
    until([this] { return shows("我的战功：200"); }, "the merit after the purchase");
    EXPECT_EQ(HightLadderUIView::getInstance().data.rewards[0]->CurNum, 2);
    // Leaving resets the go-to, so the next ladder opens the arena.
    tapPicture("ui/game/icons/icon33.png");
    frames(2);
    EXPECT_FALSE(exchange.isGoToExchange);
    openArena();
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &HightLadderUIView::getInstance());
}

// Client and server are both emptied of opponents and goods before the arena opens. The notice is
// one shared tip, so the checks follow it from screen to screen and make sure that the last one
// takes it away.
TEST_F(Arena, AnEmptyLadderAndAnEmptyExchangeShowTheCentreNoticeUntilTheyClose) {
    connect();
    // The player alone on the ladder: no bot, and the veteran without a role.
    server().arena.bots.clear();
    server().arena.players.erase("veteran");
    server().account("veteran").hasRole = false;
    server().arena.goods.clear();
    openArena();
    HightLadderUIView& view = HightLadderUIView::getInstance();
    EXPECT_TRUE(view.rows().empty());
    EXPECT_TRUE(TestAccess::shown(ToolTip::getInstance()));
    EXPECT_TRUE(shows("内容为空"));
    EXPECT_TRUE(view.guideFight()) << "the challenge hook answers, and challenges nobody";
    // A request sent by the hook would need a moment to reach the sandbox, so frames are run
    // before the count is trusted to be zero.
    frames(2);
    EXPECT_EQ(sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_FIGHT), 0);
    // The exchange tab disposes the arena, which takes its notice away; the empty exchange shows its own.
    HightLadderExchangeUIView& exchange = HightLadderExchangeUIView::getInstance();
    view.guideExchange();
    until([&] { return exchange.initLoadFinished; }, "the merit exchange");
    EXPECT_EQ(TestAccess::cellCount(exchange), 0u);
    EXPECT_TRUE(TestAccess::shown(ToolTip::getInstance()));
    tapPicture("ui/game/icons/icon33.png");
    until([&] { return view.initLoadFinished; }, "the arena again");
    // The red close, through the real hit test, leaves the arena.
    tapPicture("icon30_highladder.png");
    until([&] { return !view.initLoadFinished; }, "the arena closes");
    frames(2);
    EXPECT_FALSE(TestAccess::shown(ToolTip::getInstance())) << "leaving the arena removes its notice";
}

TEST_F(Arena, APortraitShowsTheLineUpAndTheRewardRulesListTheBands) {
    connect();
    asVeteran();
    openArena();
    HightLadderUIView& view = HightLadderUIView::getInstance();
    ASSERT_FALSE(view.rows().empty());
    // The look-up is called for row 0 directly, and the request must then carry the id of that
    // same row's entry.
    view.lookUp(0);
    const sandbox::Request& look = untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_PLAYERINFO);
    sandbox::FieldReader in(look.fields);
    EXPECT_EQ(in.text(), view.rows()[0].entry->playerID);
    CheckTeamTip& team = CheckTeamTip::getInstance();
    until([&] { return team.initLoadFinished; }, "the line-up board");
    // Three heroes stand; the fourth place is empty and counts for nothing. Their sum is the power the ladder shows.
    EXPECT_TRUE(shows("对方战力"));
    ASSERT_TRUE(team.data);
    EXPECT_EQ(team.data->teamsCounts, 3);
    EXPECT_EQ(team.data->teamsFightPower, view.rows()[0].entry->fightPower);
    EXPECT_TRUE(shows(std::to_string(team.data->teamsFightPower)));
    EXPECT_EQ(team.data->selfPower, sandbox::teamPower(server(), server().account("").player)) << "the viewer's own";
    EXPECT_EQ(team.curSelectIndex, 0);
    EXPECT_EQ(team.stars().size(), 1u) << "the first hero's star";
    ASSERT_NE(team.portrait(2), nullptr);
    tapNode(*team.portrait(2), "portrait 2");
    // Selecting moves the old index into lastSelectIndex: from 0 to portrait 2 the pair becomes 2
    // and 0, and the star row goes from one star to three.
    EXPECT_EQ(team.curSelectIndex, 2);
    EXPECT_EQ(team.lastSelectIndex, 0);
    ASSERT_EQ(team.stars().size(), 3u);
    for (const Ref<GBitmap>& star : team.stars()) {
        ASSERT_TRUE(star->getGTextrue());
        EXPECT_TRUE(star->getGTextrue()->texture) << "drawn after the first hero's star was cleared";
    }
    EXPECT_TRUE(shows(std::to_string(team.data->teams[2].fightPower)));
    shot("arena_team");
    ASSERT_NE(team.portrait(0), nullptr);
    tapNode(*team.portrait(0), "portrait 0");
    EXPECT_EQ(team.stars().size(), 1u) << "the row is redrawn at every selection";
    waitMs(300);
    tapPicture("icon458checkTeam.png");
    until([&] { return team.initState == BasePopBoard::NO_INIT; }, "the line-up board closes");

    tapPicture("icon433_highladder.png");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_REWARD);
    CheckPvpRewardTip& rules = CheckPvpRewardTip::getInstance();
    until([&] { return rules.initLoadFinished; }, "the reward rules");
    EXPECT_TRUE(shows("名，保持当前排名，可领奖励："));
    EXPECT_TRUE(shows("每日排名奖励规则："));
    // The size is asserted first because the entries 0 and 2 are read next. A band of one rank is
    // labelled by that rank alone, "1", and a wider one by both its ends, "11-50".
    ASSERT_EQ(rules.data->ranklistInfo.size(), 3u);
    EXPECT_EQ(CheckPvpRewardTip::bandLabel(rules.data->ranklistInfo[0]), "1");
    EXPECT_EQ(CheckPvpRewardTip::bandLabel(rules.data->ranklistInfo[2]), "11-50");
    // The height is a fixed 330 plus 74 for each band, so three bands give 552.
    EXPECT_EQ(CheckPvpRewardTip::contentHeight(3), 330 + 3 * 74);
    EXPECT_GE(contrastOf("每日排名奖励规则："), 3) << "the heading is dark on a light panel";
    EXPECT_GE(contrastOf("以上奖励，每天晚上9点，通过邮箱发放。"), 3);
    // The board's close lands on the arena's own: only the board's shows while it stands.
    display::Node& arenaScreen = *HightLadderUIView::getInstance().container;
    EXPECT_EQ(countPicturesUnder(arenaScreen, "icon30_highladder.png"), 0u);
    shot("arena_rules");
    waitMs(300);  // past the board's closing lock
    tapPicture("icon458_pvpReward.png");
    until([&] { return rules.initState == BasePopBoard::NO_INIT; }, "the reward rules close");
    EXPECT_EQ(countPicturesUnder(arenaScreen, "icon30_highladder.png"), 1u) << "the arena's close is back";
}

TEST_F(Arena, AProphetLookUpOpensItsBoardOnlyWhenNoRoadMarkedIt) {
    connect();
    // Every road that asks marks itself first, so the reply only fills the record.
    TitleUI::getInstance().isTipMark = 1;
    HighLadderHandler::getInstance().SendOpenCheckProphetTip("bot1");
    untilSent(CommandConfig::TYPE_PVP, CommandConfig::XZ_PLAYERINFO);
    // The record arriving proves that the reply was handled. Only then does the board's untouched
    // state say that the mark kept it closed.
    until([] { return CheckProphetTip::getInstance().data.has_value(); }, "the prophet record");
    EXPECT_EQ(CheckProphetTip::getInstance().initState, BasePopBoard::NO_INIT);
    // A pushed reply while the mark holds its start value opens the board.
    TitleUI::getInstance().isTipMark = -1;
    sandbox::FieldWriter w;
    // A whole build: a row of four properties, the war line, six pendants and three halos, each with its level.
    w.i16(101).i32(7000).i32(5000).i32(4);
    w.text("力量").i32(120).text("智力").i32(80).text("体质").i32(95).text("敏捷").i32(60);
    w.i32(5).i16(157).i32(2);
    // The six pendants get the pictures 102 to 107 and the levels 3 to 8, so no two of them look
    // alike on the board.
    for (int i = 0; i < 6; ++i) w.i32(9 + i).i16(102 + i).i32(3 + i);
    for (int picture : {164, 185, 186}) w.i32(picture).i16(picture).i32(1);
    server().pushToAll(13, CommandConfig::XZ_PLAYERINFO, w);
    until([] { return CheckProphetTip::getInstance().initLoadFinished; }, "the prophet board");
    EXPECT_TRUE(shows("对方战斗力 7000"));
    EXPECT_TRUE(shows("敏捷 60"));
    // One level for the war line, six for the pendants and three for the halos make 10.
    EXPECT_EQ(countTextsUnder(CheckProphetTip::getInstance(), "LV"), 10u);
    shot("arena_prophet");
}

TEST_F(Arena, TheRankingListsTheLadderLooksUpALineUpAndGoesBackWithoutARequest) {
    parseTables();
    connect();
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance());
    openArena();
    HightLadderUIView& arena = HightLadderUIView::getInstance();
    waitMs(400);
    // Counted once the arena stands. The same number is expected after two returns from the
    // ranking, which proves that going back asks for nothing.
    const int views = sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_VIEW);
    tapPicture("icon000_highladder.png");
    HightLadderRankUIView& rank = HightLadderRankUIView::getInstance();
    until([&] { return rank.initLoadFinished; }, "the ranking");
    // The addresses are compared, not the contents. Since the ranking points at the arena's
    // record, the changes made to arena.data below reach it at its next build without any reply
    // from the server.
    EXPECT_EQ(rank.data, &arena.data) << "the arena's own record";
    ASSERT_EQ(TestAccess::rowCount(rank), arena.data.teams.size());
    ASSERT_GT(TestAccess::rowCount(rank), 1u);
    EXPECT_EQ(TestAccess::scrollLength(rank),
              HightLadderRankUIView::ROW_PITCH * static_cast<double>(TestAccess::rowCount(rank)));
    // The first place has the badge and no digits; every other row its own rank, whatever the order.
    arena.data.teams[0]->sortRank = 2;
    arena.data.teams[1]->sortRank = 1;
    tapNode(*TestAccess::backButton(rank), "the back button");
    until([&] { return arena.initLoadFinished; }, "the arena");
    waitMs(400);
    tapPicture("icon000_highladder.png");
    until([&] { return rank.initLoadFinished; }, "the ranking again");
    // Rows keep the order of the record and are not sorted by rank. After the swap row 0 must read
    // "2", while row 1 holds the first place, with the badge and an empty text.
    for (size_t i = 0; i < TestAccess::rowCount(rank); ++i) {
        const int32_t r = arena.data.teams[i]->sortRank;
        EXPECT_EQ(TestAccess::rankTexts(rank)[i], r == 1 ? "" : std::to_string(r)) << i;
    }
    EXPECT_EQ(TestAccess::badgeCount(rank), 1u);
    ASSERT_TRUE(arena.data.selfInfo);
    EXPECT_TRUE(shows("我的排名 " + std::to_string(arena.data.selfInfo->sortRank)));
    EXPECT_TRUE(shows(arena.data.teams[1]->name));
    EXPECT_TRUE(shows("LV" + std::to_string(arena.data.teams[1]->expLV)));
    EXPECT_FALSE(TestAccess::shown(ToolTip::getInstance()));
    const display::Rect back = TestAccess::backButton(rank)->boundsIn(nullptr),
                        strip = TestAccess::headerStrip(rank)->boundsIn(nullptr);
    // Two rectangles are apart when at least one of the four sides separates them. Edges that just
    // touch count as clear.
    EXPECT_TRUE(back.x + back.width <= strip.x || strip.x + strip.width <= back.x || back.y + back.height <= strip.y ||
                strip.y + strip.height <= back.y)
        << "the header strip stands clear of the back button";
    shot("arena_ranking");
    waitMs(400);
    tapNode(*TestAccess::rowFrame(rank, 1), "the second row");
    const sandbox::Request& look = untilSent(CommandConfig::TYPE_PVP, CommandConfig::PVP_PLAYERINFO);
    EXPECT_EQ(sandbox::FieldReader(look.fields).text(), arena.data.teams[1]->playerID);
    CheckTeamTip& team = CheckTeamTip::getInstance();
    until([&] { return team.initLoadFinished; }, "the line-up board");
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &rank) << "the ranking stays current";
    waitMs(300);  // a board takes no closing in its first 300 ms
    tapPicture("icon458checkTeam.png");
    until([&] { return team.initState == BasePopBoard::NO_INIT; }, "the line-up board closes");

    // A touch that moves less than the list's threshold is a tap; one that drags it further is none.
    auto drag = [&](double by) {
        // The row's place is read anew at each call, because an earlier drag may have moved the
        // list.
        const display::Rect row = TestAccess::rowFrame(rank, 0)->boundsIn(nullptr);
        const display::Point from{row.x + row.width / 2, row.y + row.height / 2};
        stage().touch(display::TouchPhase::Began, from);
        // The movement is split into four steps with a frame each: a drag of 20 goes up by 5, 10,
        // 15 and 20.
        for (int i = 1; i <= 4; ++i) {
            stage().touch(display::TouchPhase::Moved, {from.x, from.y - by * i / 4});
            frame();
        }
        stage().touch(display::TouchPhase::Ended, {from.x, from.y - by});
        frame();
        until([&] { return !TestAccess::list(rank)->isMoving(); }, "the list at rest");
        // The extra frames let a look-up caused by the release reach the sandbox before the caller
        // counts the requests.
        frames(5);
    };
    const int looks = sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_PLAYERINFO);
    drag(20);
    EXPECT_EQ(sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_PLAYERINFO), looks + 1) << "a short move is a tap";
    until([&] { return team.initLoadFinished; }, "the line-up board again");
    waitMs(300);  // a board takes no closing in its first 300 ms
    tapPicture("icon458checkTeam.png");
    until([&] { return team.initState == BasePopBoard::NO_INIT; }, "the line-up board closes");
    // 20 still counts as a tap and 80 no longer does, so the list's threshold lies between them.
    // The count stays at looks + 1, the one look-up from the short move.
    drag(80);
    EXPECT_EQ(sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_PLAYERINFO), looks + 1) << "a drag sends nothing";

    tapNode(*TestAccess::backButton(rank), "the back button");
    until([&] { return arena.initLoadFinished; }, "the arena rebuilt");
    EXPECT_EQ(sent(CommandConfig::TYPE_PVP, CommandConfig::PVP_VIEW), views) << "built from the stored record";

    // With no ranked entries: no rows and the centre notice, gone when the screen is left; close leads home.
    arena.data.teams.clear();
    waitMs(400);
    tapPicture("icon000_highladder.png");
    until([&] { return rank.initLoadFinished; }, "the empty ranking");
    EXPECT_EQ(TestAccess::rowCount(rank), 0u);
    EXPECT_TRUE(TestAccess::shown(ToolTip::getInstance()));
    EXPECT_TRUE(shows("内容为空"));
    shot("arena_ranking_empty");
    tapPicture("ui/game/icons/icon30.png");
    until([] { return HomeView::getInstance().initLoadFinished; }, "the home screen");
    EXPECT_EQ(NavigateManager::getInstance().getCurrentView(), &HomeView::getInstance());
    EXPECT_FALSE(TestAccess::shown(ToolTip::getInstance()));
}

}  // namespace
