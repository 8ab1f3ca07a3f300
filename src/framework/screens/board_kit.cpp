
/*
 * Makes the parts that boards and views are assembled from: texts, pictures, buttons, frames,
 * wells and input fields. Most helpers look a format up by name, create the piece, and pass it to
 * place(), which positions it and adds it to the parent. Since adding order is stacking order,
 * backgrounds go in before captions. fittedFrame and centredFrame measure the parts already on the
 * board, so they must be called after those are built.
 */
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <utility>

#include "display/image.h"
#include "framework/config/app_config.h"
#include "framework/config/format_config.h"
#include "framework/config/string_config.h"
#include "framework/pool/core_pool.h"
#include "framework/screens/board_kit.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/util.h"
#include "platform/utf8_text.h"

namespace kit {

namespace {
// The ribbon stands over the top edge as the common dialog's does, and grows with a long title.
constexpr double RIBBON_W = 200, RIBBON_Y = -17, RIBBON_TEXT_DY = 11, RIBBON_PAD = 48;
// The close overhangs the top right corner a little, clear of the ribbon.
constexpr double CLOSE_OVER_X = 6, CLOSE_OVER_Y = 8;
constexpr double TROUGH_RIM = 6;  // the library trough is 24 high round a 12 high bar
constexpr uint32_t LIST_FILL = 0x1D2A38, LIST_BORDER = 0x4A627A;
constexpr uint32_t WELL_FILL = 0xE4D9C1, WELL_BORDER = 0xA8946C;
constexpr uint32_t INERT_TINT = 0x777777, FULL_TINT = 0xFFFFFF;

// A format's entry with letter spacing, for a run of spaces that must leave room for a picture. The entries live
// for the program, as the table's do, since a field's run points at its format.
TextFormat* spacedFormat(std::string_view format, double spacing) {
    // A std::map does not move its entries when it grows, so pointers handed out earlier stay
    // valid.
    static std::map<std::pair<std::string, double>, TextFormat> spaced;
    auto [at, added] = spaced.try_emplace({std::string(format), spacing});
    // Filled once for each pair of format and spacing. An unknown format leaves a default entry
    // that gets no spacing either way of its base, only the one set here.
    if (added) {
        if (const TextFormat* base = FormatConfig::table().get(format)) at->second = *base;
        at->second.leading.reset();
        at->second.letterSpacing = spacing;
    }
    return &at->second;
}

// Light letters (the server names, the road's labels) read on slate, dark ones on amber.
bool lightLetters(std::string_view format) {
    const TextFormat* style = FormatConfig::table().get(format);
    // An unknown format counts as dark letters.
    if (!style) return false;
    const uint32_t c = style->color;
    // The three channels are summed against 384, an average of 128. White gives 765 and is light;
    // 0x808080 gives exactly 384 and is not.
    return ((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF) > 3 * 0x80;
}

// A long label shrinks so that it keeps the margin inside its face rather than touch the face's edges.
void fitLabel(GTextField& caption, double faceWidth) {
    // At least 1, so a face narrower than its two margins cannot give a zero or negative scale. A
    // caption 120 wide with room for 90 is scaled to 0.75; a shorter one is never enlarged.
    const double room = std::max(1.0, faceWidth - 2 * LABEL_MARGIN);
    if (caption.width() > room) caption.setScale(room / caption.width());
}
}  // namespace

void onTap(display::Node& node, std::function<void()> action) {
    node.addTouchListener([action = std::move(action)](display::TouchEvent& touch) {
        if (touch.phase != display::TouchPhase::Ended) return;
        // Stopped even when the action is empty, so a tap on this node does not go on to count as
        // one outside the board.
        touch.stopPropagation();
        if (action) action();
    });
}

// An unknown key gives an empty string, which callers such as boardFrame and labelButton take as
// having no caption.
std::string lanText(std::string_view key) {
    const std::string* found = AppConfig::getAppLanString().get(key);
    return found ? *found : std::string();
}

// A wrapWidth of 0 or less means a single unwrapped field whose starting width is 100. With a
// positive width, wrapping and size are set before the text, so the text is laid out at that
// width.
Ref<GTextField> text(std::string_view format, const std::string& value, int wrapWidth, bool html) {
    Ref<GTextField> field =
        Util::getGTextField(0, 0, wrapWidth > 0 ? wrapWidth : 100, 20, FormatConfig::table().get(format));
    if (wrapWidth > 0) {
        // The maker grew the empty field to nothing: the wrapped width is set again once wrapping keeps it.
        field->setWordWrap(true);
        field->setFieldSize(wrapWidth, field->fieldHeight());
    }
    if (html) {
        field->setHtmlText(value);
    } else {
        field->setText(value);
    }
    field->setTouchableDefault(false);
    return field;
}

// A plain display field instead of the GTextField that text() gives. Only font, size, colour and
// leading are carried over from the format; an unknown format leaves the display defaults.
Ref<display::TextField> label(std::string_view format, const std::string& value) {
    auto field = makeRef<display::TextField>(0, 0);
    display::TextFormat style;
    if (const TextFormat* entry = FormatConfig::table().get(format)) {
        style.font = entry->font;
        style.size = entry->size;
        style.color = entry->color;
        if (entry->leading) style.leading = *entry->leading;
    }
    field->setBaseFormat(style);
    field->setAutoSize(display::AutoSize::Both);
    field->setText(value);
    field->setTouchableDefault(false);
    return field;
}

Ref<GTextField> textAt(display::Container& parent, std::string_view format, const std::string& value, double x,
                       double y, int wrapWidth) {
    Ref<GTextField> field = text(format, value, wrapWidth);
    place(parent, field, x, y);
    return field;
}

Ref<GTextField> centredAt(display::Container& parent, std::string_view format, const std::string& value, double centreX,
                          double y) {
    // Placed at 0 first, because the width needed for centring is known only once the text is set.
    Ref<GTextField> field = textAt(parent, format, value, 0, y);
    centreOn(*field, centreX);
    return field;
}

void centreOn(display::Node& node, double centreX) {
    // The cast drops the fraction so that the node sits on a whole pixel: centre 100 and width 45
    // give 77.5, which becomes 77.
    node.setX(static_cast<int>(centreX - node.width() * 0.5));
}

// Returns where the next piece of a row begins, so calls can be chained: x 10, width 30 and gap 5
// give 45.
double place(display::Container& parent, const Ref<display::Node>& piece, double x, double y, double gap) {
    piece->setPosition(x, y);
    parent.addChild(piece);
    return x + piece->width() + gap;
}

// Touch is only ever switched on here; without tappable the bitmap keeps the setting it came with.
Ref<GBitmap> picture(const Ref<GTexture>& texture, bool tappable) {
    Ref<GBitmap> image = GBitmap::getGBitmap(texture);
    if (tappable) image->setTouchable(true);
    return image;
}

Ref<GBitmap> pictureAt(display::Container& parent, const Ref<GTexture>& texture, double x, double y) {
    Ref<GBitmap> image = GBitmap::getGBitmap(texture);
    place(parent, image, x, y);
    return image;
}

// Fits a picture into the first run of two or more spaces in a field's text. The field must
// already have its final position and text, since the picture is placed from both, and the text is
// measured as one line. Returns null when there is no such run. An image with no size yet, or a
// run too narrow to use, gives an image that is not added to the parent.
Ref<GBitmap> pictureInGap(display::Container& parent, GTextField& field, std::string_view format,
                          const Ref<GTexture>& texture) {
    const std::string value = field.text();
    const size_t start = value.find("  ");
    if (start == std::string::npos) return nullptr;
    const size_t end = value.find_first_not_of(' ', start);
    // Trailing spaces may not be measured: the run ends where the character after it begins.
    std::string next = end == std::string::npos ? "|" : value.substr(end, 1);
    // Takes the remaining bytes of a UTF-8 character, those of the form 10xxxxxx, so that the
    // probe is not given a broken one. For a three-byte character the loop adds two bytes.
    while (end != std::string::npos && end + next.size() < value.size() &&
           (static_cast<unsigned char>(value[end + next.size()]) & 0xC0) == 0x80) {
        next += value[end + next.size()];
    }
    const std::string lead = value.substr(0, start);
    const std::string gap = end == std::string::npos ? value.substr(start) : value.substr(start, end - start);
    // Formats are applied by character and not by byte. A lead of one two-byte letter followed by
    // two spaces gives the run 1 to 3, where byte offsets would give 2 to 4.
    const auto gapBegin = static_cast<int32_t>(charCount(lead));
    const auto gapEnd = gapBegin + static_cast<int32_t>(charCount(gap));
    const double from = text(format, lead)->textWidth();
    // Measures the text up to and including the next character, then takes that character's own
    // width away, which leaves the x where the run ends.
    auto gapEndAt = [&](TextFormat* spaced) {
        Ref<GTextField> probe = text(format, lead + gap + next);
        if (spaced) probe->setTextFormat(spaced, gapBegin, gapEnd);
        return probe->textWidth() - text(format, next)->textWidth();
    };
    double to = gapEndAt(nullptr);
    Ref<GBitmap> image = picture(texture);
    const double w = image->width(), h = image->height(), high = field.textHeight();
    if (w <= 0 || h <= 0 || to - from <= 2) return image;
    // The picture stands as high as the line, as the icons beside texts do; spaces of the system font are narrow,
    // so a run too short for it at that height is spaced out until it holds it.
    const double wanted = w * std::min(1.0, high / h);
    if (wanted > to - from - 2) {
        const double extra = std::ceil((wanted - (to - from - 2)) / static_cast<double>(gapEnd - gapBegin));
        TextFormat* spaced = spacedFormat(format, extra);
        field.setTextFormat(spaced, gapBegin, gapEnd);
        // Measured again because the spacing moved the end of the run; in the example it goes from
        // 60 to 72.
        to = gapEndAt(spaced);
    }
    const double room = to - from - 2;
    // The tightest limit wins, and 1.0 keeps a small picture from being enlarged. In the example
    // the room is 20 and the scale 0.5, so the picture starts 51 from the field's left edge, with
    // one pixel on either side.
    const double scale = std::min({1.0, room / w, high / h});
    image->setScale(scale);
    place(parent, image, std::round(field.x() + from + (to - from - w * scale) / 2),
          std::round(field.y() + (high - h * scale) / 2));
    return image;
}

Ref<GBitmap> closeButton(display::Container& parent, double x, double y, const Ref<GTexture>& face) {
    Ref<GBitmap> close = GBitmap::getGBitmap(face);
    // The shared face comes from its file; the board is placed by CLOSE_SIZE, so nothing waits for it.
    if (!face) close->load(CLOSE_URL);
    close->setTouchable(true);
    place(parent, close, x, y);
    return close;
}

// Adds page, ribbon, title and close in that order, so each lies over the one before. On a board
// that already has parts the page would cover them, which is why frameBehind moves it. closeBtn
// stays null without a close, and an empty title leaves out the ribbon too.
Frame boardFrame(display::Container& board, double width, double height, const std::string& title, bool withClose,
                 const Ref<GTexture>& closeFace) {
    Frame frame;
    frame.page = GBitmap::getGBitmap(Util::getTopBG(static_cast<int>(width), static_cast<int>(height)));
    // The page keeps a tap that lands on it from counting as one outside the board.
    frame.page->setTouchable(true);
    board.addChild(frame.page);
    if (!title.empty()) {
        Ref<GTextField> caption = text("F61", title);
        Ref<GBitmap> ribbon = GBitmap::getGBitmap(Frames::getInstance().getTopTitleBG());
        ribbon->setTouchable(false);
        // A title 120 wide needs 168 and keeps the 200 ribbon; one 180 wide stretches it to 228.
        ribbon->setWidth(std::max(RIBBON_W, caption->width() + RIBBON_PAD));
        place(board, ribbon, static_cast<int>((width - ribbon->width()) / 2), RIBBON_Y);
        place(board, caption, 0, RIBBON_Y + RIBBON_TEXT_DY);
        centreOn(*caption, width / 2);
    }
    if (withClose) {
        // The button's box ends 6 past the right edge of the page and begins 8 above its top.
        frame.closeBtn = closeButton(board, width - CLOSE_SIZE + CLOSE_OVER_X, -CLOSE_OVER_Y, closeFace);
    }
    return frame;
}

// The rows that the shown parts already built on a board take, from the highest top to the lowest bottom.
static std::pair<double, double> partsSpan(display::Container& board) {
    // The maximum marks that no visible part was found, and the span is then 0 to 0. As bottom
    // starts at 0, it cannot come out negative.
    double top = std::numeric_limits<double>::max(), bottom = 0;
    for (const Ref<display::Node>& part : board.children()) {
        if (!part->visible()) continue;
        const display::Rect r = part->boundsIn(&board);
        top = std::min(top, r.y);
        bottom = std::max(bottom, r.bottom());
    }
    return {top == std::numeric_limits<double>::max() ? 0 : top, bottom};
}

// The page goes behind the parts; the ribbon and the close stay over them.
static Frame frameBehind(display::Container& board, double width, double height, const std::string& title,
                         bool withClose, const Ref<GTexture>& closeFace) {
    Frame frame = boardFrame(board, width, height, title, withClose, closeFace);
    // The frame's own reference keeps the page alive between leaving the board and going back in
    // at the bottom.
    board.removeChild(frame.page.get());
    board.addChildAt(frame.page, 0);
    return frame;
}

Frame fittedFrame(display::Container& board, double width, double minHeight, const std::string& title, bool withClose,
                  const Ref<GTexture>& closeFace) {
    // Measured before the frame is added, so the ribbon and the close do not count as content. The
    // page then grows past minHeight only when the lowest part plus its margin needs it.
    const double bottom = partsSpan(board).second;
    return frameBehind(board, width, std::max(minHeight, std::ceil(bottom + FIT_MARGIN)), title, withClose, closeFace);
}

Frame centredFrame(display::Container& board, double width, double height, const std::string& title, bool withClose,
                   const Ref<GTexture>& closeFace) {
    const auto [top, bottom] = partsSpan(board);
    // Parts from 30 to 230 on a page 400 high move by (400 - 200) / 2 - 30 = 70 and then stand
    // from 100 to 300. Rounding keeps whole positions whole.
    const double shift = std::round((height - (bottom - top)) / 2 - top);
    // Hidden parts move too, although they were not measured, so they keep their place among the
    // others when shown later.
    for (const Ref<display::Node>& part : board.children()) part->setY(part->y() + shift);
    return frameBehind(board, width, height, title, withClose, closeFace);
}

Ref<display::Container> button(const std::string& label, std::string_view format, double width, double height) {
    const int w = static_cast<int>(width), h = static_cast<int>(height);
    Ref<GTexture> art = lightLetters(format) ? Util::getTopBG1(w, h) : Util::getTopBG4(w, h);
    auto face = makeRef<display::Container>();
    Ref<GBitmap> plate = GBitmap::getGBitmap(art);
    plate->setTouchable(true);
    // The plate must stay the first child: setInert finds it at index 0.
    face->addChild(plate);
    Ref<GTextField> caption = text(format, label);
    // Fitted before it is positioned, as the centring below uses the width after shrinking.
    fitLabel(*caption, width);
    caption->setPosition(static_cast<int>((width - caption->width()) / 2),
                         static_cast<int>((height - caption->height()) / 2));
    face->addChild(caption);
    face->setTouchGroup(true);
    return face;
}

// Changes only the look. Touch listeners on the button stay active, so its handler must itself
// decide whether a tap counts. A first child that is not a GBitmap is left alone.
void setInert(display::Container& button, bool inert) {
    if (auto* plate = dynamic_cast<GBitmap*>(button.childAt(0))) {
        plate->setColor(inert ? INERT_TINT : FULL_TINT);
    }
}

// Unlike button(), it takes its size from the given face, so the texture must already have its
// size when the caption is fitted and centred.
Ref<GSprite> labelButton(const Ref<GTexture>& face, const std::string& label, std::string_view format) {
    Ref<GSprite> button = CorePool::getInstance().getInstanceFromPool<GSprite>();
    Ref<GBitmap> plate = pictureAt(*button, face, 0, 0);
    plate->setTouchable(true);
    if (!label.empty()) {
        Ref<GTextField> caption = textAt(*button, format, label, 0, 0);
        fitLabel(*caption, plate->width());
        caption->setPosition((plate->width() - caption->width()) / 2, (plate->height() - caption->height()) / 2);
    }
    button->setTouchGroup(true);
    return button;
}

// With touchable set the panel takes the taps that land on it; otherwise it is only a backdrop.
Ref<GBitmap> panelBackground(display::Container& parent, double x, double y, double w, double h, bool touchable) {
    Ref<GBitmap> panel = GBitmap::getGBitmap(Util::getGPanlBG(static_cast<int>(w), static_cast<int>(h)));
    panel->setTouchable(touchable);
    place(parent, panel, x, y);
    return panel;
}

// Takes the position and width of the bar itself and works outwards: a bar 100 wide at (50, 40)
// gets a trough 112 wide at (44, 34).
Ref<GBitmap> barTrough(display::Container& parent, double barX, double barY, double barW) {
    Ref<GBitmap> trough = GBitmap::getGBitmap(Util::getProgressBarBG(static_cast<int>(barW + 2 * TROUGH_RIM)));
    place(parent, trough, barX - TROUGH_RIM, barY - TROUGH_RIM);
    return trough;
}

void stackLayers(display::Container& container, std::vector<Ref<display::Container>>& layers, int count) {
    // Only the list is emptied here; containers from an earlier call are not taken off their
    // parent.
    layers.clear();
    for (int i = 0; i < count; ++i) {
        layers.push_back(makeRef<display::Container>());
        container.addChild(layers.back());
    }
    // The topmost layer takes no touches, so what it shows does not block the layers below. The
    // check covers a count of 0, where back() would be invalid.
    if (!layers.empty()) layers.back()->setTouchable(false);
}

Ref<display::Container> plainBox(double width, double height, uint32_t fill, uint32_t border) {
    constexpr double BORDER = 3;
    auto box = makeRef<display::Container>();
    box->addChild(makeRef<display::Quad>(width, height, border));
    // The border is the rim of the larger quad left showing round this one: a 100 by 50 box has a
    // 94 by 44 fill at (3, 3). Both sides must therefore exceed 6.
    auto inner = makeRef<display::Quad>(width - 2 * BORDER, height - 2 * BORDER, fill);
    inner->setPosition(BORDER, BORDER);
    box->addChild(inner);
    return box;
}

Ref<display::Container> listWell(display::Container& parent, double x, double y, double w, double h) {
    Ref<display::Container> box = plainBox(w, h, LIST_FILL, LIST_BORDER);
    place(parent, box, x, y);
    return box;
}

Ref<display::Container> well(display::Container& parent, double x, double y, double w, double h) {
    Ref<display::Container> box = plainBox(w, h, WELL_FILL, WELL_BORDER);
    place(parent, box, x, y);
    return box;
}

Ref<display::TextField> inputField(double x, double y, double w, double h, display::Container& parent) {
    Ref<display::TextField> field = Util::getTextField(x, y, w, h, FormatConfig::table().get("F10"), &parent);
    // Keeps the field at the given size whatever is typed, so an empty field still has an area to
    // tap.
    field->setAutoSize(display::AutoSize::None);
    field->setTouchable(true);
    return field;
}

}  // namespace kit
