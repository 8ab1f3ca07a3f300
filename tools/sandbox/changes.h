#pragma once
// What one action changed in an account, pushed as the game server pushes it once the action is done and before its
// answer: the item stacks and heroes on the pack module, the stage and chapter updates on the player module, and the
// top-bar refresh. Every module that charges, gives or moves something ends its action with one of these.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sandbox/modules.h"

namespace sandbox {

// What an action costs; every part is checked before anything is charged.
struct Cost {
    int32_t diamonds = 0;
    int32_t gold = 0;  // gold coins
    int32_t energy = 0;
    std::vector<std::pair<int32_t, int32_t>> items{};  // code, pieces
};

class Changes {
  public:
    Changes(Sandbox& sandbox, Session& session);
    PlayerState& player() { return p_; }
    Sandbox& sandbox() { return sandbox_; }
    Session& session() { return session_; }

    // The first part of the cost that the account cannot pay, as the refusal names it; empty when it can pay all.
    std::string shortOf(const Cost& cost);
    void charge(const Cost& cost);

    // Balances: each marks the top bar.
    void diamonds(int64_t delta);
    void gold(int64_t delta);
    void energy(int32_t delta);
    // A feature's coins that the top bar shows (world-boss, purification and city coins): one of the player's.
    void coins(int32_t& balance, int64_t delta);
    // Something else the top bar shows moved (experience, level, a feature's coins).
    void topBar() { topBar_ = true; }
    // The answer itself carries the player's base block (a fight's result): no top-bar refresh goes before it.
    void baseInAnswer() { baseInAnswer_ = true; }
    // A stack changes at once; its one push (add, update or delete) goes with the others.
    void items(int32_t code, int32_t delta);
    // A hero's record changed; its update is pushed whole.
    void hero(int32_t code);
    // A stage's record changed; the updates go in one message.
    void stage(int kind, int32_t id);

    // Writes what was noted, each once: items, heroes, stages, then the top bar.
    void push();

  private:
    Sandbox& sandbox_;
    Session& session_;
    PlayerState& p_;
    std::map<int32_t, int32_t> itemsBefore_;  // code, pieces before the action
    std::vector<int32_t> itemOrder_;
    std::vector<int32_t> heroes_;
    std::vector<std::pair<int, int32_t>> stages_;
    bool topBar_ = false;
    bool baseInAnswer_ = false;
    std::optional<bool> sacrificeBefore_;  // the hero menu's sacrifice dot before the first stack moved
};

// A refusal that the client shows: the server's dialog with its one button, then the wait panel's removal.
void refuseAction(Sandbox& sandbox, Session& session, const std::string& why);
// A refusal for want of diamonds: the recharge prompt, which leads to the recharge screen.
void refuseForDiamonds(Session& session);

}  // namespace sandbox
