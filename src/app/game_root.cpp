/*
 * Registers the newest root for lookup; destroying an older one leaves that registration alone.
 */
#include "app/game_root.h"

namespace {
GameRoot* instance = nullptr;
}

GameRoot::GameRoot() {
    instance = this;
    setAlpha(0.99999);
}

GameRoot::~GameRoot() {
    if (instance == this) instance = nullptr;
}

GameRoot* GameRoot::getInstance() {
    return instance;
}
