#pragma once
// The role creation: a name field filled with a random name from the server, a button for another one and the
// enter button that sends the create request.
#include <string>
#include <string_view>

#include "framework/screens/base_view.h"

namespace display {
class Container;
class TextField;
}  // namespace display
class GBitmap;
class LoadFile;

class CreateRoleUIView : public BaseView {
  public:
    static constexpr int MAX_CHARS = 12;
    static constexpr int MAX_GB_BYTES = 12;
    static constexpr const char* PROMPT = "请输入角色名称";

    static CreateRoleUIView& getInstance();

    // Bytes of a text in GB2312: two for every character beyond ASCII.
    static int gbByteCount(std::string_view text);
    // Every character that the shared bitmap font cannot draw becomes "?".
    static std::string withDrawableChars(const std::string& text);

    void toInit() override;
    void update() override;

    void setRandomName(const std::string& name);
    // A typed input: refused when the name would pass twelve characters or twelve GB2312 bytes.
    bool typeText(const std::string& typed);
    void tapField();
    void randomName();
    void enterGame();
    void disposeResource();

    std::string name() const;

  protected:
    void onDispose() override;

  private:
    friend struct TestAccess;

    void onLoaded(const Ref<LoadFile>& result);
    void build(const Ref<LoadFile>& result);

    Ref<display::Container> selectIconSp_;
    Ref<GBitmap> inputImg_;
    Ref<display::TextField> inputText_;
    Ref<display::Container> randomNameBtn_;
    Ref<display::Container> enterGameBtn_;
};
