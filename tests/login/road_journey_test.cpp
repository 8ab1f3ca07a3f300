// The road into the game over real sockets: the first and second start, the refusals, and a logout.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/message_hanlder.h"
#include "framework/net/platform_core.h"
#include "framework/net/socket_manager.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/fight/screen/fight_view.h"
#include "game/home/fankui_view.h"
#include "game/home/home_view.h"
#include "game/login/announcement_tip.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/loading_start_ani_view.h"
#include "game/login/loading_start_view.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/pre_to_net_manager.h"
#include "game/login/proto_tip.h"
#include "game/login/select_server_ui_view.h"
#include "game/tutorial/guide.h"
#include "platform/native/native_services.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"
#include "support/layout_checks.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

namespace fs = std::filesystem;

// Each test sets up the sandbox and the platform kit first, starts the client, and then drives it
// by the texts on the screen. What it did is read from the views' singletons and from the
// sandbox's own records of logins, messages and accounts.
class Road : public Journey {
  protected:
    // The journey's private storage, prepared before the client starts: a "second start".
    static void storeText(const std::string& path, const std::string& text) {
        fs::path file = fs::temp_directory_path() / ("lastlane-journey-" + std::to_string(::getpid())) / path;
        fs::create_directories(file.parent_path());
        std::ofstream out(file, std::ios::binary);
        out.put(static_cast<char>(text.size() >> 8)).put(static_cast<char>(text.size() & 0xFF)) << text;
    }
    bool current(BaseView& view) { return NavigateManager::getInstance().getCurrentView() == &view; }
    // How bright the page arrow that shows this label is drawn.
    double arrowAlpha(const std::string& label) {
        double alpha = -1;
        forEachShown(stage(), [&](display::Node& node) {
            if (textOf(node) == label) alpha = node.worldAlpha();
        });
        if (alpha < 0) stop("no arrow " + label);
        return alpha;
    }
    void untilCurrent(BaseView& view, const std::string& what) {
        until([&] { return current(view); }, what);
    }
    // Keeps the announcement board from opening over the server selection, where it would get in
    // the way of the taps. To be called before the client gets as far as asking for it.
    void quietBulletin() {
        std::lock_guard guard(server().lock());
        server().http().bulletinShown = false;
    }
    // The stored files make the client take this for a return visit: no agreement board appears
    // and ROLE_ACTIVE is not sent. Files and account both have to be in place before start(),
    // which is why it comes last.
    void secondStart(const std::string& account) {
        storeText("txt/proto.cok", "have");
        storeText("txt/cookiesinstall.cok", "1785549000");
        platform::native::kit().account = account;
        start();
    }
};

