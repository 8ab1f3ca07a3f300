/*
 * Shows queued lines one at a time in a clipped window. addOneMessage queues a line and, on first
 * use, builds the window and text and requests the background; update moves the text and, once it
 * has left, asks nextLine for more. An empty queue makes nextLine dispose the object, which the
 * static reference keeps for the next message. runState covers the whole run, lineState the single
 * line.
 */
#include "framework/screens/system_anouncement.h"

#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_texture.h"

SystemAnouncement& SystemAnouncement::getInstance() {
    static Ref<SystemAnouncement> instance = makeRef<SystemAnouncement>();
    return *instance;
}

void SystemAnouncement::addOneMessage(const std::string& text) {
    queue_.push_back(text);
    // Set before the request goes out, because backgroundLoaded ignores a picture that arrives at
    // runState 0.
    runState = 1;
    display::Container* layer = BasePopBoard::sceneLayer(LAYER);
    if (!text_) {
        Ref<LoadFile> request = CorePool::getInstance().getInstanceFromPool<LoadFile>();
        request->url = BG_URL;
        request->loadCompHandler = LoadFile::boundTo(
            Handle<SystemAnouncement>(this),
            [](SystemAnouncement& self, const Ref<LoadFile>& answer) { self.backgroundLoaded(answer); });
        LoadManager::getInstance().addLoadFile(request);

        window_ = CorePool::getInstance().getInstanceFromPool<GSprite>();
        window_->setPosition(WINDOW_X, WINDOW_Y);
        window_->setClipRect(display::Rect{0, 0, WINDOW_W, WINDOW_H});
        window_->setTouchable(false);
        if (layer) layer->addChild(window_);
        text_ = kit::text("F12", "");
        text_->setPosition(WINDOW_W, 0);
        window_->addChild(text_);
    } else if (layer) {
        // The parts exist but may have lost their layer; index 0 keeps the background behind the
        // window.
        if (bg_ && !bg_->parent()) layer->addChildAt(bg_, 0);
        if (!window_->parent()) layer->addChild(window_);
    }
    // Starts a line only when none is scrolling; otherwise the new one waits in the queue.
    nextLine();
    runState = 2;
}

void SystemAnouncement::backgroundLoaded(const Ref<LoadFile>& request) {
    // The marquee may have removed itself while the file was on its way.
    Ref<GTexture> texture = request->result<GTexture>();
    if (runState >= 1 && texture && !bg_) {
        auto image = makeRef<GBitmap>(texture);
        image->setQuadSize(BG_W, BG_H);
        image->setPosition(BG_X, BG_Y);
        image->setTouchable(false);
        bg_ = image;
        if (display::Container* layer = BasePopBoard::sceneLayer(LAYER)) layer->addChildAt(bg_, 0);
    }
    request->dispose();
}

void SystemAnouncement::nextLine() {
    if (lineState != 0) return;
    if (queue_.empty()) {
        dispose();
        return;
    }
    lineState = 1;
    currentText = queue_.front();
    queue_.pop_front();
    text_->setText(currentText);
    text_->setVisible(true);
}

void SystemAnouncement::update() {
    if (runState <= 1 || lineState != 1 || !text_) return;
    text_->setX(text_->x() - STEP);
    if (text_->x() <= -text_->width()) {
        text_->setX(0);
        text_->setText("");
        text_->setVisible(false);
        lineState = 0;
        // Comes last, because with an empty queue it disposes this object and text_ becomes null.
        nextLine();
    }
}

void SystemAnouncement::onDispose() {
    runState = 0;
    lineState = 0;
    if (text_) std::exchange(text_, nullptr)->dispose();
    if (window_) {
        window_->removeFromParent();
        // The window comes from the pool, so it must not take children along.
        window_->removeChildren();
        std::exchange(window_, nullptr)->dispose();
    }
    if (bg_) {
        bg_->removeFromParent();
        std::exchange(bg_, nullptr)->dispose();
    }
    queue_.clear();
    currentText.clear();
}
