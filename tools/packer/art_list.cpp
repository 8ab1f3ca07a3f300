/*
 * Turns the text of an art list into checked rows, one for each picture. readArtList drops a
 * trailing carriage return, has splitColumns cut the line into six fields, and then checks those
 * fields from left to right. The first bad line throws with its path and line number, so a caller
 * gets the whole list or nothing.
 */
#include "packer/art_list.h"

#include <charconv>
#include <sstream>

#include "packer/styles.h"

namespace pack {

std::vector<std::string> splitColumns(const std::string& line, size_t columns) {
    std::vector<std::string> out;
    size_t pos = 0;
    while (out.size() < columns) {
        pos = line.find_first_not_of(" \t", pos);
        if (pos == std::string::npos) break;
        // The last field runs to the final non-blank, so blanks inside a label survive: "Play  now
        // " becomes "Play  now".
        if (out.size() + 1 == columns) {
            size_t end = line.find_last_not_of(" \t\r");
            out.push_back(line.substr(pos, end + 1 - pos));
            break;
        }
        size_t end = line.find_first_of(" \t", pos);
        if (end == std::string::npos) end = line.size();
        out.push_back(line.substr(pos, end - pos));
        pos = end;
    }
    return out;
}

bool parseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    const char* begin = text.data();
    auto [p1, e1] = std::from_chars(begin, begin + x, width);
    auto [p2, e2] = std::from_chars(begin + x + 1, begin + text.size(), height);
    // from_chars stops at the first character it can't use and still reports success, so the end
    // pointers are compared too: "64x32px" reads 32 but stops at "px" and fails. Width and height
    // may already be overwritten when this returns false.
    return e1 == std::errc() && e2 == std::errc() && p1 == begin + x && p2 == begin + text.size() && width >= 1 &&
           height >= 1 && width <= 4096 && height <= 4096;
}

std::vector<ArtRow> readArtList(const std::string& path, const std::string& text) {
    std::vector<ArtRow> rows;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank lines and comments are skipped, so that messages give the line's
        // place in the file.
        ++number;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const auto columns = splitColumns(line, 6);
        if (columns.empty() || columns[0].starts_with("#")) continue;
        if (columns.size() < 6)
            throw ContentError(path, number, "expected six columns: atlas file size style glyph label");
        ArtRow row;
        row.source = path, row.line = number, row.text = line;
        // When the name below has no slash, rfind gives npos and adding 1 wraps to 0, so the whole
        // name is searched for a dot. In "ui.v2/main" the folder's dot doesn't count, and the
        // result is "ui.v2/main.apj".
        row.atlas = columns[0] == "-" ? "" : columns[0];
        // An atlas named without its extension is an ".apj", as screens name their atlases.
        if (!row.atlas.empty() && row.atlas.find('.', row.atlas.rfind('/') + 1) == std::string::npos)
            row.atlas += ".apj";
        row.file = columns[1];
        if (!row.atlas.empty() && !row.atlas.ends_with(".apj") && !row.atlas.ends_with(".aupj"))
            throw ContentError(path, number, "an atlas url ends in .apj or .aupj: " + row.atlas);
        if (!row.file.ends_with(".png") && !row.file.ends_with(".jpg"))
            throw ContentError(path, number, "a picture ends in .png or .jpg: " + row.file);
        // A picture of its own at the package root is the splash alone; any other needs its folder.
        if (row.atlas.empty() && row.file.find('/') == std::string::npos && row.file != "DefaultAndroid.png")
            throw ContentError(path, number, "a picture of its own needs its folder: " + row.file);
        if (!parseSize(columns[2], row.width, row.height))
            throw ContentError(path, number, "bad size \"" + columns[2] + "\" (WxH, 1 to 4096)");
        // Only the first colon splits: "a:b:c" gives style "a" and variant "b:c".
        const size_t colon = columns[3].find(':');
        row.style = columns[3].substr(0, colon);
        row.variant = colon == std::string::npos ? "" : columns[3].substr(colon + 1);
        if (!isStyle(row.style)) throw ContentError(path, number, "unknown style \"" + row.style + "\"");
        row.glyph = columns[4] == "-" ? "" : columns[4];
        row.label = columns[5] == "-" ? "" : columns[5];
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace pack
