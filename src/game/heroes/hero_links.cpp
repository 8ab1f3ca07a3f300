#include "game/heroes/hero_links.h"

#include "framework/config/game_config.h"
#include "framework/screens/navigate_manager.h"
#include "game/data/item_detail.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_panels.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/team_ui_view.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/items/item_detail_boards.h"
#include "game/items/pack_tip.h"
#include "platform/log.h"

namespace {

bool isCurrent(const BaseView& view) {
    return NavigateManager::getInstance().getCurrentView() == &view;
}

void openOrReload(ReplaceTip& chooser) {
    if (chooser.initState == 0) {
        chooser.initData();
    } else {
        chooser.loadCur();
    }
}

}  // namespace

namespace hero_links {

void showHero(const Ref<HeroRecord>& hero, const std::string& first, const std::string& second) {
    if (!hero) return;
    PackTip& panel = PackTip::getInstance();
    panel.functionTxt = first;
    panel.functionTxt1 = second;
    const PackTip::Record record{.item = nullptr, .hero = hero};
    if (panel.initState == 0) {
        panel.initData(record, PackTip::TYPE3);
    } else {
        panel.setData(record, PackTip::TYPE3);
    }
}

void expAnswer(bool, const std::string&, const std::string&, int32_t, int32_t) {
    // The experience board is the items feature's.
    notBuiltYet("game/items");
}

void install() {
    PackTipHeroLinks& links = PackTip::links;
    links.lineUpOpen = [] { return isCurrent(TeamUIView::getInstance()); };
    links.partnerOpen = [] { return isCurrent(PartnerUIView::getInstance()); };
    links.heroScreenOpen = [] { return isCurrent(HeroUIView::getInstance()); };
    links.openHeroScreen = [](const Ref<HeroRecord>& hero) {
        if (!hero) return;
        HeroUIView& screen = HeroUIView::getInstance();
        screen.data = hero;
        NavigateManager& nav = NavigateManager::getInstance();
        BaseView* current = nav.getCurrentView();
        if (current == &screen) return;
        nav.setLastModel(current);
        nav.setCurrentView(&screen, current);
    };
    links.replaceInLineUp = [](int32_t posID, int32_t gameID) {
        ReplaceTip& chooser = ReplaceTip::getInstance();
        chooser.posID = posID;
        chooser.gameID = gameID;
        chooser.functionTxt = "替换";
        openOrReload(chooser);
    };
    links.replacePartner = [] {
        const Ref<HeroRecord>& main = PartnerUIView::getInstance().data;
        if (!main) return;
        ReplaceTip& chooser = ReplaceTip::getInstance();
        chooser.posID = GameConfig::isFarCarrer(main->career) ? 2 : 1;
        chooser.gameID = main->gameID;
        chooser.functionTxt = "替换";
        openOrReload(chooser);
    };
    links.unloadGear = [] {
        const Ref<HeroRecord>& hero = HeroUIView::getInstance().data;
        if (hero) AttributeHandler::getInstance().sendUnloadItem(hero->gameID, ClothesTip::getInstance().posID + 1);
    };
    links.unloadHalo = [] { XianZhiHandler::getInstance().sendGuangXie(BadgeTip::getInstance().posID); };
    links.unloadPartner = [] {
        PartnerUIView& partners = PartnerUIView::getInstance();
        if (partners.data) AttributeHandler::getInstance().sendUnloadOther(partners.data->gameID, partners.indexID);
    };
    links.openGearChooser = [] {
        ClothesTip& chooser = ClothesTip::getInstance();
        if (chooser.initState == 0) {
            chooser.initData();
        } else {
            chooser.loadCur();
        }
    };
    links.openBadgePicker = [] {
        BadgeTip& picker = BadgeTip::getInstance();
        if (picker.initState == 0) {
            picker.initData();
        } else {
            picker.loadCur();
        }
    };

    ItemDetailBoards::currentView = [] {
        if (isCurrent(HeroUIView::getInstance())) return DetailView::HeroScreen;
        if (isCurrent(TeamUIView::getInstance())) return DetailView::LineUpScreen;
        return DetailView::Other;
    };
    ItemDetailBoards::aroundSidePanel = [](EquipmentBoard board, bool after) {
        if (board == EquipmentBoard::SidePanelAfterClosingBoards && !after) {
            if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
            if (BadgeTip::getInstance().initState == 1) BadgeTip::getInstance().close();
        }
        if (board == EquipmentBoard::SidePanel && after) HeroUIView::getInstance().resetScrollBtns();
    };
}

}  // namespace hero_links
