/*
 * Scrolls a content sprite inside a clipped window, vertically with a bar or horizontally without
 * one. Touches on the controller start and move a drag; the end is heard on the stage, where a
 * drag leaves its last step as speed and a touch that never became a drag goes to clickHandler.
 * update() runs the glide and the pull back from the ends, so it has to be called every frame.
 * After init() the content's size is still 0 and must be reported through updateScroll() or a
 * setScrollContainer method.
 */
#include "framework/widgets/scroll_controller.h"

#include <algorithm>
#include <cmath>

#include "framework/widgets/frames.h"
#include "framework/widgets/tools.h"
#include "framework/widgets/util.h"

namespace {
// The track and the thumb are columns of the shared scroll picture: top 10 rows kept, rows 10 to 15 repeated.
constexpr int CAP_TOP = 10, CAP_BOTTOM = 16;
constexpr int TRACK_COLUMN = 0, THUMB_COLUMN = 20;

Ref<GBitmap> stretchedColumn(int column, int height) {
    Ref<platform::Bitmap> source = Frames::getInstance().getScrollData();
    // An empty picture instead of null, so callers can place the result without a test.
    if (!source || height <= 0) return GBitmap::getGBitmap(nullptr);
    platform::Bitmap strip = Tools::getInstance().getCurBitmapData_Y(*source, ScrollController::BAR_WIDTH, height,
                                                                     CAP_TOP, CAP_BOTTOM, column);
    return GBitmap::getGBitmapByBitmapData(strip);
}

// A clear backing behind the content, so that touches in the gaps between its pictures still land
// on the controller.
Ref<GBitmap> hitPicture(double width, double height) {
    Ref<GBitmap> picture = GBitmap::getGBitmap(Frames::getInstance().getAlpha());
    picture->sampleCentre();  // the clear block alone, never its coloured neighbours
    picture->setWidth(width);
    picture->setHeight(height);
    picture->setTouchable(true);
    return picture;
}
}  // namespace

void ScrollController::init(const Ref<GSprite>& content, double width, double height, display::Stage* stage) {
    listWidth = width;
    listHeight = height;
    list = content;
    listScrollRect = {content->x(), content->y(), width, height};
    content->setClipRect(listScrollRect);
    content->setY(-listScrollRect.y);
    pstage = stage;
    listener_ = addTouchListener([this](display::TouchEvent& e) { onTouch(e); });
    // Bound to this use, so that a listener left on the stage by mistake does nothing.
    if (stage) {
        stageListener_ = stage->addTouchListener(
            guarded(handleOf(this), [](auto& self, display::TouchEvent& e) { self.onStageTouch(e); }));
    }
    scrollListHeight = 0;
    listBG0 = hitPicture(width, height);
    addChildAt(listBG0, 0);
    scrollTrack = stretchedColumn(TRACK_COLUMN, toInt32(height));
    scrollTrack->setX(width - BAR_WIDTH);
    addChild(scrollTrack);
    // A placeholder: buildThumb() takes the x, the visibility and the child index from the thumb
    // it replaces.
    scrollBar = GBitmap::getGBitmap(nullptr);
    scrollBar->setX(scrollTrack->x());
    addChild(scrollBar);
    addChild(content);
    buildThumb();
    setClipRect(display::Rect{0, 0, width, height});
    if (!isShowBar) {
        scrollBar->setVisible(false);
        scrollTrack->setVisible(false);
    }
}

void ScrollController::buildThumb() {
    if (!scrollBar) return;
    int32_t thumbH;
    if (scrollListHeight == 0) {
        thumbH = toInt32(listHeight);
    } else if (scrollListHeight < listHeight) {
        thumbH = toInt32(listHeight - 2);
    } else {
        // The thumb is to the window as the window is to the content: window 300 and content 900
        // give 300 * 300 / 900 = 100.
        thumbH = toInt32(listHeight * listHeight / scrollListHeight);
    }
    Ref<GBitmap> fresh = stretchedColumn(THUMB_COLUMN, thumbH);
    fresh->setX(scrollBar->x());
    fresh->setVisible(scrollBar->visible());
    // Read before the old thumb is disposed, so the new one keeps its place in the drawing order.
    const int index = childIndex(scrollBar.get());
    Util::disposeGBitmap(scrollBar.get());
    scrollBar = fresh;
    addChildAt(scrollBar, index < 0 ? numChildren() : index);
    if (isShowBar) {
        const bool shown = listHeight < scrollListHeight;
        scrollBar->setVisible(shown);
        scrollTrack->setVisible(shown);
    }
    placeThumb();
}

void ScrollController::placeThumb() {
    if (!scrollBar) return;
    // Guarded: no content height yet means the thumb stands at the top.
    const double share = scrollListHeight > 0 ? std::min(1.0, listScrollRect.y / scrollListHeight) : 0;
    scrollBar->setY(toInt32(listHeight * share));
}