// Follows one new account through the whole road, and each stage relies on the one before: splash,
// agreement, bulletin, server list, connection, introductory fight and role creation. The waits
// between the taps are needed because a text can be tapped only once its screen shows it.
TEST_F(Road, FirstStartAcceptsTheAgreementAndCreatesARole) {
    platform::native::kit().account = "new";
    start();
    untilCurrent(LoadingStartView::getInstance(), "the splash");
    until([] { return LoadingStartView::getInstance().initLoadFinished; }, "the splash's picture");
    shot("road_splash");
    untilCurrent(LoadingStartAniView::getInstance(), "the start animation");
    // Late in the burst, which runs some ninety frames.
    frames(60);
    ASSERT_TRUE(current(LoadingStartAniView::getInstance()));
    shot("road_start_animation");
    until([&] { return shows("同意"); }, "the agreement board");
    frames(20);
    EXPECT_TRUE(shows("1/"));
    const LoginPlatformUIView& login = LoginPlatformUIView::getInstance();
    EXPECT_TRUE(layout::coveredOrClear(*TestAccess::loginBtn(login), ProtoTip::getInstance(), "the login button"));
    EXPECT_TRUE(layout::coveredOrClear(*TestAccess::protoBtn(login), ProtoTip::getInstance(), "the agreement button"));
    EXPECT_LT(arrowAlpha("◀"), 0.5) << "the first page cannot go back";
    EXPECT_GT(arrowAlpha("▶"), 0.9) << "more pages follow";
    shot("road_agreement");
    // The login's burst plays at twice its sheet's scale.
    const Ref<GFrameClip>& burst = TestAccess::burstClip(LoginPlatformUIView::getInstance());
    ASSERT_TRUE(burst && burst->config && burst->config->description.scale);
    EXPECT_DOUBLE_EQ(burst->scaleX(), *burst->config->description.scale * 2);
    // Nothing logs in before the player agrees.
    EXPECT_EQ(server().http().loginRequests, 0);
    // One tap more than there are pages to turn: with three pages the index goes 0, 1, 2 and stays
    // at 2 on the third tap, which shows that the last page does not run over.
    for (int page = 0; page < ProtoTip::getInstance().pageMax; ++page) {
        tapText("▶");
        frames(2);
    }
    EXPECT_EQ(ProtoTip::getInstance().pageIndex + 1, ProtoTip::getInstance().pageMax);
    EXPECT_GT(arrowAlpha("◀"), 0.9);
    EXPECT_LT(arrowAlpha("▶"), 0.5) << "the last page has no next";
    shot("road_agreement_last_page");
    tapText("同意");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    EXPECT_TRUE(ProtoTip::accepted());
    // The sandbox's bulletin is left on in this test, unlike in most of the others, and its button
    // has to be tapped away before the server list can be reached.
    until([&] { return shows("确定"); }, "the bulletin");
    frames(20);
    const Ref<display::Container>& userCenter = TestAccess::userCenterButton(SelectServerUIView::getInstance());
    EXPECT_TRUE(layout::coveredOrClear(*userCenter, AnnouncementTip::getInstance(), "the user-centre button"));
    EXPECT_TRUE(layout::coveredOrClear(*TestAccess::protoBtn(LoginPlatformUIView::getInstance()),
                                       AnnouncementTip::getInstance(), "the agreement button"));
    shot("road_bulletin");
    tapText("确定");
    frames(20);
    // The selected-server button, the list's background and rows and the enter button are drawn from the screen's
    // own pictures.
    auto drawnFrom = [](display::Node& part, const std::string& file) {
        bool found = false;
        forEachShown(part, [&](display::Node& n) { found = found || pictureFileOf(n) == file; });
        return found;
    };
    SelectServerUIView& servers = SelectServerUIView::getInstance();
    EXPECT_TRUE(drawnFrom(*TestAccess::serverButton(servers), "ui/game/icons/icon4.png"));
    EXPECT_TRUE(drawnFrom(*TestAccess::enterButton(servers), "ui/game/icons/icon201.png"));
    EXPECT_TRUE(drawnFrom(*TestAccess::userCenterButton(servers), "ui/game/icons/icon636.png"));
    // This is the server selected by default; tapping its button opens the list. The texts join
    // the server's name and its state.
    tapText("晨曦 畅通");
    frames(2);
    ASSERT_TRUE(TestAccess::listOpen(servers));
    ASSERT_TRUE(TestAccess::listBack(servers));
    EXPECT_EQ(pictureFileOf(*TestAccess::listBack(servers)), "ui/login/icon0.png");
    // An empty list would let the loop over the rows below pass without checking anything.
    ASSERT_FALSE(TestAccess::serverListButton(servers).empty());
    const display::Rect back = TestAccess::listBack(servers)->boundsIn(nullptr);
    const display::Rect picked = TestAccess::serverButton(servers)->boundsIn(nullptr);
    // y grows downwards, so the list's lower edge, y + height, may at most touch the button's
    // upper edge.
    EXPECT_LE(back.y + back.height, picked.y) << "the list stands above the selected-server button";
    for (const auto& row : TestAccess::serverListButton(servers)) {
        EXPECT_TRUE(drawnFrom(*row, "ui/game/icons/icon4.png"));
        // Hidden rows must have the right picture too, but their place is not checked, as they are
        // not on the screen.
        if (!nodeShown(row.get())) continue;
        const display::Rect r = row->boundsIn(nullptr);
        EXPECT_TRUE(back.x <= r.x && r.x + r.width <= back.x + back.width) << "a row inside the list's background";
    }
    shot("road_server_list");
    tapText("烈焰 推荐");
    frames(2);
    EXPECT_EQ(SelectServerUIView::getInstance().getServerID(), "2");
    EXPECT_GE(contrastOf("版本号:1.0.0"), 3) << "the version line stands on a light plate";
    // The kit's user-centre notice dots the user-centre button with the screen's red dot.
    EXPECT_FALSE(drawnFrom(*TestAccess::userCenterButton(servers), "ui/game/icons/icon11.png"));
    platform::native::postKitEvent("USECENTERUPDATE_EVENT", "");
    frames(2);
    EXPECT_TRUE(drawnFrom(*TestAccess::userCenterButton(servers), "ui/game/icons/icon11.png"));
    // The title screen's shooting star crosses the sky clear of the agreement and user-centre buttons.
    const Ref<GFrameClip>& star = TestAccess::burstClip(LoginPlatformUIView::getInstance());
    ASSERT_TRUE(star && star->bitmap);
    // The star is taken off the stage between two passes, and its bounds mean something only while
    // it has a parent.
    until([&] { return star->parent() != nullptr; }, "the shooting star's next pass", 200);
    const display::Node* topLeft[] = {TestAccess::protoBtn(LoginPlatformUIView::getInstance()).get(),
                                      TestAccess::userCenterButton(SelectServerUIView::getInstance()).get()};
    // Frames count from 1 up to and including maxf, and every second one is looked at: 1, 3, 5 and
    // so on. Stopping the clip on a frame holds it still while both buttons are compared with it.
    for (int32_t f = 1; f <= star->maxf; f += 2) {
        star->stopAtFrame(f);
        for (const display::Node* button : topLeft) {
            ASSERT_TRUE(button);
            EXPECT_TRUE(layout::apart(*star->bitmap, *button, "the shooting star and a top-left button"))
                << "frame " << f;
        }
    }
    // Lets the clip run on, as it would otherwise stay on the last frame looked at.
    star->play();
    shot("road_servers");
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_ACTIVE);
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    // The first server is the default, so the id 2 at the sandbox shows that the tapped row
    // reached the connection and not just the label.
    EXPECT_EQ(server().account("new").lastConnect["serverId"], "2");
    // The introductory fight is the tutorial's journey; leaving it as a lost context does leads to role creation.
    untilCurrent(FightView::getInstance(), "the introductory fight");
    Guide::getInstance().retGuide();
    untilCurrent(CreateRoleUIView::getInstance(), "role creation");
    untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME);
    // The name arrives with the answer to the message above, so the field is still empty for some
    // frames after it was sent.
    until([&] { return !CreateRoleUIView::getInstance().name().empty(); }, "a random name");
    const std::string randomName = CreateRoleUIView::getInstance().name();
    EXPECT_TRUE(shows(randomName));
    // The name stands on the middle of its frame, and the field keeps its full 200 x 40 for a finger.
    {
        const CreateRoleUIView& role = CreateRoleUIView::getInstance();
        ASSERT_TRUE(TestAccess::nameField(role) && TestAccess::nameFrame(role));
        const display::Rect frame = TestAccess::nameFrame(role)->boundsIn(nullptr);
        const display::Rect ink = TestAccess::nameField(role)->inkBounds();
        // The ink's bounds are relative to the field, while the frame's are on the stage, so the
        // middle is converted before the two are compared. Only y is used, hence the 0 for x.
        const double inkMiddle = TestAccess::nameField(role)->localToGlobal({0, ink.y + ink.height / 2}).y;
        EXPECT_NEAR(inkMiddle, frame.y + frame.height / 2, 2);
        EXPECT_EQ(TestAccess::nameField(role)->fieldWidth(), 200);
        EXPECT_EQ(TestAccess::nameField(role)->fieldHeight(), 40);
        const display::Rect field = TestAccess::nameField(role)->boundsIn(nullptr);
        EXPECT_TRUE(frame.y <= field.y && field.y + field.height <= frame.y + frame.height);
        // The field, the random-name strip and the enter button are drawn from the screen's own pictures.
        auto drawsFrom = [](display::Node& part, const std::string& file) {
            bool found = false;
            forEachShown(part, [&](display::Node& n) { found = found || pictureFileOf(n) == file; });
            return found;
        };
        EXPECT_TRUE(drawsFrom(*TestAccess::nameFrame(role), "ui/login/icon1.png"));
        EXPECT_TRUE(drawsFrom(*TestAccess::randomNameBtn(role), "ui/game/icons/icon202.png"));
        EXPECT_TRUE(drawsFrom(*TestAccess::enterGameBtn(role), "ui/game/icons/icon201.png"));
        const display::Rect random = TestAccess::randomNameBtn(role)->boundsIn(nullptr);
        EXPECT_NEAR(random.y + random.height / 2, frame.y + frame.height / 2, 1)
            << "the strip stands on the field's line";
        EXPECT_GT(random.x, frame.x + frame.width) << "to the right of the field";
        const display::Rect enter = TestAccess::enterGameBtn(role)->boundsIn(nullptr);
        EXPECT_NEAR(enter.x + enter.width / 2, frame.x + frame.width / 2, 1) << "centred below the field";
        EXPECT_GT(enter.y, frame.y + frame.height);
    }
    shot("road_role");
    // Another random name, by the strip's face; the field is emptied first, as the draw may repeat a name.
    CreateRoleUIView::getInstance().setRandomName("");
    // The count before the tap is kept, so that the wait below asks for exactly one further
    // message and is not satisfied by the one the screen sent when it opened.
    const int asked = sent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME);
    tapText("随机");
    until([&] { return sent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME) == asked + 1; },
          "another random name asked");
    until([&] { return !CreateRoleUIView::getInstance().name().empty(); }, "the new random name");
    const std::string chosen = CreateRoleUIView::getInstance().name();
    // The same words as on the server selection, but now they belong to the role screen's own
    // button.
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_CREATE);
    until([&] { return server().account("new").hasRole; }, "the role");
    // The name on the server is the second draw, which shows that the field's content at the
    // moment of the tap is what gets sent.
    EXPECT_EQ(server().account("new").roleName, chosen);
}

