#pragma once
// The toggle: a two-face strip, off on the left and on on the right; a tap inverts it and tells selectHandler.
#include <cstdint>
#include <functional>
#include <string>

#include "framework/widgets/g_bitmap.h"
#include "framework/widgets/g_sprite.h"

class LoadFile;
class LoadFilesGroup;

class GSelectButton : public GSprite {
  public:
    Ref<GBitmap> selectState;
    bool isSelected = false;
    Ref<LoadFilesGroup> loadGroup;
    bool isOpenHandler = true;
    // Told of every state applied while the picture exists; selectID is -1 unless the owner set one.
    std::function<void(bool selected, int32_t selectID)> selectHandler;
    int32_t w = 0, h = 0;
    int32_t selectID = -1;

    // Loads "ui/game/icons/icon" + name as a one-file group.
    void init(const std::string& name);
    void initByGTexture(const Ref<GTexture>& texture);
    void loadComHandler(const Ref<LoadFile>& request);
    bool getCurSelected() const { return isSelected; }
    void setCurSelected(bool selected);

  protected:
    void onDispose() override;

  private:
    void setUp(const Ref<GTexture>& texture);
    display::ListenerId listener_ = 0;
};
