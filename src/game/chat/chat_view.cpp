/*
 * Runs the chat screen: two tabs of buffered lines, an input that follows its text, and a send
 * button with a cooldown. Lines are stored by receiveInfo whether or not the screen is built, and
 * drawTab rebuilds the visible tab from its buffer on each change. Sending goes from tapSend
 * through send to ChatHandler; the player's own line appears when the server returns it, not at
 * the tap. priObj names the private partner and must be set before a private line is sent.
 */
#include "game/chat/chat_view.h"

#include <algorithm>

#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/net/loading_ui.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/screens/top_ui.h"
#include "framework/widgets/scroll_controller.h"
#include "framework/widgets/util.h"
#include "game/chat/chat_handler.h"
#include "game/chat/chat_parts.h"
#include "game/home/home_view.h"
#include "game/home/title_ui.h"

namespace {
const std::string CLOSE = "ui/game/icons/icon30_chat.png";
const std::string WORLD_TAB = "ui/game/icons/icon615_chat.png";
const std::string PRIVATE_TAB = "ui/game/icons/icon610_chat.png";
const std::string DIAMOND = "ui/game/icons/icon460_chat.png";
const std::string INPUT_BG = "ui/game/icons/icon618_chat.png";
const std::string PLATE = "ui/game/icons/icon619_chat.png";
const std::string SEND = "ui/game/icons/icon27_chat.png";
const std::string GREY = "ui/game/icons/icon620_chat.png";

// Narrow enough to leave a clear gap beside the bar's recruitment and shop buttons at the left edge.
constexpr double PANEL_W = 760, PANEL_H = 552, PANEL_X = (960 - PANEL_W) / 2, PANEL_Y = 78;
// PANEL_X works out at (960 - 760) / 2 = 100, so the tabs stand at x 114 and the list starts at x
// 236.
constexpr double TAB_X = PANEL_X + 14, TAB_Y = PANEL_Y + 30, TAB_PITCH = 104;
constexpr double LIST_X = PANEL_X + 136, LIST_Y = PANEL_Y + 20;
constexpr double ROW_Y = LIST_Y + ChatView::LIST_H + 12;
// The counter plate stands in the tab column, so that the input and the send button fit inside the panel.
constexpr double PLATE_X = PANEL_X + 8, INPUT_BG_X = LIST_X, INPUT_X = INPUT_BG_X + 10;
constexpr double SEND_X = INPUT_BG_X + 470;
constexpr double AVATAR_SCALE = 0.8, BUBBLE_X = 90, BUBBLE_W = 515, BUBBLE_H = 101;
constexpr double HEADER_X = BUBBLE_X + 22, HEADER_Y = 14, MESSAGE_Y = 50, MESSAGE_H = 50;
constexpr double HEADER_W = BUBBLE_W - 40;
// The text starts 22 inside the bubble and stops 20 short of its right edge: 90 + 515 - 112 - 20 =
// 473.
constexpr int MESSAGE_WRAP = static_cast<int>(BUBBLE_X + BUBBLE_W - HEADER_X - 20);
constexpr double TARGET_GAP = 3, TAB_DIM = 0.55, TARGET_MAX_W = 200;
constexpr int64_t TICK_MS = 1000;

void centreOn(display::Node& label, const display::Node& on) {
    label.setPosition(on.x() + (on.width() - label.width()) / 2, on.y() + (on.height() - label.height()) / 2);
}

std::string vipPart(int32_t level) {
    return "（V" + std::to_string(level) + "）";
}
}  // namespace

ChatView& ChatView::getInstance() {
    static Ref<ChatView> instance = makeRef<ChatView>();
    return *instance;
}

// Ownership is decided by the sender's name, not by an id.
bool ChatView::isOwn(const ChatLine& line) const {
    return line.fromName == TitleUI::getInstance().data.name.value_or("");
}

// In the world tab a sender with VIP 3 reads "name（V3）:" and one without VIP is the bare name. In
// the private tab the player's own line names the receiver, "对name（V2）说：", and a received line
// names the sender, "name（V3）对我说：".
std::string ChatView::headerOf(const ChatLine& line, int tab) const {
    const bool own = isOwn(line);
    if (tab == TYPE_WORLD) {
        if (line.vipLevel <= 0) return line.fromName;
        return line.fromName + vipPart(line.vipLevel) + ":";
    }
    // Each header names one player with that player's own VIP level.
    if (own) {
        if (line.toPlayerVip <= 0) return "对" + line.toName + "说：";
        return "对" + line.toName + vipPart(line.toPlayerVip) + "说：";
    }
    if (line.vipLevel <= 0) return line.fromName + " 对我说：";
    return line.fromName + vipPart(line.vipLevel) + "对我说：";
}

