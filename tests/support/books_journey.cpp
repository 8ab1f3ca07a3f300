/*
 * Compares what the client holds and shows with the sandbox's own account data, and lets a test
 * act as another player. The veteran's account is the reference: the client's record is awaited
 * first, and the texts on the bar are checked after that. Other accounts are made and used
 * directly on the server object, without a second client.
 */
#include "support/books_journey.h"

#include <gtest/gtest.h>

#include "display/stage.h"
#include "game/home/title_ui.h"
#include "game/items/pack_ui_view.h"
#include "sandbox/modules.h"
#include "sandbox/sandbox.h"

bool BooksJourney::showsExactly(const std::string& text) {
    bool found = false;
    forEachShown(stage(), [&](display::Node& node) { found = found || textOf(node) == text; });
    return found;
}

void BooksJourney::expectBarHoldsBooks(const std::string& after) {
    sandbox::PlayerState& p = server().account("veteran").player;
    // Energy depends on the time, so the books are brought up to the sandbox's clock before they
    // are compared. Because p is a reference, the wait also follows changes the sandbox makes
    // meanwhile.
    p.refreshEnergy(server().now());
    const PlayerRecord& bar = TitleUI::getInstance().data;
    until(
        [&] {
            // A field the client has not received yet counts as -1, which matches no balance of
            // zero or more.
            return bar.gold.value_or(-1) == p.gold && bar.money.value_or(-1) == p.money &&
                   bar.cur_life.value_or(-1) == p.life;
        },
        "the player record holds the books after " + after);
    TitleUI& title = TitleUI::getInstance();
    // Before the bar has loaded there is nothing to read on it, so the check ends with the record.
    if (!title.initLoadFinished) return;
    frame();
    // Each figure where the bar's mode shows its counter.
    auto shown = [&](TitleUI::Button which) {
        const display::Node* node = title.button(which);
        return node && node->onStageAndVisible();
    };
    if (shown(TitleUI::Button::Gold)) {
        EXPECT_TRUE(showsExactly(std::to_string(p.gold))) << "diamonds on the bar after " << after;
    }
    if (shown(TitleUI::Button::Money)) {
        EXPECT_TRUE(showsExactly(std::to_string(p.money))) << "gold coins on the bar after " << after;
    }
    if (shown(TitleUI::Button::Life)) {
        EXPECT_TRUE(showsExactly(std::to_string(p.life) + "/" + std::to_string(p.maxLife)))
            << "energy on the bar after " << after;
    }
}

int32_t BooksJourney::packCount(int32_t code) {
    return PackUIView::getInstance().findCodeCount(code);
}

int32_t BooksJourney::booksCount(int32_t code) {
    return sandbox::stackCount(server().account("veteran").player, code);
}

void BooksJourney::requestAs(const std::string& account, int module, int command, const sandbox::FieldWriter& fields) {
    sandbox::Session other;
    // The session is a local object with the id -1, and the request repeats that id, so the two
    // agree.
    other.id = -1;
    other.account = account;
    other.owner = &server();
    server().handle(other, {.session = other.id,
                            .account = account,
                            .module = module,
                            .command = command,
                            .counter = 0,
                            .fields = fields.bytes()});
}

sandbox::PlayerState& BooksJourney::makeAccount(const std::string& account, const std::string& id,
                                                const std::string& name) {
    sandbox::Account& a = server().account(account);
    a.hasRole = true;
    a.roleName = name;
    // The sample replaces the whole player, so the id and name have to be set after it or they
    // would be overwritten.
    a.player = sandbox::veteranPlayer();
    a.player.playerID = id;
    a.player.name = name;
    return a.player;
}
