/*
 * Places a reward picture and its count text side by side, in one container or in two, and
 * disposes both on release.
 */
#include "game/events/task_award_element.h"

#include <string>

#include "framework/config/format_config.h"
#include "framework/widgets/util.h"

void TaskAwardElement::init(const Ref<display::Container>& container, const Ref<GTexture>& texture, int32_t count,
                            display::Point point, double scale) {
    init(container, container, texture, count, point, scale);
}

void TaskAwardElement::init(const Ref<display::Container>& iconLayer, const Ref<display::Container>& countLayer,
                            const Ref<GTexture>& texture, int32_t count, display::Point point, double scale) {
    image_ = GBitmap::getGBitmap(texture);
    image_->setTouchable(false);
    image_->setScale(scale);
    image_->setPosition(point.x, point.y);
    if (iconLayer) iconLayer->addChild(image_);
    // The width is read after setScale, so the count follows the scaled icon: one 100 wide at
    // scale 0.4 and x 10 puts it at 10 + 40 + 5 = 55.
    count_ = Util::getGBitmapTextField(point.x + image_->width() + COUNT_GAP, point.y + COUNT_GAP,
                                       FormatConfig::table().get("F686"), countLayer);
    count_->setText("x" + std::to_string(count));
}

void TaskAwardElement::onDispose() {
    if (image_) image_->dispose();
    if (count_) count_->dispose();
    image_ = nullptr;
    count_ = nullptr;
    // Back to the default for the next user of the pooled object.
    active = true;
    BaseObject::onDispose();
}
