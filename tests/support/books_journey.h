#pragma once
// A veteran's journey that, after each action, holds what the top bar shows against the sandbox's books.
#include <string>

#include "support/veteran_journey.h"

class BooksJourney : public VeteranJourney {
  protected:
    // Waits until the player record holds the account's diamonds, gold coins and energy, then checks that the top bar
    // shows those figures (when it shows its counters). `after` names the action in a failure.
    void expectBarHoldsBooks(const std::string& after);
    // Whether a text node on screen reads exactly this.
    bool showsExactly(const std::string& text);
    // The pieces of a code in the client's pack, and in the sandbox's books.
    static int32_t packCount(int32_t code);
    int32_t booksCount(int32_t code);
};
