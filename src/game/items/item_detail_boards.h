#pragma once
// The detail boards of the items feature, opened for a thing known only by its item code.
#include <functional>

struct ItemDetail;
struct TemplateData;
struct PetData;
enum class DetailView;
enum class EquipmentBoard;

class ItemDetailBoards {
  public:
    static ItemDetailBoards& getInstance();

    // What the hero screens tell the routing: the current view as far as the choice goes, and what they do around
    // the side panel (closing the line-up's chooser and badge picker before, raising the hero screen's browse
    // arrows after). The heroes feature fills them; empty, every view counts as another.
    static inline std::function<DetailView()> currentView;
    static inline std::function<void(EquipmentBoard board, bool after)> aroundSidePanel;

    // Opens the board of the detail; for equipment the board follows DataConfig::equipmentBoardFor with the
    // current view. A board that is already open keeps what it shows.
    void openDetail(const ItemDetail& detail);
    // The purchase board BuyTip with the row and its kind; the caller has set the goods entry.
    void openPurchase(TemplateData& row, int objType);
    // The hero-card skill board SkillInfoTips.
    void openSkillInfo(PetData& hero);
    // Closes SkillInfoTips at once when it is open.
    void closeSkillInfo();
};
