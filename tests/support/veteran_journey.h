#pragma once
// A journey that starts as the sandbox's veteran: a second start (agreement accepted, server remembered) through the
// server selection up to the post-login state.
#include <string>

#include "support/journey.h"

class VeteranJourney : public Journey {
  protected:
    // Ends once the player state, the inventory and the world map lists have been read.
    void enterAsVeteran(const JourneyStart& how = {});
    // The world map, its first stage's board and the board's fight button, until the fight screen has loaded.
    void openFirstStageFight();
    // Waits up to maxFrames for the opening dialogue, taps through its two pages and waits for it to close.
    void readOpeningDialogue(int maxFrames);
    // A file of the client's private storage as an earlier run left it: a 16-bit length, then the text.
    static void storeText(const std::string& path, const std::string& text);
};
