/*
 * Builds the common dialog, tracks the open ones and turns a button press into an action and a
 * reply. showCommonPopBoard fills the call fields of a pooled dialog and starts it; toInit then
 * registers it and lays it out from those fields. Once it is shown, showOverHandler wires the
 * buttons, whose code (0 left, 1 right) goes through hide to hideOverHandler. onDispose takes the
 * dialog out of the shared list and clears the fields, so the next use starts from the defaults.
 */
#include "framework/screens/top_ui.h"

#include <algorithm>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/top_ui_handler.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/util.h"

namespace {
std::vector<Ref<TopUI>>& tops() {
    static std::vector<Ref<TopUI>> list;
    return list;
}

constexpr double BODY_X = 40, BODY_Y = 70;
constexpr double ROW_GAP = 22, ROW_TO_BOTTOM = 60;
constexpr int WIDE_EXTRA = 50;

template <class T>
void dropNode(Ref<T>& node) {
    if (!node) return;
    node->removeFromParent();
    node->removeChildren();
    // The member is emptied before dispose runs, so code reached from there finds null and not a
    // node that has been given back.
    std::exchange(node, nullptr)->dispose();
}
}  // namespace

const std::vector<Ref<TopUI>>& TopUI::openTops() {
    return tops();
}

void TopUI::addTop(TopUI& dialog) {
    auto& list = tops();
    if (std::any_of(list.begin(), list.end(), [&](const Ref<TopUI>& t) { return t.get() == &dialog; })) return;
    if (auto self = std::static_pointer_cast<TopUI>(dialog.selfRef())) list.push_back(self);
}

void TopUI::removeTop(TopUI& dialog) {
    auto& list = tops();
    auto it = std::find_if(list.begin(), list.end(), [&](const Ref<TopUI>& t) { return t.get() == &dialog; });
    if (it == list.end()) return;
    // The list may hold the last reference, and onDispose calls this while the dialog's own code
    // is still running. Without the extension the erase could destroy the object under its caller.
    keepUntilFrameEnd(*it);
    list.erase(it);
}

// The id -1 marks a dialog without an identity. Several of those may be open together, so it never
// counts as taken.
bool TopUI::hasTop(int dialogId) {
    return dialogId != -1 && getTop(dialogId) != nullptr;
}

TopUI* TopUI::getTop(int dialogId) {
    for (const Ref<TopUI>& dialog : tops()) {
        if (dialog->id == dialogId) return dialog.get();
    }
    return nullptr;
}

void TopUI::removeAllTop() {
    auto& list = tops();
    while (!list.empty()) {
        Ref<TopUI> last = list.back();
        last->dispose();
        // Disposing normally takes the dialog out of the list through onDispose. If it is still
        // the last entry it is popped here, otherwise the loop would not end.
        if (!list.empty() && list.back() == last) list.pop_back();
    }
}

void TopUI::toInit() {
    addTop(*this);
    setTopUI();
}

Ref<GSimpleButton> TopUI::makeButton(const std::string& picture, const std::string& label, TextFormat* format) {
    Ref<GSimpleButton> button = CorePool::getInstance().getInstanceFromPool<GSimpleButton>();
    // The button becomes a child of the dialog itself, not of content_, so it stays outside the
    // part that is flattened.
    button->init(picture, label, format ? format : FormatConfig::table().get("F8"));
    addChild(button);
    return button;
}

