#include "game/login/loading_resource_guid_view.h"

#include "framework/widgets/g_progress_bar.h"

LoadingResourceGuidView& LoadingResourceGuidView::getInstance() {
    static Ref<LoadingResourceGuidView> instance = makeRef<LoadingResourceGuidView>();
    return *instance;
}

std::string LoadingResourceGuidView::barLabel() const {
    // The bar's own label: the two counts with a slash between them.
    return GProgressBar::DEFAULT_TEXT;
}

void LoadingResourceGuidView::showLoginPictures() {
    // Role creation follows the introductory fight, so the login background stays as it is.
    if (loadingResourceSlots.showLoginEffect) loadingResourceSlots.showLoginEffect(false);
}

std::vector<std::string> LoadingResourceGuidView::preloadFiles() {
    std::vector<std::string> files;
    for (const auto* source : {&loadingResourceSlots.fightNeeds, &loadingResourceSlots.guideFightImages}) {
        if (!*source) continue;
        std::vector<std::string> more = (*source)();
        files.insert(files.end(), more.begin(), more.end());
    }
    return files;
}
