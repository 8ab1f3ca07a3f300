// The packer on small content of its own: every file kind written and read back through the client's readers,
// incremental runs, and bad entries named by file and line.
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "display/skeleton/skeleton_data.h"
#include "framework/resources/resource_container.h"
#include "gtest/gtest.h"
#include "packer/art_picture.h"
#include "packer/file_writers.h"
#include "packer/pack_job.h"
#include "packer/png_read.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<uint8_t>;

// A missing or unreadable file gives an empty vector, not an error, so an output that was not
// written shows up as a reader that returns nothing.
Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

std::string readText(const fs::path& path) {
    const Bytes bytes = readBytes(path);
    return std::string(bytes.begin(), bytes.end());
}

// Creates the parent folders and replaces whatever the file held. The stream is a temporary, so
// the file is flushed and closed by the end of the statement and a run that follows reads the full
// text.
void writeText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

// Gives each test a small valid content tree and a place for its package under one temporary root.
// Tests change single lists and call run() again on the same output folder, which is how a later
// run meets the earlier package. The words in root/src lie beside content, not in it, and are
// reached through the scan line of font.txt.
class Pack : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id and the test name keep test processes that run side by side out of each
        // other's trees.
        root = fs::temp_directory_path() / ("lastlane-pack-" + std::to_string(getpid()) + "-" +
                                            ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clearing first matters because BadEntriesNameTheirFileAndLine calls SetUp again within
        // one test: without it, files of the last case would leak into the next.
        fs::remove_all(root);
        content = root / "content";
        out = root / "package";
        // "ui/a" and "ui/a.apj" name the same atlas, so first.jpg and go.png end up as two frames
        // of one file. A dash in the atlas column makes a picture of its own, written under the
        // name in the file column.
        writeText(content / "ui/art.txt",
                  "# atlas  file  size  style  glyph  label\n"
                  "ui/a       first.jpg   40x20   bar:red  -   -\n"
                  "ui/a.apj   go.png      120x48  button   ⚔️  挑战\n"
                  "ui/b.aupj  icon1.png   64x64   icon     💎  钻石\n"
                  "-          map/map1.jpg 96x64  backdrop:field  -  -\n"
                  "-          ui/alone.png 90x40  panel    -   面板\n");
        writeText(content / "ui/sheets.txt",
                  "effect/mag9.cconfig  4  64x64  32,32  burst  -\n"
                  "effect/mag10.cconfig 4  64x64@0.5  32,32  burst  -\n");
        writeText(content / "roles/roles.txt", "7 hero knight\n8 zombie rotten\n");
        writeText(content / "sound/sounds.txt", "204 click 0.08\n101 music 1.2 C4 E4 - G4\n");
        writeText(content / "sound/magsound.tsv", "eff_id\tsound_id\n1\t204\n");
        writeText(root / "src/words.txt", "龘 and 丼");
        // The copy line takes a font from the system's own folder, so that font has to be
        // installed for the valid tree to pack.
        writeText(content / "font/font.txt",
                  "table embeds/GBlankFont.tbm 512x512\nscan src content\n"
                  "copy fonts/wqy-microhei.ttc /usr/share/fonts/truetype/wqy/wqy-microhei.ttc\n");
    }
    void TearDown() override { fs::remove_all(root); }

    pack::PackResult run() { return pack::runPack({content, out, true}); }

    fs::path root, content, out;
};

