#include "framework/net/native_board_layer.h"

#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "platform/native/native_services.h"

namespace {
constexpr double kW = 960, kH = 640;
constexpr double kPanelW = 560, kPanelH = 260;
constexpr double kButtonW = 180, kButtonH = 56;
constexpr uint32_t kPanelColour = 0xF2F2F2, kTextColour = 0x202020, kButtonColour = 0x2F7CF6;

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
        auto sheet = makeRef<display::Quad>(kW * 2, kH * 2, 0x000000);
        sheet->setAlpha(0.45);
        sheet->setPosition(-kW / 2, -kH / 2);
        root_->addChild(sheet);
        const double x = (kW - kPanelW) / 2, y = (kH - kPanelH) / 2;
        auto panel = makeRef<display::Quad>(kPanelW, kPanelH, kPanelColour);
        panel->setPosition(x, y);
        root_->addChild(panel);
        auto text = label(board.text, kPanelW - 60, 120, 24, kTextColour);
        text->setPosition(x + 30, y + 36);
        root_->addChild(text);
        const double n = static_cast<double>(board.buttons.size());
        const double gap = (kPanelW - n * kButtonW) / (n + 1);
        for (size_t i = 0; i < board.buttons.size(); ++i) {
            auto button = makeRef<display::Container>();
            button->setPosition(x + gap + static_cast<double>(i) * (kButtonW + gap), y + kPanelH - kButtonH - 28);
            button->addChild(makeRef<display::Quad>(kButtonW, kButtonH, kButtonColour));
            auto caption = label(board.buttons[i], kButtonW, 36, 24, 0xFFFFFF);
            caption->setPosition(0, (kButtonH - 36) / 2 + 2);
            button->addChild(caption);
            button->addTouchListener([id = board.id, i](display::TouchEvent& touch) {
                if (touch.phase == display::TouchPhase::Ended) platform::native::pressBoard(id, static_cast<int>(i));
            });
            root_->addChild(button);
        }
    }
    stage->overlay().addChild(root_);
}