void ChatView::receiveLabaCount(const ChatCounts& counts) {
    consumeCount = counts.consumeCount;
    freeCount = counts.freeCount;
    // The counters are kept even while the screen is closed, for build to draw. The private tab
    // hides their plate, so nothing is drawn there until the world tab returns.
    if (built() && curTabIndex == TYPE_WORLD) drawCounter();
}

// Here tab is the client's index, one less than the wire channel. Other channels have no buffer in
// this view and are refused.
void ChatView::receiveInfo(const ChatLine& line, int tab) {
    if (tab != TYPE_WORLD && tab != TYPE_PRIVATE) return;
    std::vector<ChatLine>& lines = buffer(tab);
    lines.push_back(line);
    // Lines come in one at a time, so dropping the single oldest is enough to hold the limit.
    if (lines.size() > MESSAGE_NUM) lines.erase(lines.begin());
    // A line for the hidden tab or a closed screen only waits in its buffer; the next drawTab
    // shows it.
    if (!built() || tab != curTabIndex) return;
    // Another player's line leaves what the player is typing; the player's own line clears it.
    drawTab(isOwn(line));
}

void ChatView::deleteOnePlayerChatContent(const std::string& id) {
    // Only the world lines sent by this player go; private lines in info2 stay.
    std::erase_if(info1, [&id](const ChatLine& line) { return line.fromId == id; });
    // Redrawn without a reset, so what the player is typing survives the removal.
    if (built() && initLoadFinished && curTabIndex == TYPE_WORLD) drawTab(false);
}

void ChatView::openPrivateChatType(const std::string& id, const std::string& name) {
    // The flag waits for build, which then starts on the private tab and skips chooseTarget;
    // otherwise the newest private line would replace the partner chosen here.
    openOnPrivate_ = true;
    if (!priObj || priObj->toId != id) priObj = PrivateTarget{id, name};
}

void ChatView::openPrivateChat(const PlayerCard& card) {
    // The partner is set before the tab changes, because drawing the private tab reads its name
    // for the label.
    priObj = PrivateTarget{card.id, card.name};
    if (built() && curTabIndex == TYPE_WORLD) tapTab(TYPE_PRIVATE);
}

void ChatView::setTalkContentShow(bool shown) {
    // Callers may ask before build has made the window or after onDispose has released it.
    if (inputWindow_) inputWindow_->setVisible(shown);
}

void ChatView::disposeData() {
    info1.clear();
    info2.clear();
}

void ChatView::updateData() {
    info1 = {};
    info2 = {};
}

// A positive value starts a new wait. Zero keeps the seconds that remain and only restarts the
// ticker, which is how build takes up a wait still running.
void ChatView::setBackTime(int32_t seconds) {
    if (seconds > 0) backTime = seconds;
    // The old ticker is cancelled first; two at once would count two seconds down in each one.
    platform::timers::cancel(ticker_);
    ticker_ = 0;
    showCooldown();
    if (backTime > 0) ticker_ = platform::timers::every(TICK_MS, [this] { tick(); });
}

// The display is refreshed before the end is tested, so the step from 1 to 0 brings the send
// button back and then stops the ticker.
void ChatView::tick() {
    --backTime;
    showCooldown();
    if (backTime <= 0) {
        platform::timers::cancel(ticker_);
        ticker_ = 0;
    }
}

void ChatView::showCooldown() {
    if (!built()) return;
    const bool cooling = backTime > 0;
    greyLabel_->setText(std::to_string(backTime));
    // Centred again at each step, as the label narrows when the count goes from two digits to one.
    centreOn(*greyLabel_, *greyBtn_);
    sendBtn_->setVisible(!cooling);
    sendLabel_->setVisible(!cooling);
    greyBtn_->setVisible(cooling);
    greyLabel_->setVisible(cooling);
}

