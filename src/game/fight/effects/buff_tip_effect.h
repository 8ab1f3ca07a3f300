#pragma once
// BuffTipEffect: a word or two of a buff or a status over a fighter ("物理免疫", a skill effect's start or end word),
// drawn with the glyph cells of one of two strips of the HUD texture. It keeps over its fighter's x as it rises.
#include <string>
#include <vector>

#include "game/fight/effects/rising_text_effect.h"

class BuffTipEffect : public RisingGroupEffect {
  public:
    // The characters of the glyph cells: cell 0 shows "CD", cell k >= 1 the character at position k + 1.
    static const char* const BUFF_TEXT;
    static constexpr int TEXT_GAP = 26;
    static constexpr int TEXT_H = 25;
    static constexpr int CELLS_PER_ROW = 19;

    // which glyph strip: 0 or 1
    int effectType = 0;
    int w = 0;
    int txposy = 0;
    int offsety = 0;

    void init2(FighterState* fighter, int type, const std::string& text);
    // The glyph cell of each character of the text, "CD" taken as one; -1 for a character without one.
    static std::vector<int> cellsOf(const std::string& text);

  protected:
    Course course() const override { return {0.1, 1, 0.1, 3, 2, 400, false}; }
    void follow() override;
    void onDispose() override;
};
