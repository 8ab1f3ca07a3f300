// The sample content as packed into the package by ./test: the shared library, the bitmap font and the roles
// hold what the client relies on.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include "display/skeleton/skeleton_data.h"
#include "framework/resources/max_rects_bin_pack.h"
#include "framework/resources/resource_container.h"
#include "gtest/gtest.h"
#include "packer/glyph_font.h"
#include "packer/png_read.h"
#include "packer/role_preview.h"
#include "platform/utf8_text.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

fs::path package() {
    const char* dir = std::getenv("LASTLANE_PACKAGE");
    if (!dir) throw std::runtime_error("LASTLANE_PACKAGE is not set: run through ./test");
    return dir;
}

TEST(Content, SharedLibraryHoldsItsPiecesInOrder) {
    auto atlas = readAtlas(readBytes(package() / "ui/game/preload/embedlib.apj"), false);
    ASSERT_TRUE(atlas);
    const std::vector<std::string> order = {
        "icon0.jpg",   "icon0.png",  "icon1.jpg",  "icon1.png",  "icon14.png", "icon113.png", "icon120.png",
        "icon15.png",  "icon16.png", "icon17.png", "icon2.png",  "icon20.png", "icon21.png",  "icon22.png",
        "icon232.png", "icon24.png", "icon3.png",  "icon4.png",  "icon45.png", "icon46.png",  "icon47.png",
        "icon48.png",  "icon7.png",  "icon5.png",  "icon6.png",  "icon70.png", "icon73.png",  "icon74.png",
        "icon75.png",  "icon12.png", "icon80.png", "icon8.png",  "icon10.png", "icon13.png",  "icon_lib0.png",
        "icon11.png",  "icon19.png", "icon18.png", "icon23.png", "icon25.png", "icon26.png"};
    std::vector<std::string> names;
    for (const AtlasFrame& f : atlas->frames) names.push_back(f.filename);
    EXPECT_EQ(names, order);

    auto frame = [&](const std::string& name) {
        for (const AtlasFrame& f : atlas->frames)
            if (f.filename == name) return f;
        return AtlasFrame{};
    };
    // Each stretched picture reaches past its tiled band, and strips have room for their cells.
    const std::tuple<const char*, int, int> atLeast[] = {
        {"icon45.png", 105, 63}, {"icon19.png", 105, 63}, {"icon18.png", 19, 19},    {"icon20.png", 51, 15},
        {"icon25.png", 51, 15},  {"icon23.png", 51, 15},  {"icon26.png", 21, 21},    {"icon15.png", 41, 41},
        {"icon22.png", 25, 22},  {"icon6.png", 31, 24},   {"icon17.png", 41, 1},     {"icon0.png", 61, 1},
        {"icon0.jpg", 50, 4},    {"icon1.jpg", 50, 4},    {"icon12.png", 221, 17},   {"icon1.png", 100, 12},
        {"icon14.png", 100, 12}, {"icon13.png", 100, 12}, {"icon8.png", 14 * 13, 1}, {"icon_lib0.png", 14 * 15, 1},
        {"icon5.png", 87, 87},   {"icon7.png", 200, 1},
    };
    for (const auto& [name, w, h] : atLeast) {
        EXPECT_GE(frame(name).w, w) << name;
        EXPECT_GE(frame(name).h, h) << name;
    }

    auto picture = pack::decodePng(atlas->picture);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(framesInside(atlas->frames, picture->width, picture->height));
    // The colour blocks of the block picture, 16 x 16 at x = 17i + 1, y = 1.
    const AtlasFrame blocks = frame("icon12.png");
    const uint32_t expected[13] = {0xFF336F00, 0xFFFFCC00, 0x880D0E0E, 0xFFA1D000, 0x00000000, 0xFFEB2700, 0xFF4F2B0A,
                                   0x00000000, 0xFF0B74DF, 0xFFFFFFFF, 0x11000000, 0x88FF0000, 0x1E000000};
    for (int i = 0; i < 13; ++i)
        for (auto [dx, dy] : {std::pair{0, 0}, {15, 15}, {8, 8}}) {
            const uint32_t p = picture->at(blocks.x + 17 * i + 1 + dx, blocks.y + 1 + dy);
            const uint32_t a = expected[i] >> 24;
            EXPECT_NEAR(platform::alpha(p), a, 1) << "block " << i;
            if (a >= 0x80) {
                EXPECT_NEAR(platform::red(p), expected[i] >> 16 & 0xFF, 2) << "block " << i;
                EXPECT_NEAR(platform::green(p), expected[i] >> 8 & 0xFF, 2) << "block " << i;
                EXPECT_NEAR(platform::blue(p), expected[i] & 0xFF, 2) << "block " << i;
            }
        }
    // No piece is left empty.
    for (const AtlasFrame& f : atlas->frames) {
        int seen = 0;
        for (int y = f.y; y < f.y + f.h; ++y)
            for (int x = f.x; x < f.x + f.w; ++x) seen += platform::alpha(picture->at(x, y)) > 0;
        EXPECT_GT(seen, f.w * f.h / 10) << f.filename;
    }
}

