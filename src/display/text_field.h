#pragma once
// A text field drawn with the one embedded Chinese font (every font name maps to it). The text is laid out as soon as
// it is set, rasterised at the device scale when first drawn, and rasterised again only when it changes.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "display/node.h"
#include "display/texture.h"

namespace display {

enum class TextAlign : uint8_t { Left, Center, Right };

enum class AutoSize : uint8_t {
    None,        // the field keeps its size; text beyond it is cut
    Horizontal,  // width follows the text, height stays
    Vertical,    // width stays (lines wrap there when wrapping is on), height follows the text
    Both,        // width and height follow the text, growing from the left
};

// A style; unset members leave what is there. The base style holds every member.
struct TextFormat {
    std::optional<std::string> font = std::nullopt;
    std::optional<double> size = std::nullopt;
    std::optional<uint32_t> color = std::nullopt;  // 0xRRGGBB
    std::optional<bool> bold = std::nullopt;
    std::optional<double> leading = std::nullopt;  // extra pixels between lines
    std::optional<TextAlign> align = std::nullopt;
    std::optional<double> letterSpacing = std::nullopt;  // extra pixels after each character
};

// A style over the characters [begin, end); -1 for both covers the whole text.
struct TextRun {
    TextFormat format;
    int begin = -1;
    int end = -1;
};

class TextField : public Node {
  public:
    TextField(double width = 100, double height = 20, const std::string& text = "", const std::string& font = "",
              double size = 12, uint32_t color = 0, bool bold = false);
    ~TextField() override;

    // The field's box, before scaling.
    double fieldWidth() const { return boxW_; }
    double fieldHeight() const { return boxH_; }
    void setFieldSize(double w, double h);

    const std::string& text() const { return text_; }
    // Virtual, so that a field that keeps its own copy of the text (the framework's) sees a change made through
    // this class: otherwise its next drawing would put its old text back.
    virtual void setText(const std::string& text);  // plain text; replaces the HTML text
    // "<font color='#RRGGBB' size='N'>", "<b>", "<br>" and entities; unknown tags are dropped, their text kept.
    const std::string& htmlText() const { return html_; }
    virtual void setHtmlText(const std::string& html);
    int length() const;  // characters of the plain text

    const TextFormat& baseFormat() const { return base_; }
    void setBaseFormat(const TextFormat& format);  // merges the set members
    // Styles over parts of the text, in order: a later run wins where runs overlap; runs beyond the text are cut.
    void setRuns(std::vector<TextRun> runs);
    const std::vector<TextRun>& runs() const { return runs_; }

    bool wordWrap() const { return wrap_; }
    // Lines break at the field's width, where the shared rule of text_markup.h lets a line end.
    void setWordWrap(bool on);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize mode);
    void setMultiline(bool on) { multiline_ = on; }

    // The laid-out text, in the field's own space (without the 2-pixel gutter on every side).
    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The characters of each laid-out line.
    std::vector<std::string> lineTexts() const;
    // Where the laid-out lines stand in the field's own space, alignment included; empty without text.
    Rect inkBounds() const;
    // Each stretch of one colour on a line, where it stands as inkBounds() does, with its characters.
    struct ColourRun {
        Rect bounds;
        uint32_t color = 0;
        std::string text;
    };
    std::vector<ColourRun> colourRuns() const;

    // Input: a focused input field takes typed text and keys. The veto sees the text that would result and may
    // refuse it; the limit counts characters (0: none).
    bool isInput() const { return input_; }
    void setInput(bool on) { input_ = on; }
    void setMaxChars(int n) { maxChars_ = n; }
    using Veto = std::function<bool(const std::string& proposed)>;
    void setVeto(Veto veto) { veto_ = std::move(veto); }
    void setOnChange(std::function<void()> fn) { onChange_ = std::move(fn); }
    bool focused() const;
    // What the stage calls with the focused field's input.
    void typeText(const std::string& typed);
    void editingText(const std::string& composing);
    // Backspace and Delete take the character before or after the caret, Left and Right move it, Return ends the
    // input; typed text goes in at the caret, which a new text puts at its end.
    void pressKey(int key);
    // The caret, in characters from the start.
    size_t caret() const { return caret_; }
    // Where the caret stands in the field's own space, alignment included.
    Rect caretBounds() const;

    // Rasterisations so far (a test sees that an unchanged field is not drawn again).
    int rasterCount() const { return rasterCount_; }

    Rect localBounds() const override;
    Node* hitTest(Point local, HitMode mode) override;
    void render(RenderBatch& batch, const Matrix& parentToWindow, double parentAlpha) override;

  protected:
    void onDispose() override;  // releases the drawn texture and the listeners

  private:
    struct Glyph;
    struct Line;
    double lineLeft(const Line& line) const;  // where a line starts, by the alignment
    void relayout();                          // after every change: the text is measured as soon as it is set
    void raster(double scale);

    double boxW_, boxH_;
    std::string text_, html_, composing_;
    size_t caret_ = 0;
    TextFormat base_;
    std::vector<TextRun> runs_;
    bool wrap_ = false, multiline_ = true, input_ = false;
    AutoSize autoSize_ = AutoSize::None;
    int maxChars_ = 0;
    Veto veto_;
    std::function<void()> onChange_;

    std::vector<Line> lines_;
    double textW_ = 0, textH_ = 0;

    Ref<Texture> drawn_;
    double drawnScale_ = 0;
    uint64_t drawnGeneration_ = 0;
    bool rasterDirty_ = true;
    int rasterCount_ = 0;
};

}  // namespace display
