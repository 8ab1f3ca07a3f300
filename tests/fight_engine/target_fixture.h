#pragma once
// Fighters stood by hand on the battlefield, for the searches, the orders and the mask; no figures.
#include "framework/config/app_config.h"
#include "game/fight/engine/fight_config.h"
#include "game/fight/engine/fight_manager.h"
#include "game/fight/engine/fight_records.h"
#include "game/fight/engine/fighter_state.h"
#include "game/fight/engine/grid.h"
#include "game/fight/engine/intelligent_pojo.h"
#include "game/fight/engine/intelligent_role.h"
#include "game/fight/engine/monster_role.h"
#include "game/fight/engine/player_role.h"
#include "game/fight/engine/skill_pojo.h"

#include <gtest/gtest.h>

class Field : public ::testing::Test {
  protected:
    FightManager& fm = FightManager::getInstance();

    void SetUp() override {
        AppConfig::App_LEFT = 0;
        FightConfig::initGridPos();
        fm.random.seed(7);
    }
    void TearDown() override { fm.dispose(); }

    // A fighter of a side at (x, y), alive and in the side's list.
    IntelligentRole& stand(bool own, double x, double y, int code = 0, int career = 2, int life = 100,
                           int maxLife = 100) {
        Ref<IntelligentPojo> p = makeRef<IntelligentPojo>();
        p->active = false;
        p->code = code ? code : nextCode++;
        p->career = career;
        p->posNum = 9;  // no formation row: the fighter stays where it is put
        p->setMaxLife(maxLife);
        p->setCurLife(life);
        p->attackDis = 100;
        p->posx = x;
        p->posy = y;
        Ref<IntelligentRole> role;
        if (own)
            role = takeRecord<PlayerRole>();
        else
            role = takeRecord<MonsterRole>();
        role->setPojo(fm, p, own, static_cast<int>((own ? fm.owners : fm.monsters).size()));
        role->init();
        (own ? fm.owners : fm.monsters).push_back(role);
        fm.allRoles.push_back(role);
        fm.addInFighting(role);
        return *role;
    }

    int nextCode = 1000;
};
