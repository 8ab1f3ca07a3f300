#pragma once
// A Cairo picture with the few drawing helpers that the styles share. Text goes through Pango, with the Chinese font
// first and colour emoji as its fallback.
#include <cairo.h>
#include <pango/pangocairo.h>

#include <string>

#include "packer/file_writers.h"
#include "platform/bitmap.h"

namespace pack {

struct Colour {
    double r = 0, g = 0, b = 0, a = 1;
};
Colour hexColour(uint32_t rgb, double alpha = 1);

class Canvas {
  public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return context; }
    cairo_surface_t* surface() const { return picture; }
    int width() const { return w; }
    int height() const { return h; }

    Bytes png() const;
    platform::Bitmap bitmap() const;  // straight RGBA
    // Copies another canvas in at (x, y) without blending.
    void paste(const Canvas& from, int x, int y);

  private:
    int w, h;
    cairo_surface_t* picture;
    cairo_t* context;
};

void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void setColour(cairo_t* cr, const Colour& c);
void verticalGradient(cairo_t* cr, double y0, double y1, const Colour& top, const Colour& bottom);

struct TextStyle {
    double size = 16;  // pixels
    Colour colour{1, 1, 1, 1};
    bool bold = true;
    double outline = 0;  // width of a dark outline, 0 for none
    Colour outlineColour{0, 0, 0, 0.85};
    double widen = 1;  // the glyphs' width multiplied, their height kept
};
// Draws text centred in the box, shrinking it until it fits; throws when it cannot fit at 8 px (clipped text).
void drawLabel(cairo_t* cr, const std::string& text, double x, double y, double w, double h, TextStyle style);
// An emoji (or any text) scaled to fill the box, centred.
void drawGlyph(cairo_t* cr, const std::string& glyph, double x, double y, double w, double h);
// A layout of the text in one font family at a pixel size; the caller unrefs it.
PangoLayout* fontLayout(cairo_t* cr, const char* family, const std::string& text, double size, bool bold);
// The logical size of a text at a pixel size, in pixels.
void measureText(const std::string& text, double size, bool bold, double& width, double& height);
// The size of the ink a text leaves at a pixel size, in pixels.
void measureInk(const std::string& text, double size, bool bold, double& width, double& height);

}  // namespace pack
