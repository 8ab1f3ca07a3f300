/*
 * Shows one half of a two-face strip and swaps halves on a tap. The strip comes straight from
 * initByGTexture or through a load that ends in loadComHandler; both reach setUp, which works out
 * the face size and attaches the listener. Taps and owners change the state through
 * setCurSelected, which stores it even before a picture exists.
 */
#include "framework/widgets/g_select_button.h"

#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/widgets/util.h"

void GSelectButton::init(const std::string& name) {
    if (loadGroup) loadGroup->dispose();
    loadGroup = Util::loadMoreResource(
        LoadFile::boundTo(Handle<GSelectButton>(this),
                          [](GSelectButton& self, const Ref<LoadFile>& r) { self.loadComHandler(r); }),
        {"ui/game/icons/icon" + name});
}

void GSelectButton::initByGTexture(const Ref<GTexture>& texture) {
    setUp(texture);
}

void GSelectButton::loadComHandler(const Ref<LoadFile>& request) {
    Ref<GTexture> texture = request->result<GTexture>();
    // active is false while the button is in use; a release sets it to true, and a late picture is
    // then ignored though the request is still given back.
    if (!active && texture) setUp(texture);
    request->dispose();
}

void GSelectButton::setUp(const Ref<GTexture>& texture) {
    if (selectState) selectState->dispose();
    selectState = GBitmap::getGBitmap(texture);
    selectState->setTouchable(true);
    addChild(selectState);
    w = toInt32(selectState->quadWidth()) >> 1;
    h = toInt32(selectState->quadHeight());
    selectState->setCoordinateByNumber(0, 0, 0.5, 1, w, h);
    // Applies a state chosen before the picture came, and so calls a set selectHandler during
    // set-up.
    setCurSelected(isSelected);
    // One listener for the button's whole use: a second would invert the state twice per tap.
    if (listener_ == 0) {
        listener_ = addTouchListener([this](display::TouchEvent& e) {
            if (e.phase == display::TouchPhase::Ended && isOpenHandler) setCurSelected(!isSelected);
        });
    }
}

void GSelectButton::setCurSelected(bool selected) {
    isSelected = selected;
    if (!selectState) return;
    if (selected) {
        selectState->setCoordinateByNumber(0.5, 0, 1, 1, w, h);
    } else {
        selectState->setCoordinateByNumber(0, 0, 0.5, 1, w, h);
    }
    if (selectHandler) selectHandler(selected, selectID);
}

void GSelectButton::onDispose() {
    if (listener_ != 0) removeTouchListener(listener_);
    listener_ = 0;
    if (selectState) selectState->dispose();
    selectState = nullptr;
    if (loadGroup) loadGroup->dispose();
    loadGroup = nullptr;
    isSelected = false;
    isOpenHandler = true;
    selectHandler = nullptr;
    w = h = 0;
    selectID = -1;
    GSprite::onDispose();
}