// The world map's chapter list fades out at its ends: its edge picture is see-through where it meets the tiles and
// the list's colour at the list's end, not a dark bar over the first and last tile.
TEST(Content, TheChapterListsEdgeFadesFromClearToThePlate) {
    auto atlas = readAtlas(readBytes(package() / "ui/game/worldmap/worldmap_p.apj"), false);
    ASSERT_TRUE(atlas);
    auto picture = pack::decodePng(atlas->picture);
    ASSERT_TRUE(picture);
    const auto found = std::find_if(atlas->frames.begin(), atlas->frames.end(),
                                    [](const AtlasFrame& f) { return f.filename == "icn2.png"; });
    ASSERT_NE(found, atlas->frames.end());
    const AtlasFrame& f = *found;
    const int middle = f.x + f.w / 2;
    EXPECT_LT(platform::alpha(picture->at(middle, f.y)), 0x20);
    EXPECT_GT(platform::alpha(picture->at(middle, f.y + f.h - 1)), 0xD0);
    EXPECT_LT(platform::alpha(picture->at(middle, f.y + f.h / 2)), 0xA0);
}

// The light ink of a label drawn on a frame of an atlas, in points from the frame's corner.
struct LabelInk {
    int left = -1, right = -1, top = -1, bottom = -1;  // -1: no label drawn
    int width = 0, height = 0;                         // the frame's
};

LabelInk labelInk(const std::string& atlasFile, const std::string& frame) {
    LabelInk ink;
    auto atlas = readAtlas(readBytes(package() / atlasFile), false);
    EXPECT_TRUE(atlas) << atlasFile;
    if (!atlas) return ink;
    auto picture = pack::decodePng(atlas->picture);
    EXPECT_TRUE(picture) << atlasFile;
    const auto found = std::find_if(atlas->frames.begin(), atlas->frames.end(),
                                    [&](const AtlasFrame& f) { return f.filename == frame; });
    EXPECT_NE(found, atlas->frames.end()) << frame;
    if (!picture || found == atlas->frames.end()) return ink;
    const AtlasFrame& f = *found;
    ink.width = f.w, ink.height = f.h;
    for (int y = 0; y < f.h; ++y) {
        for (int x = 0; x < f.w; ++x) {
            const uint32_t p = picture->at(f.x + x, f.y + y);
            if (platform::alpha(p) <= 0x80 ||
                std::min({platform::red(p), platform::green(p), platform::blue(p)}) <= 0xC0)
                continue;
            if (ink.left < 0 || x < ink.left) ink.left = x;
            ink.right = std::max(ink.right, x);
            if (ink.top < 0) ink.top = y;
            ink.bottom = y;
        }
    }
    return ink;
}

// A panel's label keeps a margin at both ends: the sign-in board's "第 N 天" strip does not run its words into the
// strip's rounded ends.
TEST(Content, PanelLabelsKeepClearOfThePanelsEnds) {
    const LabelInk ink = labelInk("ui/game/icons/reg_p.apj", "icon3_reg.png");
    ASSERT_GE(ink.left, 0) << "no label drawn";
    EXPECT_GE(ink.left, 6);
    EXPECT_GE(ink.width - 1 - ink.right, 6);
}

