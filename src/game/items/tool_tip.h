#pragma once
// The centred notice line on layer 3: shown once until it is hidden.
#include <string>

#include "framework/widgets/g_text_field.h"

class ToolTip {
  public:
    static ToolTip& getInstance();
    void setDisplay(bool show, const std::string& text, double x = -1, double y = -1);
    void dispose();

  private:
    friend struct TestAccess;
    Ref<GTextField> field_;
};