void ChatView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    LoadingUI::getInstance().show();
    pictures_.load({CLOSE, WORLD_TAB, PRIVATE_TAB, DIAMOND, INPUT_BG, PLATE, SEND, GREY}, ATLAS, [this] {
        // The player may leave while the pictures load; the screen is then not built.
        if (stillBuilding()) build();
    });
}

void ChatView::build() {
    container = makeRef<display::Container>();
    panel_ = kit::panelBackground(*container, PANEL_X, PANEL_Y, PANEL_W, PANEL_H, true);
    closeBtn_ = pictures_.image(CLOSE, true);
    // Its screen pins nothing to the screen edge: the close sits on the panel's top right corner at every width,
    // half outside it, clear of the bubbles' right edge and of the bar.
    kit::place(*container, closeBtn_, PANEL_X + PANEL_W - closeBtn_->width() / 2, PANEL_Y - closeBtn_->height() / 2);
    worldTab_ = pictures_.image(WORLD_TAB, true);
    privateTab_ = pictures_.image(PRIVATE_TAB, true);
    kit::place(*container, worldTab_, TAB_X, TAB_Y);
    kit::place(*container, privateTab_, TAB_X, TAB_Y + TAB_PITCH);
    kit::onTap(*worldTab_, [this] { tapTab(TYPE_WORLD); });
    kit::onTap(*privateTab_, [this] { tapTab(TYPE_PRIVATE); });

    plate_ = pictures_.image(PLATE);
    kit::place(*container, plate_, PLATE_X, ROW_Y);
    inputBG_ = pictures_.image(INPUT_BG, true);
    kit::place(*container, inputBG_, INPUT_BG_X, ROW_Y);
    sendBtn_ = pictures_.image(SEND, true);
    kit::place(*container, sendBtn_, SEND_X, ROW_Y);
    sendLabel_ = kit::text("F8", kit::lanText("STR1173"));
    container->addChild(sendLabel_);
    centreOn(*sendLabel_, *sendBtn_);
    greyBtn_ = pictures_.image(GREY);
    kit::place(*container, greyBtn_, SEND_X, ROW_Y);
    greyLabel_ = kit::text("F8", "");
    container->addChild(greyLabel_);
    greyBtn_->setVisible(false);
    greyLabel_->setVisible(false);

    // The field is one wide line seen through a window that follows the end of the text.
    inputWindow_ = makeRef<display::Container>();
    input_ = keep(makeRef<display::TextField>(INPUT_W, 30));
    if (const TextFormat* f = FormatConfig::table().get("F139")) {
        input_->setBaseFormat({.font = f->font, .size = static_cast<double>(f->size), .color = f->color});
    }
    input_->setInput(true);
    input_->setMultiline(false);
    input_->setMaxChars(MAX_CHARS);
    input_->setTouchable(true);
    // Each edit moves the field again, so the end of the text stays in sight while typing.
    input_->setOnChange([this] { followInput(); });
    inputWindow_->addChild(input_);
    container->addChild(inputWindow_);

    list_ = keep(makeRef<ScrollController>());
    list_->isShowBar = false;
    content_ = makeRef<GSprite>();
    list_->init(content_, LIST_W, LIST_H, Scene::getInstance().displayStage);
    list_->updateScroll();
    list_->setPosition(LIST_X, LIST_Y);
    container->addChild(list_);

    if (openOnPrivate_) {
        curTabIndex = TYPE_PRIVATE;
    } else {
        curTabIndex = TYPE_WORLD;
        // Opening on the world tab still picks a partner, so that a later change to the private
        // tab has one to show.
        chooseTarget();
    }
    openOnPrivate_ = false;
    selectTabButtons();
    // Drawing uses the plate, the input, the list and the chosen tab, so it has to follow all of
    // them.
    drawTab(true);
    // Sets which of the send and grey buttons is visible, according to the seconds left.
    setBackTime(0);
    Scene::getInstance().layer[2]->addChild(container);
    LoadingUI::getInstance().loadingComplete();
    toShow(AppConfig::AppW + AppConfig::App_RIGHT, 0, 0, 0);
}

