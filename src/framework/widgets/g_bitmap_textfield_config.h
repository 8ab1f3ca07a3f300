#pragma once
// GBitmapTextfieldConfig: the bitmap font as loaded: the glyph table and the texture of the glyph picture.
#include <vector>

#include "framework/resources/resource_container.h"
#include "framework/widgets/g_texture.h"

class GBitmapTextfieldConfig : public BaseObject {
  public:
    std::vector<GlyphRecord> config;  // in table order; the first match wins
    Ref<GTexture> mainTexture;

  protected:
    void onDispose() override {
        if (mainTexture) mainTexture->dispose();
        mainTexture = nullptr;
        config.clear();
        BaseObject::onDispose();
    }
};
