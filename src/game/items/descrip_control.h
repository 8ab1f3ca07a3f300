#pragma once
// The rich text run of skill and item descriptions: one bitmap-font glyph per character, the characters between "{"
// and "}" and every "+" in the highlight format, lines wrapped at a right limit where the shared line-break rule
// lets a line end, and at every "\n".
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/widgets/g_sprite.h"

class GBitmapTextField;
struct TextFormat;

class DescripControl : public GSprite {
  public:
    // One placed character of a run.
    struct Glyph {
        std::string character;
        double x = 0;
        double y = 0;
        bool highlighted = false;
        double advance = 0;
    };
    // The layout alone. `place` puts one character at the pen and gives its advance; it runs once per placed
    // character, in order.
    static std::vector<Glyph> layout(std::string_view text, double startX, double startY, double lineHeight,
                                     double rightLimit,
                                     const std::function<double(const std::string&, double x, double y)>& place);

    std::vector<Ref<GBitmapTextField>> skillS_T;

    // The sixth value has no effect; callers pass their line height. Absent formats are F206 and F207. A second
    // call adds its characters to those already placed.
    void init(std::string_view text, double startX, double startY, double lineHeight, double rightLimit,
              double unused = 20, const TextFormat* plain = nullptr, const TextFormat* highlight = nullptr);

  protected:
    void onDispose() override;
};