// A button's label keeps a margin inside its face: the promotions board's "购买终身卡" shrinks rather than run up to
// the face's rim.
TEST(Content, ButtonLabelsKeepClearOfTheFacesEdges) {
    const LabelInk ink = labelInk("ui/game/icons/everydayRecharge_p.apj", "0.png");
    ASSERT_GE(ink.left, 0) << "no label drawn";
    EXPECT_GE(ink.left, 11);
    EXPECT_GE(ink.width - 1 - ink.right, 11);
}

// On a face narrower than it is high the margin follows the width: the combination screen's tabs, 50 x 100, keep
// their two characters readable, not shrunk to a dozen points by a margin meant for a wide button.
TEST(Content, ANarrowButtonsLabelStaysReadable) {
    for (const char* frame : {"icon9_synthesis.png", "icon10_synthesis.png"}) {
        const LabelInk ink = labelInk("ui/game/icons/synthesis.apj", frame);
        ASSERT_GE(ink.left, 0) << frame << ": no label drawn";
        EXPECT_GE(ink.bottom - ink.top + 1, 13) << frame << ": the label's height in points";
        EXPECT_GE(ink.left, 4) << frame;
        EXPECT_GE(ink.width - 1 - ink.right, 4) << frame;
    }
}

// A picture of an atlas in the package, cut out of the atlas picture.
std::optional<platform::Bitmap> atlasPicture(const std::string& atlasPath, const std::string& file) {
    auto atlas = readAtlas(readBytes(package() / atlasPath), false);
    if (!atlas) return std::nullopt;
    auto picture = pack::decodePng(atlas->picture);
    const auto found = std::find_if(atlas->frames.begin(), atlas->frames.end(),
                                    [&](const AtlasFrame& f) { return f.filename == file; });
    if (!picture || found == atlas->frames.end()) return std::nullopt;
    platform::Bitmap out(found->w, found->h, 0);
    for (int y = 0; y < found->h; ++y) {
        for (int x = 0; x < found->w; ++x) out.at(x, y) = picture->at(found->x + x, found->y + y);
    }
    return out;
}

bool lightPixel(uint32_t p) {
    return platform::alpha(p) >= 0x80 && std::min({platform::red(p), platform::green(p), platform::blue(p)}) >= 0xC0;
}

// The widest run of light pixels across any row of the columns [x0, x1), from its first light pixel to its last.
int widestLightRun(const platform::Bitmap& b, int x0, int x1) {
    int widest = 0;
    for (int y = 0; y < b.height; ++y) {
        int first = -1, last = -1;
        for (int x = x0; x < x1; ++x) {
            if (!lightPixel(b.at(x, y))) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first >= 0) widest = std::max(widest, last - first + 1);
    }
    return widest;
}

// A digit strip's figures fill their cells under a thin outline: owners set figures a whole cell apart, so a figure
// thinner than its cell reads as spaced out ("1 9 8元") and not as one number.
TEST(Content, DigitStripsFiguresFillTheirCells) {
    struct Case {
        const char* atlas;
        const char* file;
    } cases[] = {
        {"ui/game/preload/embedlib.apj", "icon_lib0.png"},            // bar digits, 15 x 22
        {"ui/game/preload/embedlib.apj", "icon8.png"},                // level digits, 13 x 18
        {"ui/game/icons/CumulativeRecharge_p.apj", "5.png"},          // amounts, 30 x 44
        {"ui/game/icons/AllFund_p.apj", "6.png"},                     // buyers, 37 x 44
        {"ui/game/icons/highLadder_p.apj", "icon84_highladder.png"},  // ranks, 24 x 32
    };
    for (const Case& c : cases) {
        auto strip = atlasPicture(c.atlas, c.file);
        ASSERT_TRUE(strip) << c.atlas << " " << c.file;
        const int cell = strip->width / 14;
        for (int figure : {0, 8}) {
            EXPECT_GE(widestLightRun(*strip, figure * cell, (figure + 1) * cell), cell * 0.6)
                << c.file << " figure " << figure << " in a cell of " << cell;
        }
    }
}

// The marks that icons lay small over a corner (出战, 已装备, 副将) write their word across the face.
TEST(Content, StatusTagsWriteTheirWordAtTheFacesHeight) {
    for (const char* file : {"icon46.png", "icon47.png", "icon48.png"}) {
        auto tag = atlasPicture("ui/game/preload/embedlib.apj", file);
        ASSERT_TRUE(tag) << file;
        int inkRows = 0;
        for (int y = 0; y < tag->height; ++y) {
            bool ink = false;
            for (int x = 0; x < tag->width; ++x) ink = ink || lightPixel(tag->at(x, y));
            inkRows += ink;
        }
        EXPECT_GE(inkRows, tag->height * 0.65) << file << ": the word's height against the face's " << tag->height;
    }
}

