#include "game/events/exercise_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "game/events/action_messages.h"
#include "game/home/title_ui.h"
#include "game/shop/recharge_view.h"
#include "game/shop/vip_view.h"
#include "platform/log.h"

ExerciseHandler& ExerciseHandler::getInstance() {
    static ExerciseHandler instance;
    return instance;
}

void ExerciseHandler::SendVip() {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, CommandConfig::CMD_ACTION_VIEW_VIP);
    sendMessage(CommandConfig::TYPE_ACTION, body);
}

void ExerciseHandler::SendCheckVip() {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, CommandConfig::CMD_ACTION_VIEW_VIP_UPDATE);
    sendMessage(CommandConfig::TYPE_ACTION, body);
}

void ExerciseHandler::SendgetVipBag(int32_t giftId) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, CommandConfig::CMD_ACTION_GET_VIP_AWARD);
    body->writeInt(giftId);
    sendMessage(CommandConfig::TYPE_ACTION, body);
}

void ExerciseHandler::SendLiPinMa(const std::string& code) {
    Ref<GBytesArray> body = takeBytesArray();
    writeActionRequest(*body, CommandConfig::CMD_ACTION_GET_CODE);
    body->writeUTF(code);
    sendMessage(CommandConfig::TYPE_ACTION, body);
}

void ExerciseHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::CMD_ACTION_VIEW_VIP: {
            VipPage page = readVipPage(in);
            VipView& vip = VipView::getInstance();
            vip.data = std::move(page);
            if (vip.vipMark == -1) {
                vip.setUpInfo();
                RechargeView::getInstance().setUpInfo();
            } else {
                vip.vipMark = -1;
                vip.open();
            }
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        case CommandConfig::CMD_ACTION_VIEW_VIP_UPDATE: {
            const VipUpdate update = readVipUpdate(in);
            TitleUI& title = TitleUI::getInstance();
            title.data.vipLevel = update.vipLevel;
            title.vipLevel = update.vipLevel;
            title.data.vipNum = update.vipNum;
            title.data.wipeOutMaxNum = update.wipeOutMaxNum;
            // The answer to the second request after every login: left up, the overlay would block the screen.
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        case CommandConfig::CMD_ACTION_GET_VIP_AWARD: {
            const int32_t giftId = in.readInt();
            const bool dot = in.readBoolean();
            VipView::getInstance().markClaimed(giftId);
            TitleUI::getInstance().data.vipBagRed = dot;
            TitleUI::getInstance().setVipTipNum();
            RechargeView::getInstance().setVipBtnRedBall();
            SendNetLoadingUI::getInstance().hide();
            break;
        }
        case CommandConfig::CMD_ACTION_VIP_POINT:
            TitleUI::getInstance().data.vipBagRed = in.readBoolean();
            TitleUI::getInstance().setVipTipNum();
            break;
        default:
            notBuiltYet("game/events/action module");
            break;
    }
}
