/*
 * Draws a hero's four partner slots as rows and sends taps on them to the chooser, the hero tip or
 * the skill panel. toInit loads the pictures, build lays out the screen once they are there, and
 * showOverHandler then connects the back and close buttons. setPartner redraws the rows from data,
 * so data has to be set before build for rows to appear. Each row is locked, filled or empty, and
 * tapSlot and tapSkill look the slot up in data again when tapped.
 */
#include "game/heroes/partner_ui_view.h"

#include <algorithm>
#include <cmath>

#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/net/loading_ui.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"
#include "game/data/data_config.h"
#include "game/heroes/hero_links.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/hero_skill_tip.h"
#include "game/heroes/hero_ui_view.h"
#include "game/heroes/replace_tip.h"
#include "game/home/title_ui.h"
#include "game/items/item_parts.h"
#include "game/items/pack_tip.h"
#include "game/items/pack_ui_view.h"

namespace {
constexpr const char* PARTNER_ATLAS = "ui/game/icons/partner_p";
constexpr const char* P_CLOSE = "ui/game/icons/icon30.png";
constexpr const char* P_BACK = "ui/game/icons/icon33.png";
constexpr const char* P_ROW = "ui/game/icons/icon1_partner.png";
constexpr const char* P_UPPER_STAR = "ui/game/icons/icon3_partner.png";
constexpr const char* P_STAR = "ui/game/icons/icon7_partner.png";
constexpr const char* P_PLUS = "ui/game/icons/icon4_partner.png";
constexpr const char* P_SKILL_PLACE = "ui/game/icons/icon5_partner.png";
constexpr const char* P_LOCK = "ui/game/icons/icon6_partner.png";
// Rows start at y 110 and repeat every 110, so the fourth starts at 440 and its span ends at 550,
// just above the hint lines at 556 and 584.
constexpr double PARTNER_ROW_X = 501, PARTNER_ROW_Y = 110, PARTNER_PITCH = 110, PORTRAIT = 76, SKILL_ICON = 56;
}  // namespace

PartnerUIView& PartnerUIView::getInstance() {
    static Ref<PartnerUIView> instance = makeRef<PartnerUIView>();
    return *instance;
}

// A code with no record in the pack answers false.
bool PartnerUIView::findIsCanPartner(int32_t code) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code);
    return hero && hero_rules::partnerSlotOpen(*hero);
}

void PartnerUIView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.clear();
    pictures_.add(P_CLOSE);
    pictures_.add(P_BACK);
    for (const char* url : {P_ROW, P_UPPER_STAR, P_STAR, P_PLUS, P_SKILL_PLACE, P_LOCK}) {
        pictures_.add(url, PARTNER_ATLAS);
    }
    // The pictures may arrive after the screen has been closed, so the callback checks isOpen
    // before it builds anything.
    pictures_.start(guarded(Handle<PartnerUIView>(this), [](PartnerUIView& view) {
        if (view.isOpen()) view.build();
    }));
}

void PartnerUIView::build() {
    container = makeRef<display::Container>();
    kit::panelBackground(*container, 467, 90, 445, 538, false);
    backBtn_ = makeRef<display::Container>();
    kit::pictureAt(*backBtn_, pictures_.get(P_BACK), 0, 0)->setTouchable(true);
    backBtn_->setPosition(AppConfig::App_LEFT + 25, 13);
    container->addChild(backBtn_);
    auto close = keep(CorePool::getInstance().getInstanceFromPool<GSimpleButton>());
    close->init2(pictures_.get(P_CLOSE));
    // Scales the button to 50 high whatever the picture's size: a face 100 high gets 0.5. The
    // lower bound of 1 avoids a division by zero for an empty face.
    close->setScale(50.0 / std::max(1, close->faceHeight()));
    closeBtn_ = close;
    closeBtn_->setPosition(AppConfig::App_RIGHT - 75, 13);
    container->addChild(closeBtn_);
    slots_ = makeRef<display::Container>();
    slots_->setPosition(PARTNER_ROW_X, PARTNER_ROW_Y);
    container->addChild(slots_);
    // slots_ has to exist by now, since setPartner returns at once without it.
    setPartner();
    kit::textAt(*container, "F211", "搭档英雄的被动技能将共享给主英雄", 500, 556);
    kit::textAt(*container, "F211", "点击头像更换搭档 点击技能可提升技能等级", 500, 584);
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::App_RIGHT, 0, 0, 0);
}

