#pragma once
// Bitmap-font text: one image per character, cut from the one glyph texture that all such texts share. It is not a
// display object: its glyph images go straight into the container named as its parent, and its setters move or change
// those images.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "display/container.h"
#include "framework/config/format_config.h"
#include "framework/resources/resource_container.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_textfield_config.h"

class GBitmapTextField : public BaseObject {
  public:
    static constexpr int32_t TARGET_SIZE = 31;         // the font size drawn at scale 1
    static constexpr int32_t TARGET_SIZE_WIDTH = 31;   // nominal glyph width at scale 1
    static constexpr int32_t TARGET_SIZE_HEIGHT = 32;  // nominal line height at scale 1
    static constexpr int32_t SIMPLE_LINE = 1;
    static constexpr int32_t MORE_LINE = 2;
    static inline const std::string SPEC_CHAR = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    static inline const std::string MISS_CHAR = "?";

    // Shared by every bitmap-font text.
    static inline Ref<GTexture> texture;
    static inline std::vector<GlyphRecord> config;
    static inline std::map<std::string, Ref<GTexture>> subTextures;

    bool active = true;
    int32_t type = SIMPLE_LINE;

    GBitmapTextField() = default;
    ~GBitmapTextField() override;

    // Installs the glyph texture and table of a loaded ".tbm"; the glyph cache is kept.
    static void setConfig(const Ref<GBitmapTextfieldConfig>& loaded);
    // The glyph's texture from the cache, cut and cached on first use; "?" for a character the table lacks.
    static Ref<GTexture> generateSubTexture(const std::string& character, const Ref<GTexture>& glyphs,
                                            std::map<std::string, Ref<GTexture>>& cache,
                                            const std::vector<GlyphRecord>& table);
    // Index of the first entry for the character, its rectangle copied out; -1 when there is none.
    static int32_t getRectByChar(display::Rect& rect, const std::string& character,
                                 const std::vector<GlyphRecord>& table);
    static bool getValideChar(const std::string& character);
    // Drops the glyph cache (after a lost context, before the new glyph texture comes).
    static void restoreDispose();

    // An equal text does nothing; otherwise the glyphs are made again.
    void setText(const std::string& value);
    const std::string& text() const { return text_; }
    // Rebuilds the glyph images from the text.
    virtual void setText();

    virtual void setX(double value);
    virtual void setY(double value);
    double x() const { return x_; }
    double y() const { return y_; }
    void setAlpha(double value);
    double alpha() const { return alpha_; }
    void setVisible(bool value);
    bool visible() const { return visible_; }
    // Apply to the glyphs made at the next text change.
    void setColor(uint32_t value) { color_ = value; }
    uint32_t color() const { return color_; }
    void setSize(int32_t value);
    int32_t size() const { return size_; }
    double sizeScale() const { return sizeScale_; }
    // Adds every glyph image to the container.
    void setParent(const Ref<display::Container>& container);
    Ref<display::Container> parent() const { return parent_.lock(); }

    virtual double width() const;
    virtual double height() const;
    double textWidth() const { return width(); }
    double textHeight() const { return height(); }

    // Sets the size of the whole text, and tints and rescales the glyphs of [begin, end).
    void setTextFormat(const TextFormat& format, int32_t begin = -1, int32_t end = -1);

    const std::vector<Ref<GBitmap>>& textComp() const { return textComp_; }

  protected:
    void onDispose() override;
    void clearGlyphs();
    Ref<GBitmap> makeGlyph(const std::string& character);
    static std::vector<std::string> charactersOf(const std::string& text);

    Handle<display::Container> parent_;
    double x_ = 0;
    double y_ = 0;
    std::string text_;
    int32_t size_ = TARGET_SIZE;
    uint32_t color_ = 0;
    double sizeScale_ = 1;
    bool visible_ = true;
    double alpha_ = 1;
    std::vector<Ref<GBitmap>> textComp_;
};

// A bitmap-font text that breaks lines at a width, between any two characters.
class GBitmapLineTextField : public GBitmapTextField {
  public:
    int32_t lines = 1;

    double lineGap() const { return lineGap_; }
    void setLineGap(double value) { lineGap_ = value; }
    // The wrap width.
    double width() const override { return wrapWidth_; }
    void setWidth(double value) { wrapWidth_ = value; }
    double height() const override;

    void setText() override;
    using GBitmapTextField::setText;
    void setX(double value) override;
    void setY(double value) override;

  protected:
    void onDispose() override;

  private:
    // Places the glyphs line by line; the estimate of a character's width is cut to a whole number only when the
    // text is set.
    void layout(bool wholeEstimates);

    double lineGap_ = 2;
    double wrapWidth_ = 0;
};