void ScrollController::setScrollContainerH(int32_t height) {
    // Raised to the window's height, so that short content has its last offset at 0 and update()
    // pulls it back to the top.
    scrollListHeight = std::max<double>(height, listHeight);
    buildThumb();
}

void ScrollController::updateScroll() {
    scrollListHeight = list ? list->height() : 0;
    buildThumb();
}

// The clip moves down the content while the content moves up by the same amount, so the window
// stands still: at offset 40 the content lies at -40 and its row 40 shows at the top.
void ScrollController::applyOffset(double value) {
    listScrollRect.y = value;
    if (list) {
        list->setClipRect(listScrollRect);
        list->setY(-value);
    }
}

void ScrollController::setContentY(int32_t value) {
    applyOffset(value);
    placeThumb();
}

void ScrollController::setScrollMaskHeight(double height) {
    listHeight = height;
    listScrollRect.height = height;
    applyOffset(listScrollRect.y);
}

void ScrollController::moveContentYBySpeed(double speed) {
    // Signed like the finger's movement: a positive speed lowers the offset, towards the top.
    // update() ignores the speed while isTouching is set, hence the next line.
    inertiaY = speed;
    isTouching = false;
}

void ScrollController::onTouch(display::TouchEvent& event) {
    const display::Point p = event.localPoint(*this);
    if (event.phase == display::TouchPhase::Began) {
        isDownTouch = true;
        isScroll = false;
        inertiaY = 0;
        firstY = lastY = p.y;
        listY = listScrollRect.y;
    } else if (event.phase == display::TouchPhase::Moved && isDownTouch) {
        // Measured from where the touch began and applied to the offset of that moment, so
        // rounding does not add up: from offset 100, a finger going from 200 to 150 gives 150.
        totalY = p.y - firstY;
        // Once past the threshold the touch stays a drag until it ends, even if the finger comes
        // back.
        if (std::abs(totalY) > scrollRatio) isTouching = true;
        isScroll = isTouching;
        if (!isTouching) return;
        diffY = p.y - lastY;
        lastY = p.y;
        applyOffset(toInt32(listY - totalY));
    }
}

void ScrollController::onStageTouch(display::TouchEvent& event) {
    if (event.phase != display::TouchPhase::Ended) return;
    isDownTouch = false;
    if (isTouching) {
        isTouching = false;
        inertiaY = diffY;
    } else if (clickHandler) {
        // Handed over in content coordinates: offset 150 and a touch at 40 give 190.
        clickHandler(toInt32(listScrollRect.y + event.localPoint(*this).y));
    }
}

void ScrollController::update() {
    if (!isTouching) {
        double y = listScrollRect.y;
        if (y < 0) {
            inertiaY = 0;
            // Above the top the offset shrinks by a fifth and is truncated: -10, -8, -6, -4, -3,
            // -2, -1, 0.
            y = toInt32(y * 0.8);
            if (y > -1) y = 0;
        } else if (scrollListHeight >= listHeight && y > scrollListHeight - listHeight) {
            inertiaY = 0;
            const double last = scrollListHeight - listHeight;
            diff = last - y;
            // Far from the end a tenth of the way per frame: with the end at 600, 650 goes to 645.
            // Close to it truncation still gains a pixel, 605 to 604.5 to 604, so the pull does
            // not stall.
            if (diff < -1) diff /= 10;
            y = toInt32(y + diff);
        }
        if (std::abs(inertiaY) > 1) {
            // The offset runs against the finger, hence the minus. A speed of 10 falls to 9 and
            // then 8.1, and ends at 1 or less.
            y = toInt32(y - inertiaY);
            inertiaY *= 0.9;
        } else {
            inertiaY = 0;
            // isScroll outlasts the finger and falls only when the glide is over.
            isScroll = false;
        }
        applyOffset(y);
    }
    // Outside the test above, because a drag moves only the content and the thumb has to follow it
    // here.
    placeThumb();
}

void ScrollController::onDispose() {
    if (listener_ != 0) removeTouchListener(listener_);
    // pstage is a bare pointer, so it is compared with the current stage before anything is called
    // on it.
    if (pstage && pstage == display::currentStage() && stageListener_ != 0) pstage->removeTouchListener(stageListener_);
    listener_ = stageListener_ = 0;
    if (listBG0) listBG0->dispose();
    Util::disposeGBitmap(scrollBar.get());
    Util::disposeGBitmap(scrollTrack.get());
    // The content is not disposed here; it only loses the clip that init() gave it.
    if (list) list->setClipRect(std::nullopt);
    static_cast<ScrollControllerUse&>(*this) = {};
    GSprite::onDispose();
}

