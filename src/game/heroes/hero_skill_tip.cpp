/*
 * Draws up to two skill blocks for one hero and carries a level-up from tap to effect. initData
 * opens a closed panel on a hero and setSkill redraws an open one for another. raise checks the
 * limit, notes the slot in upSkillIndex and sends the request; playEff reads that slot to place
 * the effect and queue the gain texts, which update then floats one after another. The effect and
 * the texts are children of the panel itself, not of the list, so redrawing the rows leaves them
 * running.
 */
#include "game/heroes/hero_skill_tip.h"

#include <cmath>

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_frame_clip.h"
#include "game/heroes/attribute_handler.h"
#include "game/heroes/hero_parts.h"
#include "game/heroes/hero_rules.h"
#include "game/heroes/partner_ui_view.h"
#include "game/items/item_parts.h"
#include "game/items/pack_ui_view.h"

namespace {
using hero_parts::levelTag;
constexpr double BLOCK_PITCH = 250, SKILL_ICON = 64;
}  // namespace

HeroSkillTip& HeroSkillTip::getInstance() {
    static Ref<HeroSkillTip> instance = makeRef<HeroSkillTip>();
    return *instance;
}

void HeroSkillTip::initData(const Ref<HeroRecord>& hero) {
    if (initState != NO_INIT) return;
    initState = INITED;
    data = hero;
    toInit();
}

void HeroSkillTip::setSkill(const Ref<HeroRecord>& hero) {
    if (initState == NO_INIT) return;
    data = hero;
    rebuild();
}

// One skill below both the hero's level and its own maximum is enough. A hero at level 10 with
// skills at 10 and 7 passes through the second, provided its maximum is above 7.
bool HeroSkillTip::findSkillUP(int32_t code) {
    Ref<HeroRecord> hero = PackUIView::getInstance().getDataIndexByCode(code);
    if (!hero) return false;
    for (const HeroSkillEntry& s : hero->skill) {
        if (s.level < hero->level && s.level < s.levelMAX) return true;
    }
    return false;
}

// slot counts from 1, so slot 2 is skill[1]. The limit text is asked again here although the
// button is already grey when it is not empty, because raise is public and can be called without
// the button.
void HeroSkillTip::raise(int slot) {
    if (!data || slot < 1 || static_cast<size_t>(slot) > data->skill.size()) return;
    if (!hero_rules::skillLimitText(data->skill[static_cast<size_t>(slot - 1)], data->level).empty()) return;
    upSkillIndex = slot;
    AttributeHandler::getInstance().sendSkillUPlevel(data->gameID, slot);
}

void HeroSkillTip::playEff() {
    if (!data || upSkillIndex < 1 || static_cast<size_t>(upSkillIndex) > data->skill.size()) return;
    const bool partnerMode = PartnerUIView::getInstance().isOpen();
    // The second skill's block starts at 20 + 250 = 270, except in partner mode, where it is the
    // only block and stands at 20.
    const double blockY = INSET + (partnerMode || upSkillIndex == 1 ? 0 : BLOCK_PITCH);
    // A running effect is dropped; the new one plays once on the block's frame corner.
    if (effect_) effect_->dispose();
    effect_ = CorePool::getInstance().getGFrameClip<GFrameClip>();
    effect_->init(SKILL_EFFECT);
    effect_->setMouseEnable(false);
    effect_->setPosition(10 + 40, blockY + 40);
    Handle<GFrameClip> clip(effect_.get());
    effect_->playOnceFunc = guarded(clip, [](GFrameClip& played) {
        played.stop();
        played.setVisible(false);
    });
    effect_->playFromFrame(1);
    addChild(effect_);
    // The gains of one level, read before the reply's values replace the entry.
    arr = hero_rules::skillGainTexts(data->skill[static_cast<size_t>(upSkillIndex - 1)]);
    // Texts of an earlier run that have not finished are taken down, so two runs never float
    // together.
    for (const Ref<display::TextField>& gain : gains_) gain->removeFromParent();
    gains_.clear();
    floatMs_ = 0;
    // The same shift as the blocks: 310 is 60 plus the pitch of 250.
    floatLine_ = partnerMode || upSkillIndex == 1 ? 60 : 310;
    isMove = !arr.empty();
    if (isMove) nextGain();
}

void HeroSkillTip::nextGain() {
    if (arr.empty()) return;
    auto gain = kit::label("F208", arr.front());
    arr.erase(arr.begin());
    gain->setTouchable(false);
    gain->setPosition((W - gain->width()) / 2, floatLine_);
    // Hidden until update makes its first step with it.
    gain->setVisible(false);
    addChild(gain);
    gains_.push_back(gain);
}

