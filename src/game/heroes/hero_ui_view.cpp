#include "game/heroes/hero_ui_view.h"

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/screens/board_parts.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "game/data/data_config.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_panels.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/side_panel_link.h"
#include "game/heroes/spar_tips.h"
#include "game/heroes/xian_zhi_handler.h"
#include "game/home/home_parts.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"

namespace {
constexpr double kPanelX = 467, kPanelY = 90, kPanelW = 445, kPanelH = 538;
constexpr double kSlot = 85, kSlotH = 88, kButton = 50;
constexpr uint32_t kFill = 0x262C35, kBorder = 0x5A6070, kSlotFill = 0x323A46, kDot = 0xE53935;
constexpr const char* kTabs[] = {"属性", "技能", "晶石"};

// Gear slot anchors: 0 to 2 left of the model top to bottom, 3 to 5 right of it. Slot 0 lies where the tutorial
// frames it.
constexpr display::Point kSlotAt[6] = {{500, 112}, {500, 212}, {500, 312}, {812, 112}, {812, 212}, {812, 312}};

Ref<display::TextField> text(display::Container& parent, std::string_view format, const std::string& value, double x,
                             double y) {
    auto field = board_parts::formatText(format, value);
    field->setTouchable(false);
    field->setPosition(x, y);
    parent.addChild(field);
    return field;
}

const std::vector<Ref<HeroRecord>>& heroes() {
    static const std::vector<Ref<HeroRecord>> none;
    const auto& pets = PackUIView::getInstance().data.pets;
    return pets ? *pets : none;
}
}  // namespace

HeroUIView& HeroUIView::getInstance() {
    static Ref<HeroUIView> instance = makeRef<HeroUIView>();
    return *instance;
}

void HeroUIView::computeFigures() {
    if (!data) return;
    figures.compute(*data);
    HeroValueTip::getInstance().heroData = &figures.attributePojo;
    HeroValueTip::getInstance().clothesData = &figures.additionalPojo;
}

void HeroUIView::onAttributesRead(const Ref<HeroRecord>& hero) {
    if (!hero || !data || hero->gameID != data->gameID) return;
    data = hero;
    computeFigures();
    updataFightPower();
}

bool HeroUIView::findIsCanStarUP(int32_t code) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code);
    if (!hero || hero->starUP >= hero->maxStar) return false;
    if (hero->evolutionCurLV < hero->evolutionMaxLV) return false;
    for (const RewardEntry& material : hero->star) {
        if (PackUIView::getInstance().findCodeCount(material.code) < material.num) return false;
    }
    return true;
}

std::vector<int32_t> HeroUIView::getRoleID(std::vector<int32_t> list) const {
    if (data && data->resID != 0) list.push_back(data->resID);
    return list;
}

std::string HeroUIView::powerLine() const {
    if (!data) return "";
    return "LV." + std::to_string(data->level) + "  战力" + std::to_string(data->fightPower);
}

void HeroUIView::toInit() {
    // The skeleton of the model and the screen's pictures come with the actors, which the fight feature builds.
    obj = heroes();
    temporary = 0;
    for (size_t i = 0; i < obj.size(); ++i) {
        if (data && obj[i]->gameID == data->gameID) temporary = static_cast<int>(i);
    }
    build();
}

