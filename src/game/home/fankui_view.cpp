#include "game/home/fankui_view.h"

#include "framework/config/app_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/screens/system_prompt.h"
#include "framework/widgets/g_select_button.h"
#include "game/home/title_ui.h"
#include "game/login/pre_to_net_manager.h"
#include "platform/utf8_text.h"

namespace {
constexpr double MARGIN = 75, TOP = 70, CELL_W = 150, CELL_H = 52, CELL_PITCH = 175;
constexpr double FRAME_Y = 200, FRAME_H = 220, SUBMIT_W = 170, SUBMIT_H = 50;
constexpr double PANEL_PAD = 25, BOX_SIDE = 40, PAGE_ABOVE = 12;
// The check boxes' two-face strip, off and on, as the camp choice's toggles.
const std::string CHECK_BOX = "48.png";
constexpr const char* LABEL_KEYS[] = {"STR1144", "STR1145", "STR1146", "STR1147"};
const std::string BACK_URL = "ui/game/icons/icon33.png";
constexpr double BACK_W = 90, BACK_SCALE = 0.56;
}  // namespace

FankuiView& FankuiView::getInstance() {
    static Ref<FankuiView> instance = makeRef<FankuiView>();
    return *instance;
}

std::string FankuiView::counterText() const {
    return kit::lanText("STR1149") + "  " + std::to_string(currentChar) + "  " + kit::lanText("STR1150");
}

void FankuiView::chooseCategory(int cell) {
    if (cell < 0 || cell > 3) return;
    chosen[static_cast<size_t>(cell)] = !chosen[static_cast<size_t>(cell)];
    if (oldBtn != -1 && oldBtn != cell) {
        chosen[static_cast<size_t>(oldBtn)] = false;
        drawCategory(oldBtn);
    }
    oldBtn = cell;
    drawCategory(cell);
}

void FankuiView::clickField() {
    if (infoTxt_ && infoTxt_->text() == kit::lanText("STR1148")) infoTxt_->setText("");
}

void FankuiView::submit() {
    // A field never clicked still shows its placeholder, which is no feedback.
    const std::string typed = infoTxt_ ? infoTxt_->text() : "";
    message = typed == kit::lanText("STR1148") ? std::string() : typed;
    for (size_t cell = 0; cell < chosen.size(); ++cell) {
        if (chosen[cell]) mesType = MESSAGE_TYPES[cell];
    }
    if (!mesType) {
        SystemPrompt::getInstance().addOneMessage("请选择问题类型");
        return;
    }
    PreToNetManager::getInstance().requestFeedBack();
    // The form starts again empty while the post is under way.
    dispose();
    init();
}

