/*
 * Marks the strike area of a caster's current skill on the ground. show sizes a bitmap from the
 * skill's fight effect, places it by the skill's target type and records the caster; the shared
 * instance then refuses further calls until dispose clears it.
 */
#include "game/fight/effects/effect_area_show.h"

#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "game/fight/effects/effect.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/skill_pojo.h"

EffectAreaShow& EffectAreaShow::getInstance() {
    static Ref<EffectAreaShow> instance(new EffectAreaShow());
    return *instance;
}

void EffectAreaShow::show(FighterState& caster) {
    if (isShow || !caster.curSkill || !caster.intellPojo) return;
    SkillPojo& skill = *caster.curSkill;
    EffectPojo* damage = FighterView::getFightEffPojo(skill);
    if (!damage) return;
    // The skill gives half extents: 150 makes a box 300 wide.
    const double w = 2.0 * damage->skillAttackArea;
    const double h = 2.0 * damage->skillAttackArea1;
    Ref<GBitmap> image;
    double left = 0;
    double top = 0;
    if (skill.attackTargetType == SkillPojo::TARGET_NO_TAR) {
        type = 1;
        image = GBitmap::getGBitmap(Frames::getInstance().getRed_A_50());
        image->sampleCentre();
        const double halfBody = FighterView::width(caster) / 2.0;
        const double x = FighterView::x(caster);
        // The box starts at the caster's back edge and reaches forward. With x 400, body width 80
        // and w 300 it spans 360 to 660 facing right and 140 to 440 facing left.
        left = FighterView::direct(caster) == Util::R ? x - halfBody : x + halfBody - w;
        top = FighterView::y(caster) - h / 2;
    } else {
        FighterState* centre = &caster;
        if (skill.attackTargetType == SkillPojo::TARGET_TAR_OHTER) centre = caster.targetRole.get();
        if (!centre || !centre->intellPojo) return;
        type = 0;
        image = GBitmap::getGBitmap(FighterView::warningTexture());
        left = FighterView::x(*centre) - w / 2;
        top = FighterView::y(*centre) - h / 2;
    }
    // Set after the last early return, so a refused call does not block the next one. It is set
    // even when there is no layer to draw on.
    isShow = true;
    hostTar = handleOf(&caster);
    direct = FighterView::direct(caster);
    image->setWidth(w);
    image->setHeight(h);
    image->setPosition(left, top);
    Effect::addToLayer(0, image);
    areaImage = image;
    initState = 1;
}

void EffectAreaShow::onDispose() {
    if (areaImage) {
        areaImage->removeFromParent();
        areaImage->dispose();
        areaImage.reset();
    }
    // direct keeps its old value, since the next successful show writes it again.
    hostTar.reset();
    isShow = false;
    type = 0;
    initState = 0;
}
