// The star-up result board, the sources list and the partner screen.
#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/screens/board_parts.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "game/data/data_config.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_panels.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/hero_ui_view.h"
#include "game/home/home_parts.h"
#include "game/home/title_ui.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"
#include "platform/log.h"

namespace {
constexpr uint32_t kFill = 0x262C35, kBorder = 0x5A6070, kRowFill = 0xEFE4C8;

Ref<display::TextField> text(display::Container& parent, std::string_view format, const std::string& value, double x,
                             double y) {
    auto field = board_parts::formatText(format, value);
    field->setTouchable(false);
    field->setPosition(x, y);
    parent.addChild(field);
    return field;
}

std::string stars(int n) {
    std::string row;
    for (bool raised : hero_rules::starRow(n)) row += raised ? "✪" : "★";
    return row;
}
}  // namespace

// Star-up result.

HeroStarUPTip& HeroStarUPTip::getInstance() {
    static Ref<HeroStarUPTip> instance = makeRef<HeroStarUPTip>();
    return *instance;
}

void HeroStarUPTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void HeroStarUPTip::toInit() {
    constexpr double W = 300, H = 332;
    addMaskBG(4);
    closeBtn_ = home_parts::addPanel(*this, W, H, "进化").closeBtn;
    text(*this, "F203", stars(heroData.starUP), 30, 80);
    text(*this, "F203", "→", W / 2 - 8, 80);
    text(*this, "F203", stars(heroData.starUP + 1), W / 2 + 30, 80);
    double y = 130;
    for (const StarUpRecord::Growth& g : heroData.data) {
        const std::string label = hero_rules::growthLabel(g.type) + ": ";
        auto name = text(*this, "F203", label, 30, y);
        auto old = text(*this, "F617", std::to_string(g.oldVale) + " → ", 30 + name->width(), y);
        text(*this, "F612", std::to_string(g.newVale), old->x() + old->width(), y);
        y += 25;
    }
    setPosition(AppConfig::AppHALFW - W / 2, AppConfig::AppHALFH - H / 2);
    addToLayer(4);
    show();
}

void HeroStarUPTip::showOverHandler() {
    home_parts::onTap(*closeBtn_, [this] { hide(); });
    initLoadOver();
}

void HeroStarUPTip::onDispose() {
    closeBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}

// Sources list.

DropTip& DropTip::getInstance() {
    static Ref<DropTip> instance = makeRef<DropTip>();
    return *instance;
}

namespace {
std::string sourceName(int32_t type) {
    switch (type) {
        case GameConfig::FUN_GEN:
            return "普通";
        case GameConfig::FUN_HARD:
            return "困难";
        case GameConfig::FUN_ACTION:
            return "活动";
        case GameConfig::FUN_CALL:
            return "补给";
        case GameConfig::FUN_SHOP:
            return "商店";
        case 20:
            return "血清兑换";
        case GameConfig::FUN_OFFER:
            return "献祭";
        case GameConfig::FUN_UPCARD:
            return "商店、血清兑换、世界BOSS";
        case 22:
            return "竞技兑换";
        case GameConfig::FUN_WORLDBOSS:
            return "世界BOSS";
        default:
            return "";
    }
}

bool isStage(int32_t type) {
    return type == GameConfig::FUN_GEN || type == GameConfig::FUN_HARD || type == GameConfig::FUN_ACTION;
}
}  // namespace

DropTip::RowText DropTip::rowText(size_t row) const {
    RowText t;
    if (row >= obj.AllData.size()) return t;
    const DropSource& source = obj.AllData[row];
    const bool card = source.drop_type == GameConfig::FUN_UPCARD;
    t.name = card ? "英雄进化卡" : obj.name;
    if (card) {
        t.text = "使用英雄进化卡获得" + std::to_string(obj.cardEvolve) + "点进化度";
    } else if (obj.type == 1) {
        t.text = "获得同名英雄增加" + std::to_string(obj.heroEvolve) + "点进化度";
    } else {
        t.text = "此物品用于英雄进化";
    }
    t.source = isStage(source.drop_type) ? "获得途径:关卡掉落" : "获得途径:" + sourceName(source.drop_type);
    t.button = card ? "使用" : "前往";
    if (card) t.place = std::to_string(obj.cardNum) + "/" + std::to_string(obj.cardNeed);
    return t;
}

