/*
 * Writes the shop's value-add requests and hands each reply to the screen or board that shows it.
 * receiveMessage reads the command, then the body, and hides the waiting overlay unless a case
 * returns early. Pushed hero, item and gift details go to the purchase board while a goods is
 * chosen on the shop screen, and otherwise to a preview board. vipboo links a request to its
 * reply: it decides whether an arriving recharge list opens the recharge screen or only refreshes
 * its progress, so an opener sets it before calling SendCheckCharge.
 */
#include "game/shop/web_shop_handler.h"

#include "framework/config/game_config.h"
#include "framework/net/command_config.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/util.h"
#include "game/campaign/wipe_out.h"
#include "game/data/data_config.h"
#include "game/data/item_detail.h"
#include "game/events/everyday_recharge.h"
#include "game/events/splendid_activities_tip.h"
#include "game/home/buy_ap_tips.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/item_detail_boards.h"
#include "game/items/item_tip.h"
#include "game/items/pack_handler.h"
#include "game/items/shows_tip.h"
#include "game/shop/buy_tip.h"
#include "game/shop/hand_of_midas_help_tips.h"
#include "game/shop/hand_of_midas_tips.h"
#include "game/shop/pack_age_tip.h"
#include "game/shop/recharge_view.h"
#include "game/shop/web_shop_ui_view.h"
#include "platform/timers.h"

WebShopHandler& WebShopHandler::getInstance() {
    static WebShopHandler instance;
    return instance;
}

// Serves the requests that consist of a command alone. The two purchases write their own bodies
// but go out under the same message type.
void WebShopHandler::send(int32_t command) {
    Ref<GBytesArray> out = takeBytesArray();
    writeValueAddRequest(*out, command);
    sendMessage(CommandConfig::TYPE_VALUEADD, out);
}

void WebShopHandler::sendOpenList() {
    send(CommandConfig::CMD_SHOP_LIST);
}

void WebShopHandler::sendBuy(int32_t goodsId, int32_t count) {
    Ref<GBytesArray> out = takeBytesArray();
    writeShopBuy(*out, goodsId, count);
    sendMessage(CommandConfig::TYPE_VALUEADD, out);
}

// No order is placed here: the reply to this command carries the first-recharge flag, which
// receiveMessage stores in TitleUI before refreshing the shop's red dot.
void WebShopHandler::sendRecharge() {
    send(CommandConfig::CMD_FIRST_CHARGE_POINT);
}

void WebShopHandler::sendBuyLiBao(int32_t goodsId) {
    Ref<GBytesArray> out = takeBytesArray();
    writeGiftBuy(*out, goodsId);
    sendMessage(CommandConfig::TYPE_VALUEADD, out);
}

void WebShopHandler::sendBuyVig() {
    send(CommandConfig::CMD_BUY_ENERGY);
}

void WebShopHandler::sendOpenBuyVig() {
    // Calls made within the gap after a request are dropped. The timer alone clears the flag, not
    // the reply, so a reply that never comes cannot block the button for good.
    if (isSending) return;
    isSending = true;
    send(CommandConfig::CMD_BUY_ENERGY_TOP);
    platform::timers::after(OPEN_BUY_VIG_GAP_MS, [] { WebShopHandler::getInstance().isSending = false; });
}

// The reply ends in showRechargeList. With vipboo at -1 it only refreshes the progress; with any
// other value it opens the recharge screen.
void WebShopHandler::SendCheckCharge() {
    send(CommandConfig::CMD_VIEW_CHARGE);
}

void WebShopHandler::SendHandOfMidasTips() {
    send(CommandConfig::CMD_VIEW_GET_MONEY);
}

void WebShopHandler::SendHandOfMidasOnce() {
    send(CommandConfig::CMD_GET_MONEY);
}

void WebShopHandler::SendHandOfMidasAll() {
    send(CommandConfig::CMD_GET_MORE_MONEY);
}

void WebShopHandler::sendEverydayAward() {
    send(CommandConfig::CMD_GET_DAY_CHARGE_AWARD);
}

void WebShopHandler::sendAllEverydayAward() {
    send(CommandConfig::CMD_GET_HIGH_CHARGE_AWARD);
}

void WebShopHandler::sendSeeEveryday() {
    send(CommandConfig::CMD_VIEW_EVERYDAY_CHARGE_AWARD);
}

