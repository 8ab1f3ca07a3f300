/*
 * Draws one fighter's portrait with its life bar and, in PVE, a cooldown cover, countdown digits
 * and a ready effect. setProperty cuts the parts from one shared texture and comes first, since
 * update does nothing until a hero is set. Each update then reads the hero's record and moves bar,
 * cover and effect to match; while the fight is masked the icon is greyed and those readings stand
 * still. The dead and silence marks are built early but join the display only through setIsDied
 * and setNoSkill.
 */
#include "game/fight/screen/fight_player_element.h"

#include <algorithm>

#include "display/container.h"
#include "framework/pool/core_pool.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_texture.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/screen/fight_view.h"

namespace {
constexpr uint32_t GREY = 0x666666;
constexpr uint32_t WHITE = 0xFFFFFF;
constexpr int DIGIT_CELL = 17;
constexpr double SECONDS_CENTRE = 42;
constexpr double SECONDS_TOP = 32;
}  // namespace

// Reads hud_, so setProperty has to store the texture before its first call here. Images start
// untouchable, and the portrait is then switched back on by hand.
Ref<GBitmap> FightPlayerElement::piece(const display::Rect& rect) {
    Ref<GBitmap> image = GBitmap::getGBitmap(GTexture::fromGTextrueByGTexture(hud_, rect));
    image->setTouchable(false);
    return image;
}

void FightPlayerElement::setProperty(const Ref<IntelligentPojo>& hero, const Ref<GTexture>& hud,
                                     const display::Rect& portraitCell, const std::vector<Ref<GTexture>>&,
                                     const std::string& readySheet, bool pve) {
    hero_ = hero;
    hud_ = hud;
    pve_ = pve;
    setMouseChildren(false);
    portrait_ = parts_.keep(piece(portraitCell));
    portrait_->isSmothing = true;
    // The portrait is what a tap hits; the icon groups it, so the icon as a whole takes the tap.
    portrait_->setTouchable(true);
    addChild(portrait_);
    ready_ = parts_.keep(CorePool::getInstance().getGFrameClip<GFrameClip>());
    ready_->init(readySheet);
    ready_->setPosition(43, 44);
    ready_->setTouchable(false);
    ready_->stopAtFrame(1);
    ready_->setVisible(false);
    addChild(ready_);
    barBg_ = parts_.keep(piece(FightView::LIFE_BAR_BG));
    barBg_->setPosition(5, 90);
    barBg_->setWidth(75);
    barBg_->setHeight(12);
    addChild(barBg_);
    bar_ = parts_.keep(piece(FightView::OWN_LIFE_BAR));
    // The bar lies one pixel inside its background on each side: the background spans x 5 to 80,
    // the full bar 6 to 79. BAR_W is therefore the width at full life, which update scales down.
    bar_->setPosition(6, 91);
    bar_->setHeight(10);
    bar_->setWidth(BAR_W);
    addChild(bar_);
    dead_ = parts_.keep(piece(FightView::DEAD_MARK));
    dead_->setPosition(0, -5);
    silence_ = parts_.keep(piece(FightView::SILENCE_MARK));
    silence_->setPosition(60, -5);
    if (pve_) {
        // update clips this container, not the cover image, so the picture keeps its place while
        // less of it shows.
        coverClip_ = makeRef<display::Container>();
        coverClip_->setTouchable(false);
        cover_ = parts_.keep(piece(FightView::CD_COVER));
        cover_->setScale(0.85);
        coverClip_->addChild(cover_);
        addChild(coverClip_);
        const SkillPojo* skill = hero_->curIsKillSkill.get();
        if (skill && skill->curSkillCD > 0) drawSeconds(skill->curSkillCD / 1000);
    }
}

bool FightPlayerElement::getEffShow() const {
    return ready_ && ready_->visible();
}

void FightPlayerElement::hideEffect() {
    if (!ready_ || !ready_->visible()) return;
    ready_->setVisible(false);
    ready_->stop();
}

void FightPlayerElement::setGrey(bool grey) {
    if (grey_ == grey) return;
    grey_ = grey;
    // The dead and silence marks are tinted even while off the display, so they already match when
    // they are added later.
    for (GBitmap* part : {portrait_.get(), dead_.get(), barBg_.get(), bar_.get(), silence_.get()}) {
        if (part) part->setColor(grey ? GREY : WHITE);
    }
}

