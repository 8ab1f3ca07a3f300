#pragma once
// The feedback screen: one of four categories, up to 200 characters, and a submit that posts them over HTTP. No
// screen opens it; once current it works as any view.
#include <array>
#include <optional>
#include <string>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/screens/base_view.h"
#include "framework/widgets/g_select_button.h"

// What one showing of the screen builds and picks; the release starts the next from a fresh record.
struct FankuiShowing {
    std::array<bool, 4> chosen{};
    int oldBtn = -1;
    std::array<Ref<display::Container>, 4> PackElementPs{};
    std::array<Ref<GSelectButton>, 4> checkBoxes{};
    Ref<display::TextField> infoTxt_;
    Ref<display::Container> page;
    Ref<display::Container> textFrame;
    Ref<display::TextField> miaoshuTxt;
    Ref<display::Container> tijiaoBtn;
    Ref<display::Node> closeBtn;
    Ref<display::Node> backBtn;
};

class FankuiView : public BaseView, private FankuiShowing {
  public:
    static constexpr int MAX_CHARS = 200;
    static constexpr int TYPE_WJFK = 0;
    static constexpr int TYPE_WTSS = 1;
    // The posted category of each cell, whatever the labels' language.
    static constexpr std::array<const char*, 4> MESSAGE_TYPES = {"Bug类", "充值类", "其他类", "投诉类"};

    static FankuiView& getInstance();

    // What the feedback post reads.
    std::optional<std::string> mesType;
    std::string message;
    int currentChar = MAX_CHARS;

    // A tap on category cell 0 to 3: it toggles, and the one chosen before is cleared.
    void chooseCategory(int cell);
    // A click on the field or its frame clears the placeholder.
    void clickField();
    void submit();
    std::string counterText() const;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void drawCategory(int cell);
    void drawCounter();
};