void WebShopHandler::receiveMessage(GBytesArray& in) {
    SendNetLoadingUI& waiting = SendNetLoadingUI::getInstance();
    // Reading the command moves the buffer on to the body, so each reader below starts at its own
    // first field.
    switch (in.readShort()) {
        case CommandConfig::CMD_SHOP_LIST:
            // The list is read straight into the view's data before showShop, which draws or opens
            // the screen from it.
            readShopList(in, WebShopUIView::getInstance().data);
            showShop();
            break;
        case CommandConfig::CMD_SHOP_BUY: {
            const ShopBuyResult bought = readShopBuyResult(in);
            WebShopUIView::getInstance().updateWebshop(bought.id, bought.num);
            break;
        }
        case CommandConfig::CMD_FIRST_CHARGE_POINT: {
            const bool done = in.readBoolean();
            // The flag is stored before the red dot is refreshed, so the refresh can take the new
            // value into account.
            TitleUI::getInstance().data.isFirstRecharge = done;
            TitleUI::getInstance().setWebShopRedBall();
            break;
        }
        case CommandConfig::CMD_GIFT_BUY:
            in.readInt();
            in.readBoolean();
            PackAgeTip::getInstance().dispose();
            break;
        case CommandConfig::CMD_BUY_ENERGY:
            // The new energy and diamonds come with the player record's own messages.
            break;
        case CommandConfig::CMD_BUY_ENERGY_TOP:
            BuyAPTips::getInstance().initData(readEnergyOffer(in));
            break;
        case CommandConfig::CMD_VIEW_CHARGE:
            showRechargeList(readRechargeList(in));
            break;
        case CommandConfig::CMD_VIEW_PET_INFO:
            routeHero(readHeroDetail(in));
            break;
        case CommandConfig::CMD_SEND_ITEM_INFO:
            routeItem(readItemDetailPush(in));
            break;
        case CommandConfig::CMD_SEND_GIFT_INFO:
            routeGift(readGiftContents(in));
            break;
        case CommandConfig::CMD_TOP_CHARGE:
            // Returns past the hide at the end, as the everyday dot below does, so the waiting
            // overlay of another request stays up.
            return showRechargePrompt(readRechargePrompt(in));
        case CommandConfig::CMD_VIEW_GET_MONEY: {
            const GoldExchange record = readGoldExchange(in);
            HandOfMidasTips& board = HandOfMidasTips::getInstance();
            // The same reply serves both cases: an open board takes the new record in place, and a
            // closed one is set up from it.
            if (board.isOpen()) {
                board.setInfo(record);
            } else {
                board.initData(record);
            }
            break;
        }
        case CommandConfig::CMD_GET_MONEY:
            // Single and multiple trades have different bodies and so separate readers, but both
            // results end in setGetInfo.
            HandOfMidasTips::getInstance().setGetInfo(readTradeResult(in));
            break;
        case CommandConfig::CMD_GET_MORE_MONEY:
            HandOfMidasTips::getInstance().setGetInfo(readTradeAllResult(in));
            break;
        case CommandConfig::CMD_GET_DAY_CHARGE_AWARD:
            // The number tells the board which award was taken: 0 for the day award, 1 for the
            // high one in the next case.
            EverydayRecharge::getInstance().updateBtn(0);
            break;
        case CommandConfig::CMD_GET_HIGH_CHARGE_AWARD:
            EverydayRecharge::getInstance().updateBtn(1);
            break;
        case CommandConfig::CMD_VIEW_EVERYDAY_CHARGE_AWARD:
            // The record is stored before init, so the board has the new figures when it is set
            // up.
            EverydayRecharge::getInstance().data = readDailyRecharge(in);
            EverydayRecharge::getInstance().init(SplendidActivitiesTip::getInstance());
            break;
        case CommandConfig::CMD_TIP_EVERYDAY_CHARGE:
            return setEverydayDot(in.readBoolean());
        default:
            // Unknown commands are dropped and leave the overlay as it is.
            return;
    }
    waiting.hide();
}

void WebShopHandler::showShop() {
    NavigateManager& nav = NavigateManager::getInstance();
    WebShopUIView& shop = WebShopUIView::getInstance();
    // When the shop is already current it is not made current again, which would name the shop as
    // its own back screen. Without a container there is nothing to redraw yet.
    if (nav.getCurrentView() == &shop) {
        // Cells keep their entries, which the list has just rewritten: draw them again.
        if (shop.container) shop.redraw();
        return;
    }
    nav.setCurrentView(&WebShopUIView::getInstance(), nav.getCurrentView());
}

void WebShopHandler::showRechargeList(RechargeList list) {
    RechargeView& view = RechargeView::getInstance();
    // Replaced before the branch, so a mere refresh and a full opening both work from the new
    // list.
    view.data = std::move(list);
    if (vipboo == -1) {
        view.setUpInfo();
        return;
    }
    // Used up by this one opening: back at -1, the next list that nobody asked to see only
    // refreshes the progress and does not pull the player to the recharge screen.
    vipboo = -1;
    NavigateManager& nav = NavigateManager::getInstance();
    // The recharge screen rebuilds from the new record when it is the current one.
    if (nav.getCurrentView() == &view) nav.disposeCurView();
    // Home is the back screen here, not the current view, which may be the recharge screen just
    // disposed.
    nav.setCurrentView(&view, &HomeView::getInstance());
}

namespace {
// The purchase board takes a pushed detail only on the shop screen, once a goods was chosen there.
bool toPurchaseBoard() {
    return NavigateManager::getInstance().getCurrentView() == &WebShopUIView::getInstance() &&
           BuyTip::getInstance().curInfo != nullptr;
}
}  // namespace