TEST_F(Road, SecondStartRetriesTheLoginAndKeepsTheLastServer) {
    // The stored id of the last server. In the sandbox's list id 2 stands at index 1, which is
    // what the selection must show without a tap.
    storeText("txt/cookies.cok", "2");
    {
        std::lock_guard guard(server().lock());
        // The sandbox drops the first login, so the client has to ask again by itself; that makes
        // the two requests counted below.
        server().http().dropLogins = 1;
    }
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    EXPECT_EQ(server().http().loginRequests, 2);
    EXPECT_FALSE(shows("同意"));
    EXPECT_EQ(SelectServerUIView::getInstance().curSelectIndex, 1);
    EXPECT_TRUE(shows("烈焰 推荐"));
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    // Checked after USER_CONNECT has gone out, because on a first start ROLE_ACTIVE is awaited
    // before it. At this point its absence is final.
    EXPECT_EQ(sent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_ACTIVE), 0);
}

// Once the game is entered the loader no longer keeps the list's background and the server strip.
TEST_F(Road, EnteringTheGameReleasesTheServerListsPictures) {
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    // Being the current view does not mean that the pictures have arrived, and the cache is looked
    // at right after this.
    until([] { return SelectServerUIView::getInstance().initLoadFinished; }, "the selection's pictures");
    const LoadManager& loader = LoadManager::getInstance();
    for (const char* file : {"ui/login/icon0.png", "ui/game/icons/icon4.png"})
        EXPECT_TRUE(loader.isCached(file)) << file;
    // The list is opened and a row picked, so its background and rows have really been in use
    // before their release is checked.
    tapText("晨曦 畅通");
    frames(2);
    ASSERT_TRUE(TestAccess::listOpen(SelectServerUIView::getInstance()));
    tapText("烈焰 推荐");
    frames(2);
    tapText("进入游戏");
    untilCurrent(HomeView::getInstance(), "home");
    // The old screen's pictures are looked for once home has finished loading, not as soon as it
    // becomes the current view.
    until([] { return HomeView::getInstance().initLoadFinished; }, "home built");
    for (const char* file : {"ui/login/icon0.png", "ui/game/icons/icon4.png"})
        EXPECT_FALSE(loader.isCached(file)) << file;
    // The rows themselves must be gone too, as they are drawn from one of the released pictures.
    EXPECT_TRUE(TestAccess::serverListButton(SelectServerUIView::getInstance()).empty());
}

