#pragma once
// The hero's two skill blocks with their level-up buttons; a partner shows its second skill only.
#include <cstdint>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "game/heroes/hero_side_panel.h"
#include "game/items/inventory_records.h"

class GFrameClip;

class HeroSkillTip : public HeroSidePanel {
  public:
    static HeroSkillTip& getInstance();
    Ref<HeroRecord> data;
    int upSkillIndex = 0;
    std::vector<std::string> arr;
    bool isMove = false;
    void initData(const Ref<HeroRecord>& hero);
    void setSkill(const Ref<HeroRecord>& hero);
    void playEff();
    void raise(int slot);
    // Whether a hero has a skill it could raise. Meant as one of the fight result's hints, but the result shows its
    // skill advice whenever no other advice applies, without asking this; so nothing in the game calls it.
    static bool findSkillUP(int32_t code);
    // The level-up buttons of the two blocks; in partner mode only the second, in the first block's place.
    Ref<display::Container> skillUP1, skillUP2;
    void toInit() override { open(); }
    void update() override;

  protected:
    void buildRows(display::Container& content) override;
    void onDispose() override;

  private:
    void nextGain();
    Ref<GFrameClip> effect_;
    std::vector<Ref<display::TextField>> gains_;
    int64_t floatMs_ = 0;
    double floatLine_ = 60;
};
