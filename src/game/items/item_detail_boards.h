#pragma once
// The detail boards of the items feature, opened for a thing known only by its item code.
struct ItemDetail;
struct TemplateData;
struct PetData;

class ItemDetailBoards {
  public:
    static ItemDetailBoards& getInstance();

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
