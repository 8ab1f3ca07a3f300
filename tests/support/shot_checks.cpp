#include "support/shot_checks.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <tuple>
#include <typeinfo>

#include "display/container.h"
#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/scene.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_frame_clip.h"
#include "framework/widgets/g_texture.h"
#include "framework/widgets/scroll_controller.h"
#include "game/home/title_ui.h"
#include "platform/utf8_text.h"
#include "support/journey.h"

namespace fs = std::filesystem;

namespace shot_checks {
namespace {

using display::Node;
using display::Rect;

constexpr double MIN_CONTRAST = 3.0;
constexpr int INK_DIFF = 40;             // summed channel difference that marks a pixel as drawn by a text
constexpr size_t OVER_LAYER = 4;         // the first layer above the screens and the top bar
constexpr double OVERLAP_TOLERANCE = 4;  // design points: neighbours that touch by an outline or a point of air
constexpr double FRAME_RIM = 6;          // design points: the rim of a board's page, which no control stands on
constexpr double PAGE_LEAST = 150;       // design points: the least side of a board's page
constexpr double BAR_BAND = 120;         // design points: the top bar's upper band, the player's plate and counters
constexpr double BAR_GAP = 6;            // design points: the least air between a page and a top-bar button beside it

struct Text {
    Node* node = nullptr;
    std::vector<Node*> hide;  // what the redraw without texts hides
    std::string text;
    Rect ink;                 // stage coordinates
    Rect clip;                // the clips above it and the screen
    std::optional<Rect> box;  // a text field's own box, which cuts what passes it
    bool byScreen = false;    // the clip is the screen's edge alone
    bool inScroll = false;    // the nearest clip is a scroll area's window, which shows part of a row at its edge
    int order = 0;
    bool shown = false;
    bool under = false;  // something opaque drawn later covers a part of it
    int lines = 1;       // a text field's laid-out lines
    // A text of several colours: each stretch of one colour on a line, in stage coordinates.
    struct Run {
        Rect bounds;
        std::string text;
        uint32_t color;
    };
    std::vector<Run> runs;
};

struct Picture {
    Node* node = nullptr;
    Rect bounds;  // inside its clips
    int order = 0;
    double alpha = 1;
    const Node* surface = nullptr;  // as an item's
};

struct Control {
    Node* node = nullptr;
    Rect bounds;
    bool byScreen = false;  // no clip but the screen's: a control inside a scroll window may pass its edge
};

// What a player takes for one thing on screen: a control, or a row of a scrolled list. Its bounds are those of what
// it draws, inside its clips, not of its hit areas.
struct Item {
    Node* node = nullptr;
    bool cell = false;
    const Node* surface = nullptr;  // the board it stands on, or the layer above the screens; none for the screens
    const Node* list = nullptr;     // the content of the scrolled list it lies in
    int order = 0;
    std::optional<Rect> drawn;
    double window = 0;  // a row's window along its list's axis
    bool vertical = true;
};

std::string demangled(const Node& node) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && name ? name.get() : typeid(node).name();
}

bool isPlain(const Node& node) {
    static const std::vector<std::string> plain = {
        "display::Container", "display::Stage", "display::Image", "display::Quad",
        "display::TextField", "GSprite",        "GBitmap",        "GTextField"};
    return std::find(plain.begin(), plain.end(), demangled(node)) != plain.end();
}

// The nearest owner that is more than a plain display class: the screen, board or part that built the node.
const Node* ownerNodeOf(const Node& node) {
    for (const Node* n = node.parent(); n; n = n->parent()) {
        if (!isPlain(*n)) return n;
    }
    return nullptr;
}

std::string ownerOf(const Node& node) {
    const auto& layers = Scene::getInstance().layer;
    std::string layer;
    for (const Node* n = node.parent(); n; n = n->parent()) {
        for (size_t i = 0; i < layers.size(); ++i) {
            if (layers[i].get() == n) layer = ", layer " + std::to_string(i);
        }
        if (!isPlain(*n)) return demangled(*n) + layer;
    }
    return "the stage";
}

std::string quoted(const std::string& text) {
    std::string out;
    size_t chars = 0;
    for (size_t i = 0; i < text.size() && chars < 24; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if ((c & 0xC0) != 0x80) ++chars;
        out += c == '\n' ? std::string("⏎") : std::string(1, text[i]);
    }
    while (out.size() < text.size() && (static_cast<unsigned char>(text[out.size()]) & 0xC0) == 0x80) {
        out += text[out.size()];
    }
    return "\"" + out + (chars >= 24 ? "…" : "") + "\"";
}

std::string nameOf(const Text& t) {
    return quoted(t.text) + " (" + ownerOf(*t.node) + ")";
}

std::string nameOfPicture(const Node& node) {
    std::string file = pictureFileOf(node);
    return (file.empty() ? demangled(node) : file) + " (" + ownerOf(node) + ")";
}

// An item by its class when it is more than a plain display class, else by the first picture or text inside it.
std::string nameOfItem(const Node& node, const std::vector<Text>& texts) {
    static const std::vector<std::string> plain = {"display::Container", "display::Image", "display::Quad", "GSprite",
                                                   "GBitmap"};
    std::string name = demangled(node);
    if (std::find(plain.begin(), plain.end(), name) != plain.end()) {
        std::string shows;
        std::function<void(const Node&)> look = [&](const Node& n) {
            if (!shows.empty() || !n.visible()) return;
            shows = pictureFileOf(n);
            if (auto* c = dynamic_cast<const display::Container*>(&n)) {
                for (const Ref<Node>& child : c->children()) look(*child);
            }
        };
        look(node);
        for (const Text& t : texts) {
            for (const Node* n = t.node; n && shows.empty(); n = n->parent()) {
                if (n == &node) shows = quoted(t.text);
            }
        }
        if (!shows.empty()) name = shows;
    }
    return name + " (" + ownerOf(node) + ")";
}

std::string sizeAt(const Rect& r) {
    auto i = [](double v) { return std::to_string(static_cast<int>(std::lround(v))); };
    return i(r.width) + "x" + i(r.height) + " at " + i(r.x) + "," + i(r.y);
}

bool isAncestor(const Node& older, const Node& node) {
    for (const Node* n = node.parent(); n; n = n->parent()) {
        if (n == &older) return true;
    }
    return false;
}

bool blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; });
}