// A refusal does not lead on or retry: the login screen stays current and shows its button. The
// second half lifts the refusal and shows that the button alone is enough to resume.
TEST_F(Road, ARefusedLoginShowsItsToastAndTheButton) {
    {
        std::lock_guard guard(server().lock());
        server().http().refuseLogins = true;
    }
    secondStart("veteran");
    until([&] { return shows(LoginPlatformUIView::REFUSED_TEXT); }, "the refusal");
    EXPECT_TRUE(nodeShown(TestAccess::loginBtn(LoginPlatformUIView::getInstance()).get()));
    EXPECT_TRUE(current(LoginPlatformUIView::getInstance()));
    // The button starts the road again, which now leads on.
    {
        std::lock_guard guard(server().lock());
        server().http().refuseLogins = false;
    }
    quietBulletin();
    waitMs(2000);
    tapText("进入游戏");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
}

// The first server, which is the default without a stored id, is full. After the dialog the player
// must be able to pick another one and connect, with no restart in between.
TEST_F(Road, AFullServerOffersTheChoiceAgain) {
    {
        std::lock_guard guard(server().lock());
        server().http().servers[0].full = true;
    }
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    tapText("进入游戏");
    until([&] { return shows(SelectServerUIView::FULL_TEXT); }, "the full-server dialog");
    EXPECT_TRUE(nodeShown(TestAccess::enterButton(SelectServerUIView::getInstance()).get()));
    frames(20);
    shot("road_full");
    // No word of the sentence stands alone on a line of its own.
    std::vector<std::string> lines;
    forEachShown(stage(), [&](display::Node& node) {
        auto* field = dynamic_cast<display::TextField*>(&node);
        if (field && textOf(node) == SelectServerUIView::FULL_TEXT) lines = field->lineTexts();
    });
    ASSERT_FALSE(lines.empty()) << "the dialog's sentence";
    for (const std::string& line : lines) {
        // Counts characters, not bytes: in UTF-8 every byte after the first of a character has the
        // form 10xxxxxx and is left out. 确定 takes six bytes and counts as 2.
        const auto characters = std::count_if(line.begin(), line.end(), [](char c) { return (c & 0xC0) != 0x80; });
        EXPECT_GT(characters, 1) << "a line of the full-server dialog reads only \"" << line << "\"";
    }
    tapText("确定");
    frames(20);
    // The full server is still the selected one, so its label is what opens the list again.
    tapText("晨曦 畅通");
    frames(2);
    tapText("烈焰 推荐");
    frames(2);
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    // The sandbox keeps the last connection's data, so this is the server picked after the dialog.
    EXPECT_EQ(server().account("veteran").lastConnect["serverId"], "2");
}

