/*
 * Fetches a text over HTTP, cuts it into pages of a fixed number of characters and shows them on a
 * board with two arrows and one or two buttons. An answer runs from requestUrl() through onPage()
 * to init(); toInit() then builds the widgets and showOverHandler() attaches their taps. The
 * arrows change pageIndex, and showPage() redraws everything that depends on it. isReaded must be
 * set before the board opens, since build() uses it to choose the buttons and close() to decide
 * whether the application ends.
 */
#include "game/login/proto_tip.h"

#include "framework/config/app_config.h"
#include "framework/config/g_config.h"
#include "framework/net/platform_core.h"
#include "framework/net/send_net_loading_ui.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/engine.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "game/login/login_parts.h"
#include "game/login/login_platform_ui_view.h"
#include "platform/http_client.h"
#include "platform/numbers.h"
#include "platform/utf8_text.h"

namespace {
constexpr double BUTTON_W = 160, BUTTON_H = 48, ARROW_W = 48, ARROW_H = 80;
constexpr double SPENT_ARROW_ALPHA = 0.35;

// A null button is skipped: in reading mode agreeBtn_ is never created, yet showOverHandler()
// passes it here like the others.
void onEnd(const Ref<display::Container>& button, std::function<void()> action) {
    if (button) kit::onTap(*button, std::move(action));
}
}  // namespace

ProtoTip& ProtoTip::getInstance() {
    static Ref<ProtoTip> instance = makeRef<ProtoTip>();
    return *instance;
}

// The file's whole text must equal ACCEPTED, which is what agree() writes; any other content
// counts as not accepted.
bool ProtoTip::accepted() {
    return LoadManager::getInstance().readText(PROTO_FILE) == ACCEPTED;
}

std::vector<std::string> ProtoTip::pagesOf(const std::string& text) {
    const size_t count = charCount(text);
    // Rounds up: 420 characters give 629 / 210 = 2 pages, 421 give 630 / 210 = 3. An empty text
    // gives 209 / 210 = 0, raised to 1, so that showPage() still has an entry to show.
    const size_t pages = std::max<size_t>(1, (count + PAGECOUNT - 1) / PAGECOUNT);
    std::vector<std::string> result;
    for (size_t i = 0; i < pages; ++i) result.push_back(charSubstr(text, i * PAGECOUNT, PAGECOUNT));
    return result;
}

void ProtoTip::requestUrl() {
    SendNetLoadingUI::getInstance().show();
    // A second opening drops the request still under way, so only the latest answer can open the
    // board. Zero stands for no request, which is why the callback clears the id first.
    if (request_) platform::httpCancel(request_);
    platform::HttpRequest request;
    request.url = GConfig::ProtoUrl;
    request_ = platform::httpSend(std::move(request), [this](const platform::HttpResponse& response) {
        request_ = 0;
        // No failure handler: the overlay ends by its own time limit.
        if (response.ok()) onPage(response.body);
    });
}

void ProtoTip::onPage(const std::string& body) {
    // The text must be stored before init(), because build() cuts its pages from tipStr.
    tipStr = body;
    SendNetLoadingUI::getInstance().hide();
    init();
}

void ProtoTip::toInit() {
    id = PROTOTIP_ID;
    addMaskBG(3);
    build();
}