// A label of two to four characters with no blank or line break in it: a word that should fit one line.
bool oneWord(const std::string& text) {
    const size_t n = charCount(text);
    return n >= 2 && n <= 4 && text.find_first_of(" \t\r\n") == std::string::npos &&
           text.find("\u3000") == std::string::npos;
}

bool containsRect(const Rect& outer, const Rect& inner, double tolerance) {
    return inner.x >= outer.x - tolerance && inner.y >= outer.y - tolerance &&
           inner.right() <= outer.right() + tolerance && inner.bottom() <= outer.bottom() + tolerance;
}

// The body of a line: line boxes hold some air above and below their glyphs.
Rect core(const Rect& r) {
    return {r.x + 1, r.y + r.height * 0.15, std::max(0.0, r.width - 2), std::max(0.0, r.height * 0.7)};
}

class Contents {
  public:
    explicit Contents(display::Stage& stage) : stage_(stage) {
        for (const auto& [character, texture] : GBitmapTextField::subTextures) glyphs_[texture.get()] = character;
        screen_ = {0, 0, double(stage.stageWidth()), double(stage.stageHeight())};
        walk(stage, screen_, true, true);
        walk(stage.overlay(), screen_, true, true);
    }

    std::vector<Text> texts;
    std::vector<Picture> pictures;
    std::vector<Control> controls;
    std::vector<Item> items;
    // Pictures of a vertical list standing at its start that begin above its window: cut at the list's top edge.
    std::vector<const Node*> cutAtStart;
    Rect screen_;

    // The place of a drawn node in drawing order; -1 for one that is not drawn.
    int orderOf(const Node* node) const {
        auto found = orders_.find(node);
        return found == orders_.end() ? -1 : found->second;
    }

    // Unites into each item the pictures and texts drawn inside it.
    void measureItems() {
        std::map<const Node*, size_t> index;
        for (size_t i = 0; i < items.size(); ++i) index[items[i].node] = i;
        const Ref<GTexture> clear = Frames::getInstance().getAlpha();
        auto add = [&](const Node* node, const Rect& r) {
            if (r.empty()) return;
            for (const Node* n = node; n; n = n->parent()) {
                auto found = index.find(n);
                if (found == index.end()) continue;
                std::optional<Rect>& drawn = items[found->second].drawn;
                drawn = drawn ? drawn->united(r) : r;
            }
        };
        for (const Picture& p : pictures) {
            auto* bitmap = dynamic_cast<const GBitmap*>(p.node);
            if (p.alpha < 0.3 || (bitmap && clear && bitmap->getGTextrue() == clear)) continue;
            add(p.node, p.bounds);
        }
        for (const Text& t : texts) add(t.node, t.ink.intersection(t.clip));
        // A list may group its rows' parts by kind (the plates, the faces, the texts): such a group fills the window
        // and is no row.
        for (Item& item : items) {
            if (item.cell && item.drawn &&
                (item.vertical ? item.drawn->height : item.drawn->width) >= 0.9 * item.window) {
                item.cell = false;
                item.drawn.reset();
            }
        }
    }

  private:
    const std::string* glyphOf(const Node& node) const {
        auto* bitmap = dynamic_cast<const GBitmap*>(&node);
        if (!bitmap || !bitmap->getGTextrue()) return nullptr;
        auto found = glyphs_.find(bitmap->getGTextrue().get());
        return found == glyphs_.end() ? nullptr : &found->second;
    }