void DropTip::initData() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void DropTip::toInit() {
    constexpr double W = 560, H = 420, ROW = 110;
    param = DROP_ID;
    addMaskBG(3);
    closeBtn_ = home_parts::addPanel(*this, W, H, "").closeBtn;
    buttons_.clear();
    for (size_t i = 0; i < obj.AllData.size(); ++i) {
        const RowText t = rowText(i);
        auto row = makeRef<display::Container>();
        row->setPosition(20, 60 + static_cast<double>(i) * ROW);
        row->addChild(board_parts::frame(W - 40, ROW - 8, kRowFill, kBorder));
        text(*row, "F200", t.name, 20, 8);
        text(*row, "F118", t.text, 20, 36);
        auto label = text(*row, "F203", "获得途径:", 20, 64);
        text(*row, "F118", t.source.substr(std::string("获得途径:").size()), 20 + label->width(), 64);
        auto place = text(*row, "F118", t.place, 0, 8);
        place->setX(W - 60 - place->width());
        if (obj.AllData[i].drop_type == GameConfig::FUN_UPCARD) cardCount_ = place;
        auto button = board_parts::button(t.button, "F121", 100, 44);
        button->setPosition(W - 160, 50);
        row->addChild(button);
        buttons_.push_back(button);
        addChild(row);
    }
    setPosition(AppConfig::AppHALFW - W / 2, AppConfig::AppHALFH - H / 2);
    addToLayer(4);
    show();
}

void DropTip::showOverHandler() {
    home_parts::onTap(*closeBtn_, [this] { hide(); });
    for (size_t i = 0; i < buttons_.size(); ++i) home_parts::onTap(*buttons_[i], [this, i] { go(i); });
    initLoadOver();
}

void DropTip::updateCard() {
    if (!cardCount_) return;
    cardCount_->setText(std::to_string(obj.cardNum) + "/" + std::to_string(obj.cardNeed));
}

void DropTip::go(size_t row) {
    if (row >= obj.AllData.size()) return;
    const DropSource& source = obj.AllData[row];
    if (source.drop_type == GameConfig::FUN_UPCARD) {
        // From the hero screen the card goes to the hero on show; from elsewhere to the owned hero asked about.
        Ref<HeroRecord> hero;
        if (askedFromHeroScreen) {
            hero = HeroUIView::getInstance().data;
        } else {
            hero = PackUIView::getInstance().getDataObjectByID(askedCode);
        }
        if (hero) AttributeHandler::getInstance().sendJinHuaKa(hero->gameID);
        return;
    }
    // The screens these lead to belong to other features.
    notBuiltYet("game/campaign, game/recruit, game/shop, game/arena, game/world_boss");
    hide();
}

void DropTip::onDispose() {
    closeBtn_ = nullptr;
    cardCount_ = nullptr;
    buttons_.clear();
    removeChildren();
    BasePopBoard::onDispose();
}

// Partners.

PartnerUIView& PartnerUIView::getInstance() {
    static Ref<PartnerUIView> instance = makeRef<PartnerUIView>();
    return *instance;
}

bool PartnerUIView::findIsCanPartner(int32_t code) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code);
    return hero && hero_rules::partnerSlotOpen(*hero);
}

