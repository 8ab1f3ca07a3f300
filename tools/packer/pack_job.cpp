/*
 * Turns the lists and tables of the content folder into a plan of output files and brings the
 * output folder up to date with it. runPack first hands the known files to the plan functions,
 * which check the lines and add a Job per output to the shared Plan; nothing is drawn or encoded
 * yet, so a bad line found here stops the run before an output is touched. It then compares each
 * job's hash with the one in the state file, calls make where they differ or the file is gone, and
 * removes recorded outputs that the plan no longer has.
 */
#include "packer/pack_job.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "packer/canvas.h"
#include "packer/file_writers.h"
#include "packer/glyph_font.h"
#include "packer/roles.h"
#include "packer/sounds.h"
#include "packer/sprite_sheets.h"
#include "packer/styles.h"

namespace pack {
namespace fs = std::filesystem;
namespace {

// Lies in the output folder, with one line per output: the hash, a space, the url.
constexpr const char* STATE_FILE = ".pack-state";

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Passing an earlier result as hash continues from it, so that several texts can be chained into
// one value.
uint64_t fnv(std::string_view data, uint64_t hash = 0xCBF29CE484222325ull) {
    for (unsigned char c : data) hash = (hash ^ c) * 0x100000001B3ull;
    return hash;
}

std::string hex(uint64_t v) {
    char buffer[17];
    std::snprintf(buffer, sizeof buffer, "%016llx", static_cast<unsigned long long>(v));
    return buffer;
}

// Writes beside the target and renames, so an interrupted write leaves the old file in place. The
// inner block closes the stream before the rename.
void writeAtomically(const fs::path& path, const Bytes& bytes) {
    fs::create_directories(path.parent_path());
    const fs::path temporary = path.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
        if (!out) throw std::runtime_error("cannot write " + temporary.string());
    }
    fs::rename(temporary, path);
}

// make runs after the plan functions have returned, so it has to hold copies of what it uses.
// Whatever changes its bytes must show in recipe, or runPack keeps the old output.
struct Job {
    std::string source;  // "file:line" that asked for it
    std::string recipe;  // everything the output depends on besides the packer itself
    std::function<Bytes()> make;
};

class Plan {
  public:
    void add(const std::string& url, Job job) {
        // The url is joined to the output folder, so a leading slash or a parent step would lead
        // out of it. Two dots are refused anywhere, even in a name like a..b.
        if (url.empty() || url.front() == '/' || url.find("..") != std::string::npos ||
            url.find('\\') != std::string::npos)
            throw std::runtime_error(job.source + ": not a package path: " + url);
        auto [it, fresh] = jobs.emplace(url, std::move(job));
        // emplace leaves the first job in place, so the message names the entry that came first.
        if (!fresh) throw std::runtime_error(it->second.source + " and another entry both write " + url);
    }
    std::map<std::string, Job> jobs;
};

// Blank lines and lines whose first visible character is # are dropped but still counted: an entry
// after two comment lines keeps the number 3, which error messages and job sources show.
std::vector<std::pair<int, std::string>> contentLines(const std::string& text) {
    std::vector<std::pair<int, std::string>> out;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        const size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        out.emplace_back(number, line);
    }
    return out;
}

int parseNumber(const std::string& path, int line, const std::string& text, int low, int high, const char* what) {
    size_t used = 0;
    int value = 0;
    try {
        value = std::stoi(text, &used);
    } catch (const std::exception&) {
        used = 0;
    }
    // stoi stops at the first foreign character, so 12x uses 2 of its 3 characters and is refused.
    // A number too large for int lands in the catch, where used = 0 has the same effect.
    if (used != text.size() || value < low || value > high)
        throw ContentError(path, line, std::string("bad ") + what + " \"" + text + "\"");
    return value;
}

// --- pictures and atlases ---------------------------------------------------------------------------------------

Bytes drawRow(const ArtRow& row) {
    Canvas canvas(row.width, row.height);
    try {
        drawArt(canvas, row);
    } catch (const ContentError&) {
        throw;
    } catch (const std::exception& e) {
        throw ContentError(row.source, row.line, e.what());
    }
    return canvas.png();
}

