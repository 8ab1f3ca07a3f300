#include <gtest/gtest.h>

#include <optional>

#include "display/stage.h"
#include "display/text_field.h"
#include "display/text_markup.h"
#include "platform/font.h"
#include "recording_renderer.h"

using namespace display;

namespace {

class Text : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(platform::fontAvailable()); }
    void TearDown() override { releaseFrameKeeps(); }

    Ref<TextField> field(const std::string& text, double w = 200, double h = 40, double size = 20) {
        auto f = makeRef<TextField>(w, h, text, "ChinaGBK", size, 0xFFFFFF);
        stage.addChild(f);
        return f;
    }

    RecordingRenderer renderer;
    Stage stage{&renderer, 960, 640};
};

}  // namespace

TEST_F(Text, IsMeasuredAsSoonAsItIsSetUnderAnyFontName) {
    auto f = field("中文字");
    EXPECT_NEAR(f->textWidth(), 60, 3);  // a Chinese character is about as wide as the size
    EXPECT_GT(f->textHeight(), 18);
    auto other = makeRef<TextField>(200, 40, "中文字", "Verdana", 20);
    EXPECT_DOUBLE_EQ(other->textWidth(), f->textWidth());
    f->setText("");
    EXPECT_DOUBLE_EQ(f->textWidth(), 0);
    EXPECT_DOUBLE_EQ(f->textHeight(), 0);
    EXPECT_EQ(renderer.draws.size(), 0u);  // nothing was drawn for that
}

TEST_F(Text, WrapsAtTheWidthAndBreaksAtNewlines) {
    auto f = field("中文中文中文", 64 + 4, 40);  // room for three characters of 20
    f->setWordWrap(true);
    EXPECT_EQ(f->numLines(), 2);
    f->setText("abcdefghijklmnopqrstuvwxyz");  // no spaces: a long word is cut anywhere
    EXPECT_GT(f->numLines(), 2);
    EXPECT_LE(f->textWidth(), 64);
    f->setWordWrap(false);
    EXPECT_EQ(f->numLines(), 1);
    f->setText("一\n二\r\n三\r四");
    EXPECT_EQ(f->numLines(), 4);
    double oneLine = field("一")->textHeight();
    TextFormat leading;
    leading.leading = 8;
    f->setBaseFormat(leading);
    EXPECT_NEAR(f->textHeight(), 4 * oneLine + 3 * 8, 1e-9);
}

TEST_F(Text, ALineNeverEndsInsideANumberOrAWordNorStartsWithClosingPunctuationNorStandsAlone) {
    // Room for five characters of 20: the first break falls where the comment's bar stands.
    struct Case {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"攻击提升140%", {"攻击提升", "140%"}},      // 攻击提升1|40%
        {"提升等级VIP", {"提升等级", "VIP"}},        // 提升等级VI|P
        {"造成伤害了。好", {"造成伤害", "了。好"}},  // 造成伤害了|。
        {"眩晕目标2秒。", {"眩晕目标", "2秒。"}},    // 眩晕目标2|秒: a number keeps its unit
        {"一二三四5级后", {"一二三四", "5级后"}},    // 一二三四5|级
        {"一二三四（五六", {"一二三四", "（五六"}},  // an opening bracket does not end a line
        {"一二三四(五六", {"一二三四", "(五六"}},    // nor does a Latin one
        {"一二三四五)六", {"一二三四", "五)六"}},    // a Latin closing bracket does not start one
        {"一二三四第1层", {"一二三四", "第1层"}},    // 一二三四第|1层: "第" keeps its number
        {"abcdefghijklmnopqrstuvwxyz", {}},          // one run longer than a line is cut where it must
        // A paragraph's last line takes a character from the line above rather than hold one alone.
        {"一二三四五六", {"一二三四", "五六"}},                          // 一二三四五|六
        {"是否前往充值？", {"是否前往", "充值？"}},                      // 是否前往充|值？
        {"一二三四五六？七", {"一二三四", "五六？七"}},                  // 一二三四五|六？七: a clause's end
        {"一二三四五了？七", {"一二三四五", "了？七"}},                  // but a particle is a word alone
        {"一二三四五六七八九十百", {"一二三四五", "六七八九", "十百"}},  // …九十|百
        {"一二三四五六\n七", {"一二三四", "五六", "七"}},                // a line break ends a paragraph
        {"一二三四五678", {"一二三四五", "678"}},                        // digits are no widow
        {"abcdefgh六", {"abcdefgh", "六"}},                              // nor is a run above cut for it
    };
    for (const Case& c : cases) {
        auto f = field(c.text, 100 + 4, 40);
        f->setWordWrap(true);
        if (c.lines.empty()) {
            EXPECT_GT(f->numLines(), 1) << c.text;
            EXPECT_LE(f->textWidth(), 100) << c.text;
        } else {
            EXPECT_EQ(f->lineTexts(), c.lines) << c.text;
        }
    }
}

