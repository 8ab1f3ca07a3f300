#pragma once
// The write-a-note board of the message board: an input under the hint "请输入内容" and a send button whose text
// the caller gives; "留言" sends the note to the board's owner, "回复" does nothing.
#include <string>

#include "display/text_field.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"

struct NoteDraft {
    std::string name;  // the board owner's name
    std::string content;
};

class playerInfoTip : public BasePopBoard {
  public:
    static constexpr double PANEL_W = 520, PANEL_H = 300;
    static constexpr int MAX_CHARS = 60;
    static playerInfoTip& getInstance();

    NoteDraft record;
    std::string buttonText;

    void setProperty(const NoteDraft& draft, const std::string& text);
    void tapSend();
    void tapField();

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void build();
    ScreenPictures pictures_;
    Ref<display::Node> closeBtn_;
    Ref<display::Container> frame_;
    Ref<GBitmap> sendBtn_;
    Ref<display::TextField> field_;
};
