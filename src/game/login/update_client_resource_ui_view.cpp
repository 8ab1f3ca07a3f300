#include "game/login/update_client_resource_ui_view.h"

#include "display/image.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/screens/scene.h"
#include "game/login/loading_resource_base.h"
#include "game/login/loading_resource_view.h"
#include "platform/clock.h"

namespace {
constexpr double FIRST_LINE_Y = 500;
constexpr double SECOND_LINE_Y = 540;
// The loading screens' tip plate, as wide, under the lines shown: a line's field is about 40 high.
constexpr double PLATE_W = 396, PLATE_TOP = FIRST_LINE_Y - 12, LINE_BOTTOM = 52;

std::string tableText(std::string_view key) {
    const std::string* text = AppConfig::getAppLanString().get(key);
    return text ? *text : std::string();
}

Ref<display::TextField> line() {
    const TextFormat* format = AppConfig::getAppLanFormat().get("F12");
    auto field = makeRef<display::TextField>(600, 30, "", format ? format->font : "", format ? format->size : 20,
                                             format ? format->color : 0xFFFFFF);
    field->setAutoSize(display::AutoSize::Both);
    field->setTouchable(false);
    return field;
}
}  // namespace

UpdateClientResourceUIView& UpdateClientResourceUIView::getInstance() {
    static Ref<UpdateClientResourceUIView> instance = makeRef<UpdateClientResourceUIView>();
    return *instance;
}

void UpdateClientResourceUIView::initView(BaseView*) {
    LogConfig::ArriveUpdateViewTime = static_cast<int32_t>(platform::clock::wallSeconds());
    // No way back: the patch's previous view is not kept.
    BaseView::initView(nullptr);
}

void UpdateClientResourceUIView::toInit() {
    if (loadingResourceSlots.showLoginEffect) loadingResourceSlots.showLoginEffect(false);
    container = makeRef<display::Container>();
    container->setTouchable(false);
    Scene::getInstance().layer[2]->addChild(container);
    // The login background stays under the screen; the lines stand on the loading screens' plate, not on it bare.
    plate_ = makeRef<display::Quad>(PLATE_W, 0, LoadingResourceBase::PANEL_COLOUR);
    plate_->setPosition(AppConfig::AppHALFW - PLATE_W / 2, PLATE_TOP);
    container->addChild(plate_);
    loadText = line();
    loadText2 = line();
    container->addChild(loadText);
    container->addChild(loadText2);
    setWaitUpdate();
    centre(*loadText2, SECOND_LINE_Y);
    initLoadOver();
}

void UpdateClientResourceUIView::centre(display::TextField& field, double y) {
    field.setPosition(AppConfig::AppHALFW - field.width() / 2, y);
    // The plate ends under the last line that shows: the count line is empty until the first file.
    const bool second = loadText2 && !loadText2->text().empty();
    if (plate_) plate_->setQuadSize(PLATE_W, (second ? SECOND_LINE_Y : FIRST_LINE_Y) + LINE_BOTTOM - PLATE_TOP);
}

void UpdateClientResourceUIView::setWaitUpdate() {
    loadText->setText(tableText("STR1125"));
    centre(*loadText, FIRST_LINE_Y);
}

void UpdateClientResourceUIView::setBarW(double, const std::string& countText, const std::string& sizeText) {
    if (!loadText || !loadText2) return;
    loadText->setText(tableText("STR1126") + sizeText);
    centre(*loadText, FIRST_LINE_Y);
    loadText2->setText(countText);
    centre(*loadText2, SECOND_LINE_Y);
}

void UpdateClientResourceUIView::onDispose() {
    loadText = nullptr;
    loadText2 = nullptr;
    plate_ = nullptr;
    BaseView::onDispose();
}