TEST_F(Pack, EveryFileKindReadsBack) {
    const pack::PackResult result = run();
    // Four files come from art.txt (two atlases, two pictures), two from the sheets, two roles,
    // two sounds, the text table, the glyph table and the copied font: 13. A new entry in SetUp
    // changes this number.
    EXPECT_EQ(result.written, 13);

    // Pictures of their own, whatever their extension, carry PNG bytes.
    for (const char* url : {"map/map1.jpg", "ui/alone.png"}) {
        auto picture = readPicture(readBytes(out / url));
        // An assertion that ends the test is needed wherever the next line dereferences the
        // result; a plain expectation would go on with an empty optional.
        ASSERT_TRUE(picture) << url;
        auto bitmap = pack::decodePng(*picture);
        ASSERT_TRUE(bitmap) << url;
        EXPECT_EQ(bitmap->width, std::string(url) == "map/map1.jpg" ? 96 : 90);
    }

    // Atlases keep list order, and every frame lies inside the picture without overlapping another.
    auto atlas = readAtlas(readBytes(out / "ui/a.apj"), false);
    ASSERT_TRUE(atlas);
    ASSERT_EQ(atlas->frames.size(), 2u);
    EXPECT_EQ(atlas->frames[0].filename, "first.jpg");
    EXPECT_EQ(atlas->frames[1].filename, "go.png");
    EXPECT_EQ(atlas->frames[1].w, 120);
    auto picture = pack::decodePng(atlas->picture);
    ASSERT_TRUE(picture);
    EXPECT_TRUE(framesInside(atlas->frames, picture->width, picture->height));
    const AtlasFrame &a = atlas->frames[0], &b = atlas->frames[1];
    // Two rectangles overlap when their spans cross on both axes. The comparisons are strict, so
    // frames that merely share an edge pass.
    EXPECT_FALSE(a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h);
    // The button is amber in its middle and its label is drawn in light text.
    const uint32_t middle = picture->at(b.x + 10, b.y + b.h / 2);
    // Amber has much red and little blue, so the two bounds together also tell it from white or
    // grey without fixing the exact shade.
    EXPECT_GT(platform::red(middle), 180);
    EXPECT_LT(platform::blue(middle), 120);
    // The flag has to match the kind of file: a small atlas read as a large one gives nothing
    // instead of misread frames.
    EXPECT_FALSE(readAtlas(readBytes(out / "ui/a.apj"), true));
    auto large = readAtlas(readBytes(out / "ui/b.aupj"), true);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->frames[0].filename, "icon1.png");

    auto sheet = readSpriteSheet(readBytes(out / "effect/mag9.cconfig"));
    ASSERT_TRUE(sheet);
    ASSERT_EQ(sheet->description.f.size(), 4u);
    // The fourth frame carries 7, not 3, so i must not be taken for the frame's position in the
    // list.
    EXPECT_EQ(sheet->description.f[3].i, 7);
    EXPECT_EQ(sheet->description.offsetX, 32);
    auto sheetPicture = pack::decodePng(sheet->picture);
    ASSERT_TRUE(sheetPicture);
    // The description gives the size of the whole sheet picture, not the 64x64 of one frame.
    EXPECT_EQ(sheet->description.w, sheetPicture->width);
    EXPECT_EQ(sheet->description.h, sheetPicture->height);
    // Only a sheet listed with a scale carries one: a clip's own scale acts only then.
    EXPECT_FALSE(sheet->description.scale);
    auto scaled = readSpriteSheet(readBytes(out / "effect/mag10.cconfig"));
    // The scale comes from the "@0.5" after the frame size in sheets.txt. Both optionals are
    // checked here because the next line dereferences them.
    ASSERT_TRUE(scaled && scaled->description.scale);
    EXPECT_DOUBLE_EQ(*scaled->description.scale, 0.5);

    for (const char* id : {"7", "8"}) {
        // The id in roles.txt becomes the file name and the role's own name: 7 gives role/c7.fca
        // holding the role "c7".
        auto file = readSkeletonFile(readBytes(out / (std::string("role/c") + id + ".fca")));
        ASSERT_TRUE(file) << id;
        EXPECT_EQ(file->config.at("height"), 112);
        auto role = skeleton::decodeSkeleton(file->skeletonData);
        ASSERT_TRUE(role) << id;
        EXPECT_EQ(role->name, std::string("c") + id);
        EXPECT_EQ(role->atlas.name, role->name);
        std::vector<std::string> names;
        for (const auto& animation : role->animations) names.push_back(animation.name);
        // The whole list is compared, so a renamed, missing or reordered animation fails for
        // either role.
        EXPECT_EQ(names, (std::vector<std::string>{"idle", "idle2", "run", "gattack1", "gattack2", "gattack3",
                                                   "isattack", "isattack2", "die", "chant", "buff"}));
    }

    auto glyphs = readGlyphTable(readBytes(out / "embeds/GBlankFont.tbm"));
    ASSERT_TRUE(glyphs);
    // Searches the glyphs in turn and compares whole strings, since one character of the table may
    // be several bytes of UTF-8.
    auto has = [&](const std::string& c) {
        for (const auto& g : glyphs->glyphs)
            if (g.n == c) return true;
        return false;
    };
    EXPECT_TRUE(has("?"));
    EXPECT_TRUE(has("A"));
    EXPECT_TRUE(has("，"));
    EXPECT_TRUE(has("龘"));  // scanned from src, outside GB2312
    EXPECT_TRUE(has("挑"));  // from the art list
    EXPECT_TRUE(has("丼"));
    EXPECT_FALSE(has("⚔"));  // emoji are not glyphs of the bitmap font
    auto font = pack::decodePng(glyphs->picture);
    ASSERT_TRUE(font);
    EXPECT_EQ(font->width, 512);
    for (const auto& g : glyphs->glyphs) {
        EXPECT_EQ(g.h, 32) << g.n;
        // x + w is the first column past the glyph, so a glyph that ends exactly at the right
        // edge, with a sum of 512, still fits.
        EXPECT_LE(g.x + g.w, font->width) << g.n;
        EXPECT_LE(g.y + g.h, font->height) << g.n;
    }

    auto table = readPackedText(readBytes(out / "txt/magsound.txb"));
    ASSERT_TRUE(table);
    // The source was written with bare line feeds; the packed table has a carriage return before
    // each of them.
    EXPECT_EQ(*table, "eff_id\tsound_id\r\n1\t204\r\n");

    for (const char* id : {"101", "204"}) {
        const Bytes mp3 = readBytes(out / "sound" / (std::string(id) + ".mp3"));
        ASSERT_GT(mp3.size(), 100u) << id;
        // An MPEG audio frame starts with eleven set bits: a full 0xFF byte, then the top three
        // bits of the next one, which the mask 0xE0 picks out. A file may instead open with an ID3
        // tag, so either start is accepted.
        const bool frameSync = mp3[0] == 0xFF && (mp3[1] & 0xE0) == 0xE0;
        const bool tag = mp3[0] == 'I' && mp3[1] == 'D' && mp3[2] == '3';
        EXPECT_TRUE(frameSync || tag) << id;
    }
    EXPECT_EQ(readBytes(out / "fonts/wqy-microhei.ttc"), readBytes("/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"));
}

