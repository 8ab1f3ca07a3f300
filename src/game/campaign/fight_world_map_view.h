#pragma once
// The world map: the screen from which the player picks a campaign stage; its `data` is the campaign's store, kept
// in the player's stores. Chapters of the selected kind scroll at the left; the stages of the shown chapter stand in
// a grid at the right, with the chapter's chest above and its description below.
#include <cstdint>
#include <string>
#include <vector>

#include "framework/resources/load_file.h"
#include "framework/screens/base_view.h"
#include "game/campaign/world_map_store.h"
#include "game/player/player_store.h"

class AlphaController;
class ChapterPoint;
class GAtlass;
class GBytesArray;
class GBitmap;
class GSimpleButton;
class GSprite;
class GTextField;
class GTexture;
class LoadFilesGroup;
class LoadFile;
class MapPoint;
class ScrollController;
struct TextFormat;
namespace display {
class Container;
class Image;
}  // namespace display

// What one showing of the map builds; the release starts the next from a fresh record.
struct WorldMapShowing {
    std::vector<Ref<ChapterRecord>> mData;
    std::vector<Ref<ChapterPoint>> chapterPoints;
    std::vector<Ref<MapPoint>> mapPoints;
    Ref<GBitmap> reward;
    Ref<AlphaController> rewardController;
    Ref<GBitmap> doubleBit;
    Ref<GBitmap> fightImg;
    Ref<GBitmap> openPointFightImg;
    Ref<GSprite> genBtn, hardBtn;
    Ref<GTextField> genBtnText, hardBtnText;
    Ref<GTextField> rewardText;
    Ref<GBitmap> titlebg;
    Ref<GTextField> desp;
    Ref<GBitmap> despbg;
    Ref<GBitmap> fbg, fbg0, maskup, maskdown;
    Ref<GSimpleButton> closeBtn;
    Ref<ScrollController> scrollController;
    Ref<GSprite> scrollContainer;
    Ref<LoadFilesGroup> loadGroup;
    int32_t shownIndex_ = -1;
    int32_t shownState_ = -1;  // the chest state on show
    int32_t requestChapter_ = -1;
};

class FightWorldMapView : public BaseView, private WorldMapShowing {
  public:
    static constexpr int32_t TYPE_BASE = 0;
    static constexpr int32_t TYPE_FIGHT = 1;
    static constexpr int32_t TYPE_ACTIVE = 2;
    static constexpr const char* GROUP_ID = "fightworldmap";
    static inline const std::string parentUrl = "ui/game/worldmap/worldmap_p.apj";
    // The ready chest, a picture of that atlas; also the top bar's world button badge.
    static inline const std::string REWARD_FILE = "ui/game/worldmap/icon6.png";
    static constexpr const char* NAMES_URL = "ui/game/worldmap/worldMapName.txt";
    static constexpr int TARGET_SIZE = 31;
    // The chapter list's backdrop, from its left edge: the top bar keeps its left buttons off the list.
    static constexpr double LIST_LEFT = 29, LIST_BACKDROP_W = 212;
    // The stage panel: the top bar keeps its bottom row off its lower frame.
    static constexpr double PANEL_X = 257, PANEL_Y = 96, PANEL_W = 682, PANEL_H = 480;

    // The chapter-name glyph list, and the atlas pictures by their place in the load group (0 and 1 empty).
    static inline std::string WORLD_MAP_NAMES;
    static inline std::vector<Ref<GTexture>> PART_TEXTURE;

    static FightWorldMapView& getInstance();

    // The chapters, kept in the player's stores.
    WorldMapStore& data = PlayerStore::chapters();
    int32_t curSelectType = 0;
    int32_t curSelectNpcID = -1;
    int32_t curSelectChapterIndex = 0;
    int32_t tempSelectID = -1;
    bool NormalDouble = false;
    bool DardDouble = false;
    int32_t setNpcID = -1;
    int32_t setSelectType = -1;
    int32_t setSelectChapterIndex = -1;

    // ---- the store (fight_world_map_view_store.cpp)
    // The list of a kind, or null for a kind without one.
    std::vector<Ref<ChapterRecord>>* listOf(int32_t kind);
    // First match in list order; nothing while the store is not filled.
    Ref<StagePoint> getDataByID(int32_t npcID, int32_t kind);
    Ref<ChapterRecord> getMapDataByID(int32_t npcID, int32_t kind);
    int32_t getMapDataIndexByID(int32_t npcID, int32_t kind);
    Ref<ChapterRecord> getMapDataByMapID(int32_t mapID, int32_t kind);
    int32_t getMapIndexByMapID(int32_t mapID, int32_t kind);
    Ref<StagePoint> getCurData();
    bool isMapRewardNotGet();
    // The first open chapter that holds an unbeaten stage, else the last chapter; -1 for an empty list.
    int32_t currentChapterIndex(int32_t kind);
    // Stage updates of UPDATE_NPC_CANSEE, read entry by entry; dropped unread before the store is filled.
    void updateMapPoint(GBytesArray& in);
    // The chest reply has set the record's state: the shown chest follows, and the bar's badge.
    void updateMapRewardState(const ChapterRecord& chapter);
    // A pending request to open the map at a stage; nothing changes when the stage is not found.
    void setOpenPoint(int32_t npcID, int32_t kind);
    // The world map keeps no effect sheet loaded.
    void getFWorldMapEffectID(std::vector<int32_t>& ids) const {}
    // Logout: a fresh store without lists; tempSelectID -1 and curSelectType 0.
    void updateData() override;

    // ---- the screen (fight_world_map_view.cpp)
    // Makes the map current, with the view to go back to.
    void open(BaseView* previous);
    void initView(BaseView* previous) override;
    void toInit() override;
    void loadResource(LoadFilesGroup& group, LoadHandler handler);
    // What the loading screen after login preloads: the atlas and the single files.
    static std::vector<std::string> preloadFiles();
    void changeChapter(int32_t index);
    void reloadView();
    void update() override;
    bool guideFinOk() const { return initLoadFinished; }
    bool guideOne(int32_t index = 0);
    bool guideHardBtn();

    // The hard map opens once its first chapter's first stage is open.
    bool hardMapOpen();
    friend struct TestAccess;

    // The stage tile tap: its bounce, then the board, or a toast for a locked stage.
    void tapStage(int32_t index);
    // A tab tap: kind 0 normal, 1 hard.
    void tapTab(int32_t kind);
    void tapChest();
    void tapClose();

    static Ref<GTexture> getSubTextureByName(const std::string& name);
    static Ref<GTexture> getRewardSubTexture();
    static Ref<GTexture> generateSubTexture(const std::string& character);
    // One image per character, tinted and scaled by the format; centred in the box when asked.
    static std::vector<Ref<GBitmap>>& getTexts(const std::string& text, const TextFormat* format,
                                               display::Container* parent, std::vector<Ref<GBitmap>>& list, double x,
                                               double y, bool centre = false, double boxWidth = -1);

  protected:
    void onDispose() override;

  private:
    void onLoaded(const Ref<LoadFile>& result);
    void build(const Ref<LoadFile>& result);
    void buildPanels();
    void buildChapterList(int32_t chosen);
    void buildStageGrid();
    void buildChest();
    void buildTabs();
    void buildDescription();
    void placeRequestMarker();
    void showChest(const ChapterRecord& chapter);
    void showDescription(const ChapterRecord& chapter);
    void registerTouches();
    const Ref<ChapterRecord>* shownChapterRecord() const;
};
