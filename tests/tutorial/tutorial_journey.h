#pragma once
// Journeys of the tutorial: a newcomer's first start, or a second start into home, on the fixture's screen or at a
// set width; taps inside the tutorial's frames as the player makes them, each frame shot and held against the
// control it means.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "display/stage.h"
#include "display/text_field.h"
#include "framework/config/app_config.h"
#include "framework/config/game_config.h"
#include "framework/screens/navigate_manager.h"
#include "framework/screens/scene.h"
#include "framework/widgets/g_sprite.h"
#include "game/campaign/up_level_ui.h"
#include "game/fight/screen/talk_ui.h"
#include "game/login/proto_tip.h"
#include "game/tutorial/guide.h"
#include "game/tutorial/guide_player.h"
#include "game/tutorial/guide_record.h"
#include "game/tutorial/jian_tou.h"
#include "home/home_journey.h"
#include "platform/native/native_services.h"
#include "sandbox/accounts.h"
#include "sandbox/modules.h"
#include "support/journey.h"
#include "support/test_access.h"

class TutorialJourney : public HomeJourney {
  protected:
    // How far a frame's centre may stand from its control's: the controls are a few points smaller or larger than
    // their rectangles, but a frame beside its control is a fault. A small control may stand anywhere in its frame.
    static constexpr double FRAME_SLACK = 6;
    static constexpr double FRAME_MARGIN = 4;

    static Guide& guide() { return Guide::getInstance(); }

    // A new role as the first road leaves it at stage 1-4: its starting hero and the road's three at level 10 in
    // the places the road gives them, the first chapter won with three stars and the second opened.
    static sandbox::PlayerState roadPlayer() {
        sandbox::PlayerState p = sandbox::newPlayer("新人");
        p.heroes.front().level = 10;
        p.heroes.push_back(roadHero(1, 101, 0, "律政佳人"));
        p.heroes.back().gear = {20010001};  // the sword of stage 1-1
        p.heroes.push_back(roadHero(3, 103, 2, "小恶魔"));
        p.heroes.push_back(roadHero(4, 104, 3, "火莲"));
        for (sandbox::StageState& s : p.normal.front().stages) {
            s.open = true;
            s.clears = 1;
            s.stars = 3;
        }
        p.normal[1].open = true;
        p.normal[1].stages.front().open = true;
        // As the sandbox leaves the first chapter cleared: its hard chapter's first stage open.
        p.hard[0].open = true;
        p.hard[0].stages.front().open = true;
        return p;
    }
    // Logs the account `new` in with this role.
    void loginAsRoadRole(const sandbox::PlayerState& role, int width) {
        sandbox::Account& account = server().account("new");
        account.hasRole = true;
        account.roleName = role.name;
        loginAs(
            "new", [&](sandbox::PlayerState& player) { player = role; }, screen(width));
    }

    // 0 takes the fixture's screen ($LASTLANE_SIZE, else 960 x 640); a width gives that width at 640 high.
    static JourneyStart screen(int width, int height = 640) {
        JourneyStart how;
        if (width > 0) {
            how.width = width;
            how.height = height;
        }
        return how;
    }
    // The node covers the whole visible screen, beyond the design area on a wider or taller one.
    static void expectCoversTheScreen(const display::Node* node, const std::string& name) {
        ASSERT_NE(node, nullptr) << name;
        const display::Rect box = node->boundsIn(Engine::getInstance().root().get());
        EXPECT_TRUE(box.x <= AppConfig::App_LEFT && box.right() >= AppConfig::App_RIGHT &&
                    box.y <= AppConfig::App_TOP && box.bottom() >= AppConfig::AppH - AppConfig::App_TOP)
            << name << " at " << sizeName() << ": " << box.x << "," << box.y << " " << box.width << "x" << box.height;
    }
    // The screen the client runs on, for the names of shots.
    static std::string sizeName() {
        return std::to_string(AppConfig::AppREALW) + "x" + std::to_string(AppConfig::AppREALH);
    }

    // The first start of the account `new`, up to the introductory fight's screen.
    void enterAsNewPlayer(int width = 0) {
        platform::native::kit().account = "new";
        start(screen(width));
        until([&] { return shows("同意"); }, "the agreement board");
        frames(20);
        for (int page = 0; page < ProtoTip::getInstance().pageMax; ++page) {
            tapText("▶");
            frames(2);
        }
        tapText("同意");
        until([&] { return shows("确定"); }, "the bulletin");
        frames(20);
        tapText("确定");
        frames(20);
        tapText("进入游戏");
    }