void ChatView::chooseTarget() {
    if (!info2.empty()) {
        const ChatLine& newest = info2.back();
        // The partner of the newest private line: its receiver, or its sender when the player received it.
        if (newest.toName == TitleUI::getInstance().data.name.value_or("")) {
            priObj = PrivateTarget{newest.fromId, newest.fromName};
        } else {
            priObj = PrivateTarget{newest.toId, newest.toName};
        }
    } else if (!priObj) {
        // With no private lines an earlier partner is kept. Failing that an empty one is stored,
        // which tapSend refuses for its empty id.
        priObj = PrivateTarget{};
    }
}

void ChatView::selectTabButtons() {
    if (!worldTab_) return;
    worldTab_->setAlpha(curTabIndex == TYPE_WORLD ? 1 : TAB_DIM);
    privateTab_->setAlpha(curTabIndex == TYPE_PRIVATE ? 1 : TAB_DIM);
}

// Takes down what one drawing made. The row vectors share one index and are cleared together. The
// null checks matter because onDispose calls this too, possibly before build has run.
void ChatView::clearTab() {
    Util::disposeVec(avatars_);
    headers_.clear();
    rowTexts_.clear();
    shownLines_.clear();
    if (content_) content_->removeChildren();
    if (counter_) counter_->removeFromParent();
    if (diamond_) diamond_->removeFromParent();
    if (target_) target_->removeFromParent();
    counter_ = target_ = nullptr;
    diamond_ = nullptr;
}

// The order matters: the counter or the target label comes first, then placeInput sets the
// window's width, and followInput needs that width. With reset the typed text gives way to the
// hint; without it the text is kept.
void ChatView::drawTab(bool reset) {
    clearTab();
    plate_->setVisible(curTabIndex == TYPE_WORLD);
    if (curTabIndex == TYPE_WORLD) {
        drawCounter();
        placeInput(INPUT_X, INPUT_WINDOW);
    } else {
        drawTarget();
    }
    if (reset) resetInput();
    followInput();
    drawRows();
    // Sent at every drawing of the private tab, including the redraw for a line that arrives while
    // it is open.
    if (curTabIndex == TYPE_PRIVATE) ChatHandler::getInstance().sendViewPrivateChat();
}

void ChatView::drawCounter() {
    // receiveLabaCount calls this without clearTab, so the previous counter and diamond are
    // removed here; they would otherwise pile up.
    if (counter_) counter_->removeFromParent();
    if (diamond_) diamond_->removeFromParent();
    diamond_ = nullptr;
    // With free lines left the plate reads, for 3 of them, "免费(3)"; at 0 it shows the price beside
    // a diamond.
    const bool paid = freeCount <= 0;
    counter_ = kit::text("F140", paid ? std::to_string(consumeCount) : "免费(" + std::to_string(freeCount) + ")");
    double x = plate_->x() + (plate_->width() - counter_->width()) / 2;
    if (paid) {
        diamond_ = pictures_.image(DIAMOND);
        // Diamond, gap of 4 and number are centred as one. On a plate 100 wide, a diamond of 20
        // and a number of 30 make 54, so the pair starts 23 in and the number 47 in.
        const double pairW = diamond_->width() + 4 + counter_->width();
        x = plate_->x() + (plate_->width() - pairW) / 2;
        x = kit::place(*container, diamond_, x, plate_->y() + (plate_->height() - diamond_->height()) / 2, 4);
    }
    kit::place(*container, counter_, x, plate_->y() + (plate_->height() - counter_->height()) / 2);
}

void ChatView::drawTarget() {
    const std::string name = priObj ? priObj->toName : "";
    // Another player's long name leaves the field room to type.
    target_ = chat_parts::fittedText("F120", name, TARGET_MAX_W);
    // The colon is added after the fitting, so a cut name keeps it. The label's width is measured
    // only after that.
    if (!name.empty()) target_->setText(target_->text() + ":");
    const double labelW = name.empty() ? 0 : target_->width();
    kit::place(*container, target_, INPUT_X, inputBG_->y() + (inputBG_->height() - target_->height()) / 2);
    // The window gives up at its left what the label takes: a label 80 wide moves its start right
    // by 83 and makes it 83 narrower, so its right edge stays where it is.
    placeInput(INPUT_X + labelW + TARGET_GAP, INPUT_WINDOW - labelW - TARGET_GAP);
}

