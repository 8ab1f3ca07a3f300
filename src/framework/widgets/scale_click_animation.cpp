/*
 * Connects two sprites to pooled scale controllers. setOrigitalScale() takes the controller on
 * first use and aims it at the sprite, update() passes the frames on, and onDispose() gives it
 * back. Starting and updating do nothing until setOrigitalScale() has run.
 */
#include "framework/widgets/scale_click_animation.h"

#include "framework/pool/core_pool.h"

namespace {
// Null unless a shared pointer already holds the node, so a constructor is too early for
// setOrigitalScale().
Ref<display::Node> selfRef(display::Node& node) {
    return std::static_pointer_cast<display::Node>(node.weak_from_this().lock());
}
}  // namespace

void ScaleClickAnimation::setOrigitalScale(double restX, double restY) {
    if (!scaleController) {
        scaleController = CorePool::getInstance().getInstanceFromPool<ScaleCenterBackController>();
        scaleController->addController(selfRef(*this));
    }
    scaleController->setOrigitalScale(restX, restY);
}

void ScaleClickAnimation::setAbleClickScale(bool on) {
    abledClickScale = on;
    if (!on && scaleController) scaleController->backTo();
}

void ScaleClickAnimation::scalePre() {
    if (abledClickScale) setScalePre();
}

void ScaleClickAnimation::update() {
    if (scaleController) scaleController->update();
}

void ScaleClickAnimation::clicked() {
    if (abledClickScale && scaleController) scaleController->startScale();
}

void ScaleClickAnimation::onDispose() {
    // The next use of the sprite has to enable the pulse again.
    abledClickScale = false;
    if (scaleController) {
        scaleController->dispose();
        scaleController = nullptr;
    }
    GSprite::onDispose();
}

void ScaleCenterAniamtion::setOrigitalScale(double from, double to, int milliseconds, TweenCallback callback) {
    if (!scaleController) {
        scaleController = CorePool::getInstance().getInstanceFromPool<ScaleCenterController>();
        scaleController->addController(selfRef(*this));
    }
    // The callback is handed over anew each time, so a call that leaves it out passes a null one.
    scaleController->setOrigitalScale(from, to, milliseconds, std::move(callback));
}

void ScaleCenterAniamtion::startScale() {
    if (scaleController) scaleController->startScale();
}

void ScaleCenterAniamtion::update() {
    if (scaleController) scaleController->update();
}

void ScaleCenterAniamtion::onDispose() {
    if (scaleController) {
        scaleController->dispose();
        scaleController = nullptr;
    }
    GSprite::onDispose();
}
