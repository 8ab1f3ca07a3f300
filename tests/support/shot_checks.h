#pragma once
// What the driver looks for in every frame that shot() draws: texts cut by a clip, their own box or the screen edge,
// texts over each other, texts over a picture that is not their backdrop, texts (or a run of one colour in them) too
// faint against what lies behind them, a one-word label broken over two lines, texts that still hold an unfilled
// "{...}", tappable controls that lie partly off the screen, controls or list rows drawn over one another, what a
// board's layer draws undimmed above the board's dimming mask, a picture cut by the top of a list at its start, a
// control that a later picture of its own ground cuts into, a board's or a screen's page that touches or covers a
// top-bar button which a tap still reaches, and a board's mask short of an edge of the screen.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/bitmap.h"

namespace display {
class Stage;
}

namespace shot_checks {

struct Finding {
    std::string check;  // one of the names of checks()
    std::string what;   // the nodes, named by their texts or pictures and their owners
};

struct Check {
    const char* name;
    // A failing check fails the journey; a reporting one prints its findings and writes them to
    // $LASTLANE_SHOTS/shot-checks.txt. LASTLANE_SHOT_CHECKS=fail makes every check fail.
    bool failing;
};
const std::vector<Check>& checks();
bool isFailing(const std::string& check);

// An intended case: a check, a shot name (a part of it; empty for any) and a part of the finding's text.
struct Allowed {
    const char* check;
    const char* shot;
    const char* finding;
    const char* reason;
};
const std::vector<Allowed>& allowed();

// Looks at the frame just drawn. `redrawWithoutTexts` draws the same frame with every text hidden, which gives the
// pixels behind the texts.
std::vector<Finding> inspect(display::Stage& stage, const platform::Bitmap& frame,
                             const std::function<platform::Bitmap()>& redrawWithoutTexts);

// The contrast of the shown text that reads exactly so, against the pixels behind it; none when no such text shows
// uncovered.
std::optional<double> contrastOf(display::Stage& stage, const platform::Bitmap& frame,
                                 const std::function<platform::Bitmap()>& redrawWithoutTexts, const std::string& text);

// The findings that no entry of allowed() covers for this shot.
std::vector<Finding> unexcused(const std::string& shot, std::vector<Finding> findings);

}  // namespace shot_checks