// The white panel is nine-sliced from its rows and columns 12 to 18, whose middle is tiled: a gradient there would
// repeat as bands down a long board (the arena's fight records).
TEST(Content, TheWhitePanelsTiledMiddleIsOneColour) {
    auto panel = atlasPicture("ui/game/preload/embedlib.apj", "icon18.png");
    ASSERT_TRUE(panel);
    const uint32_t centre = panel->at(15, 15);
    for (int y = 12; y < 18; ++y) {
        for (int x = 12; x < 18; ++x) EXPECT_EQ(panel->at(x, y), centre) << "at " << x << "," << y;
    }
}

TEST(Content, PreloadFilesArePresent) {
    for (const char* url : {"ui/login/bg.jpg", "ui/game/icons/icon23s.png"})
        EXPECT_TRUE(readPicture(readBytes(package() / url))) << url;
    auto sheet = readSpriteSheet(readBytes(package() / "effect/loadingClip.cconfig"));
    ASSERT_TRUE(sheet);
    for (const SheetFrame& f : sheet->description.f) {
        EXPECT_LE(f.a + f.w, 240);
        EXPECT_LE(f.b + f.h, 180);
    }
    EXPECT_TRUE(fs::is_regular_file(package() / "fonts/wqy-microhei.ttc"));
    auto sounds = readPackedText(readBytes(package() / "txt/magsound.txb"));
    ASSERT_TRUE(sounds);
    EXPECT_TRUE(sounds->starts_with("eff_id\tsound_id\r\n"));
}

TEST(Content, TheSwitchFacesAreWholeButtons) {
    // A switch stands alone on its board: each face is rounded and rimmed below as above, not a tab cut off flat.
    auto file = readPicture(readBytes(package() / "ui/game/icons/icon466.png"));
    ASSERT_TRUE(file);
    auto picture = pack::decodePng(*file);
    ASSERT_TRUE(picture);
    const int face = picture->width / 2, bottom = picture->height - 1;
    for (int left : {0, face}) {
        EXPECT_LT(platform::alpha(picture->at(left, bottom)), 64) << "the lower corner of the face at " << left;
        EXPECT_LT(platform::alpha(picture->at(left + face - 1, bottom)), 64) << "the face at " << left;
    }
}

TEST(Content, AWideButtonWritesItsWordBesideItsSignAtAReadableHeight) {
    // The login screen's agreement button, 100 x 50: under its sign the word would be about nine points high.
    auto file = readPicture(readBytes(package() / "ui/game/icons/icon643.png"));
    ASSERT_TRUE(file);
    auto picture = pack::decodePng(*file);
    ASSERT_TRUE(picture);
    int inkRows = 0;
    for (int y = 0; y < picture->height; ++y) {
        bool ink = false;
        for (int x = picture->width * 2 / 3; x < picture->width - 4; ++x) {
            const uint32_t p = picture->at(x, y);
            ink = ink || (platform::alpha(p) > 200 && (p & 0xFF) > 200 && ((p >> 8) & 0xFF) > 200);
        }
        inkRows += ink;
    }
    EXPECT_GE(inkRows, 14) << "the word's height in points";
}

