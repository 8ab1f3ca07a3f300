#pragma once
// The gift-code board: one field for the code and a claim button that sends it to the server.
#include <string>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/screens/base_pop_board.h"

class LingQuLiPinMa : public BasePopBoard {
  public:
    static constexpr int MAX_CHARS = 33;

    static LingQuLiPinMa& getInstance();

    // What the claim sends: the field's text, or nothing while the field still shows its placeholder.
    std::string codeToSend() const;
    void claim();
    // A click on the field clears the placeholder.
    void clickField();

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    Ref<display::Container> frame;
    Ref<display::TextField> inputTxt;
    Ref<display::Container> claimBtn;
    Ref<display::Node> closeBtn;
};
