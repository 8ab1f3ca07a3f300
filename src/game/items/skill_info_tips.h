#pragma once
// The side panel of the two skills of a hero the player does not own yet, beside its purchase board.
#include <string>

#include "framework/screens/move_board.h"
#include "game/data/data_rows.h"
#include "game/items/item_parts.h"

class DescripControl;

class SkillInfoTips : public MoveBoard {
  public:
    static SkillInfoTips& getInstance();
    // It slides from x 467 to x 140, beside a hero card's purchase board at x 458.
    static constexpr double BOARD_W = 300, BOARD_H = 420, SLIDE = 327, START_X = 467;

    PetData data;
    bool hasData = false;

    // The first of the x, y and z growth pairs whose growth is not 0: its words, "+" and growth / 100; else "".
    static std::string growthLine(const HeroSkill& skill);

    void open(const PetData& hero);
    void toInit() override;
    void showOverHandler() override;
    // At once, without the slide.
    void close();

  protected:
    void onDispose() override;

  private:
    void build();
    std::vector<Ref<DescripControl>> runs_;
};
