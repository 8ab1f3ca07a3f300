#pragma once
// The one dialog board: a framed panel with an optional title, a body text and up to two buttons. Each button closes
// the dialog, then runs the caller's action and, when a reply code was given, sends that reply. Taken from the pool,
// so several can be open at once.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "framework/screens/base_pop_board.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_simple_button.h"
#include "framework/widgets/g_text_field.h"

// One parameter of a dialog's reply: a type code of TopUI and its value.
struct TopUIParam {
    int type = 0;
    int32_t value = 0;   // boolean (0 or 1), byte, short and int
    std::string text{};  // string
};

// What the caller fills in for one showing of a dialog; the release resets it by one assignment.
struct TopUICall {
    static constexpr int DEFAULT_WIDTH = 370;
    static constexpr int DEFAULT_LAYER = 4;

    int type = 0;
    std::string title;
    std::string desp;
    std::string leftBtnText, rightBtnText;
    std::string leftBtnUrl = "27.png", rightBtnUrl = "27.png";
    std::string fourleftBtnUrl = "37.png", fourrightBtnUrl = "37.png";
    TextFormat* leftBtnFormat = nullptr;  // none: F8
    TextFormat* rightBtnFormat = nullptr;
    std::function<void()> leftCHandler, rightCHandler;
    int32_t leftCommon = -1, rightCommon = -1;
    std::vector<TopUIParam> params;
    int topWidth = DEFAULT_WIDTH;
    int inLayer = DEFAULT_LAYER;
};

class TopUI : public BasePopBoard, public TopUICall {
  public:
    static constexpr int TYPE1 = 1;  // plain
    static constexpr int TYPE3 = 3;  // wide buttons
    static constexpr int TYPE_BOOLEAN = 1;
    static constexpr int TYPE_BYTE = 2;
    static constexpr int TYPE_SHORT = 3;
    static constexpr int TYPE_INT = 4;
    static constexpr int TYPE_STRING = 5;

    // The open dialogs, from the start of their build until their dispose.
    static const std::vector<Ref<TopUI>>& openTops();
    static void addTop(TopUI& dialog);
    static void removeTop(TopUI& dialog);
    static bool hasTop(int dialogId);
    static TopUI* getTop(int dialogId);
    // Disposes every open dialog at once, last first: no closing tween, no action, no reply.
    static void removeAllTop();

    void toInit() override;
    void showOverHandler() override;
    void hideOverHandler(int code) override;

    friend struct TestAccess;

  protected:
    void onDispose() override;

  private:
    void setTopUI();  // lays the dialog out from the fields the call filled
    Ref<GSimpleButton> makeButton(const std::string& picture, const std::string& label, TextFormat* format);

    Ref<GSprite> content_;  // the kit frame with its title, and the body, from the pool
    Ref<GTextField> body_;
    Ref<GSimpleButton> leftBtn_, rightBtn_;  // from the pool
    Ref<GBitmap> frame_;                     // its texture is this dialog's own
    double frameW_ = 0, frameH_ = 0;
};

// The opening functions of the common dialog.
struct CommonPopBoard {
    std::string text{};
    std::string leftLabel{};
    std::function<void()> leftHandler{};
    std::string rightLabel{};
    std::function<void()> rightHandler{};
    std::string title{};
    int32_t leftCode = -1;
    int32_t rightCode = -1;
    std::optional<std::vector<TopUIParam>> params{};
    int width = TopUI::DEFAULT_WIDTH;
    int layer = TopUI::DEFAULT_LAYER;
    int id = -1;
};
// Opens a dialog of a layout unless an open dialog has the same id (other than -1); the dialog or null.
Ref<TopUI> showCommonPopBoard(int type, CommonPopBoard args);
