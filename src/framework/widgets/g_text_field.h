#pragma once
// GTextField: a text field in the system font with a list of format runs, an HTML mode, a wrap switch and measuring.
// Formats are the shared entries of the format tables (or outlive the field): a run keeps a pointer, so a change made
// to the entry later is seen at the next drawing.
#include <cstdint>
#include <string>
#include <vector>

#include "display/text_field.h"
#include "framework/config/format_config.h"

// One format over the characters [begin, end); -1 for both covers the whole text. Pooled.
class GTextFormatlist : public BaseObject {
  public:
    bool active = true;
    TextFormat* format = nullptr;
    int32_t begin = -1;
    int32_t end = -1;

  protected:
    void onDispose() override;
};

class GTextField : public display::TextField {
  public:
    bool active = true;
    std::vector<Ref<GTextFormatlist>> formatLists;  // in the order they were added

    GTextField(int width = 100, int height = 20, const std::string& text = "", const std::string& font = "Verdana",
               int size = 12, uint32_t color = 0, bool bold = false);
    ~GTextField() override;

    // Stores the format and adds a whole-text run for it.
    void setDefaultTextFormat(TextFormat* format);
    TextFormat* defaultTextFormat() const { return defaultFormat_; }
    // Adds a run; runs beyond the text are cut when drawn, and a later run wins where runs overlap.
    void setTextFormat(TextFormat* format, int32_t begin = -1, int32_t end = -1);

    // Gives every run back to the pool, then shows the text; set the text first and add runs after it.
    void setText(const std::string& text) override;
    const std::string& text() const { return plain_; }
    // When not empty it replaces the plain text and the runs.
    void setHtmlText(const std::string& html) override;
    const std::string& htmlText() const { return html_; }
    int32_t length() const;

    // On: left-aligned, the width stays and the height follows the text. Off: both follow the text.
    void setWordWrap(bool on);
    bool wordWrap() const { return wrap_; }

    // The field's own line spacing; a run whose format carries one overrides it while the run lasts.
    void setLeading(double pixels);
    double leading() const { return leading_; }

    // The field's bounds in its parent's coordinates, after any change made to the shared formats.
    double textWidth();
    double textHeight();

    void render(display::RenderBatch& batch, const display::Matrix& toWindow, double parentAlpha) override;

  protected:
    void onDispose() override;

  private:
    void clearRuns();
    // Hands the text and the runs, as they stand now, to the text field.
    void apply();

    std::string plain_;
    std::string html_;
    TextFormat* defaultFormat_ = nullptr;
    bool wrap_ = false;
    double leading_ = 0;
};
