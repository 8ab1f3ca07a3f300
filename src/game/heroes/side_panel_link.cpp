#include "game/heroes/side_panel_link.h"

#include "platform/log.h"

namespace side_panel_link {

// The shared side panel and the experience board belong to the items feature and are not built yet.
bool isOpen() {
    return false;
}

void close() {
    notBuiltYet("game/items");
}

void showHero(const Ref<HeroRecord>&, const std::string&, const std::string&) {
    notBuiltYet("game/items");
}

void expAnswer(bool, const std::string&, const std::string&, int32_t, int32_t) {
    notBuiltYet("game/items");
}

}  // namespace side_panel_link