TEST_F(Pack, RepacksOnlyWhatChanged) {
    run();
    const auto before = fs::last_write_time(out / "ui/a.apj");
    // Nothing changed since the first run, so the second must find all 13 outputs up to date.
    EXPECT_EQ(run().written, 0);

    // One changed line rewrites its atlas alone.
    const std::string art = readText(content / "ui/art.txt");
    std::string changed = art;
    changed.replace(changed.find("bar:red"), 7, "bar:green");
    writeText(content / "ui/art.txt", changed);
    // The font scan also covers art.txt, but "green" brings no character that the content did not
    // already hold, so the glyph table stays as it is and the count is 1, not 2.
    EXPECT_EQ(run().written, 1);
    EXPECT_NE(fs::last_write_time(out / "ui/a.apj"), before);

    // An entry that leaves its list takes its output with it.
    changed.erase(changed.find("-          ui/alone.png"));
    writeText(content / "ui/art.txt", changed);
    // The label 面板 leaves the scanned content along with the entry, so the glyph table may change
    // in the same run; the test therefore looks at removals alone.
    EXPECT_EQ(run().removed, 1);
    EXPECT_FALSE(fs::exists(out / "ui/alone.png"));

    // A deleted output is written again.
    fs::remove(out / "role/c7.fca");
    EXPECT_EQ(run().written, 1);
    EXPECT_TRUE(fs::exists(out / "role/c7.fca"));
}

