#pragma once
// The loading screen of a new account: what the introductory fight and its tutorial steps need.
#include "game/login/loading_resource_base.h"

class LoadingResourceGuidView : public LoadingResourceBase {
  public:
    static LoadingResourceGuidView& getInstance();
    std::string barLabel() const override;

  protected:
    void showLoginPictures() override;
    std::vector<std::string> preloadFiles() override;
};
