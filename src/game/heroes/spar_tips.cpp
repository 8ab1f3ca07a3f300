#include "game/heroes/spar_tips.h"

SparTips& SparTips::getInstance() {
    static SparTips instance;
    return instance;
}