// Throws away the old rows and builds all four again. Without slots_ or data it does nothing, so a
// call after onDispose has no effect.
void PartnerUIView::setPartner() {
    if (!slots_ || !data) return;
    slots_->removeChildren();
    // The old pluses and tap targets go together with their rows; otherwise update would keep
    // scaling nodes that are no longer on the screen.
    pluses_.clear();
    slotTaps_ = skillTaps_ = {};
    const auto& levels = TitleUI::getInstance().data.petother;
    for (int k = 0; k < 4; ++k) {
        auto row = makeRef<display::Container>();
        row->setPosition(0, k * PARTNER_PITCH);
        kit::pictureAt(*row, pictures_.get(P_ROW), 0, 0);
        // A missing or too short level list gives 0, which leaves the slot without a level lock.
        const int32_t open = levels && static_cast<size_t>(k) < levels->size() ? (*levels)[static_cast<size_t>(k)] : 0;
        const int32_t code = data->petothercode[static_cast<size_t>(k)];
        // The lock is tested before the partner code, so a slot below its level shows the lock
        // even if a code is stored. With an opening level of 30, a hero at 29 sees the lock and
        // one at 30 does not. A locked row gets no tap and its entries in slotTaps_ and skillTaps_
        // stay null.
        if (data->level < open) {
            kit::pictureAt(*row, pictures_.get(P_LOCK), 30, 30);
            kit::textAt(*row, "F213", "主英雄" + std::to_string(open) + "级开启", 100, 38);
        } else if (code > 0) {
            // The record can be null although the code is set. The row is then still drawn, with
            // image 0 and no skill icon, level or stars.
            Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(code);
            auto portrait = makeRef<display::Container>();
            auto face = item_parts::icon(partner ? partner->imageID : 0, 0, 0, *portrait);
            face->setWidth(PORTRAIT);
            face->setHeight(PORTRAIT);
            face->setTouchable(true);
            portrait->setPosition(10, 4);
            row->addChild(portrait);
            kit::onTap(*portrait, [this, k] { tapSlot(k); });
            slotTaps_[static_cast<size_t>(k)] = portrait;
            auto skill = makeRef<display::Container>();
            kit::pictureAt(*skill, pictures_.get(P_SKILL_PLACE), 0, 0)->setTouchable(true);
            // The icon is that of the second skill, index 1, hence the check for more than one
            // entry.
            if (partner && partner->skill.size() > 1) {
                auto icon = item_parts::icon(partner->skill[1].imageID, 2, 2, *skill);
                icon->setWidth(SKILL_ICON);
                icon->setHeight(SKILL_ICON);
                icon->setTouchable(true);
            }
            skill->setPosition(100, 20);
            row->addChild(skill);
            kit::onTap(*skill, [this, k] { tapSkill(k); });
            skillTaps_[static_cast<size_t>(k)] = skill;
            if (partner) {
                auto lv = kit::pictureAt(*row, Frames::getInstance().getIconLV(), 170, 14);
                auto digits = makeRef<display::Container>();
                std::vector<Ref<GBitmap>> cells;
                Util::getImgNumbers(Frames::getInstance().getIconLVNum(), 13, std::to_string(partner->level), digits,
                                    cells);
                digits->setPosition(lv->x() + lv->width() + 2, 16);
                row->addChild(digits);
                std::vector<Ref<GBitmap>> stars;
                Util::getLineStarGTexture(partner->starUP, stars, 170, 60, row.get(), pictures_.get(P_UPPER_STAR),
                                          pictures_.get(P_STAR));
            }
            kit::textAt(*row, "F212", "属性加成", 270, 10);
            // The two bonuses come from the configuration by code, not from the partner's record;
            // a code without a configuration row shows +0.
            const PetData* rowData = DataConfig::getPetByID(code);
            kit::textAt(*row, "F653", "物防 +" + std::to_string(rowData ? rowData->def : 0), 270, 40);
            kit::textAt(*row, "F653", "魔防 +" + std::to_string(rowData ? rowData->Mdef : 0), 270, 64);
        } else {
            auto slot = makeRef<display::Container>();
            auto frame = kit::pictureAt(*slot, Frames::getInstance().getItemFrame0(), 0, 0);
            frame->setWidth(PORTRAIT);
            frame->setHeight(PORTRAIT);
            frame->setTouchable(true);
            auto plus = makeRef<display::Container>();
            auto face = kit::pictureAt(*plus, pictures_.get(P_PLUS), 0, 0);
            // Centres the picture on the origin of plus, so that the scaling in update swells it
            // around its middle instead of its corner.
            face->setPosition(-face->width() / 2, -face->height() / 2);
            plus->setPosition(PORTRAIT / 2, PORTRAIT / 2);
            // Lets the tap go to the frame below instead of the plus sign.
            plus->setTouchable(false);
            slot->addChild(plus);
            pluses_.push_back(plus);
            slot->setPosition(10, 4);
            row->addChild(slot);
            kit::onTap(*slot, [this, k] { tapSlot(k); });
            slotTaps_[static_cast<size_t>(k)] = slot;
            kit::pictureAt(*row, pictures_.get(P_SKILL_PLACE), 100, 20);
            kit::textAt(*row, "F213", "装备搭档提供", 180, 24);
            kit::textAt(*row, "F213", "技能和属性", 180, 50);
        }
        slots_->addChild(row);
    }
}

