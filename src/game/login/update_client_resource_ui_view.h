#pragma once
// The screen shown while the resource patch downloads: a waiting line, then the progress and the file count.
#include <string>

#include "framework/screens/base_view.h"

namespace display {
class Quad;
class TextField;
}  // namespace display

class UpdateClientResourceUIView : public BaseView {
  public:
    static UpdateClientResourceUIView& getInstance();

    Ref<display::TextField> loadText;
    Ref<display::TextField> loadText2;

    void initView(BaseView* previous) override;
    void toInit() override;
    void setWaitUpdate();
    // After each file: the size text after STR1126, and the count below; the fraction is not shown.
    void setBarW(double fraction, const std::string& countText, const std::string& sizeText);

  protected:
    void onDispose() override;

  private:
    void centre(display::TextField& line, double y);

    Ref<display::Quad> plate_;
};
