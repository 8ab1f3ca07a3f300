#pragma once
// GAtlass: one atlas picture's texture and a named sub-texture per image of its frame list. The loader's cache owns
// it; holders of a sub-texture must be done with it before the atlas url is released.
#include <string>
#include <vector>

#include "framework/widgets/g_texture.h"

class GAtlass : public BaseObject {
  public:
    Ref<GTexture> mainTexture;
    std::vector<Ref<GTexture>> subTextures;  // in frame-list order
    bool active = true;

    // The first whose name equals the name exactly (the file name with its extension).
    Ref<GTexture> getSubTextureByName(const std::string& name) const;

  protected:
    void onDispose() override;
};