    void walk(Node& node, Rect clip, bool byScreen, bool touchable, bool inScroll = false) {
        if (!node.visible() || node.alpha() <= 0) return;
        ++order_;
        orders_[&node] = order_;
        touchable = touchable && node.touchable();
        // The scene's root listens to every touch that reaches the game, as an observer: it is no control.
        const bool root = &node == &stage_ || &node == &stage_.overlay() || node.parent() == &stage_;
        const bool control = touchable && node.hasTouchListeners() && !root;
        if (control) controls.push_back({&node, node.boundsIn(nullptr), byScreen});
        // A row is a container of the list; a list of loose pictures and texts shows no row to tell apart.
        const bool cell = isListContent(node.parent()) && dynamic_cast<display::Container*>(&node);
        if ((control && !isScrollArea(&node)) || cell) {
            const bool vertical = !(cell && dynamic_cast<const ScrollHorizontal*>(node.parent()->parent()));
            items.push_back({&node,
                             cell,
                             surfaceOf(node),
                             listOf(node),
                             order_,
                             {},
                             vertical ? clip.height : clip.width,
                             vertical});
        }
        if (auto* field = dynamic_cast<display::TextField*>(&node)) {
            if (!blank(field->text()) && node.worldAlpha() > 0) {
                const display::Matrix m = field->globalMatrix();
                Text t;
                t.node = field;
                t.hide = {field};
                t.text = field->text();
                t.ink = m.applyBounds(field->inkBounds());
                t.clip = clip;
                t.byScreen = byScreen;
                t.inScroll = inScroll;
                t.order = order_;
                if (field->autoSize() == display::AutoSize::None) {
                    t.box = m.applyBounds({0, 0, field->fieldWidth(), field->fieldHeight()});
                }
                t.lines = field->numLines();
                const std::vector<display::TextField::ColourRun> runs = field->colourRuns();
                const bool coloured =
                    std::any_of(runs.begin(), runs.end(), [&](const auto& r) { return r.color != runs.front().color; });
                for (const auto& r : runs) {
                    if (coloured && !blank(r.text)) t.runs.push_back({m.applyBounds(r.bounds), r.text, r.color});
                }
                texts.push_back(std::move(t));
            }
            return;
        }
        auto* container = dynamic_cast<display::Container*>(&node);
        if (!container) {
            if (glyphOf(node)) return;  // gathered with its run by the container
            auto* quad = dynamic_cast<display::Quad*>(&node);
            auto* image = dynamic_cast<display::Image*>(&node);
            if (quad && (!image || image->texture())) {
                const Rect full = node.boundsIn(nullptr);
                Rect b = full.intersection(clip);
                if (!b.empty()) pictures.push_back({&node, b, order_, node.worldAlpha(), surfaceOf(node)});
                if (!b.empty() && atStart_ && full.y < clip.y - 1.5 * AppConfig::AppScaleRate) {
                    cutAtStart.push_back(&node);
                }
            }
            return;
        }
        const bool wasAtStart = atStart_;
        if (container->clipRect()) {
            atStart_ = false;  // a clip inside a row cuts on purpose
            clip = clip.intersection(container->globalMatrix().applyBounds(*container->clipRect()));
            byScreen = false;
            inScroll = isScrollArea(container) || isScrollArea(container->parent());
        }
        gatherGlyphRuns(*container, clip, byScreen, inScroll);
        // A vertical list that nobody has scrolled shows its content from the top: nothing of it lies above.
        if (auto* area = dynamic_cast<const ScrollController*>(container->parent());
            area && area->list.get() == container) {
            atStart_ = area->offset() <= 0.5;
        }
        const std::vector<Ref<Node>> children = container->children();
        for (const Ref<Node>& child : children) walk(*child, clip, byScreen, touchable, inScroll);
        atStart_ = wasAtStart;
    }

    static bool isScrollArea(const Node* node) {
        return dynamic_cast<const ScrollController*>(node) || dynamic_cast<const ScrollHorizontal*>(node);
    }

    // The container of a scrolled list's rows.
    static bool isListContent(const Node* node) {
        if (!node) return false;
        if (auto* area = dynamic_cast<const ScrollController*>(node->parent())) return area->list.get() == node;
        if (auto* area = dynamic_cast<const ScrollHorizontal*>(node->parent())) return area->list.get() == node;
        return false;
    }

    static const Node* listOf(const Node& node) {
        for (const Node* n = node.parent(); n; n = n->parent()) {
            if (isListContent(n)) return n;
        }
        return nullptr;
    }

    // Screens and the top bar share the screen's ground; a board, and each layer above the bar, stands over it.
    // The native display list above the scene (the kit's pages) is a ground of its own too.
    const Node* surfaceOf(const Node& node) const {
        const auto& layers = Scene::getInstance().layer;
        for (const Node* n = node.parent(); n; n = n->parent()) {
            if (dynamic_cast<const BasePopBoard*>(n) || n == &stage_.overlay()) return n;
            for (size_t i = OVER_LAYER; i < layers.size(); ++i) {
                if (layers[i].get() == n) return n;
            }
        }
        return nullptr;
    }

    // Bitmap-font texts are runs of glyph images among a container's children, one run per line.
    void gatherGlyphRuns(display::Container& container, const Rect& clip, bool byScreen, bool inScroll) {
        Text run;
        auto end = [&] {
            if (!run.hide.empty() && !blank(run.text)) texts.push_back(run);
            run = Text{};
        };
        for (const Ref<Node>& child : container.children()) {
            const std::string* character = child->visible() && child->alpha() > 0 ? glyphOf(*child) : nullptr;
            if (!character) {
                end();
                continue;
            }
            const Rect b = child->boundsIn(nullptr);
            if (!run.hide.empty()) {
                const bool sameLine = std::abs(b.y - run.ink.y) < run.ink.height / 2 && b.x >= run.ink.x;
                if (!sameLine) end();
            }
            if (run.hide.empty()) {
                run = Text{};
                run.node = child.get();
                run.ink = b;
                run.clip = clip;
                run.byScreen = byScreen;
                run.inScroll = inScroll;
                run.order = order_ + 1;
            } else {
                run.ink = run.ink.united(b);
            }
            run.hide.push_back(child.get());
            run.text += *character;
        }
        end();
    }

    display::Stage& stage_;
    std::map<const GTexture*, std::string> glyphs_;
    std::map<const Node*, int> orders_;
    int order_ = 0;
    bool atStart_ = false;
};

// Window pixels of a stage rectangle, cut to the frame.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool empty() const { return x1 <= x0 || y1 <= y0; }
};