TEST_F(Text, LetterSpacingWidensItsRunOnly) {
    auto plain = field("扫    券");
    auto spaced = field("扫    券");
    TextRun gap;
    gap.format.letterSpacing = 3;
    gap.begin = 1;
    gap.end = 5;
    spaced->setRuns({gap});
    EXPECT_NEAR(spaced->textWidth(), plain->textWidth() + 4 * 3, 1e-9);
    EXPECT_DOUBLE_EQ(spaced->textHeight(), plain->textHeight()) << "the line keeps its height";
}

TEST_F(Text, AutoSizeFollowsTheText) {
    auto f = field("中文", 10, 10);
    f->setAutoSize(AutoSize::Both);
    EXPECT_DOUBLE_EQ(f->fieldWidth(), f->textWidth() + 4);
    EXPECT_DOUBLE_EQ(f->width(), f->textWidth() + 4);
    EXPECT_DOUBLE_EQ(f->fieldHeight(), f->textHeight() + 4);

    auto wrapped = field("中文中文中文中文", 48, 10);
    wrapped->setWordWrap(true);
    wrapped->setAutoSize(AutoSize::Vertical);  // the width stays, the height follows the lines
    EXPECT_DOUBLE_EQ(wrapped->fieldWidth(), 48);
    EXPECT_EQ(wrapped->numLines(), 4);
    EXPECT_DOUBLE_EQ(wrapped->fieldHeight(), wrapped->textHeight() + 4);
}

TEST_F(Text, RunsStyleRangesAndAreCutAtTheTextsEnd) {
    auto f = field("大小大小");
    double plain = f->textWidth();
    TextRun big{.format = {.size = 40.0}, .begin = 2, .end = 99};
    TextRun red{.format = {.color = 0xFF0000u}, .begin = -1, .end = -1};
    f->setRuns({big, red});
    EXPECT_NEAR(f->textWidth(), plain + 2 * 20, 3);
    EXPECT_GT(f->textHeight(), 38);
}

TEST(TextMarkup, FontTagsBoldBreaksAndEntities) {
    auto spans = parseMarkup("<font color='#ff0000' size=\"24\">名字</font> Lv.<b>3</b><br/>a&lt;b<i>x</i><font>y");
    ASSERT_EQ(spans.size(), 5u);
    EXPECT_EQ(spans[0].text, "名字");
    EXPECT_EQ(spans[0].color, 0xFF0000u);
    EXPECT_EQ(spans[0].size, 24.0);
    EXPECT_EQ(spans[1].text, " Lv.");
    EXPECT_FALSE(spans[1].color.has_value());
    EXPECT_EQ(spans[2].text, "3");
    EXPECT_EQ(spans[2].bold, true);
    EXPECT_EQ(spans[3].text, "\na<bx");  // unknown tags keep their text
    EXPECT_EQ(spans[4].text, "y");       // a tag left open runs to the end

    auto nested = parseMarkup("<font color='#00ff00'>a<font size='30'>b</font>c</font></font>d");
    ASSERT_EQ(nested.size(), 4u);
    EXPECT_EQ(nested[1].color, 0x00FF00u);  // inherited
    EXPECT_EQ(nested[1].size, 30.0);
    EXPECT_EQ(nested[2].size, std::nullopt);
    EXPECT_EQ(nested[3].color, std::nullopt);  // a stray closer is ignored

    auto broken = parseMarkup("<font color='nothex' size='-3'>x</font><unclosed");
    ASSERT_EQ(broken.size(), 2u);
    EXPECT_FALSE(broken[0].color.has_value());
    EXPECT_FALSE(broken[0].size.has_value());
    EXPECT_EQ(broken[0].text + broken[1].text, "x<unclosed");
}

TEST_F(Text, HtmlTextReplacesThePlainText) {
    auto f = field("old");
    f->setHtmlText("<font color='#ff0000'>新</font>字");
    EXPECT_EQ(f->text(), "新字");
    EXPECT_EQ(f->length(), 2);
    f->setText("plain");
    EXPECT_EQ(f->htmlText(), "");
}

