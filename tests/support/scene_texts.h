#pragma once
// What a screen or board shows, read from the scene as a player reads it: the text fields under a node that are
// shown, in the order the scene holds them, and the pictures beside them. Gmock's matchers then ask for whole texts,
// which shows() cannot.
#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "display/container.h"
#include "display/image.h"
#include "display/node.h"
#include "support/journey.h"

inline std::vector<std::string> textsUnder(display::Node& root) {
    std::vector<std::string> texts;
    forEachShown(root, [&](display::Node& node) {
        if (std::string text = textOf(node); !text.empty()) texts.push_back(std::move(text));
    });
    return texts;
}

// How many of the shown texts under a node contain this part.
inline size_t countTextsUnder(display::Node& root, const std::string& part) {
    const std::vector<std::string> texts = textsUnder(root);
    return static_cast<size_t>(std::count_if(texts.begin(), texts.end(),
                                             [&](const std::string& t) { return t.find(part) != std::string::npos; }));
}

// The first shown text under a node that the test accepts, or "" when none does. (No std::regex: GCC's flow analysis
// under the sanitizers reports its inner states as maybe uninitialized.)
inline std::string textUnderMatching(display::Node& root, const std::function<bool(const std::string&)>& accepts) {
    for (const std::string& text : textsUnder(root))
        if (accepts(text)) return text;
    return "";
}

// A count of digits at `at`, of `least` to `most` of them; moves `at` past them.
inline bool digitsAt(const std::string& text, size_t& at, size_t least, size_t most) {
    size_t n = 0;
    while (at < text.size() && n < most && std::isdigit(static_cast<unsigned char>(text[at]))) ++at, ++n;
    return n >= least;
}

// A shown picture of this file (its name or the end of its url) in the group that holds the shown text: the dot on
// the tab that reads so.
inline bool pictureBesideText(display::Node& root, const std::string& text, const std::string& file) {
    bool found = false;
    forEachShown(root, [&](display::Node& node) {
        if (found || textOf(node) != text || !node.parent()) return;
        forEachShown(*node.parent(),
                     [&](display::Node& near) { found = found || pictureFileOf(near).ends_with(file); });
    });
    return found;
}

// How many shown pictures under a node are of this file: its whole name, or its url's last part. ("0.png" is
// not "icon30.png".)
inline size_t countPicturesUnder(display::Node& root, const std::string& file) {
    size_t shown = 0;
    forEachShown(root, [&](display::Node& node) {
        const std::string of = pictureFileOf(node);
        shown += of == file || of.ends_with("/" + file);
    });
    return shown;
}

// How many shown flat quads under a node are smaller than the screen: the panels and buttons of a board drawn by
// hand rather than from the board kit's pictures (a dim sheet over the whole screen is not one).
inline size_t countFlatPanelsUnder(display::Node& root, double screenWidth) {
    size_t flat = 0;
    forEachShown(root, [&](display::Node& node) {
        auto* quad = dynamic_cast<display::Quad*>(&node);
        if (quad && !dynamic_cast<display::Image*>(&node)) flat += quad->quadWidth() < screenWidth;
    });
    return flat;
}

// An exported control that exists and is not hidden.
inline bool nodeShown(const display::Node* node) {
    return node && node->visible();
}

// A running countdown as the screens show it, the whole text: hours, minutes and seconds.
inline bool COUNTDOWN(const std::string& text) {
    size_t at = 0;
    if (!digitsAt(text, at, 1, std::string::npos) || at >= text.size() || text[at++] != ':') return false;
    if (!digitsAt(text, at, 2, 2) || at >= text.size() || text[at++] != ':') return false;
    return digitsAt(text, at, 2, 2) && at == text.size();
}

// The first shown text field under a node that reads exactly so, or null.
inline display::Node* textNodeUnder(display::Node& root, const std::string& text) {
    display::Node* found = nullptr;
    forEachShown(root, [&](display::Node& node) {
        if (!found && textOf(node) == text) found = &node;
    });
    return found;
}

// A board's page, in the board's own space or another's: the largest shown picture on it.
inline display::Rect pageUnder(display::Node& board, const display::Node* space = nullptr) {
    display::Rect page;
    forEachShown(board, [&](display::Node& node) {
        if (!dynamic_cast<display::Image*>(&node)) return;
        const display::Rect r = node.boundsIn(space ? space : &board);
        if (r.width * r.height > page.width * page.height) page = r;
    });
    return page;
}

// How far below the lowest of a board's parts its page ends (the page itself, and what overhangs it, left out).
inline double roomBelowParts(display::Container& board) {
    const display::Rect page = pageUnder(board);
    double lowest = 0;
    for (const Ref<display::Node>& part : board.children()) {
        const display::Rect r = part->boundsIn(&board);
        if (part->visible() && r.bottom() < page.bottom() - 0.5) lowest = std::max(lowest, r.bottom());
    }
    return page.bottom() - lowest;
}
