#pragma once
// What a screen or board shows, read from the scene as a player reads it: the text fields under a node that are
// shown, in the order the scene holds them, and the pictures beside them. Gmock's matchers then ask for whole texts,
// which shows() cannot.
#include <algorithm>
#include <regex>
#include <string>
#include <utility>
#include <vector>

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

// The first shown text under a node that matches the whole pattern, or "" when none does.
inline std::string textUnderMatching(display::Node& root, const std::string& pattern) {
    const std::regex whole(pattern);
    for (const std::string& text : textsUnder(root))
        if (std::regex_match(text, whole)) return text;
    return "";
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

// An exported control that exists and is not hidden.
inline bool nodeShown(const display::Node* node) {
    return node && node->visible();
}

// A running countdown as the screens show it: hours, minutes and seconds.
inline const std::string COUNTDOWN = "[0-9]+:[0-9]{2}:[0-9]{2}";