// Rows without an atlas become pictures of their own; the others are gathered by atlas first,
// since one job has to draw all pieces of an atlas. The row order is kept and goes into the
// recipe, so moving a row repacks its atlas too.
void planArt(Plan& plan, const std::vector<ArtRow>& rows) {
    std::map<std::string, std::vector<ArtRow>> atlases;
    for (const ArtRow& row : rows) {
        if (row.atlas.empty()) {
            plan.add(row.file, {row.source + ":" + std::to_string(row.line), row.text,
                                [row] { return pictureFile(drawRow(row)); }});
        } else {
            auto& list = atlases[row.atlas];
            // Frames are listed by file name, so a name may occur once per atlas; another atlas
            // may use it again.
            for (const ArtRow& other : list)
                if (other.file == row.file)
                    throw ContentError(
                        row.source, row.line,
                        row.file + " is already in " + row.atlas + " at line " + std::to_string(other.line));
            list.push_back(row);
        }
    }
    for (auto& [url, list] : atlases) {
        std::string recipe;
        for (const ArtRow& row : list) recipe += row.text + "\n";
        plan.add(url, {list.front().source + ":" + std::to_string(list.front().line), recipe, [url, list] {
                           std::vector<std::pair<int, int>> sizes;
                           for (const ArtRow& row : list) sizes.emplace_back(row.width, row.height);
                           // places[k] belongs to sizes[k], and so to list[k]; the loop below
                           // counts on the three having the same order.
                           const PackedBin bin = packRectangles(sizes);
                           Canvas atlas(bin.width, bin.height);
                           std::vector<FramePlace> frames;
                           for (size_t k = 0; k < list.size(); ++k) {
                               Canvas piece(list[k].width, list[k].height);
                               try {
                                   drawArt(piece, list[k]);
                               } catch (const std::exception& e) {
                                   throw ContentError(list[k].source, list[k].line, e.what());
                               }
                               atlas.paste(piece, bin.places[k].first, bin.places[k].second);
                               frames.push_back({list[k].file, bin.places[k].first, bin.places[k].second, list[k].width,
                                                 list[k].height});
                           }
                           const bool large = url.ends_with(".aupj");
                           try {
                               // The length_error comes from lengthPrefixed, when the JSON
                               // outgrows the two length bytes; the .aupj form does not go through
                               // it.
                               return atlasFile(frames, atlas.png(), large);
                           } catch (const std::length_error&) {
                               throw ContentError(list.front().source, list.front().line,
                                                  url + ": the frame list needs more than 65,535 bytes; use .aupj");
                           }
                       }});
    }
}

// --- sheets, roles, sounds, tables --------------------------------------------------------------------------------

void planSheets(Plan& plan, const std::string& path, const std::string& text) {
    for (const auto& [line, content] : contentLines(text)) {
        const auto c = splitColumns(content, 6);
        if (c.size() < 6) throw ContentError(path, line, "expected: url images WxH[@scale] x,y style label");
        SheetSpec item;
        item.url = c[0];
        if (!item.url.ends_with(".cconfig")) throw ContentError(path, line, "a sprite sheet url ends in .cconfig");
        item.images = parseNumber(path, line, c[1], 1, 200, "image count");
        // "WxH@S": the box, and the scale that the sheet carries for its clip.
        const size_t at = c[2].find('@');
        if (at != std::string::npos) {
            char* end = nullptr;
            const std::string scale = c[2].substr(at + 1);
            const double value = std::strtod(scale.c_str(), &end);
            // strtod must have read to the end, so 1.5x is refused. The range test is negated
            // because NaN fails every comparison and would slip through value <= 0 || value > 8.
            if (scale.empty() || *end != '\0' || !(value > 0 && value <= 8))
                throw ContentError(path, line, "bad sheet scale " + scale + " (above 0, at most 8)");
            item.scale = value;
        }
        // Without an @, at is npos and substr takes the whole column. The box has to be known
        // before the origin, whose limits it sets: in a 64x48 box the origin 32,48 passes, as the
        // far edge counts as inside.
        if (!parseSize(c[2].substr(0, at), item.boxWidth, item.boxHeight))
            throw ContentError(path, line, "bad box size " + c[2]);
        const size_t comma = c[3].find(',');
        if (comma == std::string::npos) throw ContentError(path, line, "bad origin " + c[3] + " (x,y)");
        item.originX = parseNumber(path, line, c[3].substr(0, comma), 0, item.boxWidth, "origin x");
        item.originY = parseNumber(path, line, c[3].substr(comma + 1), 0, item.boxHeight, "origin y");
        item.style = c[4];
        if (!isSheetStyle(item.style)) throw ContentError(path, line, "unknown sheet style \"" + item.style + "\"");
        item.label = c[5] == "-" ? "" : c[5];
        const std::string source = path + ":" + std::to_string(line);
        // The whole line is the recipe, so an edit of any column repacks the sheet. item is copied
        // into the job, as it ends with this turn of the loop.
        plan.add(item.url, {source, content, [item, path, line] {
                                try {
                                    return buildSpriteSheet(item);
                                } catch (const std::exception& e) {
                                    throw ContentError(path, line, e.what());
                                }
                            }});
    }
}

