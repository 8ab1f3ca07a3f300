#pragma once
// The shared UI library as start-up preloads it, for journeys that start on a screen of their own.
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/engine.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"
#include "game/login/pre_load_ui.h"

inline void loadSharedLibrary() {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    // The preload's own requests and its own ending: the library, the loading clip, the bitmap font and the
    // application background that screens without art of their own stand on.
    PreLoadUI::getInstance().loadResource(*group, [group](const Ref<LoadFile>& result) {
        PreLoadUI::getInstance().installLibrary(result);
        result->dispose();
        group->dispose();
    });
    group->startLoad();
}

// The login background as the preload sets it on the engine: the screens of the login road stand on it.
inline void installLoginBackground() {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    group->addOneLoadFile(Frames::LOGIN_BG_URL, [group](const Ref<LoadFile>& result) {
        if (Ref<GTexture> bg = result->result<GTexture>()) Engine::getInstance().initBG(GBitmap::getGBitmap(bg));
        result->dispose();
        group->dispose();
    });
    group->startLoad();
}
