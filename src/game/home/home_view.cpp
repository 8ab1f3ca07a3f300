#include "game/home/home_view.h"

#include "game/home/title_ui.h"

HomeView& HomeView::getInstance() {
    static Ref<HomeView> instance = makeRef<HomeView>();
    return *instance;
}

void HomeView::hideBindBtn() {
    TitleUI::getInstance().data.isShowMobileBind = false;
}
