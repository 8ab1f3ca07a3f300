#pragma once
// The strip button (two faces side by side: free on the left, pressed on the right) and the image button (one
// picture, darkened while pressed). Neither calls back: the owner listens for the touch's ended phase on the button;
// the button only changes its look, plays the click sound and starts its pulse.
#include <climits>
#include <cstdint>
#include <string>

#include "framework/config/format_config.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_text_field.h"
#include "framework/widgets/scale_click_animation.h"

class LoadFile;

// What one use of a button holds, at a free button's values; the release resets it by one assignment.
struct PressButtonUse {
    // What a label keeps clear of each side of its button's face; a wider one shrinks to keep it.
    static constexpr double LABEL_MARGIN = 12;

    std::string tempText;  // a tag that owners set and compare
    Ref<GBitmap> upState;  // the picture; the bottom child and the only part that takes touches
    Ref<GTextField> text;  // the label
    TextFormat* format = nullptr;
    std::string buttonText;
    bool isSmothing = false;
    int isSelected = 0;  // 0 free, 1 held down, 2 held up
    bool isProxy = false;
    bool isEmbed = true;
    bool isGray = false;
    bool isAutoPlaySound = true;
    bool isDowmMe = false;
    int32_t sety = INT_MAX;             // INT_MAX: the label is centred
    double labelMargin = LABEL_MARGIN;  // 0: the label keeps its size whatever its width
    bool forbiddenClick = false;
    int isReversex = -1;  // -1 none, 0 horizontal, 1 vertical; set before the picture is given
    display::Rect scrollrect;

  protected:
    int w_ = 0, h_ = 0;
};

// What the two buttons share; each says how its faces look.
class PressButton : public ScaleClickAnimation, public PressButtonUse {
  public:
    static constexpr int BUTTON_SOUND = 204;

    // Sets the button up from the texture at once.
    void init2(const Ref<GTexture>& texture, const std::string& label = "", TextFormat* labelFormat = nullptr);
    // Loads "ui/game/icons/icon" + name and sets the button up when it arrives.
    void init(const std::string& name, const std::string& label = "", TextFormat* labelFormat = nullptr,
              bool embed = true);
    void loadComHandler(const Ref<LoadFile>& request);

    void setButtonText(const std::string& label);
    const std::string& getButtonText() const { return buttonText; }
    const Ref<GTextField>& getButtonTextComp() const { return text; }

    void setGray();
    void backToColor();
    // Mode 1 when true, mode 2 when false.
    void setSelectBtn(bool selected);
    bool getCurSelected() const { return isSelected == 1; }
    void playCustomSound(int soundID);

    void setScalePre() override;
    int faceWidth() const { return w_; }
    int faceHeight() const { return h_; }

  protected:
    void onDispose() override;

    virtual void measure() = 0;
    virtual void showFree() = 0;
    virtual void showPressed() = 0;
    virtual void applyMirror() = 0;
    void applySelection();
    void setUp(const Ref<GTexture>& texture);
    void makeLabel();
    void onTouch(display::TouchEvent& event);

    display::ListenerId listener_ = 0;
};

class GSimpleButton : public PressButton {
  public:
    // Mode 0 and the left face.
    void backSelectBtn();

  protected:
    void measure() override;
    void showFree() override { showFace(0); }
    void showPressed() override { showFace(0.5); }
    void applyMirror() override;

  private:
    void showFace(double u0);
};

class GBitmapSimpleButton : public PressButton {
  public:
    // Darkens or brightens the picture now; nothing is remembered.
    void setBlank();
    void backToBlankColor();

  protected:
    void onDispose() override;
    void measure() override;
    void showFree() override;
    void showPressed() override;
    void applyMirror() override;
};