// Role 12 goes to role/c12.fca, so an id used twice collides in Plan::add. The fourth column may
// be missing, and sizePercent then keeps the default of RoleSpec.
void planRoles(Plan& plan, const std::string& path, const std::string& text) {
    for (const auto& [line, content] : contentLines(text)) {
        const auto c = splitColumns(content, 4);
        if (c.size() < 3) throw ContentError(path, line, "expected: id kind look [size %]");
        RoleSpec item;
        item.id = parseNumber(path, line, c[0], 1, 999999999, "role id"), item.kind = c[1], item.look = c[2];
        if (c.size() == 4) item.sizePercent = parseNumber(path, line, c[3], 50, 300, "size in per cent");
        if (!isRoleLook(item.kind, item.look))
            throw ContentError(path, line, "unknown role look \"" + item.kind + " " + item.look + "\"");
        plan.add("role/c" + std::to_string(item.id) + ".fca",
                 {path + ":" + std::to_string(line), content,
                  [item] { return skeletonFile(roleConfig(item), buildRole(item)); }});
    }
}

void planSounds(Plan& plan, const std::string& path, const std::string& text) {
    for (const auto& [line, content] : contentLines(text)) {
        std::istringstream words(content);
        std::vector<std::string> c;
        for (std::string w; words >> w;) c.push_back(w);
        if (c.size() < 3) throw ContentError(path, line, "expected: id kind seconds notes...");
        SoundSpec item;
        item.id = parseNumber(path, line, c[0], 0, 999999, "sound id"), item.kind = c[1];
        if (!isSoundKind(item.kind)) throw ContentError(path, line, "unknown sound kind \"" + item.kind + "\"");
        try {
            item.seconds = std::stod(c[2]);
        } catch (const std::exception&) {
            // Zero fails the range check below, so a text that is no number ends in the same
            // message as a length out of range.
            item.seconds = 0;
        }
        if (!(item.seconds > 0 && item.seconds <= 60)) throw ContentError(path, line, "bad length \"" + c[2] + "\"");
        item.notes.assign(c.begin() + 3, c.end());
        for (const std::string& note : item.notes)
            if (!isNoteName(note)) throw ContentError(path, line, "bad note \"" + note + "\"");
        if (item.kind == "music" && (item.notes.empty() || item.notes.front() == "-"))
            throw ContentError(path, line, "music needs notes, starting with one that sounds");
        // Both calls must name the same sample rate, or the sound would play at another speed and
        // pitch.
        plan.add("sound/" + std::to_string(item.id) + ".mp3", {path + ":" + std::to_string(line), content, [item] {
                                                                   return encodeMp3(synthesise(item, 44100), 44100);
                                                               }});
    }
}

