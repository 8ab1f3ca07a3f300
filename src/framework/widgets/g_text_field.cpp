/*
 * Keeps the plain text, HTML, format runs and line spacing of a field and copies them to the
 * display text field in apply(). The text, run and spacing setters apply at once; drawing and
 * measuring apply again, because the runs point at shared formats that may have changed since.
 * apply() compares before handing anything over, so an unchanged field costs only the comparison.
 */
#include "framework/widgets/g_text_field.h"

#include "display/container.h"
#include "framework/pool/core_pool.h"
#include "platform/utf8_text.h"

void GTextFormatlist::onDispose() {
    // The format is shared, so the run only drops its pointer.
    format = nullptr;
    begin = -1;
    end = -1;
    active = true;
}

namespace {

// A format field that apply() copies has to be compared here too, or a change to it alone would
// not reach the display field.
bool sameFormat(const display::TextFormat& a, const display::TextFormat& b) {
    return a.size == b.size && a.color == b.color && a.bold == b.bold && a.font == b.font && a.leading == b.leading &&
           a.align == b.align && a.letterSpacing == b.letterSpacing;
}

bool sameRuns(const std::vector<display::TextRun>& a, const std::vector<display::TextRun>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a[i].begin != b[i].begin || a[i].end != b[i].end || !sameFormat(a[i].format, b[i].format)) return false;
    }
    return true;
}

}  // namespace

// plain_ starts from what the base field holds; left empty, the first apply() would wipe the text
// given here.
GTextField::GTextField(int width, int height, const std::string& text, const std::string& font, int size,
                       uint32_t color, bool bold)
    : display::TextField(width, height, text, font, size, color, bold), plain_(display::TextField::text()) {}

GTextField::~GTextField() {
    // The runs go back to the pool with the field.
    clearRuns();
}

void GTextField::clearRuns() {
    for (const Ref<GTextFormatlist>& run : formatLists) run->dispose();
    formatLists.clear();
}

void GTextField::setDefaultTextFormat(TextFormat* format) {
    // Runs add up: a second default format is laid over the first, which stays in the list until
    // the runs are cleared.
    defaultFormat_ = format;
    setTextFormat(format);
}

void GTextField::setTextFormat(TextFormat* format, int32_t begin, int32_t end) {
    Ref<GTextFormatlist> run = CorePool::getInstance().getInstanceFromPool<GTextFormatlist>();
    run->format = format;
    run->begin = begin;
    run->end = end;
    formatLists.push_back(std::move(run));
    apply();
}

void GTextField::setText(const std::string& text) {
    // The old ranges belong to the old text. The default format's run goes too, while
    // defaultTextFormat() still returns its pointer.
    clearRuns();
    plain_ = sanitizeUtf8(text);
    apply();
}

void GTextField::setHtmlText(const std::string& html) {
    if (html == html_) return;
    html_ = html;
    apply();
}

int32_t GTextField::length() const {
    // Counts characters, not bytes, and takes the plain text even while HTML is shown.
    return static_cast<int32_t>(charCount(plain_));
}

void GTextField::setWordWrap(bool on) {
    wrap_ = on;
    if (on) {
        setBaseFormat({.align = display::TextAlign::Left});
        setAutoSize(display::AutoSize::Vertical);
    } else {
        // The alignment stays as it was; only switching wrap on changes it.
        setAutoSize(display::AutoSize::Both);
    }
    display::TextField::setWordWrap(on);
}

void GTextField::setLeading(double pixels) {
    leading_ = pixels;
    apply();
}

double GTextField::textWidth() {
    apply();
    return width();
}

double GTextField::textHeight() {
    apply();
    return height();
}

void GTextField::apply() {
    // Line spacing is one value for the whole field: the last run that carries one wins over the field's own.
    double spacing = leading_;
    std::vector<display::TextRun> runs;
    for (const Ref<GTextFormatlist>& run : formatLists) {
        if (!run->format) continue;
        // With an own spacing of 2 and runs carrying 4, none and 6, the field gets 6.
        if (run->format->leading) spacing = *run->format->leading;
        display::TextRun styled{.format = {}, .begin = run->begin, .end = run->end};
        // A size of 0 or less leaves the run's size unset.
        if (run->format->size > 0) styled.format.size = run->format->size;
        styled.format.color = run->format->color;
        styled.format.letterSpacing = run->format->letterSpacing;
        runs.push_back(std::move(styled));
    }
    if (!sameRuns(runs, this->runs())) setRuns(std::move(runs));
    if (baseFormat().leading.value_or(0) != spacing) setBaseFormat({.leading = spacing});

    // Drawing asks every frame: hand the text over only when it differs.
    if (!html_.empty()) {
        if (display::TextField::htmlText() != html_) display::TextField::setHtmlText(html_);
    } else if (!display::TextField::htmlText().empty() || display::TextField::text() != plain_) {
        display::TextField::setText(plain_);
    }
}

void GTextField::render(display::RenderBatch& batch, const display::Matrix& toWindow, double parentAlpha) {
    apply();
    display::TextField::render(batch, toWindow, parentAlpha);
}

void GTextField::onDispose() {
    // The parent may hold the last reference, so without this removeFromParent() could destroy the
    // field in the middle of the release.
    if (auto self = weak_from_this().lock()) keepUntilFrameEnd(self);
    clearRuns();
    plain_.clear();
    html_.clear();
    defaultFormat_ = nullptr;
    leading_ = 0;
    setRuns({});
    setBaseFormat({.leading = 0.0, .align = display::TextAlign::Left});
    display::TextField::setText("");
    removeFromParent();
    resetTransform(*this);
    setFieldSize(0, 0);
    setWordWrap(false);
    active = true;
    display::TextField::onDispose();
}