TEST(Content, BitmapFontCarriesEveryCharacterTheGameShows) {
    auto table = readGlyphTable(readBytes(package() / "embeds/GBlankFont.tbm"));
    ASSERT_TRUE(table);
    std::set<std::string> glyphs;
    for (const GlyphRecord& g : table->glyphs) EXPECT_TRUE(glyphs.insert(g.n).second) << "twice: " << g.n;
    EXPECT_TRUE(glyphs.count("?"));

    // Every character of the sources (the package lies in build/<preset>/package).
    const fs::path root = package().parent_path().parent_path().parent_path();
    std::vector<char32_t> used;
    for (const char* folder : {"src", "content", "tools/sandbox"})
        for (const auto& entry : fs::recursive_directory_iterator(root / folder))
            if (entry.is_regular_file()) {
                const Bytes bytes = readBytes(entry.path());
                pack::collectCharacters(std::string(bytes.begin(), bytes.end()), used);
            }
    ASSERT_FALSE(used.empty());
    for (char32_t c : used) EXPECT_TRUE(glyphs.count(fromCodepoints({c}))) << "missing U+" << std::hex << uint32_t(c);
    for (char32_t c = 0x21; c < 0x7F; ++c) EXPECT_TRUE(glyphs.count(fromCodepoints({c}))) << char(c);
    for (const char* c : {"，", "。", "！", "？", "、", "：", "；", "“", "”", "（", "）", "《", "》"})
        EXPECT_TRUE(glyphs.count(c)) << c;
    // GB2312 level 1 runs from 啊 to 座; both ends made it.
    EXPECT_TRUE(glyphs.count("啊"));
    EXPECT_TRUE(glyphs.count("座"));
    EXPECT_GE(glyphs.size(), 3755u + 94u);
    auto picture = pack::decodePng(table->picture);
    ASSERT_TRUE(picture);
    EXPECT_LE(picture->width, 2048);
    EXPECT_LE(picture->height, 2048);
}

TEST(Content, RolesFitOnePackAndStayInTheirBox) {
    std::vector<skeleton::SkeletonData> roles;
    // Each figure's size against the common rig, from the height its config gives.
    std::map<std::string, double> sizeOf;
    for (const auto& entry : fs::directory_iterator(package() / "role")) {
        if (entry.path().extension() != ".fca") continue;
        auto file = readSkeletonFile(readBytes(entry.path()));
        ASSERT_TRUE(file) << entry.path();
        auto role = skeleton::decodeSkeleton(file->skeletonData);
        ASSERT_TRUE(role) << entry.path();
        EXPECT_EQ(role->name, entry.path().stem().string());
        sizeOf[role->name] = file->config["height"] / 112.0;
        roles.push_back(std::move(*role));
    }
    // The world boss of the boss table towers over the fighters it meets.
    EXPECT_GE(sizeOf["c601"], 1.5);
    EXPECT_EQ(sizeOf["c201"], 1);
    ASSERT_GE(roles.size(), 2u);

    // All of them at once in the shared pack, as the part-atlas packing places them.
    int64_t area = 0;
    std::vector<BinRect> rects;
    for (const auto& role : roles) {
        area += int64_t(role.atlasImage.width) * role.atlasImage.height;
        rects.push_back({0, 0, role.atlasImage.width, role.atlasImage.height});
    }
    EXPECT_LE(area, 262144) << "keep part atlases small: they share one pack";
    MaxRectsBinPack pack;
    pack.init(1024, 512, false);
    pack.insert2(rects, nullptr, FreeRectangleChoiceHeuristic::BestShortSideFit);
    for (const BinRect& r : pack.usedRectangles) EXPECT_NE(r.width, 0);

    const char* shots = std::getenv("LASTLANE_SHOTS");
    for (const auto& role : roles) {
        const double k = sizeOf[role.name];
        const pack::PoseBounds rest = pack::poseBounds(role, "", 0);
        EXPECT_NEAR(rest.bottom, 0, 3) << role.name << ": the feet stand on the registration point";
        EXPECT_NEAR(-rest.top, 110 * k, 15 * k) << role.name;
        for (const auto& animation : role.animations)
            for (int frame = 0; frame <= animation.frames; ++frame) {
                const pack::PoseBounds b = pack::poseBounds(role, animation.name, frame);
                // Lying down after "die" reaches back a body's length.
                EXPECT_GE(b.left, (animation.name == "die" ? -135 : -90) * k)
                    << role.name << " " << animation.name << " " << frame;
                EXPECT_LE(b.right, 110 * k) << role.name << " " << animation.name << " " << frame;
                EXPECT_GE(b.top, -160 * k) << role.name << " " << animation.name << " " << frame;
                EXPECT_LE(b.bottom, 12 * k) << role.name << " " << animation.name << " " << frame;
            }
        // The contact sheet's cell holds every frame it shows, below its row's label.
        const pack::SheetCell cell = pack::contactSheetCell(role);
        for (const auto& animation : role.animations)
            for (int column = 0; column < 6; ++column) {
                const pack::PoseBounds b = pack::poseBounds(role, animation.name, animation.frames * column / 5);
                EXPECT_GE(cell.originX + b.left, 0) << role.name << " " << animation.name;
                EXPECT_LE(cell.originX + b.right, cell.width) << role.name << " " << animation.name;
                EXPECT_GE(cell.originY + b.top, pack::SheetCell::LABEL_H) << role.name << " " << animation.name;
                EXPECT_LE(cell.originY + b.bottom, cell.height) << role.name << " " << animation.name;
            }
        if (shots) {
            const Bytes png = pack::drawRoleContactSheet(role);
            std::ofstream(fs::path(shots) / ("role_" + role.name + ".png"), std::ios::binary)
                .write(reinterpret_cast<const char*>(png.data()), std::streamsize(png.size()));
        }
    }
}