void ChatView::placeInput(double x, double window) {
    // A label wider than the window would leave a negative width, which is held at 0.
    inputWindowW_ = std::max(window, 0.0);
    inputWindow_->setPosition(x, inputBG_->y() + (inputBG_->height() - input_->height()) / 2);
    inputWindow_->setClipRect(display::Rect{0, 0, inputWindowW_, input_->height()});
    input_->setX(0);
}

void ChatView::resetInput() {
    // The hint is stored as the field's real text, so followInput, tapInput and tapSend compare
    // against it to tell that nothing has been typed.
    input_->setText(HINT);
    input_->setX(0);
}

void ChatView::followInput() {
    if (!input_) return;
    // The hint is not typed text: it starts at the window's start, clear of the target label, whatever its width.
    if (input_->text() == HINT) {
        input_->setX(0);
        return;
    }
    const double room = inputWindowW_ - INPUT_MARGIN;
    const double width = input_->textWidth();
    // A text that is too wide is pulled left until its end meets the room: 350 in a room of 290
    // gives x -60, while 200 stays at 0.
    input_->setX(width > room ? room - width : 0);
}

void ChatView::drawRows() {
    const std::vector<ChatLine>& lines = buffer(curTabIndex);
    // Three layers, added in this order below, keep all the bubbles under the avatars and all the
    // avatars under the texts.
    auto bubbles = makeRef<GSprite>(), faces = makeRef<GSprite>(), texts = makeRef<GSprite>();
    // One bubble texture for every row of the drawing.
    Ref<GTexture> bubble = chat_parts::chatBubble(static_cast<int>(BUBBLE_W), static_cast<int>(BUBBLE_H));
    for (size_t i = 0; i < lines.size(); ++i) {
        const ChatLine& line = lines[i];
        const double y = ROW_H * static_cast<double>(i);
        Ref<GBitmap> back = GBitmap::getGBitmap(bubble);
        back->setTouchable(false);
        kit::place(*bubbles, back, BUBBLE_X, y + (ROW_H - BUBBLE_H) / 2);
        Ref<GBitmap> face = GBitmap::getGBitmap(TitleUI::getIconGTexture(line.imageId));
        face->setScale(AVATAR_SCALE);
        // Avatars take touches in the world tab only, where a tap asks for the sender's card.
        face->setTouchable(curTabIndex == TYPE_WORLD);
        kit::place(*faces, face, 6, y + 8);
        avatars_.push_back(face);
        const bool own = isOwn(line);
        const bool received = curTabIndex == TYPE_PRIVATE && !own;
        const std::string header = headerOf(line, curTabIndex);
        headers_.push_back(header);
        Ref<GTextField> title = chat_parts::fittedText(received ? "F129" : (own ? "F137" : "F138"), header, HEADER_W);
        kit::place(*texts, title, HEADER_X, y + HEADER_Y);
        // Lines wrap inside the bubble (the list is narrower than a 640-point line), and another player's long line
        // ends in "…" at the bubble's foot, never drawn over the next row nor cut through a line.
        Ref<GTextField> message = kit::text(received ? "F131" : "F118", line.message, MESSAGE_WRAP);
        message->setLeading(2);
        message->setAutoSize(display::AutoSize::None);
        // The size is fixed and the leading set before cutToHeight measures; a later change of
        // either would make its cut wrong.
        message->setFieldSize(MESSAGE_WRAP, MESSAGE_H);
        chat_parts::cutToHeight(*message, line.message, MESSAGE_H);
        kit::place(*texts, message, HEADER_X, y + MESSAGE_Y);
        rowTexts_.emplace_back(title, message);
        // The line is copied, so that a tap on row i finds the player who was drawn there.
        shownLines_.push_back(line);
    }
    for (const Ref<GSprite>& layer : {bubbles, faces, texts}) content_->addChild(layer);
    texts->flatten();
    const double height = ROW_H * static_cast<double>(lines.size());
    list_->setScrollContainerH(static_cast<int32_t>(height));
    // Each drawing opens at the newest line: rows 900 high in a list 400 high start at 500, and
    // rows that do not fill the list start at 0.
    list_->setContentY(static_cast<int32_t>(std::max(0.0, height - LIST_H)));
    if (curTabIndex != TYPE_WORLD) return;
    for (size_t i = 0; i < avatars_.size(); ++i) onListTap(*avatars_[i], [this, i] { tapAvatar(i); });
}

