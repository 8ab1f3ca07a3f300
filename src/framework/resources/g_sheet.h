#pragma once
// GSheet: one sprite sheet's texture and the description of its frames. GSheetFactory holds every loaded sheet under
// its file's url; the frame clips find their sheet there.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/resources/resource_container.h"
#include "framework/widgets/g_texture.h"

// The description as read, with every frame number doubled, the doubled numbers in element order, and the url.
struct GSheetConfig {
    SheetDescription description;
    std::vector<int32_t> bitmapFrameIndex;
    std::string res_url;
};

class GSheet : public BaseObject {
  public:
    Ref<GTexture> texture;
    std::optional<GSheetConfig> config;
    bool isSubSheet = false;  // the texture belongs to someone else
    Ref<platform::Bitmap> bitmapData;
    bool active = true;

    GSheet() = default;
    GSheet(Ref<GTexture> texture, GSheetConfig config, bool isSubSheet, Ref<platform::Bitmap> bitmapData);

  protected:
    void onDispose() override;
};

class GSheetFactory {
  public:
    static GSheetFactory& getInstance();

    std::vector<Ref<GSheet>> gsheetAll_Dic;  // in the order of registration; keys are unique

    // Replaces (and disposes) a sheet registered under the same url.
    void addGSheet(const Ref<GSheet>& sheet);
    void removeGSheet(const std::string& url);
    Ref<GSheet> getGSheetByUrl(const std::string& url) const;
    bool isLostTexture(const std::string& url) const;
    // Nothing is merged into shared textures, so there is nothing to release.
    void clearAll() {}
};