PixelRect toPixels(display::Stage& stage, const Rect& r, const platform::Bitmap& frame) {
    const double s = stage.deviceScale();
    const display::Point origin = stage.windowToStage({0, 0});
    auto px = [&](double v, double o) { return (v - o) * s; };
    PixelRect p{static_cast<int>(std::floor(px(r.x, origin.x))), static_cast<int>(std::floor(px(r.y, origin.y))),
                static_cast<int>(std::ceil(px(r.right(), origin.x))),
                static_cast<int>(std::ceil(px(r.bottom(), origin.y)))};
    p.x0 = std::clamp(p.x0, 0, frame.width);
    p.x1 = std::clamp(p.x1, 0, frame.width);
    p.y0 = std::clamp(p.y0, 0, frame.height);
    p.y1 = std::clamp(p.y1, 0, frame.height);
    return p;
}

int difference(uint32_t a, uint32_t b) {
    return std::abs(platform::red(a) - platform::red(b)) + std::abs(platform::green(a) - platform::green(b)) +
           std::abs(platform::blue(a) - platform::blue(b));
}

double luminance(uint32_t p) {
    auto lin = [](uint8_t c) {
        const double v = c / 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lin(platform::red(p)) + 0.7152 * lin(platform::green(p)) + 0.0722 * lin(platform::blue(p));
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

int drawnPixels(const PixelRect& r, const platform::Bitmap& with, const platform::Bitmap& without) {
    int n = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) n += difference(with.at(x, y), without.at(x, y)) > INK_DIFF;
    }
    return n;
}

// The contrast of a text's strokes against the pixels behind them: the strokes are the pixels that the text changed
// most, the backdrop is the frame without texts over the same rectangle.
double strokeContrast(const PixelRect& r, const platform::Bitmap& with, const platform::Bitmap& without) {
    std::vector<std::pair<int, double>> changed;
    std::vector<double> behind;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            behind.push_back(luminance(without.at(x, y)));
            const int d = difference(with.at(x, y), without.at(x, y));
            if (d > INK_DIFF) changed.emplace_back(d, luminance(with.at(x, y)));
        }
    }
    if (changed.empty()) return 21;
    std::sort(changed.begin(), changed.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    changed.resize(std::max<size_t>(1, changed.size() * 3 / 10));
    std::vector<double> strokes;
    for (const auto& c : changed) strokes.push_back(c.second);
    const double a = median(strokes), b = median(behind);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// The contrast of a run drawn in one colour at an alpha over the pixels behind it.
double runContrast(const PixelRect& r, uint32_t rgb, double alpha, const platform::Bitmap& without) {
    std::vector<double> behind;
    double red = 0, green = 0, blue = 0;
    for (int y = r.y0; y < r.y1; ++y) {
        for (int x = r.x0; x < r.x1; ++x) {
            const uint32_t p = without.at(x, y);
            behind.push_back(luminance(p));
            red += platform::red(p), green += platform::green(p), blue += platform::blue(p);
        }
    }
    const double n = static_cast<double>(behind.size());
    auto over = [&](int channel, double sum) {
        return static_cast<uint8_t>(std::clamp(std::lround(alpha * channel + (1 - alpha) * sum / n), 0L, 255L));
    };
    const uint32_t drawn =
        platform::rgba(over((rgb >> 16) & 0xFF, red), over((rgb >> 8) & 0xFF, green), over(rgb & 0xFF, blue), 0xFF);
    const double a = luminance(drawn), b = median(behind);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

std::string fixed1(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f", v);
    return buf;
}

bool coveredBetween(const std::vector<Picture>& pictures, int after, int before, const Rect& area) {
    return std::any_of(pictures.begin(), pictures.end(), [&](const Picture& p) {
        return p.order > after && p.order < before && p.alpha >= 0.9 && containsRect(p.bounds, area, 0.5);
    });
}

// Each board's page: the largest picture drawn on it, when it is large enough to hold a board.
std::vector<std::pair<const Node*, Rect>> boardPages(const std::vector<Picture>& pictures) {
    std::map<const Node*, Rect> pages;
    const double least = PAGE_LEAST * AppConfig::AppScaleRate;
    for (const Picture& p : pictures) {
        if (p.alpha < 0.9 || p.bounds.width < least || p.bounds.height < least) continue;
        const Node* board = nullptr;
        for (const Node* n = p.node->parent(); n && !board; n = n->parent()) {
            if (dynamic_cast<const BasePopBoard*>(n)) board = n;
        }
        if (!board) continue;
        Rect& page = pages[board];
        if (p.bounds.width * p.bounds.height > page.width * page.height) page = p.bounds;
    }
    return {pages.begin(), pages.end()};
}

// Each board's page, and each screen's panel: the largest picture of its owner that is large enough to hold a board
// and is no backdrop across the screen. The top bar's own pictures are none.
std::vector<std::pair<const Node*, Rect>> pagesBesideBar(const Contents& scene, const Node* bar) {
    std::map<const Node*, Rect> pages;
    const double least = PAGE_LEAST * AppConfig::AppScaleRate;
    const auto& layers = Scene::getInstance().layer;
    for (const Picture& p : scene.pictures) {
        if (p.alpha < 0.9 || p.bounds.width < least || p.bounds.height < least) continue;
        if (p.bounds.width >= scene.screen_.width * 0.9) continue;
        if (bar && isAncestor(*bar, *p.node)) continue;
        const Node* owner = nullptr;
        for (const Node* n = p.node->parent(); n && !owner; n = n->parent()) {
            if (dynamic_cast<const BasePopBoard*>(n)) owner = n;
        }
        // Else the part that built it, or the layer that holds a screen built of plain parts.
        for (const Node* n = p.node->parent(); n && !owner; n = n->parent()) {
            const bool layer = std::any_of(layers.begin(), layers.end(), [&](const auto& l) { return l.get() == n; });
            if (layer || !isPlain(*n)) owner = n;
        }
        if (!owner) continue;
        Rect& page = pages[owner];
        if (p.bounds.width * p.bounds.height > page.width * page.height) page = p.bounds;
    }
    return {pages.begin(), pages.end()};
}

// The frame again with every text hidden: the pixels behind the texts.
platform::Bitmap behindTexts(Contents& scene, const std::function<platform::Bitmap()>& redraw) {
    std::vector<Node*> hidden;
    for (const Text& t : scene.texts) {
        for (Node* n : t.hide) {
            if (n->visible()) n->setVisible(false), hidden.push_back(n);
        }
    }
    platform::Bitmap without = redraw();
    for (Node* n : hidden) n->setVisible(true);
    return without;
}

// The texts that left pixels in the frame, each marked when something opaque drawn later covers a part of it.
std::vector<Text*> shownTexts(display::Stage& stage, Contents& scene, const platform::Bitmap& frame,
                              const platform::Bitmap& without) {
    std::vector<Text*> shown;
    for (Text& t : scene.texts) {
        const PixelRect r = toPixels(stage, t.ink.intersection(t.clip), frame);
        t.shown = !r.empty() && drawnPixels(r, frame, without) >= 3;
        const Rect body = core(t.ink);
        t.under = std::any_of(scene.pictures.begin(), scene.pictures.end(), [&](const Picture& p) {
            const Rect both = p.bounds.intersection(body);
            return p.order > t.order && p.alpha >= 0.9 && both.width > 2 && both.height > 2;
        });
        if (t.shown) shown.push_back(&t);
    }
    return shown;
}

}  // namespace

const std::vector<Check>& checks() {
    static const std::vector<Check> list = {
        {"placeholder", true},   {"clipped", true},     {"overlap", true},
        {"over-picture", true},  {"contrast", true},    {"off-screen-control", true},
        {"covered", true},       {"broken-word", true}, {"frame", true},
        {"over-bar", true},      {"above-mask", true},  {"list-top", true},
        {"under-picture", true}, {"beside-bar", true},  {"mask-cover", true},
    };
    return list;
}

bool isFailing(const std::string& check) {
    if (const char* mode = std::getenv("LASTLANE_SHOT_CHECKS"); mode && std::string(mode) == "fail") return true;
    for (const Check& c : checks()) {
        if (check == c.name) return c.failing;
    }
    return true;
}

// A "{" closed by a "}" with no brace between them: a table's fill-in left unfilled.
static bool holdsPlaceholder(const std::string& text) {
    for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
        const size_t close = text.find_first_of("{}", open + 1);
        if (close != std::string::npos && text[close] == '}') return true;
    }
    return false;
}