    void untilStep(int step, const std::string& what, int maxFrames = 2400) {
        until([&] { return guide().guideID == step; }, what, maxFrames);
    }
    // Waits for the dialogue board and taps its text away, page by page.
    void readTalk(const std::string& firstWords, int pages = 1) {
        TalkUI& talk = TalkUI::getInstance();
        until([&] { return talk.initLoadFinished && shows(firstWords); }, "the dialogue \"" + firstWords + "\"");
        for (int page = 0; page < pages; ++page) {
            waitMs(350);
            const std::string line = TestAccess::shownPages(talk).talk[static_cast<size_t>(talk.pageIndex)].desp;
            tapText(line);
            frames(2);
        }
        until([&] { return talk.initState == BasePopBoard::NO_INIT; }, "the dialogue closes");
    }
    // A tap at the middle of the framed rectangle.
    void tapFrame() {
        const display::Rect r = guide().targetRect;
        tapAt(r.x + r.width / 2, r.y + r.height / 2);
    }
    const GuideRecord* recordOf(int id) const {
        const GuideRecord* found = nullptr;
        for (const Ref<GuideRecord>& r : Guide::getInstance().guideRecords)
            if (r->tutorial_id == id) found = r.get();
        return found;
    }

    // The shown picture drawn from this file (a frame's name in its atlas, or a picture's url), or null.
    static const display::Node* picture(const std::string& file) {
        const display::Node* found = nullptr;
        forEachShown(*Engine::getInstance().root(), [&](display::Node& node) {
            if (!found && pictureFileOf(node) == file) found = &node;
        });
        return found;
    }
    // The control that a tap in the middle of the frame would reach with the tutorial's pieces out of the way.
    const display::Node* controlUnderFrame() {
        const display::Rect r = guide().targetRect;
        const display::Point at = toStage(r.x + r.width / 2, r.y + r.height / 2);
        const Ref<GSprite>& layer = TestAccess::tutorialLayer(guide());
        GuidePlayer& bubble = GuidePlayer::getInstance();
        const bool bubbleShown = bubble.visible();
        if (layer) layer->setVisible(false);
        bubble.setVisible(false);
        display::Node* hit = stage().hitAt(at);
        if (layer) layer->setVisible(true);
        bubble.setVisible(bubbleShown);
        for (display::Node* node = hit; node; node = node->parent())
            if (node->hasTouchListeners()) return node;
        return hit;
    }
    // The current frame sits on the control: the control's centre inside the rectangle, and either the two centres
    // close or the control wholly inside the frame.
    void expectFramed(const display::Node* control, const std::string& name, double slack = FRAME_SLACK) {
        ASSERT_NE(control, nullptr) << name << ": no control to hold the frame against";
        const display::Rect box = control->boundsIn(Engine::getInstance().root().get());
        const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
        const display::Rect r = guide().targetRect;
        const double dx = cx - (r.x + r.width / 2), dy = cy - (r.y + r.height / 2);
        const bool close = std::abs(dx) <= slack && std::abs(dy) <= slack;
        const bool within = box.x >= r.x - FRAME_MARGIN && box.right() <= r.right() + FRAME_MARGIN &&
                            box.y >= r.y - FRAME_MARGIN && box.bottom() <= r.bottom() + FRAME_MARGIN;
        EXPECT_TRUE(guide().tapInside(static_cast<int>(cx), static_cast<int>(cy)) && (close || within))
            << name << " at " << sizeName() << ": control " << box.x << "," << box.y << " " << box.width << "x"
            << box.height << ", frame " << r.x << "," << r.y << " " << r.width << "x" << r.height << ", off by " << dx
            << "," << dy;
    }