TEST_F(Text, IsDrawnAgainOnlyWhenChangedAndAtTheDeviceScale) {
    auto f = field("中文");
    stage.renderFrame();
    stage.renderFrame();
    EXPECT_EQ(f->rasterCount(), 1);
    f->setText("中文");  // the same text
    stage.renderFrame();
    EXPECT_EQ(f->rasterCount(), 1);
    f->setText("中文字");
    stage.renderFrame();
    EXPECT_EQ(f->rasterCount(), 2);
    int before = renderer.textureWidth(renderer.draws.back().texture);

    stage.setWindowSize(1920, 1280);  // twice the pixels: rasterised again, twice as wide
    stage.renderFrame();
    EXPECT_EQ(f->rasterCount(), 3);
    EXPECT_EQ(renderer.textureWidth(renderer.draws.back().texture), 2 * before);

    stage.forceContextLoss();  // the drawn texture came back blank
    stage.renderFrame();
    EXPECT_EQ(f->rasterCount(), 4);
}

TEST_F(Text, InputFieldsTakeFocusALimitAndAVeto) {
    auto f = field("", 200, 40);
    f->setInput(true);
    f->setMaxChars(4);
    f->setVeto([](const std::string& proposed) { return proposed.find('!') == std::string::npos; });
    int changes = 0;
    f->setOnChange([&] { ++changes; });
    std::optional<platform::PixelRect> imeRect;
    bool imeOn = false;
    stage.setTextInputHook([&](std::optional<platform::PixelRect> r) {
        imeOn = r.has_value();
        imeRect = r;
    });
    f->setPosition(100, 50);
    stage.touch(TouchPhase::Began, {110, 60});
    stage.touch(TouchPhase::Ended, {110, 60});
    ASSERT_EQ(stage.focus(), f.get());
    ASSERT_TRUE(imeOn);
    EXPECT_EQ(imeRect->x, 100);

    platform::InputEvent typed;
    typed.kind = platform::InputEvent::Kind::TextInput;
    platform::InputEvent composing;
    composing.kind = platform::InputEvent::Kind::TextEditing;
    composing.text = "zhong";  // shown while the IME composes, not part of the text
    stage.handleInput(composing);
    EXPECT_EQ(f->text(), "");
    EXPECT_GT(f->textWidth(), 0);
    typed.text = "中文";
    stage.handleInput(typed);
    typed.text = "a!";  // vetoed as a whole
    stage.handleInput(typed);
    EXPECT_EQ(f->text(), "中文");
    typed.text = "xyz";  // cut to the limit
    stage.handleInput(typed);
    EXPECT_EQ(f->text(), "中文xy");
    platform::InputEvent back;
    back.kind = platform::InputEvent::Kind::KeyDown;
    back.key = platform::Key::Backspace;
    stage.handleInput(back);
    EXPECT_EQ(f->text(), "中文x");
    EXPECT_EQ(changes, 3);

    stage.touch(TouchPhase::Began, {900, 600});  // a tap elsewhere ends the input
    EXPECT_EQ(stage.focus(), nullptr);
    EXPECT_FALSE(imeOn);
    typed.text = "q";
    EXPECT_FALSE(stage.handleInput(typed));
    EXPECT_EQ(f->text(), "中文x");

    auto label = field("label");  // not an input: taps do not focus it, typing does nothing
    label->setPosition(0, 300);
    stage.touch(TouchPhase::Began, {5, 305});
    EXPECT_EQ(stage.focus(), nullptr);
    label->typeText("x");
    EXPECT_EQ(label->text(), "label");
}

