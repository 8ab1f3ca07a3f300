#include "game/home/home_view.h"

#include "platform/log.h"

HomeView& HomeView::getInstance() {
    static Ref<HomeView> instance = makeRef<HomeView>();
    return *instance;
}

void HomeView::hideBindBtn() {
    notBuiltYet("home");
}
