#include "game/heroes/value_name_config.h"

#include "platform/log.h"

ValueNameConfig::Line ValueNameConfig::attributeLine(int32_t, int32_t, bool) {
    notBuiltYet("game/heroes");
    return {};
}