void FankuiView::toInit() {
    TitleUI::getInstance().showType(TitleUI::SHOW_TYPE1);
    container = makeRef<display::Container>();
    const double width = AppConfig::AppW;
    // The backdrop covers the whole visible screen; the form keeps to the design area.
    Ref<display::Container> backdrop =
        kit::plainBox(AppConfig::AppMAXW, AppConfig::AppMAXH + AppConfig::App_TOP_2, 0x1E232A, 0x1E232A);
    backdrop->setPosition(AppConfig::AppOFFSETX, AppConfig::App_TOP);
    container->addChild(backdrop);
    // The form's dark letters stand on the kit's light page, which keeps a clear gap under the top bar's resource row
    // and above its recruitment button at the left edge.
    page = makeRef<display::Container>();
    page->setPosition(MARGIN - PANEL_PAD, TOP - PAGE_ABOVE);
    kit::boardFrame(*page, width - 150 + 2 * PANEL_PAD, FRAME_Y + FRAME_H + 40 - TOP - (20 - PAGE_ABOVE), "", false);
    container->addChild(page);
    auto heading = kit::label("F614", kit::lanText("STR1143"));
    heading->setTouchable(false);
    heading->setPosition(MARGIN, TOP);
    container->addChild(heading);
    for (int cell = 0; cell < 4; ++cell) {
        auto& element = PackElementPs[static_cast<size_t>(cell)];
        element = makeRef<display::Container>();
        element->setPosition(MARGIN + cell * CELL_PITCH, TOP + 50);
        container->addChild(element);
        kit::well(*element, 0, 0, CELL_W, CELL_H);
        Ref<GSelectButton>& box = checkBoxes[static_cast<size_t>(cell)];
        box = keep(CorePool::getInstance().getInstanceFromPool<GSelectButton>());
        box->init(CHECK_BOX);
        kit::place(*element, box, 6, (CELL_H - BOX_SIDE) / 2);
        auto label = kit::label("F614", kit::lanText(LABEL_KEYS[cell]));
        label->setTouchable(false);
        label->setPosition(BOX_SIDE + 14, (CELL_H - label->height()) / 2);
        element->addChild(label);
        drawCategory(cell);
        kit::onTap(*element, [this, cell] { chooseCategory(cell); });
    }
    textFrame = kit::well(*container, MARGIN, FRAME_Y, width - 150, FRAME_H);
    infoTxt_ = kit::inputField(10, 10, width - 170, FRAME_H - 20, *textFrame);
    infoTxt_->setText(kit::lanText("STR1148"));
    infoTxt_->setMaxChars(MAX_CHARS);
    miaoshuTxt = kit::label("F10", "");
    miaoshuTxt->setTouchable(false);
    miaoshuTxt->setPosition(MARGIN, FRAME_Y - 30);
    container->addChild(miaoshuTxt);
    currentChar = MAX_CHARS;
    drawCounter();
    tijiaoBtn = kit::button(kit::lanText("STR1142"), "F8", SUBMIT_W, SUBMIT_H);
    tijiaoBtn->setPosition((width - SUBMIT_W) / 2, FRAME_Y + FRAME_H + 30);
    container->addChild(tijiaoBtn);
    // At the screen's top right corner, where the resource row leaves room on any width: the red close and the
    // shared back picture beside it.
    closeBtn = kit::closeButton(*container, AppConfig::App_RIGHT - kit::CLOSE_SIZE - 12, 10);
    Ref<GBitmap> back = GBitmap::getGBitmap(nullptr);
    back->load(BACK_URL);
    back->setTouchable(true);
    // Shrunk into the room that the resource row leaves beside the close.
    back->setScale(BACK_SCALE);
    kit::place(*container, back, AppConfig::App_RIGHT - kit::CLOSE_SIZE - 12 - BACK_W * BACK_SCALE - 6, 16);
    backBtn = back;
    // The layer of full screens, under the top bar's resource row that this screen shows.
    Scene::getInstance().layer[2]->addChild(container);
    toShow(width, 0, 0, 0, kit::lanText("STR1141"));
}

void FankuiView::drawCategory(int cell) {
    // The box flips itself on a tap; the screen's choice is what it shows.
    if (const Ref<GSelectButton>& box = checkBoxes[static_cast<size_t>(cell)])
        box->setCurSelected(chosen[static_cast<size_t>(cell)]);
}

void FankuiView::drawCounter() {
    if (miaoshuTxt) miaoshuTxt->setText(counterText());
}

void FankuiView::showOverHandler() {
    BaseView::showOverHandler();
    kit::onTap(*textFrame, [this] { clickField(); });
    infoTxt_->setOnChange([this] {
        currentChar = MAX_CHARS - static_cast<int>(charCount(infoTxt_->text()));
        drawCounter();
    });
    kit::onTap(*tijiaoBtn, [this] { submit(); });
    kit::onTap(*closeBtn, [] { NavigateManager::getInstance().closeCurModel(); });
    // The back button is listened to and does nothing, as the close button already leaves.
    kit::onTap(*backBtn, [] {});
    initLoadOver();
}

void FankuiView::onDispose() {
    mesType.reset();
    static_cast<FankuiShowing&>(*this) = {};

    BaseView::onDispose();
}
