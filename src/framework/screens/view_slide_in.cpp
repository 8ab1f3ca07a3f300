#include "framework/screens/view_slide_in.h"

ViewSlideIn::ViewSlideIn(Handle<display::Node> target, double toX, double toY, std::function<void()> done)
    : target_(std::move(target)), toX_(toX), toY_(toY), frames_(DURATION_MS / 25), done_(std::move(done)) {
    if (display::Node* node = target_.get()) {
        fromX_ = node->x();
        fromY_ = node->y();
    }
}

void ViewSlideIn::update() {
    if (finished_) return;
    ++step_;
    if (display::Node* node = target_.get()) {
        double t = static_cast<double>(step_) / frames_;
        node->setPosition(fromX_ + (toX_ - fromX_) * t, fromY_ + (toY_ - fromY_) * t);
    }
    if (step_ < frames_) return;
    finished_ = true;
    // done may dispose the owner of this slide: nothing of this object is touched after it.
    std::function<void()> done = std::move(done_);
    done();
}