TEST_F(Text, TheCaretEditsWhereItStandsAndIsDrawnThereInACentredField) {
    auto f = field("陈北辰", 320, 40);
    f->setInput(true);
    f->setBaseFormat({.align = TextAlign::Center});
    f->setPosition(100, 50);
    stage.touch(TouchPhase::Began, {110, 60});
    stage.touch(TouchPhase::Ended, {110, 60});
    ASSERT_EQ(stage.focus(), f.get());
    auto key = [&](int k) {
        platform::InputEvent e;
        e.kind = platform::InputEvent::Kind::KeyDown;
        e.key = k;
        stage.handleInput(e);
    };
    auto type = [&](const std::string& text) {
        platform::InputEvent e;
        e.kind = platform::InputEvent::Kind::TextInput;
        e.text = text;
        stage.handleInput(e);
    };
    // At the end of the centred text, not where a left-aligned one would end.
    EXPECT_EQ(f->caret(), 3u);
    EXPECT_NEAR(f->caretBounds().x, f->inkBounds().right() + 1, 0.01);
    stage.renderFrame();
    const RecordedDraw* caret = nullptr;
    for (const RecordedDraw& d : renderer.draws)
        if (d.texture == 0) caret = &d;
    ASSERT_NE(caret, nullptr) << "no caret drawn";
    EXPECT_NEAR(caret->vertices[0].x, 100 + f->inkBounds().right() + 1, 0.5);

    key(platform::Key::Left);
    key(platform::Key::Left);
    type("a");
    EXPECT_EQ(f->text(), "陈a北辰");
    EXPECT_EQ(f->caret(), 2u);
    EXPECT_GT(f->caretBounds().x, f->inkBounds().x);
    EXPECT_LT(f->caretBounds().x, f->inkBounds().right());
    key(platform::Key::Delete);
    EXPECT_EQ(f->text(), "陈a辰");
    key(platform::Key::Backspace);
    EXPECT_EQ(f->text(), "陈辰");
    EXPECT_EQ(f->caret(), 1u);
    for (int i = 0; i < 3; ++i) key(platform::Key::Left);
    key(platform::Key::Backspace);  // nothing before the start
    EXPECT_EQ(f->text(), "陈辰");
    EXPECT_EQ(f->caret(), 0u);
    EXPECT_NEAR(f->caretBounds().x, f->inkBounds().x, 0.01);
    for (int i = 0; i < 3; ++i) key(platform::Key::Right);
    key(platform::Key::Delete);  // nothing after the end
    EXPECT_EQ(f->text(), "陈辰");
    EXPECT_EQ(f->caret(), 2u);
    f->setText("随机名");  // a new text puts the caret at its end
    EXPECT_EQ(f->caret(), 3u);
    key(platform::Key::Return);  // ends the input
    EXPECT_EQ(stage.focus(), nullptr);
}

TEST_F(Text, BadUtf8IsMadeSafe) {
    auto f = field(std::string("a\xff\xfe") + "b");
    EXPECT_EQ(f->length(), 4);  // each bad byte became one replacement character
    stage.renderFrame();
}

TEST_F(Text, AlignmentAndBoldShowInTheDrawnPixels) {
    struct Case {
        TextAlign align;
        bool bold;
        double inkCentre;  // of a 20 px character in a 200 px box
    };
    const Case cases[] = {{TextAlign::Left, false, 12}, {TextAlign::Center, false, 100}, {TextAlign::Right, true, 188}};
    int plainInk = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.align));
        auto f = field("国", 200, 30);
        f->setBaseFormat({.bold = c.bold, .align = c.align});
        stage.renderFrame();
        const platform::Bitmap& px = renderer.pixels(renderer.draws.back().texture);
        int left = px.width, right = -1, ink = 0;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x) {
                if (platform::alpha(px.at(x, y)) > 128) left = std::min(left, x), right = std::max(right, x), ++ink;
            }
        ASSERT_GE(right, left);
        EXPECT_NEAR((left + right) / 2.0, c.inkCentre, 3);
        if (c.bold) {
            EXPECT_GT(ink, plainInk * 1.1);  // bold strokes are heavier
        } else {
            plainInk = ink;
        }
        f->removeFromParent();
    }
}

// Faces of the device size round their advances up as well as down: at a window scale between whole steps a long
// line must still end inside its box, not lose its last character at the edge.
TEST_F(Text, ALongLineKeepsItsLastCharacterAtAnyWindowScale) {
    for (auto [w, h] : {std::pair{960, 640}, {1024, 768}, {1136, 640}, {800, 480}, {1440, 960}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        stage.setWindowSize(w, h);
        auto f = field("国国国国国国国国国国国国国国国国国国国国国国国国", 10, 30, 24);
        f->setAutoSize(AutoSize::Horizontal);
        stage.renderFrame();
        const platform::Bitmap& px = renderer.pixels(renderer.draws.back().texture);
        int right = -1;
        for (int y = 0; y < px.height; ++y)
            for (int x = 0; x < px.width; ++x)
                if (platform::alpha(px.at(x, y)) > 64) right = std::max(right, x);
        EXPECT_LT(right, px.width - 2) << "the last character touches the box's edge";
        EXPECT_GT(right, px.width * 0.9) << "the line ends near the box's end";
        f->removeFromParent();
    }
}