TEST_F(Pack, BadEntriesNameTheirFileAndLine) {
    struct Case {
        const char* file;
        const char* text;
        // The "file:line:" text that the error message must contain, with the path relative to the
        // content folder.
        const char* where;
    };
    const Case cases[] = {
        {"ui/art.txt", "ui/a.apj a.png 10x10 panel - -\nui/a.apj b.png 10x10 nosuch - -\n", "ui/art.txt:2:"},
        {"ui/art.txt", "ui/a a.png 10x10 icon - -\n", "ui/art.txt:1:"},
        {"ui/art.txt", "ui/a a.png 10x10 text - -\n", "ui/art.txt:1:"},
        {"ui/art.txt", "ui/a.apj a.png 10x0 panel - -\n", "ui/art.txt:1:"},
        {"ui/art.txt", "ui/a.apj a.png 10x10 panel\n", "ui/art.txt:1:"},
        {"ui/art.txt", "#\n\nui/a.apj a.png 10x10 panel - -\nui/a.apj a.png 10x10 panel - -\n", "ui/art.txt:4:"},
        {"ui/art.txt", "ui/a.zip a.png 10x10 panel - -\n", "ui/art.txt:1:"},
        {"ui/art.txt", "ui/a.apj a.png 30x12 button - 这段文字放不进去\n", "ui/art.txt:1:"},
        {"ui/art.txt", "ui/a.apj a.png 10x10 panel:purple - -\n", "ui/art.txt:1:"},
        {"ui/art.txt", "- alone.png 10x10 panel - -\n", "ui/art.txt:1:"},
        {"ui/art.txt", "ui/a.apj d.png 140x20 digits - 0123456789元\n", "ui/art.txt:1:"},
        {"roles/roles.txt", "7 hero knight\n9 hero pirate\n", "roles/roles.txt:2:"},
        {"sound/sounds.txt", "204 click 0.08\n205 music 2 H9\n", "sound/sounds.txt:2:"},
        {"ui/sheets.txt", "effect/x.cconfig 0 64x64 0,0 burst -\n", "ui/sheets.txt:1:"},
        {"ui/sheets.txt", "effect/x.cconfig 4 64x64@0 0,0 burst -\n", "ui/sheets.txt:1:"},
        {"ui/sheets.txt", "effect/x.cconfig 4 64x64@ 0,0 burst -\n", "ui/sheets.txt:1:"},
        {"ui/sheets.txt", "effect/x.cconfig 4 64x64@half 0,0 burst -\n", "ui/sheets.txt:1:"},
        {"ui/sheets.txt", "effect/x.cconfig 4 64x64@9 0,0 burst -\n", "ui/sheets.txt:1:"},
        {"sound/magsound.tsv", "eff_id\tsound_id\n1\t2\t3\n", "sound/magsound.tsv:2:"},
        {"sound/magsound.tsv", "eff_id\tsound_id\n\n1\t2\n", "sound/magsound.tsv:2:"},
        {"font/font.txt", "table embeds/GBlankFont.tbm 256x256\nscan nowhere\n", "font/font.txt:2:"},
        {"font/font.txt", "copy fonts/x.ttf /no/such/font.ttf\n", "font/font.txt:1:"},
    };
    for (const Case& c : cases) {
        // Restores the whole valid tree before each case, so the file written next is the only bad
        // one and the error can't come from an earlier case.
        SetUp();
        writeText(content / c.file, c.text);
        try {
            run();
            // Reached when the run did not throw. The failure is recorded without leaving the
            // loop, so the remaining cases still run.
            ADD_FAILURE() << c.file << " was accepted: " << c.text;
        } catch (const std::exception& e) {
            // Searches the whole message, so other text may stand before the path and the reason
            // may follow the line number.
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

// The glyph writer gives the layout once and refers to it, and reuses strings by reference: here the second
// character is the member name "x".
TEST(GlyphWriter, WritesTheLayoutOnceAndStringsByReference) {
    // The exact bytes are compared because a round trip through the reader would not show whether
    // names and layout were written again for the second glyph.
    const Bytes bytes = pack::encodeGlyphList({{"A", 0, 0, 16, 20}, {"x", 16, 0, 128, 20}});
    const Bytes expected = {0x09, 0x05, 0x01, 0x0A, 0x53, 0x01, 0x03, 'n',  0x03, 'x',  0x03, 'y',  0x03, 'w',
                            0x03, 'h',  0x06, 0x03, 'A',  0x04, 0x00, 0x04, 0x00, 0x04, 0x10, 0x04, 0x14, 0x0A,
                            0x01, 0x06, 0x02, 0x04, 0x10, 0x04, 0x00, 0x04, 0x81, 0x00, 0x04, 0x14};
    EXPECT_EQ(bytes, expected);
    // The single byte stands in the picture's place. The reader accepts it, so it hands the
    // picture on without decoding it.
    auto table = readGlyphTable(pack::glyphTableFile({{"?", 1, 2, 3, 4}}, {1}));
    ASSERT_TRUE(table);
    EXPECT_EQ(table->glyphs[0].n, "?");
    EXPECT_EQ(table->glyphs[0].h, 4);
}

TEST(AtlasWriter, LongFrameListsNeedTheLargeKind) {
    std::vector<pack::FramePlace> frames;
    for (int i = 0; i < 1500; ++i) frames.push_back({"icon" + std::to_string(i) + ".png", i, 0, 1, 1});
    // A list too long for the small kind has to fail loudly with std::length_error, not give a
    // file with a cut list.
    EXPECT_THROW(pack::atlasFile(frames, {1}, false), std::length_error);
    auto large = readAtlas(pack::atlasFile(frames, {1}, true), true);
    ASSERT_TRUE(large);
    EXPECT_EQ(large->frames.size(), 1500u);
    // The last of the 1500 names is checked as well as the count, so damage towards the end of the
    // list would show.
    EXPECT_EQ(large->frames[1499].filename, "icon1499.png");
}

TEST_F(Pack, TwoEntriesWritingOneFileAreRefused) {
    // Both lists are valid on their own; the clash is between folders. The output path comes from
    // the file column and not from the list's folder, so this entry in other/ also writes
    // ui/alone.png.
    writeText(content / "other/art.txt", "- ui/alone.png 10x10 panel - -\n");
    EXPECT_THROW(run(), std::runtime_error);
}

// A labelled icon's label keeps clear of its rounded corners and of its lower border (the camp cards' long names).
TEST(IconStyle, ALongLabelKeepsClearOfTheRim) {
    constexpr int W = 300, H = 260;
    auto draw = [](const std::string& label) {
        pack::ArtRow row;
        row.width = W, row.height = H, row.style = "icon", row.glyph = "🛡️", row.label = label;
        return pack::drawArtPicture(row);
    };
    // Both labels share the band's height, so only the label's own pixels differ.
    const platform::Bitmap longer = draw("幸存兄弟会"), shorter = draw("会");
    // The start values describe an empty box, which the first differing pixel replaces. Rows are
    // visited downwards, so the last assignment to bottom is the lowest differing row.
    int left = W, right = -1, bottom = -1;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (longer.at(x, y) != shorter.at(x, y)) left = std::min(left, x), right = std::max(right, x), bottom = y;
    // Without this check two equal pictures would pass: left would still be 300, and right and
    // bottom -1, all within the limits below.
    ASSERT_GE(right, 0) << "the labels drew nothing";
    // For a height of 260 the radius is about 43.3, so the label must stay between columns 20.7
    // and 278.3 and no lower than row 245.6.
    const double radius = H / 6.0;
    EXPECT_GE(left, radius / 2 - 1);
    EXPECT_LE(right, W - radius / 2);
    EXPECT_LE(bottom, H - radius / 3);
}

// A faint icon keeps its emoji pale behind what is written across it (the world map's chapter names): two emojis on
// faint icons differ by less than half of what they differ by on plain ones, the plate being the same.
TEST(IconStyle, AFaintIconKeepsItsEmojiPale) {
    auto draw = [](const std::string& variant, const std::string& glyph) {
        pack::ArtRow row;
        row.width = 154, row.height = 91, row.style = "icon", row.variant = variant, row.glyph = glyph;
        return pack::drawArtPicture(row);
    };
    // Returns the largest difference in any single 8-bit channel, alpha included, over all pixels.
    // Both pictures need the same size, as the loops take their limits from the first.
    auto farthest = [](const platform::Bitmap& a, const platform::Bitmap& b) {
        int most = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                for (int shift = 0; shift < 32; shift += 8) {
                    most = std::max(most, std::abs(static_cast<int>((a.at(x, y) >> shift) & 0xFF) -
                                                   static_cast<int>((b.at(x, y) >> shift) & 0xFF)));
                }
            }
        }
        return most;
    };
    const int plain = farthest(draw("", "🏭"), draw("", "🚇"));
    // Guards the comparison below: if both emojis came out as the same blank or placeholder shape,
    // the difference would be 0 and the faint icons would pass without proving anything.
    ASSERT_GT(plain, 100) << "the emojis drew alike";
    // If the plain icons differ by 200 at most, for example, the faint ones may differ by no more
    // than 90.
    EXPECT_LE(farthest(draw("faint", "🏭"), draw("faint", "🚇")), plain * 0.45);
}

// A glow turns behind a board's edge over the screen's texts (the best rank board over the arena's header): it is
// light at its centre and nowhere more than half opaque, so what it passes over still reads.
TEST(IconStyle, AGlowLetsWhatLiesUnderItShowThrough) {
    pack::ArtRow row;
    row.width = 200, row.height = 200, row.style = "icon", row.variant = "glow";
    const platform::Bitmap glow = pack::drawArtPicture(row);
    int most = 0;
    for (int y = 0; y < glow.height; ++y)
        for (int x = 0; x < glow.width; ++x) most = std::max(most, static_cast<int>(platform::alpha(glow.at(x, y))));
    // The lower bound keeps an empty picture from passing; 128 of 255 is the half-opaque limit.
    EXPECT_GT(most, 60) << "the glow shows";
    EXPECT_LE(most, 128);
}

}  // namespace
