/*
 * Builds a stage tile from layered pictures and takes it apart again so that the object can be
 * reused. setProperty adds children from back to front and stops early for a locked stage, which
 * leaves that tile without stars or number. onDispose must run before the next setProperty, since
 * setProperty adds pictures without removing earlier ones.
 */
#include "game/campaign/map_point.h"

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"
#include "game/campaign/fight_world_map_view.h"

namespace {
constexpr int FRAME = 2, STAR = 5, LOCK = 6, DIGITS_UNBEATEN = 14, DIGITS_BEATEN = 15, STAR_BACK = 18, NUMBER_BACK = 19;
constexpr int DIGIT_CELL = 20;
// The digits end inside the picture: a wide last digit would otherwise stand on the frame.
constexpr double NUMBER_RIGHT = 112, NUMBER_Y = 66;

Ref<GTexture> part(int index) {
    auto& parts = FightWorldMapView::PART_TEXTURE;
    // Null for an index past the loaded pictures, as before the atlas list is filled.
    return index < static_cast<int>(parts.size()) ? parts[static_cast<size_t>(index)] : nullptr;
}

Ref<GBitmap> image(int index, double x, double y, display::Container& parent) {
    Ref<GBitmap> picture = GBitmap::getGBitmap(part(index));
    picture->setPosition(x, y);
    parent.addChild(picture);
    return picture;
}
}  // namespace

void MapPoint::setProperty(const StagePoint& stage) {
    picture_ = GBitmap::getGBitmap(FightWorldMapView::getSubTextureByName(std::to_string(stage.ImgID) + ".jpg"));
    picture_->setWidth(W);
    picture_->setHeight(H);
    picture_->setTouchable(true);
    addChild(picture_);
    frame_ = image(FRAME, -9, -7, *this);
    if (!stage.isCanFight) {
        lock_ = image(LOCK, 22, 8, *this);
        picture_->setGray();
        return;
    }
    const bool beaten = stage.allCount > 0;
    if (beaten) {
        starBack_ = image(STAR_BACK, 0, 0, *this);
        Util::getRowStarByGTexture(stage.starLevel, stars_, -2, -1, this, part(STAR));
    }
    numberBack_ = image(NUMBER_BACK, 21, 65, *this);
    number_ = makeRef<display::Container>();
    number_->setTouchable(false);
    Util::getImgNumbers(part(beaten ? DIGITS_BEATEN : DIGITS_UNBEATEN), DIGIT_CELL, stage.mapName, number_, digits_);
    // Right-aligned by digit count: two digits start at 112 - 2 * 20 = 72, three at 52, and both
    // end at 112.
    number_->setPosition(NUMBER_RIGHT - DIGIT_CELL * static_cast<double>(digits_.size()), NUMBER_Y);
    addChild(number_);
}

void MapPoint::onDispose() {
    for (auto* picture : {&picture_, &frame_, &lock_, &starBack_, &numberBack_}) {
        // locked() tests lock_, so a pooled tile must drop the pointer or it would still count as
        // locked in its next use.
        if (*picture) (*picture)->dispose();
        *picture = nullptr;
    }
    Util::disposeVec(stars_);
    Util::disposeGBitmapVector(&digits_);
    number_ = nullptr;
    removeChildren();
    ScaleClickAnimation::onDispose();
}
