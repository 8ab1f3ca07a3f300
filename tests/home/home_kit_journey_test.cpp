// The publisher's kit on its own channel, as the veteran meets it: the player's details go to the kit at the first
// entry, on deactivation and on the kit's exit; its user centre logs out; the service page opens and closes.
#include <gtest/gtest.h>

#include "framework/config/app_config.h"
#include "framework/net/command_config.h"
#include "framework/net/socket_manager.h"
#include "game/home/options_tips.h"
#include "game/home/player_information_tip.h"
#include "game/login/login_platform_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "home/home_journey.h"
#include "support/scene_texts.h"
#include "support/test_access.h"

namespace {

using C = CommandConfig;
using B = TitleUI::Button;
using Entries = std::vector<std::pair<std::string, std::string>>;

class KitJourney : public HomeJourney {
  protected:
    // What the publisher's channel hands the kit, worked out from what the bar and the server list show.
    static Entries expectedDetails() {
        const SelectServerUIView& servers = SelectServerUIView::getInstance();
        Entries entries{{"USERINFO_HOSTID", "S" + servers.getServerID()},
                        {"USERINFO_HOSTNAME", servers.getServerName()},
                        {"USERINFO_UID", bar().getMyPlayerID()},
                        {"USERINFO_NAME", bar().getMyPlayerName()},
                        {"USERINFO_GRADE", std::to_string(bar().getMyPlayerLevel())}};
        if (bar().getMyVipLevel() != 0) entries.emplace_back("USERINFO_VIP", std::to_string(bar().getMyVipLevel()));
        if (bar().getMyCapAbility() != 0)
            entries.emplace_back("USERINFO_CAPABILITY", std::to_string(bar().getMyCapAbility()));
        return entries;
    }
    static Entries lastUpload() {
        const auto& uploads = platform::native::kit().uploads;
        return uploads.empty() ? Entries{} : uploads.back();
    }
    // Red dots shown inside a box of the design area.
    int dotsIn(const display::Rect& box) {
        int count = 0;
        forEachShown(*Engine::getInstance().root(), [&](display::Node& node) {
            if (!pictureFileOf(node).ends_with("icon80_title.png")) return;
            const display::Rect at = node.boundsIn(Engine::getInstance().root().get());
            if (at.x >= box.x && at.y >= box.y && at.x + at.width <= box.x + box.width &&
                at.y + at.height <= box.y + box.height)
                ++count;
        });
        return count;
    }
    void openSettings() {
        tapButton(B::PlayerBlock, "the player block");
        until([] { return PlayerInformationTip::getInstance().initLoadFinished; }, "the information board");
        tapText("系统设置");
        until([] { return OptionsTips::getInstance().initLoadFinished; }, "the settings board");
    }
};

TEST_F(KitJourney, TheDetailsGoToTheKitInOrderAtEntryOnDeactivationAndOnItsExit) {
    ASSERT_EQ(platform::native::kit().channel, AppConfig::C_HALVORA);
    loginAs("veteran");
    const Entries expected = expectedDetails();
    ASSERT_EQ(expected.size(), 7u) << "the veteran has a name, a level, a VIP level and a line-up with power";
    EXPECT_EQ(expected[2].second, server().account("veteran").player.playerID);
    EXPECT_EQ(lastUpload(), expected) << "the top bar's first entry";

    const size_t uploads = platform::native::kit().uploads.size();
    platform::native::kit().log.clear();
    deactivate();
    frames(2);
    activate();
    ASSERT_EQ(platform::native::kit().uploads.size(), uploads + 1);
    EXPECT_EQ(lastUpload(), expected) << "deactivation";
    // Each entry is logged as it is set.
    ASSERT_EQ(platform::native::kit().log.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(platform::native::kit().log[i],
                  (std::pair<std::string, std::string>{"Plexon", expected[i].first + ":" + expected[i].second}));
    }

    // The kit's own exit view: its confirmation uploads once more, then the kit exits.
    platform::native::kit().hasExitView = true;
    pressBack();
    until([] { return platform::native::kit().exited; }, "the kit's exit");
    ASSERT_EQ(platform::native::kit().uploads.size(), uploads + 2);
    EXPECT_EQ(lastUpload(), expected) << "the kit's exit";
}

TEST_F(KitJourney, TheUserCentreLogsOutAndTheServicePageCloses) {
    loginAs("veteran");
    // The kit is ready once a run: a repeated ready answer leaves the player where they are.
    const bool noDelay = LoginPlatformUIView::getInstance().noDelay;
    platform::native::postKitEvent("INIT_EVENT", noDelay ? "00" : "01");
    frames(3);
    EXPECT_TRUE(current(home())) << "a second ready answer must not open the splash";
    EXPECT_EQ(LoginPlatformUIView::getInstance().noDelay, noDelay);
    // The kit's user-centre update dots the avatar, the information board's settings and the user centre.
    ASSERT_NE(bar().button(B::PlayerBlock), nullptr);
    display::Rect avatar = bar().button(B::PlayerBlock)->boundsIn(Engine::getInstance().root().get());
    avatar = {avatar.x - 20, avatar.y - 20, avatar.width + 40, avatar.height + 40};
    EXPECT_EQ(dotsIn(avatar), 0);
    platform::native::postKitEvent("USECENTERUPDATE_EVENT", "");
    frame();
    EXPECT_EQ(dotsIn(avatar), 1) << "the avatar's dot";
    EXPECT_TRUE(SelectServerUIView::getInstance().hasUseCenterTip);
    openSettings();
    EXPECT_TRUE(TestAccess::userDotShown(OptionsTips::getInstance())) << "the user centre carries the dot";
    // The publisher's channel keeps the logout in its user centre.
    EXPECT_FALSE(shows("注销"));
    EXPECT_TRUE(shows("用户中心"));

    tapText("客服专区");
    untilSent(C::TYPE_HTTP, C::C_GET_TOKEN);
    until([this] { return shows("客服页面已打开"); }, "the service page");
    // The site's argument is the account's token: a secret, never on screen.
    EXPECT_FALSE(shows(server().home.servicePage));
    EXPECT_EQ(platform::native::device().openedPages.back(), server().home.servicePage);
    // The kit's board art: no flat panel or button drawn by hand.
    EXPECT_EQ(countFlatPanelsUnder(stage().overlay(), AppConfig::AppW), 0u);
    shot("kit_service_page");
    tapText("关闭");
    until([this] { return !shows("客服页面已打开"); }, "the page closes");
    EXPECT_TRUE(OptionsTips::getInstance().initLoadFinished);

    tapText("用户中心");
    until([this] { return shows("账号: veteran"); }, "the user centre");
    EXPECT_EQ(countFlatPanelsUnder(stage().overlay(), AppConfig::AppW), 0u);
    EXPECT_FALSE(SelectServerUIView::getInstance().hasUseCenterTip) << "opening the user centre clears the dots";
    EXPECT_FALSE(TestAccess::userDotShown(OptionsTips::getInstance()));
    EXPECT_EQ(dotsIn(avatar), 0);
    EXPECT_TRUE(OptionsTips::getInstance().initLoadFinished) << "the settings stay beneath";
    shot("kit_user_centre");
    tapText("返回");
    until([this] { return !shows("账号: veteran"); }, "the user centre closes");
    EXPECT_TRUE(current(home()));

    tapText("用户中心");
    until([this] { return shows("账号: veteran"); }, "the user centre again");
    const Entries details = expectedDetails();
    const size_t uploads = platform::native::kit().uploads.size();
    tapText("注销");
    until([] { return current(LoginPlatformUIView::getInstance()); }, "the login screen");
    EXPECT_FALSE(OptionsTips::getInstance().initLoadFinished);
    EXPECT_FALSE(platform::native::kit().loggedIn);
    EXPECT_EQ(SocketManager::getInstance().getSocket(), nullptr) << "the connection is dropped";
    EXPECT_EQ(bar().getMyPlayerID(), "");
    ASSERT_EQ(platform::native::kit().uploads.size(), uploads + 1) << "the logout hands the details over once";
    EXPECT_EQ(lastUpload(), details);
    EXPECT_EQ(sent(C::TYPE_ACHIEVE, C::CMD_SET_GAMESET), 0) << "a logout sends no switches";
}

}  // namespace
