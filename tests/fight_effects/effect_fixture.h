#pragma once
// A fight without a screen for the effects: real fighters of the battle controller, stood where a test puts them,
// the scene's layers, a blank HUD texture, and sheets the loader already holds. Only the effects and the fight
// timers are stepped, so that the fighters keep still unless an effect moves them.
#include <gtest/gtest.h>

#include "display/container.h"
#include "fight_engine/battle_fixture.h"
#include "framework/config/app_config.h"
#include "framework/resources/g_sheet.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/time_trigger.h"
#include "framework/widgets/g_texture.h"
#include "game/fight/effects/effect.h"
#include "game/fight/effects/effect_area_show.h"
#include "game/fight/effects/effect_manager.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/timer_back.h"
#include "game/fight/screen/pause_board.h"

namespace effecttest {

struct HudHost : Host {
    Ref<GTexture> hud = GTexture::create(display::Texture::blank(512, 2048));
    Ref<GTexture> warning = GTexture::create(display::Texture::blank(64, 32));
    Ref<GTexture> hudTexture() const override { return hud; }
    Ref<GTexture> bgTexture(int index) const override { return index == BG_WARNING_AREA ? warning : nullptr; }
};

// A sheet of `frames` frames under the url of the effect id, held by the loader so that it answers at once.
inline void holdSheet(int id, int frames = 4) {
    const std::string url = Effect::sheetUrl(id);
    GSheetConfig config{
        .description = {.w = 10.0 * frames, .h = 10, .f = {}, .offsetX = 0, .offsetY = 0, .scale = std::nullopt},
        .bitmapFrameIndex = {},
        .res_url = url};
    for (int k = 0; k < frames; ++k) {
        config.description.f.push_back({.i = 2 * (k + 1), .x = 10.0 * k, .y = 0, .w = 10, .h = 10, .a = 0, .b = 0});
        config.bitmapFrameIndex.push_back(2 * (k + 1));
    }
    auto texture = GTexture::fromGTextrueByBitmapData(platform::Bitmap(10 * frames, 10, platform::rgba(255, 255, 255)));
    GSheetFactory::getInstance().addGSheet(makeRef<GSheet>(texture, config, false, nullptr));
    LoadManager::getInstance().loadFileInfo[url] = url;
}

class EffectScene : public Battle {
  protected:
    HudHost hud;
    EffectManager& effects = EffectManager::getInstance();

    void SetUp() override {
        platform::clock::setManual(1000000);
        fm.host = &hud;
        FightConfig::initGridPos();
        for (Ref<display::Container>& layer : Scene::getInstance().layer) layer = makeRef<display::Container>();
        Scene::passTimeScale = 1;
        Scene::forcePart40S = false;
        PauseBoard::getInstance().setArr = {1, 1, 1, 1, 1};
        AppConfig::App_RIGHT = 960;
        Scene::getInstance().resetTimeScale(40);
    }
    void TearDown() override {
        fm.dispose();
        for (Ref<display::Container>& layer : Scene::getInstance().layer) layer.reset();
        Scene::forcePart40S = true;
        Scene::getInstance().resetTimeScale(60);
        releaseFrameKeeps();
    }

    // Heroes and monsters of the first wave, standing; then only effects and timers move.
    void fight(int heroes, int monsters) {
        setUpPve(7, heroes, {monsters}, 5000, 5000);
        for (const Ref<IntelligentPojo>& p : fm.playerPojos) p->curIsKillSkill = nullptr;
        for (const Ref<IntelligentPojo>& p : FightCountsManager::getInstance().getPojos()) p->curIsKillSkill = nullptr;
        fm.init();
        untilWaveRuns(static_cast<size_t>(monsters));
        for (const Ref<IntelligentRole>& r : fm.allRoles) {
            r->state->intellPojo->width = 40;
            r->state->intellPojo->height = 80;
            r->stopMoveTo();
        }
    }
    // A skill effect of a type on a target value, with its areas and count.
    static Ref<EffectPojo> effectOf(int type, int target, int area = 0, int area1 = 0, int count = 6) {
        Ref<EffectPojo> e = makeRef<EffectPojo>();
        e->active = false;
        e->type = type;
        e->attackTargetType = target;
        e->attackRate = 1000;
        e->skillAttackArea = area;
        e->skillAttackArea1 = area1;
        e->attackTargetCounts = count;
        return e;
    }
    static Ref<SkillPojo> skillOf(int special, int targetType, std::vector<Ref<EffectPojo>> list) {
        Ref<SkillPojo> s = makeRef<SkillPojo>();
        s->active = false;
        s->type = SkillPojo::SKILL_ISKILL;
        s->specialType = special;
        s->attackTargetType = targetType;
        for (size_t i = 0; i < list.size(); ++i) list[i]->orderIndex = static_cast<int>(i);
        s->effects = std::move(list);
        return s;
    }
    // Plain numbers: 100 attack against no defence makes a physical hit of 100, and no roll ever fires.
    void plainNumbers() {
        for (const Ref<IntelligentRole>& r : fm.allRoles) {
            IntelligentPojo& p = *r->state->intellPojo;
            p.phyAttack = 100;
            p.phyDefine = 0;
            p.dodge = 0;
            p.Crit = 0;
            p.level = 1;
        }
    }
    int life(FighterState& f) { return f.intellPojo->curLife(); }
    FighterState& hero(size_t i) { return *fm.owners[i]->state; }
    FighterState& monster(size_t i) { return *fm.monsters[i]->state; }
    void stand(FighterState& f, double x, double y, int facing = Util::R) {
        IntelligentRole* r = fm.roleOf(f);
        r->setPos(x, y);
        r->setDirect(facing);
    }
    // One frame of the effect pass and one fight tick of the timers.
    void frame(int n = 1) {
        for (int i = 0; i < n; ++i) {
            TimeManager::update(25);
            effects.update();
            TimerBack::updateTimers();
        }
    }
};

}  // namespace effecttest