void scanCharacters(const fs::path& folder, std::vector<char32_t>& into) {
    if (!fs::is_directory(folder))
        throw std::runtime_error("no folder " + folder.string() + " to take characters from");
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.file_size() < (4u << 20)) files.push_back(entry.path());
    // Directory iteration has no fixed order. The order of the characters decides which of them
    // find room and is part of the font's recipe, so without sorting the font could change while
    // the texts stay the same.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) collectCharacters(readFile(file), into);
}

// A copy line adds its job at once, while table and scan lines only collect. The font itself is
// planned after the last line, so a scan may stand before or after the table line.
void planFont(Plan& plan, const fs::path& root, const std::string& path, const std::string& text) {
    std::string tableUrl;
    int width = 0, height = 0;
    std::vector<char32_t> extra;
    std::string scanned;
    for (const auto& [line, content] : contentLines(text)) {
        std::istringstream words(content);
        std::vector<std::string> c;
        for (std::string w; words >> w;) c.push_back(w);
        if (c[0] == "table" && c.size() == 3) {
            tableUrl = c[1];
            if (!tableUrl.ends_with(".tbm") || !parseSize(c[2], width, height))
                throw ContentError(path, line, "expected: table URL.tbm WxH");
        } else if (c[0] == "scan" && c.size() >= 2) {
            for (size_t k = 1; k < c.size(); ++k) {
                try {
                    scanCharacters(root / c[k], extra);
                } catch (const std::exception& e) {
                    throw ContentError(path, line, e.what());
                }
                scanned += c[k] + " ";
            }
        } else if (c[0] == "copy" && c.size() == 3) {
            // A relative path is the repository's, like the scanned folders.
            const fs::path from = fs::path(c[2]).is_absolute() ? fs::path(c[2]) : root / c[2];
            if (!fs::is_regular_file(from)) throw ContentError(path, line, "missing file " + c[2]);
            // Size and time of change stand for the contents, so that a large file need not be
            // read just to see that it is unchanged.
            const std::string recipe = c[2] + " " + std::to_string(fs::file_size(from)) + " " +
                                       std::to_string(fs::last_write_time(from).time_since_epoch().count());
            plan.add(c[1], {path + ":" + std::to_string(line), recipe, [from] {
                                const std::string bytes = readFile(from);
                                return Bytes(bytes.begin(), bytes.end());
                            }});
        } else {
            throw ContentError(path, line, "expected: table URL WxH, scan FOLDER..., or copy URL PATH");
        }
    }
    // A list without a table line makes no font; its copies are planned already.
    if (tableUrl.empty()) return;
    const std::vector<char32_t> characters = glyphCharacters(extra);
    std::string recipe = tableUrl + " " + std::to_string(width) + "x" + std::to_string(height) + "\n";
    // The recipe holds the characters and not the scanned files: an edit there repacks the font
    // only if it changes which characters turn up or the order in which they first do.
    for (char32_t c : characters) recipe += std::to_string(uint32_t(c)) + ",";
    plan.add(tableUrl, {path, recipe, [characters, width, height] {
                            const GlyphFont font = buildGlyphFont(characters, width, height);
                            if (font.dropped)
                                std::fprintf(stderr, "lastlane-pack: %zu characters found no room in the bitmap font\n",
                                             font.dropped);
                            return glyphTableFile(font.glyphs, font.picture);
                        }});
}

}  // namespace

// Rows may have fewer cells than the header, but not more: under a header of two columns a row of
// one cell passes and a row of three is refused. Empty rows at the end are dropped, while one in
// the middle is an error. As rows holds each line up to the end of the table, k + 1 is the line
// number.
std::string tableText(const std::string& path, const std::string& source) {
    std::vector<std::string> rows;
    std::istringstream in(source);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        rows.push_back(line);
    }
    while (!rows.empty() && rows.back().empty()) rows.pop_back();
    if (rows.empty() || rows[0].empty()) throw ContentError(path, 1, "a table starts with its column names");
    const size_t columns = size_t(std::count(rows[0].begin(), rows[0].end(), '\t')) + 1;
    std::string out;
    for (size_t k = 0; k < rows.size(); ++k) {
        if (rows[k].empty()) throw ContentError(path, int(k + 1), "an empty row inside a table");
        if (size_t(std::count(rows[k].begin(), rows[k].end(), '\t')) + 1 > columns)
            throw ContentError(path, int(k + 1), "more cells than the table has columns");
        out += rows[k] + "\r\n";
    }
    return out;
}