void TopUI::setTopUI() {
    bool wide = type == TYPE3;
    addMaskBG(inLayer);
    content_ = CorePool::getInstance().getInstanceFromPool<GSprite>();

    // Rich text only when the body holds the literal tag.
    bool rich = desp.find("<font>") != std::string::npos;
    // With the default width of 370 the text wraps at 300, or at 350 in the wide layout.
    body_ = kit::text("F4", desp, wide ? topWidth - 20 : topWidth - 70, rich);
    body_->setPosition(BODY_X, BODY_Y);
    // A one-line notice ("BOSS徽章不足") stands in the middle of its column, over its centred button, not at its left.
    if (body_->numLines() == 1) body_->setBaseFormat({.align = display::TextAlign::Center});

    // The height follows the text: a body 40 high puts the button row at 70 + 40 + 22 = 132 and
    // makes the frame 192 high. The body must therefore be built before the row and the frame.
    double rowY = BODY_Y + body_->height() + ROW_GAP;
    frameH_ = rowY + ROW_TO_BOTTOM;
    frameW_ = wide ? topWidth + WIDE_EXTRA : topWidth;

    if (!leftBtnText.empty()) {
        leftBtn_ = makeButton(wide ? fourleftBtnUrl : leftBtnUrl, leftBtnText, leftBtnFormat);
        leftBtn_->setPosition(wide ? 35 : 59, rowY);
    }
    if (!rightBtnText.empty()) {
        rightBtn_ = makeButton(wide ? fourrightBtnUrl : rightBtnUrl, rightBtnText, rightBtnFormat);
        rightBtn_->setPosition(wide ? topWidth - 150 + 33 : topWidth - 150, rowY);
    }
    // A lone left button leaves its column for the middle: at width 370 its x becomes 185 - 58 +
    // 15 = 142. A lone right button keeps its place.
    if (leftBtn_ && !rightBtn_) leftBtn_->setX(static_cast<int>(topWidth * 0.5 - 58 + 15));

    // The kit's frame and ribbon; a button closes the dialog, so the frame has no close of its own.
    frame_ = kit::boardFrame(*content_, frameW_, frameH_, title, false).page;
    content_->addChild(body_);
    // The buttons are already children, so the content goes in at index 0 to lie beneath them.
    addChildAt(content_, 0);

    setPosition(AppConfig::AppHALFW, AppConfig::AppHALFH);
    addToLayer(inLayer);
    // The origin is the frame's centre, so that the pop grows from there.
    double dx = static_cast<int>(frameW_ * 0.5), dy = static_cast<int>(frameH_ * 0.5);
    // Only direct children are shifted; the body moves along inside content_. For a frame of 370
    // by 192 the shift is 185 and 96, so a left button at (59, 132) ends at (-126, 36). The casts
    // keep the shift in whole units.
    for (const Ref<display::Node>& part : children()) part->setPosition(part->x() - dx, part->y() - dy);
    content_->flatten();
    show();
}

// A button whose label was empty was never made, and listen passes over it. The codes given here
// are the ones hideOverHandler tells apart.
void TopUI::showOverHandler() {
    auto listen = [this](const Ref<GSimpleButton>& button, int code) {
        if (!button) return;
        button->addTouchListener(guarded(Handle<TopUI>(this), [code](TopUI& dialog, display::TouchEvent& touch) {
            if (touch.phase != display::TouchPhase::Ended) return;
            // A press ends here: it is no outside tap.
            touch.stopPropagation();
            dialog.hide(code);
        }));
    };
    listen(leftBtn_, 0);
    listen(rightBtn_, 1);
    initLoadOver();
}

void TopUI::hideOverHandler(int code) {
    // Any other code closes the dialog without an action or a reply.
    if (code != 0 && code != 1) return;
    // Action, reply code and parameters are copied first, because the action may dispose this
    // dialog and onDispose resets all three. The reply goes out after the action has returned.
    std::function<void()> action = code == 0 ? leftCHandler : rightCHandler;
    int32_t reply = code == 0 ? leftCommon : rightCommon;
    std::vector<TopUIParam> replyParams = params;
    if (action) action();
    if (reply != -1) TopUIHandler::getInstance().sendEmptyMessage(reply, replyParams);
}

// The parts go before content_, which holds the frame and the body. The frame takes disposeTrue
// because its texture belongs to this dialog alone.
void TopUI::onDispose() {
    if (leftBtn_) std::exchange(leftBtn_, nullptr)->dispose();
    if (rightBtn_) std::exchange(rightBtn_, nullptr)->dispose();
    if (frame_) std::exchange(frame_, nullptr)->disposeTrue();
    if (body_) std::exchange(body_, nullptr)->dispose();
    dropNode(content_);
    // One assignment restores every call field, which also frees whatever the two handlers had
    // captured.
    static_cast<TopUICall&>(*this) = {};
    frameW_ = frameH_ = 0;
    removeTop(*this);
    BasePopBoard::onDispose();
}

Ref<TopUI> showCommonPopBoard(int type, CommonPopBoard args) {
    // A second request with an id that is already open is dropped whole, handlers included, so
    // callers must expect null.
    if (TopUI::hasTop(args.id)) return nullptr;
    Ref<TopUI> dialog = CorePool::getInstance().getInstanceFromPool<TopUI>();
    dialog->id = args.id;
    dialog->type = type;
    dialog->desp = std::move(args.text);
    dialog->leftBtnText = std::move(args.leftLabel);
    dialog->leftCHandler = std::move(args.leftHandler);
    dialog->rightBtnText = std::move(args.rightLabel);
    dialog->rightCHandler = std::move(args.rightHandler);
    dialog->title = std::move(args.title);
    dialog->leftCommon = args.leftCode;
    dialog->rightCommon = args.rightCode;
    dialog->topWidth = args.width;
    dialog->inLayer = args.layer;
    if (args.params) dialog->params = std::move(*args.params);
    // Every field must be set before this call, since the layout reads them. Pictures and label
    // formats are not part of the arguments and keep their defaults.
    dialog->init();
    return dialog;
}