std::vector<Finding> inspect(display::Stage& stage, const platform::Bitmap& frame,
                             const std::function<platform::Bitmap()>& redrawWithoutTexts) {
    Contents scene(stage);
    std::vector<Finding> out;
    for (const Text& t : scene.texts) {
        if (holdsPlaceholder(t.text)) out.push_back({"placeholder", nameOf(t) + " holds an unfilled {…}"});
        // "$" is the line break of table and server texts: drawn as a character, it was never split.
        if (t.text.find('$') != std::string::npos) {
            out.push_back({"placeholder", nameOf(t) + " holds a \"$\" that should break its line"});
        }
    }

    const platform::Bitmap without = behindTexts(scene, redrawWithoutTexts);
    if (without.width != frame.width || without.height != frame.height) return out;
    const std::vector<Text*> shown = shownTexts(stage, scene, frame, without);

    for (const Text* t : shown) {
        const Rect& ink = t->ink;
        if (!t->inScroll && !containsRect(t->clip, ink, 1.5)) {
            out.push_back(
                {"clipped", nameOf(*t) + (t->byScreen ? " runs past the screen's edge" : " is cut by a clip")});
        } else if (t->box && (ink.right() > t->box->right() + 1.5 || ink.bottom() > t->box->bottom() + 3)) {
            out.push_back({"clipped", nameOf(*t) + " is cut by its own box"});
        }
        if (t->lines > 1 && oneWord(t->text)) {
            out.push_back(
                {"broken-word", nameOf(*t) + " is one word broken over " + std::to_string(t->lines) + " lines"});
        }
        if (t->under) continue;  // the pixels behind it are not all its backdrop's
        // A row half out of its scroll window shows a sliver of strokes: their few pixels tell no contrast.
        if (t->inScroll && !containsRect(t->clip, ink, 1.5)) continue;
        const PixelRect r = toPixels(stage, ink.intersection(t->clip), frame);
        if (const double ratio = strokeContrast(r, frame, without); ratio < MIN_CONTRAST) {
            out.push_back({"contrast", nameOf(*t) + " has a contrast of " + fixed1(ratio) + ":1 against its backdrop"});
            continue;
        }
        // The strokes of a text are taken together, so a short run of another colour hides among them: each run
        // is judged by its own colour, as the text's alpha lays it over the pixels behind it.
        for (const Text::Run& run : t->runs) {
            if (!containsRect(t->clip, run.bounds, 1.5)) continue;
            const PixelRect p = toPixels(stage, run.bounds, frame);
            if (p.empty()) continue;
            if (const double ratio = runContrast(p, run.color, t->node->worldAlpha(), without); ratio < MIN_CONTRAST) {
                out.push_back({"contrast", nameOf(*t) + " has a run " + quoted(run.text) + " with a contrast of " +
                                               fixed1(ratio) + ":1 against its backdrop"});
            }
        }
    }
    // A text that nothing covers, inside its clips, that changed next to no pixel: drawn in its backdrop's colour.
    for (const Text& t : scene.texts) {
        if (t.shown || t.under || !containsRect(t.clip, t.ink, 1.5)) continue;
        if (toPixels(stage, t.ink, frame).empty()) continue;
        out.push_back({"contrast", nameOf(t) + " is drawn in its backdrop's colour"});
    }

    for (size_t i = 0; i < shown.size(); ++i) {
        for (size_t j = i + 1; j < shown.size(); ++j) {
            const Text& a = *shown[i];
            const Text& b = *shown[j];
            const Rect both = core(a.ink).intersection(core(b.ink)).intersection(a.clip).intersection(b.clip);
            if (both.width < 2 || both.height < 2) continue;
            // A shadow or an outline is a copy of its text a few points off.
            if (a.text == b.text && std::abs(a.ink.x - b.ink.x) <= 3 && std::abs(a.ink.y - b.ink.y) <= 3) continue;
            const Text& first = a.order < b.order ? a : b;
            const Text& last = a.order < b.order ? b : a;
            if (coveredBetween(scene.pictures, first.order, last.order, both)) continue;
            out.push_back({"overlap", nameOf(first) + " and " + nameOf(last) + " overlap"});
        }
    }

    for (const Text* t : shown) {
        if (t->under) continue;
        const Rect body = core(t->ink).intersection(t->clip);
        for (const Picture& p : scene.pictures) {
            if (p.order > t->order || p.alpha < 0.3) continue;
            const Rect both = body.intersection(p.bounds);
            if (both.width <= 3 || both.height <= 3) continue;
            if (containsRect(p.bounds, body, 2)) continue;  // its backdrop
            if (coveredBetween(scene.pictures, p.order, t->order, both)) continue;
            out.push_back({"over-picture", nameOf(*t) + " lies over " + nameOfPicture(*p.node)});
        }
    }

    // Two things a player tells apart drawn over each other on one ground: two controls, two rows of a list, a control
    // over a row of another list. A control inside another (a badge on its button, an icon on its row) belongs to it;
    // one of another owner that a control or a row holds whole covers it.
    scene.measureItems();
    const Rect& screen = scene.screen_;
    const double touching = OVERLAP_TOLERANCE * AppConfig::AppScaleRate;  // stage pixels grow with the screen
    for (size_t i = 0; i < scene.items.size(); ++i) {
        for (size_t j = i + 1; j < scene.items.size(); ++j) {
            const Item& a = scene.items[i];
            const Item& b = scene.items[j];
            if (!a.drawn || !b.drawn || a.surface != b.surface) continue;
            if (isAncestor(*a.node, *b.node) || isAncestor(*b.node, *a.node)) continue;
            // A control of the list that holds a row is that row's, though the list groups it apart from the row.
            if (a.cell != b.cell && a.list && a.list == b.list) continue;
            const Rect both = a.drawn->intersection(*b.drawn);
            if (both.width <= touching || both.height <= touching) continue;
            // One part's control held whole by a larger one of the same part stands on it: an arrow on its dialogue
            // panel, a lock on its button, a cover on a closed region.
            const bool whole = containsRect(*a.drawn, *b.drawn, 3) || containsRect(*b.drawn, *a.drawn, 3);
            if (whole && !a.cell && !b.cell && ownerNodeOf(*a.node) == ownerNodeOf(*b.node)) continue;
            // Rows of one list are alike across it, and two that slip into each other overlap by less than half of
            // one. A list that groups its rows' parts by kind (plates, faces, texts, badges) has groups of other
            // sizes that lie over each other nearly whole: they are no rows.
            if (a.cell && b.cell && a.list == b.list) {
                const double along = a.vertical ? both.height : both.width;
                const double shorter =
                    a.vertical ? std::min(a.drawn->height, b.drawn->height) : std::min(a.drawn->width, b.drawn->width);
                const double acrossA = a.vertical ? a.drawn->width : a.drawn->height;
                const double acrossB = a.vertical ? b.drawn->width : b.drawn->height;
                if (along >= shorter / 2 || std::min(acrossA, acrossB) < 0.75 * std::max(acrossA, acrossB)) continue;
            }
            const Item& under = a.order < b.order ? a : b;
            const Item& over = a.order < b.order ? b : a;
            // A mask or a backdrop that takes every tap is no thing of its own.
            if (containsRect(*under.drawn, screen, 2) || containsRect(*over.drawn, screen, 2)) continue;
            out.push_back({"covered", nameOfItem(*over.node, scene.texts) + " covers part of " +
                                          nameOfItem(*under.node, scene.texts) + " (" + sizeAt(both) + ")"});
        }
    }

    // A control that a later picture of its own ground cuts into: a plate or a band built after a close button
    // hides a corner of it. A picture that holds the control whole (a mask, a cover) hides it to the hit test instead.
    {
        const Ref<GTexture> clear = Frames::getInstance().getAlpha();
        for (const Item& item : scene.items) {
            if (item.cell || !item.drawn) continue;
            for (const Picture& p : scene.pictures) {
                if (p.order <= item.order || p.alpha < 0.9 || p.surface != item.surface) continue;
                auto* bitmap = dynamic_cast<const GBitmap*>(p.node);
                if (bitmap && clear && bitmap->getGTextrue() == clear) continue;
                if (isAncestor(*item.node, *p.node)) continue;
                // A played clip (a glint, a flame) passes over what it lights by design.
                if (dynamic_cast<const GFrameClip*>(p.node->parent())) continue;
                const Rect both = item.drawn->intersection(p.bounds);
                if (both.width <= touching || both.height <= touching) continue;
                if (containsRect(p.bounds, *item.drawn, 2) || containsRect(*item.drawn, p.bounds, 2)) continue;
                // A badge, a tag or a padlock smaller than its control stands on its edge by design.
                if (p.bounds.width * p.bounds.height < item.drawn->width * item.drawn->height) continue;
                out.push_back({"under-picture", nameOfPicture(*p.node) + " is drawn over part of " +
                                                    nameOfItem(*item.node, scene.texts) + " (" + sizeAt(both) + ")"});
            }
        }
    }

    // A control of a board on its page's rim, or past the page's edge: the board's close alone overhangs its corner.
    const double rim = FRAME_RIM * AppConfig::AppScaleRate;
    for (const auto& [board, page] : boardPages(scene.pictures)) {
        const Rect inner{page.x + rim, page.y + rim, page.width - 2 * rim, page.height - 2 * rim};
        for (const Item& item : scene.items) {
            if (item.cell || !item.drawn || !isAncestor(*board, *item.node)) continue;
            const Rect& r = *item.drawn;
            // A control that is the page itself (a dialogue panel that a tap turns) stands on nothing.
            if (r.intersection(page).empty() || containsRect(inner, r, 0.5) || containsRect(r, page, 1)) continue;
            const bool onCorner =
                r.x <= page.right() && r.right() >= page.right() && r.y <= page.y && r.bottom() >= page.y;
            if (onCorner) continue;
            out.push_back({"frame", nameOfItem(*item.node, scene.texts) + " lies on the frame of " + demangled(*board) +
                                        " (" + sizeAt(r) + " on a page of " + sizeAt(page) + ")"});
        }
    }

    // A board drawn over the texts of the top bar's upper band (the player's plate and the counters), which stand cut
    // or hidden above the board's edge.
    const Node* bar = TitleUI::getInstance().container.get();
    const double band = stage.windowToStage({0, 0}).y + (BAR_BAND - AppConfig::App_TOP) * AppConfig::AppScaleRate;
    for (const Text* t : shown) {
        if (!bar || t->ink.y >= band || !isAncestor(*bar, *t->node)) continue;
        const Rect body = core(t->ink).intersection(t->clip);
        for (const Picture& p : scene.pictures) {
            if (p.order < t->order || p.alpha < 0.9) continue;
            const Rect both = body.intersection(p.bounds);
            if (both.width <= 2 || both.height <= 2) continue;
            const Node* board = nullptr;
            for (const Node* n = p.node->parent(); n && !board; n = n->parent()) {
                if (dynamic_cast<const BasePopBoard*>(n)) board = n;
            }
            if (!board) continue;
            out.push_back({"over-bar", nameOf(*t) + " lies under " + nameOfPicture(*p.node)});
            break;
        }
    }

    // A board's or a screen's page that touches or covers a button of the top bar which a tap still reaches: the
    // button reads as part of the page, or a tap meant for the page's edge opens the bar's feature.
    const double gap = BAR_GAP * AppConfig::AppScaleRate;
    for (const auto& [owner, page] : pagesBesideBar(scene, bar)) {
        for (int role = 0; role <= static_cast<int>(TitleUI::Button::Achievements); ++role) {
            Node* button = TitleUI::getInstance().button(static_cast<TitleUI::Button>(role));
            const auto item = std::find_if(scene.items.begin(), scene.items.end(),
                                           [&](const Item& i) { return i.node == button && i.drawn; });
            if (!button || item == scene.items.end()) continue;
            const Rect& r = *item->drawn;
            const Rect near{page.x - gap, page.y - gap, page.width + 2 * gap, page.height + 2 * gap};
            const Rect both = near.intersection(r);
            if (both.width <= 0 || both.height <= 0) continue;
            const Node* hit = stage.hitAt({r.x + r.width / 2, r.y + r.height / 2});
            if (hit != button && !(hit && isAncestor(*button, *hit))) continue;
            static const char* const ROLES[] = {
                "announcements", "mail",         "sign-in", "friends", "chat",     "world map", "activities",
                "arena",         "camp war",     "招募",    "商城",    "energy +", "gold +",    "diamonds +",
                "toggle",        "player block", "英雄",    "物资",    "战队",     "任务",      "成就"};
            out.push_back({"beside-bar", std::string("the bar's ") + ROLES[role] + " (" + sizeAt(r) +
                                             ") stays tappable " +
                                             (page.intersection(r).empty() ? "touching" : "under") + " the page of " +
                                             demangled(*owner) + " (" + sizeAt(page) + ")"});
        }
    }

    // A board's dimming mask darkens the whole screen under the board. What its layer draws above the mask outside
    // every board shows bright through the dimmed screen as if it stood on the board; later layers are meant above.
    const Ref<GTexture> dim = Frames::getInstance().getMaskData();
    std::vector<const Node*> boardMasks;
    for (const Ref<BasePopBoard>& board : BasePopBoard::openBoards()) boardMasks.push_back(board->mask.get());
    for (const Ref<BasePopBoard>& board : BasePopBoard::openBoards()) {
        const GBitmap* mask = board->mask.get();
        // Dimming or clear, the mask takes every tap outside its board: short of an edge, what lies there stays
        // bright and a tap still reaches it.
        if (mask && mask->parent() && mask->visible()) {
            const auto drawn = std::find_if(scene.pictures.begin(), scene.pictures.end(),
                                            [&](const Picture& p) { return p.node == mask; });
            if (drawn != scene.pictures.end() && !containsRect(drawn->bounds, scene.screen_, 1)) {
                out.push_back({"mask-cover", "the mask of " + demangled(*board) + " (" + sizeAt(drawn->bounds) +
                                                 ") leaves part of the screen uncovered"});
            }
        }
        const int maskOrder = mask && dim && mask->getGTextrue() == dim ? scene.orderOf(mask) : -1;
        if (maskOrder < 0 || !mask->parent()) continue;
        const Node& layer = *mask->parent();
        auto undimmed = [&](const Node& node, int order) {
            if (order <= maskOrder || !isAncestor(layer, node)) return false;
            // The mask of a board opened above this one dims it in turn.
            if (std::find(boardMasks.begin(), boardMasks.end(), &node) != boardMasks.end()) return false;
            for (const Node* n = &node; n; n = n->parent()) {
                if (dynamic_cast<const BasePopBoard*>(n)) return false;
            }
            return true;
        };
        const Ref<GTexture> clear = Frames::getInstance().getAlpha();
        for (const Picture& p : scene.pictures) {
            auto* bitmap = dynamic_cast<const GBitmap*>(p.node);
            if (p.alpha < 0.3 || (bitmap && clear && bitmap->getGTextrue() == clear)) continue;
            if (undimmed(*p.node, p.order)) {
                out.push_back(
                    {"above-mask", nameOfPicture(*p.node) + " lies undimmed above the mask of " + demangled(*board)});
            }
        }
        for (const Text& t : scene.texts) {
            if (undimmed(*t.node, t.order)) {
                out.push_back({"above-mask", nameOf(t) + " lies undimmed above the mask of " + demangled(*board)});
            }
        }
    }

    for (const Node* node : scene.cutAtStart) {
        out.push_back({"list-top", nameOfPicture(*node) + " is cut by the top of its list, which stands at its start"});
    }

    for (const Control& c : scene.controls) {
        const Rect& s = scene.screen_;
        if (!c.byScreen || c.bounds.intersection(s).empty()) continue;
        if (c.bounds.width >= s.width * 0.9 && c.bounds.height >= s.height * 0.9) continue;  // a mask or a backdrop
        if (!containsRect(s, c.bounds, 1)) {
            out.push_back({"off-screen-control", nameOfPicture(*c.node) + " lies partly off the screen"});
        }
    }
    return out;
}

