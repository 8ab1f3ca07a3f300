/*
 * Sends the recruitment requests and passes each answer to the screen it concerns. A request is a
 * body that starts with its command number; receiveMessage reads that number from an answer, lets
 * a reader decode the rest and hands the values to one of the apply methods or straight to a view.
 * Screen data is stored before the screen is opened or redrawn, because the screens build from
 * their own copy. Between a summon request and its result, supplyType carries the kind of supply.
 */
#include "game/recruit/huan_ling_handler.h"

#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/navigate_manager.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/recruit/exchange_view.h"
#include "game/recruit/show_hero_tip.h"
#include "game/recruit/sommon_tips.h"
#include "game/recruit/supply_view.h"
#include "platform/numbers.h"

HuanLingHandler& HuanLingHandler::getInstance() {
    static HuanLingHandler instance;
    return instance;
}

// For requests that consist of the command number alone; those with a value build their body
// through the write functions.
void HuanLingHandler::send(int32_t command) {
    Ref<GBytesArray> body = takeBytesArray();
    body->writeShort(command);
    sendMessage(CommandConfig::TYPE_HUANLING, body);
}

void HuanLingHandler::sendOpenZJHL() {
    send(CommandConfig::C_VIEW_TRAVEL);
}

void HuanLingHandler::sendItemTravel(int32_t supply) {
    // Remembered here because the result lists only rewards and doesn't say which supply was
    // bought.
    supplyType = supply;
    Ref<GBytesArray> body = takeBytesArray();
    writeSummon(*body, supply);
    sendMessage(CommandConfig::TYPE_HUANLING, body);
}

void HuanLingHandler::sendOpenExchange() {
    send(CommandConfig::C_CRYSTAL_LIST);
}

void HuanLingHandler::sendUpdateExchange() {
    send(CommandConfig::C_CRYSTAL_FRESH);
}

void HuanLingHandler::sendExchangeItem(int32_t pos) {
    Ref<GBytesArray> body = takeBytesArray();
    writeExchangeBuy(*body, pos);
    sendMessage(CommandConfig::TYPE_HUANLING, body);
}

void HuanLingHandler::applyView() {
    SupplyView& screen = SupplyView::getInstance();
    const SupplyRecord& r = screen.data;
    // The times come as text and are scaled by 1000: "90" becomes 90000. All three are set before
    // the countdowns start below.
    screen.cdValue = toInt32(parseDouble(r.cdTime) * 1000);
    screen.cdValue1 = toInt32(parseDouble(r.delayTime) * 1000);
    screen.cdValue2 = toInt32(parseDouble(r.delayTimeX) * 1000);
    screen.startUpdateCD(true);
    screen.startUpdateCD1(true);
    screen.startUpdateCD2(true);
    screen.refresh();
    NavigateManager& navigator = NavigateManager::getInstance();
    if (navigator.getCurrentView() == &screen) {
        screen.setRefreshBtn();
    } else {
        navigator.setCurrentView(&screen, &HomeView::getInstance());
    }
    // An open result board shows the stock or price from the record that was just replaced, so its
    // cost is drawn anew.
    if (SommonTips::getInstance().initState != SommonTips::NO_INIT) SommonTips::getInstance().setSpend();
}

void HuanLingHandler::applySummon(SummonResult result) {
    SommonTips& board = SommonTips::getInstance();
    // Stored even when the single-hero board opens instead, since that board reads data.size here
    // to decide on its buy-again button.
    board.data = std::move(result);
    const int32_t supply = supplyType;
    // Cleared once taken, so a result that no request waits for is stored but opens nothing.
    supplyType = -1;
    if (supply == -1) return;
    // A lone hero gets the full-screen board at once. Several rewards, a single item or an empty
    // result go to the result board.
    if (board.data.reward.size() == 1 && board.data.reward.front().isHero) {
        ShowHeroTip::getInstance().setData(ShownHero::of(board.data.reward.front()), supply, false);
    } else {
        // Passes the board its own data; setData then assigns the record to itself, which leaves
        // it unchanged.
        board.setData(board.data, supply);
    }
}

void HuanLingHandler::applyGoods(GoodsList list) {
    ExchangeView& screen = ExchangeView::getInstance();
    screen.data = std::move(list);
    NavigateManager& navigator = NavigateManager::getInstance();
    if (navigator.getCurrentView() == &screen) {
        screen.setExchangeItem();
    } else {
        navigator.setCurrentView(&screen, navigator.getCurrentView());
    }
}

void HuanLingHandler::receiveMessage(GBytesArray& in) {
    const int32_t command = in.readShort();
    switch (command) {
        case CommandConfig::C_VIEW_TRAVEL: {
            SupplyRecord record;
            readSupplyView(in, record);
            // Must precede applyView, which takes the countdowns from the screen's record.
            SupplyView::getInstance().data = record;
            applyView();
            break;
        }
        case CommandConfig::C_ITEM_TRAVEL:
            applySummon(readSummonResult(in));
            break;
        case CommandConfig::C_CRYSTAL_LIST:
            applyGoods(readGoodsList(in));
            break;
        case CommandConfig::C_CRYSTAL_BUY: {
            const GoodsBought bought = readGoodsBought(in);
            ExchangeView::getInstance().updateState(bought.pos, bought.playerCrystal);
            break;
        }
        case CommandConfig::C_CRYSTAL_TIP:
            SupplyView::getInstance().setExchangeBtnRed(true);
            break;
        case CommandConfig::C_TRAVEL_FREEP_TIP:
            TitleUI::getInstance().data.supplyFreeNum = in.readInt();
            SupplyView::dotChanged();
            break;
        default:
            break;
    }
    // Reached for unknown commands too, because the default case only leaves the switch.
    SendNetLoadingUI::getInstance().hide();
}
