// The look checks of shot() on frames made for them: each check finds its fault, and the same frame without the
// fault passes every check, so that a green journey means the checks looked.
#include <algorithm>
#include <optional>

#include "display/container.h"
#include "display/image.h"
#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/screens/base_pop_board.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_sprite.h"
#include "framework/widgets/scroll_controller.h"
#include "game/home/title_ui.h"
#include "support/journey.h"
#include "support/shot_checks.h"

namespace {

constexpr uint32_t SLATE = 0x203040, WHITE = 0xFFFFFF;

struct Case {
    const char* check;
    const char* fault;
    // Builds the frame into the container: with the fault, or the same frame without it.
    void (*build)(display::Container& into, bool faulty);
};

Ref<display::Quad> plate(display::Container& into, double x, double y, double w, double h, uint32_t rgb) {
    auto quad = makeRef<display::Quad>(w, h, rgb);
    quad->setPosition(x, y);
    into.addChild(quad);
    return quad;
}

// A control: a plate that hears taps, in a container of its own.
Ref<display::Container> button(display::Container& into, double x, double y) {
    auto control = makeRef<display::Container>();
    control->setPosition(x, y);
    plate(*control, 0, 0, 100, 50, 0xD08020);
    control->addTouchListener([](display::TouchEvent&) {});
    into.addChild(control);
    return control;
}

// A scrolled list of three rows 56 high, `pitch` points apart, in a window at (60, 300); the first row may carry a
// badge that stands `badgeY` points from its top.
void list(display::Container& into, double pitch = 60, std::optional<double> badgeY = {}) {
    auto rows = makeRef<GSprite>();
    for (int i = 0; i < 3; ++i) {
        auto row = makeRef<GSprite>();
        row->setY(i * pitch);
        plate(*row, 0, 0, 300, 56, 0x405060);
        if (i == 0 && badgeY) plate(*row, 240, *badgeY, 50, 24, 0xC02020);
        rows->addChild(row);
    }
    auto area = makeRef<ScrollController>();
    area->init(rows, 320, 170, nullptr);
    area->setPosition(60, 300);
    into.addChild(area);
}

void line(display::Container& into, double x, double y, uint32_t rgb) {
    auto text = makeRef<display::TextField>(200, 40, "僵尸来了", "", 24, rgb);
    text->setAutoSize(display::AutoSize::Both);
    text->setPosition(x, y);
    into.addChild(text);
}

const Case CASES[] = {
    {"over-picture", "a text half over a picture that is not its backdrop",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 400, 200, SLATE);
         if (faulty) plate(into, 150, 90, 30, 60, 0xD08020);
         line(into, 100, 100, WHITE);
     }},
    {"contrast", "grey letters on the slate plate",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 400, 200, SLATE);
         line(into, 100, 100, faulty ? 0x505050 : WHITE);
     }},
    {"contrast", "letters of nearly the plate's own colour, which change next to no pixel",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 400, 200, SLATE);
         line(into, 100, 100, faulty ? 0x283040 : WHITE);
     }},
    {"contrast", "a short grey run inside a white line, which the line's strokes taken together hide",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 400, 200, SLATE);
         auto text = makeRef<display::TextField>(300, 40, "僵尸来了快去迎战奖励:", "", 24, WHITE);
         text->setAutoSize(display::AutoSize::Both);
         // An amber run reads on the slate as the white does.
         text->setRuns({{.format = {.color = faulty ? 0x504840u : 0xFFC040u}, .begin = 8, .end = 11}});
         text->setPosition(80, 100);
         into.addChild(text);
     }},
    {"contrast", "a run of the plate's own colour inside a white line",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 400, 200, SLATE);
         auto text = makeRef<display::TextField>(300, 40, "僵尸来了快去迎战", "", 24, WHITE);
         text->setAutoSize(display::AutoSize::Both);
         text->setRuns({{.format = {.color = faulty ? SLATE : WHITE}, .begin = 6, .end = 8}});
         text->setPosition(80, 100);
         into.addChild(text);
     }},
    {"broken-word", "a four-character label wrapped in a box too narrow for it",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 400, 200, SLATE);
         auto label = makeRef<display::TextField>(faulty ? 70 : 110, 40, "开始探索", "", 24, WHITE);
         label->setWordWrap(true);
         label->setAutoSize(display::AutoSize::Vertical);
         label->setPosition(100, 100);
         into.addChild(label);
         // A sentence may wrap where it must.
         auto sentence = makeRef<display::TextField>(110, 40, "在主界面点击雷达开始探索", "", 24, WHITE);
         sentence->setWordWrap(true);
         sentence->setAutoSize(display::AutoSize::Vertical);
         sentence->setPosition(260, 100);
         into.addChild(sentence);
     }},
    {"covered", "a button over part of its neighbour",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 400, 200, SLATE);
         auto first = button(into, 100, 100);
         button(into, faulty ? 160 : 230, 100);
         // A badge on its own button, and an icon on its own row, are parts of them.
         plate(*first, 85, -8, 24, 24, 0xC02020)->addTouchListener([](display::TouchEvent&) {});
     }},
    {"covered", "a button over a row of a list that is not its own",
     [](display::Container& into, bool faulty) {
         list(into);
         button(into, faulty ? 200 : 400, 320);
     }},
    {"covered", "two rows of one list slipped into each other",
     [](display::Container& into, bool faulty) { list(into, faulty ? 44 : 58); }},
    {"under-picture", "a band built after a close button over the button's lower corner",
     [](display::Container& into, bool faulty) {
         plate(into, 60, 60, 500, 300, SLATE);
         button(into, 480, 40);
         plate(into, 100, faulty ? 80 : 100, 400, 150, 0x707880);
     }},
    {"list-top", "a badge standing above the first row of a list that is at its start",
     [](display::Container& into, bool faulty) { list(into, 60, faulty ? -4 : 0); }},
    {"off-screen-control", "a button half past the screen's right edge",
     [](display::Container& into, bool faulty) {
         // The screen's right edge in design points, at any screen size.
         const double right = (AppConfig::AppREALW - AppConfig::AppPosX) / AppConfig::AppScaleRate;
         auto button = plate(into, faulty ? right - 40 : right - 120, 300, 80, 60, 0xD08020);
         button->addTouchListener([](display::TouchEvent&) {});
         // A picture that only runs past the edge is no control, nor does it make one of the root that holds it.
         plate(into, right - 40, 400, 80, 60, SLATE)->setTouchable(false);
     }},
    {"frame", "a board's button on its page's lower rim",
     [](display::Container& into, bool faulty) {
         auto board = makeRef<BasePopBoard>();
         into.addChild(board);
         plate(*board, 200, 100, 400, 300, SLATE);
         button(*board, 250, faulty ? 356 : 320);
         // The close overhangs the page's top right corner by design.
         button(*board, 560, 92);
     }},
    {"over-bar", "a board over the lower half of a top bar's counter",
     [](display::Container& into, bool faulty) {
         auto bar = makeRef<GSprite>();
         TitleUI::getInstance().container = bar;
         into.addChild(bar);
         line(*bar, 300, 10, WHITE);
         auto board = makeRef<BasePopBoard>();
         into.addChild(board);
         plate(*board, 200, faulty ? 30 : 70, 400, 300, SLATE);
     }},
};

