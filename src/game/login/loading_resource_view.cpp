/*
 * Lists the files of three slots for the base screen to load, labels the bar with a percentage and
 * gives a reconnection a way to finish early through dealBreakLine(). Slots that are not filled
 * are skipped.
 */
#include "game/login/loading_resource_view.h"

#include <fmt/core.h>

namespace {
void add(std::vector<std::string>& files, const LoadingResourceSlots::Files& source) {
    if (!source) return;
    std::vector<std::string> more = source();
    files.insert(files.end(), more.begin(), more.end());
}
}  // namespace

LoadingResourceView& LoadingResourceView::getInstance() {
    static Ref<LoadingResourceView> instance = makeRef<LoadingResourceView>();
    return *instance;
}

std::string LoadingResourceView::barLabel() const {
    const int r = requested();
    // The int cast cuts the fraction: 3 of 8 is 37.5 and shows 37%. The zero test avoids a
    // division by zero before the group exists.
    return fmt::format("{}%", r == 0 ? 0 : static_cast<int>(static_cast<double>(started()) / r * 100));
}

void LoadingResourceView::showLoginPictures() {
    if (loadingResourceSlots.showLoginEffect) loadingResourceSlots.showLoginEffect(false);
    if (loadingResourceSlots.showLoginBG) loadingResourceSlots.showLoginBG(true);
}

std::vector<std::string> LoadingResourceView::preloadFiles() {
    std::vector<std::string> files;
    add(files, loadingResourceSlots.titleFiles);
    add(files, loadingResourceSlots.worldMapFiles);
    add(files, loadingResourceSlots.fightImages);
    return files;
}

void LoadingResourceView::dealBreakLine() {
    if (!isOpen() || !initLoadFinished || !resGroup_) return;
    // With 8 files requested, 7 started returns here and 8 goes on; a count of 0 does not pass for
    // a finished load.
    if (requested() == 0 || started() != requested()) return;
    runCallbackOnce();
}

void LoadingResourceView::onDispose() {
    LoadingResourceBase::onDispose();
    // The game screens no longer need the login phase's pictures.
    if (loadingResourceSlots.disposeLoginResource) loadingResourceSlots.disposeLoginResource();
}