void HeroUIView::build() {
    container = makeRef<display::Container>();
    auto panel = board_parts::frame(kPanelW, kPanelH, kFill, kBorder);
    panel->setPosition(kPanelX, kPanelY);
    panel->setTouchable(false);
    container->addChild(panel);
    closeBtn_ = board_parts::button("X", "F8", kButton, kButton);
    closeBtn_->setPosition(AppConfig::App_RIGHT - 75, 13);
    container->addChild(closeBtn_);
    backBtn_ = board_parts::button("<", "F8", kButton, kButton);
    backBtn_->setPosition(AppConfig::App_LEFT + 25, 13);
    container->addChild(backBtn_);
    partnerBtn_ = board_parts::button("搭档", "F121", 80, 50);
    partnerBtn_->setPosition(AppConfig::App_LEFT + 10, 90);
    if (TitleUI::getInstance().getModelOpen(GameConfig::FUN_OTHERPET) != -1) partnerBtn_->setAlpha(0.5);
    container->addChild(partnerBtn_);
    for (int t = 0; t < 3; ++t) {
        tabs_[static_cast<size_t>(t)] = board_parts::button(kTabs[t], "F121", 100, 44);
        tabs_[static_cast<size_t>(t)]->setPosition(kPanelX + 40 + t * 130, kPanelY + kPanelH - 60);
        container->addChild(tabs_[static_cast<size_t>(t)]);
    }
    leftArrow_ = board_parts::button("<", "F8", kButton, kButton);
    leftArrow_->setPosition(kPanelX - 60, 300);
    leftArrow_->setVisible(false);
    rightArrow_ = board_parts::button(">", "F8", kButton, kButton);
    rightArrow_->setPosition(kPanelX + kPanelW + 10, 300);
    rightArrow_->setVisible(false);
    heroParts_ = makeRef<display::Container>();
    container->addChild(heroParts_);
    buildHeroParts();
    Scene::getInstance().layer[2]->addChild(container);
    selectedTab_ = TAB_SKILL;
    if (data) HeroSkillTip::getInstance().initData(data);
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void HeroUIView::buildHeroParts() {
    heroParts_->removeChildren();
    if (!data) return;
    computeFigures();
    text(*heroParts_, "F200", data->name, kPanelX + 150, kPanelY + 10);
    std::string stars;
    for (bool raised : hero_rules::starRow(data->starUP)) stars += raised ? "✪" : "★";
    text(*heroParts_, "F203", stars, kPanelX + 150, kPanelY + 36);
    powerText_ = text(*heroParts_, "F203", powerLine(), kPanelX + 150, kPanelY + 60);
    text(*heroParts_, "F118", "经验 " + data->exp + "/" + data->maxExp, kPanelX + 150, kPanelY + 84);
    gearLayer_ = makeRef<display::Container>();
    heroParts_->addChild(gearLayer_);
    setClothes();
    evolutionLayer_ = makeRef<display::Container>();
    heroParts_->addChild(evolutionLayer_);
    setEvolution();
}

void HeroUIView::setClothes() {
    if (!gearLayer_ || !data) return;
    for (int i = 0; i < 6; ++i) {
        const EquipSlot& worn = data->equItemID[static_cast<size_t>(i)];
        auto slot = makeRef<display::Container>();
        slot->setPosition(kSlotAt[i].x, kSlotAt[i].y);
        slot->addChild(board_parts::frame(kSlot, kSlotH, worn.code > 0 ? 0x6B4FA0 : kSlotFill, 0xC9B27A));
        std::string label = "空";
        if (worn.code > 0) {
            const TemplateData* row = DataConfig::getItemData(worn.code);
            label = row ? row->name : std::to_string(worn.code);
        }
        auto name = board_parts::formatText("F118", label);
        name->setTouchable(false);
        name->setWidth(std::min(name->width(), kSlot - 6));
        name->setPosition(3, (kSlotH - name->height()) / 2);
        slot->addChild(name);
        if (hero_rules::gearSlotDot(*data, i)) {
            auto dot = board_parts::frame(14, 14, kDot, kDot);
            dot->setPosition(kSlot - 16, 2);
            dot->setTouchable(false);
            slot->addChild(dot);
        }
        home_parts::onTap(*slot, [this, i] { tapGearSlot(i); });
        gearLayer_->addChild(slot);
    }
}

void HeroUIView::disposeClothes() {
    if (gearLayer_) gearLayer_->removeChildren();
}

void HeroUIView::setEvolution() {
    if (!evolutionLayer_ || !data) return;
    starBtn_ = board_parts::button("进化", "F121", 100, 44);
    starBtn_->setPosition(kPanelX + 320, kPanelY + 410);
    evolutionLayer_->addChild(starBtn_);
    home_parts::onTap(*starBtn_, [this] { tapStarUp(); });
    bool short_ = data->evolutionCurLV < data->evolutionMaxLV;
    if (data->starUP >= data->maxStar) {
        text(*evolutionLayer_, "F203", "星级已满", kPanelX + 40, kPanelY + 420);
    } else {
        auto icon = board_parts::button(data->name, "F121", 80, 50);
        icon->setPosition(kPanelX + 40, kPanelY + 400);
        evolutionLayer_->addChild(icon);
        const int32_t code = data->code;
        home_parts::onTap(*icon, [this, code] { tapEvolveIcon(code); });
        auto points = text(*evolutionLayer_, short_ ? "F126" : "F203",
                           std::to_string(data->evolutionCurLV) + "/" + std::to_string(data->evolutionMaxLV),
                           kPanelX + 40, kPanelY + 452);
        double x = kPanelX + 130;
        for (const RewardEntry& material : data->star) {
            const int32_t owned = PackUIView::getInstance().findCodeCount(material.code);
            if (owned < material.num) short_ = true;
            auto m = board_parts::button(material.name, "F121", 80, 50);
            m->setPosition(x, kPanelY + 400);
            evolutionLayer_->addChild(m);
            const int32_t materialCode = material.code;
            home_parts::onTap(*m, [this, materialCode] { tapEvolveIcon(materialCode); });
            text(*evolutionLayer_, owned < material.num ? "F126" : "F203",
                 std::to_string(owned) + "/" + std::to_string(material.num), x, kPanelY + 452);
            x += 90;
        }
        (void)points;
    }
    starEnabled_ = !short_ && data->starUP < data->maxStar;
    // A greyed button still sends: the server decides.
    starBtn_->setAlpha(starEnabled_ ? 1 : 0.5);
}

void HeroUIView::disposeEvolution() {
    if (evolutionLayer_) evolutionLayer_->removeChildren();
    starBtn_ = nullptr;
}

void HeroUIView::updataFightPower() {
    if (powerText_) static_cast<display::TextField&>(*powerText_).setText(powerLine());
}

void HeroUIView::updateStarUP() {
    if (initState != INITED || !container) return;
    closePanels(true, false, true, true, true);
    computeFigures();
    selectedTab_ = TAB_VALUE;
    HeroValueTip& values = HeroValueTip::getInstance();
    if (values.initState == 0) {
        values.initData(data);
    } else {
        values.setValue(data);
    }
    buildHeroParts();
}

void HeroUIView::setBtnState() {
    selectedTab_ = -1;
}

void HeroUIView::resetScrollBtns() {
    // The arrows stand above the side panels on layer 3.
    if (!leftArrow_ || !rightArrow_) return;
    display::Container* layer = Scene::getInstance().layer[3].get();
    if (!layer) return;
    layer->addChild(leftArrow_);
    layer->addChild(rightArrow_);
    leftArrow_->setVisible(true);
    rightArrow_->setVisible(true);
}

void HeroUIView::closePanels(bool side, bool value, bool skill, bool clothes, bool spar) {
    if (side && side_panel_link::isOpen()) side_panel_link::close();
    if (value && HeroValueTip::getInstance().initState == 1) HeroValueTip::getInstance().close();
    if (skill && HeroSkillTip::getInstance().initState == 1) HeroSkillTip::getInstance().close();
    if (clothes && ClothesTip::getInstance().initState == 1) ClothesTip::getInstance().close();
    if (spar && SparTips::getInstance().initState == 1) SparTips::getInstance().close();
}

void HeroUIView::tapGearSlot(int i) {
    if (!data || i < 0 || i > 5) return;
    ClothesTip& chooser = ClothesTip::getInstance();
    const EquipSlot& worn = data->equItemID[static_cast<size_t>(i)];
    if (worn.code > 0) {
        chooser.posID = i;
        chooser.gameID = data->gameID;
        DataConfig::getEquipByCode(worn.code);
        closePanels(false, true, true, true, true);
        setBtnState();
        return;
    }
    if (hero_rules::slotCandidates(i).empty()) {
        if (chooser.initState == 1) chooser.close();
        if (side_panel_link::isOpen()) side_panel_link::close();
        SystemPrompt::getInstance().addOneMessage("当前没有符合条件的装备可穿戴");
        return;
    }
    setBtnState();
    chooser.posID = i;
    chooser.gameID = data->gameID;
    chooser.functionTxt = "装备";
    if (chooser.initState == 0) {
        closePanels(true, true, true, false, true);
        chooser.initData();
    } else {
        chooser.loadCur();
    }
}

void HeroUIView::tapTab(int tab) {
    if (!data) return;
    selectedTab_ = tab;
    closePanels(true, tab != TAB_VALUE, tab != TAB_SKILL, true, tab != TAB_SPAR);
    if (tab == TAB_VALUE && HeroValueTip::getInstance().initState == 0) {
        computeFigures();
        HeroValueTip::getInstance().initData(data);
    } else if (tab == TAB_SKILL && HeroSkillTip::getInstance().initState == 0) {
        HeroSkillTip::getInstance().initData(data);
    } else if (tab == TAB_SPAR && SparTips::getInstance().initState == 0) {
        SparTips::getInstance().init();
    }
}

void HeroUIView::tapStarUp() {
    if (!data) return;
    StarUpRecord& record = HeroStarUPTip::getInstance().heroData;
    record.imageID = data->imageID;
    record.starUP = data->starUP;
    AttributeHandler::getInstance().sendUPJinHua(data->code);
}

void HeroUIView::tapEvolveIcon(int32_t code) {
    DropTip::getInstance().askedFromHeroScreen = true;
    XianZhiHandler::getInstance().sendEvolve(code);
}

void HeroUIView::tapPartner() {
    const int32_t open = TitleUI::getInstance().getModelOpen(GameConfig::FUN_OTHERPET);
    if (open != -1) {
        SystemPrompt::getInstance().addOneMessage(TitleUI::openLevelText(open));
        return;
    }
    closePanels(true, true, true, false, true);
    PartnerUIView::getInstance().data = data;
    NavigateManager::getInstance().setCurrentView(&PartnerUIView::getInstance(), this);
}

void HeroUIView::browse(int step) {
    if (obj.size() <= 1 || initChangeState != 0) return;
    lasttemporary = temporary;
    const int n = static_cast<int>(obj.size());
    const int next = ((temporary + step) % n + n) % n;
    if (static_cast<size_t>(next) >= obj.size()) return;
    temporary = next;
    data = obj[static_cast<size_t>(next)];
    initChangeState = 1;
    browseLoaded();
}

void HeroUIView::browseLoaded() {
    if (initChangeState != 1 || initState != INITED) return;
    computeFigures();
    HeroSkillTip& skills = HeroSkillTip::getInstance();
    HeroValueTip& values = HeroValueTip::getInstance();
    ClothesTip& chooser = ClothesTip::getInstance();
    if (skills.initState == 1) {
        skills.setSkill(data);
    } else if (values.initState == 1) {
        values.setValue(data);
    } else if (chooser.initState == 1 || side_panel_link::isOpen()) {
        closePanels(true, false, false, true, false);
        selectedTab_ = TAB_SKILL;
        skills.initData(data);
    } else if (SparTips::getInstance().initState == 1) {
        SparTips::getInstance().setSimpleContent(SparTips::getInstance().data);
    }
    buildHeroParts();
    initChangeState = 0;
}

void HeroUIView::closeScreen() {
    NavigateManager& nav = NavigateManager::getInstance();
    nav.setLastModel(&HomeView::getInstance());
    nav.closeCurModel();
}

void HeroUIView::goBack() {
    NavigateManager::getInstance().back();
}

bool HeroUIView::guideOne() {
    if (!initLoadFinished) return false;
    tapGearSlot(0);
    return true;
}

bool HeroUIView::guideClose() {
    if (!initLoadFinished) return false;
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), nullptr);
    return true;
}

