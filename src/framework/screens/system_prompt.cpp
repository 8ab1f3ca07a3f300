/*
 * Shows short messages as toasts that rise, fade and dispose themselves on a timer. A direct
 * message drops the waiting queue and replaces the last direct toast; queued messages are started
 * by show, one per QUEUE_MS. The prompt keeps a handle to the direct toast only, so queued toasts
 * run out on their own or are ended by endScreenToasts.
 */
#include "framework/screens/system_prompt.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/tools.h"
#include "platform/utf8_text.h"

namespace {
constexpr int STRIP_LEFT = 30, STRIP_RIGHT = 60;
}  // namespace

void SystemStringElement::onDispose() {
    // Back to the defaults, since the pool can hand the same record out again.
    mesg.clear();
    size = 1;
    active = true;
}

void SystemElement::addOneMessage(const std::string& text, double scale, bool plain) {
    if (scale != 1) setScale(scale);
    text_ = kit::text("F35", text);
    if (!plain) text_->setTextFormat(FormatConfig::table().get("F50"), 2, text_->length());
    double textW = text_->width(), textH = text_->height();
    // Short texts still get a strip for MIN_TEXT_W; longer ones widen it.
    bgWidth_ = static_cast<int>(std::max(textW, static_cast<double>(MIN_TEXT_W))) + PAD_W;
    if (Ref<platform::Bitmap> strip = Frames::getInstance().getSystemPromptBG()) {
        // The strip keeps its ends and repeats its middle; the scratch bitmap goes once it is a texture.
        platform::Bitmap stretched =
            Tools::getInstance().getCurBitmapData_X(*strip, bgWidth_, strip->height, STRIP_LEFT, STRIP_RIGHT);
        bg_ = GBitmap::getGBitmapByBitmapData(stretched);
        // Strip and text are both centred on the toast's origin, so the toast's position is the
        // middle of the message.
        bg_->setPosition(static_cast<int>(-bgWidth_ / 2.0), static_cast<int>(-bg_->quadHeight() / 2));
        bg_->setTouchable(false);
        addChild(bg_);
    }
    text_->setPosition(-textW / 2, -textH / 2);
    addChild(text_);
    // A pooled toast may have faded in its last use.
    setAlpha(1);
    setTouchable(false);
    setPosition(AppConfig::AppHALFW, AppConfig::AppH - LIFT);
    if (display::Container* layer = BasePopBoard::sceneLayer(LAYER)) {
        layer->addChild(std::static_pointer_cast<display::Node>(weak_from_this().lock()));
    }
    timer_ = platform::timers::every(TICK_MS,
                                     guarded(Handle<SystemElement>(this), [](SystemElement& toast) { toast.tick(); }));
}

void SystemElement::tick() {
    setY(y() - RISE);
    ++tickCount;
    if (tickCount > FADE_AFTER) setAlpha(alpha() - FADE_STEP);
    if (tickCount > END_AFTER) {
        platform::timers::cancel(timer_);
        tickCount = 0;
        dispose();
    }
}

void SystemElement::onDispose() {
    // Needed here as well as in tick, because a new message or a view change can dispose a toast
    // before its time.
    platform::timers::cancel(timer_);
    timer_ = 0;
    if (text_) std::exchange(text_, nullptr)->dispose();
    // The strip's texture is this toast's own.
    if (bg_) std::exchange(bg_, nullptr)->disposeTrue();
    bgWidth_ = 0;
    tickCount = 0;
    GSprite::onDispose();
}

SystemPrompt& SystemPrompt::getInstance() {
    static Ref<SystemPrompt> instance = makeRef<SystemPrompt>();
    return *instance;
}

Ref<SystemElement> SystemPrompt::startToast(const std::string& text, double size) {
    Ref<SystemElement> toast = CorePool::getInstance().getInstanceFromPool<SystemElement>();
    toast->addOneMessage(text, size);
    return toast;
}

void SystemPrompt::addOneMessage(const std::string& text, double size, bool queued) {
    Ref<SystemStringElement> record = CorePool::getInstance().getInstanceFromPool<SystemStringElement>();
    record->mesg = text;
    record->size = size;
    if (queued) {
        queue_.push_back(record);
        // The first message shows at once and the rest wait: three queued together appear at 0, 1
        // and 2 times QUEUE_MS. The tick after that finds the queue empty and stops the timer;
        // until then a new message waits for the next tick.
        if (!queueRun_) {
            queueRun_ = true;
            platform::timers::cancel(queueTimer_);
            queueTimer_ = platform::timers::every(QUEUE_MS, [] { SystemPrompt::getInstance().show(); });
            show();
        }
        return;
    }
    stopQueue();
    if (Ref<SystemElement> old = current_.lock()) old->dispose();
    current_ = Handle<SystemElement>(startToast(record->mesg, record->size));
    record->dispose();
}

void SystemPrompt::show() {
    if (queue_.empty()) {
        platform::timers::cancel(queueTimer_);
        queueTimer_ = 0;
        queueRun_ = false;
        return;
    }
    Ref<SystemStringElement> record = queue_.front();
    queue_.pop_front();
    startToast(record->mesg, record->size);
    // Only after the toast is built, because the record's onDispose clears mesg, which startToast
    // reads by reference.
    record->dispose();
}

void SystemPrompt::endScreenToasts() {
    display::Container* layer = BasePopBoard::sceneLayer(SystemElement::LAYER);
    if (!layer) return;
    // A copy, so that toasts leaving the layer do not upset the loop.
    const std::vector<Ref<display::Node>> children = layer->children();
    for (const Ref<display::Node>& child : children) {
        // A toast with no tick yet is spared, such as one raised just before the view changes.
        if (auto* toast = dynamic_cast<SystemElement*>(child.get()); toast && toast->tickCount > 0) toast->dispose();
    }
}

void SystemPrompt::stopQueue() {
    platform::timers::cancel(queueTimer_);
    queueTimer_ = 0;
    for (Ref<SystemStringElement>& record : queue_) record->dispose();
    queue_.clear();
    // Lets the next queued message start a new timer.
    queueRun_ = false;
}

void SystemPrompt::onDispose() {
    stopQueue();
    if (Ref<SystemElement> old = current_.lock()) old->dispose();
    current_.reset();
}
