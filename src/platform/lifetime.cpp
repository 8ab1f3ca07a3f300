#include "platform/lifetime.h"

namespace {
std::vector<std::shared_ptr<const void>>& frameKeeps() {
    static std::vector<std::shared_ptr<const void>> keeps;
    return keeps;
}
}  // namespace

void keepUntilFrameEnd(std::shared_ptr<const void> obj) {
    if (obj) frameKeeps().push_back(std::move(obj));
}

void releaseFrameKeeps() {
    // Releasing may dispose objects that keep others; swap first so that those land in the next frame.
    std::vector<std::shared_ptr<const void>> done;
    done.swap(frameKeeps());
    done.clear();
}

size_t frameKeepCount() {
    return frameKeeps().size();
}
