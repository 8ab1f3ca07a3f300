/*
 * Builds two kinds of tab strip and turns taps into tab indexes. In GTabButton, init() stores the
 * settings and starts a load, loadComHandler() passes the texture to build(), and build() makes
 * the pictures and labels before it turns touches on. setSelect() may come before the strip
 * arrives, because build() applies the remembered index. GBitmapTabButton gets its textures
 * directly and stands complete when init() returns. In both, a tap on another tab changes the
 * selection first and runs the callback last.
 */
#include "framework/widgets/g_tab_button.h"

#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/sound/sound_manager.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/util.h"

namespace {
// Empty pieces are kept: "a,,b" gives three labels, and a text without a comma gives one, so a
// strip has at least one tab.
std::vector<std::string> splitLabels(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    while (true) {
        const size_t cut = text.find(',', start);
        out.push_back(text.substr(start, cut == std::string::npos ? std::string::npos : cut - start));
        if (cut == std::string::npos) break;
        start = cut + 1;
    }
    return out;
}
// Null unless a shared pointer already holds the container.
Ref<display::Container> selfRef(display::Container& c) {
    return std::static_pointer_cast<display::Container>(c.weak_from_this().lock());
}
}  // namespace

void GTabButton::init(const std::string& url, TextFormat* labelFormat, const std::string& labels, TabCallback callback,
                      int32_t simpleWidth) {
    format = labelFormat;
    tabText = labels;
    clickBackFun = std::move(callback);
    simplew = simpleWidth;
    // Nothing to show or touch until the strip arrives.
    setMouseEnabled(false);
    Util::loadOneResource(url,
                          LoadFile::boundTo(Handle<GTabButton>(this),
                                            [](GTabButton& self, const Ref<LoadFile>& r) { self.loadComHandler(r); }));
}

void GTabButton::loadComHandler(const Ref<LoadFile>& request) {
    Ref<GTexture> texture = request->result<GTexture>();
    // A strip released during the load is marked free again and must not be built; a set
    // selectState means it is built already. Without a texture the strip stays empty and
    // untouchable.
    if (!active && texture && !selectState) build(texture);
    request->dispose();
}

void GTabButton::build(const Ref<GTexture>& texture) {
    // The picture holds two faces side by side, so a width of 200 makes tabs 100 wide.
    const int32_t w = toInt32(texture->texture ? texture->texture->width() : 0) >> 1;
    const int32_t h = toInt32(texture->texture ? texture->texture->height() : 0);
    const std::vector<std::string> labels = splitLabels(tabText);
    for (size_t i = 0; i < labels.size(); ++i) {
        Ref<GBitmap> face = GBitmap::getGBitmap(texture);
        face->setCoordinateByNumber(0, 0, 0.5, 1, w, h);
        face->setX(double(i) * w);
        face->setTouchable(true);
        addChild(face);
        upStates.push_back(face);
    }
    selectState = GBitmap::getGBitmap(texture);
    selectState->setCoordinateByNumber(0.5, 0, 1, 1, w, h);
    selectState->setTouchable(true);
    // Added after the faces, so that it covers the selected one.
    addChild(selectState);
    tabCounts = static_cast<int32_t>(labels.size());
    for (size_t i = 0; i < labels.size(); ++i) {
        Ref<GBitmapTextField> label = Util::getGBitmapTextField(0, 0, format, selfRef(*this));
        label->setText(labels[i]);
        // Centres the label in its tab less 4 pixels: with w 100 and a label 40 wide, tab 2 gets
        // 48 - 20 + 200 = 228.
        const int32_t x = ((w - 4) >> 1) - (toInt32(label->width()) >> 1) + int32_t(i) * w;
        const int32_t y = (h >> 1) - (toInt32(label->height()) >> 1);
        label->setX(x);
        label->setY(y);
        // One value serves all labels: the last label's y stays, and setSelect() places the whole
        // row by it.
        tempy = y;
        tabTextsComp.push_back(label);
    }
    setMouseEnabled(true);
    if (listener_ == 0) listener_ = addTouchListener([this](display::TouchEvent& e) { onTouch(e); });
    setSelect(selectedIndex);
    checkTipNumberIndex();
}

