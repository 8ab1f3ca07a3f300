/*
 * Builds one scaled and turned image and a pooled controller that moves it. The owner's update
 * calls drive the motion, and disposal drops both objects so that init can build them again.
 */
#include "game/tutorial/jian_tou.h"

#include "framework/pool/core_pool.h"
#include "framework/tween/alpha_controller.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"

void JianTou::init(Ref<GTexture> texture, int mode) {
    // Until disposal a second call ends here, and its texture and mode are ignored.
    if (img_) return;
    setMouseEnabled(false);
    img_ = GBitmap::getGBitmap(texture ? std::move(texture) : Frames::getInstance().getSward());
    img_->setScale(SCALE);
    // JiaoDu is read once, so the angle must be set before init; onDispose puts it back to 0.
    img_->setRotation(JiaoDu);
    img_->setPosition(BASE, BASE);
    addChild(img_);
    bob_ = CorePool::getInstance().getInstanceFromPool<MoveXOrYController>();
    if (mode == -1) {
        bob_->addMoveXController(img_, BASE);
    } else {
        moveYControl();
    }
}

void JianTou::moveYControl() {
    if (!img_ || !bob_) return;
    bob_->addMoveYController(img_, BASE);
}

void JianTou::update() {
    if (bob_) bob_->update();
}

void JianTou::onDispose() {
    if (bob_) bob_->dispose();
    bob_.reset();
    if (img_) {
        img_->removeFromParent();
        img_->dispose();
        img_.reset();
    }
    JiaoDu = 0;
    setScaleX(1);
    removeFromParent();
    GSprite::onDispose();
}