    // The shown texts that lie over this node.
    static std::vector<std::string> textsOver(const display::Node& picture) {
        std::vector<std::string> over;
        const display::Node* root = Engine::getInstance().root().get();
        const display::Rect area = picture.boundsIn(root);
        forEachShown(*Engine::getInstance().root(), [&](display::Node& node) {
            if (!dynamic_cast<display::TextField*>(&node) || textOf(node).empty()) return;
            const display::Rect box = node.boundsIn(root);
            const double w = std::min(box.right(), area.right()) - std::max(box.x, area.x);
            const double h = std::min(box.bottom(), area.bottom()) - std::max(box.y, area.y);
            if (w > 2 && h > 2) over.push_back(textOf(node));
        });
        return over;
    }
    // The scene layer that holds a node, or -1.
    static int layerOf(const display::Node* node) {
        const Scene& scene = Scene::getInstance();
        for (; node; node = node->parent()) {
            for (int i = 0; i < static_cast<int>(std::size(scene.layer)); ++i)
                if (scene.layer[i].get() == node) return i;
        }
        return -1;
    }
    // A design rectangle in window pixels.
    display::Rect inPixels(const display::Rect& r) {
        const double scale = stage().deviceScale();
        const display::Point origin = stage().windowToStage({0, 0});
        const display::Point topLeft = toStage(r.x, r.y), bottomRight = toStage(r.right(), r.bottom());
        return {(topLeft.x - origin.x) * scale, (topLeft.y - origin.y) * scale, (bottomRight.x - topLeft.x) * scale,
                (bottomRight.y - topLeft.y) * scale};
    }
    // What the arrow draws, in window pixels, found by drawing the frame with and without it: the box of its drawn
    // pixels and its point, the pixel that reaches furthest toward the frame (its right end, its left end flipped).
    struct ArrowInk {
        display::Rect box;
        display::Point point;
    };
    std::optional<ArrowInk> arrowInk() {
        const Ref<JianTou>& arrow = TestAccess::arrow(guide());
        if (!arrow || !arrow->image()) return std::nullopt;
        const platform::Bitmap with = stage().shot();
        arrow->setVisible(false);
        const platform::Bitmap without = stage().shot();
        arrow->setVisible(true);
        const bool flipped = arrow->scaleX() < 0;
        std::optional<ArrowInk> ink;
        for (int y = 0; y < with.height; ++y) {
            for (int x = 0; x < with.width; ++x) {
                const uint32_t a = with.at(x, y), b = without.at(x, y);
                const int diff = std::abs(platform::red(a) - platform::red(b)) +
                                 std::abs(platform::green(a) - platform::green(b)) +
                                 std::abs(platform::blue(a) - platform::blue(b));
                if (diff <= 40) continue;
                const display::Point p{double(x), double(y)};
                if (!ink) {
                    ink = ArrowInk{{p.x, p.y, 1, 1}, p};
                    continue;
                }
                ink->box = ink->box.united({p.x, p.y, 1, 1});
                if (flipped ? p.x < ink->point.x : p.x > ink->point.x) ink->point = p;
            }
        }
        return ink;
    }
    // Over a whole bob of the arrow: its point lies inside the framed rectangle (a pointer that stops short points at
    // the neighbouring control), and its drawing covers no text that the player reads.
    void expectArrowPointsIntoTarget(const std::string& name) {
        const display::Rect target = inPixels(guide().targetRect);
        // Texts of lower layers than the framed control's lie under its screen or board already.
        const int lowest = layerOf(controlUnderFrame());
        const double touch = 2 * stage().deviceScale();
        std::vector<std::string> covered;
        for (int phase = 0; phase < 4; ++phase) {
            const std::optional<ArrowInk> ink = arrowInk();
            ASSERT_TRUE(ink) << name << " at " << sizeName() << ": no arrow drawn";
            const display::Point& p = ink->point;
            EXPECT_TRUE(p.x >= target.x && p.x < target.right() && p.y >= target.y && p.y < target.bottom())
                << name << " at " << sizeName() << ": the arrow points at pixel " << p.x << "," << p.y
                << ", outside the frame's target " << target.x << "," << target.y << " " << target.width << "x"
                << target.height;
            const display::Node* root = Engine::getInstance().root().get();
            forEachShown(*Engine::getInstance().root(), [&](display::Node& node) {
                if (!dynamic_cast<display::TextField*>(&node) || textOf(node).empty() || layerOf(&node) < lowest)
                    return;
                const display::Rect both = inPixels(node.boundsIn(root)).intersection(ink->box);
                if (both.width > touch && both.height > touch &&
                    std::find(covered.begin(), covered.end(), textOf(node)) == covered.end())
                    covered.push_back(textOf(node));
            });
            frames(8);  // a quarter of the bob
        }
        for (const std::string& text : covered)
            ADD_FAILURE() << name << " at " << sizeName() << ": the arrow covers \"" << text << "\"";
    }

