#pragma once
// One group of pictures loaded together and taken by url, never by position, so that a member that failed only
// leaves its own picture empty. A request may name its atlas, and its picture is then cut from it.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/widgets/g_texture.h"
#include "platform/lifetime.h"

class LoadFilesGroup;

class PictureGroup {
  public:
    // An atlas given without its suffix, which the settings' atlas suffix completes.
    void add(const std::string& url, const std::string& atlas = "");
    // An atlas given by its whole url, or none.
    void addFrom(const std::string& url, const std::string& atlasUrl);
    // Loads everything added; `done` runs once, unless dispose() comes first.
    void start(std::function<void()> done, const std::string& groupId = "default");
    Ref<GTexture> get(std::string_view url) const;
    bool loading() const { return group_ != nullptr; }
    // Cancels a running load and forgets the results; the requests stay for the next start.
    void dispose();
    void clear();

  private:
    struct Entry {
        std::string url;
        std::string atlasUrl;
        Ref<GTexture> texture;
    };
    std::vector<Entry> entries_;
    Ref<LoadFilesGroup> group_;
};