void HeroSkillTip::update() {
    HeroSidePanel::update();
    if (effect_) effect_->update();
    if (!isMove || gains_.empty()) return;
    // Each text drifts up and fades towards 0.8, and hides once it is nearly there.
    const double top = floatLine_ - 85;
    for (const Ref<display::TextField>& gain : gains_) {
        gain->setVisible(true);
        // Each update closes 2% of the gap to 0.8, so the text never quite arrives and the test
        // below allows 0.1. From an alpha of 1 the gap of 0.2 falls under 0.1 after 35 updates.
        gain->setAlpha(gain->alpha() + (0.8 - gain->alpha()) * 0.02);
        gain->setY(gain->y() + (top - gain->y()) * 0.03);
        if (std::abs(gain->alpha() - 0.8) < 0.1) gain->setVisible(false);
    }
    // The newest text is the last to fade, so the run is over once the queue is empty and that
    // text is done.
    if (arr.empty() && std::abs(gains_.back()->alpha() - 0.8) < 0.1) {
        isMove = false;
        for (const Ref<display::TextField>& gain : gains_) gain->removeFromParent();
        gains_.clear();
        return;
    }
    // Spaces the texts: the next one leaves the queue when more than 400 ms have built up since
    // the last. With an empty queue nextGain does nothing.
    if (floatMs_ > 400) {
        floatMs_ = 0;
        nextGain();
    }
    floatMs_ += AppConfig::curMillTime;
}

void HeroSkillTip::buildRows(display::Container& content) {
    if (!data) return;
    const bool partnerMode = PartnerUIView::getInstance().isOpen();
    const auto [g1, g2] = hero_rules::skillGearLevels(*data);
    skillUP1 = skillUP2 = nullptr;
    double y = INSET;
    for (size_t k = 0; k < data->skill.size() && k < 2; ++k) {
        // Skipped without moving y on, which is what puts the second skill in the first block's
        // place.
        if (partnerMode && k == 0) continue;
        HeroSkillEntry& skill = data->skill[k];
        const int32_t gear = k == 0 ? g1 : g2;
        // Written into the hero's own record, so the entry keeps the text with the gear levels
        // counted in.
        skill.desp = hero_rules::skillDescription(skill, gear);
        auto block = makeRef<display::Container>();
        block->setPosition(10, y);
        auto frame = kit::pictureAt(*block, picture(SKILL_FRAME), 0, 0);
        frame->setWidth(W - 20);
        frame->setHeight(BLOCK_PITCH - 10);
        auto icon = item_parts::icon(skill.imageID, 10, 10, *block);
        icon->setWidth(SKILL_ICON);
        icon->setHeight(SKILL_ICON);
        // The level digits show the skill's own level; the description counts the gear's levels too.
        levelTag(*block, skill.level, 10, 10 + SKILL_ICON - 16);
        kit::textAt(*block, "F119", skill.name, 20 + SKILL_ICON, 16);
        descrip(*block, skill.desp, 10, 84, 267);
        const std::string limit = hero_rules::skillLimitText(skill, data->level);
        kit::textAt(*block, "F126", limit, 10, 150);
        if (gear > 0) kit::textAt(*block, "F126", "装备附加等级 +" + std::to_string(gear), 10, 172);
        // The cost at the frame's bottom left, far enough in that the top bar's corner buttons leave it readable.
        constexpr double COST_X = 70;
        kit::pictureAt(*block, picture(COST_PLATE), COST_X, 192);
        kit::pictureAt(*block, picture(COST_ICON), COST_X + 4, 199);
        kit::textAt(*block, "F653", std::to_string(skill.money), COST_X + 36, 200);
        const int slot = static_cast<int>(k) + 1;
        (k == 0 ? skillUP1 : skillUP2) = addListButton(*block, "提升", W - 20 - hero_parts::ROW_BUTTON_W - 10, 185,
                                                       limit.empty(), [this, slot] { raise(slot); });
        content.addChild(block);
        y += BLOCK_PITCH;
    }
}

void HeroSkillTip::onDispose() {
    skillUP1 = skillUP2 = nullptr;
    if (effect_) effect_->dispose();
    effect_ = nullptr;
    gains_.clear();
    arr.clear();
    isMove = false;
    // With no slot noted, playEff does nothing after a reopening until raise has sent a new
    // request.
    upSkillIndex = 0;
    HeroSidePanel::onDispose();
}