void PartnerUIView::toInit() {
    container = makeRef<display::Container>();
    auto panel = board_parts::frame(445, 538, kFill, kBorder);
    panel->setPosition(467, 90);
    panel->setTouchable(false);
    container->addChild(panel);
    backBtn_ = board_parts::button("<", "F8", 50, 50);
    backBtn_->setPosition(AppConfig::App_LEFT + 25, 13);
    container->addChild(backBtn_);
    closeBtn_ = board_parts::button("X", "F8", 50, 50);
    closeBtn_->setPosition(AppConfig::App_RIGHT - 75, 13);
    container->addChild(closeBtn_);
    slots_ = makeRef<display::Container>();
    slots_->setPosition(500, 110);
    container->addChild(slots_);
    setPartner();
    text(*container, "F211", "搭档英雄的被动技能将共享给主英雄", 500, 560);
    text(*container, "F211", "点击头像更换搭档 点击技能可提升技能等级", 500, 586);
    Scene::getInstance().layer[2]->addChild(container);
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

void PartnerUIView::setPartner() {
    if (!slots_ || !data) return;
    slots_->removeChildren();
    const auto& levels = TitleUI::getInstance().data.petother;
    for (int k = 0; k < 4; ++k) {
        auto row = makeRef<display::Container>();
        row->setPosition(0, k * 110.0);
        row->addChild(board_parts::frame(377, 99, kRowFill, kBorder));
        const int32_t open = levels && static_cast<size_t>(k) < levels->size() ? (*levels)[static_cast<size_t>(k)] : 0;
        const int32_t code = data->petothercode[static_cast<size_t>(k)];
        if (data->level < open) {
            text(*row, "F213", "主英雄" + std::to_string(open) + "级开启", 100, 38);
        } else if (code > 0) {
            Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(code);
            auto portrait = board_parts::button(partner ? partner->name : std::to_string(code), "F121", 80, 80);
            portrait->setPosition(10, 10);
            row->addChild(portrait);
            home_parts::onTap(*portrait, [this, k] { tapSlot(k); });
            auto skill = board_parts::button("技能", "F121", 60, 60);
            skill->setPosition(100, 20);
            row->addChild(skill);
            home_parts::onTap(*skill, [this, k] { tapSkill(k); });
            text(*row, "F212", "属性加成", 240, 10);
            const PetData* rowData = DataConfig::getPetByID(code);
            text(*row, "F653", "物防 +" + std::to_string(rowData ? rowData->def : 0), 240, 40);
            text(*row, "F653", "魔防 +" + std::to_string(rowData ? rowData->Mdef : 0), 240, 64);
        } else {
            auto plus = board_parts::button("+", "F121", 80, 80);
            plus->setPosition(10, 10);
            row->addChild(plus);
            home_parts::onTap(*plus, [this, k] { tapSlot(k); });
            text(*row, "F213", "装备搭档提供", 120, 24);
            text(*row, "F213", "技能和属性", 120, 50);
        }
        slots_->addChild(row);
    }
}

void PartnerUIView::disposePartner() {
    if (slots_) slots_->removeChildren();
}

void PartnerUIView::tapSlot(int k) {
    if (!data) return;
    indexID = k;
    const int32_t code = data->petothercode[static_cast<size_t>(k)];
    if (code > 0) {
        if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
        if (HeroSkillTip::getInstance().initState == 1) HeroSkillTip::getInstance().close();
        if (Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(code)) {
            hero_links::showHero(partner, "替换", "卸下");
        }
        return;
    }
    if (HeroSkillTip::getInstance().initState == 1) HeroSkillTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    ReplaceTip& chooser = ReplaceTip::getInstance();
    chooser.functionTxt = "加入";
    chooser.posID = GameConfig::isFarCarrer(data->career) ? 2 : 1;
    chooser.gameID = data->gameID;
    if (chooser.initState == 0) {
        chooser.initData();
    } else {
        chooser.loadCur();
    }
}

void PartnerUIView::tapSkill(int k) {
    if (!data) return;
    Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(data->petothercode[static_cast<size_t>(k)]);
    if (!partner) return;
    if (ReplaceTip::getInstance().initState == 1) ReplaceTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    HeroSkillTip& skills = HeroSkillTip::getInstance();
    if (skills.initState == 0) {
        skills.initData(partner);
    } else {
        skills.setSkill(partner);
    }
}

void PartnerUIView::showOverHandler() {
    BaseView::showOverHandler();
    home_parts::onTap(*backBtn_, [] { NavigateManager::getInstance().back(); });
    home_parts::onTap(*closeBtn_, [] {
        NavigateManager::getInstance().setLastModel(&HeroUIView::getInstance());
        NavigateManager::getInstance().closeCurModel();
    });
    initLoadOver();
}

void PartnerUIView::onDispose() {
    ReplaceTip::getInstance().dispose();
    HeroSkillTip::getInstance().dispose();
    indexID = -1;
    slots_ = nullptr;
    backBtn_ = nullptr;
    closeBtn_ = nullptr;
    BaseView::onDispose();
}