// A board on layer 3 over its dimming mask.
struct DimmedBoard : BasePopBoard {
    void toInit() override {
        plate(*this, 0, 0, 300, 200, SLATE);
        setPosition(330, 220);
        addMaskBG(3);
        addToLayer(3);
        show(false);
    }
};

class ShotChecks : public Journey {
  protected:
    std::vector<shot_checks::Finding> findingsOf(const Case& c, bool faulty) {
        auto frameOf = makeRef<display::Container>();
        c.build(*frameOf, faulty);
        Scene::getInstance().layer[2]->addChild(frameOf);
        auto found = shot_checks::inspect(stage(), stage().shot(), [this] { return stage().shot(); });
        frameOf->removeFromParent();
        return found;
    }
};

TEST_F(ShotChecks, EachCheckFindsItsFaultAndPassesTheSameFrameWithoutIt) {
    start({.firstScreen = [] {}});
    loadLibraryAsPreloaded();
    frames(2);
    for (const Case& c : CASES) {
        SCOPED_TRACE(c.check);
        EXPECT_TRUE(shot_checks::isFailing(c.check)) << "a finding fails the journey";
        const auto faulty = findingsOf(c, true);
        EXPECT_TRUE(std::any_of(faulty.begin(), faulty.end(),
                                [&](const shot_checks::Finding& f) { return f.check == c.check; }))
            << c.fault << " is not found";
        for (const auto& f : findingsOf(c, false)) ADD_FAILURE() << "without the fault: [" << f.check << "] " << f.what;
    }
}

// What the board's layer draws after the mask, outside the board, shows bright on the dimmed screen; drawn before
// the mask, it is dimmed with the rest. The board's own plate above the mask is no finding.
TEST_F(ShotChecks, APictureOfTheBoardsLayerAboveItsMaskIsFoundAndOneUnderItIsNot) {
    start({.firstScreen = [] {}});
    loadLibraryAsPreloaded();
    frames(2);
    display::Container& layer = *Scene::getInstance().layer[3];
    for (bool faulty : {true, false}) {
        SCOPED_TRACE(faulty ? "added after the board" : "added before the board");
        auto toggle = makeRef<display::Container>();
        plate(*toggle, 40, 40, 80, 60, 0xD08020);
        if (!faulty) layer.addChild(toggle);
        auto board = makeRef<DimmedBoard>();
        board->init();
        ASSERT_TRUE(board->mask) << "the board lays its mask";
        if (faulty) layer.addChild(toggle);
        const auto found = shot_checks::inspect(stage(), stage().shot(), [this] { return stage().shot(); });
        std::vector<std::string> above;
        for (const auto& f : found)
            if (f.check == "above-mask") above.push_back(f.what);
        EXPECT_EQ(above.size(), faulty ? 1u : 0u) << (above.empty() ? std::string() : above.front());
        EXPECT_TRUE(shot_checks::isFailing("above-mask"));
        toggle->removeFromParent();
        board->dispose();
        frames(1);
    }
}

// A board's mask takes the taps and dims the screen at every edge; one that stops short leaves a strip bright and
// tappable.
TEST_F(ShotChecks, ABoardsMaskShortOfTheScreensEdgeIsFound) {
    start({.firstScreen = [] {}});
    loadLibraryAsPreloaded();
    frames(2);
    for (bool faulty : {true, false}) {
        SCOPED_TRACE(faulty ? "short of the left edge" : "over the whole screen");
        auto board = makeRef<DimmedBoard>();
        board->init();
        ASSERT_TRUE(board->mask) << "the board lays its mask";
        if (faulty) {
            board->mask->setX(board->mask->x() + 100);
            board->mask->setWidth(board->mask->width() - 100);
        }
        const auto found = shot_checks::inspect(stage(), stage().shot(), [this] { return stage().shot(); });
        const auto short_ = std::count_if(found.begin(), found.end(),
                                          [](const shot_checks::Finding& f) { return f.check == "mask-cover"; });
        EXPECT_EQ(short_, faulty ? 1 : 0);
        EXPECT_TRUE(shot_checks::isFailing("mask-cover"));
        board->dispose();
        frames(1);
    }
}

}  // namespace