void HeroUIView::showOverHandler() {
    BaseView::showOverHandler();
    home_parts::onTap(*closeBtn_, [this] { closeScreen(); });
    home_parts::onTap(*backBtn_, [this] { goBack(); });
    home_parts::onTap(*partnerBtn_, [this] { tapPartner(); });
    for (int t = 0; t < 3; ++t) home_parts::onTap(*tabs_[static_cast<size_t>(t)], [this, t] { tapTab(t); });
    home_parts::onTap(*leftArrow_, [this] { browse(-1); });
    home_parts::onTap(*rightArrow_, [this] { browse(1); });
    displayBall = data && hero_rules::partnerDot(*data);
    if (displayBall) {
        auto dot = board_parts::frame(14, 14, kDot, kDot);
        dot->setPosition(66, 2);
        dot->setTouchable(false);
        partnerBtn_->addChild(dot);
    }
    initLoadOver();
}

void HeroUIView::update() {
    BaseView::update();
}

void HeroUIView::onDispose() {
    HeroValueTip::getInstance().dispose();
    HeroSkillTip::getInstance().dispose();
    SparTips::getInstance().dispose();
    ClothesTip::getInstance().dispose();
    if (side_panel_link::isOpen()) side_panel_link::close();
    for (Ref<display::Container>* arrow : {&leftArrow_, &rightArrow_}) {
        if (*arrow) (*arrow)->removeFromParent();
        *arrow = nullptr;
    }
    temporary = lasttemporary = initChangeState = count = 0;
    displayBall = false;
    obj.clear();
    heroParts_ = gearLayer_ = evolutionLayer_ = nullptr;
    closeBtn_ = backBtn_ = partnerBtn_ = starBtn_ = nullptr;
    tabs_ = {};
    powerText_ = nullptr;
    BaseView::onDispose();
}