void ChatView::tapTab(int tab) {
    // A tap on the current tab does nothing, so it does not wipe the typed text as a real change
    // of tab does.
    if (tab == curTabIndex || !built()) return;
    curTabIndex = tab;
    selectTabButtons();
    drawTab(true);
}

void ChatView::tapAvatar(size_t row) {
    // A tap that ends a drag of the list must not open a card, hence the isMoving test.
    if (curTabIndex != TYPE_WORLD || row >= shownLines_.size() || (list_ && list_->isMoving())) return;
    const ChatLine& line = shownLines_[row];
    if (isOwn(line)) return;
    ChatHandler::getInstance().sendChatFriendMessage(line.fromId);
}

void ChatView::tapInput() {
    // Only the hint is removed; a tap into typed text leaves it as it is.
    if (input_ && input_->text() == HINT) input_->setText("");
}

// During the cooldown the tap is ignored without a message. An untouched hint or an empty field
// prompts for text; after that the world tab checks the free count and the private tab checks for
// a partner.
void ChatView::tapSend() {
    if (!built() || backTime > 0) return;
    const std::string text = input_->text();
    if (text == HINT) {
        SystemPrompt::getInstance().addOneMessage("请输入聊天内容");
        return;
    }
    if (curTabIndex == TYPE_WORLD) {
        if (text.empty()) {
            SystemPrompt::getInstance().addOneMessage("请输入聊天内容");
            return;
        }
        if (freeCount > 0) {
            send(text);
            return;
        }
        // The input is hidden while the cost dialog stands. It comes back from update once the
        // dialog has closed, or at once below if no dialog was made.
        setTalkContentShow(false);
        // The handler holds its own copy of the text, so what was in the field at the tap is what
        // gets sent. The screen may have closed by the time the player confirms, so built() is
        // asked again.
        Ref<TopUI> dialog = Util::showCommonPopBoard0(
            {.text = COST_TEXT, .leftLabel = "取消", .rightLabel = "确定", .rightHandler = [this, text] {
                 if (built()) send(text);
             }});
        costDialog_ = Handle<TopUI>(dialog);
        if (!dialog) setTalkContentShow(true);
        return;
    }
    // chooseTarget may have stored an empty partner, so the id is tested as well as the
    // pointer-like value.
    if (!priObj || priObj->toId.empty()) {
        SystemPrompt::getInstance().addOneMessage("没有聊天对象");
        return;
    }
    if (text.empty()) {
        SystemPrompt::getInstance().addOneMessage("请输入聊天内容");
        return;
    }
    send(text);
}

// On the private tab priObj must hold a partner, which tapSend has checked. The typed text is not
// cleared here: receiveInfo does that when the player's own line comes back for the tab on show.
void ChatView::send(const std::string& text) {
    const bool world = curTabIndex == TYPE_WORLD;
    // The tab index plus 1 is the wire channel; the world channel carries an empty receiver.
    ChatHandler::getInstance().sendChatMessage(curTabIndex + 1, text, world ? "" : priObj->toId);
    setBackTime(SEND_COOLDOWN);
    if (input_) input_->setX(0);
}

void ChatView::tapClose() {
    NavigateManager::getInstance().setCurrentView(&HomeView::getInstance(), this);
}

void ChatView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*closeBtn_, [this] { tapClose(); });
    kit::onTap(*sendBtn_, [this] { tapSend(); });
    kit::onTap(*inputBG_, [this] { tapInput(); });
    kit::onTap(*input_, [this] { tapInput(); });
    initLoadOver();
}

void ChatView::update() {
    BaseView::update();
    if (list_) list_->update();
    // The field shows again however the cost dialog closed.
    if (costDialog_.weak().lock() && !costDialog_) {
        // The handle is emptied first, so the input is restored once per dialog and not on every
        // update.
        costDialog_.reset();
        setTalkContentShow(true);
    }
}

void ChatView::onDispose() {
    pictures_.dispose();
    // Runs before the reset below, because it needs the members to detach what they hold.
    clearTab();
    // Assigning a fresh record to the base part drops everything that one showing built, so the
    // next showing starts from defaults.
    static_cast<ChatShowing&>(*this) = {};
    costDialog_.reset();
    curTabIndex = TYPE_WORLD;
    BaseView::onDispose();
}