TEST_F(Road, ADeadPortEndsInTheTimeOutDialog) {
    {
        std::lock_guard guard(server().lock());
        // Nothing is expected to listen on port 1, so the connection cannot be made and the
        // time-out is left to end the attempt.
        server().http().servers[0].port = 1;
    }
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    // The failed connection reports an error that is expected here, so it is allowed before the
    // tap that causes it.
    allowError("connect");
    tapText("进入游戏");
    // A few frames are enough to draw the connecting line, and far too few for the time-out to
    // replace it.
    frames(5);
    EXPECT_TRUE(shows(SelectServerUIView::CONNECTING_TEXT));
    EXPECT_GE(contrastOf(SelectServerUIView::CONNECTING_TEXT), 3) << "the connecting line is read on the road";
    shot("road_connecting");
    // Waits a little longer than the view's own limit, so the test keeps up if that constant is
    // changed.
    waitMs(SelectServerUIView::CONNECT_TIMEOUT_MS + 100);
    until([&] { return shows(SelectServerUIView::TIMEOUT_TEXT); }, "the time-out dialog");
    // No reconnect button on this screen.
    EXPECT_FALSE(shows("点击将重新联网"));
    frames(20);
    shot("road_timeout");
}

// The message holds spaces and an &, which would split a form field if it were not encoded; the
// sandbox must receive it unchanged. The type and text are put into the view directly, without
// opening it.
TEST_F(Road, FeedbackReachesTheServiceAndItsAnswerIsShown) {
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    FankuiView::getInstance().mesType = "投诉类";
    FankuiView::getInstance().message = "卡住了 & 退出";
    PreToNetManager::getInstance().requestFeedBack();
    // The toast shows that the answer has come back, so the sandbox has its entry by now. The lock
    // is taken after this wait and not across it.
    until([&] { return shows(PreToNetManager::FEEDBACK_DONE); }, "the feedback toast");
    std::lock_guard guard(server().lock());
    ASSERT_EQ(server().http().feedback.size(), 1u);
    EXPECT_EQ(server().http().feedback[0], "|投诉类|卡住了 & 退出");  // no player yet
}

