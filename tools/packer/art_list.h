#pragma once
// The art lists of content/: one picture a line,
//     atlas  file  size  style[:variant]  glyph  label
// where atlas is the ".apj" or ".aupj" url the picture goes into (".apj" when it has no extension; "-" for a
// picture file of its own, whose url is
// then the file column), size is WxH, and glyph and label are "-" when absent. The label is the rest of the line.
// Blank lines and lines starting with "#" are skipped.
#include <stdexcept>
#include <string>
#include <vector>

namespace pack {

// An error in a content file, reported as "file:line: message".
class ContentError : public std::runtime_error {
  public:
    ContentError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": " + message) {}
};

struct ArtRow {
    std::string source;  // the list's path, for messages
    int line = 0;
    std::string text;   // the line as written, part of the output's hash
    std::string atlas;  // "" for a picture of its own
    std::string file;
    int width = 0, height = 0;
    std::string style, variant;
    std::string glyph, label;
};

// One line of a content file split at blanks: at most `columns` fields, the last taking the rest of the line.
std::vector<std::string> splitColumns(const std::string& line, size_t columns);
// "WxH" with both sides from 1 to 4096; false otherwise.
bool parseSize(const std::string& text, int& width, int& height);

// Reads one art list; throws ContentError on a bad line.
std::vector<ArtRow> readArtList(const std::string& path, const std::string& text);

}  // namespace pack