void FightPlayerElement::removeSeconds() {
    for (const Ref<display::Node>& d : digits_) d->removeFromParent();
    digits_.clear();
    secondsShown_ = false;
}

// Centres the number on SECONDS_CENTRE: for 12 the width is 34, so the digits start at x 25 and
// 42. The old digits go first, or the new ones would be drawn over them.
void FightPlayerElement::drawSeconds(int seconds) {
    removeSeconds();
    seconds_ = seconds;
    secondsShown_ = true;
    const std::string text = std::to_string(seconds);
    const double width = DIGIT_CELL * static_cast<double>(text.size());
    for (size_t k = 0; k < text.size(); ++k) {
        const int cell = text[k] - '0';
        Ref<GBitmap> glyph = piece({FightView::TIMER_DIGITS.x + DIGIT_CELL * cell, FightView::TIMER_DIGITS.y,
                                    static_cast<double>(DIGIT_CELL), FightView::TIMER_DIGITS.height});
        glyph->setPosition(SECONDS_CENTRE - width / 2 + DIGIT_CELL * static_cast<double>(k), SECONDS_TOP);
        addChild(glyph);
        digits_.push_back(glyph);
    }
}

void FightPlayerElement::update() {
    ScaleClickAnimation::update();
    if (!hero_) return;
    FightManager& fight = FightManager::getInstance();
    if (fight.isMaskShow() || fight.isFightBack) {
        hideEffect();
        setGrey(true);
        return;
    }
    setGrey(false);
    if (ready_) ready_->update();
    const SkillPojo* skill = hero_->curIsKillSkill.get();
    if (pve_ && skill && skill->curSkillCD >= 0) {
        if (!diedShown_) {
            // A skill without a cooldown is ready at once (0 / 0 would never be).
            coverH_ =
                skill->maxSkillCD > 0 ? static_cast<double>(skill->curSkillCD) / skill->maxSkillCD * COVER_SIZE : 0;
            // The clip keeps the lower part of the cover. With 3000 of 10000 left the height is
            // 25.5 and the clip starts at 59.5, so the cover sinks as the cooldown runs down.
            const double h = std::max(0.0, std::min(coverH_, COVER_SIZE));
            coverClip_->setClipRect(display::Rect{0, COVER_SIZE - h, COVER_SIZE, h});
            if (coverH_ <= 0) {
                if (silenced_) {
                    hideEffect();
                } else if (!ready_->visible()) {
                    // Visibility doubles as the ready state: the effect starts from frame 1 once,
                    // and later frames skip this branch and let it play on.
                    ready_->setVisible(true);
                    ready_->playFromFrame(1);
                    removeSeconds();
                }
            } else {
                hideEffect();
                drawSeconds(skill->curSkillCD / 1000);
            }
        } else {
            hideEffect();
            removeSeconds();
        }
    }
    if (!diedShown_) {
        const int life = std::clamp(hero_->curLife(), 0, hero_->maxLife());
        // The product is formed in floating point and then cut to whole pixels: 50 of 200 life
        // gives 18.25, drawn as 18.
        bar_->setWidth(static_cast<int>(static_cast<double>(BAR_W) * life / hero_->maxLife()));
    }
}

void FightPlayerElement::setIsDied() {
    if (diedShown_) return;
    diedShown_ = true;
    dead_->setColor(grey_ ? GREY : WHITE);
    addChild(dead_);
}

void FightPlayerElement::setNoSkill(bool flag) {
    // Outside PVE the silence mark is never shown. Inside it, the silenced_ checks make repeated
    // calls with the same flag harmless.
    if (!pve_) return;
    if (flag && !silenced_) {
        silenced_ = true;
        silence_->setColor(grey_ ? GREY : WHITE);
        addChild(silence_);
    } else if (!flag && silenced_) {
        silenced_ = false;
        silence_->removeFromParent();
    }
}

void FightPlayerElement::onDispose() {
    if (ready_) ready_->stop();
    // The digits are not among the parts parts_ holds, so they are taken off separately.
    removeSeconds();
    removeChildren();
    parts_.dispose();
    // Assigning an empty record to the base resets all the per-use fields at once; a field added
    // to FightIconShowing is covered without a change here.
    static_cast<FightIconShowing&>(*this) = {};
    ScaleClickAnimation::onDispose();
}
