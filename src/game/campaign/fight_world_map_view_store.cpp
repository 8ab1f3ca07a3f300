/*
 * Answers which chapter or stage a server ID refers to, and keeps a pending request to open the
 * map at a stage. Lookups go from the kind to its list through listOf and then scan in list order;
 * the two index searches do the work and the record getters build on them. The message handler
 * finds the records it changes through these lookups, then comes back here to refresh the screen
 * and the top bar's badge.
 */
#include "game/campaign/fight_world_map_view.h"
#include "game/campaign/my_home_handler.h"
#include "game/campaign/player_messages.h"
#include "game/home/title_ui.h"

FightWorldMapView& FightWorldMapView::getInstance() {
    static Ref<FightWorldMapView> instance = makeRef<FightWorldMapView>();
    return *instance;
}

std::vector<Ref<ChapterRecord>>* FightWorldMapView::listOf(int32_t kind) {
    if (kind == TYPE_BASE) return &data.n_worldMap;
    if (kind == TYPE_FIGHT) return &data.h_worldMap;
    return nullptr;
}

Ref<StagePoint> FightWorldMapView::getDataByID(int32_t npcID, int32_t kind) {
    Ref<ChapterRecord> chapter = getMapDataByID(npcID, kind);
    if (!chapter) return nullptr;
    for (const Ref<StagePoint>& stage : chapter->point) {
        if (stage->npcID == npcID) return stage;
    }
    return nullptr;
}

int32_t FightWorldMapView::getMapDataIndexByID(int32_t npcID, int32_t kind) {
    auto* list = listOf(kind);
    if (!data.filled() || !list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        for (const Ref<StagePoint>& stage : (*list)[i]->point) {
            if (stage->npcID == npcID) return static_cast<int32_t>(i);
        }
    }
    return -1;
}

Ref<ChapterRecord> FightWorldMapView::getMapDataByID(int32_t npcID, int32_t kind) {
    const int32_t index = getMapDataIndexByID(npcID, kind);
    // A found index implies that listOf gave a list, so it can be dereferenced without a second
    // check.
    return index < 0 ? nullptr : (*listOf(kind))[static_cast<size_t>(index)];
}

int32_t FightWorldMapView::getMapIndexByMapID(int32_t mapID, int32_t kind) {
    auto* list = listOf(kind);
    if (!data.filled() || !list) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i]->mapID == mapID) return static_cast<int32_t>(i);
    }
    return -1;
}

Ref<ChapterRecord> FightWorldMapView::getMapDataByMapID(int32_t mapID, int32_t kind) {
    const int32_t index = getMapIndexByMapID(mapID, kind);
    return index < 0 ? nullptr : (*listOf(kind))[static_cast<size_t>(index)];
}

Ref<StagePoint> FightWorldMapView::getCurData() {
    return getDataByID(curSelectNpcID, curSelectType);
}

bool FightWorldMapView::isMapRewardNotGet() {
    if (!data.filled()) return false;
    for (const auto* list : {&data.n_worldMap, &data.h_worldMap}) {
        for (const Ref<ChapterRecord>& chapter : *list) {
            if (chapter->rewardState == 1) return true;
        }
    }
    return false;
}

int32_t FightWorldMapView::currentChapterIndex(int32_t kind) {
    auto* list = listOf(kind);
    if (!list || list->empty()) return -1;
    for (size_t i = 0; i < list->size(); ++i) {
        const ChapterRecord& chapter = *(*list)[i];
        if (!chapter.isOpen) continue;
        for (const Ref<StagePoint>& stage : chapter.point) {
            // Unbeaten means fightable with allCount still 0. With three open chapters, the first
            // fully beaten and the second holding such a stage, the result is 1; with no such
            // stage anywhere it is 2, the last index.
            if (stage->isCanFight && stage->allCount == 0) return static_cast<int32_t>(i);
        }
    }
    return static_cast<int32_t>(list->size()) - 1;
}

void FightWorldMapView::updateMapPoint(GBytesArray& in) {
    if (!data.filled()) return;
    // Read whole first: a short message changes nothing.
    if (MyHomeHandler::applyStageUpdates(readStageUpdates(in))) reloadView();
}

// The badge is worked out from both lists, so the caller must store the new state in the record
// first. It is refreshed even when the map is not loaded.
void FightWorldMapView::updateMapRewardState(const ChapterRecord& chapter) {
    if (initLoadFinished) showChest(chapter);
    TitleUI::getInstance().setFightWorldMapRewardState(isMapRewardNotGet());
}

void FightWorldMapView::setOpenPoint(int32_t npcID, int32_t kind) {
    const int32_t index = getMapDataIndexByID(npcID, kind);
    if (index < 0) return;
    setSelectChapterIndex = index;
    setNpcID = npcID;
    setSelectType = kind;
    curSelectType = kind;
}

void FightWorldMapView::updateData() {
    // data refers to the player's store, so this empties that store in place for whoever else
    // refers to it.
    data = WorldMapStore{};
    tempSelectID = -1;
    curSelectType = 0;
}
