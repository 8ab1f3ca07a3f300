#include "game/world_boss/world_boss_view.h"

WorldBossView& WorldBossView::getInstance() {
    static WorldBossView instance;
    return instance;
}
