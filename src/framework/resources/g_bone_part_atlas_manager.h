#pragma once
// GBonePartAtlasManager: every role's part atlas, and the packing of all of them into one shared texture, over which
// each role gets an atlas under its name. A screen that shows roles asks for a pack once their skeleton files have
// loaded; a role has no atlas until then.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "display/texture.h"
#include "framework/resources/g_bone_part_atlas.h"
#include "framework/resources/max_rects_bin_pack.h"

class SkeletonExtendFactory;

class GBonePartAtlasManager : public BaseObject {
  public:
    static GBonePartAtlasManager& getInstance();

    static constexpr int64_t ALLOWANCE = 262144;  // 512 x 512
    static constexpr int64_t k1024x512 = 524288;
    static constexpr int64_t k1024x1024 = 1048576;
    static constexpr int64_t k2048x1024 = 2097152;
    static constexpr int64_t k2048x2048 = 4194304;
    static inline const std::string TOO_LARGE = "角色贴图尺寸越界";

    std::vector<Ref<GBonePartAtlas>> contents;
    std::vector<int32_t> lastID;

    void addContent(const Ref<GBonePartAtlas>& part);
    Ref<GBonePartAtlas> getPartAtlasByName(const std::string& name) const;
    int getPartAtlasIndexByName(const std::string& name) const;
    void removeContentAndAtlasByName(const std::string& name);
    // Repacks unless every id asked for is in the last pack. No ids (or none at all) always repacks. Throws GError
    // when the part atlases do not fit 2048 x 2048; the old pack is gone by then.
    void generateTextureAtlas(const std::optional<std::vector<int32_t>>& ids = std::nullopt);

    int32_t packWidth() const { return packWidth_; }
    int32_t packHeight() const { return packHeight_; }
    const std::vector<Ref<display::Texture>>& packTextures() const { return packTextures_; }

    // Where the skeleton files register; the loader's factory unless set (tests).
    void setFactory(SkeletonExtendFactory* factory) { factory_ = factory; }

  private:
    static int32_t idOf(const std::string& name);
    SkeletonExtendFactory& factory();
    void clearBuffer();
    void setLastID();
    bool place(int32_t width, int32_t height);
    void generateOnceTexture();

    std::vector<Ref<display::Texture>> packTextures_;
    std::optional<platform::Bitmap> packBitmap_;
    MaxRectsBinPack packer_;
    std::vector<BinRect> packRects_;
    int32_t packWidth_ = 0;
    int32_t packHeight_ = 0;
    SkeletonExtendFactory* factory_ = nullptr;
};