    // A side of the framed rectangle at the screen's edge keeps its frame on the screen: along its middle, the
    // frame draws inside the target. Laid wholly in the 4 points outside, that side of the frame is off the screen.
    void expectFrameSidesOnScreen(const std::string& name) {
        const Ref<GBitmap>& frame = TestAccess::tutorialFrame(guide());
        const Ref<JianTou>& arrow = TestAccess::arrow(guide());
        ASSERT_NE(frame, nullptr) << name << ": no frame";
        // Steady and alone: the pulse and the arrow would blur what the frame draws.
        const double alpha = frame->alpha();
        frame->setAlpha(1);
        if (arrow) arrow->setVisible(false);
        const platform::Bitmap with = stage().shot();
        frame->setVisible(false);
        const platform::Bitmap without = stage().shot();
        frame->setVisible(true);
        frame->setAlpha(alpha);
        if (arrow) arrow->setVisible(true);
        const display::Rect r = guide().targetRect;
        const display::Rect t = inPixels(r);
        const double scale = stage().deviceScale();
        auto drawn = [&](int x, int y) {
            if (x < 0 || y < 0 || x >= with.width || y >= with.height) return false;
            const uint32_t a = with.at(x, y), b = without.at(x, y);
            return std::abs(platform::red(a) - platform::red(b)) + std::abs(platform::green(a) - platform::green(b)) +
                       std::abs(platform::blue(a) - platform::blue(b)) >
                   40;
        };
        // From 2 points inside the side's edge a few points further in, along the side's middle: a sliver of
        // antialiased stroke at the screen's last pixel is no side to see.
        auto shows = [&](int x, int y, int dx, int dy) {
            for (int i = static_cast<int>(2 * scale); i < static_cast<int>(8 * scale); ++i)
                if (drawn(x + i * dx, y + i * dy)) return true;
            return false;
        };
        const int cx = static_cast<int>(t.x + t.width / 2), cy = static_cast<int>(t.y + t.height / 2);
        const double near = FRAME_MARGIN + 0.5;
        const struct {
            const char* side;
            bool atEdge;
            bool shown;
        } sides[] = {
            {"left", r.x - near <= AppConfig::App_LEFT, shows(static_cast<int>(t.x), cy, 1, 0)},
            {"right", r.right() + near >= AppConfig::App_RIGHT, shows(static_cast<int>(t.right()) - 1, cy, -1, 0)},
            {"top", r.y - near <= AppConfig::App_TOP, shows(cx, static_cast<int>(t.y), 0, 1)},
            {"bottom", r.bottom() + near >= AppConfig::AppH - AppConfig::App_TOP,
             shows(cx, static_cast<int>(t.bottom()) - 1, 0, -1)}};
        for (const auto& s : sides)
            EXPECT_TRUE(!s.atEdge || s.shown)
                << name << " at " << sizeName() << ": the frame's " << s.side << " side is off the screen";
    }

    // How much of the control that the step asks the player to tap the slid-in bubble lies over, in square points.
    double bubbleOverTarget() {
        GuidePlayer& bubble = GuidePlayer::getInstance();
        if (!TestAccess::bubbleShown(bubble)) return 0;
        const display::Rect both = bubble.boundsIn(Engine::getInstance().root().get()).intersection(guide().targetRect);
        return both.empty() ? 0 : both.width * both.height;
    }

    // Waits for the tap step's frame, shoots it, holds it against its control and taps in its middle.
    void tapFramed(int step, const std::string& name, const display::Node* control = nullptr,
                   double slack = FRAME_SLACK) {
        untilStep(step, "step " + std::to_string(step));
        until([&] { return guide().frameShown() && !TalkUI::getInstance().initLoadFinished; }, "the frame of " + name,
              2400);
        frames(20);
        ++shots_;
        shot(shotPrefix + (shots_ < 10 ? "0" : "") + std::to_string(shots_) + "_" + name + "_" + sizeName());
        expectFramed(control ? control : controlUnderFrame(), name, slack);
        expectNoBlankCaption();
        expectArrowPointsIntoTarget(name);
        expectFrameSidesOnScreen(name);
        EXPECT_EQ(bubbleOverTarget(), 0) << name << " at " << sizeName() << ": the bubble lies over the framed control";
        tapFrame();
        frames(2);
        EXPECT_NE(guide().guideID, step) << name << ": the tap inside the frame moved nothing";
    }
    std::string shotPrefix = "tutorial_";

    // A level-up board that heads "开启新系统" names the feature under it: the server sent a code it has a caption for.
    // The line-up, the trial and the daily tasks are headed over an empty line by design, and still lead there.
    void expectNoBlankCaption() {
        const UpLevelUI& board = UpLevelUI::getInstance();
        if (!board.initLoadFinished || !board.data) return;
        const int32_t code = TestAccess::builtFeature(board);
        if (code == GameConfig::FUN_TEAM || code == GameConfig::FUN_TRIAL || code == GameConfig::FUN_AUTOFIGHT) return;
        EXPECT_FALSE(shows("开启新系统") && UpLevelUI::featureName(code).empty())
            << "the level-" << board.data->expCurLv << " board leaves its feature line blank (code "
            << TestAccess::builtFeature(board) << ")";
    }

  private:
    static sandbox::HeroState roadHero(int32_t code, int32_t resID, int32_t place, const char* name) {
        return {.code = code,
                .isInTeam = place,
                .level = 10,
                .quality = 3,
                .resID = resID,
                .iconID = resID,
                .stars = 1,
                .skills = {code * 100 + 1, code * 100 + 2},
                .gear = {},
                .name = name};
    }
    int shots_ = 0;
};
