// System-font text fields (format runs, HTML, wrapping, measuring) and bitmap-font text (glyph lookup, one-line and
// wrapping layout, formats).
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "display/container.h"
#include "display/stage.h"
#include "framework/pool/core_pool.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "framework/widgets/g_text_field.h"
#include "platform/font.h"
#include "platform/renderer.h"

namespace {

// Fixture for the system-font tests. The two formats differ from each other, and from the base
// sizes and colours used, so a run shows up in size or colour. They are members, so the pointers
// handed to a field stay valid for the whole test body.
struct TextFields : ::testing::Test {
    TextFormat big{.font = "ChinaGBK", .size = 30, .color = 0xFF0000, .leading = std::nullopt};
    TextFormat small{.font = "ChinaGBK", .size = 12, .color = 0x00FF00, .leading = std::nullopt};
    void TearDown() override { releaseFrameKeeps(); }
};

// Runs belong to one setting of the text: setText empties the list even when the new text equals
// the old one. Callers must therefore set the text first and add ranges after it, and add them
// again after each later setText.
TEST_F(TextFields, SettingTheTextDropsEveryRunSoRunsAreAddedAfterIt) {
    auto field = makeRef<GTextField>(200, 40, "", "ChinaGBK", 20, 0xFFFFFF);
    field->setTextFormat(&big);
    field->setText("你好世界");
    EXPECT_TRUE(field->formatLists.empty()) << "a run added before the text is lost";
    EXPECT_TRUE(field->runs().empty());

    // The two ranges overlap at the second character and the second one ends far past the four
    // characters. Both are kept as separate entries in the order they were added; nothing is
    // merged here.
    field->setTextFormat(&big, 0, 2);
    field->setTextFormat(&small, 1, 99);
    ASSERT_EQ(field->runs().size(), 2u);
    EXPECT_EQ(field->runs()[0].format.size, 30);
    EXPECT_EQ(field->runs()[1].format.color, 0x00FF00u);
    // Holding a reference keeps the record reachable after the field lets it go, so its state can
    // be read below.
    Ref<GTextFormatlist> first = field->formatLists[0];

    field->setText("你好世界");  // the same text again
    EXPECT_TRUE(field->formatLists.empty());
    EXPECT_TRUE(first->active) << "run records go back to the pool";
    EXPECT_EQ(first->format, nullptr);
    EXPECT_EQ(field->baseFormat().size, 20) << "the base style stays";
}

// Measuring follows the runs, not just the base style, and where runs overlap the one added last
// decides.
TEST_F(TextFields, RunsChangeTheMeasureAndALaterRunWins) {
    if (!platform::fontAvailable()) GTEST_SKIP() << "no font file";
    auto field = makeRef<GTextField>(10, 10, "", "ChinaGBK", 12);
    field->setAutoSize(display::AutoSize::Both);
    field->setText("一二三四");
    const double plain = field->textWidth();
    // Without a range the format covers the whole text. Size 30 against the base size 12 is a
    // factor of 2.5, so the width must come out above twice the plain one.
    field->setTextFormat(&big);
    const double larger = field->textWidth();
    EXPECT_GT(larger, plain * 2);
    // This run has the base size of 12, so the width returns exactly to the plain measure although
    // the run of size 30 is still in the list below it.
    field->setTextFormat(&small, 0, 4);  // covers the whole text after the large one
    EXPECT_DOUBLE_EQ(field->textWidth(), plain);
    field->setScale(2);
    EXPECT_DOUBLE_EQ(field->textWidth(), plain * 2) << "measured in the parent's coordinates";
}

// The field holds two texts: its own text() is the plain one, while the base class's text() is
// what is shown. HTML covers the plain text without erasing it, and clearing the HTML brings back
// the plain text set last, including one set while the HTML was covering it.
TEST_F(TextFields, HtmlTextReplacesThePlainTextWhileItIsSet) {
    auto field = makeRef<GTextField>(300, 40);
    field->setText("plain");
    field->setHtmlText("<font color='#FF0000'>名字</font><font color='#00FF00'>Lv.5</font>");
    // The qualified call reads the base class's text, here the HTML with its tags removed.
    EXPECT_EQ(field->display::TextField::text(), "名字Lv.5");
    EXPECT_EQ(field->text(), "plain");
    field->setText("again");
    EXPECT_EQ(field->display::TextField::text(), "名字Lv.5") << "the HTML text still wins";
    field->setHtmlText("");
    EXPECT_EQ(field->display::TextField::text(), "again");
    EXPECT_EQ(field->length(), 5);
    field->setText("你好ab");
    // Two Chinese characters and two letters give 4, while the same string takes 8 bytes in UTF-8.
    EXPECT_EQ(field->length(), 4) << "characters, not bytes";
}

// A field is often held as the scene graph's text field (a node of a list, a screen's line): a text set through that
// must be the one drawn, not the one the field last had when it was drawn.
TEST_F(TextFields, ATextSetThroughTheSceneGraphsFieldIsTheOneDrawn) {
    if (!platform::fontAvailable()) GTEST_SKIP() << "no font file";
    std::unique_ptr<platform::Renderer> renderer = platform::makeHeadlessRenderer(480, 120);
    display::Stage stage(renderer.get(), 480, 120);
    // On a black stage a pixel that is not black must come from the text, which is what the ink
    // count relies on.
    stage.setColor(0x000000);
    auto field = makeRef<GTextField>(10, 10, "", "ChinaGBK", 30, 0xFFFFFF);
    field->setAutoSize(display::AutoSize::Both);
    // The setText that follows drops this run, so "1" is drawn in the field's own white at size
    // 30.
    field->setTextFormat(&big);
    field->setText("1");
    stage.addChild(field);
    // Ink right of the first character's place: none for "1", plenty for a longer text.
    auto inkedRight = [&stage] {
        // The shot is taken anew on each call, so a text that changed since the last call has to
        // be picked up by this drawing.
        const platform::Bitmap shot = stage.shot();
        int ink = 0;
        // The mask keeps the three colour channels and leaves alpha out, so an opaque black
        // background still counts as empty.
        for (int y = 0; y < 60; ++y)
            for (int x = 60; x < 400; ++x) ink += (shot.at(x, y) & 0xFFFFFF) != 0 ? 1 : 0;
        return ink;
    };
    EXPECT_EQ(inkedRight(), 0);
    for (bool html : {false, true}) {
        // The same object seen as its base type, the way a list or a screen holds it.
        display::TextField& seen = *field;
        if (html) {
            seen.setHtmlText("<font color='#FFFFFF'>2222222</font>");
        } else {
            seen.setText("1111111");
        }
        // Seven digits at size 30 reach well past x = 60, so the counted area fills; had the old
        // "1" been drawn, it would stay at 0.
        EXPECT_GT(inkedRight(), 200) << (html ? "html" : "plain") << ": the new text is drawn";
        EXPECT_EQ(seen.text(), html ? "2222222" : "1111111") << "and still held after the drawing";
        // Only in the plain pass is the shown text also the field's own text; HTML is kept apart
        // from it.
        if (!html) {
            EXPECT_EQ(field->text(), "1111111");
        }
        // The HTML goes first because it would otherwise go on covering the "1" set next. The
        // check for zero ink then shows that the next pass starts from the same picture.
        field->setHtmlText("");
        field->setText("1");
        EXPECT_EQ(inkedRight(), 0);
    }
}

TEST_F(TextFields, WordWrapChoosesHowTheFieldSizesItself) {
    auto field = makeRef<GTextField>(80, 20);
    // Turning wrap on fixes the width and lets the height grow, so the 80 given at construction
    // stays the wrap width however long the text is.
    field->setWordWrap(true);
    EXPECT_TRUE(field->display::TextField::wordWrap());
    EXPECT_EQ(field->autoSize(), display::AutoSize::Vertical);
    EXPECT_EQ(field->baseFormat().align, display::TextAlign::Left);
    field->setText("一二三四五六七八九十一二三四五六七八九十");
    EXPECT_EQ(field->fieldWidth(), 80);
    if (platform::fontAvailable()) {
        EXPECT_GT(field->numLines(), 1);
    }
    // Turning wrap off selects sizing in both directions, so the width follows the text again.
    field->setWordWrap(false);
    EXPECT_EQ(field->autoSize(), display::AutoSize::Both);
}

// The field keeps the address of the default format instead of its values at that moment, so later
// changes to the shared object are seen. They count only while a run refers to that format.
TEST_F(TextFields, TheSharedDefaultFormatIsReadAtDrawingSoItsLeadingCountsAfterTheText) {
    if (!platform::fontAvailable()) GTEST_SKIP() << "no font file";
    TextFormat shared{.font = "ChinaGBK", .size = 20, .color = 0xFFFFFE, .leading = std::nullopt};
    auto field = makeRef<GTextField>(100, 20, "", "ChinaGBK", 20, 0xFFFFFE);
    field->setAutoSize(display::AutoSize::Both);
    field->setDefaultTextFormat(&shared);
    EXPECT_EQ(field->defaultTextFormat(), &shared);
    ASSERT_EQ(field->formatLists.size(), 1u) << "a whole-text run for the default format";
    // A begin of -1 marks a run over the whole text, not one from a given character.
    EXPECT_EQ(field->formatLists[0]->begin, -1);
    // The default format's run is dropped here like any other, so the first height is measured
    // with the field's own leading.
    field->setText("一\n二");
    // Two lines have one gap between them, so a leading of 8 adds 8 to the height, and one of 6
    // adds 6.
    const double tight = field->textHeight();
    field->defaultTextFormat()->leading = 8;  // a text maker writes it into the shared entry
    // Writing the leading alone is not enough: the run was lost with setText, and a new one has to
    // point at the format before its leading counts.
    field->setTextFormat(&shared);
    EXPECT_DOUBLE_EQ(field->textHeight(), tight + 8);
    field->setText("一\n二");
    EXPECT_DOUBLE_EQ(field->textHeight(), tight) << "runs are gone; the field's own leading is 0";
    // This sets the field's own leading, which belongs to the base style and needs no run.
    field->setLeading(6);
    EXPECT_DOUBLE_EQ(field->textHeight(), tight + 6);
}

// A disposed field goes back to its pool, so whatever the next user could inherit has to be
// undone: parent, runs, both texts, wrapping, alignment, position and alpha. Each is first moved
// off its default, so that a forgotten reset would show.
TEST_F(TextFields, DisposeEmptiesAndResets) {
    auto parent = makeRef<display::Container>();
    auto field = makeRef<GTextField>(100, 30, "x");
    parent->addChild(field);
    field->setTextFormat(&big);
    field->setHtmlText("<b>y</b>");
    field->setWordWrap(true);
    field->setBaseFormat({.align = display::TextAlign::Center});
    field->setPosition(5, 6);
    field->setAlpha(0.5);
    field->dispose();
    // Here active means given back, not in use.
    EXPECT_TRUE(field->active);
    EXPECT_EQ(field->parent(), nullptr);
    EXPECT_TRUE(field->formatLists.empty());
    EXPECT_EQ(field->text(), "");
    EXPECT_EQ(field->htmlText(), "");
    EXPECT_FALSE(field->wordWrap());
    EXPECT_EQ(field->baseFormat().align, display::TextAlign::Left) << "a centred field ends left-aligned";
    EXPECT_EQ(field->x(), 0);
    EXPECT_EQ(field->alpha(), 1);
}

// A glyph table over a 256 x 64 texture: wide characters 31 x 32, narrow ones 15 x 32, and "?".
struct BitmapText : ::testing::Test {
    // Both are made anew for each test, while the glyph cache, texture and table of
    // GBitmapTextField are static and have to be cleared by hand in SetUp and TearDown.
    Ref<GBitmapTextfieldConfig> font = makeRef<GBitmapTextfieldConfig>();
    Ref<display::Container> parent = makeRef<display::Container>();

