#include "framework/net/native_board_layer.h"

#include <algorithm>
#include <string>

#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/format_config.h"
#include "framework/pool/core_pool.h"
#include "framework/resources/load_file.h"
#include "framework/resources/load_files_group.h"
#include "framework/resources/load_manager.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "platform/native/native_services.h"

namespace {
constexpr double W = 960, H = 640;
constexpr double TEXT_SIDE = 30;
const std::string LIBRARY_FOLDER = "ui/game/preload/";

// A dim sheet that keeps touches from the game below.
void addSheet(display::Container& root) {
    auto sheet = makeRef<display::Quad>(W * 2, H * 2, 0x000000);
    sheet->setAlpha(0.45);
    sheet->setPosition(-W / 2, -H / 2);
    root.addChild(sheet);
}

// The body in the kit's dark format on the light page, centred and wrapped.
Ref<display::TextField> body(const std::string& text, double w, double h) {
    auto field = makeRef<display::TextField>(w, h);
    display::TextFormat style;
    if (const TextFormat* entry = FormatConfig::table().get("F4")) {
        style.font = entry->font;
        style.size = entry->size;
        style.color = entry->color;
    }
    style.align = display::TextAlign::Center;
    field->setBaseFormat(style);
    field->setWordWrap(true);
    field->setMultiline(true);
    field->setText(text);
    field->setTouchable(false);
    return field;
}

// The kit's own boards (the user centre, a page) carry their name as the first line: it goes on the title ribbon.
std::pair<std::string, std::string> titleAndBody(const platform::native::Board& board) {
    if (board.kind == platform::native::BoardKind::Device) return {"", board.text};
    const size_t cut = board.text.find('\n');
    if (cut == std::string::npos) return {"", board.text};
    return {board.text.substr(0, cut), board.text.substr(cut + 1)};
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

bool NativeBoardLayer::libraryShown() const {
    return Frames::getInstance().getTopTitleBG() != nullptr && Frames::getInstance().getTopFrame0() != nullptr;
}

void NativeBoardLayer::loadLibrary() {
    if (library_) return;
    library_ = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    for (const char* piece : Frames::LIB_FILES) {
        library_->addOneLoadFile(
            LIBRARY_FOLDER + piece, [this](const Ref<LoadFile>& result) { libraryLoaded(result); }, true,
            Frames::EMBED_LIB);
    }
    library_->startLoad();
}

void NativeBoardLayer::libraryLoaded(const Ref<LoadFile>& result) {
    // The group may answer inside its own start: it is disposed with the library it brought.
    // The start road may have installed the library meanwhile: that one stays.
    if (!libraryShown()) {
        Frames::getInstance().initLib(result);
        ownsLibrary_ = true;
        ownInstall_ = Frames::getInstance().installs();
    }
    result->dispose();
    redraw();
}

void NativeBoardLayer::releaseLibrary() {
    if (library_) library_->dispose();
    library_ = nullptr;
    if (!ownsLibrary_) return;
    ownsLibrary_ = false;
    // The start road's preload installed the library meanwhile: it is the road's now.
    if (Frames::getInstance().installs() != ownInstall_) return;
    Frames::getInstance().initLib(nullptr);
    // The loader keeps the pieces under their atlas file.
    LoadManager::getInstance().disposeByUrl(Frames::EMBED_LIB);
}

void NativeBoardLayer::drawBoard(const platform::native::Board& board) {
    addSheet(*root_);
    const bool page = board.kind != platform::native::BoardKind::Device;
    const double w = page ? PAGE_W : PANEL_W, h = page ? PAGE_H : PANEL_H;
    auto panel = makeRef<display::Container>();
    panel->setPosition((W - w) / 2, (H - h) / 2);
    root_->addChild(panel);
    const auto [title, text] = titleAndBody(board);
    // The board's own buttons answer it: the frame has no close.
    kit::boardFrame(*panel, w, h, title, false);
    const double boxH = bodyHeight(h);
    auto field = body(text, w - 2 * TEXT_SIDE, boxH);
    // Centred in the body's box as well as across it: a one-line notice does not hang at the box's top over an empty
    // band; a body that fills the box starts at its top.
    const double lines = std::min(boxH, field->textHeight() + 4);  // the field's 2-point gutters
    field->setFieldSize(field->fieldWidth(), lines);
    field->setPosition(TEXT_SIDE, TEXT_Y + (boxH - lines) / 2);
    panel->addChild(field);
    const double n = static_cast<double>(board.buttons.size());
    const double gap = (w - n * BUTTON_W) / (n + 1);
    for (size_t i = 0; i < board.buttons.size(); ++i) {
        Ref<display::Container> button = kit::button(board.buttons[i], "F8", BUTTON_W, BUTTON_H);
        kit::place(*panel, button, gap + static_cast<double>(i) * (BUTTON_W + gap), h - BUTTON_H - BUTTON_BOTTOM);
        kit::onTap(*button, [id = board.id, i] { platform::native::pressBoard(id, static_cast<int>(i)); });
    }
}

void NativeBoardLayer::redraw() {
    if (root_) {
        root_->removeFromParent();
        root_->dispose();
        root_ = nullptr;
    }
    display::Stage* stage = display::currentStage();
    const auto& boards = platform::native::device().boards;
    if (boards.empty()) {
        releaseLibrary();
        return;
    }
    if (!stage) return;
    if (!libraryShown()) {
        // Drawn once the library is in; until then a sheet keeps the touches.
        root_ = makeRef<display::Container>();
        addSheet(*root_);
        stage->overlay().addChild(root_);
        loadLibrary();
        return;
    }
    root_ = makeRef<display::Container>();
    for (const platform::native::Board& board : boards) drawBoard(board);
    stage->overlay().addChild(root_);
}