std::optional<double> contrastOf(display::Stage& stage, const platform::Bitmap& frame,
                                 const std::function<platform::Bitmap()>& redrawWithoutTexts, const std::string& text) {
    Contents scene(stage);
    const platform::Bitmap without = behindTexts(scene, redrawWithoutTexts);
    if (without.width != frame.width || without.height != frame.height) return std::nullopt;
    for (const Text* t : shownTexts(stage, scene, frame, without)) {
        if (t->text == text && !t->under)
            return strokeContrast(toPixels(stage, t->ink.intersection(t->clip), frame), frame, without);
    }
    return std::nullopt;
}

std::vector<Finding> unexcused(const std::string& shot, std::vector<Finding> findings) {
    std::erase_if(findings, [&](const Finding& f) {
        return std::any_of(allowed().begin(), allowed().end(), [&](const Allowed& a) {
            return f.check == a.check && shot.find(a.shot) != std::string::npos &&
                   f.what.find(a.finding) != std::string::npos;
        });
    });
    // One line for each distinct finding.
    std::sort(findings.begin(), findings.end(),
              [](const Finding& a, const Finding& b) { return std::tie(a.check, a.what) < std::tie(b.check, b.what); });
    findings.erase(
        std::unique(findings.begin(), findings.end(),
                    [](const Finding& a, const Finding& b) { return a.check == b.check && a.what == b.what; }),
        findings.end());
    return findings;
}

}  // namespace shot_checks

double Journey::contrastOf(const std::string& text) {
    const platform::Bitmap picture = stage().shot();
    const std::optional<double> ratio = shot_checks::contrastOf(
        stage(), picture, [this] { return stage().shot(); }, text);
    if (!ratio) stop("no uncovered text \"" + text + "\" shows");
    return *ratio;
}

void Journey::lookAtShot(const std::string& name, const platform::Bitmap& picture) {
    using namespace shot_checks;
    const std::vector<Finding> findings = unexcused(name, inspect(stage(), picture, [this] { return stage().shot(); }));
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string where = test ? std::string(test->test_suite_name()) + "." + test->name() : "";
    const char* dir = std::getenv("LASTLANE_SHOTS");
    std::ofstream log;
    if (dir && *dir && !findings.empty()) log.open(fs::path(dir) / "shot-checks.txt", std::ios::app);
    std::string failures;
    for (const Finding& f : findings) {
        const std::string line = "shot check [" + f.check + "] " + name + ": " + f.what;
        if (log) log << line << "  | " << where << "\n";
        if (isFailing(f.check)) {
            failures += line + "\n";
        } else {
            std::fprintf(stderr, "%s (reporting)\n", line.c_str());
        }
    }
    if (!failures.empty()) stop(failures);
}
