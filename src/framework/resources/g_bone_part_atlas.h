#pragma once
// GBonePartAtlas: one role's part atlas, its decoded image kept in memory so that any pack can be rebuilt without
// reading files again. `targetAtlasData` holds the places inside the shared pack texture.
#include <memory>
#include <optional>
#include <string>

#include "display/skeleton/skeleton_data.h"
#include "platform/bitmap.h"
#include "platform/lifetime.h"

class GBonePartAtlas : public BaseObject {
  public:
    bool active = true;
    std::string name;
    std::shared_ptr<platform::Bitmap> content;
    std::optional<skeleton::AtlasData> originAtlasData;
    std::optional<skeleton::AtlasData> targetAtlasData;

    void copyTargetPartAtlasData();
    // Frees the image, then dispose().
    void disposeTrue();

  protected:
    void onDispose() override;
};
