// Cases that the look checks of shot() find but the game means to show.
#include "support/shot_checks.h"

namespace shot_checks {

// Holds the table of intended look findings that unexcused() weighs a shot's findings against, so
// a journey is not failed or its report filled by what the game means to show. An entry covers a
// finding when the check, the part of the shot name and the part of the finding's text all fit. A
// "contrast" finding with "(OptionsTips) has" is covered in a shot named with "kit_", yet the same
// text in a "friends_" shot still counts. The texts follow the wording that inspect() gives its
// findings, so a change of wording there needs the same change here.
const std::vector<Allowed>& allowed() {
    // Built once, on the first call. All four fields are plain strings filled by position, so two
    // swapped values still compile and the entry just covers the wrong thing. Word order counts:
    // the pause button's entry names the covering control first, and the reverse pair would not
    // fit it. That one overlap needs two entries, since "covered" and "under-picture" each report
    // it. The part "\" +" starts with the quote that opens the label, so it fits " +40" but not
    // "HP +40".
    static const std::vector<Allowed> list = {
        // {check, shot, part of the finding, reason}
        {"overlap", "", "(GuidePlayer)", "the tutorial's speech board stands over the screen it explains"},
        {"overlap", "_sliding", "", "a board caught in the middle of its slide passes over what it will cover"},
        {"contrast", "_sliding", "", "a board caught in the middle of its slide is still faint over what it covers"},
        {"off-screen-control", "", "FightPlayerElement", "fighters walk onto the field from beyond its edges"},
        {"over-picture", "", "(GameRoot, layer 5) lies over", "a toast floats over whatever the screen shows"},
        {"over-picture", "road_agreement", "(ProtoTip) lies over", "the page arrows stand across the panel's edges"},
        {"contrast", "road_agreement", "(ProtoTip) has", "a page arrow that cannot turn the page is drawn faint"},
        {"contrast", "heroes_star_up", "(HeroStarUPTip) has",
         "a growth line's new figure is in its green format beside a red label on the light page: no backdrop suits "
         "both"},
        {"contrast", "heroes_attributes", "\" +",
         "an attribute's bonus (\" +40\") is in the bonus green beside dark and red labels on one plate: no backdrop "
         "suits all"},
        {"contrast", "kit_", "(OptionsTips) has", "the settings board lies dimmed under the kit's own page"},
        {"off-screen-control", "friends_", "ScrollController",
         "the friends list keeps the hit area of its longer tab when the search tab shortens its view"},
        {"clipped", "", "(GameRoot, layer 6) is cut by a clip",
         "the scrolling announcement runs through its narrow window"},
        {"covered", "", "GSimpleButton (GameRoot, layer 4) covers part of GBitmapSimpleButton (GameRoot, layer 4)",
         "the fight's pause button lies over the blank right end of the auto/manual button's cell and takes its taps"},
        {"under-picture", "", "(GSimpleButton) is drawn over part of GBitmapSimpleButton (GameRoot, layer 4)",
         "the fight's pause button lies over the blank right end of the auto/manual button's cell"},
        {"under-picture", "", "icon456_checkTeam.png (CheckTeamTip) is drawn over part of icon/",
         "the line-up board's selection frame stands 5 points left of and 4 above the chosen picture at the picture's "
         "own size, as the board's layout places it"},
        {"covered", "", "FightPlayerElement", "fighters walk past each other on the lanes"},
        {"placeholder", "promotions_double", "(SplendidActivitiesTip) holds a \"$\"",
         "the double-bonus text stands as the server sent it, a \"$\" in it kept as a character"},
        {"covered", "", "(PlayerElement) covers part of",
         "the line-up's figures stand in the formation's places, and a figure's weapon reaches into the next place"},
        {"frame", "", "\"◀\" (ProtoTip) lies on the frame of ProtoTip",
         "the agreement's page arrows stand on the board's left and right edges at mid-height, as its layout has them"},
        {"frame", "", "\"▶\" (ProtoTip) lies on the frame of ProtoTip",
         "the next-page arrow stands on the right edge as the other stands on the left"},
    };
    // The reference stays valid after the return only because the list is static; a plain local
    // would leave callers with a dangling one.
    return list;
}

}  // namespace shot_checks
