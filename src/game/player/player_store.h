#pragma once
// The player's stores, kept apart from the screens that show them: the player record, the pack's items and heroes
// and the campaign's chapters. The screens keep their words for them (`TitleUI::data`, `PackUIView::data`,
// `FightWorldMapView::data` are references into these), and logout resets each through its screen's updateData().
struct PlayerRecord;
struct Inventory;
struct WorldMapStore;

class PlayerStore {
  public:
    static PlayerRecord& record();
    static Inventory& pack();
    static WorldMapStore& chapters();
};
