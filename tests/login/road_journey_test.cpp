// The road of a first start: agreement, kit and HTTP login, bulletin, server choice, role creation.
#include <gtest/gtest.h>

#include "framework/net/command_config.h"
#include "framework/screens/navigate_manager.h"
#include "game/login/create_role_ui_view.h"
#include "game/login/select_server_ui_view.h"
#include "sandbox/sandbox.h"
#include "support/journey.h"

namespace {

class Road : public Journey {};

TEST_F(Road, FirstStartAcceptsTheAgreementAndCreatesARole) {
    start();
    until([&] { return shows("同意"); }, "the agreement board");
    frames(20);
    shot("road_agreement");
    tapText("同意");
    until([&] { return NavigateManager::getInstance().getCurrentView() == &SelectServerUIView::getInstance(); },
          "the server selection");
    until([&] { return shows("确定"); }, "the bulletin");
    frames(20);
    shot("road_bulletin");
    tapText("确定");
    frames(20);
    SelectServerUIView::getInstance().switchList();
    frames(2);
    SelectServerUIView::getInstance().selectRow(1);
    frames(2);
    shot("road_servers");
    tapText("进入游戏");
    untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_ACTIVE);
    untilSent(CommandConfig::TYPE_LOGIN, CommandConfig::USER_CONNECT);
    until([&] { return NavigateManager::getInstance().getCurrentView() == &CreateRoleUIView::getInstance(); },
          "role creation");
    untilSent(CommandConfig::TYPE_REGISTER, CommandConfig::ROLE_RANDOM_NAME);
    until([&] { return !CreateRoleUIView::getInstance().name().empty(); }, "a random name");
    shot("road_role");
}

}  // namespace
