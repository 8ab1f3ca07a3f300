#pragma once
// The shared UI library as start-up preloads it, for journeys that start on a screen of their own.
#include "framework/pool/core_pool.h"
#include "framework/resources/load_files_group.h"
#include "framework/screens/engine.h"
#include "framework/widgets/frames.h"
#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_bitmap_text_field.h"

inline void loadSharedLibrary() {
    Ref<LoadFilesGroup> group = CorePool::getInstance().getInstanceFromPool<LoadFilesGroup>();
    auto done = [group](const Ref<LoadFile>& result) {
        Frames::getInstance().initLib(result);
        // The bitmap font, as start-up installs it, so that description runs draw their glyphs.
        for (size_t i = 0; i < result->data.size(); ++i) {
            if (Ref<GBitmapTextfieldConfig> font = result->result<GBitmapTextfieldConfig>(i)) {
                GBitmapTextField::setConfig(font);
                break;
            }
        }
        result->dispose();
        group->dispose();
    };
    for (const char* piece : Frames::LIB_FILES) group->addOneLoadFile(piece, done, true, Frames::EMBED_LIB);
    for (const std::string& url :
         {Frames::LOADING_CLIP_URL, Frames::LOGIN_BG_URL, Frames::ROLE_SHADOW_URL, Frames::BITMAP_FONT_URL}) {
        group->addOneLoadFile(url, done);
    }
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