void PartnerUIView::update() {
    BaseView::update();
    // One phase drives all the plus signs, so they swell together between 0.9 and 1.1 of their
    // size; a full cycle takes about 31 updates.
    pulse_ += 0.2;
    for (const Ref<display::Container>& plus : pluses_) plus->setScale(1 + 0.1 * std::sin(pulse_));
}

// Empties the rows but keeps slots_, so setPartner can fill it again.
void PartnerUIView::disposePartner() {
    pluses_.clear();
    slotTaps_ = skillTaps_ = {};
    if (slots_) slots_->removeChildren();
}

// A filled slot shows its partner with the replace and remove choices, an empty one opens the
// chooser. k indexes the slot arrays directly and must be 0 to 3.
void PartnerUIView::tapSlot(int k) {
    if (!data) return;
    // Set before the branch, so both paths leave the tapped slot here until another tap or
    // onDispose changes it.
    indexID = k;
    const int32_t code = data->petothercode[static_cast<size_t>(k)];
    if (code > 0) {
        if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
        if (HeroSkillTip::getInstance().isOpen()) HeroSkillTip::getInstance().close();
        if (Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(code)) {
            hero_links::showHero(partner, "替换", "卸下");
        }
        // Returns even when the record was not found: an occupied slot never leads to the joining
        // chooser.
        return;
    }
    if (HeroSkillTip::getInstance().isOpen()) HeroSkillTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    ReplaceTip& chooser = ReplaceTip::getInstance();
    chooser.functionTxt = "加入";
    // The position follows the main hero's career: 2 when isFarCarrer holds, otherwise 1.
    chooser.posID = GameConfig::isFarCarrer(data->career) ? 2 : 1;
    chooser.gameID = data->gameID;
    // Only a chooser in state 0 is initialised; one already started gets loadCur with the fields
    // just set.
    if (chooser.initState == 0) {
        chooser.initData();
    } else {
        chooser.loadCur();
    }
}

void PartnerUIView::tapSkill(int k) {
    if (!data) return;
    Ref<HeroRecord> partner = PackUIView::getInstance().getDataIndexByCode(data->petothercode[static_cast<size_t>(k)]);
    // A row can be filled while its record is missing, so this tap may find nothing; it then
    // leaves the other panels as they are.
    if (!partner) return;
    if (ReplaceTip::getInstance().isOpen()) ReplaceTip::getInstance().close();
    if (PackTip::getInstance().initState != 0) PackTip::getInstance().close();
    HeroSkillTip& skills = HeroSkillTip::getInstance();
    if (skills.initState == 0) {
        skills.initData(partner);
    } else {
        skills.setSkill(partner);
    }
}

// Dereferences both buttons, so build must have run first.
void PartnerUIView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*backBtn_, [] { NavigateManager::getInstance().back(); });
    kit::onTap(*closeBtn_, [] {
        // Names the hero screen as the last model before closing, whereas the back button leaves
        // the destination to NavigateManager.
        NavigateManager::getInstance().setLastModel(&HeroUIView::getInstance());
        NavigateManager::getInstance().closeCurModel();
    });
    initLoadOver();
}

// Takes down the three panels that slot taps can bring up, then drops this screen's own nodes and
// leaves the base class for last. data is not cleared here, but indexID returns to -1, meaning no
// slot is chosen.
void PartnerUIView::onDispose() {
    ReplaceTip::getInstance().dispose();
    HeroSkillTip::getInstance().dispose();
    PackTip::getInstance().dispose();
    pictures_.dispose();
    pluses_.clear();
    slotTaps_ = skillTaps_ = {};
    indexID = -1;
    slots_ = nullptr;
    backBtn_ = nullptr;
    closeBtn_ = nullptr;
    BaseView::onDispose();
}
