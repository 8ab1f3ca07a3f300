#pragma once
// A veteran's journey that, after each action, holds what the top bar shows against the sandbox's books.
#include <string>

#include "sandbox/accounts.h"
#include "sandbox/wire.h"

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
    // Another player's request, handled by the sandbox as a session of that account would have it sent; its replies
    // go nowhere, and whatever it pushes to the veteran reaches the client.
    void requestAs(const std::string& account, int module, int command, const sandbox::FieldWriter& fields);
    // An account with a role beside the veteran: the veteran's sample under another id and name.
    sandbox::PlayerState& makeAccount(const std::string& account, const std::string& id, const std::string& name);
};