void WebShopHandler::routeHero(const HeroDetail& hero) {
    if (toPurchaseBoard()) {
        BuyTip::getInstance().openWith(BuyDetail::fromHero(hero), GameConfig::TYPE_PET);
        return;
    }
    // The preview lives in a member because openDetail receives a pointer to it, and a local would
    // be gone when this method returns. Starting from a fresh PetData keeps the last hero's skills
    // from showing through when this one has fewer.
    previewHero = PetData{};
    previewHero.mainType = GameConfig::TYPE_PET;
    previewHero.name = hero.name;
    previewHero.quality = hero.quality;
    previewHero.imageID = hero.imageID;
    previewHero.career = hero.career;
    previewHero.strength = hero.strength;
    previewHero.intelligencete = hero.intelligencete;
    previewHero.physique = hero.physique;
    previewHero.hp = hero.hp;
    // Bounded by both sides: skills beyond the preview's slots are left out, and slots without a
    // skill keep their defaults.
    for (size_t i = 0; i < hero.skill.size() && i < previewHero.skill.size(); ++i) {
        previewHero.skill[i].id = hero.skill[i].skillID;
        previewHero.skill[i].name = hero.skill[i].name;
        previewHero.skill[i].desp = hero.skill[i].desp;
        previewHero.skill[i].imageID = hero.skill[i].imageID;
        previewHero.skill[i].level = hero.skill[i].level;
        previewHero.skill[i].type = hero.skill[i].Type;
    }
    ItemDetailBoards::getInstance().openDetail({DetailBoard::HeroPreview, &previewHero, false});
}

void WebShopHandler::routeItem(const ItemDetailPush& pushed) {
    ItemRecord record;
    // Built before the branch because both the purchase board and the item tip take the full
    // record, not the pushed fields.
    PackHandler::getItemData(record, {.gameID = pushed.gameID, .code = pushed.code, .counts = pushed.counts});
    if (toPurchaseBoard()) {
        // Items go in with type 0, while heroes and gifts pass their own type constant.
        BuyTip::getInstance().openWith(BuyDetail::fromItem(record), 0);
        return;
    }
    TemplateData* row = DataConfig::getItemData(pushed.code);
    // A code without a template row shows nothing. The purchase board above does not need the row,
    // so it comes before this test.
    if (!row) return;
    const bool equipment = record.mainType == GameConfig::TYPE_ANTIQUE;
    // The last field is true only for equipment whose stuff type is the badge one; the same stuff
    // type on any other item gives false.
    const ItemDetail detail{DetailBoard::Equipment, row, equipment && record.stuffType == DataConfig::BADGE_STUFF_TYPE};
    // currentView is a callable that may be unset, and calling it empty would fail; the view then
    // counts as Other.
    const DetailView view = ItemDetailBoards::currentView ? ItemDetailBoards::currentView() : DetailView::Other;
    // Equipment on the hero and line-up screens goes to the side panel; everything else, props included, to the item
    // detail board with the pushed record.
    if (equipment && DataConfig::equipmentBoardFor(detail, view) != EquipmentBoard::ItemTip) {
        ItemDetailBoards::getInstance().openDetail(detail);
        return;
    }
    ItemTip::getInstance().initData(record);
}

void WebShopHandler::routeGift(const GiftContents& gift) {
    if (toPurchaseBoard()) {
        BuyTip::getInstance().openWith(BuyDetail::fromGift(gift), GameConfig::TYPE_GIFT);
        return;
    }
    // Outside a purchase the same contents open in the package board, under its TYPE3.
    PackAgeTip::getInstance().initTip(gift, PackAgeTip::TYPE3);
}

void WebShopHandler::showRechargePrompt(const RechargePrompt& prompt) {
    Util::showCommonPopBoard0({.text = prompt.desp,
                               .leftLabel = kit::lanText("STR1014"),
                               .rightLabel = kit::lanText("STR0"),
                               .rightHandler =
                                   [] {
                                       // The boards that may be open are hidden first, so that
                                       // none of them stays up when the recharge screen arrives.
                                       ShowsTip::getInstance().hide();
                                       PackAgeTip::getInstance().hide();
                                       WipeOut::getInstance().hide();
                                       HandOfMidasTips::getInstance().hide();
                                       HandOfMidasHelpTips::getInstance().hide();
                                       WebShopHandler& shop = WebShopHandler::getInstance();
                                       // Set before the request, since showRechargeList looks at
                                       // it when the reply comes. Left at -1, the right button
                                       // would only refresh the progress and open nothing.
                                       shop.vipboo = 0;
                                       shop.SendCheckCharge();
                                   },
                               .title = prompt.title});
}

void WebShopHandler::setEverydayDot(bool on) {
    // The flag is kept twice, once for the activities board and once for the title bar. Each copy
    // is written before its own refresh call, and both must change together or the two dots would
    // disagree.
    SplendidActivitiesTip::getInstance().ER_isRed = on;
    SplendidActivitiesTip::getInstance().showRed();
    TitleUI::getInstance().data.ER_isRed = on;
    TitleUI::getInstance().setAnnounceNum();
}
