#pragma once
// Two boards of a hero the player does not own yet: RewardTip, a centred preview with attributes and skills, and
// SkillInfoTips, a side panel of the two skills beside a purchase board.
#include <string>

#include "framework/screens/base_pop_board.h"
#include "framework/screens/move_board.h"
#include "game/data/data_rows.h"
#include "game/items/item_parts.h"

class DescripControl;

class RewardTip : public DataBoard<PetData> {
  public:
    static RewardTip& getInstance();
    static constexpr double BOARD_W = 400, BOARD_H = 540;

    // The four attribute lines: label and value. The shop's hero record gives its life as `hp` too.
    static std::vector<std::pair<std::string, std::string>> attributeLines(const PetData& hero);

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    void build();
    item_parts::Pictures pictures_;
    Ref<display::Node> closeBtn_;
    std::vector<Ref<DescripControl>> runs_;
};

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
    item_parts::Pictures pictures_;
    std::vector<Ref<DescripControl>> runs_;
};