// Runs neither sound nor callback, and stores the index unchecked: callers pass 0 to tabCounts -
// 1. Before build() the index is only remembered.
void GTabButton::setSelect(int32_t index) {
    selectedIndex = index;
    if (!selectState) return;
    selectState->setX(double(index) * selectState->width());
    for (size_t i = 0; i < tabTextsComp.size(); ++i) {
        tabTextsComp[i]->setY(int32_t(i) == index ? tempy : tempy + UNSELECTED_DROP);
    }
}

void GTabButton::onTouch(display::TouchEvent& event) {
    if (event.phase != display::TouchPhase::Ended || !selectState) return;
    const double faceW = selectState->width();
    if (faceW <= 0) return;
    // Truncated toward zero, so a touch just left of the strip still counts as the first tab; y is not tested.
    const int32_t index = toInt32(event.localPoint(*this).x / faceW);
    if (index < 0 || index >= tabCounts) return;
    if (selectState->x() == index * faceW) return;  // the current tab: nothing, not even the sound
    if (isAutoPlaySound) playCustomSound(BUTTON_SOUND);
    // Selected before the callback runs, so the callback already finds the new selectedIndex.
    setSelect(index);
    if (clickBackFun) clickBackFun(index);
}

void GTabButton::playCustomSound(int soundID) {
    SoundManager::getInstance().playEffectSound(soundID);
}

void GTabButton::onDispose() {
    if (listener_ != 0) removeTouchListener(listener_);
    listener_ = 0;
    for (const Ref<GBitmapTextField>& label : tabTextsComp) label->dispose();
    for (const Ref<GBitmap>& face : upStates) face->dispose();
    if (selectState) selectState->dispose();
    // Assigns only the GTabButtonUse part. It drops the references, so the pictures and labels
    // must be disposed before it.
    static_cast<GTabButtonUse&>(*this) = {};
    GSprite::onDispose();
}

void GBitmapTabButton::init(TabCallback callback, const std::vector<Ref<GTexture>>& textures, int32_t gap) {
    clickBackFun = std::move(callback);
    // The first texture's height sets the step for the whole column: height 60 and gap 5 put the
    // tabs at 0, 65 and 130.
    simpleh = textures.empty() || !textures[0] || !textures[0]->texture ? 0 : textures[0]->texture->height();
    for (size_t i = 0; i < textures.size(); ++i) {
        Ref<GSimpleButton> tab = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
        tab->init2(textures[i]);
        tab->id = static_cast<int32_t>(i);
        tab->setPosition(0, double(i) * (simpleh + gap));
        addChild(tab);
        states.push_back(tab);
    }
    setSelect(selectedIndex);
    for (const Ref<GSimpleButton>& tab : states) {
        // A plain pointer, since a Ref held by the tab's own listener would keep the tab alive
        // through itself.
        GSimpleButton* raw = tab.get();
        tab->addTouchListener([this, raw](display::TouchEvent& e) {
            if (e.phase != display::TouchPhase::Ended) return;
            const int32_t index = raw->id;
            if (index == selectedIndex) return;
            if (isAutoPlaySound) playCustomSound(BUTTON_SOUND);
            setSelect(index);
            if (clickBackFun) clickBackFun(index);
        });
    }
}

void GBitmapTabButton::setSelect(int32_t index) {
    selectedIndex = index;
    // The argument is true for the tabs that are not selected.
    for (const Ref<GSimpleButton>& tab : states) tab->setSelectBtn(tab->id != index);
}

void GBitmapTabButton::playCustomSound(int soundID) {
    SoundManager::getInstance().playEffectSound(soundID);
}

void GBitmapTabButton::onDispose() {
    for (const Ref<GSimpleButton>& tab : states) tab->dispose();
    // These fields are reset one by one, so a field added to the class needs its own line here.
    states.clear();
    simpleh = 0;
    clickBackFun = nullptr;
    selectedIndex = 0;
    isAutoPlaySound = true;
    GSprite::onDispose();
}
