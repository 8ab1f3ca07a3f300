#pragma once
// The whole pack: reads every list under content/, and writes each output whose inputs changed since the last run.
//
// Lists, found in any folder of content/ (one of each kind per feature folder):
//   art.txt     pictures and atlases (see art_list.h)
//   sheets.txt  url  images  WxH  x,y  style  label         sprite sheets (".cconfig")
//   roles.txt   id  kind  look                              role skeletons "role/c<id>.fca"
//   sounds.txt  id  kind  seconds  notes...                 "sound/<id>.mp3"
//   font.txt    table URL WxH | scan FOLDERS... | copy URL PATH   the bitmap font and the font file
//   NAME.tsv    a data table, written as "txt/NAME.txb" with CR LF rows
#include <filesystem>
#include <string>
#include <vector>

#include "packer/art_list.h"

namespace pack {

struct PackOptions {
    std::filesystem::path content;
    std::filesystem::path out;
    bool quiet = false;
};

struct PackResult {
    int written = 0;
    int unchanged = 0;
    int removed = 0;
};

// Throws ContentError (naming the file and line) for a bad entry, std::runtime_error for anything else.
PackResult runPack(const PackOptions& options);

// A data table's text with CR LF rows; throws ContentError on a row with more cells than columns or an empty row
// before the last.
std::string tableText(const std::string& path, const std::string& source);

}  // namespace pack
