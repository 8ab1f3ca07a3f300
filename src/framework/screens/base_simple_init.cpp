/*
 * Guards a build so that it runs once, and has onDispose drop the container and return to NO_INIT,
 * after which init() builds afresh.
 */
#include "framework/screens/base_simple_init.h"

void BaseSimpleInit::init() {
    if (initState != NO_INIT) return;
    initState = INITED;
    toInit();
}

void BaseSimpleInit::overLoadFile(const Ref<BaseObject>& loadResult) {
    if (loadResult) loadResult->dispose();
}

void BaseSimpleInit::onDispose() {
    if (container) {
        container->removeFromParent();
        container->dispose();
        container = nullptr;
    }
    initLoadFinished = false;
    initState = NO_INIT;
    BaseObject::onDispose();
}