PackResult runPack(const PackOptions& options) {
    if (!fs::is_directory(options.content)) throw std::runtime_error("no content folder " + options.content.string());
    const fs::path root = fs::absolute(options.content).lexically_normal().parent_path();
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(options.content))
        if (entry.is_regular_file()) files.push_back(entry.path());
    // Fixes the order of the rows in an atlas and which error is met first, as directory iteration
    // gives no order.
    std::sort(files.begin(), files.end());

    Plan plan;
    std::vector<ArtRow> art;
    for (const fs::path& file : files) {
        const std::string name = file.filename().string(), path = file.string();
        if (name == "art.txt") {
            auto rows = readArtList(path, readFile(file));
            art.insert(art.end(), rows.begin(), rows.end());
        } else if (name == "sheets.txt") {
            planSheets(plan, path, readFile(file));
        } else if (name == "roles.txt") {
            planRoles(plan, path, readFile(file));
        } else if (name == "sounds.txt") {
            planSounds(plan, path, readFile(file));
        } else if (name == "font.txt") {
            planFont(plan, root, path, readFile(file));
        } else if (file.extension() == ".tsv") {
            const std::string text = tableText(path, readFile(file));
            // The folder is not part of the url, so two tables of one name in different folders
            // collide in Plan::add.
            plan.add("txt/" + file.stem().string() + ".txb", {path, text, [text] { return packedTextFile(text); }});
        }
    }
    // Comes after the loop, as the rows of one atlas can stand in several art.txt files.
    planArt(plan, art);

    // Outputs depend on the packer too: a rebuilt packer repacks everything.
    const uint64_t tool = fnv(readFile("/proc/self/exe"));
    std::map<std::string, std::string> previous, next;
    // Without a state file, previous stays empty and everything is packed.
    if (std::ifstream state{options.out / STATE_FILE}) {
        std::string hash, url;
        while (state >> hash >> url) previous[url] = hash;
    }
    PackResult result;
    for (const auto& [url, job] : plan.jobs) {
        // The packer's own hash, the url and the recipe form one chain, so a change in one of them
        // leads to a new hash.
        const std::string hash = hex(fnv(job.recipe, fnv(url, tool)));
        const fs::path target = options.out / url;
        auto it = previous.find(url);
        // An equal hash is not enough: an output deleted by hand has to be made again.
        if (it != previous.end() && it->second == hash && fs::is_regular_file(target)) {
            next[url] = hash;
            ++result.unchanged;
            continue;
        }
        writeAtomically(target, job.make());
        next[url] = hash;
        ++result.written;
        if (!options.quiet) std::printf("packed %s\n", url.c_str());
        // Record progress as it goes, so that an error later keeps what is done.
        std::ofstream state(options.out / STATE_FILE, std::ios::trunc);
        for (const auto& [u, h] : next) state << h << " " << u << "\n";
        // Planned outputs that the loop has not reached keep their old hash, so that after an
        // error the next run can still find them unchanged.
        for (const auto& [u, h] : previous)
            if (!next.count(u) && plan.jobs.count(u)) state << h << " " << u << "\n";
    }
    // Goes by the state file, so files that the packer did not record stay in the folder. With the
    // error code, remove does not throw; it returns false for a file already gone, which is then
    // not counted.
    for (const auto& [url, hash] : previous) {
        if (plan.jobs.count(url)) continue;
        std::error_code ignored;
        if (fs::remove(options.out / url, ignored)) ++result.removed;
    }
    // If the loop wrote nothing, the folder may not exist yet.
    fs::create_directories(options.out);
    // Needed even when nothing was packed, since outputs that left the plan must leave the list
    // too.
    std::ofstream state(options.out / STATE_FILE, std::ios::trunc);
    for (const auto& [url, hash] : next) state << hash << " " << url << "\n";
    return result;
}

}  // namespace pack
