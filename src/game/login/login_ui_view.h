#pragma once
// The door through which handlers, screens and boards reach the login screen in use without naming it.
#include "framework/screens/base_view.h"
#include "platform/lifetime.h"

class LoadFilesGroup;

class LoginUIView : public BaseView {
  public:
    static LoginUIView& getInstance();

    void reLoginPrompt();
    void showEffect(bool shown);
    void showLoginBG(bool shown);
    void disposeResource();
    // Reloads the login background into the loader's cache; nothing on screen changes.
    void onRestore();

  private:
    Ref<LoadFilesGroup> loadGroup_;
};
