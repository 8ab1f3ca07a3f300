#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "framework/resources/picture_group.h"
#include "framework/screens/base_pop_board.h"
#include "game/heroes/hero_records.h"

class GBitmapSimpleButton;
class ScrollController;

// Where a hero or an evolution material comes from; a row's button leads there.
class DropTip : public BasePopBoard {
  public:
    static DropTip& getInstance();
    DropRecord obj;
    // The hero that the sources were asked for from outside the hero screen, by code.
    int32_t askedCode = 0;
    bool askedFromHeroScreen = true;
    void initData();
    void updateCard();
    void go(size_t row);
    // The texts of a row, for drawing and for tests.
    struct RowText {
        std::string name, text, source, place, button;
        bool buttonShown = true;
    };
    RowText rowText(size_t row) const;
    void toInit() override;
    void showOverHandler() override;
    void update() override;
    bool closesOnOutsideTap() const override { return false; }

  protected:
    void onDispose() override;

  private:
    void build();
    PictureGroup pictures_;
    Ref<display::Node> closeBtn_;
    std::vector<Ref<GBitmapSimpleButton>> buttons_;
    std::vector<size_t> buttonRows_;
    Ref<ScrollController> list_;
    Ref<display::Container> texts_;
    Ref<display::TextField> cardCount_;
};
