/*
 * Turns a short text into a row of glyphs cut from the HUD texture and lets it rise over a
 * fighter. init2 maps the text to cells through cellsOf, puts one bitmap per known cell into a
 * pooled sprite and starts the course, while follow keeps that sprite on the fighter's x. With an
 * empty text or no usable fighter, init2 disposes the effect instead of starting it.
 */
#include "game/fight/effects/buff_tip_effect.h"

#include "framework/pool/core_pool.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"
#include "game/fight/effects/fighter_view.h"
#include "game/fight/engine/fighter_state.h"
#include "platform/utf8_text.h"

// 害 closes the table so that the engine's own "伤害免疫" has every glyph.
const char* const BuffTipEffect::BUFF_TEXT =
    "CD爱暴被避不成弹盗低电短发法凡反返防复攻归龟还恢火击加减剑降结睛锯看酷快狂理连了慢免魔跑清取如闪伤少射神升失石束速"
    "缩"
    "提天我乌物熄下消眼要移疫御陨增咒走诅度功害";

std::vector<int> BuffTipEffect::cellsOf(const std::string& text) {
    std::vector<char32_t> shown = toCodepoints(text);
    // Drops the D of the first "CD" so that the pair takes a single cell: "CD爱" becomes C, 爱 and
    // gives cells 0 and 1.
    for (size_t i = 0; i + 1 < shown.size(); ++i)
        if (shown[i] == U'C' && shown[i + 1] == U'D') {
            shown.erase(shown.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            break;
        }
    static const std::vector<char32_t> table = toCodepoints(BUFF_TEXT);
    std::vector<int> cells;
    for (char32_t c : shown) {
        int cell = -1;
        if (c == U'C') {
            cell = 0;
        } else {
            // Starts past the table's own C and D, which share cell 0; position 2 is therefore
            // cell 1.
            for (size_t p = 2; p < table.size(); ++p)
                if (table[p] == c) {
                    cell = static_cast<int>(p) - 1;
                    break;
                }
        }
        cells.push_back(cell);
    }
    return cells;
}

void BuffTipEffect::init2(FighterState* fighter, int type, const std::string& text) {
    fromTarget = handleOf(fighter);
    effectType = type;
    if (text.empty() || !fighter || !fighter->intellPojo) {
        dispose();
        return;
    }
    takeAnchor(*fighter);
    offsety = FighterView::topy(*fighter);
    txposy = effectType == 0 ? 777 : 905;
    container = CorePool::getInstance().getInstanceFromPool<GSprite>();
    addToLayer(3, container);
    const std::vector<int> cells = cellsOf(text);
    w = TEXT_GAP * static_cast<int>(cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
        const int cell = cells[i];
        // A character without a glyph leaves a 26 px gap, since x comes from i and w counts every
        // cell.
        if (cell < 0) continue;
        // Cell 20 of strip 0 is column 1, row 1, so its source corner is (26, 802).
        Ref<GBitmap> glyph = GBitmap::getGBitmap(
            hudCell({double((cell % CELLS_PER_ROW) * TEXT_GAP), double(txposy + (cell / CELLS_PER_ROW) * TEXT_H),
                     double(TEXT_GAP), double(TEXT_H)}));
        glyph->setPosition(double(TEXT_GAP) * static_cast<double>(i), 0);
        container->addChild(glyph);
        images.push_back(glyph);
    }
    // The pivot at half the width centres the row on anchorX, which lets follow set x without an
    // offset; four characters give w 104 and pivot 52.
    container->setPivotX(w >> 1);
    container->setPosition(anchorX, anchorY + offsety - 50);
    startCourse();
}

void BuffTipEffect::follow() {
    if (container) container->setX(anchorX);
}

void BuffTipEffect::onDispose() {
    effectType = 0;
    w = txposy = offsety = 0;
    RisingGroupEffect::onDispose();
}