// Every hero of the hero table has a look of its own; its avatar skeleton wears the same one.
TEST(Content, EachHeroHasItsOwnLook) {
    auto atlasOf = [](int id) {
        auto file = readSkeletonFile(readBytes(package() / "role" / ("c" + std::to_string(id) + ".fca")));
        EXPECT_TRUE(file) << id;
        auto role = file ? skeleton::decodeSkeleton(file->skeletonData) : std::nullopt;
        EXPECT_TRUE(role) << id;
        return role ? role->atlasImage.pixels : std::vector<uint32_t>{};
    };
    std::vector<std::vector<uint32_t>> heroes;
    for (int id = 101; id <= 112; ++id) heroes.push_back(atlasOf(id));
    for (size_t a = 0; a < heroes.size(); ++a) {
        for (size_t b = a + 1; b < heroes.size(); ++b) EXPECT_NE(heroes[a], heroes[b]) << 101 + a << " and " << 101 + b;
        EXPECT_EQ(atlasOf(static_cast<int>(a) + 1), heroes[a]) << "avatar " << a + 1;
    }
}

fs::path contentRoot() {
    return package().parent_path().parent_path().parent_path() / "content";
}

// The glyph of every row of an art list, by its file name.
std::map<std::string, std::string> glyphsOf(const fs::path& list) {
    std::map<std::string, std::string> byFile;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        std::string atlas, file, size, style, glyph;
        if (line.empty() || line[0] == '#' || !(row >> atlas >> file >> size >> style >> glyph)) continue;
        byFile[file] = glyph;
    }
    return byFile;
}

// Every set of career icons, for the careers 1, 2, 4 and 8 in that order (the shared ones, the hero tip's and the
// experience board's), shows what its career's name says, one look for a career on every screen: a gunner's gun, a
// warrior's swords, a guardian's shield, a mage's orb.
TEST(Content, EachCareerIconShowsItsCareerAlikeOnEveryScreen) {
    const char* const glyphs[] = {"🔫", "⚔️", "🛡️", "🔮"};
    struct Set {
        const char* list;
        std::array<const char*, 4> files;
    };
    const Set sets[] = {
        {"preload/art.txt", {"icon70.png", "icon73.png", "icon74.png", "icon75.png"}},
        {"items/art.txt", {"icon816_petTip.png", "icon817_petTip.png", "icon818_petTip.png", "icon819_petTip.png"}},
        {"items/art.txt", {"icon70_exp.png", "icon73_exp.png", "icon74_exp.png", "icon75_exp.png"}}};
    for (const Set& set : sets) {
        const std::map<std::string, std::string> art = glyphsOf(contentRoot() / set.list);
        for (size_t i = 0; i < set.files.size(); ++i) {
            ASSERT_TRUE(art.contains(set.files[i])) << set.list << " " << set.files[i];
            EXPECT_EQ(art.at(set.files[i]), glyphs[i]) << set.list << " " << set.files[i];
        }
    }
}