void ScrollHorizontal::init(const Ref<GSprite>& content, double width, double height, display::Stage* stage) {
    listWidth = width;
    listHeight = height;
    list = content;
    pstage = stage;
    scrollAreaWidth = width;
    listener_ = addTouchListener([this](display::TouchEvent& e) { onTouch(e); });
    // Bound to this use, so that a listener left on the stage by mistake does nothing.
    if (stage) {
        stageListener_ = stage->addTouchListener(
            guarded(handleOf(this), [](auto& self, display::TouchEvent& e) { self.onStageTouch(e); }));
    }
    scrollListWidth = 0;
    listBG0 = hitPicture(width, height);
    addChildAt(listBG0, 0);
    addChild(content);
    setClipRect(display::Rect{0, 0, width, height});
}

void ScrollHorizontal::setScrollContainerW(int32_t width) {
    // Raised to the window's width, so that narrow content has its end at 0.
    scrollListWidth = std::max<double>(width, listWidth);
}

void ScrollHorizontal::updateScroll() {
    scrollListWidth = list ? list->width() : 0;
}

void ScrollHorizontal::setContentX(double x) {
    if (!list) return;
    const double end = listWidth - list->width();
    // Window 300, content 900: the end is -600, and a value at or below it becomes -599. The
    // content's width at this moment counts, not the reported one.
    list->setX(x <= end ? end + 1 : x);
}

void ScrollHorizontal::onTouch(display::TouchEvent& event) {
    if (!list) return;
    const display::Point p = event.localPoint(*this);
    if (event.phase == display::TouchPhase::Began) {
        isDownTouch = true;
        isScroll = false;
        inertiaX = 0;
        firstX = lastX = p.x;
        listX = list->x();
        // The free travel of this drag. Window 300, content 900 and content at -100 give minX -500
        // and maxX 100; for content narrower than the window both are -listX, which leaves no free
        // travel.
        minX = std::min(-listX, listWidth - scrollListWidth - listX);
        maxX = -listX;
    } else if (event.phase == display::TouchPhase::Moved && isDownTouch) {
        totalX = p.x - firstX;
        if (std::abs(totalX) > scrollRatio) isTouching = true;
        isScroll = isTouching;
        if (!isTouching) return;
        diffX = p.x - lastX;
        lastX = p.x;
        // Past a limit only the square root of the excess counts, which feels like a spring: with
        // maxX 100, a movement of 125 becomes 105.
        if (totalX < minX) totalX = minX - std::sqrt(minX - totalX);
        if (totalX > maxX) totalX = maxX + std::sqrt(totalX - maxX);
        list->setX(toInt32(listX + totalX));
    }
}

void ScrollHorizontal::onStageTouch(display::TouchEvent& event) {
    if (event.phase != display::TouchPhase::Ended) return;
    isDownTouch = false;
    if (isTouching) {
        isTouching = false;
        inertiaX = diffX;
    } else if (clickHandler && list) {
        clickHandler(toInt32(-list->x() + event.localPoint(*this).x));
    }
}

void ScrollHorizontal::update() {
    if (isTouching || !list) return;
    double x = list->x();
    const double end = listWidth - scrollListWidth;
    if (x > 0) {
        inertiaX = 0;
        // Right of the start the position falls quickly: 25, 7, 2, 0.
        x = toInt32(x * 0.3);
        if (x < 1) x = 0;
    } else if (scrollListWidth >= listWidth && x < end) {
        inertiaX = 0;
        double step = end - x;
        // As in the vertical pull: with the end at -600, -650 goes to -645.
        if (step > 1) step /= 10;
        x = toInt32(x + step);
    } else if (scrollListWidth < listWidth && x < 0) {
        inertiaX = 0;
        x = toInt32(x * 0.8);
        if (x > -1) x = 0;
    }
    if (std::abs(inertiaX) > 1) {
        // Here the content itself moves, so the speed is added, not subtracted.
        x = toInt32(x + inertiaX);
        inertiaX *= 0.9;
    } else {
        inertiaX = 0;
    }
    list->setX(x);
}

void ScrollHorizontal::onDispose() {
    if (listener_ != 0) removeTouchListener(listener_);
    if (pstage && pstage == display::currentStage() && stageListener_ != 0) pstage->removeTouchListener(stageListener_);
    listener_ = stageListener_ = 0;
    // Reset one by one, so a new field needs its line here or its value reaches the next use.
    clickHandler = nullptr;
    isTouching = false;
    if (listBG0) listBG0->dispose();
    listBG0 = nullptr;
    list = nullptr;
    pstage = nullptr;
    listHeight = listWidth = 100;
    scrollListWidth = scrollAreaWidth = 0;
    lastX = firstX = listX = diffX = inertiaX = minX = maxX = totalX = 0;
    isScroll = isDownTouch = false;
    GSprite::onDispose();
}

// Runs the action at the end of a touch on the node, even one that was a drag; callers that care
// test isScroll themselves. The listener's id is not returned, so it cannot be removed by id.
void onListTap(display::Node& node, std::function<void()> action) {
    node.addTouchListener([action = std::move(action)](display::TouchEvent& touch) {
        if (touch.phase == display::TouchPhase::Ended) action();
    });
}
