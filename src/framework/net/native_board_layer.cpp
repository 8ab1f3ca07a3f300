#include "framework/net/native_board_layer.h"

#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "platform/native/native_services.h"

namespace {
constexpr double W = 960, H = 640;
constexpr double PANEL_W = 560, PANEL_H = 260;
constexpr double BUTTON_W = 180, BUTTON_H = 56;
constexpr uint32_t PANEL_COLOUR = 0xF2F2F2, TEXT_COLOUR = 0x202020, BUTTON_COLOUR = 0x2F7CF6;

Ref<display::TextField> label(const std::string& text, double w, double h, double size, uint32_t colour) {
    auto field = makeRef<display::TextField>(w, h, "", "", size, colour);
    display::TextFormat centred;
    centred.align = display::TextAlign::Center;
    field->setBaseFormat(centred);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setText(text);
    field->setTouchable(false);
    return field;
}
}  // namespace

NativeBoardLayer& NativeBoardLayer::getInstance() {
    static NativeBoardLayer instance;
    return instance;
}

void NativeBoardLayer::install() {
    if (installed_) return;
    installed_ = true;
    platform::native::onBoardsChanged([this] { redraw(); });
}

void NativeBoardLayer::redraw() {
    if (root_) {
        root_->removeFromParent();
        root_->dispose();
        root_ = nullptr;
    }
    display::Stage* stage = display::currentStage();
    const auto& boards = platform::native::device().boards;
    if (!stage || boards.empty()) return;
    root_ = makeRef<display::Container>();
    for (const platform::native::Board& board : boards) {
        // A dim sheet that keeps touches from the game below.
        auto sheet = makeRef<display::Quad>(W * 2, H * 2, 0x000000);
        sheet->setAlpha(0.45);
        sheet->setPosition(-W / 2, -H / 2);
        root_->addChild(sheet);
        const double x = (W - PANEL_W) / 2, y = (H - PANEL_H) / 2;
        auto panel = makeRef<display::Quad>(PANEL_W, PANEL_H, PANEL_COLOUR);
        panel->setPosition(x, y);
        root_->addChild(panel);
        auto text = label(board.text, PANEL_W - 60, 120, 24, TEXT_COLOUR);
        text->setPosition(x + 30, y + 36);
        root_->addChild(text);
        const double n = static_cast<double>(board.buttons.size());
        const double gap = (PANEL_W - n * BUTTON_W) / (n + 1);
        for (size_t i = 0; i < board.buttons.size(); ++i) {
            auto button = makeRef<display::Container>();
            button->setPosition(x + gap + static_cast<double>(i) * (BUTTON_W + gap), y + PANEL_H - BUTTON_H - 28);
            button->addChild(makeRef<display::Quad>(BUTTON_W, BUTTON_H, BUTTON_COLOUR));
            auto caption = label(board.buttons[i], BUTTON_W, 36, 24, 0xFFFFFF);
            caption->setPosition(0, (BUTTON_H - 36) / 2 + 2);
            button->addChild(caption);
            button->addTouchListener([id = board.id, i](display::TouchEvent& touch) {
                if (touch.phase == display::TouchPhase::Ended) platform::native::pressBoard(id, static_cast<int>(i));
            });
            root_->addChild(button);
        }
    }
    stage->overlay().addChild(root_);
}
