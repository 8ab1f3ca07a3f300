#pragma once
// Every own-side fighter: a hero or an own summon. It stands on the right, facing left, bounces when selected,
// tells the hero bar of its active skill and its death, and counts its own releases.
#include "game/fight/engine/intelligent_role.h"

class ScaleCenterBackController;

class PlayerRole : public IntelligentRole {
  public:
    int startPosIndex = -1;
    Ref<ScaleCenterBackController> scaleController;

    void init() override;
    void update() override;
    // Plays the bounce and makes this hero the fight screen's selection.
    void setSelectMe();
    void playOverDied() override;
    void noTarIntent() override;
    void checkIsSkillState() override;
    void setActiveSkillState() override;
    void setSelActiveSkillState() override;
    // Only from standing, and also while the tutorial runs.
    void playIsAttackAction() override;
    void dealAttackCore(const Attack& attack, std::vector<AttackRecord>& records) override;
    static void getAverageLife() {}

    // A general or active release adds to the caster's counter; other kinds count nowhere.
    static void countRelease(const Attack& attack, std::vector<AttackRecord>& records);

  protected:
    void onDispose() override;
};