    void SetUp() override {
        // The pixels are plain white because the tests look at rectangles, positions and texture
        // identity, never at glyph shapes.
        font->mainTexture = GTexture::fromGTextrueByBitmapData(platform::Bitmap(256, 64, 0xFFFFFFFF));
        double x = 0;
        // The glyphs stand side by side: the wide ones start at 0, 31 and 62, the narrow ones at
        // 93, 108 and 123, ending at 138 within the 256 pixels. The order also fixes the table
        // index that getRectByChar returns. "?" has to be present since it replaces characters the
        // table lacks.
        for (const char* wide : {"中", "文", "?"}) font->config.push_back({wide, x, 0, 31, 32}), x += 31;
        for (const char* narrow : {"1", "2", "a"}) font->config.push_back({narrow, x, 0, 15, 32}), x += 15;
        // Empties the static cache first, so that no glyph cut from an earlier font's texture is
        // reused with this one.
        GBitmapTextField::restoreDispose();
        GBitmapTextField::setConfig(font);
    }
    // The cut glyphs are dropped before the font they were cut from is disposed, and the static
    // pointers are cleared so that no later test sees this font.
    void TearDown() override {
        GBitmapTextField::restoreDispose();
        GBitmapTextField::texture = nullptr;
        GBitmapTextField::config.clear();
        font->dispose();
        releaseFrameKeeps();
    }
    // Size comes before the text because a size set later would wait for the next setText. Size 31
    // gives a scale of 1, so positions can be read straight from the table's widths.
    Ref<GBitmapTextField> line(const std::string& text, int size = 31) {
        auto t = makeRef<GBitmapTextField>();
        t->setSize(size);
        t->setParent(parent);
        t->setText(text);
        return t;
    }
    // The wrapping kind needs its type set as well, since a disposed object falls back to
    // SIMPLE_LINE. Width and size have to be known before setText, which breaks the lines.
    Ref<GBitmapLineTextField> wrapping(double width, int size = 31) {
        auto t = makeRef<GBitmapLineTextField>();
        t->type = GBitmapTextField::MORE_LINE;
        t->setWidth(width);
        t->setSize(size);
        t->setParent(parent);
        return t;
    }
    static std::vector<double> xs(const GBitmapTextField& t) {
        std::vector<double> out;
        for (const Ref<GBitmap>& g : t.textComp()) out.push_back(g->x());
        return out;
    }
    // Scaled positions are sums of fractions, hence the tolerance. The fatal size check leaves
    // only this helper, not the calling test, but it stops the loop from reading past the shorter
    // list.
    static void expectNear(const std::vector<double>& actual, const std::vector<double>& expected, const char* what) {
        ASSERT_EQ(actual.size(), expected.size()) << what;
        for (size_t i = 0; i < actual.size(); ++i) EXPECT_NEAR(actual[i], expected[i], 1e-9) << what << " " << i;
    }
    static std::vector<double> ys(const GBitmapTextField& t) {
        std::vector<double> out;
        for (const Ref<GBitmap>& g : t.textComp()) out.push_back(g->y());
        return out;
    }
};

// Glyph textures are cut on first use and shared through one static cache, so equal characters
// give the same object within a text and between texts. A character outside the table borrows the
// "?" texture and gets no cache entry of its own.
TEST_F(BitmapText, GlyphsAreCutOnceAndAMissingCharacterShowsTheQuestionMarkUncached) {
    auto a = line("中文中");
    auto b = line("中?");
    ASSERT_EQ(a->textComp().size(), 3u);
    EXPECT_EQ(a->textComp()[0]->getGTextrue(), a->textComp()[2]->getGTextrue());
    EXPECT_EQ(a->textComp()[0]->getGTextrue(), b->textComp()[0]->getGTextrue()) << "one cache for every text";

    auto missing = line("字");
    EXPECT_EQ(missing->textComp()[0]->getGTextrue(), GBitmapTextField::subTextures.at("?"));
    EXPECT_FALSE(GBitmapTextField::subTextures.contains("字"));
    EXPECT_FALSE(GBitmapTextField::getValideChar("字"));
    EXPECT_TRUE(GBitmapTextField::getValideChar("中"));

    display::Rect rect;
    // The result is the index in the table, with the rectangle filled in on the way: three wide
    // glyphs come before "1", so the index is 3 and x is 3 x 31 = 93.
    EXPECT_EQ(GBitmapTextField::getRectByChar(rect, "1", GBitmapTextField::config), 3);
    EXPECT_EQ(rect.x, 93);
    EXPECT_EQ(rect.width, 15);

    GBitmapTextField::restoreDispose();
    EXPECT_TRUE(GBitmapTextField::subTextures.empty());
}

// The one-line kind has no notion of a line break: "\n" is simply a character missing from the
// table, so it takes the place and width of "?".
TEST_F(BitmapText, OneLineLayoutScalesAndPlacesEveryCharacterIncludingLineBreaks) {
    auto t = line("中1\n", 20);
    // The scale is the size divided by 31, here about 0.645, so the three glyphs of 31, 15 and 31
    // together measure about 49.68.
    const double s = 20.0 / 31;
    ASSERT_EQ(t->textComp().size(), 3u) << "a line break is drawn as a glyph";
    EXPECT_EQ(t->textComp()[2]->getGTextrue(), GBitmapTextField::subTextures.at("?"));
    EXPECT_DOUBLE_EQ(t->textComp()[0]->scaleX(), s);
    EXPECT_NEAR(t->width(), (31 + 15 + 31) * s, 1e-9);
    EXPECT_DOUBLE_EQ(t->height(), 32 * s);
    EXPECT_EQ(parent->numChildren(), 3);

    // Moving the text places the existing glyphs again, each after the scaled widths before it:
    // 100, 120 and about 129.68.
    t->setX(100);
    t->setY(7);
    std::vector<double> expected{100, 100 + 31 * s, 100 + 46 * s};
    expectNear(xs(*t), expected, "xs");
    expectNear(ys(*t), {7, 7, 7}, "ys");
}

// Setters fall into two groups: alpha and visibility reach the existing glyphs at once, while
// colour and size are only stored until a changed text builds new glyphs.
TEST_F(BitmapText, SettersApplyWhenTheyShould) {
    auto t = line("中文");
    // A copy of the list, so that the old glyphs can be compared and examined after they are
    // replaced.
    std::vector<Ref<GBitmap>> before = t->textComp();
    t->setText("中文");
    EXPECT_EQ(t->textComp(), before) << "the same text again changes nothing";

    t->setColor(0xFF0000);
    t->setSize(62);
    EXPECT_EQ(t->textComp()[0]->color(), 0u) << "colour and size wait for the next text";
    EXPECT_DOUBLE_EQ(t->textComp()[0]->scaleX(), 1);
    t->setAlpha(0.5);
    t->setVisible(false);
    EXPECT_DOUBLE_EQ(t->textComp()[1]->alpha(), 0.5);
    EXPECT_FALSE(t->textComp()[1]->visible());
    t->setText("中");
    EXPECT_EQ(t->textComp()[0]->color(), 0xFF0000u);
    EXPECT_DOUBLE_EQ(t->textComp()[0]->scaleX(), 2);
    EXPECT_TRUE(before[1]->active) << "old glyphs are disposed";
    EXPECT_EQ(before[1]->parent(), nullptr);

    auto empty = line("");
    EXPECT_EQ(empty->width(), 0);
    EXPECT_EQ(empty->height(), 0);

    // The parent may also come after the text: the glyphs already made are then added to it.
    auto orphan = makeRef<GBitmapTextField>();
    orphan->setText("中文");
    EXPECT_EQ(orphan->textComp()[0]->parent(), nullptr) << "no parent: made, added nowhere";
    orphan->setParent(parent);
    EXPECT_EQ(orphan->textComp()[1]->parent(), parent.get());
}

TEST_F(BitmapText, ARangedFormatRescalesOnlyItsGlyphsButSizesTheWholeText) {
    auto t = line("中文中文");
    TextFormat format{.font = "GblankFont", .size = 62, .color = 0x00FF00, .leading = std::nullopt};
    // The end is exclusive, so glyphs 1 and 2 change. The text's own size and scale still take the
    // format's values, though glyphs 0 and 3 keep scale 1.
    t->setTextFormat(format, 1, 3);
    EXPECT_EQ(t->size(), 62);
    EXPECT_DOUBLE_EQ(t->sizeScale(), 2);
    std::vector<double> scales;
    std::vector<uint32_t> colours;
    for (const Ref<GBitmap>& g : t->textComp()) scales.push_back(g->scaleX()), colours.push_back(g->color());
    EXPECT_EQ(scales, (std::vector<double>{1, 2, 2, 1}));
    EXPECT_EQ(colours, (std::vector<uint32_t>{0, 0x00FF00, 0x00FF00, 0}));
    // A ranged format scales glyphs in place without laying them out again. The next setX does
    // that, even with an unchanged x: the two glyphs of doubled width now push the later ones to
    // 31 + 62 = 93 and 93 + 62 = 155.
    expectNear(xs(*t), {0, 31, 62, 93}, "xs");
    t->setX(0);
    expectNear(xs(*t), {0, 31, 93, 155}, "xs");

    t->setTextFormat(format, 2, 99);  // stops at the last glyph
    EXPECT_DOUBLE_EQ(t->textComp()[3]->scaleX(), 2);
}

// There are two layouts: setText breaks lines on widths cut to whole numbers, while moving the
// text breaks them again on exact widths. A text close to the limit can therefore gain a line just
// by being moved.
TEST_F(BitmapText, WrappingBreaksOnEstimatesCutWhenSetAndExactWhenMoved) {
    // Size 20: a wide character is estimated at 20, a digit at 9 (cut from 9.677) when the text is set.
    const double s = 20.0 / 31;
    auto t = wrapping(28.5, 20);
    t->setText("111");
    // p before the third digit is 2 x 9.677 = 19.35: 19.35 + 9 fits in 28.5, 19.35 + 9.677 does not.
    EXPECT_EQ(t->lines, 1);
    expectNear(ys(*t), {0, 0, 0}, "ys");
    t->setX(0);
    EXPECT_EQ(t->lines, 2);
    // The step to the next line includes the gap of 2 in the scaling: 34 x 20 / 31 is about 21.94.
    EXPECT_DOUBLE_EQ(t->textComp()[2]->y(), (32 + 2) * s);
    EXPECT_DOUBLE_EQ(t->textComp()[2]->x(), 0);
    EXPECT_DOUBLE_EQ(t->width(), 28.5) << "the width of a wrapping text is its wrap width";
    EXPECT_DOUBLE_EQ(t->height(), 2 * (32 * s + 2)) << "the gap is added unscaled";
}

TEST_F(BitmapText, WrappingKeepsNumbersWholeClosingPunctuationOffALinesStartAndNoCharacterAlone) {
    auto number = wrapping(80);
    // The two wide glyphs end at 62 and "1" at 77, which fits, but "2" would end at 92. Breaking
    // there would split the number, so its first digit moves too. At scale 1 each line is 32 + 2 =
    // 34 lower.
    number->setText("中中12");  // "2" passes 80: "12" goes down together
    expectNear(ys(*number), {0, 0, 34, 34}, "number ys");
    expectNear(xs(*number), {0, 31, 0, 15}, "number xs");
    number->setX(0);
    expectNear(ys(*number), {0, 0, 34, 34}, "number ys when moved");

    auto stop = wrapping(62);
    // The second character ends exactly at 62 and still fits. The full stop is not in the table,
    // so it takes the 31 of "?" and overflows.
    stop->setText("中文。");  // "。" may not start the line: "文" goes down with it
    expectNear(ys(*stop), {0, 34, 34}, "stop ys");
    expectNear(xs(*stop), {0, 0, 31}, "stop xs");

    auto widow = wrapping(93);
    // Three characters fill the 93 exactly and only the fourth overflows; taking the third one
    // along leaves two on each line.
    widow->setText("中文中文");  // "文" would stand alone on the last line: "中" comes down to it
    expectNear(ys(*widow), {0, 0, 34, 34}, "widow ys");
    expectNear(xs(*widow), {0, 31, 0, 31}, "widow xs");
    widow->setX(0);
    expectNear(xs(*widow), {0, 31, 0, 31}, "widow xs when moved");
}

TEST_F(BitmapText, LineBreaksAndNarrowWrapWidths) {
    auto t = wrapping(1000);
    t->setText("中\n\n文");
    ASSERT_EQ(t->textComp().size(), 2u) << "a line break makes no glyph";
    // Each break ends a line, so two in a row leave an empty one between the characters, and the
    // second character stands two steps of 34 down.
    EXPECT_EQ(t->lines, 3);
    expectNear(ys(*t), {0, 2 * 34}, "ys");

    // A glyph too wide for the line still gets a line and is not dropped. The break comes before
    // the glyph, even before the first, so three glyphs give 1 + 3 = 4 lines.
    auto narrow = wrapping(10);
    narrow->setY(5);
    narrow->setText("中文a");
    // Every glyph is wider than the wrap width: each goes on a line of its own and the first line stays empty.
    EXPECT_EQ(narrow->lines, 4);
    expectNear(ys(*narrow), {5 + 34, 5 + 2 * 34, 5 + 3 * 34}, "ys");
    expectNear(xs(*narrow), {0, 0, 0}, "xs");

    auto empty = wrapping(100);
    empty->setText("");
    EXPECT_EQ(empty->height(), 0);
}

// Dispose has to return both the glyphs and the text's settings to their defaults, since the
// object is pooled and used again.
TEST_F(BitmapText, DisposeResetsBothKinds) {
    auto t = line("中文", 62);
    t->setColor(0xFF);
    t->setX(4);
    std::vector<Ref<GBitmap>> glyphs = t->textComp();
    t->dispose();
    EXPECT_TRUE(t->active);
    EXPECT_TRUE(t->textComp().empty());
    EXPECT_TRUE(glyphs[0]->active);
    EXPECT_EQ(parent->numChildren(), 0);
    EXPECT_EQ(t->text(), "");
    EXPECT_EQ(t->size(), 31);
    EXPECT_DOUBLE_EQ(t->sizeScale(), 1);
    EXPECT_EQ(t->color(), 0u);
    EXPECT_EQ(t->x(), 0);
    EXPECT_EQ(t->parent(), nullptr);

    auto w = wrapping(50);
    w->type = GBitmapTextField::MORE_LINE;
    w->setText("中文中文");
    w->dispose();
    EXPECT_EQ(w->lines, 1);
    // A wrapping text reports its wrap width as its width, so 0 shows that the wrap width was
    // reset too.
    EXPECT_EQ(w->width(), 0);
    EXPECT_EQ(w->type, GBitmapTextField::SIMPLE_LINE);
}

}  // namespace
