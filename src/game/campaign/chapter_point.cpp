/*
 * Fills a pooled chapter tile from a chapter record and keeps its look in step with later changes.
 * setProperty builds the children and comes first; setRewardShow and setSelected may then be
 * called again as the state changes. setSelected starts a zoom that advances through update, so
 * the owner has to keep calling it. The pictures come from textures held by FightWorldMapView,
 * which must be filled before a tile is built.
 */
#include "game/campaign/chapter_point.h"

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/tween/average_controller.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"

namespace {
constexpr double PICTURE_W = 154, PICTURE_H = 91, NAME1_Y = 24, NAME2_Y = 50;
constexpr int ZOOM_MS = 300;
constexpr double SELECTED_SCALE = 1.1;
constexpr int FRAME_OFF = 10, FRAME_ON = 11, LOCKED_PICTURE = 12, LOCK = 6, READY = 8;

// An index past the end gives null, which also covers the time when the map view has emptied its
// list.
Ref<GTexture> part(int index) {
    auto& parts = FightWorldMapView::PART_TEXTURE;
    return index < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(index)] : nullptr;
}

TextFormat* format(const char* key) {
    return AppConfig::getAppLanFormat().get(key);
}
}  // namespace

void ChapterPoint::setProperty(const ChapterRecord& chapter, bool selected) {
    // The pivot is about half of the 154 by 91 picture, so position and scale refer to the tile's
    // middle.
    setPivot(PIVOT_X, PIVOT_Y);
    open_ = chapter.isOpen;
    if (open_) {
        // The picture is found by the map's resource number: 12 looks up "12.jpg" in the map
        // atlas.
        picture_ =
            GBitmap::getGBitmap(FightWorldMapView::getSubTextureByName(std::to_string(chapter.mapResID) + ".jpg"));
        picture_->setWidth(PICTURE_W);
        picture_->setHeight(PICTURE_H);
        picture_->setTouchable(true);
        addChild(picture_);
        frame_ = GBitmap::getGBitmap(part(FRAME_ON));
        addChild(frame_);
    } else {
        picture_ = GBitmap::getGBitmap(part(LOCKED_PICTURE));
        picture_->setTouchable(true);
        addChild(picture_);
    }
    FightWorldMapView::getTexts(chapter.name, format(open_ ? "F42" : "F676"), this, names_, 0, NAME1_Y, true,
                                PICTURE_W);
    std::vector<Ref<GBitmap>> second;
    FightWorldMapView::getTexts(chapter.name2, format(open_ ? "F117" : "F677"), this, second, 0, NAME2_Y, true,
                                PICTURE_W);
    names_.insert(names_.end(), second.begin(), second.end());
    if (!open_) {
        lock_ = GBitmap::getGBitmap(part(LOCK));
        lock_->setPosition(39, 6);
        addChild(lock_);
    }
    setRewardShow(chapter.rewardState);
    // A locked tile has no frame and is never zoomed here, so callers should select open tiles
    // only.
    if (open_) setSelected(selected);
}

// State 1 shows the badge and any other state takes it away. Repeating a state changes nothing, so
// no second badge is stacked on the first.
void ChapterPoint::setRewardShow(int32_t state) {
    if (state == 1) {
        if (rewardBadge_) return;
        rewardBadge_ = GBitmap::getGBitmap(part(READY));
        rewardBadge_->setPosition(121, -14);
        addChild(rewardBadge_);
    } else if (rewardBadge_) {
        rewardBadge_->removeFromParent();
        rewardBadge_->dispose();
        rewardBadge_ = nullptr;
    }
}

void ChapterPoint::setSelected(bool selected) {
    selected_ = selected;
    // A zoom still running is ended first, so two controllers never scale the tile at once.
    if (zoom_) zoom_->dispose();
    zoom_ = CorePool::getInstance().getInstanceFromPool<ScaleCenterController>();
    zoom_->addController(Handle<display::Node>(this).lock());
    if (frame_) {
        frame_->setGTexture(part(selected ? FRAME_ON : FRAME_OFF));
        if (selected) {
            frame_->setPosition(-14, -17);
        } else {
            frame_->setPosition(-2, -1);
        }
    }
    if (selected) {
        zoom_->setOrigitalScale(1, SELECTED_SCALE, ZOOM_MS);
    } else {
        zoom_->setOrigitalScale(SELECTED_SCALE, 1, ZOOM_MS);
    }
    zoom_->startScale();
}

void ChapterPoint::update() {
    if (zoom_) zoom_->update();
}

void ChapterPoint::onDispose() {
    if (zoom_) zoom_->dispose();
    zoom_ = nullptr;
    for (auto* image : {&picture_, &frame_, &lock_, &rewardBadge_}) {
        if (*image) (*image)->dispose();
        *image = nullptr;
    }
    Util::disposeVec(names_);
    removeChildren();
    open_ = selected_ = false;
    // A selected tile may be left at 1.1, and the next user of the pooled object must start at
    // normal size.
    setScale(1);
    GSprite::onDispose();
}