// Unlike a logout, the server's GO_BACK leaves the socket connected and does not mark the player
// as logged out, so the login screen goes on without a tap.
TEST_F(Road, GoBackReturnsToTheLoginScreenWithTheConnectionOpen) {
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    // Taken before the push, as the start itself has already made at least one login request.
    const int logins = server().http().loginRequests;
    server().pushToAll(2, CommandConfig::GO_BACK);
    // The login screen starts the road again at once, since no logout came.
    until([&] { return server().http().loginRequests == logins + 1; }, "the login screen's new login");
    EXPECT_TRUE(SocketManager::getInstance().isNetConnected());
}

// The server selection is still reached with an empty account; it is the enter button that leads
// to the prompt, and no USER_CONNECT may leave the client.
TEST_F(Road, AnEmptyAccountSendsNoLoginAndAsksToStartAgain) {
    quietBulletin();
    secondStart("");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    tapText("进入游戏");
    until([&] { return shows(LoginPlatformUIView::RELOGIN_TEXT); }, "the exit prompt");
    // Some more frames pass before the count, so a message sent late would still be noticed.
    frames(10);
    EXPECT_EQ(sent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT), 0);
    EXPECT_TRUE(TopUI::hasTop(BasePopBoard::RE_LOGIN_ID));
}

TEST_F(Road, ALogoutResetsTheDataAndClosesTheSocket) {
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    // The list has to be filled first, or finding it empty after the logout would prove nothing.
    ASSERT_FALSE(SelectServerUIView::getInstance().data.servers.empty());
    PlatformCore::getInstance().loginout();
    untilCurrent(LoginPlatformUIView::getInstance(), "the login screen");
    EXPECT_TRUE(SelectServerUIView::getInstance().data.servers.empty());
    EXPECT_EQ(SelectServerUIView::getInstance().curSelectIndex, 0);
    // The client lets go of its socket at once, while the sandbox learns of it over the network;
    // that is why the session count below is waited for and this is not.
    EXPECT_EQ(SocketManager::getInstance().getSocket(), nullptr);
    until([&] { return server().sessionCount() == 0; }, "the sandbox sees the connection close");
    EXPECT_TRUE(LoginPlatformUIView::getInstance().isLogOut);
    // After a logout the screen waits for the player.
    frames(200);
    EXPECT_TRUE(current(LoginPlatformUIView::getInstance()));
    EXPECT_TRUE(nodeShown(TestAccess::loginBtn(LoginPlatformUIView::getInstance()).get()));
}

// The kit names the account now playing as the guest that the new login replaces. The client then
// has to do what a logout does, and after that carry on by itself to the server selection.
TEST_F(Road, ALoginThatReplacesAGuestResetsTheDataAndClosesTheSocketFirst) {
    quietBulletin();
    secondStart("veteran");
    untilCurrent(SelectServerUIView::getInstance(), "the server selection");
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    // The guest id set below must equal the account in use, as it is this match that marks the
    // login as a replacement.
    ASSERT_EQ(AppConfig::SdkUid, "veteran");
    platform::native::kit().props["ORIGIN_GUEST_UID"] = "veteran";
    const int logins = server().http().loginRequests;
    PlatformCore::getInstance().login();
    // By the time the new login reaches the sandbox the old socket must already be gone, so the
    // checks after this wait also cover the order.
    until([&] { return server().http().loginRequests == logins + 1; }, "the HTTP login of the new account");
    EXPECT_TRUE(LoginPlatformUIView::getInstance().isLogOut);
    EXPECT_EQ(SocketManager::getInstance().getSocket(), nullptr);
    until([&] { return server().sessionCount() == 0; }, "the sandbox sees the connection close");
    // The road ends at the server selection, with the agreement button back.
    untilCurrent(SelectServerUIView::getInstance(), "the server selection again");
    EXPECT_FALSE(SelectServerUIView::getInstance().data.servers.empty());
    // The tap needs the picture on the screen, so it shows that the agreement button, too, is back
    // after the reset.
    tapPicture(LoginPlatformUIView::PROTO_ICON);
}

}  // namespace