void ProtoTip::build() {
    // The kit's frame without its close: "关闭" is the one way out, and in acceptance mode it ends the application.
    kit::boardFrame(*this, PANEL_W, PANEL_H, "", false);
    pageStrArr = pagesOf(tipStr);
    pageMax = static_cast<int>(pageStrArr.size());
    pageIndex = 0;

    // A page taller than the area is dragged inside it.
    Ref<GSprite> scrollContainer = makeRef<GSprite>();
    tips_ = kit::label("F205", "");
    tips_->setAutoSize(display::AutoSize::Vertical);
    // The width is fixed and the height follows the wrapped text. At x = 10 a width of 630 leaves
    // 10 points free on either side of the 650-point area.
    tips_->setFieldSize(630, tips_->fieldHeight());
    tips_->setWordWrap(true);
    tips_->setPosition(10, 0);
    scrollContainer->addChild(tips_);
    scrollController_ = makeRef<ScrollController>();
    scrollController_->isShowBar = false;
    scrollController_->init(scrollContainer, AREA_W, AREA_H, Scene::getInstance().displayStage);
    scrollController_->updateScroll();
    scrollController_->setPosition((PANEL_W - AREA_W) / 2, 40);
    addChild(scrollController_);

    progress_gt_ = login_parts::centredText("F61", "", PANEL_W / 2, 40 + AREA_H + 10);
    addChild(progress_gt_);

    lastPageBtn_ = kit::button("◀", "F8", ARROW_W, ARROW_H);
    // The arrows straddle the panel's side edges: x is -24 on the left and 720 - 24 = 696 on the
    // right, both at y = 240 - 40 = 200.
    lastPageBtn_->setPosition(-ARROW_W / 2, PANEL_H / 2 - ARROW_H / 2);
    nextPageBtn_ = kit::button("▶", "F8", ARROW_W, ARROW_H);
    nextPageBtn_->setPosition(PANEL_W - ARROW_W / 2, PANEL_H / 2 - ARROW_H / 2);
    addChild(lastPageBtn_);
    addChild(nextPageBtn_);

    const double rowY = PANEL_H - BUTTON_H - 24;
    cancelBtn_ = kit::button("关闭", "F8", BUTTON_W, BUTTON_H);
    // With both buttons, x is 360 - 160 - 20 = 180 for agreeing and 380 for closing, a gap of 40
    // between them. In reading mode the close button stands alone in the middle, at 360 - 80 =
    // 280.
    if (!isReaded) {
        agreeBtn_ = kit::button("同意", "F8", BUTTON_W, BUTTON_H);
        agreeBtn_->setPosition(PANEL_W / 2 - BUTTON_W - 20, rowY);
        addChild(agreeBtn_);
        cancelBtn_->setPosition(PANEL_W / 2 + 20, rowY);
    } else {
        cancelBtn_->setPosition(PANEL_W / 2 - BUTTON_W / 2, rowY);
    }
    addChild(cancelBtn_);
    // Comes after all widgets exist, since showPage() skips those that are still null.
    showPage();
    setPosition(AppConfig::AppHALFW - PANEL_W / 2, AppConfig::AppHALFH - PANEL_H / 2);
    addToLayer(3);
    show();
}

void ProtoTip::showOverHandler() {
    onEnd(lastPageBtn_, [this] { lastPage(); });
    onEnd(nextPageBtn_, [this] { nextPage(); });
    onEnd(agreeBtn_, [this] { agree(); });
    onEnd(cancelBtn_, [this] { close(); });
    initLoadOver();
}

std::string ProtoTip::counterText() const {
    return std::to_string(pageIndex + 1) + "/" + std::to_string(pageMax);
}

void ProtoTip::showPage() {
    if (tips_ && pageIndex < static_cast<int>(pageStrArr.size())) tips_->setText(pageStrArr[pageIndex]);
    // The offset stays; the area springs it back within the new page's bounds.
    if (tips_ && scrollController_) scrollController_->setScrollContainerH(toInt32(tips_->textHeight()));
    // An arrow that cannot turn the page looks it, so that the first page shows that more follow and the last that
    // none does.
    if (lastPageBtn_) lastPageBtn_->setAlpha(pageIndex > 0 ? 1 : SPENT_ARROW_ALPHA);
    // On the last of three pages pageIndex is 2 and 3 < 3 fails, so the arrow is dimmed. With a
    // single page both arrows are dimmed.
    if (nextPageBtn_) nextPageBtn_->setAlpha(pageIndex + 1 < pageMax ? 1 : SPENT_ARROW_ALPHA);
    if (progress_gt_) {
        // The counter's width changes with its digits, so it is centred again after each new text.
        progress_gt_->setText(counterText());
        kit::centreOn(*progress_gt_, PANEL_W / 2);
    }
}

void ProtoTip::lastPage() {
    if (pageIndex <= 0) return;
    --pageIndex;
    showPage();
}

void ProtoTip::nextPage() {
    if (pageIndex + 1 >= pageMax) return;
    ++pageIndex;
    showPage();
}

void ProtoTip::agree() {
    // The acceptance is written before the board goes, so accepted() already holds when loadGame()
    // is called.
    LoadManager::getInstance().writeText(ACCEPTED, PROTO_FILE);
    hide(0);
    if (PlatformCore::getInstance().getLoginView() == &LoginPlatformUIView::getInstance())
        LoginPlatformUIView::getInstance().loadGame();
}

void ProtoTip::close() {
    // The mode is read before hide(), so the decision to exit does not depend on what hiding does
    // to the board's state.
    const bool accepting = !isReaded;
    hide(0);
    if (accepting) Engine::getInstance().exitApp();
}

void ProtoTip::update() {
    BasePopBoard::update();
    if (scrollController_) scrollController_->update();
}

// Drops the widgets so that the next build() starts from none. tipStr and isReaded are left alone,
// and the base class's part runs last.
void ProtoTip::onDispose() {
    pageIndex = 0;
    if (scrollController_) scrollController_->dispose();
    scrollController_ = nullptr;
    tips_ = progress_gt_ = nullptr;
    lastPageBtn_ = nextPageBtn_ = agreeBtn_ = cancelBtn_ = nullptr;
    removeChildren();
    BasePopBoard::onDispose();
}
