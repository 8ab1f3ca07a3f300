#pragma once
// The phone-binding board: a phone number, a code the server texts to it, and a confirm that asks the server to check
// them. The get-code button rests for 15 seconds after each request.
#include <string>

#include "display/container.h"
#include "display/text_field.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/screen_pictures.h"
#include "platform/timers.h"

// What one showing of the board builds; the close starts the next from a fresh record.
struct MobileBindShowing {
    Ref<display::TextField> inputPhone_;
    Ref<display::TextField> inputIdentCode_;
    Ref<display::Container> getIdentCodeBtn;
    Ref<display::Container> okBtn;
    Ref<display::Node> closeBtn;
};

class MobileBindTip : public BasePopBoard, private MobileBindShowing {
  public:
    static constexpr int RESEND_SECONDS = 15;
    static constexpr size_t PHONE_LENGTH = 11;

    static MobileBindTip& getInstance();

    int backTime = 0;
    platform::TimerId timeUnit = 0;

    // The get-code button: checks the phone field's length, asks for a code and starts the rest.
    void requestCode();
    // The confirm button: sends the check when either field holds text, and closes the board in every case.
    void confirm();
    bool getCodeEnabled() const { return backTime <= 0; }
    std::string getCodeLabel() const;

    void toInit() override;
    void showOverHandler() override;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;
    void build();
    Ref<GTexture> faceOf(const std::string& strip) const;
    void setBackTimeTxt(int seconds);
    void drawGetCode();
    Ref<display::TextField> addField(double x, double y);
    ScreenPictures pictures_;
};
