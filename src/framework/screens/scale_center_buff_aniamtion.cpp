/*
 * Gives a sprite a pop tween by passing calls on to a pooled controller. The first
 * setOrigitalScale fetches it and binds it to this sprite; later calls reuse it until onDispose.
 * Without a controller, update and toBackInit do nothing.
 */
#include "framework/screens/scale_center_buff_aniamtion.h"

#include "framework/pool/core_pool.h"
#include "framework/tween/scale_center_buff_controller.h"

Ref<display::Node> ScaleCenterBuffAniamtion::selfRef() {
    return std::static_pointer_cast<display::Node>(weak_from_this().lock());
}

void ScaleCenterBuffAniamtion::setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback,
                                                bool scaleFirst) {
    if (!pop_) {
        pop_ = CorePool::getInstance().getInstanceFromPool<ScaleCenterBuffController>();
        pop_->addController(selfRef());
    }
    pop_->setOrigitalScale(from, to, milliseconds, std::move(callback), scaleFirst);
}

void ScaleCenterBuffAniamtion::update() {
    // A completion may dispose this sprite and give the controller back: hold it for the step.
    if (Ref<ScaleCenterBuffController> pop = pop_) pop->update();
}

void ScaleCenterBuffAniamtion::toBackInit() {
    if (pop_) pop_->toBackInit();
}

void ScaleCenterBuffAniamtion::onDispose() {
    // Comes first, while the controller is still held, so it does not go back with a completion
    // meant for this sprite.
    toBackInit();
    if (pop_) std::exchange(pop_, nullptr)->dispose();
    GSprite::onDispose();
}
