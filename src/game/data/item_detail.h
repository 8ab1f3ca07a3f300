#pragma once
// Which detail board shows a thing known only by its item code, and with what record.
#include <string_view>

struct TemplateData;

enum class DetailBoard {
    GiftPack,     // PackAgeTip of kind TYPE3: the contents with a closing button
    HeroPreview,  // RewardTip with the granted hero's row, skills filled
    ItemSmall,    // ItemSmallTip with the item row
    Equipment,    // by the current view, see EquipmentBoard
};

// The view that is current when an equipment code is tapped, as far as the choice of board goes.
enum class DetailView { Other, HeroScreen, LineUpScreen };

enum class EquipmentBoard {
    SidePanel,                    // PackTip of kind TYPE1, labels below; the hero screen's tabs brought back on top
    SidePanelAfterClosingBoards,  // the same after closing ReplaceTip and BadgeTip where they are built
    ItemTip,
};

struct ItemDetail {
    DetailBoard board = DetailBoard::ItemSmall;
    TemplateData* row = nullptr;
    bool isBadge = false;
};

// Captions of the side panel's two buttons, which also decide what the buttons do.
constexpr std::string_view SIDE_PANEL_REPLACE = "替换";
constexpr std::string_view SIDE_PANEL_TAKE_OFF = "卸下";
