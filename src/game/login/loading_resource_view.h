#pragma once
// The loading screen after the login answer: it preloads the top bar, the world map and the fight pictures.
#include <string>
#include <vector>

#include "game/login/loading_resource_base.h"

class LoadingResourceView : public LoadingResourceBase {
  public:
    static LoadingResourceView& getInstance();
    // The login answer after a reconnection: finish now if the last file has started loading.
    void dealBreakLine();
    // The login road's release calls it; this screen has nothing of its own to release there.
    void disposeResource() {}
    std::string barLabel() const override;

  protected:
    void onDispose() override;
    void showLoginPictures() override;
    std::vector<std::string> preloadFiles() override;
};