// The challenge board draws a stage with its own picture (the table's fight_pic, an icon) and the world map with
// its tile (pic): both show the same foe, so a boss tile opens on the boss and not on a plain zombie.
TEST(Content, EachStageShowsOneFoeOnItsTileAndItsBoard) {
    const fs::path root = contentRoot();
    const std::map<std::string, std::string> icons = glyphsOf(root / "home/art.txt");
    const std::map<std::string, std::string> tiles = glyphsOf(root / "campaign/art.txt");
    std::ifstream table(root / "tables/stage.tsv");
    std::string header;
    ASSERT_TRUE(std::getline(table, header));
    int stages = 0;
    for (std::string line; std::getline(table, line);) {
        std::vector<std::string> cells;
        std::istringstream row(line);
        for (std::string cell; std::getline(row, cell, '\t');) cells.push_back(cell);
        ASSERT_GE(cells.size(), 10u) << line;
        const std::string& name = cells[1];
        const auto tile = tiles.find(cells[8] + ".jpg");
        const auto icon = icons.find(cells[9] + ".png");
        ASSERT_NE(tile, tiles.end()) << name << ": no tile " << cells[8];
        ASSERT_NE(icon, icons.end()) << name << ": no icon " << cells[9];
        EXPECT_EQ(icon->second, tile->second) << "stage " << cells[0] << " (" << name << ")";
        ++stages;
    }
    EXPECT_GT(stages, 10);
}

// Each button of the top bar draws a sign of its own: two alike (the closed menu toggle and the tasks button it
// opens) read as one feature.
TEST(Content, EachTopBarButtonHasASignOfItsOwn) {
    std::map<std::string, std::string> byGlyph;
    for (const auto& [file, glyph] : glyphsOf(contentRoot() / "home/art.txt")) {
        if (!file.ends_with("_title.png") || glyph == "-") continue;
        const auto [other, fresh] = byGlyph.emplace(glyph, file);
        EXPECT_TRUE(fresh) << file << " draws " << glyph << " as " << other->second << " does";
    }
    EXPECT_GT(byGlyph.size(), 20u);
}

}  // namespace

// An unchosen check box reads as an empty light box, not as a dark tile; a chosen one carries a dark tick.
TEST(Content, ACheckBoxIsEmptyAndLightWhenOff) {
    auto file = readPicture(readBytes(package() / "ui/game/icons/icon48.png"));
    ASSERT_TRUE(file);
    auto picture = pack::decodePng(*file);
    ASSERT_TRUE(picture);
    const int face = picture->width / 2, h = picture->height;
    auto lightness = [&](int x, int y) {
        const uint32_t p = picture->at(x, y);
        return (static_cast<int>(p & 0xFF) + static_cast<int>((p >> 8) & 0xFF) + static_cast<int>((p >> 16) & 0xFF)) /
               3;
    };
    int darkestOff = 255, darkestOn = 255;
    for (int y = h / 4; y < h * 3 / 4; ++y) {
        for (int x = face / 4; x < face * 3 / 4; ++x) {
            darkestOff = std::min(darkestOff, lightness(x, y));
            darkestOn = std::min(darkestOn, lightness(face + x, y));
        }
    }
    EXPECT_GT(darkestOff, 180) << "the off face's middle is not an empty light box";
    EXPECT_LT(darkestOn, 150) << "the on face shows no tick";
}

// The top bar's menu toggle draws its sign in colour, bright on the slate tile: a plain symbol comes out grey and
// reads as a disabled button beside the coloured ones.
TEST(Content, TheBarsMenuToggleDrawsItsSignInColour) {
    auto atlas = readAtlas(readBytes(package() / "ui/game/icons/title_p.apj"), false);
    ASSERT_TRUE(atlas);
    auto picture = pack::decodePng(atlas->picture);
    ASSERT_TRUE(picture);
    for (const char* name : {"icon500_title.png", "icon501_title.png"}) {
        const auto f = std::find_if(atlas->frames.begin(), atlas->frames.end(),
                                    [&](const AtlasFrame& a) { return a.filename == name; });
        ASSERT_NE(f, atlas->frames.end()) << name;
        int colour = 0;
        // The sign's middle, above the label and inside the tile's rim and gloss.
        for (int y = f->y + f->h * 15 / 100; y < f->y + f->h * 55 / 100; ++y) {
            for (int x = f->x + f->w * 3 / 10; x < f->x + f->w * 7 / 10; ++x) {
                const uint32_t p = picture->at(x, y);
                const int r = p & 0xFF, g = (p >> 8) & 0xFF, b = (p >> 16) & 0xFF;
                colour = std::max(colour, std::max({r, g, b}) - std::min({r, g, b}));
            }
        }
        EXPECT_GT(colour, 120) << name << "'s sign is grey (" << colour << ")";
    }
}
